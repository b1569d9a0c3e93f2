#include "print/printer_pages/grade_pages.h"

#include "platform/ui/dialogs.h"
#include "print/print_loaders.h"
#include "shared/state.h"

namespace print {

namespace {

constexpr double MmPerUnita = 2.9;

// A grade column or a row of the layout: the field it comes from and its stored value.
struct Campo {
    QString nome;
    QVariant valore;
};

Campo colonna(const StatoStampa &s, int k)
{
    return {QStringLiteral("col%1").arg(k), s.ColonneVoti[k]};
}

// The current term's column on page 2 or 3, named by the field the loader took it from.
Campo colonnaCorrente(const Modscheda2 &m, const StatoStampa &s, int pagina)
{
    int k = m.NrTriQua - 1;
    if (pagina == 3)
        k = m.NrTriQua + (m.TrimQuad == QLatin1String("TRIMESTRE") ? 2 : 1);
    return {QStringLiteral("col%1").arg(k), pagina == 2 ? s.ColonnaTQPag2 : s.ColonnaTQPag3};
}

Campo riga(const StatoStampa &s, int pagina, int i)
{
    if (pagina == 2)
        return {QStringLiteral("riga1%1").arg(i), s.RigheVoti[i]};
    return {QStringLiteral("riga2%1").arg(i), s.RigheVotiPag3[i]};
}

// Rows 0 to 2 always, row k up to 9 when the page-2 count is above k.
int righeStampate(const StatoStampa &s)
{
    const double n = Posizione(s.NumRighePag1).value_or(0);
    int righe = 3;
    while (righe < 10 && n > righe)
        ++righe;
    return righe;
}

// Places a value at its column and row (X = column × 2.9 + scarto); a position that is not there
// leaves the value out and is named.
void metti(FoglioDisegnato &f, const QString &testo, const Campo &c, const Campo &r, double scarto = 0)
{
    const auto x = Posizione(c.valore);
    const auto y = Posizione(r.valore);
    if (!x || !y) {
        for (const Campo *campo : {&c, &r})
            if (!Posizione(campo->valore) && !f.posizioniVuote.contains(campo->nome))
                f.posizioniVuote << campo->nome;
        return;
    }
    if (testo.isEmpty())
        return;
    f.voci.append({testo, Mm(*x * MmPerUnita + scarto), Mm(*y * MmPerUnita)});
}

// A term's values on a page, and where their column is.
struct ColonnaValori {
    const RigheScheda *valori;
    Campo colonna;
};

// The columns of every term so far on page 2 or 3, current term first, as the card prints them.
QList<ColonnaValori> colonneDeiPeriodi(const Modscheda2 &m, const StatoStampa &s, int pagina)
{
    const bool p2 = pagina == 2;
    const RigheScheda &correnti = p2 ? m.VotiP2 : m.VotiP3;
    const RigheScheda &primo = p2 ? m.Voti1P2 : m.Voti1P3;
    const RigheScheda &secondo = p2 ? m.Voti2P2 : m.Voti2P3;
    const Campo attuale = colonnaCorrente(m, s, pagina);
    if (m.TrimQuad == QLatin1String("QUADRIMESTRE"))
        return {{&correnti, {QLatin1String(p2 ? "col1" : "col3"), attuale.valore}},
                {&primo, colonna(s, p2 ? 0 : 2)}};
    if (m.TrimQuad == QLatin1String("TRIMESTRE") && m.NrTriQua == 2)
        return {{&correnti, attuale}, {&primo, colonna(s, p2 ? 0 : 3)}};
    if (m.TrimQuad == QLatin1String("TRIMESTRE") && m.NrTriQua == 3)
        return {{&correnti, attuale}, {&primo, colonna(s, p2 ? 0 : 3)}, {&secondo, colonna(s, p2 ? 1 : 4)}};
    return {};
}

void valoriDeiPeriodi(FoglioDisegnato &f, const Modscheda2 &m, const StatoStampa &s, int pagina, double scarto)
{
    const QList<ColonnaValori> colonne = colonneDeiPeriodi(m, s, pagina);
    const int righe = righeStampate(s);
    for (int i = 0; i < righe; ++i)
        for (const ColonnaValori &c : colonne)
            metti(f, (*c.valori)[i], c.colonna, riga(s, pagina, i), scarto);
}

FoglioDisegnato foglioA4Corrente(const Modscheda2 &m, const StatoStampa &s, const RigheScheda &valori)
{
    FoglioDisegnato f;
    f.carattere = QStringLiteral("Arial");
    f.grassetto = false;
    f.dimensione = 10;
    const Campo c = colonnaCorrente(m, s, 2);
    const int righe = righeStampate(s);
    for (int k = 0; k < righe; ++k)
        // Each value ends about 18 mm right of the column line, at 1 mm a character.
        metti(f, valori[k], c, riga(s, 2, k), 18 - double(valori[k].size()));
    return f;
}

} // namespace

FoglioDisegnato FoglioA4Pag2(const Modscheda2 &m, const StatoStampa &s)
{
    return foglioA4Corrente(m, s, m.VotiP2);
}

// Page 3 on its own A4 sheet keeps page 2's column and rows.
FoglioDisegnato FoglioA4Pag3(const Modscheda2 &m, const StatoStampa &s)
{
    return foglioA4Corrente(m, s, m.VotiP3);
}

FoglioDisegnato FoglioA3Pag2e3(const Modscheda2 &m, const StatoStampa &s)
{
    FoglioDisegnato f;
    f.carta = printer::PaperA3;
    f.orientamento = printer::Landscape;
    f.dimensione = 12;
    const int righe = righeStampate(s);
    for (int pagina : {2, 3}) {
        const Campo c = colonnaCorrente(m, s, pagina);
        const RigheScheda &valori = pagina == 2 ? m.VotiP2 : m.VotiP3;
        for (int k = 0; k < righe; ++k)
            metti(f, valori[k], c, riga(s, pagina, k));
    }
    return f;
}

FoglioDisegnato FoglioA4Pag2_12TQ3T(const Modscheda2 &m, const StatoStampa &s)
{
    FoglioDisegnato f;
    f.dimensione = 10;
    valoriDeiPeriodi(f, m, s, 2, 0);
    return f;
}

// On its own A4 sheet page 3 moves 210 mm to the left: on the opened card it is the right half.
FoglioDisegnato FoglioA4Pag3_12TQ3T(const Modscheda2 &m, const StatoStampa &s)
{
    FoglioDisegnato f;
    f.dimensione = 10;
    valoriDeiPeriodi(f, m, s, 3, -210);
    return f;
}

FoglioDisegnato FoglioA3Pag2e3_12TQ3T(const Modscheda2 &m, const StatoStampa &s)
{
    FoglioDisegnato f;
    f.carta = printer::PaperA3;
    f.orientamento = printer::Landscape;
    f.dimensione = 10;
    valoriDeiPeriodi(f, m, s, 2, 0);
    valoriDeiPeriodi(f, m, s, 3, 0);
    return f;
}

bool ApriPeriodiPrecedenti(Modscheda2 &m)
{
    if (m.NrTriQua == 2) {
        ApriMIORST1(m);
        return m.AssenteTQ1 != RigaMancanteFerma;
    }
    if (m.NrTriQua == 3) {
        ApriMIORST1(m);
        ApriMioRST2(m);
        return m.AssenteTQ2 != RigaMancanteFerma && m.AssenteTQ1 != RigaMancanteFerma;
    }
    return true;
}

namespace {

// The all-terms pages: not in the first term, and not when the user stops at a missing row.
bool pronta(ContestoPagina &c)
{
    if (c.m.NrTriQua < 2) {
        c.m.Risposta = ui::MsgBox(TestoNonSeiNelSecondoPeriodo);
        return false;
    }
    return ApriPeriodiPrecedenti(c.m);
}

} // namespace

void A4Pag2(ContestoPagina &c)
{
    c.disegna(FoglioA4Pag2(c.m, c.s));
}

void A4Pag3(ContestoPagina &c)
{
    c.disegna(FoglioA4Pag3(c.m, c.s));
}

void A3Pag2e3(ContestoPagina &c)
{
    c.disegna(FoglioA3Pag2e3(c.m, c.s));
}

void A4Pag2_12TQ3T(ContestoPagina &c)
{
    if (pronta(c))
        c.disegna(FoglioA4Pag2_12TQ3T(c.m, c.s));
}

void A4Pag3_12TQ3T(ContestoPagina &c)
{
    if (pronta(c))
        c.disegna(FoglioA4Pag3_12TQ3T(c.m, c.s));
}

void A3Pag2e3_12TQ3T(ContestoPagina &c)
{
    if (pronta(c))
        c.disegna(FoglioA3Pag2e3_12TQ3T(c.m, c.s));
}

} // namespace print
