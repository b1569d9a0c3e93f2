/*
 * Drives the FImportExport window as a user would, through its buttons, lists and click handlers,
 * over files the fixture writes into the medium folder. The window is opened for a purpose with
 * Apri, pointed at a folder with ApriCartella and given a file with scegliFile, in that order.
 * CmdESporta then reads the file into the preview grid, and Command1 or CmdInArchivio writes to
 * the school's databases. The cases cover the column mapping stored in the site's record, SISSI
 * and AXIOS lists, class archives in both directions, text encodings, refusals that leave the
 * databases byte for byte unchanged, and closing by the program.
 */
#include "transfer_fixture.h"

#include "common/screens.h"
#include "platform/db/database.h"
#include "platform/ui/screen.h"
#include "shared/class_table.h"
#include "shared/window_events.h"
#include "shared/window_services.h"
#include "transfer/fimportexport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableWidget>

namespace {

class FinestraTest : public TrasferimentoTest {
protected:
    // Twenty-five tab-separated pupils follow one heading line, each with eight fields led by a
    // number. All seven mapping columns are set to 0, so each test starts with no stored mapping.
    FinestraTest()
    {
        QString testo = "Elenco della classe 3B\n";
        for (int i = 0; i < 25; ++i)
            testo += QString("%1\tRossi%1\tAda\tH501\t03/04/2017\tF\tVia Po\tH501\n").arg(i);
        scrivi("3B elenco.txt", testo.toUtf8());
        // One field only and an upper-case extension: it is still listed among the files, and it
        // is refused when read.
        scrivi("altro.TXT", "x\n");
        m.RstScuola->edit();
        for (int k = 1; k <= 7; ++k)
            m.RstScuola->setValue(QString("ordinecol%1").arg(k), 0);
        m.RstScuola->update();
    }
    FImportExport &apri(const QString &chiamata)
    {
        // Later tests keep using a reference from an earlier apri after calling apri again, which
        // relies on this returning the one window each time.
        FImportExport &f = m.finestra<FImportExport>();
        f.Apri(chiamata);
        f.ApriCartella(supporto);
        f.scegliFile("3B elenco.txt");
        return f;
    }
    QString cella(FImportExport &f, int riga, int colonna)
    {
        const QTableWidgetItem *i = f.FlexGridSISSI->item(riga, colonna);
        // Gives empty text for a cell without an item, so checks on unfilled cells compare against
        // an empty string.
        return i ? i->text() : QString();
    }
    // The school's databases as they stand on disk.
    QList<QByteArray> basi()
    {
        // Only these two databases are compared, since a refused save must touch neither.
        return {leggi(m.percorsoDati(archivi::Valutazioni)), leggi(m.percorsoDati(archivi::Scuola))};
    }
    // The site's mapping: the seven data in the list's first seven columns.
    void mappaturaInOrdine()
    {
        m.RstScuola->edit();
        for (int k = 1; k <= 7; ++k)
            m.RstScuola->setValue(QString("ordinecol%1").arg(k), k);
        m.RstScuola->update();
    }
};

// A class archive of the program's own kind on the medium holding `classe`: its pupil Bianchi Ada
// in terms 1 to 3, row 2 with `campo` set to `valore` as the file holds it, unchecked.
void ArchivioRicevuto(const QString &percorso, const QString &classe, const QString &campo, const QVariant &valore)
{
    // Removed first, so each case gets a fresh archive holding only this class.
    QFile::remove(percorso);
    const db::DatabasePtr a = db::createDatabase(percorso);
    a->createTable(classe, CampiArchivioClasse());
    for (int t = 1; t <= 3; ++t)
        a->execute("INSERT INTO [" + classe + "] (codice, cognome, nome, quadrimestre, data_nascita, assenze, sezione) "
                   "VALUES ('0', 'Bianchi', 'Ada', ?, '2016-04-03 00:00:00', 2, 'A')",
                   {t});
    // An empty field name leaves all three rows valid, which is the case expected to import.
    if (!campo.isEmpty())
        a->execute("UPDATE [" + classe + "] SET [" + campo + "] = ? WHERE quadrimestre = 2", {valore});
}

TEST_F(FinestraTest, MappingIsSetFromThePreviewAndTheSaveStoresTheRowsShown)
{
    FImportExport &f = apri("impostaNONsissi");
    EXPECT_EQ(f.File1->count(), 2);
    // No dbEXPORT.mdb is in the medium folder yet.
    EXPECT_EQ(f.ArchivioPresente, "NO");
    PremiPulsante(*f.CmdESporta);
    EXPECT_TRUE(f.Frame6->isVisibleTo(&f));
    // The heading line is not counted: 25 pupils from 26 lines.
    EXPECT_EQ(f.NumRigheLette, 25);
    EXPECT_EQ(cella(f, 0, 2), "Rossi0");
    EXPECT_EQ(f.Text2->text(), "3");
    EXPECT_EQ(f.Text3->text(), "B");
    // Label, then column: each datum takes the number of the column clicked.
    for (int k = 0; k < 7; ++k) {
        f.Label29_Click(k);
        // Grid column k+2 shows field k+2 of each line, so the seven data get 2 to 8. The last
        // click leaves the active datum at 6, with its box showing 8.
        f.FlexGridSISSI_Click(0, k + 2);
    }
    EXPECT_EQ(f.ColonnaAttiva, 6);
    EXPECT_EQ(f.Text4[6]->text(), "8");
    // Saving writes the boxes into the site's record, so ordinecol1 goes from the fixture's 0 to
    // 2.
    f.CmdSalvaImpost_Click();
    EXPECT_EQ(m.RstScuola->value("ordinecol1"), 2);
    // Verification rebuilds the grid through the mapping: one row per pupil, the surname in column
    // 1, the birthplace code and the birth date in columns 3 and 4.
    f.CmdVerificaImpost_Click();
    EXPECT_EQ(f.NumAlunniGriglia, 25);
    EXPECT_EQ(cella(f, 24, 1), "Rossi24");
    EXPECT_EQ(cella(f, 0, 3), "H501"); // no codicicomuni in this data folder: codes stay
    EXPECT_EQ(cella(f, 0, 4), "03/04/2017");

    // The column-mapped import reads the same rows through the stored mapping.
    dialogs->clear();
    // Same window reopened for the mapped import; with a mapping now stored, it must read the file
    // without any dialog.
    FImportExport &g = apri("NONsissi");
    PremiPulsante(*g.CmdESporta);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();
    EXPECT_EQ(g.NumAlunniGriglia, 25);
    EXPECT_EQ(cella(g, 24, 1), "Rossi24");
    // The class name joins year and section, school year and site with underscores.
    EXPECT_EQ(g.Label20->text(), "3B_" + g.AnnoScelto + "_Nord");
    // A lower-case c in the section box comes out upper-case in the class name.
    g.Text3->setText("c");
    g.Combo4->setCurrentIndex(g.Combo4->findText("2026_27"));
    g.Combo4_Click();
    EXPECT_EQ(g.Label20->text(), "3C_2026_27_Nord");
    // The term is asked again when the class is made: another one chosen since the window opened
    // makes nothing.
    m.NrTriQua = 2;
    dialogs->clear();
    // With term 2 current, Command1 shows the notice and creates no table.
    g.Command1_Click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Per importare classi bisogna passare al PRIMO tri\\quadrimestre"});
    EXPECT_FALSE(m.DBValutazioni->hasTable("3C_2026_27_Nord"));
    m.NrTriQua = 1;
    g.Command1_Click();
    // Creating the class also opens it and fills it with all 25 pupils.
    EXPECT_EQ(m.NomeClasse, "3C_2026_27_Nord");
    EXPECT_EQ(m.DBValutazioni->openRecordset("3C_2026_27_Nord")->recordCount(), 25);
}

// Closed by the program (another site comes into use), the window gives back what was typed for the
// site it was opened on and not saved: the columns of the mapping that differ from the stored ones,
// the class name whose boxes were typed in; closed by its user, it says nothing.
TEST_F(FinestraTest, ClosedByTheProgramItGivesBackWhatWasTypedAndNotSaved)
{
    const QString motivo = "La finestra «Importa» è stata chiusa perché si lascia la sede Nord";
    FImportExport &f = apri("impostaNONsissi");
    PremiPulsante(*f.CmdESporta);
    // A mapping box changed and not saved; the message is expected to end with that box and its
    // value.
    f.Text4[1]->setText("12");
    dialogs->clear();
    ChiudiPerIlProgramma(f, motivo);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith(motivo + ": quello che avevi scritto senza salvarlo"))
        << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(dialogs->texts()[0].endsWith("\n\nCol 2 nome: 12")) << dialogs->texts()[0].toStdString();

