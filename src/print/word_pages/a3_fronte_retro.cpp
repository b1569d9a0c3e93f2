#include "print/word_pages/a3_fronte_retro.h"

#include "print/divisione_righe.h"
#include "print/print_loaders.h"
#include "print/print_modes.h"
#include "print/word_pages/celle_trimestri.h"
#include "print/word_pages/obiettivi.h"
#include "print/word_pages/pagine_word.h"
#include "print/word_pages/righe_voti.h"
#include "shared/state.h"

#include <algorithm>
#include <array>

namespace print {

namespace {

// Whose global judgement a term's cells show.
enum class Giudizio {
    Corrente, // the current term: RstAlunni
    Primo,    // term 1 as ApriMIORST1 left it: RstPrimoTQ
    Secondo,  // term 2 as ApriMioRST2 left it: RstSecondoTQ
    Vuoto,    // a term not printed on this card: the empty text
};

// The subject rows of the inner side.
enum class Righe {
    PrimoQuadrimestre, // name, objectives, the current term as the first quadrimester, the second empty
    DueQuadrimestri,   // name, objectives, the first quadrimester, the current term as the second
    Trimestri,         // name, objectives and the three trimester cells of the card's trimester
    SoloSecondo,       // the second-quadrimester cell alone, onto the card printed in term 1
    SoloVoti,          // the second-quadrimester cell, the three others empty
};

enum class Modello { Scheda, Sovrastampa, Trimestri, PagineInterne };
enum class Copertina { Scritta, Vuota, Assente };
enum class Chiusura { Scritta, Vuota, SeFinale, Assente };

// One card: everything in which the members differ.
struct Membro {
    Modello modello;
    int precedenti;      // earlier terms looked up first (1: term 1; 2: terms 1 and 2)
    bool fermaSeAssente; // stops when the last term-1 look-up was cancelled, without looking up again
    bool obiettivi;      // opens the class's objectives for the rows
    const char *giudizi; // the judgement bookmarks D1 to D6 in the order they are written
    std::array<Giudizio, 3> periodi; // whose judgement each term shows
    Copertina copertina;
    Chiusura chiusura;
    Righe righe;
    int trimestre; // the trimester whose cells the rows show (Righe::Trimestri)
};

const Membro &membro(SchedaA3 s)
{
    using G = Giudizio;
    static const Membro Q1 = {Modello::Scheda, 0, true, true, "1342", {G::Corrente, G::Vuoto, G::Vuoto},
                              Copertina::Scritta, Chiusura::Vuota, Righe::PrimoQuadrimestre, 0};
    static const Membro Q1e2 = {Modello::Scheda, 1, false, true, "1324", {G::Primo, G::Corrente, G::Vuoto},
                                Copertina::Scritta, Chiusura::SeFinale, Righe::DueQuadrimestri, 0};
    static const Membro Q2 = {Modello::Sovrastampa, 0, false, false, "1234", {G::Vuoto, G::Corrente, G::Vuoto},
                              Copertina::Vuota, Chiusura::Scritta, Righe::SoloSecondo, 0};
    static const Membro T1 = {Modello::Trimestri, 0, false, true, "134562", {G::Corrente, G::Vuoto, G::Vuoto},
                              Copertina::Scritta, Chiusura::Vuota, Righe::Trimestri, 1};
    static const Membro T1e2 = {Modello::Trimestri, 1, false, true, "135624", {G::Primo, G::Corrente, G::Vuoto},
                                Copertina::Scritta, Chiusura::Vuota, Righe::Trimestri, 2};
    static const Membro T1e2e3 = {Modello::Trimestri, 2, false, true, "123546", {G::Primo, G::Secondo, G::Corrente},
                                  Copertina::Scritta, Chiusura::Scritta, Righe::Trimestri, 3};
    static const Membro Pag2e3Q2 = {Modello::PagineInterne, 0, false, false, "", {G::Vuoto, G::Vuoto, G::Vuoto},
                                    Copertina::Assente, Chiusura::Assente, Righe::SoloVoti, 0};
    switch (s) {
    case SchedaA3::Q1: return Q1;
    case SchedaA3::Q1e2: return Q1e2;
    case SchedaA3::Q2: return Q2;
    case SchedaA3::T1: return T1;
    case SchedaA3::T1e2: return T1e2;
    case SchedaA3::T1e2e3: return T1e2e3;
    case SchedaA3::Pag2e3Q2: break;
    }
    return Pag2e3Q2;
}

Segnalibri FrontespizioVuoto()
{
    Segnalibri s;
    for (const char *nome : {"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12"})
        s.append({QString::fromLatin1(nome), Vuoto});
    return s;
}

Termine giudizio(const Modscheda2 &m, Giudizio fonte)
{
    switch (fonte) {
    case Giudizio::Corrente: return TermineCorrente(m);
    case Giudizio::Primo: return TerminePrecedente(m, m.RstPrimoTQ, m.AssenteTQ1);
    case Giudizio::Secondo: return TerminePrecedente(m, m.RstSecondoTQ, m.AssenteTQ2);
    case Giudizio::Vuoto: break;
    }
    return {Vuoto, Vuoto};
}

Segnalibri latoEsterno(Modscheda2 &m, const Membro &s)
{
    Segnalibri out;
    for (const char *d = s.giudizi; *d; ++d) {
        const int n = *d - '0';
        const Termine t = giudizio(m, s.periodi[size_t((n - 1) / 2)]);
        out.append({QStringLiteral("D%1").arg(n), n % 2 ? t.giudizio : t.luogoData});
    }
    if (s.copertina == Copertina::Scritta)
        out += SegnalibriFrontespizio(m);
    else if (s.copertina == Copertina::Vuota)
        out += FrontespizioVuoto();
    if (s.chiusura == Chiusura::Scritta || (s.chiusura == Chiusura::SeFinale && TermineFinale(m)))
        out += SegnalibriChiusura(m);
    else if (s.chiusura == Chiusura::Vuota)
        out += ChiusuraVuota();
    return out;
}

// One inner page: the first `piene` rows carry their slot, the rest of the template's rows are
// written empty in the cells the card writes. The rows with names and objectives are the grade
// pages' own; the overprint writes the grade cell alone. Slot 10 never reaches a card.
Segnalibri pagina(Modscheda2 &m, const Membro &s, bool terza, int righe, int piene)
{
    const QChar lettera = terza ? QLatin1Char('C') : QLatin1Char('B');
    const RigheScheda &materie = terza ? m.MaterieP3 : m.MaterieP2;
    const RigheScheda &voti = terza ? m.VotiP3 : m.VotiP2;
    switch (s.righe) {
    case Righe::PrimoQuadrimestre:
        return SegnalibriRigheVoti(m, {lettera, &materie, &voti, nullptr}, righe, piene);
    case Righe::DueQuadrimestri:
        return SegnalibriRigheVoti(m, {lettera, &materie, terza ? &m.Voti1P3 : &m.Voti1P2, &voti}, righe, piene);
    case Righe::Trimestri:
        return SegnalibriRigheVoti(m, PaginaTrimestri(m, lettera, s.trimestre), righe, piene);
    case Righe::SoloSecondo:
    case Righe::SoloVoti:
        break;
    }
    const QList<int> celle = s.righe == Righe::SoloSecondo ? QList<int>{4} : QList<int>{1, 2, 4, 3};
    Segnalibri out;
    for (int r = 0; r < righe && r < 10; ++r)
        for (int c : celle)
            out.append({lettera + QString::number(4 * r + c), c == 4 && r < piene ? voti[size_t(r)] : Vuoto});
    return out;
}

// The steps before the template: the earlier terms looked up (a Cancel prints no card), the
// objectives opened. False when the card is not to be printed.
bool preparazione(Modscheda2 &m, const Membro &s)
{
    if (s.fermaSeAssente && m.AssenteTQ1 == RigaMancanteFerma)
        return false;
    if (s.precedenti >= 1) {
        ApriMIORST1(m);
        if (m.AssenteTQ1 == RigaMancanteFerma)
            return false;
    }
    if (s.precedenti >= 2) {
        ApriMioRST2(m);
        if (m.AssenteTQ2 == RigaMancanteFerma)
            return false;
    }
    m.ContaOpzionali = 0;
    if (s.obiettivi)
        SelezionaObiettivi(m);
    return true;
}

void scheda(Modscheda2 &m, SchedaA3 quale)
{
    const Membro &s = membro(quale);
    if (!preparazione(m, s))
        return;
    const QString modello = ModelloA3(m, quale, DividiRighe(m).righe);
    StampaSegnalibri(m, modello, SegnalibriA3(m, quale));
}

} // namespace

QString ModelloA3(const Modscheda2 &m, SchedaA3 scheda, int righe)
{
    const QString n = QString::number(righe);
    switch (membro(scheda).modello) {
    case Modello::Scheda:
        return QStringLiteral("Pag1423_") + n
               + (m.GradoScuola == QLatin1String("Scuola Primaria") ? QStringLiteral("Q.doc") : QStringLiteral("QMEDIE.doc"));
    case Modello::Sovrastampa:
        return QStringLiteral("Pag1423_") + n + QStringLiteral("Q2.doc");
    case Modello::Trimestri:
        return QStringLiteral("Pag1423_T") + n + QStringLiteral(".doc");
    case Modello::PagineInterne:
        break;
    }
    return ModelloPagineVoti(QStringLiteral("Pag2e3_"), righe);
}

Segnalibri SegnalibriA3(Modscheda2 &m, SchedaA3 scheda)
{
    const Membro &s = membro(scheda);
    const DivisioneRighe d = DividiRighe(m);
    Segnalibri out = latoEsterno(m, s);
    out += pagina(m, s, false, d.righe, d.pag2);
    out += pagina(m, s, true, d.righe, d.pag3);
    return out;
}

void WA3RectoVerso_Q1(Modscheda2 &m)
{
    scheda(m, SchedaA3::Q1);
}

void WA3RectoVerso_Q1e2(Modscheda2 &m)
{
    scheda(m, SchedaA3::Q1e2);
}

void WA3RectoVerso_Q2(Modscheda2 &m)
{
    scheda(m, SchedaA3::Q2);
}

void WA3RectoVerso_T1(Modscheda2 &m)
{
    scheda(m, SchedaA3::T1);
}

void WA3RectoVerso_T1e2(Modscheda2 &m)
{
    scheda(m, SchedaA3::T1e2);
}

void WA3RectoVerso_T1e2e3(Modscheda2 &m)
{
    scheda(m, SchedaA3::T1e2e3);
}

void WPag2e3_Q2(Modscheda2 &m)
{
    scheda(m, SchedaA3::Pag2e3Q2);
}

Sides LatiStampaScheda(const Modscheda2 &m)
{
    const QStringList pagine = SequenzaModalita(m.ModalitaStampa, m.RectoVerso, m.TrimQuad, m.NrTriQua).pagine();
    const bool fronteRetro = std::any_of(pagine.begin(), pagine.end(),
                                         [](const QString &p) { return p.startsWith(QLatin1String("WA3RectoVerso_")); });
    return fronteRetro ? Sides::TwoSided : Sides::OneSided;
}

void RegistraSchedeA3(PagineStampa &pagine, Modscheda2 &m)
{
    const std::pair<const char *, void (*)(Modscheda2 &)> tutte[] = {
        {"WA3RectoVerso_Q1", WA3RectoVerso_Q1},     {"WA3RectoVerso_Q1e2", WA3RectoVerso_Q1e2},
        {"WA3RectoVerso_Q2", WA3RectoVerso_Q2},     {"WA3RectoVerso_T1", WA3RectoVerso_T1},
        {"WA3RectoVerso_T1e2", WA3RectoVerso_T1e2}, {"WA3RectoVerso_T1e2e3", WA3RectoVerso_T1e2e3},
    };
    for (const auto &[nome, procedura] : tutte)
        pagine.registra(QString::fromLatin1(nome), [&m, procedura] { procedura(m); });
}

} // namespace print
