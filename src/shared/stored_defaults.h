#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace db {
class Recordset;
}

// The values the program stores into a row as it shows or prints it (a sex not given stored as
// "F", an empty admission as "si", ...). Showing and printing need no write: over a file that
// cannot be written (held by another program, a full disk) the row stays as stored, to be completed
// another time, and the caller goes on with the values it would have stored.

// Writes the values into the fields of the row `riga` stands on, in one write. False when the write
// fails: then nothing is written and no edit is left pending. Any write a step may go on without
// (the selection saved on leaving) takes the same road.
bool ScriviPredefiniti(db::Recordset &riga, const QList<std::pair<QString, QVariant>> &valori);
