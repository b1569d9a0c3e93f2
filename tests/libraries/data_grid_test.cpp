#include "common/desktop_clicks.h"
#include "common/fixtures.h"
#include "common/write_failures.h"
#include "libraries/data_grid.h"
#include "library_tables.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

using namespace libraries;

namespace {

class DataGridTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        m.DBIndicatori->createTable("frasi", {db::IntegerField("tipo"), db::IntegerField("ordine"),
                                              db::TextField("area", 10), db::MemoField("indicatore")});
        for (const auto &r : QList<QVariantList>{{2, 0, "B", "due"},
                                                 {1, 1, {}, "uno bis"},
                                                 {1, 0, "A", "uno"},
                                                 {20, 0, "N", "nascosta"},
                                                 {2, 1, {}, "uguale"},
                                                 {2, 1, {}, "uguale"}})
            m.DBIndicatori->execute("INSERT INTO frasi VALUES (?, ?, ?, ?)", r);
        modello = new ModelloTabella(m.DBIndicatori, &griglia);
        modello->imposta("frasi", "tipo <> 20", "tipo, ordine");
        griglia.setModello(modello);
        griglia.setLarghezze({{"tipo", 40}, {"ordine", 40}, {"area", 80}, {"indicatore", 200}});
        griglia.resize(600, 300);
        griglia.show();
        modello->leggi();
    }

    QStringList colonna(const QString &campo) { return colonnaGriglia(griglia, campo); }

    QStringList tabella()
    {
        QStringList out;
        for (auto rs = m.DBIndicatori->openRecordset("SELECT * FROM frasi ORDER BY rowid"); !rs->eof(); rs->moveNext())
            out.append(QStringLiteral("%1 %2 %3 %4")
                           .arg(rs->text("tipo"), rs->text("ordine"),
                                rs->value("area").isNull() ? "-" : rs->text("area"), rs->text("indicatore")));
        return out;
    }

    void scrivi(int riga, const QString &campo, const QString &testo, int rigaDopo, const QString &campoDopo)
    {
        scriviInCella(griglia, riga, campo, testo, rigaDopo, campoDopo);
    }

    GrigliaDati griglia;
    ModelloTabella *modello = nullptr;
};

TEST_F(DataGridTest, ShowsTheViewInOrderWithAnEmptyRowMarkedForNewRows)
{
    EXPECT_EQ(colonna("indicatore"), QStringList({"uno", "uno bis", "due", "uguale", "uguale", ""}));
    EXPECT_EQ(modello->righeDati(), 5);
    EXPECT_EQ(modello->headerData(5, Qt::Vertical).toString(), "*");
    EXPECT_EQ(modello->headerData(0, Qt::Vertical).toString(), "");
    EXPECT_TRUE(griglia.isColumnHidden(0));
    EXPECT_EQ(colonna("area")[1], "");
}

TEST_F(DataGridTest, AnEditIsStoredOnLeavingTheCellAndOnlyInItsRow)
{
    scrivi(3, "indicatore", "cambiata", 3, "area");
    EXPECT_EQ(tabella(), QStringList({"2 0 B due", "1 1 - uno bis", "1 0 A uno", "20 0 N nascosta",
                                      "2 1 - cambiata", "2 1 - uguale"}));
    // The row keeps its place until the table is read again.
    scrivi(0, "ordine", "9", 1, "ordine");
    EXPECT_EQ(colonna("indicatore")[0], "uno");
    modello->leggi();
    EXPECT_EQ(colonna("indicatore"), QStringList({"uno bis", "uno", "due", "cambiata", "uguale", ""}));

    // Emptied cells are stored as Null.
    scrivi(1, "area", "", 1, "tipo");
    EXPECT_TRUE(m.DBIndicatori->openRecordset("SELECT area FROM frasi WHERE indicatore = 'uno'")->value(0).isNull());
}

// A click that leaves a cell whose new value would move its row in the view's order: the value is
// written as the focus leaves the cell, before the grid sees the press, and the row keeps its place,
// so the click lands on the row that was under the mouse.
TEST_F(DataGridTest, AClickAfterAnEditThatWouldReorderLandsOnTheRowUnderTheMouse)
{
    griglia.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&griglia));
    griglia.vaiACella(0, "ordine");
    griglia.edit(griglia.currentIndex());
    ASSERT_NE(editorAperto(griglia), nullptr);
    editorAperto(griglia)->selectAll();
    QTest::keyClicks(editorAperto(griglia), "9");
    const QModelIndex cella = modello->index(1, modello->colonna("indicatore"));
    ClicComeSulDesktop(*griglia.viewport(), griglia.visualRect(cella).center());
    EXPECT_EQ(tabella()[2], "1 9 A uno");
    EXPECT_EQ(colonna("indicatore"), QStringList({"uno", "uno bis", "due", "uguale", "uguale", ""}));
    EXPECT_EQ(griglia.currentIndex(), cella);
    EXPECT_EQ(griglia.currentIndex().data().toString(), "uno bis");
}

