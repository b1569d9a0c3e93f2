/*
 * Turns stored field values and texts into the forms the shared routines and windows use: a
 * leading number, a 16-bit whole number, trimmed text, the "*" or Null marks, a shortened text and
 * a listing sentence. Intero16 reads texts through NumeroIniziale; the others stand alone.
 */
#include "shared/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

double NumeroIniziale(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == QLatin1Char(' '))
        ++i;
    const qsizetype inizio = i;
    if (i < testo.size() && (testo[i] == QLatin1Char('-') || testo[i] == QLatin1Char('+')))
        ++i;
    bool punto = false;
    // Only the first "." is taken, so "1.2.3" stops at the second dot and reads 1.2.
    while (i < testo.size() && (testo[i].isDigit() || (!punto && testo[i] == QLatin1Char('.')))) {
        punto = punto || testo[i] == QLatin1Char('.');
        ++i;
    }
    bool ok = false;
    const double valore = testo.mid(inizio, i - inizio).toDouble(&ok);
    return ok ? valore : 0.0;
}

qint16 Intero16(const QVariant &valore)
{
    if (valore.isNull())
        return 0;
    const double numero = valore.typeId() == QMetaType::QString ? NumeroIniziale(valore.toString())
                                                                 : valore.toDouble();
    const double arrotondato = std::nearbyint(numero); // the default rounding mode sends halves to even
    // Rounding comes before the clamp: "2.5" gives 2, 3.5 gives 4, 40000 gives 32767, -1e9 gives
    // -32768.
    return qint16(std::clamp(arrotondato, double(std::numeric_limits<qint16>::min()),
                             double(std::numeric_limits<qint16>::max())));
}

QString Rifila(const QString &testo)
{
    if (testo.isNull())
        return testo;
    // Only ' ' counts as a blank: tabs and line breaks stay. An all-blank text gives an empty
    // text, not a null one.
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && testo[fine - 1] == QLatin1Char(' '))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

QString TestoOAsterisco(const QVariant &valore)
{
    return valore.isNull() ? QStringLiteral("*") : valore.toString();
}

QVariant TestoONull(const QString &testo)
{
    return testo.isNull() ? QVariant() : QVariant(testo);
}

QString TestoBreve(const QString &testo, int massimo)
{
    // With massimo 60, a 61-character text gives 60 characters plus "…".
    return testo.size() > massimo ? testo.left(massimo) + QChar(0x2026) : testo;
}

QString Elenco(const QStringList &voci)
{
    // An empty list gives an empty text through value(0). ["a","b","c"] joins "a, b", then appends
    // " e c".
    if (voci.size() < 2)
        return voci.value(0);
    return voci.mid(0, voci.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + voci.last();
}
