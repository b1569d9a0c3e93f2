#include "exam_fixture.h"

#include "common/screens.h"
#include "exam/fammissione.h"
#include "judgements/fesame.h"
#include "judgements/fschedarigid.h"
#include "judgements/openers.h"
#include "main/menu_tree.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class FAmmissioneTest : public ExamTest {
protected:
    FAmmissione &apri()
    {
        FAmmissione &f = m.finestra<FAmmissione>();
        EXPECT_TRUE(f.ApriRSTammissione());
        f.MuoviRST9();
        f.ModoAmmissione();
        return f;
    }

    // The admission window as its menu item opens it, "Descrittori: Livello 1 Modo 1" chosen.
    FAmmissione &apriConDescrittori()
    {
        PrimoAlunno(m);
        FAmmissione &f = apri();
        f.Combo1->setCurrentIndex(0);
        emit f.Combo1->activated(0);
        return f;
    }

    // The rigid window as the menu opens it for the global judgement of the current pupil.
    FschedaRIGID &apriGiudizioGlobale()
    {
        return ApriSchedaRigida(m, 1);
    }

    QStringList campi(const QString &campo)
    {
        QStringList valori;
        for (const char *cognome : {"Bianchi", "Rossi", "Verdi"})
            valori << valore(cognome, campo).toString();
        return valori;
    }
};

TEST_F(FAmmissioneTest, NullFieldsShowAndStayAsterisks)
{
    creaAlunni({{{"cognome", "Neri"}, {"nome", "Ugo"}, {"sex", "M"}, {"finaleesame", ""}}});
    FAmmissione &f = apri();
    EXPECT_EQ(f.Label3->text(), "Neri Ugo");
    EXPECT_EQ(f.Text1->toPlainText(), "*");
    EXPECT_EQ(f.Text2->text(), "*");
    EXPECT_EQ(f.Label1->text(), "*");
    EXPECT_EQ(f.LabGiudizioColloquio->text(), "*");
    EXPECT_EQ(f.LabGiudizioEsame->text(), ""); // empty text is not Null
    EXPECT_EQ(f.LabVotoEsame->text(), "*");
    for (const char *campo : {"ammissione", "giudizio", "nomeopz5", "colloquioesame", "esame"})
        EXPECT_EQ(valore("Neri", campo).toString(), "*") << campo;
    EXPECT_EQ(valore("Neri", "finaleesame").toString(), "");
}

TEST_F(FAmmissioneTest, SaveAsksForAChangedAdviceAndStoresTheShownCandidate)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = apri();
    ASSERT_EQ(f.Label3->text(), "Bianchi Luca");
    f.Text1->setPlainText("Ammesso con buon profitto.");
    f.Text2->setText("Liceo scientifico");
    dialogs->answer(ui::No);
    f.CmdSALVA->click();
    EXPECT_EQ(dialogs->texts().last(), "Hai modificato il consiglio orientativo. Lo vuoi salvare così com'è ora?");
    EXPECT_EQ(f.Text2->text(), "Istituto tecnico");
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Ammesso con buon profitto.");
    EXPECT_EQ(valore("Bianchi", "nomeopz5").toString(), "Istituto tecnico");

    // The advice box holds no more than the field.
    f.Text2->setText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(f.Text2->text().size(), 250);
    dialogs->answer(ui::Yes);
    f.CmdSALVA->click();
    EXPECT_EQ(valore("Bianchi", "nomeopz5").toString().size(), 250);

    // The whole-class prints read their own rows: the boxes stay on Bianchi and so does SALVA.
    m.FormatoA4Tabellone = true;
    f.PresidenteCommissione = "Prof. Mario Rossi";
    f.StampaVerbaleProveScritte(true);
    f.Text1->setPlainText("Dopo la stampa.");
    f.CmdSALVA->click();
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Dopo la stampa.");
    EXPECT_EQ(valore("Rossi", "ammissione").toString(), "Anna è ammessa.");
}

