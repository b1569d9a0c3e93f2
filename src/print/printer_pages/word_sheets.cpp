/*
 * Draws the current term's grades at fixed millimetre positions in Times New Roman, bold, size 12.
 * Rows come from DividiRighe, Y from PosRigheWord for the model's row count and X from the term's
 * column. disegnaWord saves the printer's font name and weight, draws through
 * ContestoPagina::disegna and then sets them back.
 */
#include "print/printer_pages/word_sheets.h"

#include "platform/db/recordset.h"
#include "shared/state.h"
#include "shared/values.h"

#include <algorithm>

namespace print {

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");

// A page count as stored, held to 0..10.
// The values of a page's rows at the model's row heights, each starting C + 18 − its length.
void righeWord(FoglioDisegnato &f, const RigheScheda &valori, int righe, const std::array<qint16, 10> &y, int c)
{
    // X = c + 18 − length, so values end near one point: with c = 142, "8" starts at 159 and "10"
    // at 158. A row beyond the model's row count takes Y 0 from the table.
    for (int k = 0; k < righe; ++k)
        if (!valori[k].isEmpty())
            f.voci.append({valori[k], double(c + 18 - valori[k].size()), double(y[k])});
}

FoglioDisegnato foglioWord(int carta, int orientamento)
{
    FoglioDisegnato f;
    f.carta = carta;
    f.orientamento = orientamento;
    f.carattere = TimesNewRoman;
    f.grassetto = true;
    // A Word sheet has no judgements, so the size governs everything it prints.
    f.dimensione = 12;
    return f;
}

FoglioDisegnato foglioA4W(const Modscheda2 &m, int pagina)
{
    FoglioDisegnato f = foglioWord(printer::PaperA4, printer::Portrait);
    const DivisioneRighe d = DividiRighe(m);
    // A term with no column, such as TRIMESTRE term 1, leaves the sheet without texts; it is still
    // drawn and ended as an empty document.
    if (const auto c = ColonnaWord(m.TrimQuad, m.NrTriQua))
        righeWord(f, pagina == 2 ? m.VotiP2 : m.VotiP3, pagina == 2 ? d.pag2 : d.pag3,
                  PosRigheWord(d.righe), *c);
    return f;
}

// Draws the sheet in the model's font, then gives the printer back the font the run set.
void disegnaWord(ContestoPagina &c, const FoglioDisegnato &f)
{
    // DisegnaFoglio sets the font from the sheet and does not restore it, so the run's font is
    // read here first.
    const QString carattere = c.stampante.fontName();
    const bool grassetto = c.stampante.fontBold();
    c.disegna(f);
    c.stampante.setFontName(carattere);
    c.stampante.setFontBold(grassetto);
}

} // namespace

// Each case spreads its rows evenly from the top: 7 rows step by 33 mm from 50. Any count outside
// 6 to 10 gives all zeros.
std::array<qint16, 10> PosRigheWord(int righeModello)
{
    switch (righeModello) {
    case 6: return {50, 88, 126, 164, 202, 240};
    case 7: return {50, 83, 116, 149, 182, 215, 248};
    case 8: return {50, 80, 110, 140, 170, 200, 230, 260};
    case 9: return {50, 76, 103, 130, 156, 182, 206, 236, 262};
    case 10: return {47, 71, 95, 119, 143, 167, 191, 215, 239, 263};
    default: return {};
    }
}

// QUADRIMESTRE gives 142 in every term; only TRIMESTRE looks at the term number.
std::optional<int> ColonnaWord(const QString &trimQuad, int termine)
{
    if (trimQuad == QLatin1String("QUADRIMESTRE"))
        return 142;
    if (trimQuad == QLatin1String("TRIMESTRE") && termine == 2)
        return 100;
    if (trimQuad == QLatin1String("TRIMESTRE") && termine == 3)
        return 145;
    return std::nullopt;
}

// These are the same columns moved onto the right half of the landscape A3 side.
std::optional<int> ColonnaWordA3Pag3(const QString &trimQuad, int termine)
{
    if (trimQuad == QLatin1String("QUADRIMESTRE"))
        return 351;
    if (trimQuad == QLatin1String("TRIMESTRE") && termine == 2)
        return 310;
    if (trimQuad == QLatin1String("TRIMESTRE") && termine == 3)
        return 355;
    return std::nullopt;
}

FoglioDisegnato FoglioA4Pag2W(const Modscheda2 &m)
{
    return foglioA4W(m, 2);
}

FoglioDisegnato FoglioA4Pag3W(const Modscheda2 &m)
{
    return foglioA4W(m, 3);
}

FoglioDisegnato FoglioA3Pag2e3W(const Modscheda2 &m)
{
    // Both pages share one Y table; either page is skipped alone when its term has no column.
    FoglioDisegnato f = foglioWord(printer::PaperA3, printer::Landscape);
    const DivisioneRighe d = DividiRighe(m);
    const auto y = PosRigheWord(d.righe);
    if (const auto c = ColonnaWord(m.TrimQuad, m.NrTriQua))
        righeWord(f, m.VotiP2, d.pag2, y, *c);
    if (const auto c = ColonnaWordA3Pag3(m.TrimQuad, m.NrTriQua))
        righeWord(f, m.VotiP3, d.pag3, y, *c);
    return f;
}

void A4Pag2W(ContestoPagina &c)
{
    // Drawn through disegnaWord so the run's font is back for the pages after it.
    disegnaWord(c, FoglioA4Pag2W(c.m));
}

void A4Pag3W(ContestoPagina &c)
{
    disegnaWord(c, FoglioA4Pag3W(c.m));
}

void A3Pag2e3W(ContestoPagina &c)
{
    disegnaWord(c, FoglioA3Pag2e3W(c.m));
}

} // namespace print
