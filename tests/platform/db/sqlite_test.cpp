/*
 * Exercises the db layer's Database and Recordset against real SQLite files in a temporary folder:
 * table definitions, write guards, navigation, case-insensitive and Italian ordering, value
 * conversion, engine error messages, row identities and identifier quoting. Each DatabaseTest case
 * starts from a fresh file that holds only the "alunni" table built in SetUp. addPupil seeds rows
 * through a recordset, the same path application code uses to write. Several tests open a second
 * Database, a Qt QSqlQuery or a plain sqlite3 handle on the same path, to check that changes,
 * orderings and file contents agree across all of them.
 */
#include "platform/db/database.h"
#include "platform/db/identifiers.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace db;

namespace {

// Fixture giving every test its own database file, so no test sees rows or tables left by another.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp skips the test body, so no test runs without a usable folder.
        ASSERT_TRUE(dir.isValid());
        database = createDatabase(dir.filePath("Valutazioni.mdb"));
        // Nine fields, one of each kind, in a fixed order that later tests rely on: the field
        // count of 9, "nome" at index 1, and the size limit of 10 on "cognome".
        database->createTable("alunni", {TextField("cognome", 10), TextField("nome", 50), IntegerField("classe"),
                                         DateField("data_nascita"), SingleField("media"), MemoField("giudizio"),
                                         LongField("numero"), DoubleField("peso"), YesNoField("attivo")});
    }

    // Each call opens its own recordset and appends one row with only cognome and nome set, so
    // every other field stays null; the default name "x" is what the WHERE nome = 'x' queries
    // below count.
    void addPupil(const QString &surname, const QVariant &name = QString("x"))
    {
        auto rs = database->openRecordset("alunni");
        rs->addNew();
        rs->setValue("cognome", surname);
        rs->setValue("nome", name);
        rs->update();
    }

    // Declared before database, so it is destroyed after it and the folder is removed only once
    // the connection is gone.
    QTemporaryDir dir;
    DatabasePtr database;
};

TEST_F(DatabaseTest, TableDefinitionsKeepOrderTypesAndSizes)
{
    database->createTable("zeta", {TextField("a", 5)});
    database->createTable("alfa", {MemoField("b")});
    // Names come back in creation order, not sorted: "zeta" stays before "alfa".
    EXPECT_EQ(database->tableNames(), QStringList({"alunni", "zeta", "alfa"}));
    EXPECT_TRUE(database->hasTable("ALUNNI"));

    database->addField("alunni", TextField("ultimo", 7));
    // Nine fields from SetUp plus "ultimo" make 10; the loop below checks that addField appends at
    // the end and that each field keeps its type and size.
    ASSERT_EQ(database->fieldCount("alunni"), 10);
    const QList<FieldDef> expected = {TextField("cognome", 10), TextField("nome", 50), IntegerField("classe"),
                                      DateField("data_nascita"), SingleField("media"), MemoField("giudizio"),
                                      LongField("numero"), DoubleField("peso"), YesNoField("attivo"),
                                      TextField("ultimo", 7)};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(database->field("alunni", i), expected[i]) << i;

    // Table names match without regard to case, so "Zeta" drops "zeta", and "ALFA" below collides
    // with the existing "alfa".
    database->dropTable("Zeta");
    EXPECT_EQ(database->tableNames(), QStringList({"alunni", "alfa"}));
    EXPECT_THROW(database->createTable("ALFA", {MemoField("c")}), DbError);
    EXPECT_THROW(database->dropTable("manca"), DbError);
}

