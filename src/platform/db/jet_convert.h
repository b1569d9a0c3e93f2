#pragma once

#include "platform/db/fielddef.h"

#include <QString>
#include <functional>

namespace db {

class Database;

// What a conversion may change in a field before its table is created (a text field widened to
// hold what this version stores there); returns the field to create.
using FieldAdjust = std::function<FieldDef(const QString &table, const FieldDef &field)>;

// Copies a Jet file into a new database of the program's own kind at target: every table in
// catalog order, fields in order with their types and sizes, rows in order. The target is built
// under a temporary name and appears only when complete. Throws DbError when the source cannot be
// read or the target exists.
void convertJetDatabase(const QString &source, const QString &target, const FieldAdjust &adjust = {});

// Creates `table` in `target` with `fields` and copies into it, field by field in order, every row
// of the table of that name in `source`, in stored order.
void copyTable(Database &source, const QString &table, Database &target, const QList<FieldDef> &fields);

// The name a database is built under until it is complete (a run stopped meanwhile leaves it).
QString partialFile(const QString &target);

// A consistent copy of any database at target, in the program's own format: a Jet file is
// converted as above (with `adjust`), one of the program's own is copied whole by SQLite itself
// (VACUUM INTO), so that a database in use is copied as one committed state, never half-written.
void copyDatabase(const QString &source, const QString &target, const FieldAdjust &adjust = {});

} // namespace db
