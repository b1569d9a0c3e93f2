/*
 * Drives the FStampaFoglio grade sheet through clicks and typed text, then checks both its widgets
 * and the stored rows. GradeSheetTest sets up a Nord site and a class before each test. apri
 * fetches the window and then prepares it for the current pupil row, so any change to the site,
 * the class or the current row must come before apri. Stored values are read back by surname and
 * term with campo. Messages the sheet raises are read, and answered in advance, through dialogs.
 * Highlighting is checked by the rgb text in each widget's stylesheet.
 */
#include "platform/ui/clickable_label.h"
#include "grades/fgrigliavoti.h"
#include "grades/fstampafoglio.h"
#include "common/screens.h"
#include "common/write_failures.h"
#include "grades_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/screen.h"
#include "shared/window_services.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// campi adds per-pupil columns such as grades or means; the shared fields RigaAlunno writes
// override any same-named keys in it.
QVariantMap alunno(const QString &cognome, const QString &sesso, int termine, QVariantMap campi = {})
{
    return RigaAlunno(cognome, sesso, termine, std::move(campi));
}

void clicca(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// True only when the stylesheet holds the colour written exactly as rgb(r, g, b), with a space
// after each comma; any other notation of the same colour does not match.
bool sfondo(const QWidget *w, int r, int g, int b)
{
    return w->styleSheet().contains(QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b));
}

class GradeSheetTest : public GradesTest {
protected:
    // A primary school with quadrimesters, three subject rows and religion on page 3.
    void SetUp() override
    {
        sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica", "Inglese"}, {"Religione Cattolica"});
        // Five rows in one table: three pupils in term 1, and Bianchi and Rossi again in term 2,
        // where Rossi has a stored mean of 7.5. The final argument opens term 1, so the sheet
        // starts on Bianchi Anna.
        classe("3A_2008_09_Nord",
               {alunno("Bianchi", "F", 1), alunno("Rossi", "M", 1), alunno("Verdi", "F", 1),
                alunno("Bianchi", "F", 2), alunno("Rossi", "M", 2, {{"media", 7.5}})},
               1);
    }

    FStampaFoglio &apri()
    {
        // The window is fetched before PreparaStampaFoglio fills it, so a test that changes the
        // site, the class or the current row must do so before apri, or call PreparaStampaFoglio
        // again.
        FStampaFoglio &f = m.finestra<FStampaFoglio>();
        PreparaStampaFoglio(m);
        return f;
    }
};