// The list of tables is kept between calls: it must still follow every change, made through this
// connection (a transaction rolled back included) or through another.
TEST_F(DatabaseTest, TheTableListFollowsEveryChange)
{
    // A second connection on the same file, so that the first must notice schema changes it did
    // not make.
    const DatabasePtr altra = openDatabase(database->path());
    EXPECT_EQ(database->tableNames(), QStringList({"alunni"}));
    altra->createTable("dall_altra", {MemoField("a")});
    EXPECT_TRUE(database->hasTable("dall_altra"));
    altra->dropTable("dall_altra");
    EXPECT_FALSE(database->hasTable("dall_altra"));

    // Two transactions rolled back, each creating a table: the schema reaches the same version in both.
    for (const QString tabella : {"prima", "seconda"}) {
        // Each pass creates a table inside a transaction, sees it listed, rolls back, and must see
        // the list return to just "alunni".
        database->beginTransaction();
        database->createTable(tabella, {MemoField("a")});
        EXPECT_EQ(database->tableNames(), QStringList({"alunni", tabella}));
        database->rollback();
        EXPECT_EQ(database->tableNames(), QStringList({"alunni"}));
    }
    // A table made by raw SQL through execute must show up too, not only one made through
    // createTable.
    database->execute("CREATE TABLE terza (a TEXT)");
    EXPECT_TRUE(database->hasTable("terza"));
}

// A write guard sees every kind of write before it is made, and its refusal writes nothing.
TEST_F(DatabaseTest, AWriteGuardComesBeforeEveryWrite)
{
    addPupil("Aa");
    int viste = 0;
    bool rifiuta = true;
    // The guard counts every call and throws while rifiuta is true; a throwing guard is the
    // refusal.
    database->setWriteGuard([&] {
        ++viste;
        if (rifiuta)
            throw DbError(err::ReadOnly, "non ancora");
    });
    auto rs = database->openRecordset("alunni");
    EXPECT_EQ(rs->text("cognome"), "Aa"); // reading is free
    // Eight different writes, each expected to reach the guard exactly once, which makes viste
    // equal 8 below.
    const std::function<void()> scritture[] = {
        [&] { rs->edit(); rs->setValue("nome", "y"); rs->update(); },
        [&] { rs->addNew(); rs->setValue("cognome", "Bb"); rs->update(); },
        [&] { rs->deleteRecord(); },
        [&] { database->execute("DELETE FROM alunni"); },
        [&] { database->createTable("nuova", {MemoField("a")}); },
        [&] { database->addField("alunni", MemoField("altro")); },
        [&] { database->dropTable("alunni"); },
        [&] { database->beginTransaction(); },
    };
    for (const auto &scrivi : scritture) {
        EXPECT_THROW(scrivi(), DbError);
        // A refused edit or addNew can leave the set in edit mode; cancelling it lets the next
        // write start from a clean state.
        if (rs->editMode() != Recordset::EditMode::None)
            rs->cancelUpdate();
    }
    EXPECT_EQ(viste, 8);
    // A fresh connection shows nothing was written: still one table, nine fields, and the original
    // row whose nome is still 'x' rather than the refused 'y'.
    const DatabasePtr letto = openDatabase(database->path());
    EXPECT_EQ(letto->tableNames(), QStringList({"alunni"}));
    EXPECT_EQ(letto->fieldCount("alunni"), 9);
    EXPECT_EQ(letto->openRecordset("SELECT * FROM alunni WHERE nome = 'x'")->recordCount(), 1);

    // From here the guard allows writes; the call in addPupil brings viste to 9, and the row
    // reaches the file.
    rifiuta = false;
    addPupil("Bb");
    EXPECT_EQ(letto->openRecordset("alunni")->recordCount(), 2);
    // An empty function removes the guard, so the next write is not counted and viste stays at 9.
    database->setWriteGuard({});
    addPupil("Cc");
    EXPECT_EQ(viste, 9);
}

TEST_F(DatabaseTest, ReopenedFileKeepsRowsAndNullIsNotEmpty)
{
    // One row gets a null name and the other an empty string; the reopened file must keep them
    // apart.
    addPupil("Rossi", QVariant());
    addPupil("Bianchi", QString(""));
    database->close();
    EXPECT_FALSE(database->isOpen());

    auto again = openDatabase(dir.filePath("Valutazioni.mdb"));
    // Bracket-quoted name, mixed case and a trailing semicolon with spaces are all accepted; the
    // order puts Bianchi (empty name) first and Rossi (null name) second.
    auto rs = again->openRecordset("SELECT * FROM [alunni] ORDER BY cognome ASC ;  ");
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value("COGNOME").toString(), "Bianchi");
    EXPECT_FALSE(rs->value("nome").isNull());
    // Index 1 is "nome", the second field declared in SetUp.
    EXPECT_EQ(rs->value(1).toString(), "");
    rs->moveNext();
    EXPECT_TRUE(rs->value("nome").isNull());
}

