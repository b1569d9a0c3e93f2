#include "common/pdf_words.h"
#include "common/write_failures.h"
#include "documents/fcertificazione.h"
#include "documents/freligione.h"
#include "exam/fammissione.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "libraries/data_grid.h"
#include "libraries/fobiettivi.h"
#include "libraries/grid_modifica_fles.h"
#include "libraries/grid_modifica_rig.h"
#include "libraries/library_menus.h"
#include "main/backup.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "print/stampanti.h"
#include "transfer/class_archive.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString Classe = QStringLiteral("1A_2026_27_ScuolaDiRiserva");

// The editors and the windows over class rows that stay open beside the main window, while the
// databases are closed and opened again under them.
class RiaperturaTest : public DatiAvvio {
protected:
    struct Griglia {
        const char *nome;
        libraries::GrigliaDati *griglia;
        QString archivio;
        QString campo; // a field to type into
        QVariant valore;
    };

    RiaperturaTest()
    {
        Favvio &f = avviaConAlunni();
        emit f.voceMenu("mnNewRigid")->triggered(false);
        emit f.voceMenu("mnNewFlessibile")->triggered(false);
        emit f.voceMenu("obinscheda")->triggered(false);
        m->finestra<FObiettivi>().Livello_Click(1);
        emit f.voceMenu("mncertificazione")->triggered(false);
        emit f.voceMenu("mnAmmissione")->triggered(false);
        griglie = {{"rigid descriptors", m->finestra<GridModificaRig>().DataGrid2, archivi::Indicatori, "ordine", 77},
                   {"flexible descriptors", m->finestra<GridModificaFLES>().DataGrid4, archivi::Indicatori, "ordine", 77},
                   {"objectives", m->finestra<FObiettivi>().DataGrid1, archivi::Obiettivi, "obiettivi", "Contare"}};
        for (const Griglia &g : griglie) {
            righe.append(g.griglia->modello()->righeDati());
            g.griglia->vaiACella(1, g.campo);
        }
        // Each window on the second pupil of the final term: Bianchi, Rossi, Verdi.
        m->finestra<FCertificazione>().CmdSucc->click();
        m->finestra<FAmmissione>().CmdSucc->click();
        dialogs->clear();
    }

    // A value as the file holds it, read through a connection of its own.
    QVariant nelFile(const QString &archivio, const QString &sql, const QVariantList &parametri = {})
    {
        const db::DatabasePtr file = db::openDatabase(db::resolveFile(dati, archivio));
        const auto righe = file->openRecordset(sql, parametri);
        return righe->eof() ? QVariant() : righe->value(0);
    }

    // Every grid shows the rows it showed, on the row it stood on, and writes what is typed into
    // the file; the competence and admission windows stay on their pupil and save into its row.
    void tuttoComePrima()
    {
        for (int i = 0; i < griglie.size(); ++i) {
            SCOPED_TRACE(griglie[i].nome);
            libraries::GrigliaDati &g = *griglie[i].griglia;
            EXPECT_EQ(g.modello()->righeDati(), righe[i]);
            ASSERT_GT(righe[i], 1);
            EXPECT_EQ(g.currentIndex().row(), 1);
            const Griglia &griglia = griglie[i];
            const qint64 rowid = g.modello()->index(1, 0).data().toLongLong();
            ASSERT_TRUE(g.modello()->setData(g.modello()->index(1, g.modello()->colonna(griglia.campo)), griglia.valore));
            EXPECT_EQ(nelFile(griglia.archivio,
                              QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(griglia.campo, g.modello()->tableName()),
                              {rowid}),
                      griglia.valore);
        }

        FCertificazione &c = m->finestra<FCertificazione>();
        EXPECT_EQ(c.LabAlun->text(), "Rossi Anna");
        c.Command1[7]->click();
        c.Command3[2]->click(); // the exam vote
        c.Combo2->setEditText("30");
        EXPECT_TRUE(c.Command2_Click());
        EXPECT_EQ(nelFile(archivi::Valutazioni, "SELECT itali FROM " + db::quoteClassTable(Classe)
                                                    + " WHERE quadrimestre = 2 AND cognome = 'Rossi'"),
                  QVariant("7"));

        FAmmissione &a = m->finestra<FAmmissione>();
        EXPECT_EQ(a.Label3->text(), "Rossi Anna");
        a.Text1->setPlainText("Ammessa.");
        a.CmdSALVA->click();
        EXPECT_EQ(nelFile(archivi::Valutazioni, "SELECT ammissione FROM " + db::quoteClassTable(Classe)
                                                    + " WHERE quadrimestre = 2 AND cognome = 'Rossi'"),
                  QVariant("Ammessa."));
    }