    // A stored mapping lets the mapped import reach the preview, where the section box is then
    // typed in.
    mappaturaInOrdine();
    FImportExport &g = apri("NONsissi");
    PremiPulsante(*g.CmdESporta);
    g.Text3->setText("d");
    // setText alone does not emit textEdited, so the signal is raised by hand, as typing would
    // raise it, for the window to count the box as typed in.
    emit g.Text3->textEdited("d");
    dialogs->clear();
    ChiudiPerIlProgramma(g, motivo);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].endsWith("\n\nNome della classe: 3D_" + g.AnnoScelto + "_Nord"))
        << dialogs->texts()[0].toStdString();

    FImportExport &h = apri("impostaNONsissi");
    PremiPulsante(*h.CmdESporta);
    h.Text4[1]->setText("12");
    dialogs->clear();
    // A close by the user, not through ChiudiPerIlProgramma, shows nothing, even with a box
    // changed.
    h.close();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();
}

TEST_F(FinestraTest, WrongFilesAndTheYearsOffered)
{
    FImportExport &f = apri("tuttosissi");
    // A one-field file under the SISSI purpose: the first line is reported with its field count,
    // and the preview frame stays hidden.
    f.scegliFile("altro.TXT");
    PremiPulsante(*f.CmdESporta);
    EXPECT_TRUE(dialogs->texts().last().startsWith("La riga 1 del file ha 1 campi")) << dialogs->texts().last().toStdString();
    EXPECT_FALSE(f.Frame4->isVisibleTo(&f));
    // It keeps its purpose until it is opened with another.
    dialogs->clear();
    PremiPulsante(*f.CmdESporta);
    EXPECT_TRUE(dialogs->texts().value(0).startsWith("La riga 1 del file ha 1 campi")) << dialogs->texts().join('|').toStdString();
    // apri reopens the same window for AXIOS with a text list chosen, which that purpose refuses.
    apri("axios");
    PremiPulsante(*f.CmdESporta);
    EXPECT_EQ(dialogs->texts().last(), "non hai selezionato un file compatibile...");

    // Both dates, 14 December 2026 and 1 June 2027, end the list at 2027_28, so the school year
    // still counts as 2026_27 on 1 June. The list always starts at 2006_07.
    const QStringList anni = FImportExport::AnniScolastici(QDate(2026, 12, 14));
    EXPECT_EQ(anni.first(), "2006_07");
    EXPECT_EQ(anni.last(), "2027_28");
    EXPECT_EQ(FImportExport::AnniScolastici(QDate(2027, 6, 1)).last(), "2027_28");
}

