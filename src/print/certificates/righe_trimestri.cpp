/*
 * Builds the trimester row bookmarks from a table that gives, for the current term, the source of
 * each trimester's cell, so one loop serves every term and template.
 */
#include "print/certificates/righe_trimestri.h"

#include "grades/sheet_model.h"
#include "print/certificates/righe_attestato.h"

namespace print {

namespace {

// Where each trimester's cell of a row comes from, by the current term (rows 0 to 2 for terms 1
// to 3): a later trimester's cell stays empty.
enum class Fonte { Vuota, PrimoTQ, SecondoTQ, Foglio };
// Example: term 2 uses the middle row: the plain cell from tq1, the sec cell from the sheet, the
// tri cell empty.
constexpr Fonte FontiPerTermine[3][3] = {
    {Fonte::Foglio, Fonte::Vuota, Fonte::Vuota},
    {Fonte::PrimoTQ, Fonte::Foglio, Fonte::Vuota},
    {Fonte::PrimoTQ, Fonte::SecondoTQ, Fonte::Foglio},
};

} // namespace

Segnalibri SegnalibriRigheTrimestri(const FoglioVoti &foglio, const RigheFoglio &tq1, const RigheFoglio &tq2,
                                    qint16 termine, int righeAttestato, int righeModello)
{
    Segnalibri s;
    if (termine < 1 || termine > 3)
        return s;
    // termine was checked to lie in 1 to 3 above, so the index stays inside the table.
    const Fonte *fonti = FontiPerTermine[termine - 1];
    static const QString Suffissi[3] = {QString(""), QStringLiteral("sec"), QStringLiteral("tri")};
    for (int j = 0; j < righeModello; ++j) {
        const bool piena = RigaStampata(foglio, j, righeAttestato);
        // A row that does not print still gets all four bookmarks, with empty but non-null strings
        // that scriviNonNulli writes.
        s.append({QStringLiteral("a%1a").arg(10 + 2 * j), piena ? foglio.righe[j].materia : QString("")});
        for (int t = 0; t < 3; ++t) {
            QString valore("");
            if (piena) {
                switch (fonti[t]) {
                case Fonte::Vuota:
                    break;
                case Fonte::PrimoTQ:
                    valore = tq1[j];
                    break;
                case Fonte::SecondoTQ:
                    valore = tq2[j];
                    break;
                case Fonte::Foglio:
                    valore = foglio.righe[j].voto;
                    break;
                }
            }
            // Example: j = 2 in term 3 writes a15 from tq1, a15sec from tq2 and a15tri from the
            // sheet.
            s.append({QStringLiteral("a%1").arg(11 + 2 * j) + Suffissi[t], valore});
        }
    }
    return s;
}

} // namespace print
