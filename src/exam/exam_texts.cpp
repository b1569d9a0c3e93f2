/*
 * Pure helpers that turn stored exam values into the words the exam papers and minutes print, with
 * no database or window access. The feminine forms follow a sex value of exactly "F". The option
 * helpers decide, from the minutes option number, which judgements are printed and whether the
 * stored ones are complete enough. CandidatiProveScritte splits the candidate list at the minutes'
 * capacity.
 */
#include "exam/exam_texts.h"

#include "platform/word/document.h"
#include "shared/values.h"

namespace esame {

QString NomeCandidato(const QVariant &cognome, const QVariant &nome)
{
    return Rifila(cognome.toString()) + QLatin1Char(' ') + Rifila(nome.toString());
}

QString FormaGenere(const QVariant &sesso, const QString &femminile, const QString &maschile)
{
    // A null sex takes the masculine form, and so do "f" and any other text.
    return !sesso.isNull() && sesso.toString() == QLatin1String("F") ? femminile : maschile;
}

QList<std::pair<QString, QString>> ParoleEsitiVerbale(const QVariant &sesso)
{
    // "[ ] dichiarato licenziato con la valutazione di ...", "[ ] dichiarato non licenziato",
    // "[ ] dichiarato non licenziato e ammesso a ripetere la classe terza".
    static const std::pair<const char *, const char *> radici[] = {
        {"dichiaraUNO", "dichiarat"}, {"licenziatUNO", "licenziat"}, {"dichiaraDUE", "dichiarat"},
        {"licenziatDUE", "licenziat"}, {"dichiaraTRE", "dichiarat"}, {"licenziatTRE", "licenziat"},
        {"ammessUNO", "ammess"},
    };
    // Every root gets the same ending, so a female candidate yields dichiarata, licenziata and
    // ammessa for every bookmark.
    const QString desinenza = FormaGenere(sesso, QStringLiteral("a"), QStringLiteral("o"));
    QList<std::pair<QString, QString>> parole;
    for (const auto &[segnalibro, radice] : radici)
        parole.append({QString::fromLatin1(segnalibro), QString::fromLatin1(radice) + desinenza});
    return parole;
}

QString RigaNascita(const QVariant &sesso, const QVariant &natoa, const QVariant &dataNascita)
{
    QString riga = FormaGenere(sesso, QStringLiteral("nata a "), QStringLiteral("nato a "));
    if (!natoa.isNull())
        riga += natoa.toString();
    // The spacing before "il" is fixed text and is written even when the place or the date is
    // missing. With both null the line is "nato a ", the spaces and "il ".
    riga += QStringLiteral("         il ");
    if (!dataNascita.isNull())
        riga += word::valueText(dataNascita);
    return riga;
}

QString ParoleEsito(const QVariant &esame, const QVariant &sesso)
{
    static const QStringList licenziato = {QStringLiteral("Dieci"), QStringLiteral("Nove"), QStringLiteral("Otto"),
                                           QStringLiteral("Sette"), QStringLiteral("Sei")};
    static const QStringList nonLicenziato = {QStringLiteral("Cinque"), QStringLiteral("Quattro"),
                                              QStringLiteral("Non licenziato")};
    // The exam window stores "Ammesso alla classe terza": the same outcome as the older wording.
    static const QStringList promosso = {QStringLiteral("Promosso in classe terza"),
                                         QStringLiteral("Ammesso alla classe terza")};
    if (esame.isNull())
        return QString();
    const QString voto = esame.toString();
    const QString s = sesso.isNull() ? QString() : sesso.toString();
    // The promotion check comes first and tests for "F" only, so a sex of "M", any other value or
    // null reads PROMOSSO.
    if (promosso.contains(voto))
        return s == QLatin1String("F") ? QStringLiteral("PROMOSSA IN CLASSE TERZA")
                                       : QStringLiteral("PROMOSSO IN CLASSE TERZA");
    QString base;
    if (licenziato.contains(voto))
        base = QStringLiteral("LICENZIAT");
    else if (nonLicenziato.contains(voto))
        base = QStringLiteral("NON LICENZIAT");
    else
        return QString();
    // Only "F" and "M" add an ending. For example, "Sei" with a null sex gives LICENZIAT, and
    // "Cinque" with "M" gives NON LICENZIATO.
    if (s == QLatin1String("F"))
        return base + QLatin1Char('A');
    if (s == QLatin1String("M"))
        return base + QLatin1Char('O');
    return base;
}

bool StampaGiudiziAmmissione(qint16 opzione)
{
    // Options 1, 2 and 4 print the admission boxes; options 0 and 3 do not.
    return opzione == ModelloAmmissione || opzione == ModelloCompleto || opzione == IntegraAmmissione;
}

GiudiziVerbale ValoriGiudizi(qint16 opzione, const QString &ammissione, const QString &orientamento,
                             const QVariant &colloquio, const QVariant &finale)
{
    GiudiziVerbale v;
    // The exam judgements go in for options 3 and 4, and the admission ones for 1, 2 and 4. So
    // option 4 fills all four fields and option 0 fills none.
    const bool giudiziEsame = opzione == ModelloCompleto || opzione == IntegraEsame;
    if (giudiziEsame) {
        v.finaledesame = finale.toString();
        v.giudiziocolloquio = colloquio.toString();
    }
    if (StampaGiudiziAmmissione(opzione)) {
        v.global2 = ammissione;
        v.orient2 = orientamento;
    }
    return v;
}

QString ControlloCompletamento(qint16 opzione, const QVariant &orientamento, const QVariant &colloquio,
                               const QVariant &finale)
{
    // Only options 2 and 3 are checked. Lengths count the characters of the text, so a null value
    // counts as zero. Option 3 with a four-character interview stops with the interview message
    // before the final judgement is looked at.
    if (opzione == IntegraAmmissione && orientamento.toString().size() < 4)
        return QStringLiteral("Attenzione: manca il giudizio orientativo... Stampa interrotta");
    if (opzione == IntegraEsame) {
        if (colloquio.toString().size() < 5)
            return QStringLiteral("Attenzione: manca il giudizio sul colloquio d'esame... Stampa interrotta");
        if (finale.toString().size() < 5)
            return QStringLiteral("Attenzione: manca il giudizio finale d'esame... Stampa interrotta");
    }
    return QString();
}

ElencoCandidati CandidatiProveScritte(const QList<RigaCandidato> &righe, int posti)
{
    ElencoCandidati e;
    for (const RigaCandidato &r : righe) {
        if (!r.ammesso.isNull() && r.ammesso.toString() == QLatin1String("no"))
            continue;
        // The first posti kept candidates go to elencati and the rest to esclusi, in input order.
        // With posti 0 or less, every kept candidate goes to esclusi.
        QStringList &lista = e.elencati.size() < posti ? e.elencati : e.esclusi;
        lista.append(NomeCandidato(r.cognome, r.nome));
    }
    return e;
}

QString MessaggioEsclusi(const QStringList &esclusi)
{
    // The capacity in the text is fixed at 40, the default of posti; the names follow, one per
    // line.
    return QStringLiteral("Il verbale ha posto per 40 candidati: non sono elencati nel verbale\n")
        + esclusi.join(QLatin1Char('\n'));
}

} // namespace esame