TEST_F(GradeSheetTest, KeypadInWordAndDigitModeFillsTheRowsAndSavesAfterTheLast)
{
    FStampaFoglio &f = apri();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.LabAlunno->text(), "Bianchi Anna");
    // Four subject rows show (three from page 2 plus religion), so the fifth box is hidden.
    EXPECT_TRUE(f.Text1[3]->isVisible());
    EXPECT_FALSE(f.Text1[4]->isVisible());
    EXPECT_TRUE(f.CMDSTAMPA->isEnabled()); // the site's print mode prints with the Word pages

    clicca(f.CmdInseriscoVoti);
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_FALSE(f.CmdInseriscoVoti->isVisible());
    EXPECT_EQ(f.Label16->text(), "Italiano");
    EXPECT_EQ(f.CmdVoto[0]->text(), "Dieci");

    // In word mode the key index counts down from Dieci, so key 2 writes Otto into the first row
    // and the prompt moves to the second subject. The filled box and the next one get different
    // backgrounds.
    clicca(f.CmdVoto[2]);
    EXPECT_EQ(f.Text1[0]->text(), "Otto");
    EXPECT_TRUE(sfondo(f.Text1[0], 255, 192, 192));
    EXPECT_TRUE(sfondo(f.Text1[1], 224, 224, 224));
    EXPECT_EQ(f.Label16->text(), "Matematica");

    // Mid-entry the sheet does not move.
    clicca(f.CmdAlSEG);
    clicca(f.CmdAlPREC);
    // Each of the two moves is refused with its own message while rows remain to fill.
    EXPECT_EQ(dialogs->texts(), QStringList({"Non hai finito di inserire i voti...", "Non hai finito di inserire i voti..."}));
    EXPECT_EQ(f.LabAlunno->text(), "Bianchi Anna");

    // Switching to digits relabels only the number keys; rows already filled keep their word
    // grades.
    clicca(f.CmdNumerico);
    EXPECT_EQ(f.CmdVoto[0]->text(), "10");
    EXPECT_EQ(f.Text1[0]->text(), "Otto");
    EXPECT_TRUE(sfondo(f.CmdNumerico, 255, 255, 0));
    // Key 0 now writes 10 into Matematica. Key 13 is one of the fixed keys and writes Ottimo into
    // the third row, and key 5 writes 5 into the fourth.
    clicca(f.CmdVoto[0]);
    f.Text1[0]->setFocus(); // the key fills the next row whatever box has the focus
    clicca(f.CmdVoto[13]);
    EXPECT_TRUE(campo("Bianchi", 1, "ita").isNull()); // nothing stored before the last row
    // This key fills the last row shown, which ends the entry: the keypad closes and all four rows
    // are written together.
    clicca(f.CmdVoto[5]);

    EXPECT_EQ(f.Text1[1]->text(), "10");
    EXPECT_EQ(f.Text1[2]->text(), "Ottimo");
    EXPECT_EQ(f.Text1[3]->text(), "5");
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_TRUE(f.CmdInseriscoVoti->isVisible());
    const std::pair<const char *, const char *> salvati[] = {{"ita", "Otto"}, {"mat", "10"}, {"ing", "Ottimo"},
                                                             {"rel", "5"}};
    for (const auto &[nome, voto] : salvati)
        EXPECT_EQ(campo("Bianchi", 1, nome).toString(), voto) << nome;
    // 33 / 4 = 8.25 is the mean of the four rows; the label cuts it to one decimal with a comma,
    // giving 8,2.
    EXPECT_NEAR(campo("Bianchi", 1, "media").toDouble(), 33.0 / 4, 1e-5);
    EXPECT_EQ(f.LabMedia->text(), "8,2");
    // Only the shown pupil's row is written; Rossi's term-1 row stays untouched.
    EXPECT_TRUE(campo("Rossi", 1, "ita").isNull());

    // The entry is over: the next pupil comes, with grey boxes.
    dialogs->clear();
    clicca(f.CmdAlSEG);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");
    EXPECT_EQ(m.NomeAlunno, "Rossi Luca");
    // All 22 grade boxes return to the grey background, hidden ones included, and a pupil with no
    // grades shows * in the first row.
    for (int i = 0; i < 22; ++i)
        EXPECT_TRUE(sfondo(f.Text1[i], 224, 224, 224)) << i;
    EXPECT_EQ(f.Text1[0]->text(), "*");
}

TEST_F(GradeSheetTest, TheKeypadEndsOnTheLastRowShown)
{
    // The layout offers two optional subjects but says one at most: a plain row count (layout
    // rows + the pupil's optional subjects - the maximum) would run past the two rows shown.
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "(Opzionale 1)"}, {"(Opzionale 2)", "Matematica"}, 1);
    ASSERT_EQ(m.Religio, "no");
    classe("1A_2008_09_Nord",
           {alunno("Bianchi", "F", 1, {{"econ", "no"}}), alunno("Rossi", "M", 1, {{"econ", "sì"}})}, 1);
    FStampaFoglio &f = apri();
    // The entry must stop after two rows even though the site's row count is 3; the second row is
    // Matematica.
    ASSERT_EQ(f.RigheFoglioVoti().righeUsate, 2);
    ASSERT_EQ(m.NrRigheVoti, 3);
    clicca(f.CmdInseriscoVoti);
    // Keys 1 and 2 fill the two rows, and the second press already ends the entry, so the third
    // box stays empty.
    clicca(f.CmdVoto[1]);
    clicca(f.CmdVoto[2]);
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_EQ(campo("Bianchi", 1, "mat").toString(), "Otto");
    EXPECT_TRUE(f.Text1[2]->text().isEmpty());

    // A pupil who takes religion has one more row, the religion row, which ends the entry.
    clicca(f.CmdAlSEG);
    clicca(f.CmdInseriscoVoti);
    for (int tasto : {1, 2})
        clicca(f.CmdVoto[tasto]);
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_EQ(f.Label16->text(), "Religione Cattolica");
    // Key 15 is Buono in either mode; it fills the third row and closes the keypad.
    clicca(f.CmdVoto[15]);
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_EQ(campo("Rossi", 1, "rel").toString(), "Buono");

    // The certificate path builds the sheet without showing it.
    f.hide();
    // Foglio::Nascosto rebuilds the rows without showing the window; the third row still holds the
    // religion grade just stored.
    PreparaStampaFoglio(m, Foglio::Nascosto);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.RigheFoglioVoti().righe[2].voto, "Buono");
}

