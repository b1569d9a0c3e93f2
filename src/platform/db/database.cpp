/*
 * Implements the parts of Database that follow from its abstract members, and the free functions
 * that open, create and locate database files. Table lookups go through nameAmong over
 * tableNames(), so a name given in another letter case still finds its table. openDatabase checks
 * the file's header: a Jet file goes to the read-only Jet opener, and anything else goes to the
 * program's own SQLite backend.
 */
#include "platform/db/database.h"

#include "platform/db/identifiers.h"
#include "platform/db/jet_database.h"
#include "platform/db/sqlite_database.h"

#include <QDir>
#include <QFileInfo>

namespace db {

bool Database::hasTable(const QString &name) const { return !tableName(name).isEmpty(); }

QString Database::tableName(const QString &name) const
{
    return nameAmong(tableNames(), name);
}

// Takes the whole field list and indexes it. An ordinal outside 0 to size-1 throws ItemNotFound,
// for example 3 on a table of three fields.
FieldDef Database::field(const QString &table, int ordinal) const
{
    const QList<FieldDef> all = fields(table);
    if (ordinal < 0 || ordinal >= all.size())
        throw DbError(err::ItemNotFound, QStringLiteral("Campo %1 inesistente nella tabella '%2'.").arg(ordinal).arg(table));
    return all.at(ordinal);
}

DatabasePtr openDatabase(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        throw DbError(err::FileNotFound, QStringLiteral("Il file %1 non esiste.").arg(QDir::toNativeSeparators(path)));
    // Jet is tested first, by header, so a Jet file never reaches the SQLite opener.
    if (isJetFile(path))
        return openJetDatabase(path);
    // A zero-length file skips the header test and goes to SQLite, which treats it as a new empty
    // database. Any non-empty file without a SQLite header is refused.
    if (fi.size() > 0 && !isSqliteFile(path))
        throw DbError(err::NotADatabase, QStringLiteral("Il file %1 è danneggiato o non è un archivio di questo programma.")
                                             .arg(QDir::toNativeSeparators(path)));
    return openSqliteDatabase(path, false);
}

DatabasePtr createDatabase(const QString &path)
{
    // Refuses any existing path, file or folder, before SQLite is asked to create anything.
    if (QFileInfo::exists(path))
        throw DbError(err::TableExists, QStringLiteral("Il file %1 esiste già.").arg(QDir::toNativeSeparators(path)));
    return openSqliteDatabase(path, true);
}

QString resolveFile(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // An exact match wins, so in a folder holding both "a.mdb" and "A.mdb" the name "A.mdb" finds
    // itself. Otherwise the first entry in listing order that differs only by case is taken.
    if (entries.contains(name))
        return dir.filePath(name);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    // No match gives the joined path, which need not exist.
    return dir.filePath(name);
}

} // namespace db
