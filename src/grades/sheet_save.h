#pragma once

#include "grades/averages.h"
#include "grades/sheet_model.h"

#include <QString>

class Modscheda2;

// CodiciMaterieFoglio: the class-table field that receives the grade of a sheet row, from the
// row's name as the sheet shows it (the pupil's own second language and optional subjects, the
// site's added subjects, "Ora Alternativa"); the first entry whose name equals the row's name
// exactly wins. "" when no entry matches; an empty name matches none.
QString CampoRigaFoglio(Modscheda2 &m, const QString &nomeRiga);

struct EsitoSalvaVoti {
    bool salvato = false;
    QString errore; // why nothing was stored
    MedieAlunno medie;
};

// Stores the sheet into the current pupil's row (RstAlunni): each row's grade in proper case (the
// sheet shows it so afterwards) into the row's field, except a grade not typed over since
// `memorizzati` (the sheet as built or last stored) that the row no longer holds: that row keeps
// what was stored meanwhile, and the sheet takes it; ammesso and frequenza from StampaAmmesso and
// StampaFrequenza ("si" unless "no"), and the plain and compensated means of the rows the criteria
// include. The row is written whole or not at all: when any value is refused, nothing is stored
// and the reason comes back.
EsitoSalvaVoti SalvaVoti(Modscheda2 &m, FoglioVoti &foglio, const CriteriMedieSede &criteri,
                         const VotiFoglio &memorizzati);
