#include "platform/printer/recording_device.h"
#include "print/fword.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace print;
using printer::RecordingDevice;

namespace {

struct Printed {
    int page;
    QString text;
    double x;
    double y;
};

// Prints on a printer left on A3 landscape by an earlier page.
QList<Printed> printBis(RecordingDevice &dev, const QString &text)
{
    printer::Printer p(dev);
    p.setPaperSize(printer::PaperA3);
    p.setOrientation(printer::Landscape);
    FWORD w(p);
    w.Text1->setPlainText(text);
    w.PrintTextBis();
    QList<Printed> out;
    for (const auto &doc : dev.documents())
        for (int n = 0; n < doc.pages.size(); ++n)
            for (const auto &i : doc.pages[n].texts())
                out.append({n + 1, i.text, i.x, i.y});
    return out;
}

} // namespace

TEST(FWORD, EmptyTextIsOneBlankA4Page)
{
    RecordingDevice dev(1, 5);
    const auto lines = printBis(dev, QString());
    ASSERT_EQ(dev.documents().size(), 1);
    const auto &doc = dev.documents()[0];
    EXPECT_EQ(doc.setup.paperSize, printer::PaperA4);
    EXPECT_EQ(doc.setup.orientation, printer::Portrait);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].text, QString());
}

TEST(FWORD, ParagraphsAreLinesFromTheTopLeftMarginInArial10)
{
    RecordingDevice dev(1, 5);
    const auto lines = printBis(dev, QStringLiteral("uno\r\ndue\n\ntre"));
    ASSERT_EQ(lines.size(), 5);
    const double ys[] = {20, 25, 30, 35, 40};
    const QStringList texts = {"uno", "due", "", "tre", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].text, texts[i]);
        EXPECT_EQ(lines[i].x, 20);
        EXPECT_EQ(lines[i].y, ys[i]);
        EXPECT_EQ(lines[i].page, 1);
    }
    EXPECT_EQ(dev.documents()[0].pages[0].items[0].font, (printer::Font{QStringLiteral("Arial"), 10, false}));
}

TEST(FWORD, WrapsAt170mmOnA4)
{
    RecordingDevice dev(1, 5);
    const QString word(100, QLatin1Char('a'));
    const auto lines = printBis(dev, word + QLatin1Char(' ') + QString(67, QLatin1Char('b')) + QStringLiteral(" c"));
    // "a…a " and "b…b " make 169 mm; with "c" the line would be 170 mm wide.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].text.size(), 169);
    EXPECT_EQ(lines[1].text, QStringLiteral("c"));
}

TEST(FWORD, NewPageOnlyWhenALineWouldStartBelowTheBottomMargin)
{
    // Bottom limit 297 - 30 = 267 mm = 20 + 38 lines of 6.5 mm: the 39th line starts exactly there
    // and stays on the page; the 40th starts on the next page.
    QStringList paragraphs;
    for (int i = 1; i <= 40; ++i)
        paragraphs.append(QString::number(i));
    RecordingDevice dev(1, 6.5);
    const auto lines = printBis(dev, paragraphs.join(QLatin1Char('\n')));
    ASSERT_EQ(lines.size(), 41);
    EXPECT_EQ(lines[38].page, 1);
    EXPECT_EQ(lines[38].y, 267);
    EXPECT_EQ(lines[39].page, 2);
    EXPECT_EQ(lines[39].y, 20);
}

TEST(FWORD, ALongParagraphGoesOnToTheNextPage)
{
    // One paragraph of 60 words, each on a line of its own.
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words.append(QString(150, QLatin1Char('w')));
    RecordingDevice dev(1, 5);
    const auto lines = printBis(dev, words.join(QLatin1Char(' ')));
    ASSERT_EQ(lines.size(), 61);
    int onFirst = 0;
    for (const Printed &l : lines) {
        EXPECT_LE(l.y, 267);
        onFirst += l.page == 1;
    }
    EXPECT_EQ(onFirst, 50); // 20, 25, ..., 265
    EXPECT_EQ(lines.last().page, 2);
}
