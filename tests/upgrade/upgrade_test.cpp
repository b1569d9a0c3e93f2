// The archive upgrade over an archive of an older version, built here table by table.

#include "common/fixtures.h"
#include "common/printing.h"
#include "common/screens.h"
#include "platform/db/database.h"
#include "platform/printer/recording_device.h"
#include "shared/class_table.h"
#include "upgrade/aggiorna_archivi.h"
#include "upgrade/freport.h"
#include "upgrade/report_file.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// The shipped CSV defaults, one subfolder per archive, at a path fixed at build time.
const QString Sorgenti = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/defaults");

// The first n fields of the current class layout, standing for an older table; "esame" gets the
// size given. mid returns the whole list when n is past its end.
QList<db::FieldDef> primiCampi(int n, int esame = 30)
{
    QList<db::FieldDef> campi = CampiArchivioClasse().mid(0, n);
    for (db::FieldDef &c : campi)
        if (c.name == QLatin1String("esame"))
            c.size = esame;
    return campi;
}

// Names only, so layouts are compared by field names and order, not by sizes.
QStringList nomi(const QList<db::FieldDef> &campi)
{
    QStringList out;
    for (const db::FieldDef &c : campi)
        out << c.name;
    return out;
}

class UpgradeTest : public SharedStateTest {
protected:
    UpgradeTest()
    {
        db::Database &scuola = *m.DBScuola;
        // Two sites, with ordinecol5 present but not ordinecol6 or ordinecol7, so the upgrade has
        // school fields to add and one to keep.
        scuola.createTable(QStringLiteral("scuola"), {db::TextField("aliassede", 20), db::TextField("grado", 50),
                                                      db::TextField("cittascuola", 50), db::IntegerField("ordinecol5")});
        scuola.execute(QStringLiteral("INSERT INTO scuola VALUES ('Nord', 'Scuola Primaria', 'Pisa', 3)"));
        scuola.execute(QStringLiteral("INSERT INTO scuola VALUES ('Sud', 'Scuola Primaria', 'Lucca', 4)"));
        scuola.createTable(QStringLiteral("Stampa"), {db::TextField("aliasscuola", 20), db::IntegerField("colloquiotop")});
        scuola.execute(QStringLiteral("INSERT INTO Stampa VALUES ('Nord', 1200)"));
        scuola.createTable(QStringLiteral("ultsede"), {db::TextField("ultimasede", 20)});
        scuola.execute(QStringLiteral("INSERT INTO ultsede VALUES ('Nord')"));
        m.AliasSede = QStringLiteral("Nord");
        // Term 2 is current, so apriClasse and the upgrade reopen term-2 rows.
        m.NrTriQua = 2;

        db::Database &v = *m.DBValutazioni;
        // 58, 64 and 72 fields, plus a full 85-field table whose "esame" is 20 wide. The report
        // counts the first block added to 1 table (58), the second block to 3 tables (all but 3B),
        // and the widening to 1 table.
        v.createTable(QStringLiteral("1A_2008_09_Nord"), primiCampi(58));
        v.createTable(QStringLiteral("2A_2008_09_Nord"), primiCampi(64));
        QList<db::FieldDef> conIdent = primiCampi(72);
        // "ident" is not in the layout, yet after the upgrade every table has exactly the layout's
        // names, so it does not survive.
        conIdent << db::TextField("ident", 20);
        v.createTable(QStringLiteral("3A_2008_09_Nord"), conIdent);
        v.createTable(QStringLiteral("3B_2008_09_Nord"), primiCampi(85, 20));
        // Only 1A and 3B get rows: Rossi and Bianchi in each of the two terms.
        for (const QString &t : {QStringLiteral("1A_2008_09_Nord"), QStringLiteral("3B_2008_09_Nord")})
            for (const auto &[cognome, termine] : {std::pair{"Rossi", 1}, {"Bianchi", 1}, {"Rossi", 2}, {"Bianchi", 2}})
                v.execute(QStringLiteral("INSERT INTO [%1] (cognome, nome, quadrimestre, ita) VALUES (?, ?, ?, ?)").arg(t),
                          {QString::fromLatin1(cognome), QStringLiteral("Anna"), termine, QStringLiteral("ottimo")});
        // The promotion text in 3B checks that content survives the widening of "esame".
        v.execute(QStringLiteral("UPDATE [3B_2008_09_Nord] SET esame = 'Promosso' WHERE cognome = 'Rossi'"));

        FReport &r = report();
        r.impostaCartellaSorgenti(Sorgenti);
        r.impostaCartellaBackup(dati.filePath(QStringLiteral("backup")));
        // A program path that does not exist, so the report says word processing is not available.
        r.impostaProgrammaUfficio(QStringLiteral("/nessun-ufficio"));
    }