TEST_F(DatabaseTest, NavigationBofEofAndMoves)
{
    auto empty = database->openRecordset("alunni");
    // An empty set is at BOF and EOF at once, and reading a field from it throws.
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
    EXPECT_THROW(empty->value("cognome"), DbError);

    for (const char *s : {"Cc", "Aa", "Bb", "Dd"})
        addPupil(s);
    // Sorted rows are Aa(0), Bb(1), Cc(2), Dd(3); the moves below are traced against these
    // positions.
    auto rs = database->openRecordset("SELECT * FROM alunni ORDER BY cognome");
    EXPECT_EQ(rs->text("cognome"), "Aa");
    rs->moveLast();
    EXPECT_EQ(rs->text("cognome"), "Dd");
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // Moving past EOF again throws, unlike the first step onto EOF.
    EXPECT_THROW(rs->moveNext(), DbError);
    rs->movePrevious();
    // From Dd at 3, move(-2) lands on Bb at position 1.
    rs->move(-2);
    EXPECT_EQ(rs->text("cognome"), "Bb");
    EXPECT_EQ(rs->absolutePosition(), 1);
    // Going before the first row sets BOF instead of throwing.
    rs->move(-5);
    EXPECT_TRUE(rs->bof());
    rs->moveFirst();
    // From Aa at 0, move(2) reaches Cc.
    rs->move(2);
    EXPECT_EQ(rs->text("cognome"), "Cc");
    // The index field is named in upper case, and the seek below finds "Dd" from "dd", so both the
    // name and the key match without regard to case.
    rs->setIndex({"COGNOME"});
    EXPECT_TRUE(rs->seek({"dd"}));
    EXPECT_EQ(rs->absolutePosition(), 3);
    // A failed seek reports false and leaves noMatch set.
    EXPECT_FALSE(rs->seek({"Zz"}));
    EXPECT_TRUE(rs->noMatch());
}

TEST_F(DatabaseTest, TextCompareAndOrderIgnoreCase)
{
    // In byte order "ROSSI" and "Rossi" would sort before "bianchi"; ignoring case puts "bianchi"
    // first and "zzCOGNOME1" last.
    for (const char *s : {"zzCOGNOME1", "Rossi", "bianchi", "ROSSI"})
        addPupil(s);
    auto rs = database->openRecordset("SELECT * FROM alunni ORDER BY cognome ASC");
    QStringList order;
    for (; !rs->eof(); rs->moveNext())
        order << rs->text("cognome");
    EXPECT_EQ(order.first(), "bianchi");
    EXPECT_EQ(order.last(), "zzCOGNOME1");

    // A bound "rossi" matches both "Rossi" and "ROSSI", so the equality also ignores case.
    auto found = database->openRecordset("SELECT * FROM alunni WHERE cognome = ?", {"rossi"});
    EXPECT_EQ(found->recordCount(), 2);
}

