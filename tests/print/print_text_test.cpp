/*
 * Tests the word splitter and the text printer: each test prints through a RecordingDevice whose
 * characters are 1 mm wide and whose lines are 5 mm high, then compares the recorded text items
 * and their positions. With fixed glyph sizes, every expected wrap point, x and y can be computed
 * by hand from the margins and the 210 mm page. The tests cover wrapping, paragraph ends,
 * alignment, the line width in each print mode, and the font.
 */
#include "platform/printer/recording_device.h"
#include "print/print_text.h"

#include <gtest/gtest.h>

using namespace print;
using printer::RecordingDevice;

namespace {

// One recorded text item and its position; the defaulted equality lets whole lists be compared
// with EXPECT_EQ.
struct Line {
    QString text;
    double x;
    double y;
    bool operator==(const Line &) const = default;
};

// Lets gtest print a Line readably when a list comparison fails.
void PrintTo(const Line &l, std::ostream *os)
{
    *os << "(\"" << l.text.toStdString() << "\", " << l.x << ", " << l.y << ")";
}

// Every character 1 mm wide, every line 5 mm high, on A4 portrait (210 mm).
QList<Line> printed(const PrintTextInput &input, TextBlock *block = nullptr)
{
    RecordingDevice dev(1, 5);
    printer::Printer p(dev);
    const TextBlock b = PrintText(p, input);
    if (block)
        *block = b;
    // Ends the document before the recorded pages are read back from the device.
    p.endDoc();
    QList<Line> out;
    for (const auto &doc : dev.documents())
        for (const auto &page : doc.pages)
            for (const auto &i : page.texts())
                out.append({i.text, i.x, i.y});
    return out;
}

// Every block starts at y 100. The line width is 210 - left - right; for example, 10 and 190 leave
// 10 mm.
PrintTextInput input(const QString &text, int left, int right, int alignment = 0)
{
    PrintTextInput in;
    in.text = text;
    in.alignment = alignment;
    in.AltoTesto = 100;
    in.MargineSin = left;
    in.MargineDes = right;
    return in;
}

} // namespace

// Positions are 1-based. A tab counts as part of the word, so only spaces end it. A run of leading
// blanks is returned alone, and a position past the end gives an empty string.
TEST(ParolaSuccessiva, TakesTheWordAndTheBlanksAfterIt)
{
    EXPECT_EQ(ParolaSuccessiva(QStringLiteral("uno  due"), 1), QStringLiteral("uno  "));
    EXPECT_EQ(ParolaSuccessiva(QStringLiteral("uno  due"), 6), QStringLiteral("due"));
    EXPECT_EQ(ParolaSuccessiva(QStringLiteral("   uno"), 1), QStringLiteral("   "));
    EXPECT_EQ(ParolaSuccessiva(QStringLiteral("a\tb c"), 1), QStringLiteral("a\tb "));
    EXPECT_EQ(ParolaSuccessiva(QStringLiteral("abc"), 4), QString());
}