    FReport &report() { return m.finestra<FReport>(); }

    // The set is left on the last row of term 2, so the test can check that the set stands on the
    // same pupil after the upgrade.
    void apriClasse(const QString &nome)
    {
        m.NomeClasse = nome;
        ApriTermine(m, 2);
        m.RstAlunni->moveLast();
    }

    QStringList righeDa(int primo, int quante) { return report().righe().mid(primo, quante); }
};

TEST_F(UpgradeTest, OldClassTablesGetTheCurrentLayoutKeepingTheirRows)
{
    apriClasse(QStringLiteral("1A_2008_09_Nord"));
    MnNumeroCampi_Click(m);

    // Every table in the evaluations database, 3A included, ends with the layout's field names in
    // order.
    for (const QString &t : m.DBValutazioni->tableNames())
        EXPECT_EQ(nomi(m.DBValutazioni->fields(t)), nomi(CampiArchivioClasse())) << t.toStdString();
    // Field 64 is "esame", widened from 20 to 30.
    EXPECT_EQ(m.DBValutazioni->fields(QStringLiteral("3B_2008_09_Nord"))[64].size, 30);
    auto righe = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM [3B_2008_09_Nord] WHERE cognome = 'Rossi' AND quadrimestre = 2"));
    EXPECT_EQ(righe->text(QStringLiteral("esame")), QStringLiteral("Promosso"));
    EXPECT_EQ(righe->text(QStringLiteral("ita")), QStringLiteral("ottimo"));
    // "Ammesso alla classe terza" is 25 characters, more than the old 20, so saving it checks the
    // wider field.
    righe->edit();
    righe->setValue(QStringLiteral("esame"), QStringLiteral("Ammesso alla classe terza"));
    righe->update();

    // Class fields are reported first, then the school fields, then the print fields; the block
    // ends with an empty line.
    EXPECT_EQ(righeDa(0, 4), (QStringList{
                                 QStringLiteral("Ho aggiunto all'archivio alunni un blocco di campi mancanti per 1 classe"),
                                 QStringLiteral("Ho aggiunto all'archivio alunni un altro blocco di campi mancanti per 3 classi"),
                                 QStringLiteral("Ho allargato a 30 caratteri il campo 'esame' per 1 classe"),
                                 QStringLiteral("Ho aggiunto il campo 'ordinecol6'"),
                             }));
    EXPECT_EQ(righeDa(4, 4), (QStringList{QStringLiteral("Ho aggiunto il campo 'ordinecol7'"),
                                          QStringLiteral("Il campo 'colloquiotop' c'era già"),
                                          QStringLiteral("Ho aggiunto il campo 'finaleesametop'"), QString()}));

    // Sud, not the current site, also gets ordinecol6 = 0 and keeps its ordinecol5 value of 4.
    auto scuola = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = 'Sud'"));
    EXPECT_EQ(scuola->value(QStringLiteral("ordinecol6")), QVariant(0));
    EXPECT_EQ(scuola->value(QStringLiteral("ordinecol5")), QVariant(4));
    // The value colloquiotop already had is kept, and the added finaleesametop holds 500.
    EXPECT_EQ(m.RstStampa->value(QStringLiteral("colloquiotop")), QVariant(1200));
    EXPECT_EQ(m.RstStampa->value(QStringLiteral("finaleesametop")), QVariant(500));
    EXPECT_EQ(m.RstScuola->text(QStringLiteral("cittascuola")), QStringLiteral("Pisa"));
    // The current term's rows, on the pupil the set stood on.
    ASSERT_TRUE(m.RstAlunni);
    // RstAlunni is reopened on the two term-2 rows.
    EXPECT_EQ(m.RstAlunni->recordCount(), 2);
    EXPECT_EQ(m.RstAlunni->text(QStringLiteral("cognome")), QStringLiteral("Rossi"));
    EXPECT_TRUE(report().isVisible());

    // A second run finds everything in place, reports each item as already present and shows no
    // box.
    MnNumeroCampi_Click(m);
    EXPECT_EQ(righeDa(0, 7), (QStringList{QStringLiteral("Nell'archivio alunni il primo blocco di campi era già presente"),
                                          QStringLiteral("Nell'archivio alunni il secondo blocco di campi era già presente"),
                                          QStringLiteral("Il campo 'ordinecol6' c'era già"),
                                          QStringLiteral("Il campo 'ordinecol7' c'era già"),
                                          QStringLiteral("Il campo 'colloquiotop' c'era già"),
                                          QStringLiteral("Il campo 'finaleesametop' c'era già"), QString()}));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("|").toStdString();
}

