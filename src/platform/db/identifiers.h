#pragma once

#include <QString>

namespace db {

// A class table is named: class year (one digit 1-5), section (one capital letter), "_", the
// school-year code "yyyy_yy", "_", the site alias (1-20 letters, digits, "_" or "-").
bool isClassTableName(const QString &name);
// A site alias as it may stand in a class-table name.
bool isValidAlias(const QString &alias);

// "[name]" for a name of the program's own fixed tables and fields; throws DbError(InvalidName)
// for a name that could change the statement.
QString quoteIdentifier(const QString &name);
// "[name]" for a class table, after checking the name rule; throws DbError(InvalidName).
QString quoteClassTable(const QString &name);

} // namespace db