// A line must be strictly narrower than the width to fit. "aaaa bbbbb" is 10 characters, exactly
// 10 mm, so "bbbbb" moves to the next line.
TEST(PrintText, WrapsWithTheStrictlyLessThanTest)
{
    // Line width 10 mm: 210 - 10 - 190.
    struct Case {
        const char *what;
        QString text;
        QList<Line> lines;
    };
    const Case cases[] = {
        {"fits on one line", QStringLiteral("uno due"), {{QStringLiteral("uno due"), 10, 100}}},
        {"exactly fills the width: the last word wraps", QStringLiteral("aaaa bbbbb"),
         {{QStringLiteral("aaaa "), 10, 100}, {QStringLiteral("bbbbb"), 10, 105}}},
        {"an empty paragraph is an empty line", QStringLiteral("a\r\n\r\nb"),
         {{QStringLiteral("a"), 10, 100}, {QString(), 10, 105}, {QStringLiteral("b"), 10, 110}}},
        {"leading blanks indent the first line", QStringLiteral("   uno"), {{QStringLiteral("   uno"), 10, 100}}},
        {"a word wider than the line: empty line, then the word alone", QStringLiteral("abcdefghijkl xy"),
         {{QString(), 10, 100}, {QStringLiteral("abcdefghijkl "), 10, 105}, {QStringLiteral("xy"), 10, 110}}},
        {"a text ending with CR LF ends with an empty line", QStringLiteral("a\r\n"),
         {{QStringLiteral("a"), 10, 100}, {QString(), 10, 105}}},
        {"a lone LF ends a paragraph", QStringLiteral("a\nb"), {{QStringLiteral("a"), 10, 100}, {QStringLiteral("b"), 10, 105}}},
        {"a lone CR ends a paragraph", QStringLiteral("a\rb"), {{QStringLiteral("a"), 10, 100}, {QStringLiteral("b"), 10, 105}}},
        {"line ends mixed, LF LF an empty paragraph", QStringLiteral("a\n\nb\r\nc\rd"),
         {{QStringLiteral("a"), 10, 100}, {QString(), 10, 105}, {QStringLiteral("b"), 10, 110},
          {QStringLiteral("c"), 10, 115}, {QStringLiteral("d"), 10, 120}}},
        {"an empty text prints nothing", QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(printed(input(c.text, 10, 190)), c.lines) << c.what;
}

TEST(PrintText, EmptyTextLeavesThePositionAtTheBlockStart)
{
    RecordingDevice dev(1, 5);
    printer::Printer p(dev);
    PrintText(p, input(QString(), 12, 30));
    // Empty text opens no document and leaves the position at the left margin and the block's top.
    EXPECT_FALSE(p.documentOpen());
    EXPECT_EQ(p.currentX(), 12);
    EXPECT_EQ(p.currentY(), 100);
}

TEST(PrintText, AlignsRightAndCentre)
{
    // Line width 100 mm: 210 - 10 - 100; a 40 mm line.
    const QString forty(40, QLatin1Char('x'));
    // Right alignment puts x at 10 + 100 - 40 = 70. Centring puts it at 10 + (100 - 40) / 2 = 40.
    EXPECT_EQ(printed(input(forty, 10, 100, 1)), (QList<Line>{{forty, 70, 100}}));
    EXPECT_EQ(printed(input(forty, 10, 100, 2)), (QList<Line>{{forty, 40, 100}}));
}

TEST(PrintText, HalvesTheWidthInTheHalfSheetModes)
{
    // With margins of 10 and 20, the full width is 180. Only modes 5, 6, 7, 8, 11 and 15 halve it
    // to 90, and the left edge stays at 10 in every mode.
    for (int mode = 0; mode <= 15; ++mode) {
        PrintTextInput in = input(QStringLiteral("x"), 10, 20);
        in.ModalitaStampa = mode;
        TextBlock block;
        printed(in, &block);
        const bool half = QList<int>{5, 6, 7, 8, 11, 15}.contains(mode);
        EXPECT_EQ(block.LarghezzaRiga, half ? 90 : 180) << mode;
        EXPECT_EQ(block.BordoSinistro, 10);
    }
}

TEST(PrintText, NoWidthLeftPutsEveryWordOnALineOfItsOwn)
{
    // The margins leave 210 - 110 - 100 = 0 mm, so no word fits. The first line comes out empty
    // and each word follows on a line of its own.
    EXPECT_EQ(printed(input(QStringLiteral("ab cd"), 110, 100)),
              (QList<Line>{{QString(), 110, 100}, {QStringLiteral("ab "), 110, 105}, {QStringLiteral("cd"), 110, 110}}));
}

TEST(PrintText, SetsTheSizeAndKeepsTheFontName)
{
    RecordingDevice dev;
    printer::Printer p(dev);
    p.setFontName(QStringLiteral("Arial"));
    p.setScaleMode(printer::ScaleMode::Twip);
    PrintTextInput in = input(QStringLiteral("Giudizio"), 20, 20);
    in.DimCarGiudizio = 11;
    PrintText(p, in);
    p.endDoc();
    // The item's size comes from DimCarGiudizio while the font name set earlier is kept. The scale
    // mode set to Twip ends as Millimetre.
    const auto item = dev.documents()[0].pages[0].items[0];
    EXPECT_EQ(item.font, (printer::Font{QStringLiteral("Arial"), 11, false}));
    EXPECT_EQ(item.y, 100);
    EXPECT_EQ(p.scaleMode(), printer::ScaleMode::Millimetre);
}