TEST_F(UpgradeTest, ATableNamedLikeAClassButBreakingTheRuleIsReportedAndLeftAlone)
{
    // A name shaped like a class but breaking the class rule. The table stays at 58 fields, and
    // the first report line still counts 1 class, so it is not among those upgraded.
    m.DBValutazioni->createTable(QStringLiteral("AB_vecchia"), primiCampi(58));
    MnNumeroCampi_Click(m);
    EXPECT_EQ(m.DBValutazioni->fieldCount(QStringLiteral("AB_vecchia")), 58);
    EXPECT_TRUE(report().righe().contains(
        QStringLiteral("La tabella 'AB_vecchia' ha il nome di una classe ma non lo è: l'ho lasciata com'era")));
    EXPECT_EQ(report().righe()[0],
              QStringLiteral("Ho aggiunto all'archivio alunni un blocco di campi mancanti per 1 classe"));
}

TEST_F(UpgradeTest, MissingTablesComeFromTheShippedSources)
{
    MnNumeroCampi_Click(m);
    db::Database &ind = *m.DBIndicatori;
    // TabTrasvers is made from the sources with 23 fields and one row for Nord.
    EXPECT_EQ(ind.fieldCount(QStringLiteral("TabTrasvers")), 23);
    auto trasvers = ind.openRecordset(QStringLiteral("TabTrasvers"));
    ASSERT_EQ(trasvers->recordCount(), 1);
    EXPECT_EQ(trasvers->text(QStringLiteral("alias")), QStringLiteral("Nord"));
    EXPECT_EQ(trasvers->text(QStringLiteral("txtopz3")), QStringLiteral("Competenze per (opzionale3): "));
    EXPECT_EQ(ind.openRecordset(QStringLiteral("colloquioesame"))->recordCount(), 35);
    EXPECT_EQ(ind.openRecordset(QStringLiteral("finaleesame"))->recordCount(), 47);
    EXPECT_EQ(m.DBObiettivi->fieldCount(QStringLiteral("obiettiviselelemprima")), 30);
    const QStringList r = report().righe();
    EXPECT_TRUE(r.contains(QStringLiteral("Mancava la tabella 'TabTrasvers'. L'ho aggiunta a DBindicatori.")));
    EXPECT_TRUE(r.contains(QStringLiteral("Nella tabella 'TabTrasvers' ho aggiunto altri 11 campi")));
    EXPECT_TRUE(r.contains(QStringLiteral("Mancava la tabella 'finaleesame'. L'ho aggiunta al DBindicatori.")));
    // The report header appears twice in the first run and once in the second.
    EXPECT_EQ(r.filter(QStringLiteral("REPORT Nord  Scuola Primaria  Pisa. Versione: ")).size(), 2);
    EXPECT_TRUE(r.contains(QStringLiteral("Il DB MediaVoti.mdb è OK.")));
    EXPECT_TRUE(r.contains(QStringLiteral("Dimensione dei campi per i voti: non disponibile")));
    EXPECT_TRUE(r.contains(QStringLiteral("Videoscrittura: non disponibile")));
    EXPECT_EQ(r.filter(QStringLiteral("ReligioneQ.doc")).size(), 2); // missing, and the example

    MnNumeroCampi_Click(m);
    const QStringList r2 = report().righe();
    EXPECT_TRUE(r2.contains(QStringLiteral("In DBindicatori, c'era già la tabella 'TabTrasvers'.")));
    EXPECT_TRUE(r2.contains(QStringLiteral("La tabella 'TabTrasvers' aveva un numero adeguato di campi.")));
    EXPECT_TRUE(r2.contains(QStringLiteral("La tabella 'finaleesame' c'era già.")));
    EXPECT_EQ(r2.filter(QStringLiteral("REPORT ")).size(), 1);
}

