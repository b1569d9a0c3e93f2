/*
 * Drives the objectives window through its buttons and checks what it shows, what it stores in the
 * per-level selection tables and what it says. SetUp makes the five selection tables and eight
 * objective lists of two lines each, named after their list, so every view has known rows. apri
 * sets the school grade and year before calling ModificaObiettivi, which picks the starting level,
 * list and subject column from them. The tests then press buttons, type into Text1 and save with
 * Command2, reading the database back with valoreSelezione and the dialogs through their recorded
 * texts.
 */
#include "common/fixtures.h"
#include "common/screens.h"
#include "platform/ui/clickable_label.h"
#include "libraries/data_grid.h"
#include "libraries/fobiettivi.h"
#include "libraries/library_menus.h"
#include "libraries/objective_tables.h"
#include "libraries/objective_text_box.h"
#include "library_tables.h"
#include "platform/printer/recording_device.h"
#include "platform/ui/screen.h"
#include "shared/window_services.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace libraries;

namespace {

// Button colours the tests compare: the chosen subject button shows Rosso and the other subjects
// Arancio, while Command6 and Command7 are compared to Rosso and Rosa on opening.
const QColor Rosso(255, 128, 128);
const QColor Rosa(255, 128, 255);
const QColor Arancio(255, 192, 128);

class FObiettiviTest : public SharedStateTest {
protected:
    // Runs before every test opens the window, so the lists and tables exist when
    // ModificaObiettivi reads them.
    void SetUp() override
    {
        for (int livello = 0; livello <= 4; ++livello)
            creaTabellaSelezione(*m.DBObiettivi, TabellaSelezione(livello));
        for (const char *lista : {"obelempriita", "obelemsecita", "obmedie12ita", "obmedie3ita", "obmedie3geo",
                                  "obmedie122lc", "obmediecomp", "obelemaffet"})
            creaLista(*m.DBObiettivi, lista, {QStringLiteral("%1 uno").arg(lista), QStringLiteral("%1 due").arg(lista)});
    }

    // The grade and year must be set before ModificaObiettivi, which reads them to choose the
    // level. The tests rely on a second opening reaching the same window that the first returned.
    FObiettivi &apri(const QString &grado, int anno)
    {
        m.GradoScuola = grado;
        m.AnnoCorso = qint16(anno);
        ModificaObiettivi(m);
        return m.finestra<FObiettivi>();
    }

