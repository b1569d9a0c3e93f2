/*
 * Drives the pupil register window as the main window opens it, then reads the stored rows back
 * from the database to check what reached them. Each test starts the program on site Nord with
 * avvia, opens the register through apri, and acts on it with mouse clicks, key presses and button
 * presses. Results are checked both on the window and on the rows that righe returns for one term
 * of the class. The clic and cella helpers number pupil rows and field columns from 1 and take one
 * away to reach the grid model's index.
 */
#include "classes_fixture.h"

#include "classes/frmaggiornaalunni.h"
#include "classes/open_class.h"
#include "classes/pupil_register.h"
#include "common/write_failures.h"
#include "main/favvio.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Site Nord with its class 2A_2026_27_Nord; the tests find it holding Alunno01 to Alunno03 in both
// term 1 and term 2.
class RegistroTest : public ClassiTest {
protected:
    RegistroTest()
    {
        sede("Nord", "QUADRIMESTRE", "Scuola Secondaria di I grado");
        classe("2A_2026_27_Nord", 3, {1, 2});
        // Makes this class the school's current class; the register's Label5 then shows its name.
        m.DBScuola->execute("UPDATE scuola SET classe = '2A_2026_27_Nord' WHERE aliassede = 'Nord'");
    }

    // The register opened from the main window's menu, shown and active.
    frmAggiornaAlunni &apri(Favvio &f)
    {
        f.mnTabAlunni_Click();
        frmAggiornaAlunni &r = m.finestra<frmAggiornaAlunni>();
        // The tests move focus between boxes to make the register store them, so they wait until
        // the window is active and focus changes reach its widgets.
        r.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&r));
        return r;
    }

    // A cell clicked with the mouse (pupil rows and field columns from 1, as the grid numbers them).
    void clic(frmAggiornaAlunni &r, int riga, int colonna)
    {
        // clic(r, 1, 2), for instance, reaches model row 0 and column 1, which is the first
        // pupil's surname cell.
        const QModelIndex cella = r.MSFlexGrid1->model()->index(riga - 1, colonna - 1);
        // Scrolling first puts the cell inside the viewport; a far column such as 47 would
        // otherwise give a rect off screen, and the press would miss it.
        r.MSFlexGrid1->scrollTo(cella);
        QTest::mouseClick(r.MSFlexGrid1->viewport(), Qt::LeftButton, {},
                          r.MSFlexGrid1->visualRect(cella).center());
    }

    QString cella(frmAggiornaAlunni &r, int riga, int colonna)
    {
        return r.MSFlexGrid1->model()->index(riga - 1, colonna - 1).data().toString();
    }

    // The term's surnames, in the order righe returns the rows.
    QStringList cognomi(const QString &tabella, int termine)
    {
        QStringList elenco;
        const Rst r = righe(tabella, termine);
        for (r->moveFirst(); !r->eof(); r->moveNext())
            elenco.append(r->text("cognome"));
        return elenco;
    }
};

