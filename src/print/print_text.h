#pragma once

#include "platform/printer/printer.h"

#include <QStringList>
#include <functional>

namespace print {

// Edges of a block of running text on the printer, in millimetres.
struct TextBlock {
    double BordoSinistro = 0; // X where every line starts
    double BordoDestro = 0;   // taken off the page width on the right
    double LarghezzaRiga = 0; // usable line width
    double Fondo = 0;         // Y below the last line that holds text; the top when none does
};

// The paragraphs of a text: what lies between line ends, whichever the text holds (CR LF from the
// older installations, LF from the text boxes, a lone CR). An empty text has none.
QStringList paragraphs(const QString &text);

// The word of the text that begins at the 1-based position: its non-blank characters and the
// blanks that follow them; "" beyond the end.
QString ParolaSuccessiva(const QString &text, qsizetype position);

// Places a finished line for the alignment (0 left, 1 right, 2 centred; any other value leaves X
// where it is), prints it and moves to the next line.
void StampaRigaAllineata(printer::Printer &printer, const TextBlock &block, const QString &line,
                         int alignment);

// Prints a paragraph word by word inside the block, starting a new line before a word that would
// make the line reach the block's width. beforeLine runs before every printed line.
void printParagraph(printer::Printer &printer, const TextBlock &block, const QString &paragraph,
                    int alignment, const std::function<void()> &beforeLine = {});

// The band of every page that running text over several pages fills, in millimetres from the
// paper's top left: each page's first line at `top`, from X `left`.
struct TextPages {
    double left = 0;
    double top = 0;
    double bottom = 0; // a line that would start below it goes to the next page
};

// Called before each line of running text over several pages: when the line would start below the
// band, a new page begins and the line goes to the band's top.
void breakPageBeforeLine(printer::Printer &printer, const TextPages &pages);

// What PrintText reads besides the printer.
struct PrintTextInput {
    QString text;          // paragraphs separated by line ends
    int alignment = 0;     // of the judgement box
    double AltoTesto = 0;  // Y of the first line
    int MargineSin = 0;
    int MargineDes = 0;
    int DimCarGiudizio = 10;
    int ModalitaStampa = 0;
};

// Prints a block of running text on the page being drawn, from AltoTesto down, without ever
// starting a new page; the caller ends the page. Returns the edges it used and where its text ends.
TextBlock PrintText(printer::Printer &printer, const PrintTextInput &input);

} // namespace print