    // The fields the user was asked whether to replace, with what he typed, the value stored since.
    QStringList domande() const
    {
        const QString prima = QStringLiteral("un nuovo valore di «"), dopo = QStringLiteral("» dopo che");
        QStringList campi;
        for (const ui::ScriptedDialogs::Shown &d : dialogs->shown())
            if (d.buttons == ui::Buttons::YesNo && d.text.contains(prima))
                campi << d.text.section(prima, 1).section(dopo, 0, 0);
        return campi;
    }

    // The backup from the menu.
    void copiaDiSicurezza() { emit m->finestra<Favvio>().voceMenu("mnSicurezza")->triggered(false); }

    // The previous-version import from the menu, the folder it offers holding a copy of the data
    // folder as it is now, changed first by `cambia` (given that folder).
    void importa(const std::function<void(const QString &)> &cambia)
    {
        const QString vecchia = radice.filePath("Programmi/Zezezavo/perschedafine");
        QDir().mkpath(vecchia);
        ASSERT_TRUE(CopiaDiSicurezza(dati, vecchia).riuscita());
        cambia(vecchia);
        emit m->finestra<Favvio>().voceMenu("MnIndirizzi")->triggered(false);
        ASSERT_TRUE(dialogs->texts().join('\n').contains("OK: l'archivio OLD è stato copiato."))
            << dialogs->texts().join('\n').toStdString();
    }

    // The import whose files had each statement run first on its database.
    void importaDopo(const QList<std::pair<QString, QString>> &istruzioni)
    {
        importa([&](const QString &vecchia) {
            for (const auto &[archivio, sql] : istruzioni)
                db::openDatabase(db::resolveFile(vecchia, archivio))->execute(sql);
        });
    }
    void importaSenzaRossi()
    {
        importaDopo(
            {{archivi::Valutazioni, "DELETE FROM " + db::quoteClassTable(Classe) + " WHERE cognome = 'Rossi'"}});
    }
    // The import whose Rossi Anna had `campi` (an SQL SET list) written into her rows first.
    void importaCambiandoRossi(const QString &campi)
    {
        importaDopo({{archivi::Valutazioni,
                      "UPDATE " + db::quoteClassTable(Classe) + " SET " + campi + " WHERE cognome = 'Rossi'"}});
    }
    // A field of a pupil's final-term row as the file holds it.
    QVariant nellaRiga(const QString &campo, const QString &cognome = QStringLiteral("Rossi"))
    {
        return nelFile(archivi::Valutazioni,
                       "SELECT " + campo + " FROM " + db::quoteClassTable(Classe)
                           + " WHERE quadrimestre = 2 AND cognome = ?",
                       {cognome});
    }
    // What the user is given of what was typed for Rossi Anna once the import took her away.
    static QString rossiNonConservata(const QString &testi)
    {
        return "Gli archivi sono stati riaperti e Rossi Anna non si trova più al suo posto tra gli alunni della "
               "classe: quello che avevi scritto per Rossi Anna senza salvarlo non è stato conservato. Eccolo, da "
               "copiare se ti serve:\n\n"
               + testi;
    }

    QList<Griglia> griglie;
    QList<int> righe;
};