    // The Button role of the palette, which is where the tests read the colour.
    QColor colore(QPushButton *b) { return b->palette().color(QPalette::Button); }
    // The obiettivi column of the grid from top to bottom, ending with the grid's empty last row.
    QStringList lista() { return colonnaGriglia(*m.finestra<FObiettivi>().DataGrid1, "obiettivi"); }
};

TEST_F(FObiettiviTest, OpensOnTheLevelOfTheCurrentClass)
{
    // Secondaria year 3 opens on level 4 with list obmedie3ita and column "ita", saves in
    // "matrice" mode, and keeps the print choice closed.
    FObiettivi &w = apri("Scuola Secondaria di I grado", 3);
    EXPECT_EQ(w.Livello, 4);
    EXPECT_EQ(w.SorgenteDati, "obmedie3ita");
    EXPECT_EQ(lista(), QStringList({"obmedie3ita uno", "obmedie3ita due", ""}));
    EXPECT_TRUE(w.DataGrid1->isVisible());
    EXPECT_EQ(w.Text1->testo(), "*");
    EXPECT_EQ(w.CampoMateria, "ita");
    EXPECT_EQ(w.ModoSalvataggio, "matrice");
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_EQ(colore(w.Command6), Rosso);
    EXPECT_EQ(colore(w.Command7), Rosa);
    EXPECT_EQ(colore(w.Command1[0]), Rosso);
    EXPECT_EQ(colore(w.Command1[1]), Arancio);
    EXPECT_TRUE(w.Command1[4]->isEnabled());
}

// A column never stored shows "*" or nothing by level; SALVA with nothing typed leaves it as it is.
TEST_F(FObiettiviTest, AColumnNeverStoredShowsAStarOrNothingByLevelAndSavesNothingUntyped)
{
    FObiettivi &w = apri("Scuola Primaria", 1);
    // The box text expected on levels 0 to 4 when the column was never stored: "*" for 0, 1 and 4,
    // empty for 2 and 3.
    const QStringList attesi = {"*", "*", "", "", "*"};
    for (int livello = 0; livello <= 4; ++livello) {
        PremiPulsante(*w.pulsanteLivello(livello));
        EXPECT_EQ(w.Text1->testo(), attesi[livello]) << livello;
        // Command1[4] is offered only from level 3 up, and the grid is hidden only on level 0.
        EXPECT_EQ(w.Command1[4]->isEnabled(), livello >= 3) << livello;
        EXPECT_EQ(w.DataGrid1->isVisible(), livello != 0) << livello;
        PremiPulsante(*w.Command2);
        // Saving the untouched default writes nothing: the column stays Null, so the box shows the
        // same default afterwards.
        EXPECT_EQ(valoreSelezione(*m.DBObiettivi, TabellaSelezione(livello), "ita"), QVariant()) << livello;
        EXPECT_EQ(w.Text1->testo(), attesi[livello]) << livello;
    }
}

TEST_F(FObiettiviTest, SubjectsAndTopicsLoadTheirListAndSaveTheirColumn)
{
    FObiettivi &w = apri("Scuola Secondaria di I grado", 1);
    // On Secondaria year 1, Command1[4] loads list obmedie122lc and column "2lc", turns red, and
    // sets Command1[0] back to orange.
    PremiPulsante(*w.Command1[4]);
    EXPECT_EQ(w.SorgenteDati, "obmedie122lc");
    EXPECT_EQ(w.CampoMateria, "2lc");
    EXPECT_EQ(colore(w.Command1[4]), Rosso);
    EXPECT_EQ(colore(w.Command1[0]), Arancio);
    w.Text1->impostaTesto("Comprendere\r\nbrevi testi.");
    // Cleared so that only this save's message is compared.
    dialogs->clear();
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, "obiettiviselmedie12", "2lc"), QVariant("Comprendere\r\nbrevi testi."));
    EXPECT_EQ(dialogs->texts(), QStringList({"Gli obiettivi sono stati salvati."}));

    // Back on the subject, the stored text comes back.
    PremiPulsante(*w.Command1[0]);
    // Command1[0] brings back column "ita", never stored on this level, which shows as empty here.
    EXPECT_EQ(w.Text1->testo(), "");
    PremiPulsante(*w.Command1[4]);
    EXPECT_EQ(w.Text1->testo(), "Comprendere\r\nbrevi testi.");

    // On the opening level, Command1[12] loads obmediecomp with its grid; after Command6 the same
    // button loads the same list but hides the grid.
    PremiPulsante(*w.Command1[12]);
    EXPECT_EQ(w.SorgenteDati, "obmediecomp");
    EXPECT_TRUE(w.DataGrid1->isVisible());
    PremiPulsante(*w.Command6);
    PremiPulsante(*w.Command1[12]);
    EXPECT_EQ(w.SorgenteDati, "obmediecomp");
    EXPECT_FALSE(w.DataGrid1->isVisible());

    // Command3 moves to the primaria tables, where cmdEdAffet saves to column "eaf" of
    // obiettiviselelempri.
    PremiPulsante(*w.Command3);
    PremiPulsante(*w.cmdEdAffet);
    EXPECT_EQ(w.SorgenteDati, "obelemaffet");
    EXPECT_EQ(w.CampoMateria, "eaf");
    w.Text1->impostaTesto("Riconoscere le emozioni.");
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, "obiettiviselelempri", "eaf"), QVariant("Riconoscere le emozioni."));

    // Command7 followed by Command1[5] leaves the grid hidden and sets column "mat".
    PremiPulsante(*w.Command7);
    PremiPulsante(*w.Command1[5]);
    EXPECT_FALSE(w.DataGrid1->isVisible());
    EXPECT_EQ(w.CampoMateria, "mat");
}