TEST_F(FinestraTest, SissiAndAxiosListsShowOneClassAtATime)
{
    // A town code table lets the preview show a birthplace as town and province; a code missing
    // from it shows as -.
    m.DBValutazioni->createTable("codicicomuni", {db::TextField("codice", 4), db::TextField("comune", 60),
                                                  db::TextField("prov", 2)});
    m.DBValutazioni->execute("INSERT INTO codicicomuni VALUES ('H501', 'Roma', 'RM')");
    // A heading and three pupils with 19 fields each: the class code at index 4, the surname at 8,
    // the birthplace at 10 and the date at 11.
    QByteArray sissi = "a\tb\tc\td\tclasse_id\n";
    for (const QByteArray &c : {QByteArray("A1"), QByteArray("B1"), QByteArray("A1")}) {
        QList<QByteArray> campi(19, QByteArray());
        campi[4] = c;
        campi[8] = "Cognome" + c;
        campi[10] = c == "B1" ? "H501" : "Z999";
        campi[11] = "03/04/2017";
        sissi += campi.join('\t') + "\n";
    }
    scrivi("sissi.txt", sissi);
    FImportExport &f = apri("tuttosissi");
    f.scegliFile("sissi.txt");
    PremiPulsante(*f.CmdESporta);
    // List5 has one entry per line, duplicates included, while the grid shows only the selected
    // class, so A1's two pupils.
    ASSERT_EQ(f.List5->count(), 3);
    EXPECT_EQ(f.List5->item(2)->text(), "A1");
    EXPECT_EQ(f.NumAlunniGriglia, 2);
    EXPECT_EQ(cella(f, 0, 3), "-");
    // Class code A1 becomes 1A in the class name, digit first.
    EXPECT_EQ(f.Label20->text(), "1A_" + f.AnnoScelto + "_Nord");
    // Row 1, B1, shows its single pupil, whose H501 is found in the town table.
    f.List5_Click(1);
    EXPECT_EQ(f.NumAlunniGriglia, 1);
    EXPECT_EQ(f.FlexGridSISSI->rowCount(), 1);
    EXPECT_EQ(cella(f, 0, 3), "Roma (RM)");
    EXPECT_EQ(f.Label20->text(), "1B_" + f.AnnoScelto + "_Nord");

    // AXIOS: the real Jet file read by position; the class open stays open.
    QFile::copy(FileJet("test2V2000.mdb"), supporto + "/test2V2000.mdb");
    f.Apri("axios");
    f.ApriCartella(supporto);
    f.scegliFile("test2V2000.mdb");
    dialogs->clear();
    PremiPulsante(*f.CmdESporta);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();
    // One class: every row of the table in the grid, no class codes to choose from.
    EXPECT_EQ(f.NumAlunniGriglia, db::openDatabase(FileJet("test2V2000.mdb"))->openRecordset("MSP_PROJECTS")->recordCount());
    EXPECT_EQ(f.FlexGridSISSI->rowCount(), f.NumAlunniGriglia);
    EXPECT_FALSE(f.List5->isVisibleTo(&f));
    // Only the file name is kept, not its folder.
    EXPECT_EQ(f.PercorsoFile, "test2V2000.mdb");
}

