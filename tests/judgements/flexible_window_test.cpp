/*
 * Drives the flexible descriptor window on the three-pupil class of the judgement fixture. Each
 * test clicks phrase lists, word and punctuation labels and area tabs, then checks the composed
 * text, the undo of the last insertion and what lands in term 1's giudizio field. The
 * constructor's tables are areas 0 to 3 of variant 1 and area 0 of variant 2.
 */
#include "common/write_failures.h"
#include "grades/fstampafoglio.h"
#include "judgement_fixtures.h"
#include "platform/ui/clickable_label.h"
#include "judgements/descriptor_areas.h"
#include "judgements/fscheda2.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace giudizi;

namespace {

class FlexibleWindow : public JudgementTest {
protected:
    FlexibleWindow()
    {
        // The 250 row is listed last, after rows 0 and 1, because the lists follow the row number.
        creaTabellaDescrittori(*m.DBIndicatori, "socioaffettiv1",
                               {{250, "riservata"}, {0, "lavora con impegno"}, {1, "è attent#"}});
        creaTabellaDescrittori(*m.DBIndicatori, "responsabilit1", {{0, "partecipa con interesse"}});
        // This empty table and the next one, whose row 1 has no phrase, give the two missing-row
        // warnings checked in AreasAndVariantsChooseTheTable.
        creaTabellaDescrittori(*m.DBIndicatori, "cognitivA1", {});
        creaTabellaDescrittori(*m.DBIndicatori, "cognitivB1", {{0, "prima"}, {1, {}}, {2, "terza"}});
        creaTabellaDescrittori(*m.DBIndicatori, "socioaffettiv2", {{0, "variante due"}});
    }

    Fscheda2 &apri(qint16 modo = 1) { return apriFlessibile(modo); }

    QString testo() { return m.finestra<Fscheda2>().RTextB1->toPlainText(); }
};

TEST_F(FlexibleWindow, PhrasesWordsAndPunctuationAndTheUndoOfTheLastOne)
{
    Fscheda2 &f = apri();
    EXPECT_EQ(righe(f.List1), QStringList({"lavora con impegno", "è attent#", "riservata"}));
    EXPECT_EQ(righe(f.List2), QStringList({"0", "1", "250"}));
    EXPECT_EQ(f.Label1[6]->text(), "con sicurezza");
    EXPECT_EQ(f.Label1.size(), 15u);

    cliccaRiga(f.List1, 0);
    // LabelE adds "e", Label1[6] adds "con sicurezza", and Labelpunt puts a full stop before the
    // trailing blank, giving "... con sicurezza. ".
    QTest::mouseClick(f.LabelE, Qt::LeftButton);
    QTest::mouseClick(f.Label1[6], Qt::LeftButton);
    QTest::mouseClick(f.Labelpunt, Qt::LeftButton);
    EXPECT_EQ(testo(), "lavora con impegno e con sicurezza. ");
    EXPECT_TRUE(f.Cmdcancfrase->isEnabled());

    f.Cmdcancfrase->click();
    EXPECT_EQ(testo(), "lavora con impegno e con sicurezza ");
    // Undo removes only the full stop. The list row stays selected because the undone insertion
    // was not from the list, and the button turns off after one use.
    EXPECT_TRUE(f.List1->item(0)->isSelected()); // the last insertion was not from the list
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());

    cliccaRiga(f.List2, 1);
    // A click on the numbers list inserts that row's phrase with its '#' still in place; endings
    // wait for the save.
    EXPECT_EQ(testo(), "lavora con impegno e con sicurezza è attent# ");
    f.Cmdcancfrase->click();
    EXPECT_EQ(testo(), "lavora con impegno e con sicurezza ");
    // Undoing an insertion that came from the list clears its row's selection.
    EXPECT_FALSE(f.List1->item(1)->isSelected());

    // A mark put into an empty text can be undone without harm.
    f.MostraGiudizio("");
    QTest::mouseClick(f.Labelvirg, Qt::LeftButton);
    EXPECT_EQ(testo(), ", ");
    // The comma went into the empty text as ", ", and undoing it leaves the single blank.
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), " ");

    QTest::mousePress(f.LabelMA, Qt::LeftButton);
    // The label shows white text only while pressed and turns black again on release, by which
    // time " ma " is in the text.
    EXPECT_EQ(f.LabelMA->coloreTesto(), QColor(255, 255, 255));
    QTest::mouseRelease(f.LabelMA, Qt::LeftButton);
    EXPECT_EQ(f.LabelMA->coloreTesto(), QColor(0, 0, 0));
    EXPECT_EQ(testo(), " ma ");
}

TEST_F(FlexibleWindow, AreasAndVariantsChooseTheTable)
{
    Fscheda2 &f = apri();
    // The current area's tab has the darker background; a click moves it to the clicked tab and
    // loads that area's table.
    EXPECT_EQ(f.Lab8[0]->sfondo(), QColor(128, 0, 128));
    EXPECT_EQ(f.Lab8[1]->sfondo(), QColor(192, 0, 192));

    QTest::mouseClick(f.Lab8[1], Qt::LeftButton);
    EXPECT_EQ(f.AreaFinestra, 1);
    EXPECT_EQ(righe(f.List1), QStringList{"partecipa con interesse"});
    EXPECT_EQ(f.Lab8[1]->sfondo(), QColor(128, 0, 128));
    EXPECT_EQ(f.Lab8[0]->sfondo(), QColor(192, 0, 192));

    QTest::mouseClick(f.Lab8[2], Qt::LeftButton);
    EXPECT_EQ(f.List1->count(), 0);
    // Each broken table raises the missing-row warning naming its row: 0 for the empty table, 1
    // where the second row lacks its phrase.
    EXPECT_TRUE(dialogs->texts().value(0).contains("vuota la riga 0."));
    QTest::mouseClick(f.Lab8[3], Qt::LeftButton);
    EXPECT_EQ(righe(f.List1), QStringList{"prima"});
    EXPECT_TRUE(dialogs->texts().value(1).contains("vuota la riga 1."));

    // The variant is the menu's: "descrittori: Modo 2".
    apri(2);
    // f is checked after the reopening, so the same window object now shows socioaffettiv2.
    EXPECT_EQ(righe(f.List1), QStringList{"variante due"});
}

