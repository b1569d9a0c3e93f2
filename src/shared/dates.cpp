/*
 * Parses a user-typed Italian date with one regular expression and lets QDate reject days that do
 * not exist.
 */
#include "shared/dates.h"

#include <QRegularExpression>

std::optional<QDate> LeggiData(const QString &testo)
{
    static const QRegularExpression forma(
        QStringLiteral("^\\s*(\\d{1,2})[\\s/.-]+(\\d{1,2})[\\s/.-]+(\\d{4}|\\d{2})\\s*$"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    int anno = m.captured(3).toInt();
    // For a two-digit year, "15 3 29" gives 2029 and "15 3 30" gives 1930.
    if (m.captured(3).size() == 2)
        anno += anno < 30 ? 2000 : 1900;
    const QDate data(anno, m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid())
        return std::nullopt;
    return data;
}