// A save the engine refuses half way writes nothing of the pupil's grades and means, and says so.
TEST_F(GradeSheetTest, ASaveRefusedByTheEngineLeavesTheRowAsItWas)
{
    FStampaFoglio &f = apri();
    const QStringList prima = ContenutoDatabase(*m.DBValutazioni);
    f.Text1[0]->clear();
    QTest::keyClicks(f.Text1[0], "nove");
    // From here on, writes to the class table fail. prima was taken before this point, so the
    // comparison below shows that no column of any row changed.
    GuastaScrittura(*m.DBValutazioni, m.NomeClasse);
    dialogs->clear();
    clicca(f.CmdSalvaVoti);
    RiparaScrittura(*m.DBValutazioni);
    // Exactly one message reports the refused save.
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(ContenutoDatabase(*m.DBValutazioni), prima);
}

TEST_F(GradeSheetTest, ATypedGradeIsSavedAndShownWhenTheSheetIsOpenedAgain)
{
    FStampaFoglio &f = apri();
    f.Text1[0]->clear();
    QTest::keyClicks(f.Text1[0], "nove");
    f.Text1[1]->clear();
    QTest::keyClicks(f.Text1[1], "Non sufficiente e altro");
    EXPECT_EQ(f.Text1[1]->text(), "Non sufficiente"); // a grade field holds 15 characters
    // The row model follows the box text as typed, before any save. The save then stores each
    // grade in proper case, as the boxes show afterwards.
    EXPECT_EQ(f.RigheFoglioVoti().righe[0].voto, "nove");
    clicca(f.CmdSalvaVoti);
    EXPECT_EQ(f.Text1[0]->text(), "Nove");
    EXPECT_EQ(f.Text1[1]->text(), "Non Sufficiente");
    // Only the two rows on the scale count, giving 6,5; the starred rows stay out of the divisor.
    // With both Italian and Maths doubled into it, the compensated mean lands on the same value
    // here.
    EXPECT_EQ(f.LabMedia->text(), "6,5");
    EXPECT_EQ(f.LabMediaComp->text(), "6,5");

    // CmdScrittura hides the sheet and re-enables the menus.
    clicca(f.CmdScrittura);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(m.MenuAbilitati);

    apriTermine(1);
    // The sheet is built for whatever row RstAlunni stands on when PreparaStampaFoglio runs: the
    // last row gives Verdi, the first gives Bianchi with the grades saved above.
    m.RstAlunni->moveLast();
    PreparaStampaFoglio(m);
    EXPECT_EQ(f.LabAlunno->text(), "Verdi Anna");
    m.RstAlunni->moveFirst();
    PreparaStampaFoglio(m);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1[0]->text(), "Nove");
    EXPECT_EQ(f.Text1[1]->text(), "Non Sufficiente");
    EXPECT_EQ(f.LabMedia->text(), "6,5");
    EXPECT_EQ(campo("Bianchi", 1, "mat").toString(), "Non Sufficiente");
}

