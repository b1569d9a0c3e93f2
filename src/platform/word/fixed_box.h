#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Boxes of fixed size in a document: the cells of table rows of exact height, which the office cuts
// at their edge whatever they hold. How high their text stands is estimated as the office lays it
// out, line by line in the fonts that draw it, so that a text cut there can be told to the user.
namespace word {

// Text in one font; '\n' is a line break, '\t' a tab.
struct BoxRun {
    QString text;
    QFont font;
};

// A paragraph of a box; sizes in millimetres.
struct BoxParagraph {
    QList<BoxRun> runs;
    QFont mark; // the font of the paragraph's end: the height of an empty paragraph
    double before = 0;
    double after = 0;
    double left = 0;
    double right = 0;
    double firstLine = 0;
    // Line spacing as RTF gives it: 0 single; with `multiple` a multiple of single in 240ths;
    // else at least that many twips when positive, exactly as many when negative.
    int spacing = 0;
    bool multiple = false;
};

struct FixedBox {
    double width = 0;  // inside its padding, mm
    double height = 0;
    QList<BoxParagraph> paragraphs;
    QStringList bookmarks; // those that start in it
};

// Every cell of a row of exact height that holds the start of a bookmark, in document order.
QList<FixedBox> fixedBoxes(const QByteArray &document);

// How far down the box its last line with text ends, in millimetres from the top of its content.
double textHeight(const FixedBox &box);

} // namespace word
