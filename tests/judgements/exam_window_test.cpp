#include "judgement_fixtures.h"
#include "judgements/fesame.h"
#include "platform/db/database.h"
#include "shared/class_table.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ExamWindow : public JudgementTest {
protected:
    ExamWindow()
    {
        creaTabellaIndicatori(*m.DBIndicatori, "colloquioesame",
                              {{1, 0, "Sicurezza", "*candidat* ha affrontato il colloquio", "con determinazione,"},
                               {1, 1, {}, {}, "con esitazione,"},
                               {2, 0, "Esposizione", "Durante la prova *candidat* si è espress#", "in modo chiaro."}});
        creaTabellaIndicatori(*m.DBIndicatori, "finaleesame",
                              {{1, 0, "Lavoro nel triennio", "Nel triennio *candidat* ha lavorato", "con impegno."},
                               {1, 1, {}, {}, "in modo discontinuo."},
                               {2, 0, "Consiglio orient.", "-", "Si consiglia il liceo."}});
        apriTermine(2);
    }

    Fesame &apri(qint16 modo) { return apriEsame(modo); }

    QString testo() { return m.finestra<Fesame>().RTextB1->toPlainText(); }
};

TEST_F(ExamWindow, OpensOnTheFirstPupilOfTheFinalTermWithHisWordsForTheCandidate)
{
    m.SessoAlunno = "F"; // left by earlier work
    Fesame &f = apri(2);
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");
    EXPECT_TRUE(f.GiudizioFinale());
    EXPECT_EQ(righe(f.List3), QStringList({"Lavoro nel triennio", "Consiglio orient."}));
    EXPECT_EQ(f.AreaFinestra, 0);
    EXPECT_EQ(f.LabINIZIO->text(), "Nel triennio il candidato ha lavorato");
    EXPECT_EQ(f.InizioArea, "Nel triennio il candidato ha lavorato");
    // A judgement without a value is stored as one blank, and phrases go after it.
    EXPECT_EQ(valore("Bianchi", 2, "finaleesame").toString(), " ");
    EXPECT_TRUE(valore("Bianchi", 2, "colloquioesame").isNull());
    EXPECT_EQ(testo(), " ");
    EXPECT_EQ(f.Combo1->currentText(), "Giudizio sintetico esame");
    EXPECT_TRUE(f.CMDSTAMPA->isEnabled()); // the exam documents

    cliccaRiga(f.List1, 0);
    EXPECT_EQ(testo(), " Nel triennio il candidato ha lavorato con impegno. ");
    f.cmdmaiuscole->click();
    EXPECT_EQ(valore("Bianchi", 2, "finaleesame").toString(), " Nel triennio il candidato ha lavorato con impegno. ");
    EXPECT_TRUE(m.FlagComune);

    // Next pupil: no question after a save, her words for the candidate, area 0.
    f.CmdSucc->click();
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(f.Label2->text(), "Rossi Anna");
    EXPECT_EQ(f.LabINIZIO->text(), "Nel triennio la candidata ha lavorato");
}

TEST_F(ExamWindow, CandidateAtTheStartAndEndingsOnSave)
{
    Fesame &f = apri(1);
    EXPECT_FALSE(f.GiudizioFinale());
    EXPECT_EQ(f.LabINIZIO->text(), "Il candidato ha affrontato il colloquio");
    cliccaRiga(f.List1, 1);
    EXPECT_EQ(f.AreaFinestra, 1);
    EXPECT_EQ(f.LabINIZIO->text(), "Durante la prova il candidato si è espress#");
    cliccaRiga(f.List1, 0);
    f.cmdmaiuscole->click();
    const QString atteso =
        " Il candidato ha affrontato il colloquio con esitazione, Durante la prova il candidato si è espresso in modo "
        "chiaro. ";
    EXPECT_EQ(testo(), atteso);
    EXPECT_EQ(valore("Bianchi", 2, "colloquioesame").toString(), atteso);
    EXPECT_TRUE(valore("Bianchi", 2, "finaleesame").isNull());
}

TEST_F(ExamWindow, MovingAsksWhetherToSaveAChangedText)
{
    Fesame &f = apri(1);
    QTest::keyClicks(f.RTextB1, "Sereno.");
    dialogs->answer(ui::No);
    f.CmdSucc->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare?"});
    EXPECT_EQ(valore("Bianchi", 2, "colloquioesame").toString(), " ");
    EXPECT_EQ(f.Label2->text(), "Rossi Anna");

    // Yes saves her text with her endings.
    dialogs->clear();
    f.RTextB1->setPlainText("  Attent# e precis#.");
    f.CmdPrec->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare?"});
    EXPECT_EQ(valore("Rossi", 2, "colloquioesame").toString(), "  Attenta e precisa.");
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");

    dialogs->clear();
    f.MostraGiudizio("");
    f.CmdPrec->click(); // Yes, but an empty text stores nothing
    EXPECT_EQ(dialogs->texts(), QStringList({"Vuoi salvare?", "Questo è il primo"}));
    EXPECT_EQ(valore("Bianchi", 2, "colloquioesame").toString(), " ");

    dialogs->clear();
    f.MostraGiudizio("");
    f.cmdmaiuscole->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Non c'è niente da archiviare... Inizia o completa il giudizio, poi "
                                            "clicca per le maiuscole e l'archiviazione."});

    // Showing a pupil is no change: leaving one whose text nobody touched asks nothing.
    dialogs->clear();
    dialogs->answer(ui::No);
    f.CmdUlt->click();
    f.CmdSucc->click();
    EXPECT_EQ(dialogs->texts(), QStringList({"Vuoi salvare?", "Questo è l'ultimo"}));
    EXPECT_EQ(f.Label2->text(), "Verdi Carla");
    EXPECT_EQ(f.AreaFinestra, 0);
}

