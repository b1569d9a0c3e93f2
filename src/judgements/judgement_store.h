#pragma once

#include <QString>

class Modscheda2;
namespace db {
class Recordset;
}

namespace giudizi {

// Writing what a judgement window composes into the pupil's row (edit, set, update). A write that
// fails is undone in the record set, reported to the user with the pupil's name and the reason,
// and gives false: the caller then stays on the pupil.

// A judgement: the report adds that the text stays in the window, so that it is not lost.
bool ScriviGiudizio(Modscheda2 &m, db::Recordset *riga, const QString &campo, const QString &valore);
// The exam vote word.
bool ScriviVotoEsame(Modscheda2 &m, db::Recordset *riga, const QString &voto);

} // namespace giudizi