TEST_F(GradeSheetTest, MovingStopsAtBothEndsOfTheClass)
{
    FStampaFoglio &f = apri();
    // The print-whole-class flag survives a stop at the first pupil but is cleared by the stop at
    // the last.
    m.StampaTuttaClasse = true;
    clicca(f.CmdAlPREC);
    EXPECT_EQ(dialogs->texts(), QStringList{"Questo è il primo"});
    EXPECT_EQ(f.LabAlunno->text(), "Bianchi Anna");
    EXPECT_TRUE(m.StampaTuttaClasse);
    clicca(f.CmdAlSEG);
    clicca(f.CmdAlSEG);
    EXPECT_EQ(f.LabAlunno->text(), "Verdi Anna");
    clicca(f.CmdAlSEG);
    EXPECT_EQ(dialogs->texts().last(), "Questo è l'ultimo");
    EXPECT_EQ(f.LabAlunno->text(), "Verdi Anna");
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_TRUE(m.BarraStato.endsWith("Alunno: Verdi Anna"));
    EXPECT_FALSE(f.Framebocciato->isVisible()); // not the final term
}

TEST_F(GradeSheetTest, AdmissionAndAttendanceClicksStoreTheFlags)
{
    // The stored site row and the cached GradoScuola are both changed, and term 2 is opened,
    // before apri builds the sheet. With the primary setup in term 1, the frame stays hidden.
    m.DBScuola->execute("UPDATE scuola SET grado = 'Scuola Secondaria di I grado' WHERE aliassede = 'Nord'");
    m.GradoScuola = "Scuola Secondaria di I grado";
    apriTermine(2);
    FStampaFoglio &f = apri();
    ASSERT_TRUE(f.Framebocciato->isVisible());
    EXPECT_FALSE(f.Label13->isVisible());
    EXPECT_TRUE(sfondo(f.CmdAmmesso, 192, 255, 192));
    // Bianchi's sex is F, so the final text uses alunna.
    EXPECT_TRUE(f.LabFinale->text().startsWith("VISTA la valutazione del Consiglio di Classe, si attesta che l'alunna"));

    // Each admission click stores the flag at once and swaps the highlight between the two
    // buttons.
    clicca(f.CmdNONAmmesso);
    EXPECT_EQ(campo("Bianchi", 2, "ammesso").toString(), "no");
    EXPECT_EQ(m.StampaAmmesso, "no");
    EXPECT_TRUE(sfondo(f.CmdNONAmmesso, 192, 255, 192));
    EXPECT_TRUE(sfondo(f.CmdAmmesso, 192, 192, 192));
    EXPECT_EQ(f.LabFinale->text(), "VISTA la valutazione del Consiglio di Classe, si attesta che " + m.TestoAmmissione);
    EXPECT_TRUE(m.TestoAmmissione.contains("NON"));
    clicca(f.CmdAmmesso);
    EXPECT_EQ(campo("Bianchi", 2, "ammesso").toString(), "si");
    EXPECT_FALSE(f.LabFinale->text().contains("NON"));

    dialogs->answer(ui::OK);
    // Attendance toggles and asks each time. The first click confirms setting it to no, the next
    // asks about setting it back, and Cancel leaves the stored value as it was.
    clicca(f.Command1);
    EXPECT_TRUE(dialogs->texts().last().startsWith("Sei sicuro? L'alunno NON ha conseguito una frequenza"));
    EXPECT_EQ(campo("Bianchi", 2, "frequenza").toString(), "no");
    EXPECT_TRUE(sfondo(f.Command1, 192, 255, 192));
    dialogs->answer(ui::Cancel);
    clicca(f.Command1);
    EXPECT_EQ(dialogs->texts().last(), "La frequenza è stata regolare?. Clicca su Annulla per annullare. ");
    EXPECT_EQ(campo("Bianchi", 2, "frequenza").toString(), "no");
    dialogs->answer(ui::OK);
    clicca(f.Command1);
    EXPECT_EQ(campo("Bianchi", 2, "frequenza").toString(), "si");
    EXPECT_EQ(m.StampaFrequenza, "si");
    EXPECT_TRUE(sfondo(f.Command1, 192, 192, 192));

    // The save keeps both flags.
    clicca(f.CmdNONAmmesso);
    clicca(f.CmdSalvaVoti);
    EXPECT_EQ(campo("Bianchi", 2, "ammesso").toString(), "no");
    EXPECT_EQ(campo("Bianchi", 2, "frequenza").toString(), "si");
}

