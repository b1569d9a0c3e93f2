#pragma once

#include "print/word_pages/segnalibri.h"

struct FoglioVoti;
class Modscheda2;
namespace word {
class StampaModelloWord;
}

// The subject rows of the quadrimester certificates, read off the grade sheet as it stands
// (unsaved grades included), and the grade page that the two-page certificates share: 21 rows of
// subject a(10+2j)a, first quadrimester a(11+2j) and second a(11+2j)sec (18 for the primary
// school), then the judgements az54 and ax55 (primary school only) and the places and dates aa56
// (first quadrimester) and aa59 (second).

namespace print {

// The rows a certificate prints: NrRigheVoti, and one more for the religion or alternative-activity
// row when the layout code is `conReligione` and the pupil's econ holds a value other than "no";
// the one-page layout also asks Religio "no".
int RigheDaStampare(const Modscheda2 &m, int conReligione);

// Whether sheet row j prints: below the count and in use on the sheet. Any other row prints empty
// in every column, so that no stale value and no religion row left out appears.
bool RigaStampata(const FoglioVoti &foglio, int j, int righeDaStampare);

// The rows of the grade page for the current term: term 1 the sheet's grades in the first column
// and the second empty; term 2 the term-1 values (VotiFoglioTQ1, "*" for a pupil without a term-1
// row the user printed anyway) and the sheet's grades. Another term writes nothing.
Segnalibri SegnalibriRigheAttestato(const Modscheda2 &m, const FoglioVoti &foglio, int righeDaStampare);

// The judgements and the places and dates of the grade page, from the stored rows: RstAlunni, and
// in term 2 RstPrimoTQ as ApriMIORST1 left it (a pupil without a term-1 row printed anyway gets
// "*" as judgement and no place and date for term 1).
Segnalibri SegnalibriGiudiziAttestato(const Modscheda2 &m);

// Writes the rows into the open document; in term 2 the pupil's term-1 row is looked up first
// (ApriMIORST1). False when the user stopped there: he is told, the document is thrown away and
// nothing is printed. A failing look-up reaches the caller.
bool ScriviRigheAttestato(Modscheda2 &m, const FoglioVoti &foglio, int righeDaStampare,
                          word::StampaModelloWord &documento);
void ScriviGiudiziAttestato(const Modscheda2 &m, word::StampaModelloWord &documento);

} // namespace print
