/*
 * Turns stored grades and means into the text the sheet and the grid show, with one fixed
 * capitalisation for grades and short forms for the grid.
 */
#include "grades/grade_scale.h"

#include <QHash>

QString NormalizzaVoto(const QString &voto)
{
    // "NV" is returned as is; the capitalising below would otherwise turn it into "Nv".
    if (voto == QLatin1String("NV"))
        return voto;
    QString out = voto.toLower();
    bool inizioParola = true;
    for (QChar &c : out) {
        if (inizioParola)
            c = c.toUpper();
        // A letter is upper case only when it follows whitespace or starts the text, so "NON
        // sufficiente" gives "Non Sufficiente".
        inizioParola = c.isSpace();
    }
    return out;
}

QString TrasformaVoti(const QString &voto)
{
    static const QHash<QString, QString> brevi = {
        {QStringLiteral("Dieci"), QStringLiteral("10")},  {QStringLiteral("Nove"), QStringLiteral("9")},
        {QStringLiteral("Otto"), QStringLiteral("8")},    {QStringLiteral("Sette"), QStringLiteral("7")},
        {QStringLiteral("Sei"), QStringLiteral("6")},     {QStringLiteral("Cinque"), QStringLiteral("5")},
        {QStringLiteral("Quattro"), QStringLiteral("4")}, {QStringLiteral("Tre"), QStringLiteral("3")},
        {QStringLiteral("Due"), QStringLiteral("2")},     {QStringLiteral("Uno"), QStringLiteral("1")},
        {QStringLiteral("Zero"), QStringLiteral("0")},    {QStringLiteral("Ottimo"), QStringLiteral("O")},
        {QStringLiteral("Distinto"), QStringLiteral("D")}, {QStringLiteral("Buono"), QStringLiteral("B")},
        {QStringLiteral("Sufficiente"), QStringLiteral("S")},
        {QStringLiteral("Non Sufficiente"), QStringLiteral("NS")},
    };
    // A text not in the table is returned unchanged, for example "*" or "NV".
    return brevi.value(voto, voto);
}

QString TestoMedia(const QVariant &media)
{
    if (media.isNull())
        return QString("");
    bool ok = false;
    const double valore = media.toDouble(&ok);
    // A mean that is not a number shows its first three characters as text.
    if (!ok)
        return media.toString().left(3);
    // This truncates and does not round: 6.5 gives "6,5", and 7.666 gives "7,666" cut to "7,6".
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')).left(3);
}
