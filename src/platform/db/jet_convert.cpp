/*
 * Builds a new database of the program's own kind from another file. A Jet file is copied table by
 * table through Database and Recordset, and one of the program's own is copied by SQLite's VACUUM
 * INTO. Both write to partialFile(target) through buildInPlaceOf, which refuses an existing
 * target, removes a stale partial file, and renames to the target only after the build returns.
 */
#include "platform/db/jet_convert.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"

#include <QFile>
#include <QFileInfo>

namespace db {

namespace {

// Builds the target under a temporary name and renames it when complete, so that a failure leaves
// nothing behind.
template <class Build> void buildInPlaceOf(const QString &target, Build &&build)
{
    // Checked before building, so an existing target is not overwritten.
    if (QFileInfo::exists(target))
        throw DbError(err::TableExists, QStringLiteral("Il file '%1' esiste già.").arg(target));
    const QString partial = partialFile(target);
    // Removes a partial file left by a stopped run, since createDatabase refuses an existing file.
    QFile::remove(partial);
    try {
        build(partial);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // A failed rename also removes the partial file, so nothing is left under either name.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw DbError(err::FileNotFound, QStringLiteral("Impossibile creare il file '%1'.").arg(target));
    }
}

} // namespace

QString partialFile(const QString &target)
{
    return target + QStringLiteral(".parziale");
}

void copyTable(Database &source, const QString &table, Database &target, const QList<FieldDef> &fields)
{
    target.createTable(table, fields);
    const auto from = source.openRecordset(table);
    const auto to = target.openRecordset(table);
    // Values go by ordinal, field i of the source into field i of the target, so `fields` must
    // stay in the source's field order.
    for (from->moveFirst(); !from->eof(); from->moveNext()) {
        to->addNew();
        for (int i = 0; i < fields.size(); ++i)
            to->setValue(i, from->value(i));
        to->update();
    }
}

void convertJetDatabase(const QString &source, const QString &target, const FieldAdjust &adjust)
{
    const DatabasePtr jet = openDatabase(source);
    buildInPlaceOf(target, [&](const QString &partial) {
        const DatabasePtr own = createDatabase(partial);
        // One transaction covers all tables. A failure in any table throws out of the lambda, and
        // buildInPlaceOf then removes the partial file.
        own->beginTransaction();
        for (const QString &table : jet->tableNames()) {
            QList<FieldDef> fields = jet->fields(table);
            if (adjust)
                for (FieldDef &f : fields)
                    f = adjust(table, f);
            copyTable(*jet, table, *own, fields);
        }
        // Closed before the lambda returns, so the file is no longer held open when buildInPlaceOf
        // renames it.
        own->commit();
        own->close();
    });
}

void copyDatabase(const QString &source, const QString &target, const FieldAdjust &adjust)
{
    if (isJetFile(source)) {
        convertJetDatabase(source, target, adjust);
        return;
    }
    const DatabasePtr own = openDatabase(source);
    // The source is opened through openDatabase first, so a missing or non-database source throws
    // before any partial file exists.
    buildInPlaceOf(target, [&](const QString &partial) { own->execute(QStringLiteral("VACUUM INTO ?"), {partial}); });
}

} // namespace db
