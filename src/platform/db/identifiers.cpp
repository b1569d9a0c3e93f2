/*
 * Matches names by the engine's case rule, checks class-table and alias names against their
 * patterns, and wraps names in brackets for SQL. foldedName underlies both sameName and nameAmong.
 * The quoting functions throw DbError(InvalidName) rather than return a name that fails its check.
 */
#include "platform/db/identifiers.h"

#include "platform/db/dberror.h"

#include <QRegularExpression>

namespace db {

QString foldedName(const QString &name)
{
    QString folded = name;
    // Only A to Z become a to z; QString::toLower would also fold accented letters, which the
    // engine keeps distinct.
    for (QChar &c : folded)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

bool sameName(const QString &name, const QString &other)
{
    return foldedName(name) == foldedName(other);
}

QString nameAmong(const QStringList &names, const QString &name)
{
    // Exact spelling comes first, so with "Alunni" and "ALUNNI" both listed, "ALUNNI" finds
    // itself. Otherwise the first folded match in list order is taken.
    if (names.contains(name))
        return name;
    const QString folded = foldedName(name);
    for (const QString &n : names)
        if (foldedName(n) == folded)
            return n;
    return {};
}

bool isValidAlias(const QString &alias)
{
    static const QRegularExpression re(QStringLiteral("^[\\p{L}\\p{N}_-]{1,20}$"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re.match(alias).hasMatch();
}

bool isClassTableName(const QString &name)
{
    // For example, "3B_1234_56_Centro" matches, and its capture "Centro" is then checked as an
    // alias. The year part is checked only for digit counts.
    static const QRegularExpression re(QStringLiteral("^[1-5][A-Z]_[0-9]{4}_[0-9]{2}_(.+)$"));
    const auto m = re.match(name);
    return m.hasMatch() && isValidAlias(m.captured(1));
}

QString quoteIdentifier(const QString &name)
{
    // Refuses brackets, backquote, quotes, semicolon and control characters, so a name cannot
    // close the bracket quoting early.
    static const QRegularExpression bad(QStringLiteral("[\\[\\]`\"';\\x00-\\x1f]"));
    if (name.trimmed().isEmpty() || name.contains(bad))
        throw DbError(err::InvalidName, QStringLiteral("Nome non valido: '%1'.").arg(name), name);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString quoteClassTable(const QString &name)
{
    if (!isClassTableName(name))
        throw DbError(err::InvalidName, QStringLiteral("Nome di classe non valido: '%1'.").arg(name), name);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace db
