/*
 * Prints a QTableWidget as a ruled table through the printer layer, measuring in twips.
 * StampaGriglia first sums the column widths to find the right edge. It then prints row by row,
 * ruling a line above every row but the first and truncating each cell with AdattaTesto. The frame
 * and the column separators are drawn last, once the bottom edge is known.
 */
#include "shared/grid_print.h"

#include "platform/printer/printer.h"

#include <QTableWidget>

namespace {

const double Spazio = 60; // twips between a text and the lines around it

double larghezzaColonna(const QTableWidget &griglia, int colonna)
{
    // A 100-pixel column becomes 1500 twips.
    return griglia.columnWidth(colonna) * TwipPerPixel;
}

QString testoCella(const QTableWidget &griglia, int riga, int colonna)
{
    const QTableWidgetItem *cella = griglia.item(riga, colonna);
    return cella ? cella->text() : QString();
}

} // namespace

QString AdattaTesto(const printer::Printer &stampante, QString testo, float larghezza)
{
    // Drops one character per pass and measures again, so the cost grows with the number of
    // characters removed. An empty text ends the loop whatever its width.
    while (!testo.isEmpty() && stampante.textWidth(testo) > larghezza)
        testo.chop(1);
    return testo;
}

void StampaGriglia(printer::Printer &stampante, const QTableWidget &griglia, float margineSinistro,
                   float margineSuperiore)
{
    stampante.setPaperSize(printer::PaperA4);
    stampante.setOrientation(printer::Landscape);
    stampante.setFontName(QStringLiteral("Arial"));
    stampante.setFontSize(8);
    stampante.setScaleMode(printer::ScaleMode::Twip);

    const int colonne = griglia.columnCount();
    // Each column adds its width plus 60 twips on both sides: two 100-pixel columns from a 500
    // margin give 560 + 2 × 1620 = 3800.
    double destra = margineSinistro + Spazio;
    for (int c = 0; c < colonne; ++c)
        destra += larghezzaColonna(griglia, c) + 2 * Spazio;

    stampante.setCurrentY(margineSuperiore);
    for (int r = 0; r < griglia.rowCount(); ++r) {
        if (r > 0)
            stampante.line(margineSinistro, stampante.currentY(), destra, stampante.currentY());
        stampante.setCurrentY(stampante.currentY() + Spazio);
        double x = margineSinistro + Spazio;
        for (int c = 0; c < colonne; ++c) {
            const double larghezza = larghezzaColonna(griglia, c);
            stampante.setCurrentX(x);
            stampante.printSameLine(AdattaTesto(stampante, testoCella(griglia, r, c), float(larghezza)));
            x += larghezza + 2 * Spazio;
        }
        stampante.setCurrentY(stampante.currentY() + Spazio);
        stampante.print();
    }
    const double fondo = stampante.currentY();

    stampante.box(margineSinistro, margineSuperiore, destra, fondo);
    double x = margineSinistro;
    // One separator between each pair of neighbouring columns: four columns give three lines.
    for (int c = 0; c + 1 < colonne; ++c) {
        x += larghezzaColonna(griglia, c) + 2 * Spazio;
        stampante.line(x, margineSuperiore, x, fondo);
    }
    stampante.endDoc();
}
