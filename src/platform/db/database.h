#pragma once

#include "platform/db/collation.h"
#include "platform/db/dberror.h"
#include "platform/db/fielddef.h"
#include "platform/db/recordset.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

namespace db {

// A whole database as it stood, kept in memory.
class KeptCopy {
public:
    virtual ~KeptCopy() = default;
    // Makes the database hold again what it held when the copy was taken, in one write; throws
    // DbError when it cannot, or when another connection (another program's) committed to it since
    // the copy was taken: putting it back would erase that commit, so the file is left as it is.
    virtual void putBack() = 0;
};

// An open database: the program's own (SQLite) or a Jet file from elsewhere, read-only.
class Database {
public:
    virtual ~Database() = default;

    virtual QString path() const = 0;
    virtual bool readOnly() const = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Table definitions, in creation order (catalog order for Jet files).
    virtual QStringList tableNames() const = 0;
    // The table the name stands for (nameAmong): spelt so, else spelt alike but for the case of A to
    // Z. Its name as stored; "" when there is none.
    bool hasTable(const QString &name) const;
    QString tableName(const QString &name) const;
    virtual QList<FieldDef> fields(const QString &table) const = 0;
    int fieldCount(const QString &table) const { return int(fields(table).size()); }
    FieldDef field(const QString &table, int ordinal) const;

    virtual void createTable(const QString &name, const QList<FieldDef> &fields) = 0;
    virtual void addField(const QString &table, const FieldDef &field) = 0;
    virtual void dropTable(const QString &name) = 0;

    // A record set over a table (given by name) or over a SELECT with bound parameters.
    virtual std::unique_ptr<Recordset> openRecordset(const QString &tableOrSql,
                                                     const QVariantList &params = {}) = 0;
    // The rows of a SELECT read at once, in one statement: a record set that cannot be written and
    // does not see later changes, for lists that are only read.
    virtual std::unique_ptr<Recordset> openSnapshot(const QString &sql, const QVariantList &params = {})
    {
        return openRecordset(sql, params);
    }
    // Runs a statement that returns no rows; values always bound. Returns the rows affected.
    virtual int execute(const QString &sql, const QVariantList &params = {}) = 0;

    // A check made before every write through this object (a statement run, a row written, a table
    // created or changed, a transaction begun; not what Qt's models write through sqlConnection()):
    // it may wait, or throw to refuse the write. Empty: no check. A file that is never written (Jet)
    // ignores it.
    virtual void setWriteGuard(std::function<void()> guard) { Q_UNUSED(guard); }

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // A copy of what the database holds now, to put back should work that had to be written
    // together with another database's fail after this one committed. Outside any transaction.
    virtual std::unique_ptr<KeptCopy> keepCopy() = 0;

    // The Qt SQL connection of one of the program's own databases, for Qt's SQL models (data
    // grids); invalid for Jet files. Whoever writes through it calls markWritten() afterwards.
    virtual QSqlDatabase sqlConnection() const { return {}; }
};

// Tells open record sets that rows may have changed behind them, so they read them again.
void markWritten();

// How long a statement on one of the program's own databases waits for a file another program
// holds (a database browser with unsaved changes holds its write lock) before it fails saying the
// file is in use: 5000 ms unless set otherwise, for the databases open and those opened later.
constexpr int DefaultBusyTimeoutMs = 5000;
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

// What went wrong on the Qt SQL connection of one of the program's own databases (the file at
// `path`), as the record sets tell it: in Italian and in the user's terms (the file, the class or
// table of `sql`), the engine's own words after it as a technical detail.
QString describeSqlError(const QString &path, const QSqlError &error, const QString &sql = QString());

using DatabasePtr = std::shared_ptr<Database>;

// Opens a database file: a Jet file (told by its header) read-only, through a reader in a child
// process (jet_database.h), anything else as the program's own. Throws DbError when the file is
// missing, is not a database or is damaged; the message names the file.
DatabasePtr openDatabase(const QString &path);
// Creates a new empty database of the program's own kind; an existing file is an error.
DatabasePtr createDatabase(const QString &path);
// True when the file's header says Jet.
bool isJetFile(const QString &path);

// The path of a file in a folder, found without regard to letter case ("DBindicatori.mdb" finds
// "dbindicatori.mdb"); when none matches, the folder joined with the name as given.
QString resolveFile(const QString &folder, const QString &name);

} // namespace db
