/*
 * Turns a school-year code into its printed label, either as a returned string or in place on the
 * shared state.
 */
#include "shared/school_year.h"

#include "shared/state.h"

#include <QRegularExpression>

QString EtichettaAnnoScolastico(const QString &codice)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{4})_(\\d{2})$"));
    const QRegularExpressionMatch c = forma.match(codice);
    if (!c.hasMatch())
        return codice;
    const int primo = c.captured(1).toInt();
    // The modulo handles the turn of a century: "2099_00" gives (2099 + 1) % 100 = 0, which
    // matches "00", so the label is "2099 - 2100".
    if (c.captured(2).toInt() != (primo + 1) % 100)
        return codice;
    return QStringLiteral("%1 - %2").arg(c.captured(1)).arg(primo + 1);
}

void DescriviAnnoScolastico(Modscheda2 &m)
{
    m.AnnoScolastico = EtichettaAnnoScolastico(m.AnnoScolastico);
}
