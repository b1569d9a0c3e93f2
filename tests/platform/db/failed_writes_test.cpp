// A write that fails (a value refused, the engine refusing it, a file another program holds or
// that was deleted) leaves the record set as it was: no edit pending, the record reading as stored;
// and the message says what happened to which file.

#include "common/write_failures.h"
#include "platform/db/database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace db;

namespace {

class ScritturaFallita : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = createDatabase(dir.filePath("Valutazioni.mdb"));
        database->createTable("alunni", {TextField("cognome", 10), TextField("nome", 20), IntegerField("classe")});
        auto rs = database->openRecordset("alunni");
        for (const char *cognome : {"Bianchi", "Rossi"}) {
            rs->addNew();
            rs->setValue("cognome", cognome);
            rs->setValue("nome", "Anna");
            rs->update();
        }
    }

    // The error `f` throws; "" when it throws none.
    static QString errore(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const DbError &e) {
            return e.message();
        }
        return {};
    }

    QTemporaryDir dir;
    DatabasePtr database;
};

// Every way a write fails ends the edit: the set reads the row as stored, no edit is left for a
// later update to write, and the next edit writes as usual.
TEST_F(ScritturaFallita, NothingIsLeftPendingAndTheRowReadsAsStored)
{
    struct Caso {
        const char *nome;
        std::function<void(Recordset &)> scrivi;
        std::function<void()> guasta = {};
    };
    const Caso casi[] = {
        {"a refused value",
         [](Recordset &rs) {
             rs.edit();
             rs.setValue("nome", "Maria");
             rs.setValue("cognome", "Undicilettere");
         }},
        {"an update the engine refuses",
         [](Recordset &rs) {
             rs.edit();
             rs.setValue("nome", "Maria");
             rs.update();
         },
         [this] { GuastaScrittura(*database, "alunni"); }},
        {"a new row the engine refuses",
         [](Recordset &rs) {
             rs.addNew();
             rs.setValue("cognome", "Verdi");
             rs.update();
         },
         [this] { GuastaScrittura(*database, "alunni"); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto rs = database->openRecordset("SELECT * FROM alunni ORDER BY cognome");
        const QStringList prima = ContenutoDatabase(*database);
        if (c.guasta)
            c.guasta();
        EXPECT_FALSE(errore([&] { c.scrivi(*rs); }).isEmpty());
        RiparaScrittura(*database);

        EXPECT_EQ(rs->editMode(), Recordset::EditMode::None);
        EXPECT_EQ(recordsetsEditing(), 0);
        EXPECT_EQ(rs->text("nome"), "Anna");
        EXPECT_EQ(rs->recordCount(), 2);
        EXPECT_EQ(ContenutoDatabase(*database), prima);
        EXPECT_FALSE(errore([&] { rs->update(); }).isEmpty()) << "an update after the failure wrote the failed edit";
        EXPECT_EQ(ContenutoDatabase(*database), prima);

        rs->edit();
        rs->setValue("classe", 3);
        EXPECT_EQ(recordsetsEditing(), 1);
        rs->update();
        EXPECT_EQ(recordsetsEditing(), 0);
        EXPECT_EQ(database->openRecordset("SELECT * FROM alunni WHERE classe = 3")->text("nome"), "Anna");
        database->execute("UPDATE alunni SET classe = NULL");
    }
}

// A file another program holds for writing: reads go on; a write waits, then fails saying that the
// file is in use, and leaves nothing pending; once the file is free the same write goes through.
// The wait is 5 s unless shortened (as the tests of many held files do).
TEST_F(ScritturaFallita, AHeldFileRefusesWritesAfterItsWaitAndSaysItIsInUse)
{
    const QString inUso = "Il file " + QDir::toNativeSeparators(database->path()) + " è in uso da un altro programma.";
    auto rs = database->openRecordset("SELECT * FROM alunni ORDER BY cognome");
    const auto scrivi = [&] {
        rs->edit();
        rs->setValue("nome", "Maria");
        rs->update();
    };
    for (const int attesa : {DefaultBusyTimeoutMs, 40}) {
        SCOPED_TRACE(attesa);
        AttesaBreve breve(attesa);
        FileTrattenuto trattenuto(database->path());
        EXPECT_EQ(database->openRecordset("alunni")->recordCount(), 2);
        QElapsedTimer tempo;
        tempo.start();
        const QString messaggio = errore(scrivi);
        EXPECT_TRUE(messaggio.startsWith(inUso)) << messaggio.toStdString();
        EXPECT_GE(tempo.elapsed(), attesa * 9 / 10);
        EXPECT_LT(tempo.elapsed(), attesa + 2000);
        EXPECT_EQ(rs->text("nome"), "Anna");
        EXPECT_EQ(recordsetsEditing(), 0);
        if (attesa != DefaultBusyTimeoutMs) {
            EXPECT_TRUE(errore([&] { database->execute("UPDATE alunni SET classe = 1"); }).startsWith(inUso));
        }
    }
    EXPECT_EQ(busyTimeoutMs(), DefaultBusyTimeoutMs);
    scrivi();
    EXPECT_EQ(database->openRecordset("alunni")->text("nome"), "Maria");
}

// A database deleted while it is open: a write names the file gone, not a read-only file.
TEST_F(ScritturaFallita, ADeletedFileIsNamedAsGone)
{
    auto rs = database->openRecordset("alunni");
    ASSERT_TRUE(QFile::remove(database->path()));
    const QString messaggio = errore([&] {
        rs->edit();
        rs->setValue("nome", "Maria");
        rs->update();
    });
    EXPECT_TRUE(messaggio.startsWith("Il file " + QDir::toNativeSeparators(database->path())
                                     + " non c'è più: è stato cancellato o spostato mentre il programma era aperto."))
        << messaggio.toStdString();
    EXPECT_FALSE(messaggio.contains("sola lettura"));
    EXPECT_EQ(recordsetsEditing(), 0);
}

} // namespace
