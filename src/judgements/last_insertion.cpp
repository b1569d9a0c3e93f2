/*
 * Keeps the last insertion as its start and its own text, so that Presente can check that the
 * judgement still holds those characters at that place. Annulla and Segui forget the insertion
 * when that check fails. Segui reads it again from a rewritten text of the same length.
 */
#include "judgements/last_insertion.h"

namespace giudizi {

void UltimoInserimento::Registra(qsizetype inizio, const QString &inserito)
{
    m_valido = true;
    m_inizio = inizio;
    m_inserito = inserito;
}

void UltimoInserimento::Dimentica()
{
    m_valido = false;
    m_inizio = 0;
    m_inserito.clear();
}

bool UltimoInserimento::Presente(const QString &testo) const
{
    // The characters themselves are compared, not only the range, so other text of the same length
    // there counts as gone. For example, start 4 with "bravo" needs a text of at least 9
    // characters.
    return m_valido && m_inizio >= 0 && m_inizio + m_inserito.size() <= testo.size()
           && QStringView(testo).mid(m_inizio, m_inserito.size()) == m_inserito;
}

std::optional<QString> UltimoInserimento::Annulla(const QString &testo)
{
    if (!Presente(testo)) {
        Dimentica();
        return std::nullopt;
    }
    QString risultato = testo;
    risultato.remove(m_inizio, m_inserito.size());
    Dimentica();
    return risultato;
}

void UltimoInserimento::Segui(const QString &prima, const QString &dopo)
{
    // The lengths must match, because the insertion is read again at the same start and with the
    // same size.
    if (Presente(prima) && prima.size() == dopo.size())
        m_inserito = dopo.mid(m_inizio, m_inserito.size());
    else
        Dimentica();
}

} // namespace giudizi
