#include "platform/word/shipped_templates.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace word {

namespace {

// Template name and bookmarks, lower case, read from the shipped templates at build time.
const QHash<QString, QSet<QString>> &shipped()
{
    static const QHash<QString, QSet<QString>> bookmarks = [] {
        const std::pair<const char *, QStringList> table[] = {
#include "shipped_bookmarks.inc"
        };
        QHash<QString, QSet<QString>> out;
        for (const auto &[name, marks] : table) {
            QSet<QString> &set = out[QString::fromUtf8(name).toLower()];
            for (const QString &m : marks)
                set.insert(m.toLower());
        }
        return out;
    }();
    return bookmarks;
}

} // namespace

bool shippedTemplateHas(const QString &templateName, const QString &bookmark)
{
    return shipped().value(templateName.toLower()).contains(bookmark.toLower());
}

} // namespace word
