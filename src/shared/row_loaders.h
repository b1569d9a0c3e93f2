#pragma once

#include <QString>
#include <QStringList>

class Modscheda2;
namespace db {
class Recordset;
}

// The loaders turn the site's layout (RstStampaVoti) and one of the pupil's rows into the per-row
// arrays of the state. Every array a loader fills is first set to "*" in all its slots, so that
// nothing of the previous pupil is left. A failure (no current row, a field that cannot be read)
// goes to the caller.

// Grade sheet and register certificates: current term (RstAlunni), only the rows the pupil has,
// closed up, named with the pupil's own language and optional subjects. Fills MaterieP2, VotiP2,
// MaterieP3, VotiP3, RigaLayoutP2, RigaLayoutP3, NrRigheVoti, NrRighePag2, NrRighePag3; writes "si"
// into an empty ammesso or frequenza and sets StampaAmmesso and StampaFrequenza; these and the
// counts are set before the layout is read. A layout row
// without a name is reported, marked "*" in the layout, and ends the load there.
void CaricaMaterieAlunno(Modscheda2 &m);

// The pupil's name as the windows show it: trimmed surname, one blank, trimmed first name.
QString NomeDallaRiga(const db::Recordset &alunno);
// The names of the rows after the current one, in order, read without moving the record set.
QStringList NomiDopo(const db::Recordset &alunni);

// The values of the shared state that belong to the current pupil, read again from his row (the
// current row of RstAlunni), so that none of them is left of a pupil another window loaded since:
// NomeAlunno and SessoAlunno, then what CaricaMaterieAlunno fills (subject rows, counts, admission
// and attendance). What the prints look up themselves when they print it (the earlier terms' rows
// and arrays, AssenteTQ1 and AssenteTQ2, TestoAmmissione, TestoObiettivi) is emptied. A failure to
// read the row goes to the caller; a layout that cannot be read leaves the subject rows empty.
void CaricaValoriAlunno(Modscheda2 &m);

// The name the report-card print gives a layout row of an optional activity.
inline const QString AttivitaFacoltativa = QStringLiteral("Attività Facoltativa - Opzionale");

// Report-card print: current term (RstAlunni), one slot per layout row, optional subjects named
// AttivitaFacoltativa with their own name and grade in the value.
void CaricaMaterieStampa(Modscheda2 &m);

// The same for term 1 (RstPrimoTQ) into Materie1P2, Voti1P2, Materie1P3, Voti1P3; certificate
// layouts that print religion get the term-1 rel after the last page-3 row. VotiFoglioTQ1 follows
// the grade sheet of the current pupil (RstAlunni): slot j holds the term-1 value of the subject
// the sheet shows in row j, the religion row the sheet adds included ("*" for no value, "" for an
// optional subject without one); slots past the sheet's rows hold "*".
void CaricaMaterieT1(Modscheda2 &m);

// The same for term 2 (RstSecondoTQ) into Materie2P2, Voti2P2, Materie2P3, Voti2P3, VotiFoglioTQ2.
void CaricaMaterieT2(Modscheda2 &m);
