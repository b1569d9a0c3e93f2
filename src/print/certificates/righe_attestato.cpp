/*
 * Builds the bookmark lists of the quadrimester grade page and writes them into an open
 * StampaModelloWord. RigheDaStampare counts the rows and RigaStampata picks which of them print.
 * The two Segnalibri functions draw the rows and judgements from the sheet and the stored rows,
 * and the Scrivi functions write them, the rows only after the term-1 look-up. The code AssenteTQ1
 * left by ApriMIORST1 decides between stored values and "*".
 */
#include "print/certificates/righe_attestato.h"

#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/certificates/testi_attestato.h"
#include "print/print_loaders.h"
#include "shared/state.h"

namespace print {

int RigheDaStampare(const Modscheda2 &m, int conReligione)
{
    int righe = m.NrRigheVoti;
    const QVariant econ = aperto(m.RstAlunni).value(QStringLiteral("econ"));
    const bool unaPagina = conReligione == UnaPaginaConReligione;
    // Example: NrRigheVoti 12, SceltaAttestato equal to conReligione and econ any value but "no"
    // gives 13. With the one-page code and Religio not "no" it stays 12. A null econ never adds
    // the row.
    if (m.SceltaAttestato == conReligione && !econ.isNull() && econ.toString() != QLatin1String("no")
        && (!unaPagina || m.Religio == QLatin1String("no")))
        ++righe;
    return righe;
}

bool RigaStampata(const FoglioVoti &foglio, int j, int righeDaStampare)
{
    // Both bounds hold. Example: count 13 with righeUsate 12 leaves row 12 empty, so foglio.righe
    // is never read past its used rows.
    return j < righeDaStampare && j < foglio.righeUsate;
}

Segnalibri SegnalibriRigheAttestato(const Modscheda2 &m, const FoglioVoti &foglio, int righeDaStampare)
{
    Segnalibri s;
    if (m.NrTriQua != 1 && m.NrTriQua != 2)
        return s;
    const bool secondo = m.NrTriQua == 2;
    const int ultima = m.GradoScuola == QLatin1String("Scuola Primaria") ? 18 : 21;
    for (int j = 0; j < ultima; ++j) {
        // Example: j = 3 gives subject a16a, first quadrimester a17 and second a17sec.
        const QString materia = QStringLiteral("a%1a").arg(10 + 2 * j);
        const QString primo = QStringLiteral("a%1").arg(11 + 2 * j);
        const QString secondoQ = primo + QStringLiteral("sec");
        if (!RigaStampata(foglio, j, righeDaStampare)) {
            s.append({materia, Vuoto});
            s.append({primo, Vuoto});
            s.append({secondoQ, Vuoto});
            continue;
        }
        const RigaFoglioVoti &riga = foglio.righe[j];
        s.append({materia, riga.materia});
        if (secondo) {
            // Only RigaMancanteProsegui gives "*". In ScriviRigheAttestato the stop code has
            // already returned before this list is built.
            const QString t1 = m.AssenteTQ1 == RigaMancanteProsegui ? QStringLiteral("*") : m.VotiFoglioTQ1[j];
            s.append({primo, t1});
            s.append({secondoQ, riga.voto});
        } else {
            s.append({primo, riga.voto});
            s.append({secondoQ, Vuoto});
        }
    }
    return s;
}

Segnalibri SegnalibriGiudiziAttestato(const Modscheda2 &m)
{
    Segnalibri s;
    const bool primaria = m.GradoScuola == QLatin1String("Scuola Primaria");
    const QVariant citta = CampoRiga(m.RstScuola, QStringLiteral("cittascuola"));
    const QVariant giudizio = CampoRiga(m.RstAlunni, QStringLiteral("giudizio"));
    const QString luogoData = LuogoEData(citta, CampoRiga(m.RstAlunni, QStringLiteral("data")));
    // Term 1 puts its place and date in aa56 and blanks aa59 and, for the primary school, ax55.
    // Term 2 moves the current place and date to aa59.
    if (m.NrTriQua == 1) {
        if (primaria) {
            s.append({QStringLiteral("az54"), giudizio});
            s.append({QStringLiteral("ax55"), Vuoto});
        }
        s.append({QStringLiteral("aa59"), Vuoto});
        s.append({QStringLiteral("aa56"), luogoData});
    } else if (m.NrTriQua == 2) {
        const bool assente = m.AssenteTQ1 == RigaMancanteProsegui;
        if (primaria) {
            s.append({QStringLiteral("az54"),
                      assente ? QVariant(QStringLiteral("*")) : CampoRiga(m.RstPrimoTQ, QStringLiteral("giudizio"))});
            s.append({QStringLiteral("ax55"), giudizio});
        }
        s.append({QStringLiteral("aa59"), luogoData});
        s.append({QStringLiteral("aa56"),
                  assente ? Vuoto : LuogoEData(citta, CampoRiga(m.RstPrimoTQ, QStringLiteral("data")))});
    }
    return s;
}

bool ScriviRigheAttestato(Modscheda2 &m, const FoglioVoti &foglio, int righeDaStampare,
                          word::StampaModelloWord &documento)
{
    // Only term 2 has an earlier quadrimester to look up; term 1 writes the rows straight away.
    if (m.NrTriQua == 2) {
        ApriMIORST1(m);
        if (m.AssenteTQ1 == RigaMancanteFerma) {
            m.Risposta = ui::MsgBox(QStringLiteral("L'alunno era assente nel 1°Q...annullo la stampa"));
            // The document is closed here, so on false the caller only has to stop and must not
            // print.
            documento.close();
            return false;
        }
    }
    for (const auto &[nome, valore] : SegnalibriRigheAttestato(m, foglio, righeDaStampare))
        documento.write(nome, valore);
    return true;
}

void ScriviGiudiziAttestato(const Modscheda2 &m, word::StampaModelloWord &documento)
{
    // Every pair is written, null values included, unlike scriviNonNulli in the trimester
    // printers.
    for (const auto &[nome, valore] : SegnalibriGiudiziAttestato(m))
        documento.write(nome, valore);
}

} // namespace print
