/*
 * Tests the read-only reader of Jet .mdb files and the conversion of such files into the program's
 * own format, using three sample files from the test data folder. Each test opens a file through
 * openJetDatabase or openDatabase, walks Recordset rows and compares names, types, counts, values
 * and sort orders with fixed expectations. Broken inputs are made by writing whole, truncated or
 * patched copies into a QTemporaryDir; every failure must be a DbError whose number is an err::
 * code and whose message names the file. The conversion test reads every value of every table from
 * the source and its copy side by side.
 */
#include "platform/db/database.h"
#include "platform/db/jet_convert.h"
#include "platform/db/jet_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace db;

namespace {

// The folder is fixed when the tests are built, from SCHEDE_TESTDATA_DIR; the file name is
// appended as Latin-1.
QString jetFile(const char *name) { return QStringLiteral(SCHEDE_TESTDATA_DIR "/jet/") + QLatin1String(name); }

// Northwind serves the catalog, type, count, sort, error and damage tests, DateTest the Jet 4
// dates and text, Projects only the conversion.
const QString Northwind = jetFile("nwind.mdb");
const QString DateTest = jetFile("DateTestDatabase.mdb");
const QString Projects = jetFile("test2V2000.mdb");

// Rewinds with moveFirst before reading, so where the cursor stood before does not matter; the set
// is left at eof. The list has one entry per row actually reached, which lets a caller compare
// navigation with recordCount.
QVariantList columnValues(Recordset &rs, const QString &field)
{
    QVariantList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(rs.value(field));
    return out;
}

// Copies the first bytes of a file (or the given bytes) into a file of the folder.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    // Opening WriteOnly truncates any file already at the path, so reusing a name replaces the old
    // content; empty bytes give an empty file.
    const QString path = dir.filePath(name);
    QFile f(path);
    // A failed open records a test failure but does not stop; the path is still returned.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // The QFile closes when it leaves scope here, so the bytes are on disk before the caller opens
    // the path.
    return path;
}

// Returns at most size bytes; a shorter file comes back whole.
QByteArray head(const QString &path, qint64 size)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.read(size);
}

// Midnight local time, the form in which the expected date values below are compared.
QDateTime day(int y, int m, int d) { return QDate(y, m, d).startOfDay(); }

} // namespace

TEST(JetDatabase, ListsUserTablesInCatalogOrder)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);
    // A Jet file always opens read-only, here and through openDatabase.
    EXPECT_TRUE(nwind->readOnly());
    EXPECT_EQ(nwind->tableNames(), QStringList({"Order Details", "Orders", "Products", "Shippers", "Categories",
                                                "Customers", "Employees", "Suppliers", "Umsätze"}));
    // Found as every layer matches a name: the case of A to Z folds, no other letter's.
    EXPECT_EQ(nwind->tableName("UMSäTZE"), "Umsätze");
    EXPECT_EQ(nwind->tableName("UMSÄTZE"), "");

    // Besides the MSys tables, a Jet 4 file keeps a hidden system table of attachments.
    EXPECT_EQ(openJetDatabase(DateTest)->tableNames(), QStringList({"DateTest"}));

    EXPECT_TRUE(isJetFile(Northwind));
    EXPECT_TRUE(isJetFile(DateTest));
    // openDatabase recognises the format by itself and hands back the same read-only reader.
    EXPECT_TRUE(openDatabase(Northwind)->readOnly());
}

TEST(JetDatabase, MapsFieldTypesAndSizes)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);
    EXPECT_EQ(nwind->fields("products"),
              QList<FieldDef>({LongField("ProductID"), TextField("ProductName", 40), LongField("SupplierID"),
                               LongField("CategoryID"), TextField("QuantityPerUnit", 20), DoubleField("UnitPrice"),
                               IntegerField("UnitsInStock"), IntegerField("UnitsOnOrder"),
                               IntegerField("ReorderLevel"), YesNoField("Discontinued")}));
    EXPECT_EQ(nwind->field("Employees", 14), MemoField("Photo")); // OLE object
    EXPECT_EQ(nwind->field("Employees", 15), MemoField("Notes"));

    // Jet 4 gives text sizes in bytes of UCS-2.
    EXPECT_EQ(openJetDatabase(DateTest)->fields("DateTest"),
              QList<FieldDef>({LongField("IDCol"), DateField("DateTimeCol"), DateField("DateCol"),
                               DateField("TimeCol"), MemoField("LongTextCol"), TextField("ShortTextCol", 255)}));
}