TEST_F(DataGridTest, AValueThatDoesNotFitItsFieldIsRefusedWithAMessage)
{
    const struct {
        const char *campo;
        QString testo;
    } casi[] = {{"tipo", "abc"}, {"ordine", "70000"}};
    for (const auto &c : casi) {
        dialogs->clear();
        scrivi(0, c.campo, c.testo, 1, "indicatore");
        EXPECT_EQ(dialogs->shown().size(), 1) << c.campo;
    }
    EXPECT_EQ(tabella()[2], "1 0 A uno");
    dialogs->clear();
    EXPECT_FALSE(modello->setData(modello->index(0, modello->colonna("area")), "undici car."));
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(colonna("area")[0], "A");
}

// A cell of a Text field takes as many characters as the field: what is typed beyond them is not
// typed, instead of the whole text being refused and lost on leaving the cell. A Memo cell has no
// limit, and a stored text longer than its field (older data) is never cut in the cell.
TEST_F(DataGridTest, ACellTakesNoMoreCharactersThanItsField)
{
    scrivi(0, "area", "undici car.", 1, "indicatore");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(tabella()[2], "1 0 undici car uno");

    const QString lunga(300, 'x');
    scrivi(1, "indicatore", lunga, 0, "tipo");
    EXPECT_EQ(tabella()[1], "1 1 - " + lunga);

    m.DBIndicatori->execute("UPDATE frasi SET area = ? WHERE indicatore = ?", {"dodici carat", "due"});
    modello->leggi();
    griglia.vaiACella(2, "area");
    griglia.edit(griglia.currentIndex());
    ASSERT_NE(editorAperto(griglia), nullptr);
    EXPECT_EQ(editorAperto(griglia)->text(), "dodici carat");
    griglia.vaiACella(0, "tipo");
    EXPECT_EQ(tabella()[0], "2 0 dodici carat due");
}

TEST_F(DataGridTest, TheLastRowAddsARowAndANewEmptyRowFollows)
{
    scrivi(5, "tipo", "3", 5, "indicatore");
    EXPECT_EQ(tabella().size(), 7);
    EXPECT_EQ(tabella().last(), "3  - ");
    scrivi(5, "indicatore", "nuova", 0, "tipo");
    EXPECT_EQ(tabella().size(), 7);
    EXPECT_EQ(tabella().last(), "3  - nuova");
    EXPECT_EQ(modello->rowCount(), 7);
    EXPECT_EQ(modello->headerData(5, Qt::Vertical).toString(), "");
    EXPECT_EQ(modello->headerData(6, Qt::Vertical).toString(), "*");

    // The added row stays in place and further edits go to it, not to a copy.
    scrivi(5, "ordine", "4", 2, "tipo");
    EXPECT_EQ(tabella().size(), 7);
    EXPECT_EQ(tabella().last(), "3 4 - nuova");

    // Passing through the empty row adds nothing.
    scrivi(6, "area", "", 0, "tipo");
    EXPECT_EQ(tabella().size(), 7);
}

TEST_F(DataGridTest, WhatTheOpenCellHoldsIsWrittenOnRequest)
{
    griglia.vaiACella(5, "indicatore");
    griglia.edit(griglia.currentIndex());
    QTest::keyClicks(editorAperto(griglia), "in sospeso");
    EXPECT_TRUE(griglia.scriviModifiche());
    EXPECT_EQ(tabella().last(), "  - in sospeso");
}

TEST_F(DataGridTest, DeletingTheSelectedRowsRemovesThemFromTheTable)
{
    griglia.selectRow(3);
    QTest::keyClick(&griglia, Qt::Key_Delete);
    EXPECT_EQ(tabella(), QStringList({"2 0 B due", "1 1 - uno bis", "1 0 A uno", "20 0 N nascosta", "2 1 - uguale"}));
    EXPECT_EQ(colonna("indicatore"), QStringList({"uno", "uno bis", "due", "uguale", ""}));

    // A row added in this session goes from the table too.
    scrivi(4, "indicatore", "aggiunta", 0, "tipo");
    EXPECT_EQ(tabella().size(), 6);
    griglia.selectRow(4);
    QTest::keyClick(&griglia, Qt::Key_Delete);
    EXPECT_EQ(tabella().size(), 5);
    EXPECT_FALSE(tabella().join(",").contains("aggiunta"));

    // A single selected cell is not a row: the key deletes nothing.
    griglia.vaiACella(0, "indicatore");
    QTest::keyClick(&griglia, Qt::Key_Delete);
    EXPECT_EQ(tabella().size(), 5);
}