TEST_F(FinestraTest, ClassesTravelThroughTheWindow)
{
    classe("3A_2026_27_Nord", {"Abate", "Bruni"});
    classe("4C_2026_27_Nord", {"Conti"});
    FImportExport &f = apri("esporta");
    // Every class of every site, the shipped one included.
    ASSERT_EQ(f.List1->count(), 3);
    const int a = f.List1->row(f.List1->findItems("3A_2026_27_Nord", Qt::MatchExactly).value(0));
    const int c = f.List1->row(f.List1->findItems("4C_2026_27_Nord", Qt::MatchExactly).value(0));
    f.List1_Click(a);
    f.List1_Click(c);
    f.List1_Click(a);
    f.List2_DblClick(2);
    f.List2_DblClick(7);
    EXPECT_EQ(f.List2->count(), 2);
    // The first press swaps the class lists for the folder frame; the export itself runs on
    // CmdESporta.
    PremiPulsante(*f.CmdInArchivio);
    EXPECT_TRUE(f.Frame2->isVisibleTo(&f));
    EXPECT_FALSE(f.Frame1->isVisibleTo(&f));
    f.ApriCartella(supporto);
    PremiPulsante(*f.CmdESporta);
    EXPECT_EQ(dialogs->texts().last(), "OK: è stato creato un archivio che potrà essere importato su altro PC.");
    // A successful export closes the window.
    EXPECT_FALSE(f.isVisible());

    // Back on the other side: the archive's classes listed, one chosen and brought in.
    m.DBValutazioni->dropTable("4C_2026_27_Nord");
    bool listeRilette = false;
    // The callback is expected to run after a successful import.
    f.DopoImportazione = [&listeRilette] { listeRilette = true; };
    f.Apri("importa");
    f.ApriCartella(supporto);
    EXPECT_EQ(f.ArchivioPresente, "SI");
    PremiPulsante(*f.CmdESporta);
    ASSERT_EQ(f.List1->count(), 2);
    // Row 1 of the archive's two classes is 4C, as the surname check below shows.
    f.List1_Click(1);
    dialogs->clear();
    PremiPulsante(*f.CmdInArchivio);
    // Only the closing message: 4C is no longer in the evaluations database, so there is no
    // replace question.
    EXPECT_EQ(dialogs->texts(), QStringList{"OK: l'archivio PRINCIPALE è stato aggiornato."});
    EXPECT_TRUE(listeRilette);
    EXPECT_EQ(cognomi(*m.DBValutazioni, "4C_2026_27_Nord"), QStringList{"Conti"});
}

