#pragma once

#include "print/word_pages/segnalibri.h"

struct FoglioVoti;
class Modscheda2;

// The end-of-year certificates of quadrimesters, filled from the grade sheet `foglio` of the
// current pupil (RstAlunni) as it stands: on one page (layouts 0 and 1), on the two sides of one
// template (4 and 5), or on two sheets, the report card's cover and then the grade page (2 and 3).
// The layout code is SceltaAttestato; an even code prints the religion or alternative-activity row.

namespace print {

// The template of each layout for the school grade; the one page knows no other grade ("").
QString ModelloAttestatoUnaPagina(const QString &gradoScuola);
QString ModelloAttestatoFronteRetro(const QString &gradoScuola);
QString ModelloAttestatoSecondaPagina(const QString &gradoScuola);

// The bookmarks of the one-page certificate in writing order: heading, pupil and birth line, the
// rows, judgement, place and date, head teacher and, in the final term, the admission sentence
// followed by the attendance sentence (builds TestoAmmissione).
Segnalibri SegnalibriAttestatoUnaPagina(Modscheda2 &m, const FoglioVoti &foglio, int righeDaStampare);

// The front of the two-sided certificate: the cover (a1 to a10, zx11, zx12) and the closing lines
// (zx13, zx15 to zx18: filled in the final term, emptied otherwise).
Segnalibri SegnalibriFronteAttestato(Modscheda2 &m);

// Every failure of the one-page certificate reaches the caller, and nothing of it is printed: a
// school grade without a template, a missing template (named to the user first), a missing bookmark.
void CopiaPagellaDOC(Modscheda2 &m, const FoglioVoti &foglio);
// The two-page certificates go past a missing bookmark; a missing template is named to the user
// and that sheet is not printed. A pupil without a term-1 row in term 2 asks whether to go on.
void CopiaPagella2pagineRV(Modscheda2 &m, const FoglioVoti &foglio);
// The cover first (WPag1), then "Stampo la seconda pagina per " and the pupil: OK prints the grade
// page, Cancel nothing more.
void CopiaPagella2pagine(Modscheda2 &m, const FoglioVoti &foglio);

} // namespace print