TEST_F(UpgradeTest, ATwelveFieldCompetenceTableGetsTheSecondStageAndTheSiteRow)
{
    // The twelve fields of the oldest stage of TabTrasvers, with one row for Sud.
    QList<db::FieldDef> campi = {db::TextField("alias", 80),  db::TextField("trasvers1", 80), db::TextField("trasvers2", 80),
                                 db::TextField("trasvers3", 80), db::TextField("trasvers4", 80), db::YesNoField("siono"),
                                 db::TextField("txtopz1", 80), db::YesNoField("opz1siono"), db::TextField("txtopz2", 80),
                                 db::YesNoField("opz2siono"), db::TextField("txtopz3", 80), db::YesNoField("opz3siono")};
    m.DBIndicatori->createTable(QStringLiteral("TabTrasvers"), campi);
    m.DBIndicatori->execute(QStringLiteral("INSERT INTO TabTrasvers (alias, trasvers1) VALUES ('Sud', 'mio')"));
    MnNumeroCampi_Click(m);
    // The table reaches 23 fields, and the report counts the 11 added fields in one line rather
    // than as a six-field stage.
    EXPECT_EQ(m.DBIndicatori->fieldCount(QStringLiteral("TabTrasvers")), 23);
    auto sud = m.DBIndicatori->openRecordset(QStringLiteral("SELECT * FROM TabTrasvers WHERE alias = 'Sud'"));
    EXPECT_EQ(sud->text(QStringLiteral("trasvers1")), QStringLiteral("mio"));
    // Sud's own row keeps its text, and the added fields stay null; a new Nord row gets the
    // default texts.
    EXPECT_TRUE(sud->value(QStringLiteral("txttrasv0")).isNull());
    auto nord = m.DBIndicatori->openRecordset(QStringLiteral("SELECT * FROM TabTrasvers WHERE alias = 'Nord'"));
    ASSERT_FALSE(nord->eof());
    EXPECT_EQ(nord->text(QStringLiteral("txttrasv0")), QStringLiteral("Competenze in lingua italiana"));
    const QStringList r = report().righe();
    EXPECT_FALSE(r.contains(QStringLiteral("Nella tabella 'TabTrasvers' ho aggiunto altri 6 campi")));
    EXPECT_TRUE(r.contains(QStringLiteral("Nella tabella 'TabTrasvers' ho aggiunto altri 11 campi")));
}

