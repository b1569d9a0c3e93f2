#include "print/divisione_righe.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

int conteggio(const QVariant &v)
{
    if (v.isNull())
        return 0;
    return std::max(0, int(std::lround(v.toDouble())));
}

} // namespace

DivisioneRighe DividiRighe(const QVariant &righePag2, const QVariant &righePag3)
{
    DivisioneRighe d;
    d.pag2 = conteggio(righePag2);
    d.pag3 = conteggio(righePag3);
    d.righe = std::max({6, d.pag2, d.pag3});
    return d;
}

} // namespace print
