/*
 * Pure string transforms for judgement text. The gender endings and the capitals rewrite
 * characters in place and never change the length, which UltimoInserimento::Segui needs to keep
 * the last insertion. ValoreGiudizio maps an empty text to "*", and GiudizioConComposto uses the
 * same mapping to find the earlier composition in the admission box. The exam helpers fill in the
 * candidate words and give the fixed vote list and the vote to show for a stored value.
 */
#include "judgements/judgement_text.h"

#include "shared/values.h"

namespace giudizi {

QString InserisciDesinenze(const QString &testo, const QString &sesso)
{
    const QString s = sesso.toUpper();
    QChar desinenza;
    if (s == QLatin1String("M"))
        desinenza = QLatin1Char('o');
    else if (s == QLatin1String("F"))
        desinenza = QLatin1Char('a');
    else
        return testo;
    QString risultato = testo;
    // Example: "#o#" with sex "m" becomes "#oo", because index 0 is never reached and index 2 is.
    for (qsizetype i = 2; i < risultato.size(); ++i)
        if (risultato[i] == QLatin1Char('#'))
            risultato[i] = desinenza;
    return risultato;
}

QString InserisciMaiuscole(const QString &testo)
{
    QString risultato = testo;
    if (risultato.isEmpty())
        return risultato;
    risultato[0] = risultato[0].toUpper();
    // The stops are looked for from index 2. After capitalising p + 2, the scan jumps to p + 3,
    // past the letter just changed. For example, "buono. ottimo" has its stop at 5, so index 7
    // gives "Buono. Ottimo".
    qsizetype p = 2;
    while (p < risultato.size()) {
        if (risultato[p] != QLatin1Char('.')) {
            ++p;
            continue;
        }
        // Stopping the whole scan here loses nothing, because any later stop is even nearer the
        // end.
        if (p + 2 >= risultato.size())
            break;
        risultato[p + 2] = risultato[p + 2].toUpper();
        p += 3;
    }
    return risultato;
}

QString ValoreGiudizio(const QString &testo)
{
    return testo.isEmpty() ? QStringLiteral("*") : testo;
}

std::optional<QString> GiudizioConComposto(const QString &giudizio, const std::optional<QString> &consegnato,
                                           const QString &composto)
{
    // An empty composition is searched for and written as " *", so a box "Buono *" matches an
    // empty text handed over.
    const QString aggiunta = QLatin1Char(' ') + ValoreGiudizio(composto);
    if (consegnato) {
        const QString prima = QLatin1Char(' ') + ValoreGiudizio(*consegnato);
        // lastIndexOf takes the latest copy when the text occurs twice. For example, box "Ammesso.
        // Buono", handed over "Buono", composed "Buono e attento" finds " Buono" at 8 and gives
        // "Ammesso. Buono e attento". An unchanged composition gives nothing.
        if (const qsizetype dove = giudizio.lastIndexOf(prima); dove >= 0) {
            if (composto == *consegnato)
                return std::nullopt;
            return QString(giudizio).replace(dove, prima.size(), aggiunta);
        }
        // The box edited by hand since: a composition that goes on adds what follows alone.
        if (composto.size() > consegnato->size() && composto.startsWith(*consegnato)) {
            const QString seguito = composto.mid(consegnato->size());
            // A blank goes in between only when neither side has one already. For example, box
            // "Ammesso x", handed over "Buono", composed "Buono e attento" gives a continuation "
            // e attento", so the result is "Ammesso x e attento".
            const bool staccato = giudizio.endsWith(QLatin1Char(' ')) || seguito.startsWith(QLatin1Char(' '));
            return giudizio + (staccato ? QString() : QStringLiteral(" ")) + seguito;
        }
    }
    // Nothing handed over, or an earlier composition that was neither found nor continued: the
    // whole composition is appended after one blank.
    return giudizio + aggiunta;
}

QString AggiungiPunteggiatura(const QString &testo, const QString &segno)
{
    return Rifila(testo) + segno + QLatin1Char(' ');
}

QString ParoleCandidato(const QString &inizio, const QString &sesso)
{
    // p is the 1-based position of the last "*c" among positions 1 to length - 2, or 0.
    qsizetype p = 0;
    // i is 1-based, so mid(i - 1, 2) reads 0-based characters i-1 and i. The bound size - 2 leaves
    // out a "*c" in the last two characters. For example, "*candidat* è" gives p = 1, and "Poi
    // *candidat*" gives p = 5.
    for (qsizetype i = 1; i <= inizio.size() - 2; ++i)
        if (inizio.mid(i - 1, 2) == QLatin1String("*c"))
            p = i;
    // p is 0 when no "*c" was counted and 1 when it opens the text; both choose the capitalised
    // words.
    const bool allInizio = p <= 1;
    QString parole;
    if (sesso == QLatin1String("F"))
        parole = allInizio ? QStringLiteral("La candidata") : QStringLiteral("la candidata");
    else if (sesso == QLatin1String("M"))
        parole = allInizio ? QStringLiteral("Il candidato") : QStringLiteral("il candidato");
    // With a sex other than exactly "M" or "F", parole is empty, so every placeholder is simply
    // removed.
    QString risultato = inizio;
    return risultato.replace(QLatin1String("*candidat*"), parole, Qt::CaseSensitive);
}

const QStringList &VotiEsame()
{
    // The list is built once, on the first call, and every caller gets a reference to that same
    // list.
    static const QStringList voti = {
        QStringLiteral("Dieci"), QStringLiteral("Nove"),   QStringLiteral("Otto"),
        QStringLiteral("Sette"), QStringLiteral("Sei"),    QStringLiteral("Cinque"),
        QStringLiteral("Non licenziato"), QStringLiteral("Ammesso alla classe terza"),
    };
    return voti;
}

QString VotoEsameMostrato(const QVariant &esame)
{
    const QString voto = esame.toString();
    if (esame.isNull() || voto.isEmpty() || voto == QLatin1String("-"))
        return QStringLiteral("Giudizio sintetico esame");
    return voto;
}

} // namespace giudizi
