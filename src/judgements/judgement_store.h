#pragma once

#include <QString>

class Modscheda2;
namespace db {
class Recordset;
}

namespace giudizi {

// Writing what a judgement window composes into the pupil's row (edit, set, update). A write that
// fails is undone in the record set, reported to the user with the name of the pupil shown
// (`alunno`) and the reason, and gives false: the caller then stays on the pupil.

// A judgement: the report adds that the text stays in the window, so that it is not lost.
bool ScriviGiudizio(Modscheda2 &m, db::Recordset *riga, const QString &campo, const QString &valore,
                    const QString &alunno);
// What a judgement window says when the pupil it shows cannot be found to save his judgement
// (RiportaSullAlunnoMostrato).
inline const QString GiudizioNonSalvato = QStringLiteral(
    "non è stato salvato nulla. Il testo resta nella finestra: copialo se ti serve");

// The exam vote word. A class table made when the field held 20 characters refuses the longer
// words: the user is told which menu item widens it, and nothing is written.
bool ScriviVotoEsame(Modscheda2 &m, db::Recordset *riga, const QString &voto, const QString &alunno);

} // namespace giudizi