TEST_F(UpgradeTest, AFailingPhraseTableLeavesNoTableAndIsMadeWholeNextTime)
{
    QTemporaryDir guasti;
    ASSERT_TRUE(QDir().mkpath(guasti.filePath(QStringLiteral("dbindicatori"))));
    // Every source subfolder is copied except codicicomuni.csv, into a folder whose dbindicatori
    // subfolder is made first.
    for (const QString &f : QDir(Sorgenti).entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir().mkpath(guasti.filePath(f));
        for (const QString &csv : QDir(Sorgenti + '/' + f).entryList(QDir::Files))
            if (csv != QLatin1String("codicicomuni.csv"))
                QFile::copy(Sorgenti + '/' + f + '/' + csv, guasti.filePath(f + '/' + csv));
    }
    QFile finale(guasti.filePath(QStringLiteral("dbindicatori/finaleesame.csv")));
    ASSERT_TRUE(finale.open(QIODevice::Append));
    // An extra finaleesame line whose fourth field is 60 characters long.
    finale.write("47,7,2," + QByteArray(60, 'x') + ",,troppo lungo\n");
    finale.close();
    report().impostaCartellaSorgenti(guasti.path());
    MnNumeroCampi_Click(m);
    // The failing table is not left behind. The one box reports all 4 classes updated, so the
    // class upgrade ran before the failing step.
    EXPECT_FALSE(m.DBIndicatori->hasTable(QStringLiteral("finaleesame")));
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith(QStringLiteral("Purtroppo si è verificato un errore. Sono state aggiornate 4 classi, su 4.")))
        << dialogs->texts()[0].toStdString();

    // With the shipped sources back, the next run builds finaleesame whole, with 47 rows.
    report().impostaCartellaSorgenti(Sorgenti);
    MnNumeroCampi_Click(m);
    EXPECT_EQ(m.DBIndicatori->openRecordset(QStringLiteral("finaleesame"))->recordCount(), 47);
}

TEST_F(UpgradeTest, TheReportIsSavedAndPrinted)
{
    FReport &r = report();
    r.List1->addItems({QStringLiteral("era già"), QString(), QString(400, QLatin1Char('a'))});
    // The report goes into the home folder: a temporary one here.
    QTemporaryDir casa;
    // HOME is swapped so that PercorsoReport and the save use the temporary folder, and it is
    // restored before any check.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", casa.path().toUtf8());
    const QString percorso = PercorsoReport();
    r.Command3_Click();
    qputenv("HOME", home);
    EXPECT_EQ(percorso, casa.filePath(QStringLiteral("Scheda_aggiornamento.txt")));
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is UTF-8 with CR LF line ends, the whole content is wrapped in one pair of double
    // quotes, and the 400-character line is not broken.
    EXPECT_EQ(file.readAll(), QByteArray("\"era gi\xc3\xa0\r\n\r\n") + QByteArray(400, 'a') + "\r\n\"\r\n");

    // 2 mm per character and 5 mm per line.
    printer::RecordingDevice dispositivo(2.0, 5.0);
    printer::Printer stampante(dispositivo);
    r.impostaStampante(&stampante);
    r.Command2_Click();
    ASSERT_EQ(dispositivo.documents().size(), 1);
    const auto &documento = dispositivo.documents()[0];
    EXPECT_EQ(documento.setup.orientation, printer::Landscape);
    EXPECT_EQ(documento.setup.paperSize, printer::PaperA4);
    const auto testi = documento.pages[0].texts();
    ASSERT_GT(testi.size(), 8);
    // Five empty lines come first, then each text line with an 11-space indent, in Arial 10.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(testi[i].text.isEmpty());
    EXPECT_EQ(testi[5].text, QStringLiteral("           era già"));
    EXPECT_EQ(testi[5].font.name, QStringLiteral("Arial"));
    EXPECT_EQ(testi[5].font.size, 10);
    QString lunga;
    // Index 6 holds the empty item; from index 7 on are the pieces of the long line, which joined
    // give back the indent and all 400 characters.
    for (int i = 7; i < testi.size(); ++i)
        lunga += testi[i].text;
    EXPECT_EQ(lunga, QStringLiteral("           ") + QString(400, QLatin1Char('a')));
    EXPECT_GT(testi.size(), 8);
    // The printer is detached before it goes out of scope.
    r.impostaStampante(nullptr);
}