TEST_F(RegistroTest, ASurnameTypedAndLeftIsStoredAndTheSamePupilStaysCurrent)
{
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    EXPECT_FALSE(f.menuPrincipale("mnScuola")->menuAction()->isEnabled());
    EXPECT_EQ(r.Label5->text(), "2A_2026_27_Nord");
    EXPECT_EQ(cella(r, 1, 2), "Alunno01");

    clic(r, 1, 2);
    EXPECT_EQ(r.TxtNome->text(), "Alunno01");
    r.TxtNome->setFocus();
    r.TxtNome->selectAll();
    QTest::keyClicks(r.TxtNome, "D'Angelo");
    // Leaving the surname box is what stores it; the rows below are read only after the focus
    // moves.
    r.TxtNom2->setFocus();
    EXPECT_EQ(cognomi("2A_2026_27_Nord", 1), QStringList({"Alunno02", "Alunno03", "D'Angelo"}));
    // Only term 1 changes; term 2 still holds Alunno01.
    EXPECT_EQ(cognomi("2A_2026_27_Nord", 2), QStringList({"Alunno01", "Alunno02", "Alunno03"}));
    // The grid follows the surname order and the boxes stay on the pupil just changed.
    EXPECT_EQ(cella(r, 3, 2), "D'Angelo");
    // rigaCorrente counts from 0 while cella counts from 1, so grid row 3 is current row 2.
    EXPECT_EQ(r.rigaCorrente(), 2);
    EXPECT_EQ(r.TxtNom2->text(), "Nome1");

    // A first name typed next goes to the same pupil.
    r.TxtNom2->selectAll();
    QTest::keyClicks(r.TxtNom2, "Lia");
    r.TxtDove->setFocus();
    const Rst primo = righe("2A_2026_27_Nord", 1);
    // The surname list above puts D'Angelo last in term 1, so the last row is the pupil just
    // changed.
    primo->moveLast();
    EXPECT_EQ(primo->text("nome"), "Lia");

    // A date that cannot be read is refused and the stored one shown again.
    r.TxtNascita->setFocus();
    QTest::keyClicks(r.TxtNascita, "31/02/2015");
    r.TxtDove->setFocus();
    EXPECT_EQ(dialogs->texts().size(), 1);
    // A single message appears and the box ends up empty, which is the stored date shown again.
    EXPECT_TRUE(r.TxtNascita->text().isEmpty());
    r.TxtNascita->setFocus();
    QTest::keyClicks(r.TxtNascita, "3/2/2015");
    r.TxtDove->setFocus();
    // The accepted date is shown back with two-digit day and month.
    EXPECT_EQ(r.TxtNascita->text(), "03/02/2015");

    // Moving with the bar stores what the box holds first.
    r.TxtDove->setFocus();
    QTest::keyClicks(r.TxtDove, "Bari");
    QTest::mouseClick(r.Data1Primo, Qt::LeftButton);
    EXPECT_EQ(r.rigaCorrente(), 0);
    EXPECT_EQ(r.TxtNome->text(), "Alunno02");
    // Bari sits in D'Angelo's row even though the bar moved the current row to the first pupil, so
    // it was stored before the move.
    EXPECT_EQ(cella(r, 3, 5), "Bari");

    PremiPulsante(*r.cmdmenu);
    EXPECT_TRUE(r.isHidden());
    EXPECT_TRUE(f.menuPrincipale("mnScuola")->menuAction()->isEnabled());
    // Leaving through the menu button hides the window, unlocks the main menu and leaves RstAlunni
    // holding the class's three pupils.
    EXPECT_EQ(m.RstAlunni->recordCount(), 3);

    // Opened again, it shows what was stored, and it locks the menus again.
    apri(f);
    EXPECT_FALSE(f.menuPrincipale("mnScuola")->menuAction()->isEnabled());
    EXPECT_EQ(cella(r, 3, 2), "D'Angelo");
    EXPECT_EQ(cella(r, 3, 3), "Lia");
    EXPECT_EQ(cella(r, 3, 4), "03/02/2015");
    EXPECT_EQ(r.TxtNome->text(), "D'Angelo");
    EXPECT_EQ(r.TxtDove->text(), "Bari");
}

// The program's state taken down while a register box holds a correction and the focus: no handler
// runs on the window as it goes, and the correction is not stored.
TEST_F(RegistroTest, AWindowBeingDestroyedRunsNoHandler)
{
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    clic(r, 1, 2);
    r.TxtNome->setFocus();
    QTest::keyClicks(r.TxtNome, "Zeta");
    // The path is read before the state is reset, and the archive is then opened anew from it to
    // check what was really written.
    const QString valutazioni = m.percorsoDati(archivi::Valutazioni);
    stato.reset();
    const db::DatabasePtr archivio = db::openDatabase(valutazioni);
    const Rst righe =
        archivio->openRecordset("SELECT cognome FROM [2A_2026_27_Nord] WHERE quadrimestre = 1 ORDER BY cognome");
    // Ordered by surname, the first row still reads Alunno01, so what the box held never reached
    // the archive.
    EXPECT_EQ(righe->text("cognome"), "Alunno01");
}