TEST_F(GradeSheetTest, OrientationAdviceIsStoredPupilByPupil)
{
    FStampaFoglio &f = apri();
    // Switches the sheet to the orientation text for the current pupil, hiding grade saving and
    // the plain move buttons.
    f.MostraGiudizioOrientativo();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.CmdSalvaVoti->isVisible());
    EXPECT_FALSE(f.CmdAlSEG->isVisible());
    EXPECT_EQ(f.Text2->toPlainText(), "*");
    EXPECT_EQ(campo("Bianchi", 1, "nomeopz5").toString(), "*");

    QTest::keyClicks(f.Text2, "testo scritto");
    // Label14 replaces whatever was typed with its stock opening sentence.
    clicca(f.Label14);
    EXPECT_EQ(f.Text2->toPlainText(), "Si consiglia il proseguimento degli studi in una scuola ad indirizzo");
    const auto tecnica = f.List1->findItems("    AREA TECNICA", Qt::MatchExactly);
    ASSERT_EQ(tecnica.size(), 1);
    f.List1->scrollToItem(tecnica[0]);
    // Clicking a list item appends its text, with its own leading spaces, after one separating
    // space.
    QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {}, f.List1->visualItemRect(tecnica[0]).center());
    EXPECT_EQ(f.Text2->toPlainText(),
              "Si consiglia il proseguimento degli studi in una scuola ad indirizzo     AREA TECNICA");
    // Command5 stores the text and moves to the next pupil, staying in orientation mode.
    clicca(f.Command5);
    EXPECT_EQ(campo("Bianchi", 1, "nomeopz5").toString(),
              "Si consiglia il proseguimento degli studi in una scuola ad indirizzo     AREA TECNICA");
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");
    EXPECT_FALSE(f.Text1[0]->isVisible());

    clicca(f.Command3);
    clicca(f.Command5);
    EXPECT_EQ(campo("Rossi", 1, "nomeopz5").toString(), "*");

    // The field's 250 characters: typing stops there.
    f.Text2->clear();
    QTest::keyClicks(f.Text2, QString(260, 'x'));
    EXPECT_EQ(f.Text2->toPlainText().size(), 250);
    // At the last pupil, Command5 still stores the text but cannot move, and says so.
    clicca(f.Command5);
    EXPECT_EQ(dialogs->texts().last(), "Questo è l'ultimo");
    EXPECT_EQ(campo("Verdi", 1, "nomeopz5").toString(), QString(250, 'x'));
    EXPECT_EQ(f.Text2->toPlainText(), QString(250, 'x'));

    // Command6 steps back one pupil.
    clicca(f.Command6);
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");
    f.Text2->setPlainText("Liceo");
    // Command2 stores the text and closes the sheet, leaving the current pupil name set.
    clicca(f.Command2);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(campo("Rossi", 1, "nomeopz5").toString(), "Liceo");
    EXPECT_EQ(m.NomeAlunno, "Rossi Luca");

    // Opening the sheet again restores the grade layout.
    PreparaStampaFoglio(m);
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_TRUE(f.CmdSalvaVoti->isVisible());
    EXPECT_TRUE(f.Text1[0]->isVisible());
}

