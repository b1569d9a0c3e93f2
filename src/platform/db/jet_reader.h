#pragma once

#include "platform/db/jet_contents.h"

namespace db {

// Reads a whole Jet (.mdb) file through libmdb and writes its user tables (MSys* hidden) in
// catalog order to `out`; a table that cannot be read whole goes out marked damaged. Throws DbError
// when the file cannot be read as Jet at all. Only the reader program runs this: a damaged file
// can crash libmdb or keep it looping, so the program itself never loads it (jet_database.h).
void readJetFile(const QString &path, JetContentsWriter &out);

} // namespace db
