/*
 * Reads templates compiled into the program's resources, finding a file by its name without regard
 * to letter case through a map built once from the folder's listing. shippedTemplateHas reads each
 * template's bookmarks once, lower-cased, and keeps them for every later question.
 */
#include "platform/word/shipped_templates.h"

#include "platform/word/rtf.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace word {

namespace {

const QString Shipped = QStringLiteral(":/modelli_spediti");

// The resource's name of the shipped template, by name in lower case.
const QHash<QString, QString> &names()
{
    static const QHash<QString, QString> found = [] {
        QHash<QString, QString> out;
        // Two files whose names differ only in case share one key, and the later one listed wins.
        for (const QString &name : QDir(Shipped).entryList(QDir::Files))
            out.insert(name.toLower(), name);
        return out;
    }();
    return found;
}

} // namespace

QByteArray shippedTemplate(const QString &templateName)
{
    const QString name = names().value(templateName.toLower());
    if (name.isEmpty())
        return {};
    QFile file(QDir(Shipped).filePath(name));
    // A file that cannot be opened gives the same empty result as an unknown name.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool shippedTemplateHas(const QString &templateName, const QString &bookmark)
{
    // Read once a template: a class run asks for every pupil.
    static QHash<QString, QSet<QString>> bookmarks;
    const QString key = templateName.toLower();
    auto it = bookmarks.find(key);
    if (it == bookmarks.end()) {
        QSet<QString> marks;
        for (const QString &m : rtf::bookmarks(shippedTemplate(templateName)))
            marks.insert(m.toLower());
        // The set is kept even when the template is missing, so each name is read at most once.
        it = bookmarks.insert(key, marks);
    }
    return it->contains(bookmark.toLower());
}

} // namespace word