TEST_F(FAmmissioneTest, MovingDrivesTheRigidWindowWithoutSaving)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = apri();
    FschedaRIGID &r = m.finestra<FschedaRIGID>();
    f.Combo1->setCurrentIndex(0);
    f.Command1->click();
    EXPECT_TRUE(r.ComponeAmmissione());
    r.RTextB1->setPlainText("composto e non salvato");
    f.Text1->setPlainText("scritto e non salvato");

    f.CmdSucc->click();
    EXPECT_EQ(f.Label3->text(), "Rossi Anna");
    EXPECT_EQ(m.NomeAlunno, "Rossi Anna");
    EXPECT_EQ(r.Label2->text(), "Rossi Anna");
    EXPECT_EQ(r.RTextB1->toPlainText(), ""); // what is composed goes after the stored text
    EXPECT_EQ(f.Text1->toPlainText(), "Anna è ammessa.");
    EXPECT_EQ(aperto(m.RstAlunni).text("cognome"), "Rossi");
    f.CmdPrec->click();
    EXPECT_EQ(f.Label3->text(), "Bianchi Luca");
    EXPECT_EQ(aperto(m.RstAlunni).text("cognome"), "Bianchi");
    f.CmdPrec->click(); // before the first: stays
    EXPECT_EQ(f.Label3->text(), "Bianchi Luca");
    for (const char *cognome : {"Bianchi", "Rossi"})
        EXPECT_EQ(valore(cognome, "giudizio").toString(), cognome == QString("Bianchi") ? "Buon impegno." : "Impegno costante.");
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Luca è ammesso.");

    // A composed admission judgement goes after one blank, and is stored only by SALVA.
    r.RTextB1->setPlainText("Ha lavorato con impegno.");
    r.SalvaGiudizio();
    EXPECT_EQ(f.Text1->toPlainText(), "Luca è ammesso. Ha lavorato con impegno.");
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Luca è ammesso.");
    f.CmdSALVA->click();
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Luca è ammesso. Ha lavorato con impegno.");
}

TEST_F(FAmmissioneTest, DescriptorsFirstAndMenuForgetsTheWindowState)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = apri();
    f.Command1->click();
    EXPECT_EQ(dialogs->texts().last(), "Devi prima scegliere, qui a destra, i descrittori che utilizzerai per "
                                       "comporre i giudizi di ammissione all'esame");
    f.Option1[3]->click();
    EXPECT_EQ(f.SceltaVerbale, 3);
    dialogs->type("");
    f.Command3->click();
    EXPECT_EQ(f.PresidenteCommissione, " ");
    f.cmdmenu->click();
    EXPECT_EQ(f.SceltaVerbale, 0);
    EXPECT_EQ(f.PresidenteCommissione, "");
    EXPECT_FALSE(f.RstAmmissione);
}

TEST_F(FAmmissioneTest, ExamWindowPrintShowsItsPupil)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = m.finestra<FAmmissione>();
    Fesame &e = m.finestra<Fesame>();
    e.ApriRSTesami();
    // Moved as the user moves it: the window shows the pupil its rows stand on.
    e.CmdUlt->click();
    ASSERT_EQ(e.Label2->text(), "Verdi Carla");
    e.CMDSTAMPA->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.CmdTorna->isVisible());
    EXPECT_EQ(f.Label3->text(), "Verdi Carla");
    EXPECT_EQ(f.Text1->toPlainText(), "Carla è ammessa.");
    f.CmdTorna->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FAmmissioneTest, AClassWithoutFinalRowsOpensNothing)
{
    creaAlunni({});
    FAmmissione &f = m.finestra<FAmmissione>();
    EXPECT_FALSE(f.ApriRSTammissione());
    EXPECT_EQ(dialogs->texts().last(), "Nella classe non ci sono alunni per il periodo corrente.");
    f.StampaTabelloneEsame();
    EXPECT_TRUE(pdf().isEmpty());
}

TEST_F(FAmmissioneTest, FitsTheScreens)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = apri();
    f.LabGiudizioColloquio->setText(QString("Un giudizio lungo. ").repeated(80));
    ControllaSchermo(f, "FAmmissione", [&] { f.Mostra(); });
}

