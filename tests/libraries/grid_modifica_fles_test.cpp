/*
 * Exercises the flexible-model descriptor editor through its labels, buttons and grid DataGrid4.
 * It checks the stored rows with righeDescrittori and the printout through a recording device.
 * SetUp gives every area of every mode one phrase, "frase area modo", then refills socioaffettiv1
 * with rows 7, 200, 3, 250 and 3, treating 200 and 250 as reserved. A label click switches the
 * grid to that label's table; Command1 renumbers it, Command2 reads it again, and CMDSTAMPA opens
 * the print frame, whose buttons each print one mode.
 */
#include "common/fixtures.h"
#include "common/screens.h"
#include "platform/ui/clickable_label.h"
#include "libraries/data_grid.h"
#include "libraries/flexible_tables.h"
#include "libraries/grid_modifica_fles.h"
#include "libraries/library_menus.h"
#include "library_tables.h"
#include "platform/printer/recording_device.h"
#include "platform/ui/screen.h"
#include "shared/window_services.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace libraries;

namespace {

class GridModificaFLESTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        // Twelve tables, one per area and mode, each holding a single row at ordine 0.
        for (int area = 0; area < 4; ++area)
            for (int modo = 1; modo <= 3; ++modo)
                creaTabellaDescrittori(*m.DBIndicatori, TabellaDescrittori(area, modo),
                                       {{0, QStringLiteral("frase %1 %2").arg(area).arg(modo)}});
        // Emptied first so that the rows below are its only rows; the two rows numbered 3 test how
        // renumbering handles ties.
        m.DBIndicatori->execute("DELETE FROM socioaffettiv1");
        for (const auto &r : QList<QVariantList>{{7, "c"}, {200, "riservata 200"}, {3, "a"}, {250, "riservata 250"},
                                                 {3, "b"}})
            m.DBIndicatori->execute("INSERT INTO socioaffettiv1 VALUES (?, ?)", r);
    }

    GridModificaFLES &apri()
    {
        // Opens the editor from its menu entry; the window starts on socioaffettiv1.
        AggiornaModFlessibile(m);
        return m.finestra<GridModificaFLES>();
    }

    QStringList frasi() { return colonnaGriglia(*m.finestra<GridModificaFLES>().DataGrid4, "descrittori"); }
};

TEST_F(GridModificaFLESTest, EveryViewHidesTheReservedRows)
{
    GridModificaFLES &w = apri();
    EXPECT_EQ(w.tabella(), "socioaffettiv1");
    // The rows numbered 200 and 250 are hidden, and the rest appear in ordine order: 3, 3, 7.
    EXPECT_EQ(frasi(), QStringList({"a", "b", "c", ""}));
    EXPECT_EQ(w.LabSA1->sfondo(), QColor(255, 0, 0));
    EXPECT_FALSE(w.Frame1->isVisible());

    QTest::mouseClick(w.LabCOGA2, Qt::LeftButton);
    EXPECT_EQ(w.tabella(), "cognitivA2");
    EXPECT_EQ(frasi(), QStringList({"frase 2 2", ""}));
    EXPECT_EQ(w.LabCOGA2->sfondo(), QColor(255, 0, 0));
    // Clicking a label turns it red and sets the one chosen before back to its own colour; the
    // labels show different colours when not chosen.
    EXPECT_EQ(w.LabSA1->sfondo(), QColor(255, 224, 192));
    EXPECT_EQ(w.LabRES3->sfondo(), QColor(255, 192, 192));
    EXPECT_EQ(w.LabCOGB1->sfondo(), QColor(255, 128, 255));

    QTest::mouseClick(w.LabSA1, Qt::LeftButton);
    EXPECT_EQ(frasi(), QStringList({"a", "b", "c", ""}));
}

TEST_F(GridModificaFLESTest, FitsTheScreenWithItsPrintFrameOpen)
{
    GridModificaFLES &w = apri();
    // The screen check runs with the print frame open.
    QTest::mouseClick(w.CMDSTAMPA, Qt::LeftButton);
    ASSERT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.windowTitle(), "Descrittori del Modello Flessibile");
    ControllaSchermo(w, "gridmodificafles", [&w] { ui::OccupaSchermo(w, 0); });
}

