/*
 * Prints the current pupil's report-card pages from Word templates. The cover and back pages first
 * load the earlier terms the print mode needs, then take their template and bookmarks from
 * segnalibri.cpp. Grade pages go through paginaA4 or paginaA3, which do the following in order:
 * load earlier terms, open the objectives table, split the subject rows between pages 2 and 3,
 * build the bookmarks and print. RegistraPagineWord binds each page to its name, so the dispatcher
 * can run it with the same Modscheda2.
 */
#include "print/word_pages/pagine_word.h"

#include "platform/word/stampa_modello_word.h"
#include "print/print_loaders.h"
#include "print/print_modes.h"
#include "print/stampanti.h"
#include "print/word_pages/celle_trimestri.h"
#include "print/word_pages/obiettivi.h"
#include "print/word_pages/righe_voti.h"
#include "shared/row_loaders.h"
#include "shared/state.h"

namespace print {

namespace {

// If the template fails to open, nothing is written or printed. Otherwise the bookmarks are
// written in list order and the document is printed.
void stampa(Modscheda2 &m, const QString &modello, const Segnalibri &segnalibri)
{
    word::StampaModelloWord run(m.Stampa().word());
    if (!run.open(modello))
        return;
    for (const auto &[nome, valore] : segnalibri)
        run.write(nome, valore);
    run.print();
}

// Page 3 numbers its optional activities after those of page 2, whichever page prints first.
qint16 OpzionaliPag2(const Modscheda2 &m, int piene)
{
    qint16 n = 0;
    for (int r = 0; r < piene && r < 10; ++r)
        if (m.MaterieP2[r] == AttivitaFacoltativa)
            ++n;
    return n;
}

// What a grade page shows: quadrimesters (the first, or both) or the trimesters up to `termine`.
struct Periodi {
    bool trimestri;
    int termine;
};
constexpr Periodi PrimoQuadrimestre{false, 1};
constexpr Periodi DueQuadrimestri{false, 2};
constexpr Periodi Trimestri(int termine)
{
    return {true, termine};
}

// The earlier terms a page shows, looked up before it starts; false when the user stopped there.
bool caricaPrecedenti(Modscheda2 &m, Periodi p)
{
    if (p.trimestri)
        return CaricaTrimestriPrecedenti(m, p.termine);
    // Among quadrimester pages only the two-quadrimester page looks up the first term; the
    // first-quadrimester page loads nothing.
    if (p.termine == 2) {
        ApriMIORST1(m);
        return m.AssenteTQ1 != RigaMancanteFerma;
    }
    return true;
}

// For the first quadrimester the first cell takes the current grades and the second stays empty.
// For both quadrimesters the first cell takes Voti1 and the second the current grades.
PaginaVoti righe(const Modscheda2 &m, QChar lettera, Periodi p)
{
    if (p.trimestri)
        return PaginaTrimestri(m, lettera, p.termine);
    const bool pag2 = lettera == QLatin1Char('B');
    const RigheScheda *materie = pag2 ? &m.MaterieP2 : &m.MaterieP3;
    const RigheScheda *correnti = pag2 ? &m.VotiP2 : &m.VotiP3;
    if (p.termine == 1)
        return {lettera, materie, correnti, nullptr};
    return {lettera, materie, pag2 ? &m.Voti1P2 : &m.Voti1P3, correnti};
}

// One A4 grade page; a page that shows earlier terms prints nothing when the user stops at a
// missing one.
void paginaA4(Modscheda2 &m, bool terza, Periodi p)
{
    if (!caricaPrecedenti(m, p))
        return;
    SelezionaObiettivi(m);
    const DivisioneRighe d = DividiRighe(m);
    // Only page 3 starts its count after page 2's optional rows; page 2 starts at zero.
    m.ContaOpzionali = terza ? OpzionaliPag2(m, d.pag2) : 0;
    const Segnalibri s = terza ? SegnalibriRigheVoti(m, righe(m, QLatin1Char('C'), p), d.righe, d.pag3)
                               : SegnalibriRigheVoti(m, righe(m, QLatin1Char('B'), p), d.righe, d.pag2);
    stampa(m, ModelloPagineVoti(terza ? QStringLiteral("Pag3_") : QStringLiteral("Pag2_"), d.righe, p.trimestri), s);
}

// The A3 inner side: both pages in one document, the optional activities numbered across them.
void paginaA3(Modscheda2 &m, Periodi p)
{
    if (!caricaPrecedenti(m, p))
        return;
    SelezionaObiettivi(m);
    const DivisioneRighe d = DividiRighe(m);
    // One counter runs across both pages, because page 2's rows are built before page 3's.
    m.ContaOpzionali = 0;
    Segnalibri s = SegnalibriRigheVoti(m, righe(m, QLatin1Char('B'), p), d.righe, d.pag2);
    s += SegnalibriRigheVoti(m, righe(m, QLatin1Char('C'), p), d.righe, d.pag3);
    stampa(m, ModelloPagineVoti(QStringLiteral("Pag2e3_"), d.righe, p.trimestri), s);
}

} // namespace

void StampaSegnalibri(Modscheda2 &m, const QString &modello, const Segnalibri &segnalibri)
{
    stampa(m, modello, segnalibri);
}

void WPag1(Modscheda2 &m)
{
    // Modes other than 0, 1, 3 and 9 print no cover.
    const QList<int> modi = {0, 1, 3, 9};
    if (!modi.contains(m.ModalitaStampa))
        return;
    stampa(m, ModelloPag1(m), SegnalibriPag1(m));
}

void WPag4Q(Modscheda2 &m)
{
    // Only mode 1 in the second term looks up the first term. The AssenteTQ1 test below runs in
    // every case, reading whatever the last first-term look-up left.
    if (m.NrTriQua == 2 && m.ModalitaStampa == 1)
        ApriMIORST1(m);
    if (m.AssenteTQ1 == RigaMancanteFerma)
        return;
    stampa(m, ModelloPag4Q(m), SegnalibriPag4Q(m));
}

void WPag4T(Modscheda2 &m)
{
    if (m.NrTriQua == 2 && m.ModalitaStampa == 1)
        ApriMIORST1(m);
    if (m.AssenteTQ1 == RigaMancanteFerma)
        return;
    // Third trimester, mode 1: both earlier terms are looked up, and the page is skipped if the
    // user stopped at either.
    if (m.NrTriQua == 3 && m.ModalitaStampa == 1) {
        ApriMIORST1(m);
        ApriMioRST2(m);
        if (m.AssenteTQ1 == RigaMancanteFerma || m.AssenteTQ2 == RigaMancanteFerma)
            return;
    }
    stampa(m, ModelloPag4T(m), SegnalibriPag4T(m));
}

void WPag1e4Q(Modscheda2 &m)
{
    // Same as WPag4Q, but for mode 12.
    if (m.NrTriQua == 2 && m.ModalitaStampa == 12)
        ApriMIORST1(m);
    if (m.AssenteTQ1 == RigaMancanteFerma)
        return;
    stampa(m, ModelloPag1e4(m, false), SegnalibriPag1e4Q(m));
}

void WPag1e4T(Modscheda2 &m)
{
    if (m.NrTriQua == 2 && m.ModalitaStampa == 12)
        ApriMIORST1(m);
    if (m.AssenteTQ1 == RigaMancanteFerma)
        return;
    // Same as WPag4T's third-trimester step, but for mode 12.
    if (m.NrTriQua == 3 && m.ModalitaStampa == 12) {
        ApriMIORST1(m);
        ApriMioRST2(m);
        if (m.AssenteTQ1 == RigaMancanteFerma || m.AssenteTQ2 == RigaMancanteFerma)
            return;
    }
    stampa(m, ModelloPag1e4(m, true), SegnalibriPag1e4T(m));
}

void WPag2_Q1(Modscheda2 &m)
{
    paginaA4(m, false, PrimoQuadrimestre);
}

void WPag3_Q1(Modscheda2 &m)
{
    paginaA4(m, true, PrimoQuadrimestre);
}

void WPag2e3_Q1(Modscheda2 &m)
{
    paginaA3(m, PrimoQuadrimestre);
}

void WPag2_Q1e2(Modscheda2 &m)
{
    paginaA4(m, false, DueQuadrimestri);
}

void WPag3_Q1e2(Modscheda2 &m)
{
    paginaA4(m, true, DueQuadrimestri);
}

void WPag2e3_Q1e2(Modscheda2 &m)
{
    paginaA3(m, DueQuadrimestri);
}

void WPag2_T1(Modscheda2 &m)
{
    paginaA4(m, false, Trimestri(1));
}

void WPag3_T1(Modscheda2 &m)
{
    paginaA4(m, true, Trimestri(1));
}

void WPag2e3_T1(Modscheda2 &m)
{
    paginaA3(m, Trimestri(1));
}

void WPag2_T1e2(Modscheda2 &m)
{
    paginaA4(m, false, Trimestri(2));
}

void WPag3_T1e2(Modscheda2 &m)
{
    paginaA4(m, true, Trimestri(2));
}

void WPag2e3_T1e2(Modscheda2 &m)
{
    paginaA3(m, Trimestri(2));
}

void WPag2_T1e2e3(Modscheda2 &m)
{
    paginaA4(m, false, Trimestri(3));
}

void WPag3_T1e2e3(Modscheda2 &m)
{
    paginaA4(m, true, Trimestri(3));
}

void WPag2e3_T1e2e3(Modscheda2 &m)
{
    paginaA3(m, Trimestri(3));
}

void RegistraPagineWord(PagineStampa &pagine, Modscheda2 &m)
{
    const std::pair<const char *, void (*)(Modscheda2 &)> tutte[] = {
        {"WPag1", WPag1},           {"WPag4Q", WPag4Q},         {"WPag4T", WPag4T},
        {"WPag1e4Q", WPag1e4Q},     {"WPag1e4T", WPag1e4T},     {"WPag2_Q1", WPag2_Q1},
        {"WPag3_Q1", WPag3_Q1},     {"WPag2e3_Q1", WPag2e3_Q1}, {"WPag2_Q1e2", WPag2_Q1e2},
        {"WPag3_Q1e2", WPag3_Q1e2}, {"WPag2e3_Q1e2", WPag2e3_Q1e2},
        {"WPag2_T1", WPag2_T1},         {"WPag3_T1", WPag3_T1},         {"WPag2e3_T1", WPag2e3_T1},
        {"WPag2_T1e2", WPag2_T1e2},     {"WPag3_T1e2", WPag3_T1e2},     {"WPag2e3_T1e2", WPag2e3_T1e2},
        {"WPag2_T1e2e3", WPag2_T1e2e3}, {"WPag3_T1e2e3", WPag3_T1e2e3}, {"WPag2e3_T1e2e3", WPag2e3_T1e2e3},
    };
    // The lambda holds m by reference, so m must outlive the dispatcher's entries; procedura is
    // stored by value.
    for (const auto &[nome, procedura] : tutte)
        pagine.registra(QString::fromLatin1(nome), [&m, procedura] { procedura(m); });
}

} // namespace print
