#include "print/word_pages/pagine_word.h"

#include "platform/word/stampa_modello_word.h"
#include "print/print_loaders.h"
#include "print/print_modes.h"
#include "print/stampanti.h"
#include "print/word_pages/obiettivi.h"
#include "print/word_pages/righe_voti.h"
#include "shared/state.h"

namespace print {

namespace {

void stampa(Modscheda2 &m, const QString &modello, const Segnalibri &segnalibri)
{
    word::StampaModelloWord run(m.Stampa().word());
    if (!run.open(modello))
        return;
    for (const auto &[nome, valore] : segnalibri)
        run.write(nome, valore);
    run.print();
}

const QString Opzionale = QStringLiteral("Attività Facoltativa - Opzionale");

// Page 3 numbers its optional activities after those of page 2, whichever page prints first.
qint16 OpzionaliPag2(const Modscheda2 &m, int piene)
{
    qint16 n = 0;
    for (int r = 0; r < piene && r < 10; ++r)
        if (m.MaterieP2[r] == Opzionale)
            ++n;
    return n;
}

enum class Voti { PrimoQuadrimestre, DueQuadrimestri };

PaginaVoti pagina2(const Modscheda2 &m, Voti voti)
{
    if (voti == Voti::PrimoQuadrimestre)
        return {QLatin1Char('B'), &m.MaterieP2, &m.VotiP2, nullptr};
    return {QLatin1Char('B'), &m.MaterieP2, &m.Voti1P2, &m.VotiP2};
}

PaginaVoti pagina3(const Modscheda2 &m, Voti voti)
{
    if (voti == Voti::PrimoQuadrimestre)
        return {QLatin1Char('C'), &m.MaterieP3, &m.VotiP3, nullptr};
    return {QLatin1Char('C'), &m.MaterieP3, &m.Voti1P3, &m.VotiP3};
}

// One A4 grade page; the second-quadrimester pages load the first quadrimester first and print
// nothing when the user stops there.
void paginaA4(Modscheda2 &m, bool terza, Voti voti)
{
    if (voti == Voti::DueQuadrimestri) {
        ApriMIORST1(m);
        if (m.AssenteTQ1 == RigaMancanteFerma)
            return;
    }
    SelezionaObiettivi(m);
    const DivisioneRighe d = DividiRighe(m);
    m.ContaOpzionali = terza ? OpzionaliPag2(m, d.pag2) : 0;
    const Segnalibri s = terza ? SegnalibriRigheVoti(m, pagina3(m, voti), d.righe, d.pag3)
                               : SegnalibriRigheVoti(m, pagina2(m, voti), d.righe, d.pag2);
    stampa(m, ModelloPagineVoti(terza ? QStringLiteral("Pag3_") : QStringLiteral("Pag2_"), d.righe), s);
}

// The A3 inner side: both pages in one document, the optional activities numbered across them.
void paginaA3(Modscheda2 &m, Voti voti)
{
    if (voti == Voti::DueQuadrimestri) {
        ApriMIORST1(m);
        if (m.AssenteTQ1 == RigaMancanteFerma)
            return;
    }
    SelezionaObiettivi(m);
    const DivisioneRighe d = DividiRighe(m);
    m.ContaOpzionali = 0;
    Segnalibri s = SegnalibriRigheVoti(m, pagina2(m, voti), d.righe, d.pag2);
    s += SegnalibriRigheVoti(m, pagina3(m, voti), d.righe, d.pag3);
    stampa(m, ModelloPagineVoti(QStringLiteral("Pag2e3_"), d.righe), s);
}

} // namespace

void StampaSegnalibri(Modscheda2 &m, const QString &modello, const Segnalibri &segnalibri)
{
    stampa(m, modello, segnalibri);
}

void WPag1(Modscheda2 &m)
{
    const QList<int> modi = {0, 1, 3, 9};
    if (!modi.contains(m.ModalitaStampa))
        return;
    stampa(m, ModelloPag1(m), SegnalibriPag1(m));
}

void WPag4Q(Modscheda2 &m)
{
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
    paginaA4(m, false, Voti::PrimoQuadrimestre);
}

void WPag3_Q1(Modscheda2 &m)
{
    paginaA4(m, true, Voti::PrimoQuadrimestre);
}

void WPag2e3_Q1(Modscheda2 &m)
{
    paginaA3(m, Voti::PrimoQuadrimestre);
}

void WPag2_Q1e2(Modscheda2 &m)
{
    paginaA4(m, false, Voti::DueQuadrimestri);
}

void WPag3_Q1e2(Modscheda2 &m)
{
    paginaA4(m, true, Voti::DueQuadrimestri);
}

void WPag2e3_Q1e2(Modscheda2 &m)
{
    paginaA3(m, Voti::DueQuadrimestri);
}

void RegistraPagineWord(PagineStampa &pagine, Modscheda2 &m)
{
    const std::pair<const char *, void (*)(Modscheda2 &)> tutte[] = {
        {"WPag1", WPag1},           {"WPag4Q", WPag4Q},         {"WPag4T", WPag4T},
        {"WPag1e4Q", WPag1e4Q},     {"WPag1e4T", WPag1e4T},     {"WPag2_Q1", WPag2_Q1},
        {"WPag3_Q1", WPag3_Q1},     {"WPag2e3_Q1", WPag2e3_Q1}, {"WPag2_Q1e2", WPag2_Q1e2},
        {"WPag3_Q1e2", WPag3_Q1e2}, {"WPag2e3_Q1e2", WPag2e3_Q1e2},
    };
    for (const auto &[nome, procedura] : tutte)
        pagine.registra(QString::fromLatin1(nome), [&m, procedura] { procedura(m); });
}

} // namespace print
