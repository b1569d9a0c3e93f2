#pragma once

#include "grades/averages.h"
#include "grades/sheet_model.h"
#include "shared/stored_text_box.h"

#include <QString>

class Modscheda2;
namespace db {
class Recordset;
}

struct EsitoSalvaVoti {
    bool salvato = false;
    QString errore; // why nothing was stored
    MedieAlunno medie;
};

// The sheet as built or just stored, from the current pupil's row (RstAlunni); a field that cannot be
// read counts as holding nothing.
VotiMemorizzati MemorizzaVoti(Modscheda2 &m, const FoglioVoti &foglio);

// The rows the user has not typed in, which show their field as it was stored, follow what another
// window stored since: read from `riga`, the pupil's row as stored now. A row shown otherwise than
// stored (a "*" by rule) stays as it is.
void SeguiVotiArchiviati(Modscheda2 &m, FoglioVoti &foglio, VotiMemorizzati &memorizzati, const db::Recordset &riga);

// Stores the sheet into the current pupil's row (RstAlunni): each row's grade in proper case (the
// sheet shows it so afterwards) into the field the row was read from when the sheet was built, so
// that a subject renamed meanwhile (in the pupil register) keeps its grade and two names swapped do
// not swap the grades; a row whose subject the pupil no longer takes (an optional subject, the
// second language or an added subject removed meanwhile) is stored nowhere and shows again what it
// showed when built; a grade typed there is named to the user, with the subject, once the rest is
// stored. Every row is stored but a grade not typed over since the sheet
// was built or last stored while its field has been stored otherwise meanwhile (through another
// window): that row keeps what was stored, and the sheet takes it; and the plain and compensated
// means of the rows the criteria include. The admission and attendance buttons store ammesso and
// frequenza at once, so the save writes them only when the row holds neither "si" nor "no" (then
// "si"): the sheet, StampaAmmesso and StampaFrequenza take them as stored, whatever another window
// or an import stored since the sheet was built. A grade typed over one another window stored since
// is written only when the user says so to the question of his own save (`modo` Richiesto);
// otherwise the row keeps what was stored, the sheet takes it and the grade typed is given back.
// The row is written whole or not at all: when any value is refused, nothing is stored and the
// reason comes back.
EsitoSalvaVoti SalvaVoti(Modscheda2 &m, FoglioVoti &foglio, const CriteriMedieSede &criteri,
                         const VotiMemorizzati &memorizzati, Salvataggio modo);
