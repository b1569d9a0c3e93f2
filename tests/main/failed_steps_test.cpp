// A step that fails, over a data file another program holds, a full disk or a class damaged while
// the program runs, leaves everything as it was: the stored rows, the window, the menus and what
// runs; and its message says truly what was and was not done.

#include "common/write_failures.h"
#include "main/site_frame.h"
#include "main/windows_fixture.h"
#include "print/fimpostastvoti.h"
#include "platform/ui/clickable_label.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <optional>

namespace passi_falliti {

using namespace finestre_classe;

class PassiFalliti : public FinestreSulloStessoArchivio {
protected:
    void SetUp() override
    {
        prepara(13);
        m_attesa = std::make_unique<AttesaBreve>();
    }

    QString valutazioni() const { return m->DBValutazioni->path(); }
    QString scuola() const { return m->DBScuola->path(); }

    // Both databases as stored.
    QStringList archivi() { return ContenutoDatabase(*m->DBValutazioni) + ContenutoDatabase(*m->DBScuola); }

    // A statement run by another program on a database of the data folder.
    void altroProgramma(const QString &percorso, const QString &sql)
    {
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "altro");
            c.setDatabaseName(percorso);
            ASSERT_TRUE(c.open());
            QSqlQuery q(c);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase("altro");
        db::markWritten();
    }

    bool menuUsabili()
    {
        bool usabili = m->MenuAbilitati;
        for (QAction *menu : principale->menuBar()->actions())
            usabili = usabili && menu->isEnabled();
        return usabili;
    }

    QString messaggi() const { return dialogs->texts().join("\n---\n"); }

    std::unique_ptr<AttesaBreve> m_attesa;
};

// The three items of the religion window store what the pupil shown lacks (the grade, the advice,
// the exam vote as "*"): over a file that cannot be written the window opens all the same, on
// Bianchi, and stores them once it can.
TEST_F(PassiFalliti, TheReligionWindowOpensOverAHeldFile)
{
    const QList<QPair<QString, QString>> voci = {{"mnValRel", "rel"}, {"mnstgiuorienta", "nomeopz5"}, {"mnDiploma", "esame"}};
    for (const auto &[voce, vuoto] : voci) {
        SCOPED_TRACE(voce.toStdString());
        m->DBValutazioni->execute("UPDATE [" + Classe + "] SET " + vuoto + " = NULL WHERE cognome = 'Bianchi'");
        const QStringList prima = archivi();
        {
            FileTrattenuto trattenuto(valutazioni());
            dialogs->clear();
            scegli(voce);
            EXPECT_TRUE(religione(*m).isVisible()) << messaggi().toStdString();
            EXPECT_EQ(religione(*m).LabAlun->text(), "Bianchi Anna");
            EXPECT_EQ(db::recordsetsEditing(), 0);
            EXPECT_TRUE(archivi() == prima);
            EXPECT_FALSE(m->MenuAbilitati);
        }
        PremiPulsante(*religione(*m).CmdAnnulla);
        EXPECT_TRUE(menuUsabili());
        scegli(voce);
        EXPECT_EQ(campo("Bianchi", vuoto), "*");
        PremiPulsante(*religione(*m).CmdAnnulla);
    }
}

// A class damaged while the program runs (a field of its table gone): the register's two items say
// so and leave the menus usable, as the message about a damaged class tells the user to choose
// another class from them; nothing was written.
TEST_F(PassiFalliti, TheRegisterItemsOverADamagedClassLeaveTheMenusUsable)
{
    altroProgramma(valutazioni(), "ALTER TABLE [" + Classe + "] RENAME COLUMN cognome TO guasto");
    const QStringList prima = archivi();
    for (const auto &[voce, comando] : QList<QPair<QString, QString>>{
             {"mnTabAlunni", "Aggiorna dati personali alunni"}, {"mn2o3quqdtrim", "Crea archivio per 2° T/Q e 3° T"}}) {
        SCOPED_TRACE(voce.toStdString());
        dialogs->clear();
        scegli(voce);
        EXPECT_FALSE(m->finestra<frmAggiornaAlunni>().isVisible());
        EXPECT_TRUE(menuUsabili());
        EXPECT_TRUE(messaggi().startsWith("Il comando «" + comando + "» non è stato portato a termine per un errore: "))
            << messaggi().toStdString();
        EXPECT_TRUE(archivi() == prima);
    }
}

