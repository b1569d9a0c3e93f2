#pragma once

#include "print/word_pages/segnalibri.h"

struct FoglioVoti;
class Modscheda2;

// The end-of-year certificates of trimesters, filled from the grade sheet `foglio` of the current
// pupil (RstAlunni) as it stands, unsaved grades included: the lower-secondary one on one page
// (CopiaPagellaDOCmedieTRI), the primary one on the two sides of one template
// (CopiaPagellaTrimElem) or on two sheets (CopiaPagellaTrimElemPag1, then
// CopiaPagellaTrimElemPag2). In the second and third trimester the pupil's earlier rows are looked
// up first; a pupil without one prints "*" there, or nothing when the user stops. A certificate
// that ends early leaves nothing printed and nothing open. A failing look-up reaches the caller.

namespace print {

class PagineStampa;

// The front of the lower-secondary certificate, from the sheet's header: ab1 to a9a.
Segnalibri SegnalibriFronteMedieT(const Modscheda2 &m, const FoglioVoti &foglio);
// Its closing: place and date (aa59), head teacher (aa56) and, in the third trimester, the
// admission sentence followed by the attendance sentence (aa57; builds TestoAmmissione).
Segnalibri SegnalibriChiusuraMedieT(Modscheda2 &m, const FoglioVoti &foglio);

// Each trimester's judgement with its place and date, up to the current one, from the pupil's
// rows as ApriMIORST1 and ApriMioRST2 left them (az54/aa56, ax55/aa59, ax60/aa61); the later ones
// empty. A trimester without a row the user printed anyway gets "*" and no place and date.
Segnalibri SegnalibriGiudiziTrimestri(const Modscheda2 &m);

// The cover of the primary certificates: a1 to a10, zx11, zx12 (turns AnnoScolastico into its
// label); and their closing lines zx13, zx15 to zx18, filled in the third trimester and emptied
// before it (builds TestoAmmissione).
Segnalibri SegnalibriCopertinaTrimestri(Modscheda2 &m);
Segnalibri SegnalibriChiusuraTrimestri(Modscheda2 &m);

// Lower secondary. A missing template is named to the user and nothing is printed; a missing
// bookmark is passed over.
void CopiaPagellaDOCmedieTRI(Modscheda2 &m, const FoglioVoti &foglio);
// Primary, two sides of one template. Every failure, a missing template or bookmark included
// (named to the user first), reaches the caller, and nothing is printed.
void CopiaPagellaTrimElem(Modscheda2 &m, const FoglioVoti &foglio);
// Primary, first sheet: the cover and the judgements; nothing when the user stopped at a missing
// earlier row (StampaFermata). A missing template is named and nothing is printed.
void CopiaPagellaTrimElemPag1(Modscheda2 &m);
// Whether the user stopped the print at a missing earlier row of the current trimester, as the
// last look-ups left the codes.
bool StampaFermata(const Modscheda2 &m);
// Primary, second sheet: the rows and the closing. A missing template reaches the caller (named
// first); a missing bookmark is passed over.
void CopiaPagellaTrimElemPag2(Modscheda2 &m, const FoglioVoti &foglio);

// Their names in the print window's dispatcher, where they print the grade sheet as it stands.
inline const QString StampanteMedieT = QStringLiteral("CopiaPagellaDOCmedieTRI");
inline const QString StampanteFronteRetro = QStringLiteral("CopiaPagellaTrimElem");
inline const QString StampantePrimoFoglio = QStringLiteral("CopiaPagellaTrimElemPag1");
inline const QString StampanteSecondoFoglio = QStringLiteral("CopiaPagellaTrimElemPag2");
void RegistraAttestatiTrimestri(PagineStampa &pagine, Modscheda2 &m);

} // namespace print