TEST_F(DatabaseTest, PupilListsSortInItalianOrderAndEqualityStaysAsItWas)
{
    for (const char *s : {"Nicolosi", "d'Amico", "Nicolò", "Bianchi", "Àlberti", "Nicola"})
        addPupil(QString::fromUtf8(s));
    const QStringList italian = {"Àlberti", "Bianchi", "d'Amico", "Nicola", "Nicolò", "Nicolosi"};
    // italianOrder yields the ORDER BY expression; the expected list groups "Àlberti" with A, puts
    // "d'Amico" among the D names, and places "Nicolò" between "Nicola" and "Nicolosi".
    const QString sql = "SELECT * FROM alunni ORDER BY " + italianOrder("cognome") + " ASC";
    const auto order = [&](Database &d) {
        QStringList out;
        for (auto rs = d.openRecordset(sql); !rs->eof(); rs->moveNext())
            out << rs->text("cognome");
        return out;
    };
    EXPECT_EQ(order(*database), italian);

    // Equality is the declared one: letter case of plain letters ignored, accents count.
    EXPECT_EQ(database->openRecordset("SELECT * FROM alunni WHERE cognome = ?", {"NICOLA"})->recordCount(), 1);
    // "nicolo" finds nothing, because the accent on "Nicolò" counts in equality even though the
    // ordering treats it close to a plain o.
    EXPECT_EQ(database->openRecordset("SELECT * FROM alunni WHERE cognome = ?", {"nicolo"})->recordCount(), 0);

    // Every connection knows the order, the Qt one of the data grids too.
    const QString path = database->path();
    database->close();
    // A freshly opened connection must sort the same way, so the ordering does not depend on the
    // connection that wrote the rows.
    database = openDatabase(path);
    EXPECT_EQ(order(*database), italian);
    // The Qt connection behind the data grids runs the same SQL and must get "Àlberti" first as
    // well.
    QSqlQuery q(database->sqlConnection());
    ASSERT_TRUE(q.exec(sql));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("cognome").toString(), "Àlberti");
    database->close();

    // A plain sqlite3 opens the file, finds it sound and reads it: no table names the collation.
    sqlite3 *plain = nullptr;
    // Opened read-only with no collation registered, as another program would open the file.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Returns the first column of the first row as text, or an empty string when there is no row;
    // sqlite3_finalize accepts a null statement.
    const auto single = [&](const char *statement) {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(plain, statement, -1, &st, nullptr), SQLITE_OK) << statement;
        QString out;
        if (st && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(single("PRAGMA integrity_check"), "ok");
    // Counts stored schema entries whose text names the collation; zero means no table or index
    // needs it, so other programs can read the file.
    EXPECT_EQ(single("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%ITALIANO%'"), "0");
    // Without the collation, rows sort by code point, and "À" lies above every ASCII letter, so it
    // comes first in descending order.
    EXPECT_EQ(single("SELECT cognome FROM alunni ORDER BY cognome DESC"), "Àlberti"); // code-point order
    sqlite3_close(plain);
}

TEST_F(DatabaseTest, EngineFailuresSpeakItalianAndNameTheFileOrClass)
{
    const QString file = QDir::toNativeSeparators(database->path());
    // Runs f and returns the message of the DbError it throws, after checking it is an engine
    // error; the fallback text makes a missing throw fail the comparison visibly.
    const auto messageOf = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), err::SqlError);
            return e.message();
        }
        return QString("nessun errore");
    };

    // A name in class-table form, so messages describe it as class 3A, school year 2008 - 2009,
    // site "Sede", rather than by its raw name.
    database->createTable("3A_2008_09_Sede", {TextField("cognome", 20)});
    // The trigger aborts every insert with a known engine text, so the expected message can quote
    // it as the technical detail.
    database->execute("CREATE TRIGGER rifiuta BEFORE INSERT ON [3A_2008_09_Sede] BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    auto classe = database->openRecordset("SELECT * FROM [3A_2008_09_Sede] ORDER BY cognome");
    classe->addNew();
    classe->setValue("cognome", "Rossi");
    EXPECT_EQ(messageOf([&] { classe->update(); }),
              "Operazione non riuscita sul file " + file +
                  ", classe 3A dell'anno scolastico 2008 - 2009 (sede Sede).\n(Dettaglio tecnico: rifiutato)");
    // An ordinary table is named in quotes, followed by the engine's own text.
    EXPECT_EQ(messageOf([&] { database->execute("UPDATE alunni SET manca = 1"); }),
              "Operazione non riuscita sul file " + file +
                  ", tabella 'alunni'.\n(Dettaglio tecnico: no such column: manca)");
    try {
        // A missing class table gives TableNotFound with the class wording and no file name.
        database->openRecordset("3B_2008_09_Sede");
        ADD_FAILURE();
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), err::TableNotFound);
        EXPECT_EQ(e.message(), "La classe 3B dell'anno scolastico 2008 - 2009 (sede Sede) non esiste.");
    }

    // Broken pages inside the file: the message says so, in Italian, and shows no statement.
    database->beginTransaction();
    // 300 rows with 40-character names, added in one transaction, grow the file before part of it
    // is overwritten.
    for (int i = 0; i < 300; ++i)
        addPupil("Rossi", QString(40, QChar('n')));
    database->commit();
    const QString path = database->path();
    database->close();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Overwrites 8192 bytes starting at byte 12288 with one repeated byte while the database
        // is closed, then reopens it.
        f.seek(3 * 4096);
        f.write(QByteArray(2 * 4096, '\xA5'));
    }
    database = openDatabase(path);
    const QString broken = messageOf([&] { database->openRecordset("SELECT * FROM alunni WHERE nome = 'x'"); });
    EXPECT_TRUE(broken.startsWith("Il file " + file + " è danneggiato e non può essere letto.")) << qPrintable(broken);
    // The damaged-file message must not show the statement that was being run.
    EXPECT_FALSE(broken.contains("SELECT", Qt::CaseInsensitive)) << qPrintable(broken);
}