// A report of several pages: every page's text starts as low as the first page's, after its five
// empty lines, and ends as far above the foot; a line too long for the page goes on under its text's
// start, never at the paper's edge, and no line passes the indent's width from the right edge.
TEST(ReportPrintout, EveryPageKeepsTheMargins)
{
    // "Lunga " plus 50 times "parola ": 6 + 350 = 356 characters.
    const QString Lunga = QStringLiteral("Lunga ") + QStringLiteral("parola ").repeated(50);
    QStringList righe;
    for (int i = 1; i <= 70; ++i)
        righe << (i == 40 ? Lunga : QStringLiteral("Riga %1").arg(i));
    // 2 mm a character, 5 mm a line: an indent of 22 mm, the text from 25 mm down to 180 + 5 mm.
    printer::RecordingDevice dispositivo(2.0, 5.0);
    printer::Printer stampante(dispositivo);
    StampaReport(stampante, righe);
    ASSERT_EQ(dispositivo.documents().size(), 1);
    const auto &pagine = dispositivo.documents()[0].pages;
    // 70 lines, one of them wrapped, fill three pages.
    ASSERT_EQ(pagine.size(), 3);
    QString lunga;
    for (int p = 0; p < pagine.size(); ++p) {
        QList<printer::RecordingDevice::Item> testi = pagine[p].texts();
        // Only the first page has the five empty lines at the top.
        if (p == 0)
            testi = testi.mid(5);
        ASSERT_FALSE(testi.isEmpty());
        EXPECT_EQ(testi.first().y, 25) << "page " << p + 1;
        for (const auto &t : testi) {
            EXPECT_GE(t.y, 25);
            EXPECT_LE(t.y, 180) << t.text.toStdString();
            // The landscape A4 width is 297 mm, so no text may run past 297 - 22 = 275 mm, at 2 mm
            // per character.
            EXPECT_LE(t.x + 2 * t.text.size(), 297 - 22) << t.text.toStdString();
            if (t.text.contains(QLatin1String("parola"))) {
                // The first piece carries the indent as 11 spaces (11 × 2 = 22 mm) and so starts
                // at x 0; continuation pieces start at 22 mm.
                EXPECT_EQ(t.x, t.text.contains(QLatin1String("Lunga")) ? 0 : 22);
                lunga += t.text;
            }
        }
    }
    // Joined, the pieces give the indent and the whole long line, so no character is lost at a
    // break.
    EXPECT_EQ(lunga, QStringLiteral("           ") + Lunga);
}

