#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A name (a table's, a class's, a site's) stands for what is spelt exactly so; failing that, for
// the first spelt alike but for the letter case of A to Z, as the database engine folds table names
// and the text of its NOCASE fields. No other letter folds: "Cantù" and "CANTÙ", "s" and "ſ" are
// other names, here as in the engine. Every layer that matches a name asks these.
QString foldedName(const QString &name);
bool sameName(const QString &name, const QString &other);
// The one of `names` that `name` stands for; "" when none does.
QString nameAmong(const QStringList &names, const QString &name);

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