TEST_F(FinestraTest, AReceivedArchiveIsImportedWholeOrRefusedWithTheFilesUnchanged)
{
    const QString nome = "3A_2026_27_Nord";
    const QString archivio = supporto + "/dbEXPORT.mdb";
    classe(nome, {"Abate", "Bruni"}); // the school's class, which the archive's replaces
    FImportExport &f = apri("importa");

    // A file of no bytes is said to be empty, and stays as it is.
    scrivi("dbEXPORT.mdb", {});
    const QList<QByteArray> prima = basi();
    PremiPulsante(*f.CmdESporta);
    EXPECT_EQ(dialogs->texts(), QStringList{"L'archivio " + QDir::toNativeSeparators(archivio) +
                                            " è vuoto: non contiene nessuna classe da importare."});
    EXPECT_EQ(leggi(archivio), QByteArray());
    EXPECT_EQ(basi(), prima);

    const struct {
        QString campo;
        QVariant valore;
        QString errore; // "" when the archive is imported
    } casi[] = {
        {"quadrimestre", "secondo", "il campo quadrimestre ha «secondo», che non è un numero"},
        {"quadrimestre", 4, "il campo quadrimestre ha «4», ma il periodo può essere solo 1, 2 o 3"},
        {"quadrimestre", QVariant(), "il campo quadrimestre è vuoto, ma il periodo può essere solo 1, 2 o 3"},
        {"data_nascita", "ieri", "il campo data_nascita ha «ieri», che non è una data"},
        {"assenze", 40000, "il campo assenze ha «40000», che è fuori dall'intervallo dei suoi valori"},
        {"cognome", QString(200000, 'x'), "il campo cognome ha un testo di 200000 caratteri, ma ne può contenere al "
                                          "massimo 50"},
        {"", {}, ""},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.campo.toStdString() + " " + caso.valore.toString().left(10).toStdString());
        ArchivioRicevuto(archivio, nome, caso.campo, caso.valore);
        f.Apri("importa");
        f.ApriCartella(supporto);
        PremiPulsante(*f.CmdESporta);
        ASSERT_EQ(f.List1->count(), 1);
        f.List1_Click(0);
        dialogs->clear();
        PremiPulsante(*f.CmdInArchivio);
        if (caso.errore.isEmpty()) {
            // Two texts on success: the question about replacing the existing 3A, then the closing
            // message.
            ASSERT_EQ(dialogs->texts().size(), 2);
            EXPECT_EQ(dialogs->texts()[1], "OK: l'archivio PRINCIPALE è stato aggiornato.");
            const auto righe = m.DBValutazioni->openRecordset("SELECT * FROM [" + nome + "] ORDER BY quadrimestre");
            ASSERT_EQ(righe->recordCount(), 3);
            for (int t = 1; t <= 3; ++t, righe->moveNext()) {
                EXPECT_EQ(righe->value("quadrimestre"), t);
                EXPECT_EQ(righe->text("cognome"), "Bianchi");
                // The stored date-time text comes back as a date.
                EXPECT_EQ(righe->value("data_nascita").toDate(), QDate(2016, 4, 3));
            }
        } else {
            // Refused before the question on the class it would replace, named with row and field.
            const QString alunno = caso.campo == "cognome" ? QString(60, 'x') + "…" : "Bianchi Ada";
            EXPECT_EQ(dialogs->texts(), QStringList{"La classe " + nome + " dell'archivio non può essere importata: "
                                                    "nella riga 2 (" + alunno + ") " + caso.errore +
                                                    ". Nessuna classe è stata importata."});
            EXPECT_EQ(basi(), prima);
        }
    }
}