TEST(JetDatabase, CountsRowsOfTablesAndSelects)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);
    // Table names in any letter case, a non-ASCII name, and SELECT statements with bracketed
    // names, lower-case keywords, leading spaces and a trailing semicolon must each give the same
    // count as the table they read.
    const std::pair<const char *, int> cases[] = {
        {"Order Details", 2155},
        {"orders", 830},
        {"Umsätze", 830},
        {"Employees", 9},
        {"SELECT * FROM [Order Details]", 2155},
        {"select * from products", 77},
        {"  SELECT * FROM Shippers;", 3},
    };
    for (const auto &[source, count] : cases) {
        auto rs = nwind->openRecordset(QString::fromUtf8(source));
        EXPECT_EQ(rs->recordCount(), count) << source;
        // Reading the first field by position works for any table; walking every row checks that
        // navigation reaches exactly recordCount rows.
        EXPECT_EQ(columnValues(*rs, rs->field(0).name).size(), count) << source;
    }
    EXPECT_EQ(openJetDatabase(DateTest)->openRecordset("DateTest")->recordCount(), 6);
}

TEST(JetDatabase, ReadsValuesAsTheirTypesAndNullAsNull)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);

    auto employees = nwind->openRecordset("Employees");
    EXPECT_EQ(employees->value("EmployeeID"), QVariant(1));
    EXPECT_EQ(employees->value("LastName"), QVariant("Davolio"));
    EXPECT_EQ(employees->value("BirthDate"), QVariant(day(1948, 12, 8)));
    EXPECT_EQ(employees->value("Region"), QVariant("WA"));
    EXPECT_TRUE(employees->text("Notes").startsWith("Education includes a BA in psychology"));
    // A binary field read as text gives two hex digits per byte, hence twice the object's size.
    EXPECT_EQ(employees->text("Photo").size(), 2 * 21626); // the whole OLE object, in hex
    employees->moveNext();
    EXPECT_EQ(employees->value("LastName"), QVariant("Fuller"));
    EXPECT_TRUE(employees->value("ReportsTo").isNull());
    // move is relative: from the second row, Fuller, it reaches the fifth, Buchanan. Likewise
    // move(4) on Products goes from the first row to the fifth.
    employees->move(3);
    EXPECT_EQ(employees->value("LastName"), QVariant("Buchanan"));
    EXPECT_TRUE(employees->value("Region").isNull());

    auto products = nwind->openRecordset("Products");
    EXPECT_EQ(products->value("UnitPrice"), QVariant(18.0));
    EXPECT_EQ(products->value("UnitsInStock"), QVariant(39));
    EXPECT_EQ(products->value("Discontinued"), QVariant(false));
    products->move(4);
    EXPECT_EQ(products->value("ProductName"), QVariant("Chef Anton's Gumbo Mix"));
    EXPECT_EQ(products->value("Discontinued"), QVariant(true));

    auto sales = nwind->openRecordset("Umsätze");
    EXPECT_EQ(sales->value("ShipAddress"), QVariant("Carrera 52 con Ave. Bolívar #65-98 Llano Largo"));
    EXPECT_EQ(sales->value("Freight"), QVariant(12.75));
    sales->moveNext();
    EXPECT_TRUE(sales->value("ShipRegion").isNull());
    EXPECT_EQ(sales->value("ShipCity"), QVariant("Marseille"));
}

