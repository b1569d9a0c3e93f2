#pragma once

#include "platform/db/database.h"

namespace db {

// Opens a Jet (.mdb) file made elsewhere, read-only, through libmdb. Every table is read into
// memory when a record set is opened on it. Throws DbError (FileNotFound, NotADatabase) when the
// file is missing, is not a Jet file, or is truncated or damaged.
DatabasePtr openJetDatabase(const QString &path);

} // namespace db