TEST_F(DatabaseTest, RefusedValuesNameTheFieldAndWriteNothing)
{
    addPupil("Verdi");
    auto rs = database->openRecordset("alunni");
    struct Case {
        const char *field;
        QVariant value;
        int number;
    };
    // Each case breaks one rule: "Undicilettere" has 13 characters against cognome's 10; 40000 and
    // -32769 lie outside the range the test expects classe to hold; "tre", "31/02/2010" and
    // "sette" cannot become a number or a real date.
    const Case cases[] = {
        {"cognome", QString("Undicilettere"), err::FieldTooSmall},
        {"classe", 40000, err::Overflow},
        {"classe", QString("-32769"), err::Overflow},
        {"classe", QString("tre"), err::TypeMismatch},
        {"data_nascita", QString("31/02/2010"), err::TypeMismatch},
        {"media", QString("sette"), err::TypeMismatch},
    };
    for (const Case &c : cases) {
        // Each case starts its own edit and ends with cancelUpdate, so one refused value cannot
        // carry into the next.
        rs->edit();
        try {
            rs->setValue(c.field, c.value);
            ADD_FAILURE() << c.field << " accepted " << c.value.toString().toStdString();
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), c.number) << c.field;
            // The error must name the field it refused, both in field() and in the message text.
            EXPECT_EQ(e.field(), c.field);
            EXPECT_TRUE(e.message().contains(c.field));
        }
        rs->cancelUpdate();
    }
    // After all the refusals the row is unchanged: cognome is still "Verdi" and classe is still
    // null.
    auto check = database->openRecordset("alunni");
    EXPECT_EQ(check->text("cognome"), "Verdi");
    EXPECT_TRUE(check->value("classe").isNull());
}

TEST_F(DatabaseTest, ValuesConvertToTheFieldType)
{
    auto rs = database->openRecordset("alunni");
    rs->addNew();
    rs->setValue("cognome", "Neri");
    // Text converts to the field's type: "3" becomes integer 3, and "05/03/2014" is read day
    // first, giving 5 March 2014.
    rs->setValue("classe", "3");
    rs->setValue("data_nascita", "05/03/2014");
    // A decimal comma is accepted: "7,45" is stored as 7.45.
    rs->setValue("media", "7,45");
    rs->setValue("peso", 2.5);
    rs->setValue("attivo", true);
    // An empty string in a numeric field is stored as null, unlike a text field, where empty and
    // null stay different.
    rs->setValue("numero", "");
    rs->update();

    auto back = database->openRecordset("alunni");
    EXPECT_EQ(back->value("classe"), QVariant(3));
    EXPECT_EQ(back->value("data_nascita").toDate(), QDate(2014, 3, 5));
    EXPECT_DOUBLE_EQ(back->value("media").toDouble(), 7.45);
    EXPECT_EQ(back->value("attivo"), QVariant(true));
    EXPECT_TRUE(back->value("numero").isNull());
}

TEST_F(DatabaseTest, TwoRecordSetsSeeEachOthersWrites)
{
    addPupil("Rossi", "Mario");
    auto a = database->openRecordset("SELECT * FROM [alunni] WHERE cognome = ?", {"Rossi"});
    auto b = database->openRecordset("alunni");
    // a and b hold the same row, and each must see the other's saved writes without being opened
    // again.
    EXPECT_EQ(a->text("nome"), "Mario");

    b->edit();
    b->setValue("nome", "Luigi");
    b->update();
    EXPECT_EQ(a->text("nome"), "Luigi");

    // Only changed fields are written, so an edit through a stale set does not undo the other one.
    a->edit();
    a->setValue("classe", 2);
    b->edit();
    b->setValue("nome", "Anna");
    b->update();
    a->update();
    auto c = database->openRecordset("alunni");
    EXPECT_EQ(c->text("nome"), "Anna");
    EXPECT_EQ(c->value("classe"), QVariant(2));
}

