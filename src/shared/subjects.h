#pragma once

#include <QStringList>

class Modscheda2;
namespace db {
class Recordset;
}

// CodiciMaterie: from the printed name of a report-card row (MateriaCercata) to the class-table
// field that holds the pupil's value, and the name to print. The first row of the table whose name
// equals MateriaCercata exactly decides. Results: VotoMateria (the value as stored, Null kept; a
// field that cannot be read gives Null) and NomeMateria; a name outside the table, and an optional
// subject beyond the pupil's NumMaterieOpz, give "*" for both. Nothing fails.

// On the current row of RstAlunni (current term).
void CercaVotoMateria(Modscheda2 &m);
// On the current row of RstPrimoTQ (term 1).
void CercaVotoMateriaRst1(Modscheda2 &m);
// On the current row of RstSecondoTQ (term 2).
void CercaVotoMateriaRst2(Modscheda2 &m);

// The field the lookup reads for a printed name of the layout, for the current pupil (his
// NumMaterieOpz); "" when it reads none (a name outside the table, an optional subject he does not
// take).
QString CampoMateria(Modscheda2 &m, const QString &materia);

// The lookup on a given pupil row (none: nothing can be read).
void CercaVotoMateriaSu(Modscheda2 &m, db::Recordset *riga);

// The class-table fields that hold a subject's grade, each once.
QStringList CampiVoto();