TEST_F(FinestraTest, ListsInEitherEncodingGiveEveryNameRight)
{
    mappaturaInOrdine();
    // Accented names that decode differently in UTF-8, Latin-1 and UTF-16.
    const QStringList nomi{"Nicolò", "Àlvaro", "Zoë", "Forlì", "Müller"};
    QString testo;
    for (const QString &n : nomi)
        testo += n + "\tAda\tH501\t03/04/2016\tF\tVia Po\tH501\r\n";
    // One line saved by another program in Windows-1252 among lines in UTF-8.
    QByteArray misto;
    for (const QString &riga : testo.split("\r\n", Qt::SkipEmptyParts))
        misto += (riga.startsWith("Forlì") ? riga.toLatin1() : riga.toUtf8()) + "\r\n";
    // UTF-16 little endian with a byte order mark makes up the second file's whole content.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const struct {
        QString file;
        QByteArray contenuto;
    } casi[] = {{"3B misto.txt", misto}, {"4B unicode.txt", QByteArray(utf16(testo))}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.file.toStdString());
        scrivi(caso.file, caso.contenuto);
        FImportExport &f = apri("NONsissi");
        f.scegliFile(caso.file);
        dialogs->clear();
        PremiPulsante(*f.CmdESporta);
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();
        f.Command1_Click();
        // The class name takes its year and section from the first two characters of the file
        // name.
        ASSERT_EQ(m.NomeClasse, caso.file.left(2) + "_" + f.AnnoScelto + "_Nord");
        EXPECT_EQ(cognomi(*m.DBValutazioni, m.NomeClasse), nomi);
    }
}

