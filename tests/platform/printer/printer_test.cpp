/*
 * Checks Printer's behaviour against RecordingDevice, which keeps each finished document with its
 * setup, its pages and the items drawn on them. The tests cover when a document opens and closes,
 * how print moves the current position, how page settings apply per page and carry into later
 * documents, millimetre and twip scales, refused property values, and the font mapping behind text
 * measurements. With RecordingDevice(2, 5), the results below show "ab" measuring 4 and a printed
 * line moving Y down by 5.
 */
#include "platform/printer/font_metrics.h"
#include "platform/printer/printer.h"
#include "platform/printer/recording_device.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using namespace printer;

namespace {

using Item = RecordingDevice::Item;

} // namespace

TEST(Printer, DocumentStartsWithFirstOutputAndEmptyDocumentPrintsNothing)
{
    RecordingDevice dev(2, 5);
    Printer p(dev);
    p.setCurrentX(30);
    p.setCurrentY(40);
    // Setting a position does not open a document, so endDoc produces none, yet it still resets
    // currentX to 0.
    p.endDoc();
    EXPECT_TRUE(dev.documents().isEmpty());
    EXPECT_EQ(p.currentX(), 0);

    // Even an empty string opens a document, which ends with one page.
    p.print(QString());
    EXPECT_TRUE(p.documentOpen());
    p.endDoc();
    ASSERT_EQ(dev.documents().size(), 1);
    EXPECT_EQ(dev.documents()[0].pages.size(), 1);
}

TEST(Printer, PrintPutsTextTopAtYThenMovesToStartOfNextLine)
{
    RecordingDevice dev(2, 5);
    Printer p(dev);
    p.setCurrentX(30);
    p.setCurrentY(40);
    p.print(QStringLiteral("Mario"));
    EXPECT_EQ(p.currentX(), 0);
    // Printing at (30, 40) puts the text top at 40, then returns X to 0 and moves Y to 40 + 5 =
    // 45.
    EXPECT_EQ(p.currentY(), 45);
    p.printSameLine(QStringLiteral("ab"));
    // printSameLine keeps Y and moves X by the text's width: "ab" measures 4.
    EXPECT_EQ(p.currentX(), 4);
    EXPECT_EQ(p.currentY(), 45);
    p.endDoc();

    const auto items = dev.documents()[0].pages[0].texts();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text, QStringLiteral("Mario"));
    EXPECT_EQ(items[0].x, 30);
    EXPECT_EQ(items[0].y, 40);
    // Without any font call, text uses Arial 10, not bold.
    EXPECT_EQ(items[0].font, (Font{QStringLiteral("Arial"), 10, false}));
    EXPECT_EQ(items[1].x, 0);
    EXPECT_EQ(items[1].y, 45);
}

TEST(Printer, PageSetupIsRecordedPerPageAndSettingsPersistAcrossDocuments)
{
    RecordingDevice dev(2, 5);
    Printer p(dev);
    p.setPaperSize(PaperA3);
    p.setOrientation(Landscape);
    p.setPrintQuality(QualityHigh);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(12);
    p.setFontBold(true);
    p.print(QStringLiteral("uno"));
    // Settings made before the first output become the document's setup; this change waits for the
    // next page, so scaleWidth still reports A3 landscape's 420 mm.
    p.setOrientation(Portrait); // takes effect on the next page
    EXPECT_EQ(p.scaleWidth(), 420);
    p.newPage();
    EXPECT_EQ(p.currentY(), 0);
    EXPECT_EQ(p.page(), 2);
    // After newPage, Y is back at 0 and the width is A3 portrait's 297 mm.
    EXPECT_EQ(p.scaleWidth(), 297);
    p.print(QStringLiteral("due"));
    p.endDoc();
    // The second document keeps the font and the portrait orientation left by the first.
    p.print(QStringLiteral("tre"));
    p.endDoc();

    ASSERT_EQ(dev.documents().size(), 2);
    const auto &first = dev.documents()[0];
    EXPECT_EQ(first.setup, (PageSetup{PaperA3, Landscape, QualityHigh}));
    ASSERT_EQ(first.pages.size(), 2);
    EXPECT_EQ(first.pages[1].setup, (PageSetup{PaperA3, Portrait, QualityHigh}));
    const Item third = dev.documents()[1].pages[0].items[0];
    EXPECT_EQ(third.font, (Font{QStringLiteral("Times New Roman"), 12, true}));
    EXPECT_EQ(dev.documents()[1].setup.orientation, Portrait);
}