TEST(JetDatabase, ReadsDatesOfAnyYearAndJet4Text)
{
    auto rs = openJetDatabase(DateTest)->openRecordset("SELECT * FROM DateTest ORDER BY IDCol");
    // Each row lists DateTimeCol, DateCol and TimeCol for IDCol in ascending order, reaching years
    // 9999, before 1900 and 632; only these four of the six rows are checked before jumping to the
    // last for the text columns.
    const QVariantList expected[] = {
        {day(2021, 12, 2), day(2021, 12, 2), day(2021, 12, 2)},
        {day(9999, 1, 1), day(9999, 1, 1), day(9999, 1, 1)},
        {day(1898, 1, 1), day(1899, 1, 1), day(1900, 1, 1)},
        {day(632, 1, 1), day(633, 1, 1), day(634, 1, 1)},
    };
    for (const QVariantList &dates : expected) {
        EXPECT_EQ(QVariantList({rs->value("DateTimeCol"), rs->value("DateCol"), rs->value("TimeCol")}), dates)
            << rs->value("IDCol").toInt();
        rs->moveNext();
    }
    rs->moveLast();
    // The memo keeps its stored CR LF pair unchanged.
    EXPECT_EQ(rs->value("LongTextCol"), QVariant("New line\r\nin field"));
    EXPECT_EQ(rs->value("ShortTextCol"), QVariant("No new line"));
}

TEST(JetDatabase, SortsOnTheListedFields)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);
    // A bracketed field name is accepted in ORDER BY beside a plain one.
    auto byTitle = nwind->openRecordset("SELECT * FROM Employees ORDER BY Title, [LastName]");
    EXPECT_EQ(columnValues(*byTitle, "LastName"),
              QVariantList({"Callahan", "Buchanan", "Davolio", "Dodsworth", "King", "Leverling", "Peacock", "Suyama",
                            "Fuller"}));

    // Lower-case keywords and names work, and DESC puts the highest id, 9, first.
    auto byId = nwind->openRecordset("select * from employees order by employeeid desc");
    EXPECT_EQ(byId->value("EmployeeID"), QVariant(9));

    // Text sorts without regard to letter case: "ul." stands among the U's.
    auto customers = nwind->openRecordset("SELECT * FROM Customers ORDER BY Address");
    customers->setAbsolutePosition(86);
    EXPECT_EQ(customers->value("Address"), QVariant("ul. Filtrowa 68"));
    customers->moveNext();
    EXPECT_EQ(customers->value("Address"), QVariant("Via Ludovico il Moro 22"));

    // Accented letters stand with the plain ones, also with the collation the pupil lists name.
    for (const char *sql : {"SELECT * FROM Customers ORDER BY City", "SELECT * FROM Customers ORDER BY City COLLATE ITALIANO ASC"}) {
        auto byCity = nwind->openRecordset(sql);
        QVariantList first;
        // moveNext runs in the loop's increment, so exactly five rows are read from the start.
        for (int i = 0; i < 5; ++i, byCity->moveNext())
            first.append(byCity->value("City"));
        EXPECT_EQ(first, QVariantList({"Aachen", "Albuquerque", "Anchorage", "Århus", "Barcelona"})) << sql;
    }
}

TEST(JetDatabase, NullSortsFirstAndLastWhenDescending)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);
    // With an ascending sort the four employees without a region come first, ordered by LastName,
    // then the five in WA.
    EXPECT_EQ(columnValues(*nwind->openRecordset("SELECT * FROM Employees ORDER BY Region, LastName"), "LastName"),
              QVariantList({"Buchanan", "Dodsworth", "King", "Suyama", "Callahan", "Davolio", "Fuller", "Leverling",
                            "Peacock"}));
    auto descending = nwind->openRecordset("SELECT * FROM Employees ORDER BY Region DESC, LastName");
    // Descending, the same nulls move to the end.
    EXPECT_EQ(columnValues(*descending, "Region"),
              QVariantList({"WA", "WA", "WA", "WA", "WA", QVariant(), QVariant(), QVariant(), QVariant()}));
}

