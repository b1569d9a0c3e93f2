/*
 * Keeps a judgement typed in a box as a draft tied to one pupil. primaDiMostrare runs before the
 * box changes pupil, and hands the draft back through rimetti only when the same pupil returns.
 * tieni asks ConfrontoArchivio whether the draft may stay over the stored text. stampata records
 * what was printed, so that an identical draft is not given back. allaChiusura applies the same
 * check when the window is hidden.
 */
#include "print/judgement_draft.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QPlainTextEdit>

namespace print {

// m_casella is the box together with its label; m_testo is the raw box, which rimetti writes to.
BozzaGiudizio::BozzaGiudizio(QPlainTextEdit *casella)
    : m_casella(casella, QStringLiteral("Giudizio globale")), m_testo(casella)
{
}

std::optional<QString> BozzaGiudizio::primaDiMostrare(Modscheda2 &m, const std::optional<RigaMostrata> &alunno,
                                                      const std::optional<RigaMostrata> &prossimo, Salvataggio modo,
                                                      const std::function<QString()> &salvatoOra, const QString &motivo)
{
    // No pupil shown, or nothing typed, means there is nothing to keep.
    if (!alunno || !m_casella.scritta())
        return std::nullopt;
    // The draft is read before tieni runs, because tieni may make the box show the stored
    // judgement instead.
    const QString bozza = m_casella.testo();
    if (prossimo && LoStessoAlunno(m, *prossimo, *alunno))
        return tieni(m, *alunno, modo, salvatoOra()) ? std::optional<QString>(bozza) : std::nullopt;
    // A draft equal to the last printed text is dropped silently.
    if (bozza != m_stampata)
        DaiTestiNonConservati(m, alunno->nomeAlunno(), {m_casella.daRestituire()}, motivo);
    return std::nullopt;
}

void BozzaGiudizio::rimetti(const std::optional<QString> &bozza)
{
    // The box is written only when its text differs, so an unchanged draft is left as it is.
    if (bozza && m_testo->toPlainText() != *bozza)
        m_testo->setPlainText(*bozza);
}

bool BozzaGiudizio::tieni(Modscheda2 &m, const RigaMostrata &alunno, Salvataggio modo, const QString &salvatoOra)
{
    ConfrontoArchivio confronto(m, alunno.nomeAlunno(), modo);
    const bool bozza = confronto.daScrivere(m_casella, salvatoOra);
    confronto.restituisci();
    return bozza;
}

void BozzaGiudizio::stampata()
{
    m_stampata = m_casella.testo();
}

void BozzaGiudizio::allaChiusura(Modscheda2 &m, const std::optional<RigaMostrata> &alunno)
{
    if (!alunno || !m_casella.scritta())
        return;
    try {
        // A missing row skips the check; a read error is swallowed.
        if (const Rst riga = RigaArchiviata(m, *alunno))
            tieni(m, *alunno, Salvataggio::DiPassaggio, riga->text(QStringLiteral("giudizio")));
    } catch (const db::DbError &) {
        // A row that cannot be read leaves the draft where it is.
    }
}

} // namespace print