// A print run of the class over a held Valutazioni.mdb, whose pupils Rossi lacks the admission and
// the number of optional subjects it would store: every card comes out, nothing is stored or left
// pending, and the run is over (its button as before it started): one «Stampa» later prints one card.
TEST_F(PassiFalliti, AClassPrintOverAHeldFilePrintsEveryCardAndEnds)
{
    m->DBValutazioni->execute("UPDATE [" + Classe + "] SET ammesso = NULL, nummatopz = NULL WHERE cognome = 'Rossi'");
    scegli("mnSche");
    FimpostaSTAMPA &w = stampa(*m);
    const QString prima = w.CmdStampaTutto->text();
    const QStringList archiviati = archivi();
    {
        FileTrattenuto trattenuto(valutazioni());
        dialogs->clear();
        EXPECT_TRUE(PremiComeUtente(*w.CmdStampaTutto)) << messaggi().toStdString();
        EXPECT_EQ(alunniStampati(stampatiDa(0)), Tutti) << messaggi().toStdString();
        EXPECT_TRUE(archivi() == archiviati);
        EXPECT_EQ(db::recordsetsEditing(), 0);
    }
    EXPECT_FALSE(m->StampaTuttaClasse);
    EXPECT_EQ(w.CmdStampaTutto->text(), prima);
    PremiPulsante(*w.CmdPrim);
    const int giaStampati = int(m->Stampa().spool().delivered().size());
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_EQ(alunniStampati(stampatiDa(giaStampati)), Uno);
}

// A class print that an error stops after the first card (the next pupil's row deleted by another
// program since the class was read), from the print window and from the grade sheet: the message
// names the card printed, and the run is over, with its button as before it started.
class CorsaInterrotta : public PassiFalliti, public ::testing::WithParamInterface<bool> {};

TEST_P(CorsaInterrotta, AClassPrintStoppedByAnErrorIsOver)
{
    const bool dalFoglio = GetParam();
    QAbstractButton *corsa = nullptr;
    if (dalFoglio) {
        scegli("mndiscipline");
        corsa = foglio(*m).Command7;
    } else {
        scegli("mnSche");
        corsa = stampa(*m).CmdStampaTutto;
    }
    altroProgramma(valutazioni(), "DELETE FROM [" + Classe + "] WHERE cognome = 'Rossi' AND quadrimestre = 2");
    dialogs->clear();
    EXPECT_TRUE(PremiComeUtente(*corsa));
    EXPECT_EQ(alunniStampati(stampatiDa(0)), Uno) << messaggi().toStdString();
    EXPECT_TRUE(messaggi().contains("La stampa della classe si è fermata dopo la scheda di Bianchi Anna: l'alunno "
                                    "seguente non si è potuto caricare"))
        << messaggi().toStdString();
    EXPECT_FALSE(m->StampaTuttaClasse);
    EXPECT_EQ(stampa(*m).CmdStampaTutto->text(), "Stampo in sequenza tutta la classe");

    scegli("mnSche");
    PremiPulsante(*stampa(*m).CmdUlt);
    ASSERT_EQ(stampa(*m).LabAlun->text(), "Verdi Anna");
    const int giaStampati = int(m->Stampa().spool().delivered().size());
    PremiPulsante(*stampa(*m).CMDSTAMPA);
    EXPECT_EQ(alunniStampati(stampatiDa(giaStampati)), QStringList({"Verdi"})) << messaggi().toStdString();
}

INSTANTIATE_TEST_SUITE_P(DaDove, CorsaInterrotta, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "Foglio" : "Stampa"; });