TEST_F(DatabaseTest, ARowDeletedThroughAnotherSetIsGoneFromThisOne)
{
    addPupil("Aa");
    addPupil("Bb");
    auto a = database->openRecordset("SELECT * FROM alunni ORDER BY cognome");
    auto b = database->openRecordset("SELECT * FROM alunni ORDER BY cognome");
    EXPECT_EQ(a->text("cognome"), "Aa");
    // b deletes Aa, which is also a's current row; a can then neither read nor edit that row.
    b->deleteRecord();
    EXPECT_THROW(a->value("cognome"), DbError);
    EXPECT_THROW(a->edit(), DbError);
    a->setIndex({"cognome"});
    // A seek on a no longer finds the deleted Aa, but still finds Bb.
    EXPECT_FALSE(a->seek({"Aa"}));
    EXPECT_TRUE(a->seek({"Bb"}));
}

TEST_F(DatabaseTest, AddedRowsStayVisibleAndDeleteMovesOn)
{
    addPupil("Aa");
    addPupil("Bb");
    // The filter and order are fixed at open; a row added through the set is still counted and
    // appears last after Aa and Bb.
    auto rs = database->openRecordset("SELECT * FROM alunni WHERE classe IS NULL ORDER BY cognome");
    rs->addNew();
    rs->setValue("cognome", "Cc");
    rs->update();
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(rs->text("cognome"), "Aa");
    rs->moveLast();
    EXPECT_EQ(rs->text("cognome"), "Cc");

    rs->moveFirst();
    // Deleting the current row leaves no readable current record; moveNext then goes to the row
    // after it, Bb, and the count drops to 2 in the set and in the table.
    rs->deleteRecord();
    EXPECT_THROW(rs->value("cognome"), DbError);
    rs->moveNext();
    EXPECT_EQ(rs->text("cognome"), "Bb");
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(database->openRecordset("alunni")->recordCount(), 2);

    // Deleting the last record and moving on reaches the end, as a loop over the set expects.
    rs->moveLast();
    rs->deleteRecord();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
}