TEST_F(GridModificaFLESTest, RenumberingGivesEveryRowShownItsPlaceAndLeavesReservedRows)
{
    for (int i = 0; i < 40; ++i)
        m.DBIndicatori->execute("INSERT INTO socioaffettiv1 VALUES (?, ?)", {10 + i, QStringLiteral("f%1").arg(i)});
    GridModificaFLES &w = apri();
    // Shrinking the window leaves most rows off screen, so renumbering must also reach rows that
    // are not drawn.
    w.resize(400, 300); // most rows off screen
    PremiPulsante(*w.Command1);

    // The two rows numbered 3 come in either order.
    const QStringList righe = righeDescrittori(*m.DBIndicatori, "socioaffettiv1");
    // Rows come back in the order inserted: c, 200, a, 250, b, then f0 to f39. Shown rows take 0,
    // 1, 2, ... by ordine while the reserved rows keep 200 and 250, so f0, stored at 10, becomes
    // 3.
    EXPECT_EQ(righe[0], "2 c");
    EXPECT_EQ(righe[1], "200 riservata 200");
    EXPECT_EQ(righe[3], "250 riservata 250");
    EXPECT_TRUE((righe[2] == "0 a" && righe[4] == "1 b") || (righe[2] == "1 a" && righe[4] == "0 b"))
        << righe[2].toStdString() << ", " << righe[4].toStdString();
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(righe[5 + i], QStringLiteral("%1 f%2").arg(3 + i).arg(i));
}

TEST_F(GridModificaFLESTest, RenumberingAfterAnAddedRowAndApplyingMoves)
{
    GridModificaFLES &w = apri();
    // Types a phrase on the empty row, moves to its ordine, sets it to 3 and leaves the row, so
    // the new row ties with a and b.
    scriviInCella(*w.DataGrid4, 3, "descrittori", "nuova", 3, "ordine");
    scriviInCella(*w.DataGrid4, 3, "ordine", "3", 0, "descrittori");
    PremiPulsante(*w.Command2);
    // Reading the table again sorts by ordine without renumbering, and a and b stay ahead.
    EXPECT_EQ(frasi().mid(0, 2), QStringList({"a", "b"}));
    EXPECT_EQ(frasi().size(), 5);
    // Renumbering and then reading again shows 0 to 3 in order, with c, which held the highest
    // number, last among the data rows.
    PremiPulsante(*w.Command1);
    PremiPulsante(*w.Command2);
    EXPECT_EQ(colonnaGriglia(*w.DataGrid4, "ordine"), QStringList({"0", "1", "2", "3", ""}));
    EXPECT_EQ(frasi().last(2).first(), "c");
}

// A row added with its phrase alone goes after the last row shown, where it stays once the table
// is read again, instead of being hidden with the reserved rows and offered first.
TEST_F(GridModificaFLESTest, AnAddedRowWithoutAPlaceGoesAfterTheLastRowShown)
{
    GridModificaFLES &w = apri();
    // With only the phrase typed, the row gets ordine 8: one past 7, the highest shown, and not
    // past the reserved 250.
    scriviInCella(*w.DataGrid4, 3, "descrittori", "nuova", 0, "descrittori");
    EXPECT_EQ(righeDescrittori(*m.DBIndicatori, "socioaffettiv1").last(), "8 nuova");
    PremiPulsante(*w.Command2);
    EXPECT_EQ(frasi(), QStringList({"a", "b", "c", "nuova", ""}));

    QTest::mouseClick(w.LabRES1, Qt::LeftButton);
    // On an emptied table, the first row added gets ordine 0.
    m.DBIndicatori->execute("DELETE FROM responsabilit1");
    PremiPulsante(*w.Command2);
    scriviInCella(*w.DataGrid4, 0, "descrittori", "prima", 0, "ordine");
    EXPECT_EQ(righeDescrittori(*m.DBIndicatori, "responsabilit1"), QStringList({"0 prima"}));
}

