#pragma once

#include <QString>

class QTableWidget;
namespace printer {
class Printer;
}

// Twips in one pixel of a grid's column width (a 96-dpi screen).
constexpr double TwipPerPixel = 15.0;

// The text cut at its end until its width in the printer's current font and scale is at most the
// given width; nothing marks the cut.
QString AdattaTesto(const printer::Printer &stampante, QString testo, float larghezza);

// Prints a grid as a ruled table on one A4 landscape sheet in Arial 8, from the margins (twips):
// every row from row 0 (headings included), each cell's text fitted to its column, 60 twips of
// space around each text, the frame and the column separators; then ends the document. Column
// widths are the grid's, in pixels, taken as TwipPerPixel twips each. No page break is made.
void StampaGriglia(printer::Printer &stampante, const QTableWidget &griglia, float margineSinistro,
                   float margineSuperiore);