TEST_F(GradeSheetTest, CriteriaClickedInTheFrameDecideTheNextSave)
{
    FStampaFoglio &f = apri();
    clicca(f.CmdMedieVoti);
    ASSERT_TRUE(f.Frame3->isVisible());
    EXPECT_EQ(f.Frame3->title(), "Calcolo delle medie: Nord");
    EXPECT_EQ(f.Label25[1]->text(), "Matematica");
    EXPECT_FALSE(f.Label25[4]->isVisible());
    // Each criteria label toggles its background when clicked; the next save uses the state held
    // in the frame.
    EXPECT_TRUE(sfondo(f.Label25[1], 255, 224, 192));
    clicca(f.Label25[1]);
    EXPECT_TRUE(sfondo(f.Label25[1], 192, 192, 192));

    const QStringList voti = {"8", "4", "6", "Ottimo"};
    for (int i = 0; i < 4; ++i)
        f.Text1[i]->setText(voti[i]);
    clicca(f.CmdSalvaVoti);
    // Matematica's 4 is left out, so 24 / 3 = 8.
    EXPECT_NEAR(campo("Bianchi", 1, "media").toDouble(), 8, 1e-6);           // 8, 6, 10
    // The compensated mean still adds twice Italian (16) and twice Matematica (8) to the included
    // sum, and 4 to the divisor of 3.
    EXPECT_NEAR(campo("Bianchi", 1, "mediacompensata").toDouble(), 48.0 / 7, 1e-5); // 24 + 16 + 8

    clicca(f.CmdOKmedie);
    EXPECT_FALSE(f.Frame3->isVisible());
    // OK stores the criteria for the site as four letters, one per label shown; after the click on
    // Label25[1], the second letter differs from the rest.
    EXPECT_EQ(criteriSede("Nord").toString(), "SNSS");
    clicca(f.LabMedia);
    // A whole mean shows with no decimal part.
    EXPECT_EQ(f.LabMedia->text(), "8");
}

TEST_F(GradeSheetTest, TheSheetSavesOnlyOntoThePupilItShows)
{
    FStampaFoglio &f = apri();
    clicca(f.CmdAlSEG);
    clicca(f.CmdAlSEG);
    ASSERT_EQ(f.LabAlunno->text(), "Verdi Anna");

    // The grid leaves RstAlunni on the first pupil while the sheet shows the last: the save and the
    // admission go to the pupil the sheet shows, found again among the rows.
    m.finestra<FGrigliaVoti>().ScriviGrid();
    ASSERT_EQ(m.RstAlunni->text("cognome"), "Bianchi");
    const QVariant bianchi = campo("Bianchi", 1, "ita");
    QTest::keyClicks(f.Text1[0], "9");
    dialogs->clear();
    // No message appears, and RstAlunni is left on the pupil that was saved.
    clicca(f.CmdSalvaVoti);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Verdi");
    EXPECT_EQ(campo("Verdi", 1, "ita").toString(), f.Text1[0]->text());
    EXPECT_EQ(campo("Bianchi", 1, "ita"), bianchi);
    m.RstAlunni->moveFirst();
    // After moveFirst, the admission click still goes to Verdi rather than to the current row.
    clicca(f.CmdNONAmmesso);
    EXPECT_EQ(campo("Verdi", 1, "ammesso").toString(), "no");
    EXPECT_NE(campo("Bianchi", 1, "ammesso").toString(), "no");

    // Taken out of the class meanwhile: nothing is saved, and the message names him.
    m.DBValutazioni->execute("DELETE FROM [3A_2008_09_Nord] WHERE cognome = 'Verdi'");
    clicca(f.CmdSalvaVoti);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Verdi Anna non è più tra gli alunni della classe"))
        << dialogs->texts()[0].toStdString();
}

// Clears first, so the typed grade replaces the box text instead of being appended to *.
void scrivi(QLineEdit *casella, const QString &voto)
{
    casella->clear();
    QTest::keyClicks(casella, voto);
}

// A save writes the grades typed: a grade stored through another connection since the sheet was
// built stays, and the sheet and its means show it.
TEST_F(GradeSheetTest, ASaveKeepsAGradeStoredElsewhereSinceTheSheetWasBuilt)
{
    FStampaFoglio &f = apri();
    ASSERT_EQ(f.LabAlunno->text(), "Bianchi Anna");
    ASSERT_EQ(f.Text1[0]->text(), "*");
    // A separate connection writes Italiano while the sheet still shows *. The save leaves that
    // untouched row alone, so 9 stays and the means use it: (9 + 7) / 2 = 8.
    db::openDatabase(m.DBValutazioni->path())
        ->execute("UPDATE [3A_2008_09_Nord] SET ita = '9' WHERE cognome = 'Bianchi' AND quadrimestre = 1");
    scrivi(f.Text1[1], "7");
    clicca(f.CmdSalvaVoti);
    EXPECT_EQ(campo("Bianchi", 1, "ita").toString(), "9");
    EXPECT_EQ(campo("Bianchi", 1, "mat").toString(), "7");
    EXPECT_EQ(f.Text1[0]->text(), "9");
    EXPECT_EQ(f.LabMedia->text(), "8");
    EXPECT_DOUBLE_EQ(campo("Bianchi", 1, "media").toDouble(), 8);
}

