/*
 * Orders text the Italian way, both for comparisons in the program and for ORDER BY keys in SQL.
 */
#include "platform/db/collation.h"

#include <QCollator>
#include <QLocale>

namespace db {

int compareItalian(QStringView a, QStringView b)
{
    // The collator is built on first use and shared by every later call.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Italian, QLocale::Italy));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

QString italianOrder(const QString &field)
{
    return field + QStringLiteral(" COLLATE ") + QLatin1String(ItalianCollation);
}

} // namespace db