TEST_F(RegistroTest, AddingAndRemovingPupils)
{
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    dialogs->clear();
    PremiPulsante(*r.CmdElimina);
    // Nothing is selected when the window opens, so removal is refused.
    EXPECT_EQ(dialogs->texts(), QStringList({"Non hai selezionato la riga da eliminare"}));

    PremiPulsante(*r.CmdAggiungi);
    ASSERT_EQ(r.MSFlexGrid1->model()->rowCount(), 4);
    const QString nuovo = r.TxtNome->text();
    EXPECT_TRUE(nuovo.startsWith("Cognome"));
    // mid(7) skips the seven letters of "Cognome", leaving the number the register appended.
    const int numero = nuovo.mid(7).toInt();
    EXPECT_GE(numero, 1);
    EXPECT_LE(numero, 999);
    const Rst aggiunto = m.DBValutazioni->openRecordset("SELECT * FROM [2A_2026_27_Nord] WHERE cognome = ?", {nuovo});
    ASSERT_EQ(aggiunto->recordCount(), 1);
    // The defaults a new row gets, code left null.
    for (const auto &[campo, valore] : QList<QPair<QString, QVariant>>{
             {"nome", "nome"}, {"quadrimestre", 1}, {"alias", "Nord"}, {"classe", 2}, {"sezione", "A"},
             {"anno", "2026_27"}, {"econ", "sì"}, {"nomeopz4", "Nessuna"}, {"scuola", "Scuola Secondaria di I grado"},
             {"codice", QVariant()}})
        EXPECT_EQ(aggiunto->value(campo), valore) << campo.toStdString();
    // No cell was selected, nor is the new pupil: the grid shows none.
    EXPECT_FALSE(r.MSFlexGrid1->currentIndex().isValid());
    dialogs->clear();
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(dialogs->texts(), QStringList({"Non hai selezionato la riga da eliminare"}));

    // Two pupils that share surname and name: the one selected goes, by its own row.
    riga("2A_2026_27_Nord", {{"codice", "X1"}, {"cognome", "Rossi"}, {"nome", "Ugo"}, {"quadrimestre", 1}});
    riga("2A_2026_27_Nord", {{"codice", "X2"}, {"cognome", "Rossi"}, {"nome", "Ugo"}, {"quadrimestre", 1}});
    PremiPulsante(*r.Cmdvisualizza);
    // The grid holds three Alunno rows, the new Cognome row and two Rossi Ugo rows, so the Rossi
    // rows are 5 and 6. Which one comes first is not fixed, so X2's row is found by its code in
    // column 1.
    const int secondo = cella(r, 5, 1) == "X2" ? 5 : 6;
    ASSERT_EQ(cella(r, secondo, 2), "Rossi");
    ASSERT_EQ(cella(r, secondo, 1), "X2");
    clic(r, secondo, 3);
    dialogs->clear();
    dialogs->answer(ui::Yes);
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(dialogs->texts(), QStringList({"Vuoi definitivamente togliere dalla classe Rossi Ugo ?"}));
    const Rst rossi = m.DBValutazioni->openRecordset("SELECT * FROM [2A_2026_27_Nord] WHERE cognome = 'Rossi'");
    ASSERT_EQ(rossi->recordCount(), 1);
    // The question names only Rossi Ugo, so the code that remains is the one proof of which row
    // was removed.
    EXPECT_EQ(rossi->text("codice"), "X1");

    // Only the term's row goes; a second press needs a new selection.
    clic(r, 2, 2);
    dialogs->answer(ui::Yes);
    PremiPulsante(*r.CmdElimina);
    // Grid row 2 is Alunno02; only its term-1 row is removed, and term 2 keeps it.
    EXPECT_FALSE(cognomi("2A_2026_27_Nord", 1).contains("Alunno02"));
    EXPECT_TRUE(cognomi("2A_2026_27_Nord", 2).contains("Alunno02"));
    dialogs->clear();
    // The removal cleared the selection, so a second press is refused.
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(dialogs->texts(), QStringList({"Non hai selezionato la riga da eliminare"}));
    dialogs->clear();
    PremiPulsante(*r.CmdCopiaCol);
    EXPECT_EQ(dialogs->texts(), QStringList({"devi prima selezionare, nella griglia, la cella il cui contenuto verrà "
                                             "copiato in tutta la colonna"}));
    // Alunno01, Alunno03, the added Cognome pupil and Rossi X1 are left.
    EXPECT_EQ(cognomi("2A_2026_27_Nord", 1).size(), 4);
}

