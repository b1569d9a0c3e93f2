/*
 * Fills the bookmarks of Word certificate templates with one pupil's report and prints them,
 * picking the template by the school's grade. There are three printing paths: a one-page
 * certificate, a front-and-back certificate, and a second page printed after WPag1 once the user
 * confirms. Each path first works out how many grade rows to print with RigheDaStampare, then
 * opens its template, writes the named bookmark values in list order and prints. The bookmark
 * values come from the Modscheda2 record sets and from the FoglioVoti header and rows.
 */
#include "print/certificates/attestati_quadrimestri.h"

#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/certificates/righe_attestato.h"
#include "print/certificates/testi_attestato.h"
#include "print/stampanti.h"
#include "print/word_pages/pagine_word.h"
#include "shared/admission_sentence.h"
#include "shared/state.h"

#include <stdexcept>

namespace print {

namespace {

const QString Primaria = QStringLiteral("Scuola Primaria");

// Reads a field of the pupil record returned by aperto on RstAlunni.
QVariant alunno(const Modscheda2 &m, const char *nome)
{
    return aperto(m.RstAlunni).value(QString::fromLatin1(nome));
}

// Gives an empty QVariant when the school record set is missing or sits before its first or after
// its last record, so no field is read off either end.
QVariant scuola(const Modscheda2 &m, const char *nome)
{
    if (!m.RstScuola || m.RstScuola->eof() || m.RstScuola->bof())
        return QVariant();
    return m.RstScuola->value(QString::fromLatin1(nome));
}

// The cover's class, section and closing lines carry other names on the certificate's front.
Segnalibri nomiDelFronte(Segnalibri segnalibri)
{
    // Only these exact names change, for example "a15" becomes "zx15"; "a14" and the other names
    // keep their own.
    static const QStringList rinominati = {"a11", "a12", "a13", "a15", "a16", "a17", "a18"};
    for (auto &[nome, valore] : segnalibri)
        if (rinominati.contains(nome))
            nome = QStringLiteral("zx") + nome.mid(1);
    return segnalibri;
}

void scrivi(word::StampaModelloWord &documento, const Segnalibri &segnalibri)
{
    for (const auto &[nome, valore] : segnalibri)
        documento.write(nome, valore);
}

} // namespace

// Any grade other than these two gets an empty name, and CopiaPagellaDOC refuses to print in that
// case.
QString ModelloAttestatoUnaPagina(const QString &gradoScuola)
{
    if (gradoScuola == Primaria)
        return QStringLiteral("MOdattestato.doc");
    if (gradoScuola == QLatin1String("Scuola Secondaria di I grado"))
        return QStringLiteral("MOdattestatoMEDIE.doc");
    return QString();
}

// Every grade that is not the primary school, an empty one included, gets the non-elementary
// template.
QString ModelloAttestatoFronteRetro(const QString &gradoScuola)
{
    return gradoScuola == Primaria ? QStringLiteral("MOdattestatofronteretroElem.doc")
                                   : QStringLiteral("MOdattestatofronteretro.doc");
}

QString ModelloAttestatoSecondaPagina(const QString &gradoScuola)
{
    return gradoScuola == Primaria ? QStringLiteral("MOdattestatoSecPagElem.doc")
                                   : QStringLiteral("MOdattestatoSecPag.doc");
}

Segnalibri SegnalibriAttestatoUnaPagina(Modscheda2 &m, const FoglioVoti &foglio, int righeDaStampare)
{
    const IntestazioneFoglio &t = foglio.intestazione;
    Segnalibri s = {
        {QStringLiteral("ab1"), t.titolo},
        {QStringLiteral("ab2"), t.nomeScuola},
        {QStringLiteral("ab3"), t.indirizzo},
        {QStringLiteral("aa99"), t.grado},
        {QStringLiteral("aa4"), t.annoScolastico},
        {QStringLiteral("a5a"), t.periodo},
        {QStringLiteral("a6a"), t.tipoPeriodo},
        {QStringLiteral("a7b"), t.alunno},
        {QStringLiteral("aa58"), RigaNascita(alunno(m, "sex"), alunno(m, "natoa"), alunno(m, "data_nascita"))},
        {QStringLiteral("a8a"), t.classe},
        {QStringLiteral("a9a"), t.sezione},
    };
    // Row j fills a subject bookmark and a grade bookmark: j=0 gives a10a and a11, and j=20 gives
    // a50a and a51. Rows that RigaStampata leaves out still get empty strings, so their bookmarks
    // are blanked.
    for (int j = 0; j < 21; ++j) {
        const bool stampata = RigaStampata(foglio, j, righeDaStampare);
        s.append({QStringLiteral("a%1a").arg(10 + 2 * j), stampata ? foglio.righe[j].materia : QString("")});
        s.append({QStringLiteral("a%1").arg(11 + 2 * j), stampata ? foglio.righe[j].voto : QString("")});
    }
    s.append({QStringLiteral("aa54"), foglio.giudizio});
    s.append({QStringLiteral("aa59"), LuogoEData(scuola(m, "cittascuola"), alunno(m, "data"))});
    s.append({QStringLiteral("aa56"), t.dirigente});
    // The closing text stays empty except at the final term, where ComponiTestoAmmissione is
    // called before m.TestoAmmissione is read.
    QString chiusura("");
    if (TermineFinale(m)) {
        ComponiTestoAmmissione(m);
        chiusura = m.TestoAmmissione + FraseFrequenza(m.StampaFrequenza, alunno(m, "sex").toString());
    }
    s.append({QStringLiteral("aa57"), chiusura});
    return s;
}

Segnalibri SegnalibriFronteAttestato(Modscheda2 &m)
{
    Segnalibri s = SegnalibriFrontespizio(m);
    // The renaming runs after the closing lines are appended, so those closing names are renamed
    // as well.
    s += TermineFinale(m) ? SegnalibriChiusura(m) : ChiusuraVuota();
    return nomiDelFronte(s);
}

void CopiaPagellaDOC(Modscheda2 &m, const FoglioVoti &foglio)
{
    // Unlike the other two paths, this one throws when the grade has no template instead of
    // quietly returning.
    const int righe = RigheDaStampare(m, UnaPaginaConReligione);
    const QString modello = ModelloAttestatoUnaPagina(m.GradoScuola);
    if (modello.isEmpty())
        throw std::runtime_error("nessun modello di attestato per il grado della scuola");
    word::StampaModelloWord documento(m.Stampa().word(), word::Regime::PassOn);
    documento.open(modello);
    scrivi(documento, SegnalibriAttestatoUnaPagina(m, foglio, righe));
    documento.print();
}

void CopiaPagella2pagineRV(Modscheda2 &m, const FoglioVoti &foglio)
{
    const int righe = RigheDaStampare(m, FronteRetroConReligione);
    word::StampaModelloWord documento(m.Stampa().word());
    // If opening the template or writing the rows fails, the function returns and nothing is
    // printed.
    if (!documento.open(ModelloAttestatoFronteRetro(m.GradoScuola)))
        return;
    scrivi(documento, SegnalibriFronteAttestato(m));
    if (!ScriviRigheAttestato(m, foglio, righe, documento))
        return;
    ScriviGiudiziAttestato(m, documento);
    documento.print();
}

void CopiaPagella2pagine(Modscheda2 &m, const FoglioVoti &foglio)
{
    WPag1(m);
    // The answer is kept in m.Risposta; Cancel stops after the first page has already been
    // printed.
    m.Risposta = ui::MsgBox(QStringLiteral("Stampo la seconda pagina per ") + m.NomeAlunno, ui::Buttons::OkCancel);
    if (m.Risposta == ui::Cancel)
        return;
    const int righe = RigheDaStampare(m, DuePagineConReligione);
    word::StampaModelloWord documento(m.Stampa().word());
    if (!documento.open(ModelloAttestatoSecondaPagina(m.GradoScuola)))
        return;
    if (!ScriviRigheAttestato(m, foglio, righe, documento))
        return;
    ScriviGiudiziAttestato(m, documento);
    documento.print();
}

} // namespace print
