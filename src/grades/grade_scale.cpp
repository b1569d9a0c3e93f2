#include "grades/grade_scale.h"

#include <QHash>

std::optional<int> ValoreVoto(const QString &voto)
{
    static const QHash<QString, int> scala = {
        {QStringLiteral("10"), 10},    {QStringLiteral("Dieci"), 10},
        {QStringLiteral("9"), 9},      {QStringLiteral("Nove"), 9},
        {QStringLiteral("8"), 8},      {QStringLiteral("Otto"), 8},
        {QStringLiteral("7"), 7},      {QStringLiteral("Sette"), 7},
        {QStringLiteral("6"), 6},      {QStringLiteral("Sei"), 6},
        {QStringLiteral("5"), 5},      {QStringLiteral("Cinque"), 5},
        {QStringLiteral("4"), 4},      {QStringLiteral("Quattro"), 4},
        {QStringLiteral("3"), 3},      {QStringLiteral("Tre"), 3},
        {QStringLiteral("2"), 2},      {QStringLiteral("Due"), 2},
        {QStringLiteral("1"), 1},      {QStringLiteral("Uno"), 1},
        {QStringLiteral("0"), 0},      {QStringLiteral("Zero"), 0},
        {QStringLiteral("NV"), 0},     {QStringLiteral("Ottimo"), 10},
        {QStringLiteral("Distinto"), 8}, {QStringLiteral("Buono"), 7},
        {QStringLiteral("Sufficiente"), 6}, {QStringLiteral("Non Sufficiente"), 4},
    };
    const auto it = scala.constFind(voto);
    if (it == scala.constEnd())
        return std::nullopt;
    return *it;
}

QString NormalizzaVoto(const QString &voto)
{
    if (voto == QLatin1String("NV"))
        return voto;
    QString out = voto.toLower();
    bool inizioParola = true;
    for (QChar &c : out) {
        if (inizioParola)
            c = c.toUpper();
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
    return brevi.value(voto, voto);
}

QString TestoMedia(const QVariant &media)
{
    if (media.isNull())
        return QString("");
    bool ok = false;
    const double valore = media.toDouble(&ok);
    if (!ok)
        return media.toString().left(3);
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')).left(3);
}
