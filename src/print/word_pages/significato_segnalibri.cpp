#include "print/word_pages/significato_segnalibri.h"

#include <QRegularExpression>

namespace print {

namespace {

bool iniziaCon(const QString &modello, const char *prefisso)
{
    return modello.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive);
}

// The report card's templates of trimesters: their grade rows have three term cells, their back
// page three judgements.
bool trimestri(const QString &modello)
{
    return modello.contains(QLatin1String("T1e2e3"), Qt::CaseInsensitive) || iniziaCon(modello, "Pag1423_T")
           || iniziaCon(modello, "Pag4T") || iniziaCon(modello, "Pag1e4T")
           || modello.contains(QLatin1String("_T23"), Qt::CaseInsensitive);
}

QString periodo(const QString &modello, int n)
{
    return QStringLiteral("%1° %2").arg(n).arg(trimestri(modello) ? QStringLiteral("trimestre") : QStringLiteral("quadrimestre"));
}

// The cover and the closing of the report card (the A3 outer side's right half).
const QHash<QString, QString> &Copertina()
{
    static const QHash<QString, QString> voci = {
        {QStringLiteral("a1"), QStringLiteral("il titolo della scuola")},
        {QStringLiteral("a2"), QStringLiteral("il nome della scuola")},
        {QStringLiteral("a20"), QStringLiteral("il grado della scuola")},
        {QStringLiteral("a3"), QStringLiteral("l'indirizzo della scuola")},
        {QStringLiteral("a4"), QStringLiteral("«dell'alunno» o «dell'alunna»")},
        {QStringLiteral("a5"), QStringLiteral("l'anno scolastico")},
        {QStringLiteral("a6"), QStringLiteral("il nome dell'alunno")},
        {QStringLiteral("a7"), QStringLiteral("la desinenza di «nato»")},
        {QStringLiteral("a8"), QStringLiteral("il luogo di nascita")},
        {QStringLiteral("a9"), QStringLiteral("la data di nascita")},
        {QStringLiteral("a10"), QStringLiteral("la desinenza di «iscritto»")},
        {QStringLiteral("a11"), QStringLiteral("la classe")},
        {QStringLiteral("a12"), QStringLiteral("la sezione")},
        {QStringLiteral("a13"), QStringLiteral("la frase dell'ammissione")},
        {QStringLiteral("a15"), QStringLiteral("la città della scuola")},
        {QStringLiteral("a16"), QStringLiteral("la data di fine anno")},
        {QStringLiteral("a17"), QStringLiteral("il nome del dirigente scolastico")},
        {QStringLiteral("a18"), QStringLiteral("la frase della frequenza")},
    };
    return voci;
}

} // namespace

SignificatoSegnalibro Significato(const QString &modello, const QString &segnalibro,
                                  const QHash<QString, QString> &valori)
{
    const bool scheda = iniziaCon(modello, "Pag");
    if (!scheda)
        return {};
    static const QRegularExpression cella(QStringLiteral("^([BC])(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression giudizio(QStringLiteral("^D(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const bool griglia = iniziaCon(modello, "Pag2") || iniziaCon(modello, "Pag3") || iniziaCon(modello, "Pag1423_");
    if (const QRegularExpressionMatch m = cella.match(segnalibro); griglia && m.hasMatch()) {
        // A row: the subject, its objectives, then a cell for each term.
        const int celle = trimestri(modello) ? 5 : 4;
        const int n = m.captured(2).toInt() - 1;
        const int riga = n / celle;
        const QString lettera = m.captured(1).toUpper();
        QString materia = valori.value(QStringLiteral("%1%2").arg(lettera.toLower()).arg(riga * celle + 1)).simplified();
        if (materia.isEmpty())
            materia = QStringLiteral("la riga %1 di pag. %2").arg(riga + 1).arg(lettera == QLatin1String("B") ? 2 : 3);
        switch (n % celle) {
        case 0:
            return {materia, QStringLiteral("il nome della disciplina")};
        case 1:
            return {materia, QStringLiteral("gli obiettivi")};
        default:
            return {materia, QStringLiteral("il voto del %1").arg(periodo(modello, n % celle - 1))};
        }
    }
    const bool retro = iniziaCon(modello, "Pag4") || iniziaCon(modello, "Pag1e4") || iniziaCon(modello, "Pag1423_");
    if (const QRegularExpressionMatch m = giudizio.match(segnalibro); retro && m.hasMatch()) {
        const int n = m.captured(1).toInt();
        const QString cosa = n % 2 ? QStringLiteral("il giudizio globale del %1")
                                   : QStringLiteral("il luogo e la data del giudizio del %1");
        return {QString(), cosa.arg(periodo(modello, (n + 1) / 2))};
    }
    if (iniziaCon(modello, "Pag1"))
        return {QString(), Copertina().value(segnalibro.toLower())};
    return {};
}

} // namespace print
