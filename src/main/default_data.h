#pragma once

#include "platform/db/fielddef.h"

#include <QString>
#include <QStringList>

// The databases that ship with the program are kept as readable sources: a folder per database
// under defaults/ (defaults/DBscuola/ gives DBscuola.mdb), holding order.txt (the tables in creation
// order) and one CSV file per table. A CSV file's header names each field with its type:
// "aliassede:Text(20)", "giudizio:Memo", "classe:Integer", "media:Single", "data:Date", ...; every
// further line is a row, UTF-8, fields quoted when they hold commas, quotes or line breaks. An
// empty unquoted cell is Null, a quoted "" is the empty text.
namespace defaultdata {

struct TableSource {
    QString name;
    QList<db::FieldDef> fields;
    QList<QVariantList> rows;
};

// Reads one table's CSV source; throws std::runtime_error naming the file and line on bad input.
TableSource readTableSource(const QString &csvPath, const QString &tableName);

// The databases of sourceFolder that dataFolder lacks (names compared without regard to letter
// case), as createMissingDatabases would name them.
QStringList missingDatabases(const QString &sourceFolder, const QString &dataFolder);

// Creates, in dataFolder, every database of sourceFolder that dataFolder lacks (names compared
// without regard to letter case) and fills it. Databases already there are never touched. Returns
// the names of the databases created.
QStringList createMissingDatabases(const QString &sourceFolder, const QString &dataFolder);

} // namespace defaultdata
