/*
 * Tests that the default data step builds each missing database from a source folder. In that
 * folder, order.txt lists the tables in order and each table's CSV starts with a header of
 * name:Type columns. Quoted fields may hold commas, line breaks and doubled quotes. A database
 * already present is left as it is, and a second run creates nothing. A bad source throws and
 * leaves no file behind.
 */
#include "main/default_data.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &text)
{
    // QFile does not create folders, so the parent folder is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(DefaultData, CreatesMissingDatabasesFromTheirSources)
{
    QTemporaryDir src, data;
    write(src.filePath("DBscuola/order.txt"), "scuola\nultsede\n");
    write(src.filePath("DBscuola/scuola.csv"),
          "aliassede:Text(20),classe:Integer,note:Memo,data:Date\n"
          "ScuolaDiRiserva,3,\"Riga, con virgola\ne \"\"a capo\"\"\",01/09/2026\n"
          "Nord,,\"\",\n");
    write(src.filePath("DBscuola/ultsede.csv"), "sede:Text(20)\nScuolaDiRiserva\n");
    write(src.filePath("MediaVoti/order.txt"), "Medie\n");
    write(src.filePath("MediaVoti/Medie.csv"), "aliasscuola:Text(20)\n");
    // A database that is already there is kept as it is.
    db::createDatabase(data.filePath("mediavoti.mdb"))->close();

    // MediaVoti is skipped because mediavoti.mdb already exists, so only DBscuola.mdb is reported.
    EXPECT_EQ(defaultdata::createMissingDatabases(src.path(), data.path()), QStringList({"DBscuola.mdb"}));

    auto database = db::openDatabase(data.filePath("DBscuola.mdb"));
    // The tables come in the order that order.txt lists them.
    EXPECT_EQ(database->tableNames(), QStringList({"scuola", "ultsede"}));
    auto rs = database->openRecordset("scuola");
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value("classe"), QVariant(3));
    EXPECT_EQ(rs->text("note"), "Riga, con virgola\ne \"a capo\"");
    EXPECT_EQ(rs->value("data").toDate(), QDate(2026, 9, 1));
    rs->moveNext();
    // An empty Integer field reads back as null, while the quoted empty Memo field stays non-null.
    EXPECT_TRUE(rs->value("classe").isNull());
    EXPECT_FALSE(rs->value("note").isNull());
    EXPECT_EQ(db::openDatabase(data.filePath("mediavoti.mdb"))->tableNames(), QStringList());

    // Both databases now exist, so the second run returns an empty list.
    EXPECT_TRUE(defaultdata::createMissingDatabases(src.path(), data.path()).isEmpty());
}

TEST(DefaultData, BadSourceLeavesNoDatabase)
{
    QTemporaryDir src, data;
    write(src.filePath("DBscuola/order.txt"), "scuola\n");
    // "TroppoLunga" has 11 characters, more than Text(5) allows.
    write(src.filePath("DBscuola/scuola.csv"), "aliassede:Text(5)\nTroppoLunga\n");
    EXPECT_THROW(defaultdata::createMissingDatabases(src.path(), data.path()), std::exception);
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList());

    write(src.filePath("DBscuola/scuola.csv"), "aliassede:Text(20),n:Integer\nuno\n");
    try {
        defaultdata::createMissingDatabases(src.path(), data.path());
        ADD_FAILURE();
    } catch (const std::runtime_error &e) {
        EXPECT_NE(QString(e.what()).indexOf("riga 2"), -1) << e.what();
    }
}

} // namespace