TEST_F(RiaperturaTest, AfterTheBackupEveryOpenWindowShowsItsRowsAndSavesThem)
{
    const QString alunno = m->RstAlunni->text("cognome");
    emit m->finestra<Favvio>().voceMenu("mnSicurezza")->triggered(false);
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Copia di sicurezza creata")) << dialogs->texts()[0].toStdString();
    EXPECT_EQ(m->RstAlunni->text("cognome"), alunno);
    dialogs->clear();
    tuttoComePrima();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

TEST_F(RiaperturaTest, AfterALibraryIsCopiedInEveryOpenWindowShowsItsRowsAndSavesThem)
{
    const QString supporto = radice.filePath("supporto");
    QDir().mkpath(supporto);
    for (const QString &archivio : {archivi::Indicatori, archivi::Obiettivi}) {
        ASSERT_TRUE(QFile::copy(db::resolveFile(dati, archivio), QDir(supporto).filePath(archivio)));
        ImportaLibreria(*m, archivio == archivi::Indicatori ? Libreria::Descrittori : Libreria::Obiettivi, supporto);
    }
    EXPECT_EQ(dialogs->texts(), QStringList(2, "OK, importazione eseguita..."));
    dialogs->clear();
    tuttoComePrima();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// A new row that the database refused in each editor's grid, through the backup and then the
// previous-version import: each is still in its grid and goes into the file opened anew, and one
// that the imported file has no table for is named, since it cannot be kept.
TEST_F(RiaperturaTest, ANewRowTheDatabaseRefusedOutlivesTheBackupAndTheImport)
{
    struct Nuova {
        libraries::GrigliaDati *griglia;
        QString archivio;
        QString campo;
    };
    const QList<Nuova> nuove = {{griglie[0].griglia, archivi::Indicatori, "indicatore"},
                                {griglie[1].griglia, archivi::Indicatori, "descrittori"},
                                {griglie[2].griglia, archivi::Obiettivi, "obiettivi"}};
    const auto rifiutate = [&](const QString &testo) {
        for (const Nuova &n : nuove) {
            db::Database &archivio = *(n.archivio == archivi::Indicatori ? m->DBIndicatori : m->DBObiettivi);
            libraries::ModelloTabella &modello = *n.griglia->modello();
            GuastaScrittura(archivio, modello.tableName());
            const QModelIndex nuova = modello.index(modello.rowCount() - 1, modello.colonna(n.campo));
            EXPECT_FALSE(modello.setData(nuova, testo + n.campo));
        }
        ASSERT_EQ(dialogs->texts().size(), 3);
        for (const QString &messaggio : dialogs->texts())
            EXPECT_TRUE(messaggio.startsWith("Il database non ha accettato la modifica.")) << messaggio.toStdString();
        dialogs->clear();
    };
    // Shown in the grid, and in the file once the grid has written what it holds.
    const auto conservata = [&](const Nuova &n, const QString &testo) {
        libraries::GrigliaDati &g = *n.griglia;
        QStringList colonna;
        for (int r = 0; r < g.modello()->rowCount(); ++r)
            colonna << g.modello()->index(r, g.modello()->colonna(n.campo)).data().toString();
        EXPECT_TRUE(colonna.contains(testo + n.campo)) << colonna.join('|').toStdString();
        EXPECT_TRUE(g.scriviModifiche());
        EXPECT_EQ(nelFile(n.archivio,
                          QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(g.modello()->tableName(), n.campo),
                          {testo + n.campo}),
                  QVariant(1));
    };
    rifiutate("Prima della copia: ");
    copiaDiSicurezza();
    // Each refusal was told as it came: the writes tried again as the databases close say nothing.
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Copia di sicurezza creata"));
    for (const Nuova &n : nuove)
        conservata(n, "Prima della copia: ");

    const libraries::ModelloTabella &elenco = *nuove[2].griglia->modello();
    const QString obiettivi = elenco.tableName();
    const QString intestazione = elenco.headerData(elenco.colonna("obiettivi"), Qt::Horizontal).toString();
    dialogs->clear();
    rifiutate("Prima dell'importazione: ");
    importa([&](const QString &vecchia) {
        db::openDatabase(db::resolveFile(vecchia, archivi::Obiettivi))->dropTable(obiettivi);
    });
    EXPECT_EQ(dialogs->texts().last(),
              "La riga nuova della tabella '" + obiettivi
                  + "' non era stata accettata dal database e, ora che gli archivi sono stati riaperti, questi suoi "
                    "valori non si possono più scrivere nella tabella: non sono stati conservati.\n\n"
                  + intestazione + ": «Prima dell'importazione: obiettivi»");
    for (const Nuova &n : nuove.mid(0, 2))
        conservata(n, "Prima dell'importazione: ");
}

// Judgements typed into the admission window and not saved, through the backup and two
// previous-version imports: while its candidate is there they stay (typed over what an import
// brought, the save asks), and every field not typed into is read again from the files opened
// anew; when he is not, the user is given them.
TEST_F(RiaperturaTest, TheAdmissionWindowKeepsWhatWasTypedOrGivesItBack)
{
    FAmmissione &a = m->finestra<FAmmissione>();
    ASSERT_EQ(a.Label3->text(), "Rossi Anna");
    const QString dove = " WHERE quadrimestre = 2 AND cognome = 'Rossi'";
    const QString rossi = "UPDATE " + db::quoteClassTable(Classe) + " SET %1" + dove;
    a.Text1->setPlainText("Ammessa con impegno.");

    copiaDiSicurezza();
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(a.Label3->text(), "Rossi Anna");
    EXPECT_EQ(a.Text1->toPlainText(), "Ammessa con impegno.");
    EXPECT_EQ(a.Text2->text(), "*");

    dialogs->clear();
    importa([&](const QString &vecchia) {
        db::openDatabase(db::resolveFile(vecchia, archivi::Valutazioni))
            ->execute(rossi.arg("ammissione = 'Ammessa.', nomeopz5 = 'Liceo classico', giudizio = 'Costante.', "
                                "colloquioesame = 'Sereno.', finaleesame = 'Buono.', esame = 'Otto'"));
    });
    EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
    EXPECT_EQ(a.Label3->text(), "Rossi Anna");
    EXPECT_EQ(a.Text1->toPlainText(), "Ammessa con impegno.");
    const QStringList letti = {a.Text2->text(), a.Label1->text(), a.LabGiudizioColloquio->text(),
                               a.LabGiudizioEsame->text(), a.LabVotoEsame->text()};
    EXPECT_EQ(letti, QStringList({"Liceo classico", "Costante.", "Sereno.", "Buono.", "Otto"}));
    // Typed over what the import brought: stored once the user said so; the advice as read.
    dialogs->clear();
    dialogs->answer(ui::Yes);
    a.CmdSALVA->click();
    EXPECT_EQ(domande(), QStringList{"Giudizio di ammissione"}) << dialogs->texts().join('\n').toStdString();
    const QString riga = "SELECT %1 FROM " + db::quoteClassTable(Classe) + dove;
    EXPECT_EQ(nelFile(archivi::Valutazioni, riga.arg("ammissione")), QVariant("Ammessa con impegno."));
    EXPECT_EQ(nelFile(archivi::Valutazioni, riga.arg("nomeopz5")), QVariant("Liceo classico"));

    a.Text1->setPlainText("Ammessa, da rivedere.");
    a.Text2->setText("Liceo scientifico");
    dialogs->clear();
    importa([&](const QString &vecchia) {
        db::openDatabase(db::resolveFile(vecchia, archivi::Valutazioni))
            ->execute("DELETE FROM " + db::quoteClassTable(Classe) + " WHERE cognome = 'Rossi'");
    });
    ASSERT_EQ(dialogs->shown().size(), 4) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[3],
              "Gli archivi sono stati riaperti e Rossi Anna non si trova più al suo posto tra gli alunni della classe: "
              "quello che avevi scritto per Rossi Anna senza salvarlo non è stato conservato. Eccolo, da copiare se ti "
              "serve:\n\nGiudizio di ammissione: Ammessa, da rivedere.\n\nConsiglio orientativo: Liceo scientifico");
    EXPECT_EQ(a.Label3->text(), "Bianchi Anna");
    EXPECT_EQ(a.Text1->toPlainText(), "*");
    EXPECT_EQ(a.Text2->text(), "*");
}

// A judgement the earlier program stored breaks its lines with "\r\n", which the box shows as one
// line break: not typed into, it is read again like any other, and it is nothing to give back.
TEST_F(RiaperturaTest, TheAdmissionWindowTakesNoStoredLineBreaksForTyping)
{
    FAmmissione &a = m->finestra<FAmmissione>();
    ASSERT_EQ(a.Label3->text(), "Rossi Anna");
    const QString rossi = "UPDATE " + db::quoteClassTable(Classe) + " SET ammissione = '%1' WHERE cognome = 'Rossi'";
    for (const auto &[salvata, mostrata] : {std::pair{"Ammessa.\r\nCon merito.", "Ammessa.\nCon merito."},
                                            std::pair{"Ammessa.", "Ammessa."},
                                            std::pair{"Ammessa.\r\nCon merito.", "Ammessa.\nCon merito."}}) {
        importaDopo({{archivi::Valutazioni, rossi.arg(salvata)}});
        EXPECT_EQ(a.Text1->toPlainText(), mostrata);
    }
    dialogs->clear();
    importaSenzaRossi();
    EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
    EXPECT_EQ(a.Label3->text(), "Bianchi Anna");
}

// Levels, vote, areas, hours and a row's description entered in the certificate window and not
// saved, through the backup and previous-version imports: while the pupil and the site's row are
// there they stay, the walk through the rows goes on where it was, and everything else is read
// again and saved as read; what the window cannot keep is given to the user.
TEST_F(RiaperturaTest, TheCertificateWindowKeepsWhatWasEnteredOrGivesItBack)
{
    FCertificazione &c = m->finestra<FCertificazione>();
    ASSERT_EQ(c.LabAlun->text(), "Rossi Anna");
    const QString tabella = db::quoteClassTable(Classe);
    const auto mostrati = [&] {
        return QStringList{c.Label2[0]->text(), c.Label2[1]->text(), c.Label2[2]->text(), c.VotoEsame,
                           c.Text1->text(),     c.Combo2->currentText(), c.Combo3->currentText(),
                           c.Text2[0]->text(),  c.Text2[2]->text()};
    };
    c.Command1[7]->click(); // the first row's level; the walk moves to the second
    c.Command3[2]->click(); // the exam vote
    c.Text1->setText("Lingue");
    c.Text2[0]->setText("Competenze linguistiche");

    copiaDiSicurezza();
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(mostrati(), QStringList({"7", "-", "-", "Otto", "Lingue", "", "0", "Competenze linguistiche",
                                       "Competenze matematiche"}));
    EXPECT_EQ(c.RigaCorrente, 1);

    dialogs->clear();
    importaDopo({{archivi::Valutazioni, "UPDATE " + tabella
                                            + " SET itali = 'A', lstra = 'B', matem = 'C', esame = 'Sei', ambiti = "
                                              "'Storia', oresett = 36, oreopzsett = 3 WHERE cognome = 'Rossi'"},
                 {archivi::Indicatori,
                  "UPDATE TabTrasvers SET txttrasv0 = 'Italiano', txttrasv2 = 'Competenze logiche'"}});
    EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
    EXPECT_EQ(c.LabAlun->text(), "Rossi Anna");
    const QStringList attesi = {"7", "B", "C", "Otto", "Lingue", "36", "3", "Competenze linguistiche",
                                "Competenze logiche"};
    EXPECT_EQ(mostrati(), attesi);
    EXPECT_EQ(c.RigaCorrente, 1);
    // Entered over what the import brought: stored once the user said so.
    dialogs->clear();
    EXPECT_TRUE(c.Command2_Click());
    c.Label11_Click();
    EXPECT_EQ(domande(), QStringList({"Livello di «Italiano»", "Voto d'esame", "Ambiti disciplinari",
                                      "Descrizione al posto di «Italiano»"}))
        << dialogs->texts().join('\n').toStdString();
    QStringList salvati;
    for (const char *campo : {"itali", "lstra", "matem", "esame", "ambiti", "oresett", "oreopzsett"})
        salvati << nelFile(archivi::Valutazioni, QStringLiteral("SELECT %1 FROM %2 WHERE quadrimestre = 2 AND "
                                                                "cognome = 'Rossi'")
                                                     .arg(campo, tabella))
                       .toString();
    for (const char *campo : {"txttrasv0", "txttrasv2"})
        salvati << nelFile(archivi::Indicatori,
                           QStringLiteral("SELECT %1 FROM TabTrasvers WHERE alias = 'ScuolaDiRiserva'").arg(campo))
                       .toString();
    EXPECT_EQ(salvati, attesi);

    // Rossi gone: the description, the site's, stays; her own entries are given.
    c.Command1[5]->click(); // the save took the walk back to the first row
    c.Text1->setText("Arte");
    c.Text2[1]->setText("Inglese");
    dialogs->clear();
    importaSenzaRossi();
    ASSERT_EQ(dialogs->shown().size(), 4) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[3],
              rossiNonConservata("Livello di «Competenze linguistiche»: 5\n\nAmbiti disciplinari: Arte"));
    EXPECT_EQ(c.LabAlun->text(), "Bianchi Anna");
    EXPECT_EQ(c.Text2[1]->text(), "Inglese");
    EXPECT_EQ(c.Text1->text(), "-");

    // The site's row gone: all that was entered is given.
    c.Command1[3]->click();
    dialogs->clear();
    importaDopo({{archivi::Indicatori, "DELETE FROM TabTrasvers"}});
    ASSERT_EQ(dialogs->shown().size(), 4) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[3],
              "Gli archivi sono stati riaperti e la tabella delle competenze non ha più la riga della sede (riapri la "
              "certificazione dal menù): quello che avevi scritto per Bianchi Anna senza salvarlo non è stato "
              "conservato. Eccolo, da copiare se ti serve:\n\nLivello di «Competenze linguistiche»: 3\n\nDescrizione "
              "al posto di «Competenze in inglese e seconda lingua»: Inglese");
}