TEST_F(FlexibleWindow, SavingPutsCapitalsAndEndingsAndMovingSavesFirst)
{
    Fscheda2 &f = apri();
    cliccaRiga(f.List1, 0);
    QTest::mouseClick(f.Labelpunt, Qt::LeftButton);
    QTest::mouseClick(f.Lab8[1], Qt::LeftButton);
    cliccaRiga(f.List1, 0);
    QTest::mouseClick(f.Labelpunt, Qt::LeftButton);
    f.cmdmaiuscole->click();
    // The save capitalises after each full stop and stores the result.
    EXPECT_EQ(testo(), "Lavora con impegno. Partecipa con interesse. ");
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "Lavora con impegno. Partecipa con interesse. ");

    f.CmdSucc->click();
    EXPECT_EQ(f.Label2->text(), "Rossi Anna");
    // Rossi's stored "*" shows as an empty text.
    EXPECT_EQ(testo(), "");
    QTest::mouseClick(f.Lab8[0], Qt::LeftButton);
    cliccaRiga(f.List1, 1);
    QTest::mouseClick(f.Labelpunt, Qt::LeftButton);
    f.CmdPrec->click();
    // Moving back saves Rossi's text first, with no question, giving her 'a' ending and a capital
    // È.
    EXPECT_EQ(valore("Rossi", 1, "giudizio").toString(), "È attenta. ");
    EXPECT_EQ(testo(), "Lavora con impegno. Partecipa con interesse. ");

    f.CmdPrec->click();
    // At the first pupil the move stops with a message and asks nothing about saving.
    EXPECT_EQ(dialogs->texts(), QStringList{"Questo è il primo"});
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");

    f.RTextB1->setPlainText("ok.bene");
    f.CmdUlt->click();
    // Moving also capitalises: the letter two places after the stop in "ok.bene" becomes upper
    // case.
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "Ok.bEne");
    EXPECT_EQ(f.Label2->text(), "Verdi Carla");
    f.cmdmaiuscole->click();
    EXPECT_EQ(dialogs->texts().last(), "Non c'è niente da archiviare... Inizia o completa il giudizio, poi clicca per "
                                       "le maiuscole e l'archiviazione.");
    f.CmdPrim->click();
    // An empty text is stored as "*".
    EXPECT_EQ(valore("Verdi", 1, "giudizio").toString(), "*");
}

TEST_F(FlexibleWindow, UndoAfterMovingOrPastingLeavesTheTextAlone)
{
    scrivi("Rossi", 1, "giudizio", "Molto brava e sempre diligente nel lavoro.");
    Fscheda2 &f = apri();
    cliccaRiga(f.List1, 0);
    f.CmdSucc->click();
    // Moving to another pupil turns undo off, so her stored text stays whole. After a paste,
    // likewise, there is nothing to undo.
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), "Molto brava e sempre diligente nel lavoro.");

    cliccaRiga(f.List1, 0);
    QGuiApplication::clipboard()->setText("Giudizio di un altro alunno.");
    f.Command3->click();
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), "Giudizio di un altro alunno.");
}

TEST_F(FlexibleWindow, ClearingSavesNoJudgementAndAFailedSaveKeepsThePupil)
{
    Fscheda2 &f = apri();
    cliccaRiga(f.List1, 0);
    QTest::mouseClick(f.Lab8[1], Qt::LeftButton);
    // Clearing empties the text, returns to area 0 with its table and stores "*" at once.
    f.cmdcancello->click();
    EXPECT_EQ(testo(), "");
    EXPECT_EQ(f.AreaFinestra, 0);
    EXPECT_EQ(f.Lab8[0]->sfondo(), QColor(128, 0, 128));
    EXPECT_EQ(righe(f.List1).first(), "lavora con impegno");
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "*");

    cliccaRiga(f.List1, 0);
    // With writes to the class table failing, the move shows the save error and stays on Bianchi
    // with his capitalised text.
    GuastaScrittura(*m.DBValutazioni, "3A_2008_09_Nord");
    dialogs->clear();
    f.CmdSucc->click();
    EXPECT_TRUE(dialogs->texts().value(0).startsWith("Il giudizio di Bianchi Luca non è stato salvato:"));
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");
    EXPECT_EQ(testo(), "Lavora con impegno ");
}

TEST_F(FlexibleWindow, TheGradeSheetButtonSavesAndShowsTheSheet)
{
    Fscheda2 &f = apri();
    cliccaRiga(f.List1, 0);
    f.cmdStampaFoglio->click();
    // The sheet button saves first, then shows the grade sheet while the judgement window stays
    // visible.
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "Lavora con impegno ");
    ASSERT_NE(m.finestraSeCreata<FStampaFoglio>(), nullptr);
    EXPECT_TRUE(m.finestraSeCreata<FStampaFoglio>()->isVisible());
    EXPECT_TRUE(f.isVisible());
}

} // namespace
