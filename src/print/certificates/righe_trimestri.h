#pragma once

#include "print/word_pages/segnalibri.h"
#include "shared/state.h"

struct FoglioVoti;

// The subject rows of the trimester certificates. Row j (from 0) shows sheet row j: the subject
// name as the sheet shows it and one cell per trimester, a(10+2j)a, a(11+2j), a(11+2j)sec and
// a(11+2j)tri. Every certificate fills its rows by the same rule; they differ only in how many
// rows their template has.

namespace print {

// Rows of the lower-secondary template and of the primary ones.
constexpr int RigheModelloMedie = 21;
constexpr int RigheModelloPrimaria = 18;

// The bookmarks of the `righeModello` rows for trimester `termine`: a row that prints (RigaStampata
// with the certificate's RigheDaStampare) carries the subject name and, for each trimester up to
// the current one, the value of the first term (tq1), of the second (tq2) or the one on the sheet,
// as they stand; any other row is empty in all four cells, so that nothing of a layout, a pupil or
// a load before reaches the page. A term outside 1 to 3 writes no row.
Segnalibri SegnalibriRigheTrimestri(const FoglioVoti &foglio, const RigheFoglio &tq1, const RigheFoglio &tq2,
                                    qint16 termine, int righeAttestato, int righeModello);

} // namespace print
