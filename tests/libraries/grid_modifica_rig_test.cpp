/*
 * Drives the rigid-model and exam descriptor editor, checking the grid DataGrid2, the stored rows
 * read back with righeIndicatori, the dialogs and the printout. SetUp writes classeAq1 with groups
 * 1 and 2 and the reserved group 20, plus the one-row exam tables colloquioesame and finaleesame.
 * Menu entries open the window in edit mode (Frame2, ComboModifica) or print mode (Frame1,
 * ComboStampa). Cells written with scriviInCella reach the table as the cursor moves on; Command2
 * reads the table again, Command3 checks and repairs it, and CmdStamp prints the chosen table.
 */
#include "common/fixtures.h"
#include "common/programs.h"
#include "common/screens.h"
#include "common/write_failures.h"
#include "libraries/data_grid.h"
#include "libraries/grid_modifica_rig.h"
#include "libraries/library_menus.h"
#include "library_tables.h"
#include "platform/printer/recording_device.h"
#include "platform/ui/screen.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class GridModificaRigTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        // Group 20 is stored between groups 1 and 2, so both hiding and ordering by group are
        // exercised.
        creaTabellaIndicatori(*m.DBIndicatori, "classeAq1",
                              {{1, 0, "Comportamento", "L'alunn# è", "corrett#."},
                               {1, 1, {}, {}, "vivace."},
                               {20, 0, "Riservata", {}, "nascosta."},
                               {2, 0, "Impegno", {}, "costante."},
                               {2, 1, {}, {}, "saltuario."},
                               {2, 2, {}, {}, "scarso."}});
        // These exam tables sit at combo indices 6 and 7 in the tests below.
        creaTabellaIndicatori(*m.DBIndicatori, "colloquioesame", {{1, 0, "Sicurezza", "Il candidato", "sicuro."}});
        creaTabellaIndicatori(*m.DBIndicatori, "finaleesame", {{1, 0, "Lavoro", "-", "Ha lavorato."}});
    }

    GridModificaRig &apri()
    {
        AggiornaModRigido(m);
        return m.finestra<GridModificaRig>();
    }

    QStringList frasi() { return colonnaGriglia(*m.finestra<GridModificaRig>().DataGrid2, "indicatore"); }
};

TEST_F(GridModificaRigTest, EditModeShowsTheTableButGroup20)
{
    GridModificaRig &w = apri();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Frame2->isVisible());
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_TRUE(w.Adodc2->isVisible());
    EXPECT_EQ(w.ComboModifica->currentText(), "descrittori del Livello 1 Modo 1");
    // Group 20's row is left out, and the other rows follow by group and ordine.
    EXPECT_EQ(frasi(), QStringList({"corrett#.", "vivace.", "costante.", "saltuario.", "scarso.", ""}));
    auto *modello = w.DataGrid2->modello();
    QStringList intestazioni;
    // Only visible columns are compared, so columns the model holds but hides do not count.
    for (int c = 0; c < modello->columnCount(); ++c)
        if (!w.DataGrid2->isColumnHidden(c))
            intestazioni.append(modello->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(intestazioni, QStringList({"tipo", "ordine", "area", "inizio frase", "indicatore"}));
    EXPECT_TRUE(m.MenuAbilitati);
}

TEST_F(GridModificaRigTest, EditsAddsAndDeletesGoToTheTable)
{
    GridModificaRig &w = apri();
    scriviInCella(*w.DataGrid2, 1, "indicatore", "molto vivace.", 2, "indicatore");
    // Editing a shown row writes it at once; position 1 in storage holds "vivace.".
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1")[1], "1 1 -|-|molto vivace.");

    // Row 5 is the empty last row, so typing group, place and phrase there adds the row "2 3".
    scriviInCella(*w.DataGrid2, 5, "tipo", "2", 5, "ordine");
    scriviInCella(*w.DataGrid2, 5, "ordine", "3", 5, "indicatore");
    scriviInCella(*w.DataGrid2, 5, "indicatore", "assente.", 0, "tipo");
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1").last(), "2 3 -|-|assente.");

    w.DataGrid2->selectRow(3);
    QTest::keyClick(w.DataGrid2, Qt::Key_Delete);
    // Seven stored rows less the deleted one, with group 20's row still counted.
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1").size(), 6);
    EXPECT_FALSE(righeIndicatori(*m.DBIndicatori, "classeAq1").join(",").contains("saltuario"));
    EXPECT_EQ(frasi(), QStringList({"corrett#.", "molto vivace.", "costante.", "scarso.", "assente.", ""}));
}

