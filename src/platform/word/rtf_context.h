#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Where each bookmark of a document stands as a reader of the page sees it: the line or the table
// row around it, and the headings above, so that what a bookmark prints can be named in the words
// of the page.
namespace word::rtf {

// A piece of a line: text of the document's own (`bookmark` empty), or the text a bookmark holds.
struct Piece {
    QString text;
    QString bookmark;
};
using Line = QList<Piece>;

// The text of the document's own in the line.
QString ownText(const Line &line);

struct BookmarkContext {
    int line = 0;         // the paragraph or table row it stands in, counted through the document
    QList<Line> cells;    // the cells of its table row; a paragraph outside tables is one cell
    int cell = 0;         // the cell it stands in
    QList<Line> headings; // each cell's heading: the nearest text of the document's own above it in
                          // its column, in rows of as many cells; empty where there is none
    int row = 0;          // in a table, among its rows that hold a bookmark, from 1
    QList<Line> above;    // the lines before it that have letters of the document's own (paragraphs,
                          // rows of one cell), nearest first: the nearest, and the one before it
                          // too where the nearest's text stands more than once in the document
};

// By bookmark name in lower case, where each bookmark first starts, in the body of the document
// (headers, footers and groups that readers skip are not read).
QHash<QString, BookmarkContext> bookmarkContexts(const QByteArray &document);

} // namespace word::rtf
