/*
 * Tests the position editor of the print-settings window. Each test opens one of the window's
 * views (cover page, the term's judgement area, the minutes) and selects an object by emitting its
 * clicked signal. It then presses the move, size or enable buttons and reads back the site's
 * Stampa row through campo. That row is the fixture's m.RstStampa, so values written with
 * scriviStampa before a view opens are the ones the view loads. Messages are gathered by the
 * fixture's dialogs recorder, so an empty list shows that nothing was reported.
 */
#include "print_fixture.h"

#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastampa.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Selecting nothing and then pressing any of the buttons tested below gives this message.
const QString Seleziona = QStringLiteral("Seleziona col mouse l'oggetto di cui devi modificare la posizione.");

class PositionEditor : public PrintFixture {
protected:
    // The window is taken from the shared state m once per test, and every step of the test acts
    // on that same instance.
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();

    // Reads a field of the site's Stampa row as a number; a Null field reads as 0.
    double campo(const QString &nome) { return m.RstStampa->value(nome).toDouble(); }
    // k indexes the window's cover items in their stored order.
    ui::EtichettaCliccabile *voce(int k) { return w.VociCopertina[size_t(k)]; }
};

} // namespace

TEST_F(PositionEditor, NothingSelectedChangesNothing)
{
    w.ApriPrimaPagina();
    // istsin is kept so the test can show that none of the clicks below moved the first cover
    // item.
    const double prima = campo("istsin");
    for (QPushButton *b : {w.Command1, w.Command2, w.Command5, w.Command6, w.CmdDISABILITA, w.CmdRIABILITA})
        b->click();
    w.Command3_Click();
    // Six button clicks plus the direct Command3_Click call give seven identical messages.
    EXPECT_EQ(dialogs->texts(), QStringList(6, Seleziona) << Seleziona);
    EXPECT_EQ(campo("istsin"), prima);
}