TEST_F(RegistroTest, ColumnCopyReachesEveryPupilOfTheTermAndNoOther)
{
    // Only term 1 of Alunno03 differs, so the copied value "no" can be told apart from the default
    // "sì".
    m.DBValutazioni->execute("UPDATE [2A_2026_27_Nord] SET econ = 'no' WHERE cognome = 'Alunno03' AND quadrimestre = 1");
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    dialogs->clear();
    PremiPulsante(*r.CmdCopiaCol);
    EXPECT_EQ(dialogs->texts().size(), 1);

    // Column 47 is the religion field that ComboREL shows; row 3 is Alunno03 with "no".
    clic(r, 3, 47);
    EXPECT_EQ(r.ComboREL->currentText(), "no");
    PremiPulsante(*r.CmdCopiaCol);
    for (int termine : {1, 2}) {
        const Rst t = righe("2A_2026_27_Nord", termine);
        for (t->moveFirst(); !t->eof(); t->moveNext())
            EXPECT_EQ(t->text("econ"), termine == 1 ? "no" : "sì") << termine;
    }
    EXPECT_EQ(cella(r, 1, 47), "no");
}

// A move the register refuses (what a box holds cannot be stored: the file is held) leaves the grid's
// current cell and highlight on the cell the buttons act on, whether the mouse or the keys moved it.
// The pupils differ in every field the register reads, so that no cell of one passes for another's.
TEST_F(RegistroTest, ARefusedMoveLeavesTheHighlightOnTheCellTheButtonsActOn)
{
    // The default pupils are replaced by three that differ in every field, each stored in both
    // terms.
    m.DBValutazioni->execute("DELETE FROM [2A_2026_27_Nord]");
    const QList<QVariantMap> alunni = {
        {{"codice", "V1"}, {"cognome", "Verdi"}, {"nome", "Carlo"}, {"sex", "M"}, {"data_nascita", QDate(2014, 3, 1)},
         {"natoa", "Pisa"}, {"indirizzo", "Via Po 1"}, {"residenza", "Lucca"}},
        {{"codice", "B2"}, {"cognome", "Bianchi"}, {"nome", "Anna"}, {"sex", "F"}, {"data_nascita", QDate(2014, 7, 12)},
         {"natoa", "Siena"}, {"indirizzo", "Via Roma 2"}, {"residenza", "Prato"}},
        {{"codice", "R3"}, {"cognome", "Rossi"}, {"nome", "Ugo"}, {"sex", "M"}, {"data_nascita", QDate(2013, 11, 30)},
         {"natoa", "Arezzo"}, {"indirizzo", "Via Sole 3"}, {"residenza", "Empoli"}}};
    for (int termine : {1, 2})
        for (QVariantMap alunno : alunni) {
            alunno.insert("quadrimestre", termine);
            riga("2A_2026_27_Nord", alunno);
        }
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    const QAbstractItemModel &griglia = *r.MSFlexGrid1->model();
    // Grid rows and columns numbered as the register numbers them.
    const auto rigaDi = [&](const QString &cognome) {
        for (int i = 0; i < griglia.rowCount(); ++i)
            if (griglia.index(i, 1).data() == cognome)
                return i + 1;
        return 0;
    };
    const auto colonna = [&](const QString &campo) {
        for (int c = 0; c < griglia.columnCount(); ++c)
            if (griglia.headerData(c, Qt::Horizontal) == campo)
                return c + 1;
        return 0;
    };
    // The cell the grid shows selected, numbered as the register numbers it: its current cell, and the
    // only one highlighted.
    const auto mostrata = [&] {
        const QModelIndex corrente = r.MSFlexGrid1->currentIndex();
        EXPECT_EQ(r.MSFlexGrid1->selectionModel()->selectedIndexes(), QModelIndexList{corrente});
        return std::pair(corrente.row() + 1, corrente.column() + 1);
    };
    // A field of the term's rows, sorted.
    const auto valori = [&](const QString &campo, int termine) {
        QStringList elenco;
        const Rst t = righe("2A_2026_27_Nord", termine);
        for (t->moveFirst(); !t->eof(); t->moveNext())
            elenco << t->text(campo);
        elenco.sort();
        return elenco;
    };

    clic(r, rigaDi("Bianchi"), colonna("cognome"));
    const std::pair bianchi(rigaDi("Bianchi"), colonna("cognome"));
    r.TxtResidenza->setFocus();
    // Moving the cursor to the end without selecting makes the typing append, so the box reads
    // "Prato centro".
    r.TxtResidenza->end(false);
    QTest::keyClicks(r.TxtResidenza, " centro");
    {
        AttesaBreve attesa;
        // The file stays held only inside this block; leaving the block frees it, and the last
        // wait ends.
        FileTrattenuto trattenuto(m.percorsoDati(archivi::Valutazioni));
        dialogs->clear();
        clic(r, rigaDi("Verdi"), colonna("residenza"));
        EXPECT_TRUE(dialogs->texts().join('\n').contains("Non è stato salvato")) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(mostrata(), bianchi);
        // A key move is refused just like the mouse move.
        QTest::keyClick(r.MSFlexGrid1, Qt::Key_Down);
        EXPECT_EQ(mostrata(), bianchi);
    }
    EXPECT_EQ(r.TxtNome->text(), "Bianchi");
    // The refused move keeps what was typed in the box.
    EXPECT_EQ(r.TxtResidenza->text(), "Prato centro");

    // The file free, each button acts on the cell shown: what was typed is stored first.
    dialogs->clear();
    dialogs->answer(ui::No);
    // Answering No removes nobody, but the press still stores the typed residence first.
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(dialogs->texts(), QStringList({"Vuoi definitivamente togliere dalla classe Bianchi Anna ?"}));
    EXPECT_EQ(valori("residenza", 1), QStringList({"Empoli", "Lucca", "Prato centro"}));
    const auto [rigaMostrata, colonnaMostrata] = mostrata();
    EXPECT_EQ(std::pair(rigaMostrata, colonnaMostrata), bianchi);
    const QString campo = griglia.headerData(colonnaMostrata - 1, Qt::Horizontal).toString();
    const QString valore = griglia.index(rigaMostrata - 1, colonnaMostrata - 1).data().toString();
    PremiPulsante(*r.CmdCopiaCol);
    // The shown cell is Bianchi's surname, so every term-1 surname becomes "Bianchi" while
    // residences and term 2 stay untouched.
    EXPECT_EQ(valori(campo, 1), QStringList(3, valore));
    EXPECT_EQ(valori("residenza", 1), QStringList({"Empoli", "Lucca", "Prato centro"}));
    EXPECT_EQ(valori(campo, 2), QStringList({"Bianchi", "Rossi", "Verdi"}));
}

