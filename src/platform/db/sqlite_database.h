#pragma once

#include "platform/db/database.h"

namespace db {

// The program's own databases: SQLite files through Qt SQL.
DatabasePtr openSqliteDatabase(const QString &path, bool create);
bool isSqliteFile(const QString &path);

} // namespace db
