#include "exam_fixture.h"

#include "common/screens.h"
#include "exam/fammissione.h"
#include "judgements/fesame.h"
#include "judgements/fschedarigid.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    EXPECT_EQ(m.Chiamata, "ammissioneesame");
    r.RTextB1->setPlainText("composto e non salvato");
    f.Text1->setPlainText("scritto e non salvato");

    f.CmdSucc->click();
    EXPECT_EQ(f.Label3->text(), "Rossi Anna");
    EXPECT_EQ(m.NomeAlunno, "Rossi Anna");
    EXPECT_EQ(r.Label2->text(), "Rossi Anna");
    EXPECT_EQ(r.RTextB1->toPlainText(), "Anna è ammessa.");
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
    e.RSTesami->moveLast();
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