// A save records as stored what the column reads back: an emptied box, stored as Null, reads back as
// the "*" of level 1, and the next save asks nothing. Only another writer's value is asked about, and
// only a save that wrote says that the objectives were saved.
TEST_F(FObiettiviTest, ASaveAsksOnlyOverAnotherWritersValueAndSaysSavedOnlyWhenItWrote)
{
    // Stored before opening, so the window reads "Leggere." itself and the first save finds no
    // other writer's value to ask about.
    m.DBObiettivi->execute("UPDATE obiettiviselelempri SET ita = 'Leggere.'");
    FObiettivi &w = apri("Scuola Primaria", 2);
    ASSERT_EQ(w.Livello, 1);
    // Reads the stored "ita" column of the level-1 table again at each call.
    const auto ita = [&] { return valoreSelezione(*m.DBObiettivi, "obiettiviselelempri", "ita"); };
    const QStringList salvati = {"Gli obiettivi sono stati salvati."};
    struct Passo {
        const char *scritto;
        QVariant archiviato; // what the column holds after SALVA
        bool detto;          // whether SALVA says that it saved
    };
    // A "*" typed over a column that reads as "*" is that column already: nothing is written.
    for (const Passo &p : {Passo{"", QVariant(), true}, Passo{"Scrivere.", "Scrivere.", true},
                           Passo{"", QVariant(), true}, Passo{"*", QVariant(), false},
                           Passo{"Contare.", "Contare.", true}}) {
        // Each step replaces the box, saves, then checks the column and whether the saved message
        // appeared. Each expectation depends on the step before it, so the order of the list
        // matters.
        w.Text1->impostaTesto(p.scritto);
        dialogs->clear();
        PremiPulsante(*w.Command2);
        EXPECT_EQ(ita(), p.archiviato) << p.scritto;
        EXPECT_EQ(dialogs->texts(), p.detto ? salvati : QStringList()) << p.scritto;
    }

    // Another writer: asked, and answered No, nothing is stored and the text is given back.
    m.DBObiettivi->execute("UPDATE obiettiviselelempri SET ita = 'Disegnare.'");
    w.Text1->impostaTesto("Cantare.");
    dialogs->clear();
    // The No answer is queued before the save, because the save asks about the newer value while
    // it runs.
    dialogs->answer(ui::No);
    PremiPulsante(*w.Command2);
    EXPECT_EQ(ita(), "Disegnare.");
    EXPECT_EQ(w.Text1->testo(), "Disegnare.");
    // Two dialogs: the question about the other window's value, then the one that hands back the
    // typed text.
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].contains("un'altra finestra ha salvato un nuovo valore di «Obiettivi»"));
    EXPECT_TRUE(dialogs->texts()[1].contains("Obiettivi: Cantare."));
    // Nothing typed: nothing is written, and nothing said.
    dialogs->clear();
    // The box now holds what is stored, so this save finds nothing to write.
    PremiPulsante(*w.Command2);
    EXPECT_EQ(dialogs->texts(), QStringList());
}

TEST_F(FObiettiviTest, TypedSubjectsAndTheAlternativeActivity)
{
    FObiettivi &w = apri("Scuola Primaria", 1);
    // Primaria year 1 opens on level 0.
    EXPECT_EQ(w.Livello, 0); // the first-class list
    PremiPulsante(*w.Command7);
    // CmdOraalt picks a save mode rather than a subject: on the first-class tables the mode and
    // column are "oralt", and on the primaria tables below they are "oraalt".
    PremiPulsante(*w.CmdOraalt);
    EXPECT_EQ(w.ModoSalvataggio, "oralt");
    EXPECT_FALSE(w.DataGrid1->isVisible());
    w.Text1->impostaTesto("Lettura.");
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, "obiettiviselelemprima", "oralt"), QVariant("Lettura."));

    PremiPulsante(*w.Command3);
    PremiPulsante(*w.CmdOraalt);
    EXPECT_EQ(w.ModoSalvataggio, "oraalt");
    w.Text1->impostaTesto("Musica.");
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, "obiettiviselelempri", "oraalt"), QVariant("Musica."));

    // The "opzionale3" mode writes column "opz3" while CampoMateria stays "ita", so here the save
    // mode, not the subject, picks the column written.
    PremiPulsante(*w.CmdOpz3);
    EXPECT_EQ(w.ModoSalvataggio, "opzionale3");
    w.Text1->impostaTesto("Teatro.");
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, "obiettiviselelempri", "opz3"), QVariant("Teatro."));
    EXPECT_EQ(w.CampoMateria, "ita");
}