TEST_F(GridModificaRigTest, CheckAndRepairRenumbersTheTableGroup20Included)
{
    // Breaks the numbering: group 2 gets 5, 5 and 9, and the reserved row gets 4 and loses its
    // title.
    m.DBIndicatori->execute("UPDATE classeAq1 SET ordine = ? WHERE indicatore = ?", {5, "costante."});
    m.DBIndicatori->execute("UPDATE classeAq1 SET ordine = ?, area = NULL WHERE indicatore = ?", {5, "saltuario."});
    m.DBIndicatori->execute("UPDATE classeAq1 SET ordine = ? WHERE indicatore = ?", {9, "scarso."});
    m.DBIndicatori->execute("UPDATE classeAq1 SET ordine = ?, area = NULL WHERE indicatore = ?", {4, "nascosta."});
    GridModificaRig &w = apri();
    PremiPulsante(*w.Command3);
    const QStringList righe = righeIndicatori(*m.DBIndicatori, "classeAq1");
    // Group 20 is renumbered too, and a placeholder replaces its lost title.
    EXPECT_EQ(righe[2], "20 0 INSERIRE TITOLO4|-|nascosta.");
    EXPECT_EQ(righe[5], "2 2 -|-|scarso.");
    // The two rows numbered 5 become 0 and 1 in the order read; the group keeps one title.
    QStringList gruppo2 = {righe[3], righe[4]};
    gruppo2.sort();
    EXPECT_TRUE(gruppo2 == QStringList({"2 0 Impegno|-|costante.", "2 1 -|-|saltuario."})
                || gruppo2 == QStringList({"2 0 INSERIRE TITOLO1|-|saltuario.", "2 1 Impegno|-|costante."}))
        << gruppo2.join(" / ").toStdString();
    // The grid shows the repaired numbering: 0 and 1 for group 1, then 0, 1 and 2 for group 2.
    EXPECT_EQ(colonnaGriglia(*w.DataGrid2, "ordine"), QStringList({"0", "1", "0", "1", "2", ""}));
    // The repair happens without any dialog.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// A row added with its group or place left empty gets them as it is written: it stays in the grid
// after the table is read again, and the check keeps every area's title where it was.
TEST_F(GridModificaRigTest, AnAddedRowGetsItsGroupAndPlaceAndTheCheckKeepsTheTitles)
{
    struct Caso {
        const char *nome;
        QList<std::pair<QString, QString>> celle; // typed in this order
        QString riga;                              // as stored
    };
    // Each case depends on the rows added before it: "preciso." joins the area that "Metodo"
    // opened.
    const QList<Caso> casi = {
        {"only its phrase", {{"indicatore", "nuova."}}, "2 3 -|-|nuova."},
        {"its group and phrase", {{"tipo", "1"}, {"indicatore", "educato."}}, "1 2 -|-|educato."},
        {"a new area's title first", {{"area", "Metodo"}, {"indicatore", "ordinato."}}, "3 0 Metodo|-|ordinato."},
        {"after it, a phrase", {{"indicatore", "preciso."}}, "3 1 -|-|preciso."},
    };
    GridModificaRig &w = apri();
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // righeDati counts the data rows, so it indexes the empty row after them.
        const int nuova = w.DataGrid2->modello()->righeDati();
        for (const auto &[campo, testo] : caso.celle)
            scriviInCella(*w.DataGrid2, nuova, campo, testo, nuova, "indicatore" == campo ? "tipo" : "indicatore");
        w.DataGrid2->vaiACella(0, "tipo");
        // Without a group, the row joins the last group after its last place. With group 1 it
        // takes the next place there, and an area typed first opens group 3 at 0.
        EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1").last(), caso.riga);
        PremiPulsante(*w.Command2);
        // The stored row's phrase, after the second "|", must still be in the grid once the table
        // is read again.
        EXPECT_TRUE(frasi().contains(caso.riga.section('|', 2))) << frasi().join(", ").toStdString();
    }
    const QStringList prima = righeIndicatori(*m.DBIndicatori, "classeAq1");
    // The check finds nothing to change, because the added rows already hold valid places and
    // titles.
    PremiPulsante(*w.Command3);
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1"), prima);
    EXPECT_EQ(frasi(), QStringList({"corrett#.", "vivace.", "educato.", "costante.", "saltuario.", "scarso.",
                                    "nuova.", "ordinato.", "preciso.", ""}));
}

