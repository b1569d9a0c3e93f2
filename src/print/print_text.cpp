/*
 * Lays out running text in millimetres. PrintText sets the scale and font, derives the line width,
 * splits the text into paragraphs and hands each to printParagraph. printParagraph fills lines
 * with ParolaSuccessiva words and places each through StampaRigaAllineata. breakPageBeforeLine is
 * a beforeLine hook for callers that span pages; PrintText passes none.
 */
#include "print/print_text.h"

#include <QRegularExpression>

namespace print {

QStringList paragraphs(const QString &text)
{
    if (text.isEmpty())
        return {};
    // CR LF is tried first so that it counts as one break. A trailing line end yields a final
    // empty paragraph: "a\n" gives ["a", ""].
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineEnd);
}

QString ParolaSuccessiva(const QString &text, qsizetype position)
{
    // Position must be at least 1. Example: in "ab  cd", position 1 gives "ab  " (4 characters),
    // and position 5 gives "cd".
    qsizetype i = position - 1;
    const qsizetype begin = i;
    while (i < text.size() && text[i] != QLatin1Char(' '))
        ++i;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return begin < text.size() ? text.mid(begin, i - begin) : QString();
}

void StampaRigaAllineata(printer::Printer &printer, const TextBlock &block, const QString &line,
                         int alignment)
{
    switch (alignment) {
    case 0:
        printer.setCurrentX(block.BordoSinistro);
        break;
    case 1:
        // The measured width includes the trailing blanks of the last word. Example: with left 20
        // and width 170, a 50 mm line starts at X 140 right-aligned or at X 80 centred.
        printer.setCurrentX(block.BordoSinistro + block.LarghezzaRiga - printer.textWidth(line));
        break;
    case 2:
        printer.setCurrentX(block.BordoSinistro + (block.LarghezzaRiga - printer.textWidth(line)) / 2);
        break;
    default:
        break;
    }
    printer.print(line);
}

void printParagraph(printer::Printer &printer, const TextBlock &block, const QString &paragraph,
                    int alignment, const std::function<void()> &beforeLine)
{
    auto printLine = [&](const QString &line) {
        if (beforeLine)
            beforeLine();
        StampaRigaAllineata(printer, block, line, alignment);
    };
    printer.setCurrentX(block.BordoSinistro);
    qsizetype position = 1;
    QString line;
    for (;;) {
        const QString word = ParolaSuccessiva(paragraph, position);
        position += word.size();
        // Strictly less: a line exactly as wide as the block already breaks.
        if (printer.textWidth(line + word) < block.LarghezzaRiga) {
            line += word;
        } else {
            printLine(line);
            line = word;
            printer.setCurrentX(block.BordoSinistro);
        }
        // An empty paragraph prints one empty line and returns, so blank lines in the text keep
        // their vertical gap.
        if (position > paragraph.size()) {
            printLine(line);
            return;
        }
    }
}

void breakPageBeforeLine(printer::Printer &printer, const TextPages &pages)
{
    if (printer.currentY() <= pages.bottom)
        return;
    printer.newPage();
    printer.setCurrentX(pages.left);
    printer.setCurrentY(pages.top);
}

TextBlock PrintText(printer::Printer &printer, const PrintTextInput &input)
{
    printer.setScaleMode(printer::ScaleMode::Millimetre);
    TextBlock block;
    block.BordoSinistro = input.MargineSin;
    block.BordoDestro = input.MargineDes;
    printer.setFontSize(input.DimCarGiudizio);
    // Example: a scale width of 210 with margins 20 and 20 gives 170 mm, which the half-sheet
    // modes below halve to 85.
    block.LarghezzaRiga = printer.scaleWidth() - block.BordoSinistro - block.BordoDestro;
    switch (input.ModalitaStampa) {
    case 5: case 6: case 7: case 8: case 11: case 15:
        // Modes that print the judgement on half of a sheet.
        block.LarghezzaRiga /= 2;
        break;
    default:
        break;
    }
    printer.setCurrentX(block.BordoSinistro);
    printer.setCurrentY(input.AltoTesto);
    block.Fondo = input.AltoTesto;
    for (const QString &paragraph : paragraphs(input.text)) {
        printParagraph(printer, block, paragraph, input.alignment);
        // Only paragraphs with visible text move the bottom, so trailing blank lines do not push
        // Fondo down.
        if (!paragraph.trimmed().isEmpty())
            block.Fondo = printer.currentY();
    }
    return block;
}

} // namespace print