TEST_F(GradeSheetTest, AGradeTypedAndAMoveAskWhetherToSave)
{
    FStampaFoglio &f = apri();
    const QString domanda = "Vuoi salvare le valutazioni di %1?";

    // Yes stores the grade and the sheet moves on.
    scrivi(f.Text1[0], "nove");
    // The answer is queued before the click that raises the question.
    dialogs->answer(ui::Yes);
    clicca(f.CmdAlSEG);
    ASSERT_EQ(dialogs->texts(), QStringList{domanda.arg("Bianchi Anna")});
    EXPECT_EQ(dialogs->shown()[0].buttons, ui::Buttons::YesNoCancel);
    // Yes saves the grade in proper case, then moves.
    EXPECT_EQ(campo("Bianchi", 1, "ita").toString(), "Nove");
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");

    // No leaves the row as it was.
    dialogs->clear();
    scrivi(f.Text1[1], "4");
    dialogs->answer(ui::No);
    clicca(f.CmdAlSEG);
    EXPECT_EQ(dialogs->texts(), QStringList{domanda.arg("Rossi Luca")});
    EXPECT_TRUE(campo("Rossi", 1, "mat").isNull());
    EXPECT_EQ(f.LabAlunno->text(), "Verdi Anna");

    // Cancel stays on the pupil with what was typed.
    clicca(f.CmdAlPREC);
    scrivi(f.Text1[0], "8");
    dialogs->clear();
    // Cancel keeps the pupil, the current row and the typed 8, with nothing saved.
    dialogs->answer(ui::Cancel);
    clicca(f.CmdAlPREC);
    EXPECT_EQ(dialogs->texts(), QStringList{domanda.arg("Rossi Luca")});
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Rossi");
    EXPECT_EQ(f.Text1[0]->text(), "8");
    EXPECT_TRUE(campo("Rossi", 1, "ita").isNull());

    // "Menù", "Esco" and closing the window ask too; Cancel keeps the sheet, No shows the stored
    // grades again.
    dialogs->answer(ui::Cancel);
    clicca(f.CmdEsco);
    dialogs->answer(ui::Cancel);
    f.close();
    dialogs->answer(ui::Cancel);
    clicca(f.CmdScrittura);
    EXPECT_TRUE(f.isVisible());
    // Four identical questions in all: one for the earlier move, then one each for Esco, closing
    // and Menù.
    EXPECT_EQ(dialogs->texts(), QStringList(4, domanda.arg("Rossi Luca")));
    dialogs->answer(ui::No);
    // No closes the sheet without saving, and the boxes go back to the stored *.
    clicca(f.CmdScrittura);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Text1[0]->text(), "*");
    EXPECT_TRUE(campo("Rossi", 1, "ita").isNull());

    // Nothing to ask when the grades are as stored, or differ in letter case alone.
    dialogs->clear();
    m.RstAlunni->moveFirst();
    PreparaStampaFoglio(m);
    // NOVE differs from the stored Nove only in letter case, so the move goes ahead without a
    // question.
    scrivi(f.Text1[0], "NOVE");
    clicca(f.CmdAlSEG);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");
}

