#pragma once

#include <QByteArray>
#include <memory>

namespace word::rtf {

// Documents joined into one, so that the office opens one document where it opened many. Each
// document is a part of its own that starts a new page with its own paper, orientation, margins,
// headers and page numbers; the fonts, colours and styles of all are gathered into one table each
// and the parts' references renumbered into them.
//
// A document is refused, and is to be printed alone, when joining it to those before could change
// how it prints: another code page, default font or document setting (default tabs, widow control,
// default formatting, ...), a style of the same name defined otherwise, headers or footers that it
// would take over from the part before, or what counts through a whole document (numbered lists,
// notes, fields other than the page number and the date); also what is not RTF the join can read,
// a colour table without its empty first entry, a font or style that no number is left for after
// the largest, and an end the next part would not follow as a new page (inside an unfinished row,
// right after a section break).
class JoinedDocument {
public:
    JoinedDocument();
    ~JoinedDocument();
    JoinedDocument(const JoinedDocument &) = delete;
    JoinedDocument &operator=(const JoinedDocument &) = delete;

    // Adds the document after the others; false, leaving the join as it was, when it cannot join.
    // A part after the first may carry `mark`, an empty bookmark of that name at its start, where
    // the office's PDF names the page the part begins on (a named destination).
    bool add(const QByteArray &document, const QByteArray &mark = {});
    int parts() const;
    // The joined document: the first part unchanged when it is the only one.
    QByteArray document() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace word::rtf
