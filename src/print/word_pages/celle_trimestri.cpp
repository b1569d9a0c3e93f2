/*
 * Turns the term choices of CelleDelTrimestre into actions. It runs the look-ups of earlier
 * trimesters that a page needs before it starts, and it picks the value arrays that fill each of a
 * row's three term cells on page 2 or page 3.
 */
#include "print/word_pages/celle_trimestri.h"

#include "print/print_loaders.h"
#include "shared/state.h"

namespace print {

namespace {

// Vuota maps to null, and SegnalibriRigheVoti writes the empty text for a null array.
const RigheScheda *valori(const Modscheda2 &m, bool pag2, ValoriCella v)
{
    switch (v) {
    case ValoriCella::Corrente: return pag2 ? &m.VotiP2 : &m.VotiP3;
    case ValoriCella::Primo: return pag2 ? &m.Voti1P2 : &m.Voti1P3;
    case ValoriCella::Secondo: return pag2 ? &m.Voti2P2 : &m.Voti2P3;
    case ValoriCella::Vuota: break;
    }
    return nullptr;
}

} // namespace

bool CaricaTrimestriPrecedenti(Modscheda2 &m, int termine)
{
    const CelleTrimestri c = CelleDelTrimestre(termine);
    if (c.primo) {
        ApriMIORST1(m);
        if (m.AssenteTQ1 == RigaMancanteFerma)
            return false;
    }
    if (c.secondo) {
        ApriMioRST2(m);
        if (m.AssenteTQ2 == RigaMancanteFerma)
            return false;
    }
    return true;
}

PaginaVoti PaginaTrimestri(const Modscheda2 &m, QChar lettera, int termine)
{
    // Any letter other than 'B' takes page 3's arrays.
    const bool pag2 = lettera == QLatin1Char('B');
    const CelleTrimestri c = CelleDelTrimestre(termine);
    PaginaVoti p{lettera, pag2 ? &m.MaterieP2 : &m.MaterieP3};
    p.voti1 = valori(m, pag2, c.celle[0]);
    p.voti2 = valori(m, pag2, c.celle[1]);
    p.voti3 = valori(m, pag2, c.celle[2]);
    p.trimestri = true;
    return p;
}

} // namespace print