TEST_F(FObiettiviTest, ASaveWithoutALevelIsRefused)
{
    // Infanzia has no level, so the window opens with Livello -1.
    FObiettivi &w = apri("Scuola dell'infanzia", 1);
    EXPECT_EQ(w.Livello, -1);
    w.Text1->impostaTesto("Testo.");
    PremiPulsante(*w.Command2);
    // The save is refused with this message, no level table gets the text, and the box keeps it.
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Non hai scelto il livello: clicca prima su uno dei pulsanti 'Elementari' o 'Medie'."}));
    for (int livello = 0; livello <= 4; ++livello)
        EXPECT_TRUE(valoreSelezione(*m.DBObiettivi, TabellaSelezione(livello), "ita").isNull());
    EXPECT_EQ(w.Text1->testo(), "Testo.");
}

TEST_F(FObiettiviTest, DoubleClickAppendsTheObjectiveAfterABlank)
{
    FObiettivi &w = apri("Scuola Primaria", 2);
    w.Text1->impostaTesto(QString());
    // Each double click appends a blank and the current cell's text, so starting from an empty box
    // the text begins with a blank.
    for (int volta = 0; volta < 2; ++volta) {
        w.DataGrid1->vaiACella(1, "obiettivi");
        w.DataGrid1_DblClick();
    }
    // On the ID column the cell's value is appended the same way, which adds " 1" here.
    w.DataGrid1->vaiACella(0, "ID");
    w.DataGrid1_DblClick();
    EXPECT_EQ(w.Text1->testo(), " obelempriita due obelempriita due 1");
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, "obiettiviselelempri", "ita"),
              QVariant(" obelempriita due obelempriita due 1"));
}

TEST_F(FObiettiviTest, TypingStopsAt400CharactersButAStoredTextIsShownWhole)
{
    FObiettivi &w = apri("Scuola Primaria", 2);
    // 398 characters leave room for two keys, so "d" is dropped at the 400 limit.
    w.Text1->impostaTesto(QString(398, 'a'));
    w.Text1->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.Text1, "bcd");
    EXPECT_EQ(w.Text1->testo(), QString(398, 'a') + "bc");
    // Text set from code is not cut to the limit, so a longer stored text shows whole.
    w.Text1->impostaTesto(QString(450, 'x'));
    EXPECT_EQ(w.Text1->testo().size(), 450);
}

TEST_F(FObiettiviTest, MenuReturnsAndTheNextOpeningStartsAfresh)
{
    // Primaria year 4 opens on level 2.
    FObiettivi &w = apri("Scuola Primaria", 4);
    EXPECT_EQ(w.Livello, 2);
    // The menus are disabled here; clicking Label2 closes the window and enables them again.
    DisabilitaMenu(m, &w);
    QTest::mouseClick(w.Label2, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m.MenuAbilitati);
    // A class with no grade reopens the same window from a clean state, with no level and no grid.
    apri("", 0);
    EXPECT_EQ(w.Livello, -1);
    EXPECT_FALSE(w.DataGrid1->isVisible());
}

TEST_F(FObiettiviTest, ItsMenuItemChosenAgainKeepsWhatWasTyped)
{
    FObiettivi &w = apri("Scuola Primaria", 2);
    // Command5 followed by subject 1 moves the window to level 3 with that subject's column.
    PremiPulsante(*w.Command5);
    w.Command1_Click(1);
    w.Text1->impostaTesto(QString());
    QTest::keyClicks(w.Text1, "Leggere ad alta voce");
    // Opening again while the window is shown keeps its level, subject and typed text instead of
    // starting on the class's level 1.
    apri("Scuola Primaria", 2);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Livello, 3);
    EXPECT_EQ(w.CampoMateria, MaterieConLista().at(1).colonna);
    EXPECT_EQ(w.Text1->testo(), QString("Leggere ad alta voce"));
    PremiPulsante(*w.Command2);
    EXPECT_EQ(valoreSelezione(*m.DBObiettivi, TabellaSelezione(3), MaterieConLista().at(1).colonna),
              QVariant("Leggere ad alta voce"));
    // The level-1 table, which a fresh opening would have used, stays Null.
    EXPECT_TRUE(valoreSelezione(*m.DBObiettivi, TabellaSelezione(1), MaterieConLista().at(1).colonna).isNull());
}