TEST_F(FinestraTest, ListsAreSavedWholeOrRefusedWithTheFilesUnchanged)
{
    mappaturaInOrdine();
    // By columns, 45 pupils: the verification shows them all and the save refuses the list.
    QString quarantacinque = "Cognome\tNome\tLuogo\tData\tSesso\tVia\tCittà\n";
    for (int i = 0; i < 45; ++i)
        quarantacinque += QString("Rossi%1\tAda\tH501\t03/04/2016\tF\tVia Po\tH501\n").arg(i);
    scrivi("3B quarantacinque.txt", quarantacinque.toUtf8());
    FImportExport &f = apri("impostaNONsissi");
    f.scegliFile("3B quarantacinque.txt");
    dialogs->clear();
    PremiPulsante(*f.CmdESporta);
    EXPECT_EQ(f.NumRigheLette, 45);
    // After the instructions, the heading told as a line left out.
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_TRUE(dialogs->texts()[1].startsWith("Alunni letti: 45. Righe del file lasciate fuori: 1.\r\n- riga 1 "
                                               "«Cognome Nome Luogo Data Sesso Via Città»: non ha una data di nascita."))
        << dialogs->texts()[1].toStdString();
    PremiPulsante(*f.CmdVerificaImpost);
    EXPECT_EQ(f.NumAlunniGriglia, 45);
    EXPECT_EQ(cella(f, 44, 1), "Rossi44");
    const QList<QByteArray> prima = basi();
    dialogs->clear();
    // More than 40 pupils is refused as more than one class, and neither database changes.
    PremiPulsante(*f.Command1);
    EXPECT_EQ(dialogs->texts(), QStringList{"Bisogna importare una sola classe alla volta... In questo file ci sono più "
                                            "di 40 alunni...quindi c'è più di una classe"});
    EXPECT_EQ(basi(), prima);

    // A surname far too long: the message shows it cut.
    scrivi("3B lungo.txt", (QString(200000, 'x') + "\tAda\tH501\t03/04/2016\tF\tVia Po\tH501\n").toUtf8());
    FImportExport &g = apri("NONsissi");
    g.scegliFile("3B lungo.txt");
    PremiPulsante(*g.CmdESporta);
    dialogs->clear();
    PremiPulsante(*g.Command1);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0], "L'alunno della riga 1 (" + QString(60, 'x') + "… Ada) ha un dato non valido in "
                                   "\"Cognome\": \"" + QString(60, 'x') + "…\" (200000 caratteri: al massimo 50). La "
                                   "classe non è stata creata.");
    EXPECT_EQ(basi(), prima);

    // Dates written year first are read; the line without a date is told, with its number.
    QString venti = "Cognome\tNome\n";
    // Twenty pupils: index 7 has no date, and indices 1, 6, 11 and 16 use year-first dates.
    for (int i = 0; i < 20; ++i)
        venti += QString("Verdi%1\tLuca\tH501\t%2\tM\tVia Po\tH501\n")
                     .arg(i)
                     .arg(i == 7 ? "" : i % 5 == 1 ? "2017-04-03" : "03/04/2017");
    scrivi("4C venti.txt", venti.toUtf8());
    FImportExport &h = apri("NONsissi");
    h.scegliFile("4C venti.txt");
    dialogs->clear();
    PremiPulsante(*h.CmdESporta);
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Alunni letti: 19. Righe del file lasciate fuori: 1.\r\n"
                          "- riga 9 «Verdi7 Luca H501 M Via Po H501»: non ha una data di nascita.\r\n"
                          "Se in una di queste righe c'è un alunno, correggila nel file e importalo di nuovo."});
    EXPECT_EQ(h.NumAlunniGriglia, 19);
    h.Command1_Click();
    ASSERT_EQ(m.NomeClasse, "4C_" + h.AnnoScelto + "_Nord");
    const auto righe = m.DBValutazioni->openRecordset(m.NomeClasse);
    ASSERT_EQ(righe->recordCount(), 19);
    for (righe->moveFirst(); !righe->eof(); righe->moveNext())
        EXPECT_EQ(righe->value("data_nascita").toDate(), QDate(2017, 4, 3)) << righe->text("cognome").toStdString();
}

TEST_F(FinestraTest, FitsTheScreens)
{
    FImportExport &f = apri("impostaNONsissi");
    // Each screen check gets a lambda that brings the window back to that state.
    ControllaSchermo(f, "FImportExport_supporto", [&f] { f.Apri("impostaNONsissi"); });
    PremiPulsante(*f.CmdESporta);
    // The preview lambda sets the frames directly instead of pressing CmdESporta again.
    ControllaSchermo(f, "FImportExport_anteprima", [&f] {
        ui::OccupaSchermo(f, 600);
        f.show();
        f.Frame2->hide();
        f.Frame4->show();
    });
    ControllaSchermo(f, "FImportExport_classi", [&f] { f.Apri("esporta"); });
}

} // namespace