TEST_F(GridModificaRigTest, ApplyingMovesReadsTheTableInItsNewOrder)
{
    GridModificaRig &w = apri();
    // Changing ordine leaves the row where it is until Command2 reads the table again.
    scriviInCella(*w.DataGrid2, 2, "ordine", "7", 0, "tipo");
    EXPECT_EQ(frasi().mid(2, 3), QStringList({"costante.", "saltuario.", "scarso."}));
    PremiPulsante(*w.Command2);
    EXPECT_EQ(frasi().mid(2, 3), QStringList({"saltuario.", "scarso.", "costante."}));
    // Reading again sorts the rows but does not renumber them, so 7 stays 7.
    EXPECT_EQ(colonnaGriglia(*w.DataGrid2, "ordine").mid(2, 3), QStringList({"1", "2", "7"}));
}

// A new row the database refused is told once. Reading the table again ("Applica spostamenti")
// or deleting rows keeps it in the grid, typed and not written, until the database takes it;
// choosing another table names what it drops.
TEST_F(GridModificaRigTest, ARefusedNewRowIsToldOnceAndNeverDroppedWithoutAWord)
{
    GridModificaRig &w = apri();
    const QString rifiuto = "Il database non ha accettato la modifica.";
    const QStringList conLaNuova = {"corrett#.", "vivace.", "costante.", "saltuario.", "scarso.", "nuova."};
    // Makes writes to classeAq1 fail from here until RiparaScrittura.
    GuastaScrittura(*m.DBIndicatori, "classeAq1");
    scriviInCella(*w.DataGrid2, 5, "indicatore", "nuova.", 0, "tipo");
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith(rifiuto));

    dialogs->clear();
    PremiPulsante(*w.Command2);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(frasi(), conLaNuova);
    // The kept row is still marked as new in the vertical header.
    EXPECT_EQ(w.DataGrid2->modello()->headerData(5, Qt::Vertical).toString(), "*");
    // The deletion is tried, and its own refusal told.
    w.DataGrid2->selectRow(0);
    QTest::keyClick(w.DataGrid2, Qt::Key_Delete);
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith(rifiuto));
    EXPECT_EQ(frasi(), conLaNuova);

    dialogs->clear();
    RiparaScrittura(*m.DBIndicatori);
    // Once writes work again, editing a cell of the kept row writes the whole row, including the
    // group typed now.
    scriviInCella(*w.DataGrid2, 5, "tipo", "2", 0, "tipo");
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1").last(), "2 3 -|-|nuova.");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    GuastaScrittura(*m.DBIndicatori, "classeAq1");
    scriviInCella(*w.DataGrid2, 6, "indicatore", "altra.", 0, "tipo");
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    // Switching to index 6 drops the refused row and lists its typed values in the last dialog.
    emit w.ComboModifica->activated(6);
    EXPECT_EQ(dialogs->texts().last(), "La riga nuova della tabella 'classeAq1' non era stata accettata dal database: "
                                       "passando a un'altra tabella, questi suoi valori non sono stati conservati.\n\n"
                                       "indicatore: «altra.»");
    EXPECT_EQ(frasi(), QStringList({"sicuro.", ""}));
}