TEST_F(PositionEditor, JudgementAreaOfTheTermMoves)
{
    m.NrTriQua = 2;
    w.ApriOpzioniGlobale();
    EXPECT_EQ(w.Label2->text(), "Impostazioni del 2° QUADRIMESTRE relative a: ScuolaDiRiserva per la stampa del GIUDIZIO GLOBALE");
    EXPECT_TRUE(w.AREAstampa->isVisibleTo(&w));
    EXPECT_FALSE(w.Framepag1->isVisibleTo(&w));
    EXPECT_FALSE(w.CmdDISABILITA->isVisibleTo(&w));
    const double sin = campo("sin"), sin2 = campo("sin2"), sin3 = campo("sin3"), des2 = campo("des2");
    // Selecting the area paints it in the selection colour, and the buttons below then act on it.
    emit w.AREAstampa->clicked();
    EXPECT_EQ(w.AREAstampa->sfondo(), FimpostaSTAMPA::coloreSelezionato());
    // Another term brought into use beside the open editor: it moves the area its title names.
    m.NrTriQua = 3;
    // Three clicks of 25 units each: sin2 grows by 75, while sin and sin3, the other terms'
    // fields, stay as they were.
    for (int i = 0; i < 3; ++i)
        w.Command2->click();
    EXPECT_EQ(campo("sin2"), sin2 + 75);
    EXPECT_EQ(campo("sin"), sin);
    EXPECT_EQ(campo("sin3"), sin3);
    EXPECT_EQ(w.posizione(w.AREAstampa).sinistra, sin2 + 75);
    // Command3 narrows the area from the right by one step: des2 drops by 25.
    w.Command3->click();
    EXPECT_EQ(campo("des2"), des2 - 25);
    // Disabling or enabling the area changes nothing.
    w.CmdDISABILITA_Click();
    EXPECT_EQ(campo("sin2"), sin2 + 75);
    // No message is shown, unlike with nothing selected, because the area still counts as
    // selected.
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(PositionEditor, CoverItemsOutOfThePrintKeepTheirMark)
{
    w.ApriPrimaPagina();
    emit voce(0)->clicked();
    const double sinistra = w.posizione(voce(0)).sinistra;
    w.CmdDISABILITA->click();
    // Disabling stores 1, the value NonStampata treats as out of the print, and paints the item
    // white.
    EXPECT_EQ(campo("istsin"), 1);
    EXPECT_EQ(voce(0)->sfondo(), FimpostaSTAMPA::coloreBianco());
    // Moved, it stays out of the print; its top moves with it.
    const double alto = campo("istal");
    // Command2 steps right and Command5 steps down by 25: the shown left and istal move, but the
    // stored left stays at the mark 1.
    w.Command2->click();
    w.Command5->click();
    EXPECT_EQ(campo("istsin"), 1);
    EXPECT_EQ(campo("istal"), alto + 25);
    EXPECT_EQ(w.posizione(voce(0)).sinistra, sinistra + 25);
    // Selecting another item leaves it white.
    emit voce(1)->clicked();
    EXPECT_EQ(voce(0)->sfondo(), FimpostaSTAMPA::coloreBianco());
    EXPECT_EQ(voce(1)->sfondo(), FimpostaSTAMPA::coloreSelezionato());

    // Opened again, it stands white at the left edge; put back, it stores 0.
    w.ApriPrimaPagina();
    // With istsin at 1, the loaded item is drawn at left 0.
    EXPECT_EQ(w.posizione(voce(0)).sinistra, 0);
    emit voce(0)->clicked();
    w.CmdRIABILITA->click();
    EXPECT_EQ(campo("istsin"), 0);
    EXPECT_EQ(voce(0)->sfondo(), w.coloreNormale());

    // A move never lands on the mark.
    m.RstStampa->edit();
    // gradosin 26 is one step above the mark: Command1 steps left, 26 − 25 would give 1, so 0 is
    // stored instead.
    m.RstStampa->setValue("gradosin", 26);
    m.RstStampa->update();
    w.ApriPrimaPagina();
    emit voce(1)->clicked();
    w.Command1->click();
    EXPECT_EQ(campo("gradosin"), 0);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(PositionEditor, MinutesEditor)
{
    // Known values for the minutes: val 1322 shows as a text top of 100 mm, and vsin 265 as a left
    // margin of 20 mm.
    scriviStampa("val", 1322);
    scriviStampa("vsin", 265);
    scriviStampa("vdes", 2515);
    scriviStampa("vcar", 11);
    scriviStampa("colloquiotop", QVariant());
    w.ApriOpzioniVerbale();
    EXPECT_EQ(w.Stato.AltoTesto, 100);
    EXPECT_EQ(m.MargineSin, 20);
    EXPECT_EQ(m.MargineDes, 20);
    EXPECT_EQ(m.DimCarGiudizio, 11);
    EXPECT_EQ(w.Label8->text(), "227 mm"); // empty: 3000
    EXPECT_EQ(w.Label9->text(), "37 mm");
    EXPECT_TRUE(w.Frame4->isVisibleTo(&w));

    const double dimCar = campo("DimCar");
    // In the minutes view the chosen size goes to vcar and DimCarGiudizio; DimCar, the cover's
    // size, keeps its value.
    w.ComboOPZIONI_Click("12");
    EXPECT_EQ(campo("vcar"), 12);
    EXPECT_EQ(campo("DimCar"), dimCar);
    EXPECT_EQ(m.DimCarGiudizio, 12);

    // Raising the interview item steps it up by 50 units, from the empty value 3000 to 2950, and
    // its label from 227 to 223 mm.
    w.CmdAAlto->click();
    EXPECT_EQ(campo("colloquiotop"), 2950);
    EXPECT_EQ(w.Label8->text(), "223 mm");
    // Label5[1] selects the final-exam item, and CmdBasso lowers it to a stored 550, shown as 41
    // mm.
    emit w.Label5[1]->clicked();
    w.CmdBasso->click();
    EXPECT_EQ(campo("finaleesametop"), 550);
    EXPECT_EQ(w.Label9->text(), "41 mm");

    // The orientation label has no width.
    emit w.LabOrienta->clicked();
    const double vdes = campo("vdes");
    // With the orientation label selected, Command4 leaves vdes as it was.
    w.Command4->click();
    EXPECT_EQ(campo("vdes"), vdes);

    // A position the field cannot hold is reported and the label keeps its text.
    scriviStampa("finaleesametop", 32767);
    w.CmdBasso->click();
    EXPECT_EQ(campo("finaleesametop"), 32767);
    EXPECT_EQ(w.Label9->text(), "41 mm");
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Non è stato possibile salvare la nuova posizione"));

    // The font size of the cover editor goes to DimCar.
    w.ApriPrimaPagina();
    // Reopened as the cover editor, the same combo writes DimCar and leaves the minutes' vcar at
    // 12.
    w.ComboOPZIONI_Click("14");
    EXPECT_EQ(campo("DimCar"), 14);
    EXPECT_EQ(campo("vcar"), 12);
}

// The minutes' editor writes the fields of the minutes, not those of the report card's judgement.
TEST_F(PositionEditor, AnEditorWritesItsOwnFields)
{
    w.ApriOpzioniVerbale();
    const double dimCar = campo("DimCar"), vsin = campo("vsin"), sin = campo("sin");
    w.ComboOPZIONI_Click("13");
    EXPECT_EQ(campo("vcar"), 13);
    EXPECT_EQ(campo("DimCar"), dimCar);
    // In the minutes view, moving AREAstampa writes vsin, not sin of the judgement area.
    emit w.AREAstampa->clicked();
    w.Command2->click();
    EXPECT_EQ(campo("vsin"), vsin + 25);
    EXPECT_EQ(campo("sin"), sin);
}

TEST_F(PositionEditor, ColoursAfterLoading)
{
    // natosin 1 marks the sixth cover item as out of the print.
    scriviStampa("natosin", 1);
    w.ApriPrimaPagina();
    EXPECT_EQ(voce(5)->sfondo(), FimpostaSTAMPA::coloreBianco());
    EXPECT_EQ(w.posizione(voce(5)).sinistra, 0);
    EXPECT_EQ(w.posizione(voce(0)).sinistra, campo("istsin"));
    // Colore repaints the items: the excluded item stays white, while the first item, in the
    // print, takes the normal colour.
    w.Colore();
    EXPECT_EQ(voce(5)->sfondo(), FimpostaSTAMPA::coloreBianco());
    EXPECT_EQ(voce(0)->sfondo(), w.coloreNormale());
}