TEST_F(FObiettiviTest, FitsTheScreenWithItsListAndPrintChoiceOpen)
{
    FObiettivi &w = apri("Scuola Secondaria di I grado", 1);
    EXPECT_EQ(w.windowTitle(), "Obiettivi di apprendimento");
    // Label5 opens the print choice Frame2, and the screen check runs with both it and the grid
    // shown.
    QTest::mouseClick(w.Label5, Qt::LeftButton);
    ASSERT_TRUE(w.Frame2->isVisible());
    ASSERT_TRUE(w.DataGrid1->isVisible());
    ControllaSchermo(w, "fobiettivi", [&w] { ui::OccupaSchermo(w, 850); });
}

TEST_F(FObiettiviTest, PrintsThePageOrTheWholeLevel)
{
    // Collects the printed lines so that the test can read them back with righeStampate.
    printer::RecordingDevice dispositivo(1, 5);
    printer::Printer stampante(dispositivo);
    FObiettivi &w = apri("Scuola Primaria", 2);
    w.impostaStampante(&stampante);
    w.Text1->impostaTesto("Leggere ad alta voce.");
    PremiPulsante(*w.Command2);
    // CmdOpz1 switches the save mode to "opzionale1", so the next save in this test goes there.
    PremiPulsante(*w.CmdOpz1);

    QTest::mouseClick(w.Label5, Qt::LeftButton);
    EXPECT_TRUE(w.Frame2->isVisible());
    EXPECT_EQ(w.Option1[0]->text(),
              "Stampa gli obiettivi di Italiano presenti nella pagina (Quelli scelti + quelli ministeriali)");
    EXPECT_EQ(w.Option1[1]->text(),
              "Stampa gli obiettivi, di tutte le discipline, scelti per la scuola (Primaria classi 2° e 3°)");
    // Saved under the opzionale1 mode; the box is then given text that is never saved, which the
    // page print uses.
    w.Text1->impostaTesto("Cantare.");
    PremiPulsante(*w.Command2);
    w.Text1->impostaTesto("nel box");
    // Choosing the page print closes the choice and prints at once. It prints the box text as
    // shown, not what is stored, then the two national objectives of the list.
    QTest::mouseClick(w.Option1[0], Qt::LeftButton);
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_EQ(righeStampate(dispositivo),
              QStringList({"Obiettivi della Scuola Primaria - Classi 2° e 3° ", "",
                           " - Obiettivi che verranno stampati sulla scheda per: ITALIANO", "nel box", "",
                           " - Obiettivi dei programmi nazionali:", "obelempriita uno", "", "obelempriita due", "", "",
                           ""}));

    // The whole level: the columns that hold objectives; the save mode stays.
    dispositivo.clear();
    // "*" and empty columns are left out of the whole-level print, while "eaf" is printed under
    // its subject name.
    m.DBObiettivi->execute("UPDATE obiettiviselelempri SET ing = '*', sto = '', eaf = 'Emozioni.'");
    w.Option1_Click(1);
    EXPECT_EQ(righeStampate(dispositivo),
              QStringList({"Obiettivi della Scuola Primaria - Classi 2° e 3° ", "", "", "Italiano",
                           "Leggere ad alta voce.", "", "", "", "Cantare.", "", "", "Educazione all'affettività",
                           "Emozioni.", ""}));
    // Printing does not change the save mode chosen before it.
    EXPECT_EQ(w.ModoSalvataggio, "opzionale1");

    dispositivo.clear();
    // After Command7, the page print's heading names the first class.
    PremiPulsante(*w.Command7);
    w.Option1_Click(0);
    EXPECT_EQ(righeStampate(dispositivo).first(), "Obiettivi della Scuola Primaria - Classe PRIMA ");
}

} // namespace