TEST_F(GridModificaRigTest, MenuEntriesOfTheExamTablesAndOfPrinting)
{
    AggiornaFinaleEsame(m);
    GridModificaRig &w = m.finestra<GridModificaRig>();
    // The final-exam entry opens on index 7.
    EXPECT_EQ(w.IndiceTabella, 7);
    EXPECT_EQ(w.ComboModifica->currentText(), "descrittori g. finale d'esame");
    EXPECT_EQ(frasi(), QStringList({"Ha lavorato.", ""}));

    StampaDescrittoriEsame(m);
    // The print entry shows only the print frame, with CmdStamp disabled until a table is chosen
    // and the grid on colloquioesame.
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_FALSE(w.Adodc2->isVisible());
    EXPECT_FALSE(w.CmdStamp->isEnabled());
    EXPECT_EQ(frasi(), QStringList({"sicuro.", ""}));
    // Unlike edit mode, print mode leaves the menus disabled.
    EXPECT_FALSE(m.MenuAbilitati);

    w.ComboStampa_Click(0);
    // Choosing table 0 for printing sets the title used on the printout and shows that table.
    EXPECT_EQ(w.TitoloGriglia, "del Livello 1 Modo 1");
    EXPECT_EQ(frasi().first(), "corrett#.");
}

// A missing table is reported once; the list and the grid stay on the table shown, which the
// check then walks.
TEST_F(GridModificaRigTest, AMissingTableIsReportedOnceAndTheGridStaysOnTheTableShown)
{
    // Dropped before the menu entry, so the window cannot show finaleesame and stays on index 0.
    m.DBIndicatori->dropTable("finaleesame");
    AggiornaFinaleEsame(m);
    GridModificaRig &w = m.finestra<GridModificaRig>();
    EXPECT_EQ(dialogs->texts(), QStringList({"La tabella 'finaleesame' non esiste."}));
    EXPECT_EQ(w.ComboModifica->currentIndex(), 0);
    EXPECT_EQ(frasi().value(0), "corrett#.");
    PremiPulsante(*w.Command3);
    // The first dialog is the expected report; mid(1) makes sure the check adds no further mention
    // of the dropped table.
    EXPECT_FALSE(dialogs->texts().mid(1).join(QLatin1Char('\n')).contains("finaleesame", Qt::CaseInsensitive))
        << dialogs->texts().mid(1).join('\n').toStdString();
}

TEST_F(GridModificaRigTest, MenuWritesWhatIsBeingTypedAndTheNextOpeningStartsAfresh)
{
    GridModificaRig &w = apri();
    // Index 6 is colloquioesame, whose only row is edited below.
    w.ComboModifica_Click(6);
    w.DataGrid2->vaiACella(0, "indicatore");
    w.DataGrid2->edit(w.DataGrid2->currentIndex());
    QTest::keyClick(editorAperto(*w.DataGrid2), Qt::Key_End);
    QTest::keyClicks(editorAperto(*w.DataGrid2), " Tranquillo.");
    DisabilitaMenu(m, &w);
    // CmdAnnulla commits the open edit first, as the stored row shows, then closes the window and
    // enables the menus.
    PremiPulsante(*w.CmdAnnulla);
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "colloquioesame")[0], "1 0 Sicurezza|Il candidato|sicuro. Tranquillo.");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m.MenuAbilitati);

    AggiornaModRigido(m);
    // The next opening starts on index 0 instead of the last table shown.
    EXPECT_EQ(w.IndiceTabella, 0);
    EXPECT_EQ(frasi().first(), "corrett#.");
}