TEST_F(GradeSheetTest, AMoveStepsFromThePupilShownWhereverTheRowsStand)
{
    FStampaFoglio &f = apri();
    clicca(f.CmdAlSEG);
    ASSERT_EQ(f.LabAlunno->text(), "Rossi Luca");
    // The move steps from the pupil shown, not from the current row, and the save before it goes
    // to Rossi.
    m.RstAlunni->moveFirst(); // as the grid leaves it
    scrivi(f.Text1[0], "7");
    dialogs->answer(ui::Yes);
    clicca(f.CmdAlSEG);
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare le valutazioni di Rossi Luca?"});
    EXPECT_EQ(f.LabAlunno->text(), "Verdi Anna");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Verdi");
    EXPECT_TRUE(campo("Bianchi", 1, "ita").isNull());
    EXPECT_EQ(campo("Rossi", 1, "ita").toString(), "7");

    // Even after moveFirst, going back from Verdi gives Rossi.
    m.RstAlunni->moveFirst();
    clicca(f.CmdAlPREC);
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Luca");
}

TEST_F(GradeSheetTest, AFullSheetFitsTheScreen)
{
    FStampaFoglio &corto = apri();
    // The short sheet from the setup is checked first, under its own name.
    ControllaSchermo(corto, "fstampafoglio_corto", [&corto] { ui::OccupaSchermo(corto, 600); });

    // A secondary site with ten page-2 rows, ten page-3 rows and at most one optional subject.
    sede("Scuola Secondaria di I grado", "QUADRIMESTRE",
         {"Italiano", "Storia, Cittadinanza e Costituzione", "Geografia", "Inglese", "(Seconda lingua comunitaria)",
          "Matematica", "Scienze", "Tecnologia e Informatica", "Arte e Immagine", "Musica"},
         {"Scienze motorie e sportive", "Comportamento", "(Opzionale 1)", "Educazione alla cittadinanza",
          "Educazione stradale", "Educazione ambientale", "Educazione alla salute", "Educazione alimentare",
          "Educazione all'affettività", "Cittadinanza e Costituzione"},
         1);
    classe("3B_2008_09_Nord",
           {alunno("D'Angelo", "M", 2,
                   {{"seclinstra", "Francese"}, {"nummatopz", 1}, {"nomeopz1", "Latino"}, {"econ", "sì"},
                    {"ita", "Otto"}, {"sto", "Sette"}, {"geo", "Sette"}, {"ing", "Nove"}, {"ls2", "Sei"},
                    {"mat", "Otto"}, {"sci", "Sette"}, {"ete", "Non Sufficiente"}, {"ear", "Otto"}, {"emu", "Nove"},
                    {"efi", "Dieci"}, {"compor", "Distinto"}, {"opz1", "Buono"}, {"rel", "Ottimo"},
                    {"media", 7.6153846}, {"mediacompensata", 7.6470588},
                    {"giudizio", "L'alunno ha raggiunto con sicurezza gli obiettivi previsti, partecipando con "
                                 "interesse e impegno costante alle attività della classe."}})},
           2);
    CaricaDatiAlunno(m);
    FStampaFoglio &f = apri();
    // Twenty layout rows plus the religion row from econ give 21. The optional placeholder at
    // index 12 takes the name stored in nomeopz1.
    ASSERT_EQ(f.RigheFoglioVoti().righeUsate, 21);
    EXPECT_EQ(f.Label7[12]->text(), "Latino");
    EXPECT_EQ(f.Label7[20]->text(), "Religione Cattolica");
    ASSERT_TRUE(f.Framebocciato->isVisible());
    EXPECT_EQ(f.windowTitle(), "Valutazioni disciplinari");
    EXPECT_EQ(f.Frame2->title(), "Tastierino dei voti");
    EXPECT_EQ(f.Framebocciato->title(), "Ammissione e frequenza");
    const auto mostra = [&f] { ui::OccupaSchermo(f, 600); };
    ControllaSchermo(f, "fstampafoglio", mostra);

    // Keypad and averages criteria open together: the most the sheet shows at once.
    clicca(f.CmdInseriscoVoti);
    clicca(f.CmdMedieVoti);
    ControllaSchermo(f, "fstampafoglio_tastierino_medie", mostra);

    f.MostraGiudizioOrientativo();
    ControllaSchermo(f, "fstampafoglio_orientamento", mostra);
}

} // namespace