TEST_F(RegistroTest, LeavingCorrectsReligionAndOptionalSubjects)
{
    // Applies to both terms: "si" without the accent and five optional subjects.
    m.DBValutazioni->execute("UPDATE [2A_2026_27_Nord] SET econ = 'si', nummatopz = 5 WHERE cognome = 'Alunno01'");
    // A null count is left as it is; no message about it is expected.
    m.DBValutazioni->execute("UPDATE [2A_2026_27_Nord] SET nummatopz = NULL WHERE cognome = 'Alunno02'");
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    // Set after opening, so the maximum that leaving checks against is 2.
    m.NrMaxMatOpz = 2;
    dialogs->clear();
    PremiPulsante(*r.cmdmenu);
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Attenzione: nel campo 'Religione' sono accettati solo 'sì' - 'no' - 'AAIRC'. Il dato "
                           "immesso per Alunno01 non è accettabile verrà sostituito con 'sì'",
                           "Attenzione: nel campo 'nummatopz' c'è un numero di mat. opzionali superiore a quello "
                           "programmato per la classe. Il dato immesso per Alunno01  verrà sostituito con 2"}));
    const Rst t = righe("2A_2026_27_Nord", 1);
    EXPECT_EQ(t->text("econ"), "sì");
    // The count of 5 is capped to the maximum of 2.
    EXPECT_EQ(t->value("nummatopz"), 2);
    t->moveNext();
    EXPECT_TRUE(t->value("nummatopz").isNull());
    // The other term is checked when it is the register's term.
    EXPECT_EQ(righe("2A_2026_27_Nord", 2)->text("econ"), "si");
}