TEST(JetDatabase, RefusesWritesAndOtherStatements)
{
    const DatabasePtr nwind = openJetDatabase(Northwind);
    auto rs = nwind->openRecordset("Shippers");
    // A Jet recordset says it cannot be updated before any write is tried.
    EXPECT_FALSE(rs->updatable());

    // Returns 0 when nothing is thrown, so a statement that unexpectedly succeeds fails its
    // comparison.
    const auto errorOf = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const DbError &e) {
            return e.number();
        }
        return 0;
    };
    // Every kind of write, including schema changes, plain SQL and opening a transaction, is
    // refused with the same ReadOnly number.
    EXPECT_EQ(errorOf([&] { rs->edit(); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { rs->addNew(); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { rs->deleteRecord(); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { nwind->createTable("x", {TextField("a", 5)}); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { nwind->addField("Shippers", TextField("a", 5)); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { nwind->dropTable("Shippers"); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { nwind->execute("DELETE FROM Shippers"); }), err::ReadOnly);
    EXPECT_EQ(errorOf([&] { nwind->beginTransaction(); }), err::ReadOnly);

    // Only whole-row selects are read: a column list or a parameter gives SqlError, while an
    // unknown sort field and an unknown or system table have numbers of their own.
    EXPECT_EQ(errorOf([&] { nwind->openRecordset("SELECT ShipperID FROM Shippers"); }), err::SqlError);
    EXPECT_EQ(errorOf([&] { nwind->openRecordset("SELECT * FROM Shippers WHERE ShipperID = ?", {1}); }),
              err::SqlError);
    EXPECT_EQ(errorOf([&] { nwind->openRecordset("SELECT * FROM Shippers ORDER BY Nothing"); }), err::ItemNotFound);
    EXPECT_EQ(errorOf([&] { nwind->openRecordset("Missing"); }), err::TableNotFound);
    EXPECT_EQ(errorOf([&] { nwind->fields("MSysObjects"); }), err::TableNotFound);

    // After close the database lists no tables and opens nothing, while a recordset opened earlier
    // still reads its rows.
    nwind->close();
    EXPECT_FALSE(nwind->isOpen());
    EXPECT_TRUE(nwind->tableNames().isEmpty());
    EXPECT_THROW(nwind->openRecordset("Shippers"), DbError);
    EXPECT_EQ(rs->value("CompanyName"), QVariant("Speedy Express")); // a snapshot outlives its file
}

TEST(JetDatabase, BadFilesGiveErrorsNamingTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each case pairs a path with the error number opening it must give; the message must also
    // contain the path.
    const struct {
        QString path;
        int number;
    } cases[] = {
        {dir.filePath("missing.mdb"), err::FileNotFound},
        {writeFile(dir, "empty.mdb", {}), err::NotADatabase},
        {writeFile(dir, "text.mdb", QByteArray("Standard Jet DB, or so it says\n").repeated(500)), err::NotADatabase},
        {writeFile(dir, "header.mdb", head(DateTest, 4096)), err::NotADatabase},
        {writeFile(dir, "cut.mdb", head(Northwind, 100000)), err::NotADatabase},
        {writeFile(dir, "pages.mdb", head(Northwind, 20 * 2048)), err::NotADatabase},
    };
    for (const auto &c : cases) {
        try {
            openJetDatabase(c.path);
            ADD_FAILURE() << qPrintable(c.path) << " opened";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), c.number) << qPrintable(c.path);
            EXPECT_TRUE(e.message().contains(c.path)) << qPrintable(e.message());
        }
    }
    // Only the missing, empty and text files are checked here for not being recognised as Jet
    // files.
    EXPECT_FALSE(isJetFile(cases[0].path));
    EXPECT_FALSE(isJetFile(cases[1].path));
    EXPECT_FALSE(isJetFile(cases[2].path));
}

TEST(JetDatabase, TruncatedFileNeverGivesPartOfATable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DatabasePtr whole = openJetDatabase(Northwind);
    // The cut copy still opens: a table whose pages lie within the kept bytes must give its full
    // count, any other must throw NotADatabase, and never a smaller count. At least one table has
    // to fall on the damaged side.
    const DatabasePtr half = openJetDatabase(writeFile(dir, "half.mdb", head(Northwind, 800 * 2048)));
    int damaged = 0;
    for (const QString &table : whole->tableNames()) {
        try {
            EXPECT_EQ(half->openRecordset(table)->recordCount(), whole->openRecordset(table)->recordCount())
                << qPrintable(table);
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), err::NotADatabase);
            ++damaged;
        }
    }
    EXPECT_GT(damaged, 0);
}

TEST(JetDatabase, TextComesOutRightWhateverMdbIconvSays)
{
    // The variable is set only while the file opens and is cleared at once; table names and values
    // must still decode to the same text.
    qputenv("MDBICONV", "ISO-8859-1");
    const DatabasePtr nwind = openJetDatabase(Northwind);
    qunsetenv("MDBICONV");
    EXPECT_TRUE(nwind->tableNames().contains("Umsätze"));
    EXPECT_EQ(nwind->openRecordset("Umsätze")->value("ShipAddress"),
              QVariant("Carrera 52 con Ave. Bolívar #65-98 Llano Largo"));
}

TEST(JetDatabase, DamagedFilesGiveAMessageAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Real files with a few bytes changed: the first two stopped the whole program before libmdb
    // ran in a child process of its own.
    const struct {
        QString file;
        qint64 offset;
        QByteArray bytes;
        qint64 keep; // bytes kept of the file, 0 for all
        const char *what;
    } cases[] = {
        {DateTest, 8247, QByteArray("\xff", 1), 0, "catalog's page map pointer: libmdb crashed in mdb_map_find_next"},
        {DateTest, 151141, QByteArray("\x6b\0\0\0", 4), 0, "catalog's property memo page: libmdb allocated for ever"},
        {Northwind, 0, {}, 800 * 2048, "file cut short"},
        {DateTest, 73941, QByteArray("\0\0", 2), 0, "field name cut to nothing"},
        {DateTest, 73943, QByteArray("["), 0, "field name Jet does not allow"},
    };
    for (const auto &c : cases) {
        // keep 0 takes the whole file, its size read from QFileInfo.
        QByteArray bytes = head(c.file, c.keep ? c.keep : QFileInfo(c.file).size());
        // The patch overwrites as many bytes as it holds, so the length is unchanged; the
        // cut-short case has no bytes and changes nothing beyond the truncation.
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        const QString damaged = writeFile(dir, "danneggiato.mdb", bytes);
        const QString target = dir.filePath("copia.mdb");
        try {
            // Copying reads the whole file, so any damage anywhere in it must surface as an error.
            copyDatabase(damaged, target);
            ADD_FAILURE() << c.what << ": copied";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), err::NotADatabase) << c.what;
            EXPECT_EQ(e.message(), "Il file " + damaged + " è danneggiato e non può essere letto.") << c.what;
        }
        // A failed copy leaves no target file behind, only the damaged input, which is removed
        // before the next case reuses its name.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"danneggiato.mdb"})) << c.what;
        QFile::remove(damaged);
    }
}