// The exam judgement window through the backup and previous-version imports, as the admission
// window: the judgement typed and not saved stays while its pupil is there, and the vote and a
// judgement not typed into are read again (also one the earlier program stored with its own line
// breaks); when the pupil is not where he was, the user is given what was typed.
TEST_F(RiaperturaTest, TheExamJudgementWindowKeepsWhatWasTypedOrGivesItBack)
{
    emit m->finestra<Favvio>().voceMenu("giudizfinale")->triggered(false);
    Fesame &e = m->finestra<Fesame>();
    dialogs->answer(ui::No); // "Vuoi salvare?" leaving the first pupil
    e.CmdSucc->click();
    ASSERT_EQ(e.Label2->text(), "Rossi Anna");
    e.RTextB1->setPlainText("La candidata ha lavorato con impegno.");

    dialogs->clear();
    copiaDiSicurezza();
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(e.Label2->text(), "Rossi Anna");
    EXPECT_EQ(e.RTextB1->toPlainText(), "La candidata ha lavorato con impegno.");

    dialogs->clear();
    importaCambiandoRossi("finaleesame = 'Buono.', colloquioesame = 'Sereno.', esame = 'Otto'");
    EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
    EXPECT_EQ(e.Label2->text(), "Rossi Anna");
    EXPECT_EQ(e.RTextB1->toPlainText(), "La candidata ha lavorato con impegno.");
    EXPECT_EQ(e.Combo1->currentText(), "Otto");
    // Typed over what the import brought: stored once the user said so.
    dialogs->clear();
    dialogs->answer(ui::Yes);
    e.cmdmaiuscole->click();
    EXPECT_EQ(domande(), QStringList{"Giudizio finale"}) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(nellaRiga("finaleesame"), QVariant("La candidata ha lavorato con impegno."));
    EXPECT_EQ(nellaRiga("colloquioesame"), QVariant("Sereno."));
    EXPECT_EQ(nellaRiga("esame"), QVariant("Otto"));

    // Saved, so not typed: what each import brings is shown.
    for (const auto &[finale, mostrato] : {std::pair{"Ottimo.\r\nMaturo.", "Ottimo.\nMaturo."},
                                           std::pair{"Distinto.", "Distinto."}}) {
        dialogs->clear();
        importaCambiandoRossi(QStringLiteral("finaleesame = '%1', esame = 'Nove'").arg(finale));
        EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(e.RTextB1->toPlainText(), mostrato);
        EXPECT_EQ(e.Combo1->currentText(), "Nove");
    }

    e.RTextB1->setPlainText("La candidata ha lavorato con passione.");
    dialogs->clear();
    importaSenzaRossi();
    ASSERT_EQ(dialogs->shown().size(), 4) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[3], rossiNonConservata("Giudizio finale: La candidata ha lavorato con passione."));
    EXPECT_EQ(e.Label2->text(), "Bianchi Anna");
    EXPECT_EQ(e.RTextB1->toPlainText(), "*");
}