TEST_F(RegistroTest, ColumnsOnShowFollowThePrintModeAndTheGrade)
{
    Favvio &f = avvia("Nord");
    frmAggiornaAlunni &r = apri(f);
    const QList<QPair<int, int>> registro = {{0, 300},   {1, 0},     {2, 1400},  {3, 1400},  {4, 1200},
                                             {6, 500},   {13, 1400}, {14, 0},    {29, 1000}, {36, 1100},
                                             {47, 1100}, {59, 2400}, {60, 1600}, {85, 0}};
    // A width of 0 is how a hidden column shows here, as with columns 1, 14 and 85.
    for (const auto &[colonna, larghezza] : registro)
        EXPECT_EQ(r.larghezzaColonna(colonna), larghezza) << colonna;
    EXPECT_TRUE(r.TxtOpz1->isEnabled());
    // A cell selected in a column the names-only register hides is selected no more.
    clic(r, 2, 47);
    ASSERT_TRUE(r.MSFlexGrid1->currentIndex().isValid());

    // Print mode 7 is the names-only register; it takes effect once the window is opened again.
    m.ModalitaStampa = 7;
    PremiPulsante(*r.cmdmenu);
    apri(f);
    // The cell selected before was in a column this mode hides, so no cell stays current and
    // removal is refused.
    EXPECT_FALSE(r.MSFlexGrid1->currentIndex().isValid());
    dialogs->clear();
    PremiPulsante(*r.CmdElimina);
    EXPECT_EQ(dialogs->texts(), QStringList({"Non hai selezionato la riga da eliminare"}));
    for (int colonna = 1; colonna < 86; ++colonna)
        EXPECT_EQ(r.larghezzaColonna(colonna), colonna == 2 || colonna == 3 ? 1400 : colonna == 6 ? 500 : 0)
            << colonna;
    for (QWidget *w : std::initializer_list<QWidget *>{r.TxtNascita, r.TxtDove, r.Combo2LS, r.Text4, r.TxtOpz4,
                                                       r.CmdCopiaCol})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(r.TxtNome->isEnabled());

    m.ModalitaStampa = 0;
    m.GradoScuola = "Scuola Primaria";
    // MostraGrid lays out the columns again for the primary grade, which hides column 36 and
    // enables TxtOpz4.
    r.MostraGrid();
    EXPECT_EQ(r.larghezzaColonna(36), 0);
    EXPECT_TRUE(r.TxtOpz4->isEnabled());
}

TEST_F(RegistroTest, LaterTermsPanelMakesTheRowsAndHandsBack)
{
    // A second class with two pupils, made the school's current class.
    classe("2B_2026_27_Nord", 2);
    m.DBScuola->execute("UPDATE scuola SET classe = '2B_2026_27_Nord' WHERE aliassede = 'Nord'");
    Favvio &f = avvia("Nord");
    // This menu opens the register on its panel for creating later terms, with the grid hidden.
    f.mn2o3quqdtrim_Click();
    frmAggiornaAlunni &r = m.finestra<frmAggiornaAlunni>();
    EXPECT_EQ(r.CmdCrea2o3oTQ->text(), "Crea archivio del 2° Quad. della classe 2B_2026_27_Nord");
    EXPECT_EQ(r.Command1->text(), "Crea archivio del 2° Quad. per TUTTE LE CLASSI della sede Nord");
    EXPECT_TRUE(r.MSFlexGrid1->isHidden());
    EXPECT_FALSE(r.Frame2->isHidden());
    EXPECT_FALSE(f.menuPrincipale("mnScuola")->menuAction()->isEnabled());
    dialogs->clear();
    PremiPulsante(*r.CmdCrea2o3oTQ);
    EXPECT_EQ(dialogs->texts(), QStringList({"E' stato creato l'archivio per il 2° Q, per la classe 2B_2026_27_Nord"}));
    // Pressing create makes the two term-2 rows, hides the window, unlocks the menu and reloads
    // RstAlunni with the class's two pupils.
    EXPECT_EQ(righe("2B_2026_27_Nord", 2)->recordCount(), 2);
    EXPECT_TRUE(r.isHidden());
    EXPECT_TRUE(f.menuPrincipale("mnScuola")->menuAction()->isEnabled());
    EXPECT_EQ(m.RstAlunni->recordCount(), 2);
}

} // namespace