TEST_F(GridModificaFLESTest, MenuWritesWhatIsBeingTypedAndReopensOnTheFirstView)
{
    GridModificaFLES &w = apri();
    QTest::mouseClick(w.LabRES2, Qt::LeftButton);
    w.DataGrid4->vaiACella(0, "descrittori");
    // The edit is still open in the editor, not committed, when the menu action runs.
    w.DataGrid4->edit(w.DataGrid4->currentIndex());
    QTest::keyClick(editorAperto(*w.DataGrid4), Qt::Key_End);
    QTest::keyClicks(editorAperto(*w.DataGrid4), " bis");
    // The print entry of the menu leaves the menus disabled while the window is up.
    StampaDescrittoriFlessibili(m);
    EXPECT_FALSE(m.MenuAbilitati);
    // Cancelling commits the open edit before closing, then enables the menus again.
    PremiPulsante(*w.CmdAnnulla);
    EXPECT_EQ(righeDescrittori(*m.DBIndicatori, "responsabilit2"), QStringList({"0 frase 1 2 bis"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m.MenuAbilitati);

    // Reopening starts on socioaffettiv1 with its label red, whatever table was shown before.
    AggiornaModFlessibile(m);
    EXPECT_EQ(w.tabella(), "socioaffettiv1");
    EXPECT_EQ(w.LabSA1->sfondo(), QColor(255, 0, 0));
}

// A printer that runs out of paper.
class StampanteSenzaCarta : public printer::RecordingDevice {
public:
    StampanteSenzaCarta() : printer::RecordingDevice(1, 5) {}
    void beginDocument(const printer::PageSetup &) override
    {
        // Fails at the start of every document, with a cause that the error dialog must pass on.
        throw printer::PrinterError(printer::err::PrinterError, "Carta esaurita.");
    }
};

TEST_F(GridModificaFLESTest, PrintsTheFourAreasOfAVariantAndAnEmptyAreaAsEmpty)
{
    // A reserved row in Modo 2's first area, which the print includes though the grid hides it;
    // cognitivA2 is emptied so that one area prints empty.
    m.DBIndicatori->execute("INSERT INTO socioaffettiv2 VALUES (?, ?)", {260, "riservata"});
    m.DBIndicatori->execute("DELETE FROM cognitivA2");
    printer::RecordingDevice dispositivo(1, 5);
    printer::Printer stampante(dispositivo);
    GridModificaFLES &w = apri();
    w.impostaStampante(&stampante);
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_TRUE(w.Frame1->isVisible());
    PremiPulsante(*w.cmdsecondo);
    EXPECT_FALSE(w.Frame1->isVisible());
    // Each area after the first follows three empty lines, and the emptied area leaves only its
    // separator.
    EXPECT_EQ(righeStampate(dispositivo),
              QStringList({"Griglia del secondo trimestre-quadrimestre", "", "0 frase 0 2", "1 riservata", "", "", "",
                           "0 frase 1 2", "", "", "", "", "", "", "0 frase 3 2", "", ""}));
    // A print that succeeds shows no dialog.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(GridModificaFLESTest, APrintFailureIsReportedWithItsCause)
{
    StampanteSenzaCarta dispositivo;
    printer::Printer stampante(dispositivo);
    GridModificaFLES &w = apri();
    w.impostaStampante(&stampante);
    PremiPulsante(*w.CMDSTAMPA);
    PremiPulsante(*w.cmdterzo);
    // The fixed printer message and the cause from PrinterError, joined by CRLF; the frame still
    // closes after the failure.
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Ci sono problemi con la stampante: hai controllato che sia collegata e che sia accesa?\r\n"
                           "Carta esaurita."}));
    EXPECT_FALSE(w.Frame1->isVisible());

    dialogs->clear();
    // A dropped table is reported by name when printing Modo 1 reaches it.
    m.DBIndicatori->dropTable("cognitivB1");
    PremiPulsante(*w.CMDSTAMPA);
    PremiPulsante(*w.cmdprimo);
    EXPECT_EQ(dialogs->texts(), QStringList({"La tabella 'cognitivB1' non esiste."}));
}

} // namespace

namespace {

// A table the library lost cannot be shown: the label highlighted stays the one of the table the
// grid still shows, which its edits and its print go to.
TEST_F(GridModificaFLESTest, ATableThatCannotBeShownLeavesTheHighlightOnTheTableShown)
{
    GridModificaFLES &w = apri();
    // Dropped after opening, so the click fails only when the window tries to read the table.
    m.DBIndicatori->dropTable("cognitivA2");
    dialogs->clear();
    QTest::mouseClick(w.LabCOGA2, Qt::LeftButton);
    // One dialog; the grid, tabella() and the red label all stay on socioaffettiv1.
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(w.tabella(), "socioaffettiv1");
    EXPECT_EQ(frasi(), QStringList({"a", "b", "c", ""}));
    EXPECT_EQ(w.LabSA1->sfondo(), QColor(255, 0, 0));
    EXPECT_NE(w.LabCOGA2->sfondo(), QColor(255, 0, 0));
}

} // namespace
