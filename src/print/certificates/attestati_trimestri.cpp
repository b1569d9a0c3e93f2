/*
 * Fills and prints the trimester certificates from Word templates: each printer opens its
 * template, writes bookmark lists through scriviNonNulli and prints. In terms 2 and 3 the pupil's
 * earlier rows are looked up first (ApriTrimestriPrecedenti), and the look-ups leave the codes
 * AssenteTQ1 and AssenteTQ2 on Modscheda2. Fermato or StampaFermata then reads those codes and
 * ends the print when the user chose to stop at a missing row. The primary covers and closings are
 * one front (SegnalibriFronteAttestato) split by bookmark name with parte.
 * RegistraAttestatiTrimestri binds each printer to its dispatcher name.
 */
#include "print/certificates/attestati_trimestri.h"

#include "grades/fstampafoglio.h"
#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/certificates/attestati_quadrimestri.h"
#include "print/certificates/righe_attestato.h"
#include "print/certificates/righe_trimestri.h"
#include "print/certificates/testi_attestato.h"
#include "print/print_loaders.h"
#include "print/print_modes.h"
#include "print/stampanti.h"
#include "shared/admission_sentence.h"
#include "shared/state.h"

namespace print {

namespace {

// File names handed to StampaModelloWord::open. The lower-secondary template takes
// RigheModelloMedie rows, the three primary ones RigheModelloPrimaria.
const QString ModelloMedieT = QStringLiteral("MOdattestatoMedieT.doc");
const QString ModelloFronteRetro = QStringLiteral("MOdattestatoRV-TrimElem.doc");
const QString ModelloPrimoFoglio = QStringLiteral("MOdattestatoTrimPag1.doc");
const QString ModelloSecondoFoglio = QStringLiteral("MOdattestatoTrimPag2.doc");

// Reads field `nome` of the row's current record as a QVariant, so a field without a value stays
// apart from an empty string all the way to scriviNonNulli and the text builders.
QVariant campo(const Rst &riga, const char *nome)
{
    return aperto(riga).value(QString::fromLatin1(nome));
}

// A field without a value leaves the template's own text (a dotted line to fill in by hand)
// whatever the regime, rather than stopping the certificate.
void scriviNonNulli(word::StampaModelloWord &documento, const Segnalibri &segnalibri)
{
    // An empty string is not null and is written, which is how the row, judgement and closing
    // lists blank a bookmark on purpose.
    for (const auto &[nome, valore] : segnalibri)
        if (!valore.isNull())
            documento.write(nome, valore);
}

bool conPrecedenti(const Modscheda2 &m)
{
    // Only terms 2 and 3 have earlier trimesters; term 1, or any other value, skips the look-ups
    // and can never stop.
    return m.NrTriQua == 2 || m.NrTriQua == 3;
}

// The earlier trimester (1 or 2) whose missing row made the user stop the print; 0 for none.
int TrimestreFermato(const Modscheda2 &m)
{
    // Trimester 1 is tested first. Example: term 3 with both codes at RigaMancanteFerma gives 1.
    if (conPrecedenti(m) && m.AssenteTQ1 == RigaMancanteFerma)
        return 1;
    // Trimester 2 is an earlier row only in term 3.
    if (m.NrTriQua == 3 && m.AssenteTQ2 == RigaMancanteFerma)
        return 2;
    return 0;
}

// Looks up the pupil's earlier rows of the current trimester; `primoFerma`: the second is not
// looked up once the user stopped at the first.
void ApriTrimestriPrecedenti(Modscheda2 &m, bool primoFerma)
{
    if (!conPrecedenti(m))
        return;
    ApriMIORST1(m);
    // With primoFerma, a stop at trimester 1 skips the second look-up. Without it, as in the
    // primary printers, both look-ups run even after a stop at the first.
    if (m.NrTriQua == 3 && !(primoFerma && m.AssenteTQ1 == RigaMancanteFerma))
        ApriMioRST2(m);
}

// True when the user stopped at a missing earlier row; he is told which, the first one first.
bool Fermato(Modscheda2 &m)
{
    const int trimestre = TrimestreFermato(m);
    if (trimestre == 0)
        return false;
    // The message is only a notice: its answer goes to m.Risposta and the caller returns without
    // printing.
    m.Risposta = ui::MsgBox(QStringLiteral("L'alunno era assente nel %1°Q...annullo la stampa").arg(trimestre));
    return true;
}

// The front of the two-sided certificates splits into the cover and the closing lines, which the
// trimester certificates write after the rows or on their second sheet.
const QStringList ChiusuraFronte = {"zx13", "zx15", "zx16", "zx17", "zx18"};

// Keeps the front's pairs in order: with chiusura true those named in ChiusuraFronte, otherwise
// the rest. Each pair goes to exactly one of the two calls.
Segnalibri parte(const Segnalibri &fronte, bool chiusura)
{
    Segnalibri s;
    for (const auto &p : fronte)
        if (ChiusuraFronte.contains(p.first) == chiusura)
            s.append(p);
    return s;
}

QVariant cittaScuola(const Modscheda2 &m)
{
    return campo(m.RstScuola, "cittascuola");
}

} // namespace

Segnalibri SegnalibriFronteMedieT(const Modscheda2 &m, const FoglioVoti &foglio)
{
    const IntestazioneFoglio &t = foglio.intestazione;
    // The birth line is built from RstAlunni; every other front bookmark comes from the sheet's
    // header.
    const QString nascita =
        RigaNascita(campo(m.RstAlunni, "sex"), campo(m.RstAlunni, "natoa"), campo(m.RstAlunni, "data_nascita"));
    return {{"ab1", t.titolo},         {"ab2", t.nomeScuola}, {"ab3", t.indirizzo},    {"aa99", t.grado},
            {"aa4", t.annoScolastico}, {"a5a", t.periodo},    {"a6a", t.tipoPeriodo}, {"a7b", t.alunno},
            {"aa58", nascita},         {"a8a", t.classe},     {"a9a", t.sezione}};
}

Segnalibri SegnalibriChiusuraMedieT(Modscheda2 &m, const FoglioVoti &foglio)
{
    // Empty but not null, so scriviNonNulli still writes it and aa57 is blanked before the third
    // trimester instead of keeping the template's text.
    QString ammissione("");
    if (m.NrTriQua == 3) {
        // Sets m.TestoAmmissione, which must be built before the next line reads it.
        ComponiTestoAmmissione(m);
        ammissione = m.TestoAmmissione + FraseFrequenza(m.StampaFrequenza, campo(m.RstAlunni, "sex").toString());
    }
    return {{"aa59", LuogoEData(cittaScuola(m), campo(m.RstAlunni, "data"))},
            {"aa56", foglio.intestazione.dirigente},
            {"aa57", ammissione}};
}

Segnalibri SegnalibriGiudiziTrimestri(const Modscheda2 &m)
{
    Segnalibri s;
    // Outside 1 to 3 nothing is written and the template's own text stays.
    if (m.NrTriQua < 1 || m.NrTriQua > 3)
        return s;
    // The third block has no earlier row: it is reached only as the current term, where RstAlunni
    // is read, so its null pointer is never dereferenced.
    const struct {
        const char *giudizio, *luogoData;
        const Rst *riga;
        qint16 assente;
    } blocchi[] = {
        {"az54", "aa56", &m.RstPrimoTQ, m.AssenteTQ1},
        {"ax55", "aa59", &m.RstSecondoTQ, m.AssenteTQ2},
        {"ax60", "aa61", nullptr, RigaPresente},
    };
    for (int t = 1; t <= 3; ++t) {
        const auto &b = blocchi[t - 1];
        QVariant giudizio = QStringLiteral("");
        QVariant luogoData = QStringLiteral("");
        if (t <= m.NrTriQua) {
            // Example: in term 2, trimester 1 reads RstPrimoTQ, trimester 2 reads RstAlunni, and
            // ax60 and aa61 stay empty.
            const Rst &riga = t == m.NrTriQua ? m.RstAlunni : *b.riga;
            // The test is against RigaPresente, so any other code, whatever the user answered,
            // gives "*".
            if (t < m.NrTriQua && b.assente != RigaPresente) {
                giudizio = QStringLiteral("*");
            } else {
                giudizio = campo(riga, "giudizio");
                luogoData = LuogoEData(cittaScuola(m), campo(riga, "data"));
            }
        }
        // Both bookmarks of every trimester are written, even when empty, so a later trimester's
        // cells are blanked.
        s.append({QString::fromLatin1(b.giudizio), giudizio});
        s.append({QString::fromLatin1(b.luogoData), luogoData});
    }
    return s;
}

Segnalibri SegnalibriCopertinaTrimestri(Modscheda2 &m)
{
    return parte(SegnalibriFronteAttestato(m), false);
}

Segnalibri SegnalibriChiusuraTrimestri(Modscheda2 &m)
{
    // Each of the two calls builds the whole front again; a printer that needs both halves, as
    // CopiaPagellaTrimElem does, builds it once and splits it itself.
    return parte(SegnalibriFronteAttestato(m), true);
}

void CopiaPagellaDOCmedieTRI(Modscheda2 &m, const FoglioVoti &foglio)
{
    // The one-page code means the religion row counts only when SceltaAttestato is that code and
    // Religio is "no".
    const int righe = RigheDaStampare(m, UnaPaginaConReligione);
    word::StampaModelloWord documento(m.Stampa().word());
    // Under the default regime a missing template makes open return false; nothing has been
    // written yet.
    if (!documento.open(ModelloMedieT))
        return;
    scriviNonNulli(documento, SegnalibriFronteMedieT(m, foglio));
    // True keeps a stop at trimester 1 from looking up trimester 2.
    ApriTrimestriPrecedenti(m, true);
    if (Fermato(m))
        return;
    scriviNonNulli(documento,
           SegnalibriRigheTrimestri(foglio, m.VotiFoglioTQ1, m.VotiFoglioTQ2, m.NrTriQua, righe, RigheModelloMedie));
    scriviNonNulli(documento, SegnalibriChiusuraMedieT(m, foglio));
    documento.print();
}

void CopiaPagellaTrimElem(Modscheda2 &m, const FoglioVoti &foglio)
{
    const int righe = RigheDaStampare(m, FronteRetroConReligione);
    ApriTrimestriPrecedenti(m, false);
    // Under PassOn, failures of open and write go to the caller, so open's result is not tested
    // here.
    word::StampaModelloWord documento(m.Stampa().word(), word::Regime::PassOn);
    documento.open(ModelloFronteRetro);
    // Built once and split, so TestoAmmissione is composed a single time for both halves.
    const Segnalibri fronte = SegnalibriFronteAttestato(m);
    scriviNonNulli(documento, parte(fronte, false));
    scriviNonNulli(documento, SegnalibriGiudiziTrimestri(m));
    if (Fermato(m))
        return;
    // Only RigheModelloPrimaria rows are written: a count of 18 sheet rows plus the religion row
    // gives 19, and rows 0 to 17 print.
    scriviNonNulli(documento, SegnalibriRigheTrimestri(foglio, m.VotiFoglioTQ1, m.VotiFoglioTQ2, m.NrTriQua, righe,
                                                       RigheModelloPrimaria));
    scriviNonNulli(documento, parte(fronte, true));
    documento.print();
}

bool StampaFermata(const Modscheda2 &m)
{
    return TrimestreFermato(m) != 0;
}

void CopiaPagellaTrimElemPag1(Modscheda2 &m)
{
    // The look-ups run before the template opens, so a stop leaves nothing open. Unlike Fermato,
    // StampaFermata tells the user nothing.
    ApriTrimestriPrecedenti(m, false);
    if (StampaFermata(m))
        return;
    word::StampaModelloWord documento(m.Stampa().word());
    if (!documento.open(ModelloPrimoFoglio))
        return;
    scriviNonNulli(documento, SegnalibriCopertinaTrimestri(m));
    scriviNonNulli(documento, SegnalibriGiudiziTrimestri(m));
    documento.print();
}

void CopiaPagellaTrimElemPag2(Modscheda2 &m, const FoglioVoti &foglio)
{
    const int righe = RigheDaStampare(m, DuePagineConReligione);
    ApriTrimestriPrecedenti(m, false);
    // The template is opened before the fill passes over its failures: a missing one stops here.
    word::StampaModelloWord documento(m.Stampa().word(), word::Regime::PassOn);
    documento.open(ModelloSecondoFoglio);
    documento.setRegime(word::Regime::Skip);
    // This sheet, unlike the first, tells the user which trimester stopped the print.
    if (Fermato(m))
        return;
    scriviNonNulli(documento,
           SegnalibriRigheTrimestri(foglio, m.VotiFoglioTQ1, m.VotiFoglioTQ2, m.NrTriQua, righe, RigheModelloPrimaria));
    scriviNonNulli(documento, SegnalibriChiusuraTrimestri(m));
    documento.print();
}

void RegistraAttestatiTrimestri(PagineStampa &pagine, Modscheda2 &m)
{
    // The printers that take the grade sheet share one signature and are bound in a loop; the
    // first sheet takes none and is bound on its own.
    const std::pair<const QString *, void (*)(Modscheda2 &, const FoglioVoti &)> stampanti[] = {
        {&StampanteMedieT, CopiaPagellaDOCmedieTRI},
        {&StampanteFronteRetro, CopiaPagellaTrimElem},
        {&StampanteSecondoFoglio, CopiaPagellaTrimElemPag2},
    };
    for (const auto &[nome, stampante] : stampanti)
        pagine.registra(*nome, [&m, stampante] { stampante(m, FoglioCheStampa(m).RigheFoglioVoti()); });
    pagine.registra(StampantePrimoFoglio, [&m] { CopiaPagellaTrimElemPag1(m); });
}

} // namespace print