TEST_F(UpgradeTest, AnOlderFormatArchiveIsNamedAndLeftAlone)
{
    // The test works on a copy so the test data stays as it is, and compares the copy's bytes
    // before and after.
    const QString jet = dati.filePath(QStringLiteral("Vecchio.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SCHEDE_TESTDATA_DIR "/jet/nwind.mdb"), jet));
    QFile originale(jet);
    ASSERT_TRUE(originale.open(QIODevice::ReadOnly));
    const QByteArray prima = originale.readAll();
    originale.close();
    m.DBValutazioni = db::openDatabase(jet);
    MnNumeroCampi_Click(m);
    const QStringList r = report().righe();
    ASSERT_FALSE(r.isEmpty());
    // The first report line names the file with native separators and points to the 'Importa
    // classi OLD' command.
    EXPECT_TRUE(r[0].contains(QDir::toNativeSeparators(jet)) && r[0].contains(QStringLiteral("'Importa classi OLD'")))
        << r[0].toStdString();
    ASSERT_TRUE(originale.open(QIODevice::ReadOnly));
    EXPECT_EQ(originale.readAll(), prima);
}

TEST_F(UpgradeTest, AveragesDatabaseAndExportStagingCopy)
{
    // Present: left untouched.
    MnNumeroCampi_Click(m);
    EXPECT_TRUE(report().righe().contains(QStringLiteral("Il DB MediaVoti.mdb è OK.")));
    // MediaVoti.mdb holds no tables, yet it is reported OK: only its presence is checked.
    EXPECT_EQ(db::openDatabase(dati.filePath(QStringLiteral("MediaVoti.mdb")))->tableNames(), QStringList());
    auto esportazione = db::openDatabase(dati.filePath(QStringLiteral("dbEXPORT.mdb")));
    EXPECT_EQ(esportazione->tableNames(), QStringList{QStringLiteral("3A_2000_01_Sede_N")});
    EXPECT_EQ(esportazione->fieldCount(QStringLiteral("3A_2000_01_Sede_N")), 85);
    // An extra table is added to the staging copy; after the next run it is gone, because the copy
    // is made again.
    esportazione->createTable(QStringLiteral("1A_2008_09_Nord"), primiCampi(85));
    esportazione->close();

    // Missing: made with one row; the staging copy made again.
    ASSERT_TRUE(QFile::remove(dati.filePath(QStringLiteral("MediaVoti.mdb"))));
    MnNumeroCampi_Click(m);
    EXPECT_TRUE(report().righe().contains(
        QStringLiteral("Mancava il DB MediaVoti.mdb. Ho creato l'archivio nella cartella %1.").arg(dati.path())));
    auto mediaVoti = db::openDatabase(dati.filePath(QStringLiteral("MediaVoti.mdb")));
    auto medie = mediaVoti->openRecordset(QStringLiteral("Medie"));
    ASSERT_EQ(medie->recordCount(), 1);
    EXPECT_EQ(medie->text(QStringLiteral("aliasscuola")), QStringLiteral("Nord"));
    // The single row is for the current site, and y1 holds 17 "S" characters.
    EXPECT_EQ(medie->text(QStringLiteral("y1")), QString(17, QLatin1Char('S')));
    EXPECT_EQ(db::openDatabase(dati.filePath(QStringLiteral("dbEXPORT.mdb")))->tableNames(),
              QStringList{QStringLiteral("3A_2000_01_Sede_N")});

    // Read-only staging copy: unchanged, and the failure told.
    QFile copia(dati.filePath(QStringLiteral("dbEXPORT.mdb")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray prima = copia.readAll();
    copia.close();
    // The copy is made read-only: the next run must leave its bytes unchanged and show a box
    // naming it. Write permission is restored before the box is checked, so the temporary folder
    // can be removed.
    ASSERT_TRUE(copia.setPermissions(QFile::ReadOwner));
    MnNumeroCampi_Click(m);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), prima);
    copia.close();
    copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_FALSE(dialogs->texts().isEmpty());
    EXPECT_TRUE(dialogs->texts().last().contains(QStringLiteral("dbEXPORT.mdb"))) << dialogs->texts().last().toStdString();
}

TEST_F(UpgradeTest, TemplatesMissingFromTheDataFolder)
{
    // Two empty templates. The lower-case "modattestatotrimpag1.doc" is expected to count as
    // present, so names are matched regardless of case.
    for (const QString &nome : {QStringLiteral("MOdattestatoRV-TrimElem.doc"), QStringLiteral("modattestatotrimpag1.doc")}) {
        QFile f(dati.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    MnNumeroCampi_Click(m);
    const QStringList mancanti = report().righe().filter(QStringLiteral("Manca il file "));
    // The 57 templates still missing are each reported on their own line.
    EXPECT_EQ(mancanti.size(), 57);
    EXPECT_TRUE(mancanti.filter(QStringLiteral("ModattestatoTrimPag1.doc")).isEmpty());
    EXPECT_EQ(mancanti.first(), QStringLiteral("Manca il file Pag1423_6Q.doc: COPIALO nella cartella '%1'.")
                                    .arg(QDir::toNativeSeparators(dati.path())));
}

TEST_F(UpgradeTest, TheReportWindowFitsTheScreens)
{
    MnNumeroCampi_Click(m);
    // After a run fills the report, the window is checked against the screen sizes.
    ControllaSchermo(report(), QStringLiteral("FReport"));
}

} // namespace
