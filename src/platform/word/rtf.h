#pragma once

#include <QByteArray>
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
};

// Replaces the text between the bookmark's start and end with the escaped text, in every copy of
// the bookmark (the office writes a header twice). Formatting control words and groups inside the
// bookmark stay; the new text takes the place of the first text there that shows (not hidden), so
// it keeps that text's formatting. Names match without regard to letter case. Whatever groups the
// bookmark starts and ends in, all that is outside it stays. Partly when a copy is filled in part,
// Unseen when no copy shows the text.
Filled replaceBookmarkText(QByteArray &document, const QString &name, const QString &text);

} // namespace word::rtf
