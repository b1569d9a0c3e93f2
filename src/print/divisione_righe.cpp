/*
 * Turns the layout's two page counts into a DivisioneRighe: each count is clamped to 0 to 10, and
 * the template size is the largest of 6 and both counts.
 */
#include "print/divisione_righe.h"

#include "platform/db/recordset.h"
#include "shared/state.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

int conteggio(const QVariant &v)
{
    bool numero = false;
    const double n = v.toDouble(&numero);
    // Example: 7.6 rounds to 8, -2 gives 0, 14 gives 10, and text that is not a number gives 0.
    return numero ? std::clamp(int(std::lround(n)), 0, 10) : 0;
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

DivisioneRighe DividiRighe(const Modscheda2 &m)
{
    const db::Recordset &layout = aperto(m.RstStampaVoti);
    return DividiRighe(layout.value(QStringLiteral("numrighepag1")), layout.value(QStringLiteral("numrighepag2")));
}

} // namespace print