// The scrutiny date goes to every pupil of the class or to none: a disk that fills at the second
// row, a commit refused, a held file each leave no pupil with it, the record set on the pupil it
// stood on and in no edit, and a message that names the item and says that no pupil has the date.
TEST_F(PassiFalliti, TheScrutinyDateGoesToEveryPupilOrToNone)
{
    const QList<QPair<const char *, std::function<void()>>> guasti = {
        {"disk full at the second row", [this] { GuastaScrittura(*m->DBValutazioni, Classe, 2); }},
        {"commit refused", [this] { GuastaConferma(*m->DBValutazioni); }},
        {"file held", {}},
    };
    const auto conData = [this] {
        return m->DBValutazioni
            ->openRecordset("SELECT * FROM [" + Classe + "] WHERE quadrimestre = 2 AND data = ?",
                            {QDate(2027, 6, 10).startOfDay()})
            ->recordCount();
    };
    for (const auto &[nome, guasta] : guasti) {
        SCOPED_TRACE(nome);
        m->RstAlunni->setAbsolutePosition(1);
        const QStringList prima = archivi();
        std::optional<FileTrattenuto> trattenuto;
        if (guasta)
            guasta();
        else
            trattenuto.emplace(valutazioni());
        dialogs->clear();
        dialogs->type("10/06/2027");
        scegli("mndatascrut");
        trattenuto.reset();
        RiparaScrittura(*m->DBValutazioni);
        EXPECT_TRUE(archivi() == prima);
        EXPECT_EQ(conData(), 0);
        EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");
        EXPECT_EQ(db::recordsetsEditing(), 0);
        EXPECT_TRUE(dialogs->texts().last().startsWith("Il comando «Inserisci DATA dello SCRUTINIO» non è stato portato "
                                                       "a termine per un errore: La data non è stata scritta per nessun "
                                                       "alunno della classe."))
            << messaggi().toStdString();
    }
    dialogs->type("10/06/2027");
    scegli("mndatascrut");
    EXPECT_EQ(conData(), 3);
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");
}

// The layout editor's «Menù» over a held DBscuola.mdb: the editor stays open with the column moved,
// the layout reads as stored (the move not half taken for stored), and the message names «Menù»;
// once the file is free «Menù» stores the move.
TEST_F(PassiFalliti, TheLayoutEditorKeepsItsMovesWhenItsSaveFails)
{
    scegli("mndiscipline2");
    FimpostaSTVoti &w = m->finestra<FimpostaSTVoti>();
    const QVariant salvata = m->RstStampaVoti->value("col1");
    emit w.LabColonna[1]->clicked();
    w.cmdADestra->click();
    const std::optional<double> spostata = w.XColonne[1];
    ASSERT_TRUE(spostata);
    ASSERT_NE(QVariant(*spostata), salvata);
    {
        FileTrattenuto trattenuto(scuola());
        dialogs->clear();
        EXPECT_FALSE(PremiComeUtente(*w.Command2));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.XColonne[1], spostata);
        EXPECT_EQ(m->RstStampaVoti->value("col1"), salvata);
        EXPECT_EQ(db::recordsetsEditing(), 0);
        EXPECT_TRUE(messaggi().startsWith("Il comando «Menù» della finestra «" + w.windowTitle() + "»"))
            << messaggi().toStdString();
        EXPECT_TRUE(messaggi().contains("è in uso da un altro programma"));
    }
    PremiPulsante(*w.Command2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(menuUsabili());
    EXPECT_DOUBLE_EQ(m->DBScuola->openRecordset("SELECT col1 FROM StampaVoti WHERE aliasscuola = 'ScuolaDiRiserva'")
                         ->value("col1")
                         .toDouble(),
                     *spostata);
}