// The two global judgement windows write through RstAlunni, which the main window puts back on its
// pupil: while he is there, the judgement typed and not saved stays, and one not typed into (also
// one stored with the earlier program's line breaks, or none) is read again with the pupil's sex,
// so that a save writes what the import brought; when he is gone, the window keeps its text and its
// save is refused, as for any pupil no longer selected.
TEST_F(RiaperturaTest, TheGlobalJudgementWindowsKeepWhatWasTypedAndReadTheRestAgain)
{
    struct Finestra {
        const char *voce;
        QPlainTextEdit *testo;
        QLabel *nome;
        QPushButton *salva;
    };
    emit m->finestra<Favvio>().voceMenu("mnFL1M1")->triggered(false);
    Fscheda2 &flessibile = m->finestra<Fscheda2>();
    flessibile.CmdPrim->click();
    flessibile.CmdSucc->click(); // Rossi, wherever the other windows left RstAlunni
    emit m->finestra<Favvio>().voceMenu("mnRL1M1")->triggered(false);
    FschedaRIGID &rigida = m->finestra<FschedaRIGID>();
    const QList<Finestra> finestre = {{"mnFL1M1", flessibile.RTextB1, flessibile.Label2, flessibile.cmdmaiuscole},
                                      {"mnRL1M1", rigida.RTextB1, rigida.Label2, rigida.cmdmaiuscole}};
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.voce);
        emit m->finestra<Favvio>().voceMenu(f.voce)->triggered(false);
        ASSERT_EQ(f.nome->text(), "Rossi Anna");
        f.testo->setPlainText("Lavora con impegno.");
        dialogs->clear();
        copiaDiSicurezza();
        ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(f.testo->toPlainText(), "Lavora con impegno.");

        dialogs->clear();
        importaCambiandoRossi("giudizio = 'Costante.'");
        EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
        EXPECT_EQ(f.nome->text(), "Rossi Anna");
        EXPECT_EQ(f.testo->toPlainText(), "Lavora con impegno.");
        f.salva->click();
        EXPECT_EQ(nellaRiga("giudizio"), QVariant("Lavora con impegno."));

        // Saved, so not typed: what each import brings is shown, and saved as it was brought.
        for (const auto &[salvato, mostrato] : {std::pair{"Ottimo.\r\nMaturo.", "Ottimo.\nMaturo."},
                                                std::pair{"*", ""},
                                                std::pair{"Sereno e attent#.", "Sereno e attent#."}}) {
            importaCambiandoRossi(QStringLiteral("giudizio = '%1', sex = 'M'").arg(salvato));
            EXPECT_EQ(f.testo->toPlainText(), mostrato);
        }
        dialogs->clear();
        f.salva->click();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(nellaRiga("giudizio"), QVariant("Sereno e attento."));
        importaCambiandoRossi("giudizio = '*', sex = 'F'");
    }

    const QVariant bianchi = nellaRiga("giudizio", "Bianchi");
    for (const Finestra &f : finestre)
        f.testo->setPlainText(QStringLiteral("Scritto in %1.").arg(f.voce));
    dialogs->clear();
    importaSenzaRossi();
    EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.voce);
        EXPECT_EQ(f.nome->text(), "Rossi Anna");
        EXPECT_EQ(f.testo->toPlainText(), QStringLiteral("Scritto in %1.").arg(f.voce));
        dialogs->clear();
        f.salva->click();
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_TRUE(dialogs->texts()[0].startsWith("Rossi Anna non è più tra gli alunni della classe"))
            << dialogs->texts()[0].toStdString();
        EXPECT_EQ(f.testo->toPlainText(), QStringLiteral("Scritto in %1.").arg(f.voce));
    }
    EXPECT_EQ(nellaRiga("giudizio", "Bianchi"), bianchi);
}