// Two pupils of the same name: a row's identity finds that row and not the other in any set over
// the table, whatever was added or removed around it, until the table may have been made anew.
TEST_F(DatabaseTest, ARowsIdentityFindsItInEverySetUntilTheTableIsMadeAnew)
{
    // Two rows with identical data, Rossi Marco; only their identities can tell them apart.
    for (const char *cognome : {"Rossi", "Bianchi", "Rossi"})
        addPupil(cognome, "Marco");
    auto a = database->openRecordset("alunni");
    a->moveLast();
    const std::optional<Bookmark> secondo = a->bookmark();
    ASSERT_TRUE(secondo);
    a->moveFirst();
    // The first Rossi's identity differs from the second's even though every field matches.
    ASSERT_NE(a->bookmark(), secondo);

    // Another set, in another order, with a pupil added before and the first Rossi removed.
    database->execute("INSERT INTO alunni (cognome, nome) VALUES ('Alberti', 'Ugo')");
    a->deleteRecord();
    // The deleted current row has no identity.
    EXPECT_FALSE(a->bookmark());
    // Updating every row does not change their identities.
    database->execute("UPDATE alunni SET classe = 1");
    // Rows left are Bianchi, the second Rossi and Alberti; sorted they are Alberti(0), Bianchi(1),
    // Rossi(2), so the saved identity is at position 2.
    auto b = database->openRecordset("SELECT * FROM alunni ORDER BY cognome");
    ASSERT_TRUE(b->knows(*secondo));
    ASSERT_EQ(b->positionOf(*secondo), 2);
    b->setAbsolutePosition(2);
    EXPECT_EQ(b->bookmark(), secondo);
    EXPECT_EQ(b->text("cognome"), "Rossi");
    // A set that does not hold the row knows the identity, and finds no row for it.
    auto c = database->openRecordset("SELECT * FROM alunni WHERE cognome <> 'Rossi'");
    EXPECT_TRUE(c->knows(*secondo));
    // The set excludes Rossi: it accepts the identity as one of its table's, but positionOf
    // reports -1.
    EXPECT_EQ(c->positionOf(*secondo), -1);

    // Rows read once have none; another table's rows other ones.
    auto istantanea = database->openSnapshot("SELECT * FROM alunni");
    EXPECT_FALSE(istantanea->bookmark());
    EXPECT_FALSE(istantanea->knows(*secondo));
    database->createTable("altri", {TextField("cognome", 10), TextField("nome", 50)});
    EXPECT_FALSE(database->openRecordset("altri")->knows(*secondo));
    EXPECT_TRUE(database->openRecordset("alunni")->knows(*secondo));

    // The table, or the database, possibly made anew: no identity taken before holds.
    const std::vector<std::pair<const char *, std::function<void()>>> rifatte = {
        {"dropped and created", [&] {
             database->dropTable("ALUNNI");
             database->createTable("alunni", {TextField("cognome", 10), TextField("nome", 50)});
         }},
        {"renamed over", [&] {
             database->execute("ALTER TABLE altri RENAME TO vecchia");
             database->execute("ALTER TABLE alunni RENAME TO altri");
             database->execute("ALTER TABLE vecchia RENAME TO alunni");
         }},
        {"a transaction that made it anew rolled back", [&] {
             database->beginTransaction();
             database->dropTable("alunni");
             database->rollback();
         }},
        {"closed, changed by another program and opened again", [&] {
             database->close();
             sqlite3 *altro = nullptr;
             ASSERT_EQ(sqlite3_open(dir.filePath("Valutazioni.mdb").toUtf8().constData(), &altro), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(altro, "UPDATE alunni SET nome = 'Ugo'", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(altro);
             database = openDatabase(dir.filePath("Valutazioni.mdb"));
         }},
        {"closed, another file put in its place and opened again", [&] {
             database->close();
             const QString altro = dir.filePath("altro.mdb");
             // The original file is opened and closed once before being copied; the copy then gets
             // one more row and replaces the original under the same name.
             openDatabase(dir.filePath("Valutazioni.mdb"))->close();
             QFile::remove(altro);
             ASSERT_TRUE(QFile::copy(dir.filePath("Valutazioni.mdb"), altro));
             openDatabase(altro)->execute("INSERT INTO alunni (cognome, nome) VALUES ('Zeta', 'Ugo')");
             ASSERT_TRUE(QFile::remove(dir.filePath("Valutazioni.mdb")));
             ASSERT_TRUE(QFile::rename(altro, dir.filePath("Valutazioni.mdb")));
             database = openDatabase(dir.filePath("Valutazioni.mdb"));
         }},
    };
    for (const auto &[come, rifai] : rifatte) {
        SCOPED_TRACE(come);
        // A fresh identity is taken before each rebuild, since the previous scenario already made
        // older ones invalid.
        auto prima = database->openRecordset("alunni");
        const std::optional<Bookmark> segno = prima->bookmark();
        ASSERT_TRUE(segno);
        ASSERT_TRUE(database->openRecordset("alunni")->knows(*segno));
        rifai();
        EXPECT_FALSE(database->openRecordset("alunni")->knows(*segno));
        // Dropping and recreating leaves the table empty, so a row is added for the next scenario
        // to take an identity from.
        if (database->openRecordset("alunni")->recordCount() == 0)
            addPupil("Rossi", "Marco");
    }

    // Closed and opened again as it was left (a backup copy only reads it): every identity holds.
    auto prima = database->openRecordset("alunni");
    prima->moveLast();
    const std::optional<Bookmark> segno = prima->bookmark();
    ASSERT_TRUE(segno);
    // The recordset is released before the connection is closed.
    prima.reset();
    database->close();
    database = openDatabase(dir.filePath("Valutazioni.mdb"));
    auto dopo = database->openRecordset("alunni");
    ASSERT_TRUE(dopo->knows(*segno));
    // After reopening the unchanged file, the identity of the last row still finds that row at
    // position recordCount() - 1.
    EXPECT_EQ(dopo->positionOf(*segno), dopo->recordCount() - 1);
}

TEST_F(DatabaseTest, BoundParametersAreNeverSql)
{
    addPupil("O'Brien", "x; DROP TABLE alunni");
    // The quotes, semicolon and comment marker travel as values: "o'brien" matches O'Brien without
    // regard to case, and the odd text is stored as written.
    database->execute("UPDATE alunni SET nome = ? WHERE cognome = ?", {"x'); --", "o'brien"});
    // The stored value is matched without regard to case, so "X'); --" finds "x'); --".
    auto rs = database->openRecordset("SELECT * FROM alunni WHERE nome = ?", {"X'); --"});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->text("cognome"), "O'Brien");
    EXPECT_TRUE(database->hasTable("alunni"));
}

TEST_F(DatabaseTest, WritesThroughTheQtConnectionReachOpenSets)
{
    addPupil("Aa", "prima");
    auto rs = database->openRecordset("alunni");
    EXPECT_EQ(rs->text("nome"), "prima");
    QSqlQuery q(database->sqlConnection());
    // A write made through the Qt connection, outside the db layer's own calls.
    ASSERT_TRUE(q.exec("UPDATE alunni SET nome = 'dopo'"));
    // markWritten is called after that write, and the already-open set then reads the new value.
    db::markWritten();
    EXPECT_EQ(rs->text("nome"), "dopo");
}

TEST_F(DatabaseTest, SelectOfExpressionsIsReadOnly)
{
    addPupil("Aa");
    // A set of computed values over an aggregate cannot be edited: updatable() is false and edit()
    // throws.
    auto rs = database->openRecordset("SELECT count(*) AS n FROM alunni");
    EXPECT_EQ(rs->value("n").toInt(), 1);
    EXPECT_FALSE(rs->updatable());
    EXPECT_THROW(rs->edit(), DbError);
}

TEST(ClassTableNames, CheckedBeforeAnySql)
{
    EXPECT_TRUE(isClassTableName("3A_2000_01_Sede_N"));
    EXPECT_TRUE(isClassTableName("1O_2026_27_ScuolaDiRiserva"));
    // Rejected names include quote or bracket characters, a lower-case section letter, class 6, a
    // three-digit year, an empty or spaced site, and an over-long site; each must throw before any
    // SQL is built.
    for (const char *bad : {"3A_2000_01_Sede]", "3A_2000_01_Se'de", "3A_2000_01_a;DROP", "3a_2000_01_Sede",
                            "6A_2000_01_Sede", "3A_200_01_Sede", "3A_2000_01_", "3A_2000_01_Sede N",
                            "3A_2000_01_ventunocaratteri_lunghi"})
        EXPECT_THROW(quoteClassTable(bad), DbError) << bad;
    // Accepted names are returned in brackets, as is a plain identifier; one holding "]" is
    // refused.
    EXPECT_EQ(quoteClassTable("3A_2000_01_Sede_N"), "[3A_2000_01_Sede_N]");
    EXPECT_THROW(quoteIdentifier("a]b"), DbError);
    EXPECT_EQ(quoteIdentifier("scuola"), "[scuola]");
}

TEST(DatabaseFiles, NamesResolveWithoutCaseAndBadFilesAreRefused)
{
    QTemporaryDir dir;
    createDatabase(dir.filePath("dbindicatori.mdb"))->close();
    // An existing file is found whatever the case of the requested name, and its name on disk is
    // returned; for a missing file the requested name is joined to the folder as given.
    EXPECT_EQ(resolveFile(dir.path(), "DBindicatori.mdb"), dir.filePath("dbindicatori.mdb"));
    EXPECT_EQ(resolveFile(dir.path(), "manca.mdb"), dir.filePath("manca.mdb"));

    QFile junk(dir.filePath("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a database at all, just some text that goes on");
    junk.close();
    // Opening a file that is not a database, or one that is missing, throws; so does creating over
    // an existing file.
    EXPECT_THROW(openDatabase(junk.fileName()), DbError);
    EXPECT_THROW(openDatabase(dir.filePath("manca.mdb")), DbError);
    EXPECT_THROW(createDatabase(dir.filePath("dbindicatori.mdb")), DbError);
}

} // namespace