TEST_F(GridModificaRigTest, LeavingWritesWhatIsBeingTypedAndAsksFirst)
{
    GridModificaRig &w = apri();
    w.DataGrid2->vaiACella(1, "indicatore");
    w.DataGrid2->edit(w.DataGrid2->currentIndex());
    QTest::keyClick(editorAperto(*w.DataGrid2), Qt::Key_End);
    QTest::keyClicks(editorAperto(*w.DataGrid2), "!");
    // No is the answer to the closing question, so the window stays, but the edit has already been
    // written.
    dialogs->answer(ui::No);
    PremiPulsante(*w.CmdEsco);
    EXPECT_EQ(dialogs->texts(), QStringList({"Vuoi chiudere l'applicazione?"}));
    EXPECT_EQ(righeIndicatori(*m.DBIndicatori, "classeAq1")[1], "1 1 -|-|vivace.!");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(GridModificaRigTest, PrintsTheChosenTableUnderItsTitle)
{
    printer::RecordingDevice dispositivo(1, 5);
    printer::Printer stampante(dispositivo);
    StampaDescrittoriRigidi(m);
    GridModificaRig &w = m.finestra<GridModificaRig>();
    w.impostaStampante(&stampante);
    w.ComboStampa_Click(0);
    // Choosing a table enables CmdStamp.
    ASSERT_TRUE(w.CmdStamp->isEnabled());
    PremiPulsante(*w.CmdStamp);
    // Group 20 is printed here, though the edit grid hides it.
    EXPECT_EQ(righeStampate(dispositivo),
              QStringList({"     Griglia del Livello 1 Modo 1", "", "Comportamento.", "     L'alunn# è...",
                           "0 corrett#.", "1 vivace.", "", "Impegno.", "0 costante.", "1 saltuario.", "2 scarso.", "",
                           "Riservata.", "0 nascosta.", "", ""}));
    EXPECT_EQ(dispositivo.documents().size(), 1);
    // After printing, CmdStamp is disabled again and exactly one document was produced.
    EXPECT_FALSE(w.CmdStamp->isEnabled());

    // The exam tables print under titles of their own.
    dispositivo.clear();
    // Index 7 prints under its exam title, and the opening phrase "-" prints as "     -...".
    w.ComboStampa_Click(7);
    PremiPulsante(*w.CmdStamp);
    EXPECT_EQ(righeStampate(dispositivo),
              QStringList({"     Griglia del giudizio finale d'esame", "", "Lavoro.", "     -...", "0 Ha lavorato.", "",
                           ""}));
}

TEST_F(GridModificaRigTest, PrintsThroughTheProgramSpoolIntoOnePdf)
{
    StampaDescrittoriRigidi(m);
    GridModificaRig &w = m.finestra<GridModificaRig>();
    // No printer was set on the window, so the print goes through the spool of Stampa().
    w.ComboStampa_Click(0);
    PremiPulsante(*w.CmdStamp);
    // Exactly one PDF is delivered, and its extracted text must hold the title, the opening phrase
    // and the last numbered phrase.
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    const QString letto = TestoPdf(pdf.first());
    EXPECT_TRUE(letto.contains("Griglia del Livello 1 Modo 1")) << qPrintable(letto);
    EXPECT_TRUE(letto.contains("L'alunn# è...")) << qPrintable(letto);
    EXPECT_TRUE(letto.contains("2 scarso.")) << qPrintable(letto);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join("|"));
}

// The editor over the tables that a first start creates, with their long phrases, in both modes.
TEST(GridModificaRigDefaults, ShowsTheShippedTableWithinTheScreen)
{
    QTemporaryDir cartella;
    // Copies the data that a first start creates into a temporary folder, so the test works on the
    // shipped tables and changes nothing outside it.
    CopiaDatiIniziali(cartella.path());
    Modscheda2 m(cartella.path());
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    AggiornaModRigido(m);
    GridModificaRig &w = m.finestra<GridModificaRig>();
    EXPECT_EQ(w.windowTitle(), "Descrittori del Modello Rigido e d'esame");
    // The shipped classeAq1 has more than ten rows outside group 20, and the grid must show
    // exactly those rows.
    const int righe = m.DBIndicatori->openRecordset("SELECT * FROM classeAq1 WHERE tipo <> 20")->recordCount();
    EXPECT_GT(righe, 10);
    EXPECT_EQ(w.DataGrid2->modello()->righeDati(), righe);
    const auto mostra = [&w] { ui::OccupaSchermo(w, 600); };
    ControllaSchermo(w, "gridmodificarig_modifica", mostra);

    StampaDescrittoriRigidi(m);
    // Print mode on table 6, checked against the screen the same way as edit mode.
    w.ComboStampa_Click(6);
    ASSERT_TRUE(w.Frame1->isVisible());
    ControllaSchermo(w, "gridmodificarig_stampa", mostra);
}

} // namespace

