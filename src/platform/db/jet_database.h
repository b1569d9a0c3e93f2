#pragma once

#include "platform/db/database.h"

namespace db {

// Opens a Jet (.mdb) file made elsewhere, read-only. libmdb reads it in a child process (the
// program schede-lettore-jet beside the executable) under time and memory limits that follow the
// file's size, so that a damaged file that crashes or hangs libmdb gives an error and nothing
// more; the whole file comes back into memory. Throws DbError: FileNotFound when the file is
// missing; NotADatabase, "Il file … è danneggiato e non può essere letto.", when it is not a Jet
// file, is damaged, holds a table or field whose name is empty or not valid, or its reader
// crashes, ends with an error or passes a limit. A table that alone is damaged gives that error
// when it is opened.
DatabasePtr openJetDatabase(const QString &path);

} // namespace db
