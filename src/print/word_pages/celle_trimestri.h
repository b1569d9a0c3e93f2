#pragma once

#include "print/word_pages/righe_voti.h"

#include <array>

class Modscheda2;

// The trimester grade pages differ only in the term they print: it decides which values fill the
// three term cells of a subject row and which earlier terms are looked up before the page starts.
// The A4 pages, the A3 inner side and the two-sided A3 card all take their cells from here.

namespace print {

// What fills one term cell of a row.
enum class ValoriCella {
    Corrente, // the term being printed: VotiP2 / VotiP3
    Primo,    // the first trimester, as ApriMIORST1 loaded it: Voti1P2 / Voti1P3
    Secondo,  // the second trimester, as ApriMioRST2 loaded it: Voti2P2 / Voti2P3
    Vuota,    // a term not printed yet: the empty text
};

struct CelleTrimestri {
    std::array<ValoriCella, 3> celle; // "I Trimestre", "II Trimestre", "III Trimestre"
    bool primo = false;               // ApriMIORST1 before the page
    bool secondo = false;             // ApriMioRST2 after it
};

// The choices for the page printed in trimester 1, 2 or 3 (the whole year); any other term prints
// as the first.
constexpr CelleTrimestri CelleDelTrimestre(int termine)
{
    using enum ValoriCella;
    switch (termine) {
    case 2: return {{Primo, Corrente, Vuota}, true, false};
    case 3: return {{Primo, Secondo, Corrente}, true, true};
    default: return {{Corrente, Vuota, Vuota}, false, false};
    }
}

// Runs the look-ups the term needs, in order; false when the user stopped at a missing row (then no
// later look-up runs and the page prints nothing). Every call asks again.
bool CaricaTrimestriPrecedenti(Modscheda2 &m, int termine);

// The rows of page 2 (lettera 'B') or page 3 ('C') for the term: five cells a row.
PaginaVoti PaginaTrimestri(const Modscheda2 &m, QChar lettera, int termine);

} // namespace print
