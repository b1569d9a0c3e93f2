#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// Makes the engine refuse a write, as a full disk or a damaged page would: from the n-th insert,
// update or delete on `tabella` (counting from 1, over this connection) every write on it fails
// inside the engine. Lasts until RiparaScrittura or the database is closed.
void GuastaScrittura(db::Database &archivio, const QString &tabella, int ennesima = 1);
// Makes the engine refuse to commit, as a disk that fills up at the last moment would: every
// commit of a transaction that wrote something on this connection fails, and what it wrote is
// rolled back.
void GuastaConferma(db::Database &archivio);
// Ends both kinds of failure.
void RiparaScrittura(db::Database &archivio);

// Everything the database holds, table by table and row by row, as text: equal before and after
// an operation that failed means the operation left nothing behind.
QStringList ContenutoDatabase(db::Database &archivio);