TEST(JetConversion, CarriesNullsAndValuesIntoTheProgramsFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("copia.mdb");
    // The copy is written in the program's own format; both files then open through openDatabase,
    // the source read-only and the copy writable.
    convertJetDatabase(Projects, target);
    const DatabasePtr jet = openDatabase(Projects);
    const DatabasePtr own = openDatabase(target);
    ASSERT_FALSE(own->readOnly());
    ASSERT_EQ(own->tableNames(), jet->tableNames());
    int nulls = 0;
    for (const QString &table : jet->tableNames()) {
        ASSERT_EQ(own->fields(table), jet->fields(table)) << qPrintable(table);
        const auto from = jet->openRecordset(table);
        const auto to = own->openRecordset(table);
        ASSERT_EQ(to->recordCount(), from->recordCount()) << qPrintable(table);
        // Both sets are walked in step and fields compared by position, after names, types and
        // counts have matched.
        for (; !from->eof(); from->moveNext(), to->moveNext())
            for (int i = 0; i < from->fieldCount(); ++i) {
                // Nullness is checked on its own, so a null carried over as an empty value or zero
                // is caught whatever the value comparison says.
                EXPECT_EQ(to->value(i).isNull(), from->value(i).isNull()) << qPrintable(table) << " " << i;
                EXPECT_EQ(to->value(i), from->value(i)) << qPrintable(table) << " " << i;
                nulls += from->value(i).isNull();
            }
    }
    // Requiring more than ten nulls makes sure the source really exercises null values.
    EXPECT_GT(nulls, 10);
}