TEST(Printer, ScaleInMillimetresOrTwips)
{
    RecordingDevice dev(2, 5);
    Printer p(dev);
    // Defaults to A4 portrait in millimetres: 210 by 297.
    EXPECT_EQ(p.scaleWidth(), 210);
    EXPECT_EQ(p.scaleHeight(), 297);
    p.setOrientation(Landscape);
    p.setScaleMode(ScaleMode::Twip);
    // 1440 twips to the inch, so a millimetre is 1440 / 25.4, about 56.69 twips.
    EXPECT_NEAR(p.scaleWidth(), 297 * 1440 / 25.4, 1e-9);
    EXPECT_NEAR(p.textHeight(), 5 * 1440 / 25.4, 1e-9);
    // The line spans 1440 twips, one inch, and the item is recorded as 25.4 mm; currentX ends at
    // the line's end.
    p.line(1000, 1000, 2440, 1000);
    EXPECT_NEAR(p.currentX(), 2440, 1e-9);
    p.box(1000, 1000, 2000, 3000);
    p.endDoc();
    const auto items = dev.documents()[0].pages[0].items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].kind, Item::Line);
    EXPECT_NEAR(items[0].x2 - items[0].x, 25.4, 1e-9);
    EXPECT_EQ(items[1].kind, Item::Box);
    // The box's bottom at 3000 twips is recorded as about 52.9 mm.
    EXPECT_NEAR(items[1].y2, 3000 / (1440 / 25.4), 1e-9);
}

TEST(Printer, RefusesValuesItCannotPrint)
{
    RecordingDevice dev;
    Printer p(dev);
    // Each value is refused with InvalidPropertyValue, and the setting keeps its earlier value, as
    // the paper size check below shows.
    for (auto set : std::initializer_list<std::function<void()>>{
             [&] { p.setPaperSize(1); }, [&] { p.setOrientation(3); },
             [&] { p.setPrintQuality(-5); }, [&] { p.setPrintQuality(0); },
             [&] { p.setFontSize(0); }}) {
        try {
            set();
            ADD_FAILURE() << "accepted";
        } catch (const PrinterError &e) {
            EXPECT_EQ(e.number(), err::InvalidPropertyValue);
        }
    }
    EXPECT_EQ(p.paperSize(), PaperA4);
    // Named qualities map to fixed resolutions, while a positive number passes through as dots per
    // inch: 360 stays 360.
    EXPECT_EQ(resolutionDpi(QualityDraft), 150);
    EXPECT_EQ(resolutionDpi(QualityHigh), 1200);
    EXPECT_EQ(resolutionDpi(360), 360);
}

TEST(Printer, DestructorEndsAnOpenDocument)
{
    RecordingDevice dev;
    {
        Printer p(dev);
        // The document is opened here and not ended before the printer goes out of scope.
        p.print(QStringLiteral("x"));
    }
    EXPECT_EQ(dev.documents().size(), 1);
}

TEST(Printer, ArialAndTimesDrawWithTheMetricCompatibleLiberationFonts)
{
    EXPECT_EQ(QFontInfo(qtFont({QStringLiteral("Arial"), 10, false})).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(qtFont({QStringLiteral("Times New Roman"), 12, true})).family(),
              QStringLiteral("Liberation Serif"));

    RecordingDevice dev;
    Printer p(dev);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    // Arial's advance widths: "M" 1706 and "i" 455 of the 2048 units of an em.
    const double em = 10 * 25.4 / 72;
    EXPECT_NEAR(p.textWidth(QStringLiteral("M")), em * 1706 / 2048, 0.01);
    EXPECT_NEAR(p.textWidth(QStringLiteral("i")), em * 455 / 2048, 0.01);
    // The line height is expected to be a little more than one em and less than 1.3 em.
    EXPECT_GT(p.textHeight(), em);
    EXPECT_LT(p.textHeight(), 1.3 * em);
}