// The admission and exam texts take the endings of the pupil they are written for, whatever pupil
// another window has loaded since.
TEST_F(FAmmissioneTest, TextsKeepTheEndingsOfTheirCandidate)
{
    creaAlunni(TreCandidati());
    creaFrasi();
    FAmmissione &f = apriConDescrittori();
    f.CmdSucc->click();
    ASSERT_EQ(f.Label3->text(), "Rossi Anna");
    f.Command1->click();
    FschedaRIGID &r = m.finestra<FschedaRIGID>();
    // The exam window opens on its first pupil, a boy.
    Fesame &e = ApriGiudizioEsame(m, false);
    ASSERT_EQ(m.SessoAlunno, "M");
    clicca(r.List1, 0);
    r.cmdmaiuscole->click();
    EXPECT_TRUE(f.Text1->toPlainText().endsWith(" L'alunna si è inserita bene. ")) << f.Text1->toPlainText().toStdString();

    // The exam window on a girl; the admission window then loads the boy.
    dialogs->answer(ui::No);
    e.CmdSucc->click();
    ASSERT_EQ(e.Label2->text(), "Rossi Anna");
    f.CmdPrec->click();
    ASSERT_EQ(m.SessoAlunno, "M");
    clicca(e.List3, 0);
    EXPECT_EQ(e.LabINIZIO->text(), "La candidata ha affrontato il colloquio");
    e.MostraGiudizio("");
    clicca(e.List1, 0);
    clicca(e.List1, 0);
    e.cmdmaiuscole->click();
    EXPECT_EQ(valore("Rossi", "colloquioesame").toString(),
              "La candidata ha affrontato il colloquio con sicurezza. Durante la prova la candidata si è espressa in "
              "modo chiaro. ");
}

