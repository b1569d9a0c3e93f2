#pragma once

#include "print/divisione_righe.h"
#include "print/word_pages/segnalibri.h"
#include "shared/state.h"

// The subject rows of the Word grade pages: the subject, its objectives, then one cell per term.
// Quadrimesters have four cells a row, L(4r+1) the subject, L(4r+2) its objectives, L(4r+3) the
// first quadrimester, L(4r+4) the second; trimesters five, L(5r+3) to L(5r+5) the three
// trimesters. L is B on page 2 and C on page 3.

namespace print {

// The template of a page ("Pag2_", "Pag3_" or "Pag2e3_") for rows a page: "Pag2_7Q1e2.doc", or
// for trimesters "Pag2_7T1e2e3.doc".
QString ModelloPagineVoti(const QString &pagina, int righe, bool trimestri = false);

// One page's rows: the first `piene` rows carry the subject, its objectives (StampaObiettivi, so
// ContaOpzionali runs on from call to call) and the term values, the last term's cell first; the
// rest up to `righe` are blanked. A term without an array writes "" in its cells.
struct PaginaVoti {
    QChar lettera;
    const RigheScheda *materie = nullptr;
    const RigheScheda *voti1 = nullptr; // the first term's cell
    const RigheScheda *voti2 = nullptr; // the second term's cell; none: left empty
    const RigheScheda *voti3 = nullptr; // the third trimester's cell; none: left empty
    bool trimestri = false;             // five cells a row: three terms
};
Segnalibri SegnalibriRigheVoti(Modscheda2 &m, const PaginaVoti &pagina, int righe, int piene);

} // namespace print
