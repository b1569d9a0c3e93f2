#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The little of RTF that the document engine needs: escaping text and replacing the text of a
// bookmark while keeping its formatting.
namespace word::rtf {

// The text as RTF: \ { } escaped, non-ASCII characters as \uN?, line breaks as paragraph ends.
QByteArray escape(const QString &text);

// Names of the bookmarks that the document both opens and closes, in the order they open.
QStringList bookmarks(const QByteArray &document);

// What writing into a bookmark did.
enum class Filled {
    No,     // the document has no such bookmark: it is as it was
    Whole,  // the text took the place of the bookmark's
    Partly, // the bookmark ends inside a field, a note, a text box or a picture, which cannot be cut
            // there: the text took the place of the bookmark's before that group, or stands at its
            // start, and the group stays as it was
    Unseen, // no page shows the bookmark (hidden text, a group that readers skip): the text stands
            // where the bookmark's first text was, and does not show either
    Once,   // copies of the bookmark stand with only hidden text, or a group that readers skip,
            // between them, which may show: the text was written once, in the first that shows
};

// Copies of a bookmark that stand at one place: from copy `first` to copy `last`, counted from 0 in
// the order they start; `uncertain` where only hidden text, or a group that readers skip, stands
// between them, which may show.
struct Place {
    qsizetype first = 0, last = 0;
    bool uncertain = false;
};

// Where the copies of each bookmark of a document stand, read from the template before any value is
// written into it: a value written is text between copies that stood together.
class BookmarkPlaces {
public:
    explicit BookmarkPlaces(const QByteArray &document);
    // In order, the places of the copies of the bookmark (names without regard to letter case);
    // null when it has none.
    const QList<Place> *of(const QString &name) const;

private:
    QHash<QString, QList<Place>> m_places; // by name in lower case
};

// Replaces the text between the bookmark's start and end with the escaped text, once in each place
// the bookmark stands: copies of it with nothing but formatting between them are one place (the
// office writes a bookmark without text twice where it stands), while copies apart each take the
// text (the office writes a header twice). Formatting control words and groups inside the bookmark
// stay; the new text takes the place of the first text there that shows (not hidden), so it keeps
// that text's formatting. Names match without regard to letter case. Whatever groups the bookmark
// starts and ends in, all that is outside it stays. Unseen when no copy shows the text, Partly when
// a copy is filled in part, Once when copies could not be told to be one place or two. The places
// are those of `places`, read from the document's template, else the places the copies have now.
Filled replaceBookmarkText(QByteArray &document, const QString &name, const QString &text,
                           const BookmarkPlaces *places = nullptr);

} // namespace word::rtf
