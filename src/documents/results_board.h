#pragma once

class Modscheda2;

namespace documenti {

// Prints the end-of-year results board of the class (the final-term rows of RstAlunni) on
// TabelloneA4.doc (32 rows) or TabelloneA3.doc (33 rows) as FormatoA4Tabellone says: every pupil
// in surname order, blank rows after the last, one more copy of the template for each further
// page, all in one print run. The class and section come from the row current at the call, to
// which RstAlunni goes back. A failure is reported once and ends the board.
void StampaTabellone(Modscheda2 &m);

} // namespace documenti
