#pragma once

#include "print/printer_pages/drawn_sheet.h"

// The grade values on pages 2 and 3 of the school's own card: the current term alone (A4 pages, A3
// inner side) or every term so far. Positions come from the site's layout (StampaVoti), in layout
// units of 2.9 mm; only values print, the card carries everything else.

namespace print {

// The sheets, from the state as the loaders left it.
FoglioDisegnato FoglioA4Pag2(const Modscheda2 &m, const StatoStampa &s);
FoglioDisegnato FoglioA4Pag3(const Modscheda2 &m, const StatoStampa &s);
FoglioDisegnato FoglioA3Pag2e3(const Modscheda2 &m, const StatoStampa &s);
FoglioDisegnato FoglioA4Pag2_12TQ3T(const Modscheda2 &m, const StatoStampa &s);
FoglioDisegnato FoglioA4Pag3_12TQ3T(const Modscheda2 &m, const StatoStampa &s);
FoglioDisegnato FoglioA3Pag2e3_12TQ3T(const Modscheda2 &m, const StatoStampa &s);

// The page procedures. The all-terms pages refuse the first term with a message and open the
// earlier terms' rows first; a stop at a missing row leaves their page out.
void A4Pag2(ContestoPagina &c);
void A4Pag3(ContestoPagina &c);
void A3Pag2e3(ContestoPagina &c);
void A4Pag2_12TQ3T(ContestoPagina &c);
void A4Pag3_12TQ3T(ContestoPagina &c);
void A3Pag2e3_12TQ3T(ContestoPagina &c);

// Opens the earlier terms' rows of the current pupil (both questions before either answer is
// looked at); false when the user stopped at one of them.
bool ApriPeriodiPrecedenti(Modscheda2 &m);

} // namespace print