// A judgement typed in the print window stays in its box when the pupil cannot be loaded again
// for the print: over a held file (he lacks what loading him stores) the card prints with it; with
// the layout gone the print fails and the text is still there.
TEST_F(PassiFalliti, TheJudgementTypedInThePrintWindowOutlivesALoadThatFails)
{
    m->DBValutazioni->execute("UPDATE [" + Classe + "] SET nummatopz = NULL WHERE cognome = 'Bianchi'");
    scegli("mnSche");
    FimpostaSTAMPA &w = stampa(*m);
    ASSERT_EQ(w.LabAlun->text(), "Bianchi Anna");
    w.Text1->setPlainText("Bianchi, giudizio scritto per la stampa.");
    {
        FileTrattenuto trattenuto(valutazioni());
        dialogs->clear();
        EXPECT_TRUE(PremiComeUtente(*w.CMDSTAMPA)) << messaggi().toStdString();
        EXPECT_EQ(w.Text1->toPlainText(), "Bianchi, giudizio scritto per la stampa.");
        EXPECT_TRUE(testi(stampatiDa(0)).contains("giudizio scritto per la stampa"));
    }
    altroProgramma(scuola(), "DELETE FROM StampaVoti WHERE aliasscuola = 'ScuolaDiRiserva'");
    dialogs->clear();
    EXPECT_FALSE(PremiComeUtente(*w.CMDSTAMPA));
    EXPECT_EQ(w.Text1->toPlainText(), "Bianchi, giudizio scritto per la stampa.") << messaggi().toStdString();
    EXPECT_EQ(w.LabAlun->text(), "Bianchi Anna");
}

// A new site whose rows cannot all be written (the print positions refused) adds nothing: its frame
// stays with what was typed, the menus come back with its «Menù», and once the file can be written
// the same OK adds it.
TEST_F(PassiFalliti, ANewSiteThatCannotBeWrittenAddsNothingAndKeepsItsFrame)
{
    FrameSede &s = *principale->Frame6;
    const auto scrivi = [&] {
        scegli("mnNuovaSC");
        s.Text6->setText("Nord");
        s.Text4->setText("Via Po 2, 10100 Torino");
    };
    scrivi();
    const QStringList prima = archivi();
    GuastaScrittura(*m->DBScuola, "Stampa");
    dialogs->clear();
    PremiPulsante(*s.CmdOK);
    RiparaScrittura(*m->DBScuola);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.Text6->text(), "Nord");
    EXPECT_TRUE(archivi() == prima);
    EXPECT_EQ(db::recordsetsEditing(), 0);
    EXPECT_FALSE(messaggi().contains("La password per accedere")) << messaggi().toStdString();
    EXPECT_TRUE(messaggi().startsWith("Il comando «OK,va bene così..»")) << messaggi().toStdString();
    PremiPulsante(*s.Command3);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(menuUsabili());

    scrivi();
    PremiPulsante(*s.CmdOK);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(righe(archivi::Scuola, "scuola", "aliassede", "Nord"), 1);
    EXPECT_EQ(righe(archivi::Scuola, "Stampa", "aliasscuola", "Nord"), 1);
}

// A new site and its averages row are written together or not at all: DBscuola.mdb refusing to commit,
// or MediaVoti.mdb held, leaves no row in either file and the frame as it was; the OK tried again
// adds one of each.
TEST_F(PassiFalliti, ANewSiteAndItsAveragesRowAreWrittenTogetherOrNotAtAll)
{
    FrameSede &s = *principale->Frame6;
    const QString medie = m->percorsoDati(archivi::MediaVoti);
    const auto tutti = [&] { return archivi() + ContenutoDatabase(*db::openDatabase(medie)); };
    const auto scrivi = [&] {
        scegli("mnNuovaSC");
        s.Text6->setText("Nord");
        s.Text4->setText("Via Po 2, 10100 Torino");
    };
    for (const bool medieTrattenute : {false, true}) {
        SCOPED_TRACE(medieTrattenute ? "MediaVoti.mdb trattenuto" : "conferma di DBscuola.mdb rifiutata");
        scrivi();
        const QStringList prima = tutti();
        dialogs->clear();
        {
            std::optional<FileTrattenuto> trattenuto;
            if (medieTrattenute)
                trattenuto.emplace(medie);
            else
                GuastaConferma(*m->DBScuola);
            PremiPulsante(*s.CmdOK);
            RiparaScrittura(*m->DBScuola);
        }
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(tutti() == prima);
        EXPECT_FALSE(messaggi().contains("La password per accedere")) << messaggi().toStdString();
        PremiPulsante(*s.Command3);
    }
    scrivi();
    PremiPulsante(*s.CmdOK);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(righe(archivi::Scuola, "scuola", "aliassede", "Nord"), 1);
    EXPECT_EQ(righe(archivi::MediaVoti, "Medie", "aliasscuola", "Nord"), 1);
}

} // namespace passi_falliti