// The religion and orientation window shows the pupil RstAlunni stands on, and prints the advice
// its box holds: while he is there, a grade or an advice typed and not saved stays and the rest is
// read again, so that "SALVA" and the print take what the import brought; when he is gone, it
// shows the pupil RstAlunni now stands on and gives the user what was typed.
TEST_F(RiaperturaTest, TheReligionWindowKeepsWhatWasTypedOrGivesItBack)
{
    emit m->finestra<Favvio>().voceMenu("mnValRel")->triggered(false);
    FReligione &r = m->finestra<FReligione>();
    r.CmdSucc->click();
    ASSERT_EQ(r.LabAlun->text(), "Rossi Anna");
    r.Text1->setText("Ottimo");
    dialogs->clear();
    copiaDiSicurezza();
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(r.Text1->text(), "Ottimo");

    dialogs->clear();
    importaCambiandoRossi("rel = 'Distinto', econ = 'AAIRC'");
    EXPECT_EQ(dialogs->texts().size(), 3) << dialogs->texts().join('\n').toStdString(); // the import's own
    EXPECT_EQ(r.LabAlun->text(), "Rossi Anna");
    EXPECT_EQ(r.Text1->text(), "Ottimo");
    EXPECT_EQ(r.Label1->text(), "Rossi Anna frequenta ORA ALTERNATIVA");
    r.Command1->click();
    EXPECT_EQ(nellaRiga("rel"), QVariant("Ottimo"));

    importaCambiandoRossi("rel = 'Buono', econ = 'no'");
    EXPECT_EQ(r.Text1->text(), "*"); // one who takes neither has no grade
    EXPECT_FALSE(r.CMDSTAMPA->isEnabled());
    importaCambiandoRossi("rel = 'Buono', econ = 'sì'");
    EXPECT_EQ(r.Text1->text(), "Buono");
    EXPECT_TRUE(r.CMDSTAMPA->isEnabled());
    r.Command1->click();
    EXPECT_EQ(nellaRiga("rel"), QVariant("Buono"));

    r.CmdAnnulla->click();
    emit m->finestra<Favvio>().voceMenu("mnstgiuorienta")->triggered(false);
    r.CmdSucc->click();
    ASSERT_EQ(r.Label4->text(), "Rossi Anna");
    for (const auto &[salvato, mostrato] : {std::pair{"Liceo classico", "Liceo classico"},
                                            std::pair{"Liceo\r\nclassico", "Liceo\nclassico"}}) {
        importaCambiandoRossi(QStringLiteral("nomeopz5 = '%1'").arg(salvato));
        EXPECT_EQ(r.Text3->toPlainText(), mostrato);
    }
    QFile::copy(SCHEDE_SOURCE_DIR "/data/perschedafine/GiudizioOrientativo.rtf",
                QDir(dati).filePath("GiudizioOrientativo.rtf"));
    dialogs->clear();
    r.CmdStampaOrienta->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(m->Stampa().spool().delivered().size(), 1);
    const QString stampato = ParolePagine(m->Stampa().spool().delivered().first()).join(' ');
    EXPECT_TRUE(stampato.contains("all'alunna Rossi Anna")) << stampato.toStdString();
    EXPECT_TRUE(stampato.contains("Liceo classico")) << stampato.toStdString();
    r.Text3->setPlainText("Liceo scientifico");
    importaCambiandoRossi("nomeopz5 = 'Istituto tecnico'");
    EXPECT_EQ(r.Text3->toPlainText(), "Liceo scientifico");

    dialogs->clear();
    importaSenzaRossi();
    ASSERT_EQ(dialogs->shown().size(), 4) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[3], rossiNonConservata("Consiglio orientativo: Liceo scientifico"));
    EXPECT_EQ(r.Label4->text(), "Bianchi Anna");
    EXPECT_EQ(r.Text3->toPlainText(), "*");
}

} // namespace