// A click whose write the database refuses (the file held by another program) still moves the grid:
// the cell or the row it shows selected is the one the next key acts on, and the refused edit shows
// the stored value again. Over the cells the descriptor and objective editors edit.
TEST_F(DataGridTest, AfterARefusedWriteTheRowShownSelectedIsTheOneTheKeyDeletes)
{
    const auto digita = [&](int riga, const char *campo, const QString &testo) {
        griglia.vaiACella(riga, campo);
        griglia.edit(griglia.currentIndex());
        ASSERT_NE(editorAperto(griglia), nullptr);
        editorAperto(griglia)->selectAll();
        QTest::keyClicks(editorAperto(griglia), testo);
    };
    const auto mostrate = [&] {
        QList<int> righe;
        for (const QModelIndex &i : griglia.selectionModel()->selectedRows())
            righe << i.row();
        return righe;
    };
    AttesaBreve attesa;
    // The grid writes through the connection's own handle, which takes the shorter wait at the next
    // statement the program runs on it.
    tabella();
    {
        digita(0, "indicatore", "non scritta");
        FileTrattenuto trattenuto(m.DBIndicatori->path());
        dialogs->clear();
        const QModelIndex cella = modello->index(2, modello->colonna("area"));
        QTest::mouseClick(griglia.viewport(), Qt::LeftButton, {}, griglia.visualRect(cella).center());
        EXPECT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(griglia.currentIndex(), cella);
        EXPECT_EQ(griglia.selectionModel()->selectedIndexes(), QModelIndexList{cella});

        digita(1, "indicatore", "non scritta");
        const int riga = griglia.verticalHeader()->sectionViewportPosition(3) + 5;
        QTest::mouseClick(griglia.verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, riga));
        EXPECT_EQ(griglia.currentIndex().row(), 3);
        EXPECT_EQ(mostrate(), QList<int>{3});
    }
    EXPECT_EQ(colonna("indicatore"), QStringList({"uno", "uno bis", "due", "uguale", "uguale", ""}));
    QTest::keyClick(&griglia, Qt::Key_Delete);
    EXPECT_EQ(tabella(), QStringList({"2 0 B due", "1 1 - uno bis", "1 0 A uno", "20 0 N nascosta", "2 1 - uguale"}));
}

// The databases closed and opened again (the backup, the previous-version import) while the new
// row holds what the database refused: it is typed there again, unwritten, and written into the
// file opened anew when the user leaves the cell again.
TEST_F(DataGridTest, ANewRowTheDatabaseRefusedOutlivesTheDatabaseOpenedAgain)
{
    GuastaScrittura(*m.DBIndicatori, "frasi");
    griglia.vaiACella(5, "indicatore");
    griglia.edit(griglia.currentIndex());
    QTest::keyClicks(editorAperto(griglia), "nuova");
    EXPECT_FALSE(griglia.scriviModifiche()); // what the windows do when the databases close
    ASSERT_FALSE(dialogs->shown().isEmpty());
    for (const QString &testo : dialogs->texts())
        EXPECT_TRUE(testo.startsWith("Il database non ha accettato la modifica.")) << testo.toStdString();
    const QStringList prima = tabella();
    dialogs->clear();

    ModelloTabella *nuovo = griglia.riapri(db::openDatabase(m.DBIndicatori->path()));
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(colonna("indicatore"), QStringList({"uno", "uno bis", "due", "uguale", "uguale", "nuova"}));
    EXPECT_EQ(nuovo->headerData(5, Qt::Vertical).toString(), "*");
    EXPECT_EQ(tabella(), prima);

    scrivi(5, "indicatore", "nuova frase", 0, "tipo");
    EXPECT_EQ(tabella(), prima + QStringList({"  - nuova frase"}));
    EXPECT_EQ(nuovo->righeDati(), 6);
    EXPECT_EQ(nuovo->headerData(6, Qt::Vertical).toString(), "*");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// What the table opened anew cannot take (a field it no longer has, a value too long for its
// field, the whole table gone) is named under the column's heading, since it is lost.
TEST_F(DataGridTest, WhatTheTableOpenedAgainCannotTakeIsNamed)
{
    const struct {
        const char *nome;
        QList<db::FieldDef> campi; // the table in the file opened anew; none: no table
    } casi[] = {
        {"field gone", {db::IntegerField("tipo"), db::MemoField("area")}},
        {"field narrower", {db::IntegerField("tipo"), db::TextField("indicatore", 3)}},
        {"table gone", {}},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir cartella;
        const db::DatabasePtr prima = db::createDatabase(cartella.filePath("prima.mdb"));
        prima->createTable("frasi", {db::IntegerField("tipo"), db::MemoField("indicatore")});
        auto *vecchio = new ModelloTabella(prima, &griglia);
        vecchio->imposta("frasi");
        vecchio->setIntestazione("indicatore", "la frase");
        griglia.setModello(vecchio);
        vecchio->leggi();
        GuastaScrittura(*prima, "frasi");
        scrivi(0, "indicatore", "nuova", 0, "tipo");
        dialogs->clear();

        const db::DatabasePtr dopo = db::createDatabase(cartella.filePath("dopo.mdb"));
        if (!caso.campi.isEmpty())
            dopo->createTable("frasi", caso.campi);
        griglia.riapri(dopo);
        EXPECT_EQ(dialogs->texts(),
                  QStringList({"La riga nuova della tabella 'frasi' non era stata accettata dal database e, ora che "
                               "gli archivi sono stati riaperti, questi suoi valori non si possono più scrivere "
                               "nella tabella: non sono stati conservati.\n\nla frase: «nuova»"}));
        dialogs->clear();
    }
}

} // namespace