TEST_F(ExamWindow, TheVoteWordIsStoredWhenChosen)
{
    scrivi("Rossi", 2, "esame", "-");
    Fesame &f = apri(1);
    emit f.Combo1->activated(6);
    EXPECT_EQ(valore("Bianchi", 2, "esame").toString(), "Non licenziato");

    // The longest word fits the field of a class made today.
    emit f.Combo1->activated(7);
    EXPECT_EQ(valore("Bianchi", 2, "esame").toString(), "Ammesso alla classe terza");

    f.Combo1->setEditText("Nove e mezzo");
    EXPECT_EQ(valore("Bianchi", 2, "esame").toString(), "Ammesso alla classe terza");

    // A word typed is not a vote chosen: the next pupil shows his own, and so does Bianchi again.
    f.CmdSucc->click();
    EXPECT_EQ(f.Combo1->currentText(), "Giudizio sintetico esame");
    f.CmdPrec->click();
    EXPECT_EQ(f.Combo1->currentText(), "Ammesso alla classe terza");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

TEST_F(ExamWindow, AClassMadeWithTheShortVoteFieldSaysWhichMenuItemWidensIt)
{
    // A class table of the earlier layout: esame held 20 characters.
    QList<db::FieldDef> campi = CampiArchivioClasse();
    for (db::FieldDef &campo : campi)
        if (campo.name == "esame")
            campo.size = 20;
    m.NomeClasse = "3B_2008_09_Nord";
    m.DBValutazioni->createTable(m.NomeClasse, campi);
    m.DBValutazioni->execute("INSERT INTO [3B_2008_09_Nord] (cognome, nome, sex, quadrimestre, esame) "
                             "VALUES ('Neri', 'Paolo', 'M', 2, 'Otto')");
    apriTermine(2);
    Fesame &f = apri(1);
    emit f.Combo1->activated(7);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().startsWith(
        "Il voto d'esame \"Ammesso alla classe terza\" di Neri Paolo non è stato salvato:"));
    EXPECT_TRUE(dialogs->texts().first().contains("'Aggiorna il numero dei campi'"));
    EXPECT_EQ(valore("Neri", 2, "esame").toString(), "Otto");
    EXPECT_EQ(f.Combo1->currentText(), "Otto");

    // The shorter words still go in.
    emit f.Combo1->activated(1);
    EXPECT_EQ(valore("Neri", 2, "esame").toString(), "Nove");
}

TEST_F(ExamWindow, SwitchingTheJudgementShowsTheOtherOneOfTheSamePupil)
{
    scrivi("Bianchi", 2, "finaleesame", "Giudizio finale già scritto.");
    Fesame &f = apri(1);
    cliccaRiga(f.List1, 0);
    EXPECT_TRUE(f.Cmdcancfrase->isEnabled());
    // What was composed is not dropped without a word: No leaves it unsaved.
    dialogs->answer(ui::No);
    f.Command4->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare?"});
    EXPECT_EQ(f.Command4->text(), "Formulo giudizio colloquio");
    EXPECT_EQ(f.ModoFinestra, 2);
    EXPECT_TRUE(f.GiudizioFinale());
    EXPECT_EQ(testo(), "Giudizio finale già scritto.");
    EXPECT_EQ(righe(f.List3).first(), "Lavoro nel triennio");
    EXPECT_EQ(valore("Bianchi", 2, "colloquioesame").toString(), " ");
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), "Giudizio finale già scritto.");

    f.Command4->click();
    EXPECT_EQ(f.Command4->text(), "Formulo giudizio finale");
    EXPECT_FALSE(f.GiudizioFinale());
    EXPECT_EQ(testo(), " ");

    // Yes saves the judgement composed before the other one shows.
    cliccaRiga(f.List1, 1);
    dialogs->clear();
    dialogs->answer(ui::Yes);
    f.Command4->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare?"});
    EXPECT_EQ(valore("Bianchi", 2, "colloquioesame").toString(), " Il candidato ha affrontato il colloquio con esitazione, ");
    EXPECT_EQ(testo(), "Giudizio finale già scritto.");
}

// A judgement window opened from the menu on a rigid table beside it changes nothing of what it
// composes: a move other than ">" reloads its own table and area, and the save writes the judgement
// its button names.
TEST_F(ExamWindow, AnotherWindowsPhraseTableChangesNeitherItsPhrasesNorTheFieldItSaves)
{
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq1", {{1, 0, "Rigida", {}, "frase rigida"}});
    scrivi("Verdi", 2, "colloquioesame", "Colloquio di Verdi.");
    Fesame &f = apri(2);
    cliccaRiga(f.List3, 1);
    apriRigida(1); // "Livello 1 Modo 1", from the menu
    f.raise();
    dialogs->answer(ui::No);
    f.CmdUlt->click();
    EXPECT_EQ(f.Label2->text(), "Verdi Carla");
    EXPECT_EQ(f.Command4->text(), "Formulo giudizio colloquio");
    EXPECT_EQ(righe(f.List3), QStringList({"Lavoro nel triennio", "Consiglio orient."}));
    EXPECT_EQ(righe(f.List1), QStringList{"Si consiglia il liceo."});
    EXPECT_EQ(testo(), " ");
    cliccaRiga(f.List1, 0);
    dialogs->clear();
    f.cmdmaiuscole->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(valore("Verdi", 2, "finaleesame").toString(), " - Si consiglia il liceo. ");
    EXPECT_EQ(valore("Verdi", 2, "colloquioesame").toString(), "Colloquio di Verdi.");
}

} // namespace