// Open for a global judgement, the rigid window is not the admission window's to move: it keeps
// its pupil and what was typed for him, and no pupil's global judgement changes.
TEST_F(FAmmissioneTest, MovingLeavesTheRigidWindowOpenForTheGlobalJudgementAlone)
{
    creaAlunni(TreCandidati());
    creaFrasi();
    FschedaRIGID &r = apriGiudizioGlobale();
    r.CmdSucc->click();
    ASSERT_EQ(r.Label2->text(), "Rossi Anna");
    r.RTextB1->setPlainText("Per Rossi: attent#.");
    const QStringList giudizi = campi("giudizio");
    const QStringList ammissioni = campi("ammissione");

    FAmmissione &f = apriConDescrittori();
    for (QPushButton *b : {f.CmdSucc, f.CmdSucc, f.CmdPrim, f.CmdUlt, f.CmdPrec})
        b->click();
    EXPECT_EQ(f.Label3->text(), "Rossi Anna");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(r.Label2->text(), "Rossi Anna");
    EXPECT_EQ(r.RTextB1->toPlainText(), "Per Rossi: attent#.");
    EXPECT_TRUE(r.Frame1->isEnabled());
    EXPECT_EQ(campi("giudizio"), giudizi);
    EXPECT_EQ(campi("ammissione"), ammissioni);

    // Its own save writes Rossi's row, and his alone.
    r.cmdmaiuscole->click();
    EXPECT_EQ(campi("giudizio"), QStringList({giudizi[0], "Per Rossi: attenta.", giudizi[2]}));
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// The table picked here is the admission judgements' own: it changes the rigid window only while
// that composes for this window, and "Vai al modulo" composes with it whatever table the rigid window
// composed a global judgement with meanwhile.
TEST_F(FAmmissioneTest, ItsTableComposesTheAdmissionJudgementsAndNoOtherWindowsJudgement)
{
    creaAlunni(TreCandidati());
    creaFrasi();
    creaTabellaIndicatori(*m.DBIndicatori, "classeBq1", {{1, 0, "Livello 2", {}, "va bene."}});
    const QStringList livello1 = {"Inserimento", "Impegno"}, livello2 = {"Livello 2"};
    const auto titoli = [](const FschedaRIGID &r) {
        QStringList t;
        for (int i = 0; i < r.List3->count(); ++i)
            t << r.List3->item(i)->text();
        return t;
    };
    FschedaRIGID &r = ApriSchedaRigida(m, 4); // "Livello 2 Modo 1", a global judgement begun
    clicca(r.List1, 0);
    FAmmissione &f = apriConDescrittori(); // "Livello 1 Modo 1" picked here
    EXPECT_EQ(titoli(r), livello2);
    EXPECT_EQ(r.RTextB1->toPlainText(), "Buon impegno.va bene. ");

    // Taken over, it saves the global judgement and composes with the table picked here.
    f.Command1->click();
    EXPECT_EQ(valore("Bianchi", "giudizio").toString(), "Buon impegno.va bene. ");
    EXPECT_TRUE(r.ComponeAmmissione());
    EXPECT_EQ(titoli(r), livello1);

    // A global judgement written with Livello 2 and left with "Menù", then "Vai al modulo" again.
    ApriSchedaRigida(m, 4);
    EXPECT_EQ(titoli(r), livello2);
    r.Command2->click();
    f.Command1->click();
    EXPECT_EQ(titoli(r), livello1);
    const QString prima = f.Text1->toPlainText();
    clicca(r.List1, 0);
    r.cmdmaiuscole->click();
    EXPECT_EQ(f.Text1->toPlainText(), prima + " L'alunno si è inserito bene. ");

    // Picked again while it composes for this window, the table changes it at once.
    f.Combo1->setCurrentIndex(3);
    emit f.Combo1->activated(3);
    EXPECT_EQ(titoli(r), livello2);
}

// Composing for the admission window, the rigid window starts empty for each candidate: what it
// hands over goes after the admission judgement, stored once. Taken over while open for a global
// judgement, it saves that first.
TEST_F(FAmmissioneTest, TheComposedTextGoesAfterTheStoredOneOnce)
{
    creaAlunni(TreCandidati());
    creaFrasi();
    FschedaRIGID &r = apriGiudizioGlobale();
    ASSERT_EQ(r.Label2->text(), "Bianchi Luca");
    r.RTextB1->setPlainText("Per Bianchi: attent#.");
    FAmmissione &f = apriConDescrittori();
    f.Command1->click();
    EXPECT_EQ(valore("Bianchi", "giudizio").toString(), "Per Bianchi: attento.");
    EXPECT_EQ(r.RTextB1->toPlainText(), "");
    EXPECT_TRUE(r.List1->isEnabled());
    clicca(r.List1, 0);
    r.cmdmaiuscole->click();
    EXPECT_EQ(f.Text1->toPlainText(), "Luca è ammesso. L'alunno si è inserito bene. ");

    f.CmdSucc->click();
    EXPECT_EQ(r.Label2->text(), "Rossi Anna");
    clicca(r.List1, 0);
    clicca(r.List1, 0);
    r.cmdmaiuscole->click();
    EXPECT_EQ(f.Text1->toPlainText(), "Anna è ammessa. L'alunna si è inserita bene. lavora con impegno. ");
    f.CmdSALVA->click();
    EXPECT_EQ(valore("Rossi", "ammissione").toString(), "Anna è ammessa. L'alunna si è inserita bene. lavora con impegno. ");
    EXPECT_EQ(campi("giudizio"), QStringList({"Per Bianchi: attento.", "Impegno costante.", "*"}));
}

// The boxes hold copies of the candidate's stored fields: SALVA writes only what was typed, and a
// box not typed in shows what another window stored meanwhile. The advice question compares the
// box with the advice as stored now.
TEST_F(FAmmissioneTest, SaveWritesOnlyWhatWasTypedAndAsksAboutTheAdviceAsStoredNow)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = apri();
    ASSERT_EQ(f.Label3->text(), "Bianchi Luca");
    scrivi("Bianchi", "nomeopz5", "Liceo artistico");
    f.Text1->setPlainText("Ammesso.");
    f.CmdSALVA->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Ammesso.");
    EXPECT_EQ(valore("Bianchi", "nomeopz5").toString(), "Liceo artistico");
    EXPECT_EQ(f.Text2->text(), "Liceo artistico");

    // Stored with Yes, the advice is what the next SALVA compares with: it asks nothing more.
    f.Text2->setText("Liceo musicale");
    f.CmdSALVA->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Hai modificato il consiglio orientativo. Lo vuoi salvare così com'è ora?"});
    EXPECT_EQ(valore("Bianchi", "nomeopz5").toString(), "Liceo musicale");
    dialogs->clear();
    scrivi("Bianchi", "ammissione", "Riscritto altrove.");
    f.CmdSALVA->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(valore("Bianchi", "ammissione").toString(), "Riscritto altrove.");
    EXPECT_EQ(f.Text1->toPlainText(), "Riscritto altrove.");
    EXPECT_EQ(campi("ammissione"), QStringList({"Riscritto altrove.", "Anna è ammessa.", "Carla è ammessa."}));
}

// The minutes print the boxes: one not typed in prints the field as stored now.
TEST_F(FAmmissioneTest, TheMinutesPrintTheAdviceAsStoredUnlessTypedIn)
{
    creaAlunni(TreCandidati());
    FAmmissione &f = apri();
    f.SceltaVerbale = 2;
    f.RectoVersoVerbale = 4;
    scrivi("Bianchi", "nomeopz5", "Liceo artistico");
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 1) << dialogs->texts().join('\n').toStdString();
    const QString stampato = testoPdf(pdf().first());
    EXPECT_TRUE(stampato.contains("Liceo artistico")) << stampato.toStdString();
    EXPECT_FALSE(stampato.contains("Istituto tecnico")) << stampato.toStdString();
    EXPECT_EQ(f.Text2->text(), "Liceo artistico");
}
