/*
 * Drives PdfDevice through Printer to write a real PDF, then checks it with pdfinfo and with word
 * bounding boxes. FolderSink gives the device a new numbered path for each PDF it writes and
 * collects the paths of finished files. The single test draws an A3 landscape page and an A4
 * portrait one in the same document, then checks each page's size, where a word landed in points
 * against the millimetre position it was given, and that a measured line is as wide on paper.
 */
#include "common/programs.h"
#include "platform/printer/pdf_device.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printer;

namespace {

class FolderSink : public DocumentSink {
public:
    explicit FolderSink(const QString &folder) : m_folder(folder) {}
    // Each call returns a new name in the folder, numbered from d0.pdf upward.
    QString newPdfPath() override { return QDir(m_folder).filePath(QStringLiteral("d%1.pdf").arg(m_n++)); }
    void addPdf(const QString &path) override { pdfs.append(path); }
    QStringList pdfs;

private:
    QString m_folder;
    int m_n = 0;
};

double mmToPt(double mm)
{
    // 72 points to the inch and 25.4 mm to the inch, so 50 mm is about 141.7 pt.
    return mm * 72 / 25.4;
}

} // namespace

TEST(PdfDevice, DrawsMillimetrePositionsOnPagesOfTheirOwnSize)
{
    QTemporaryDir dir;
    FolderSink sink(dir.path());
    PdfDevice device(sink);
    Printer p(device);
    p.setPaperSize(PaperA3);
    p.setOrientation(Landscape);
    p.setPrintQuality(QualityLow);
    p.setCurrentX(50);
    p.setCurrentY(100);
    p.print(QStringLiteral("Castello"));
    p.box(10, 10, 100, 50);
    p.setPaperSize(PaperA4);
    p.setOrientation(Portrait);
    p.newPage();
    p.setCurrentX(20);
    p.setCurrentY(20);
    const QString sentence = QStringLiteral("Seconda pagina: validità dell’anno frequenza");
    const double width = p.textWidth(sentence);
    p.print(sentence);
    // Nothing is handed to the sink until endDoc finishes the document.
    EXPECT_TRUE(sink.pdfs.isEmpty());
    p.endDoc();
    ASSERT_EQ(sink.pdfs.size(), 1);

    const QString info = Esegui(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                        QStringLiteral("-l"), QStringLiteral("2"), sink.pdfs[0]});
    // A3 landscape is about 1190.55 x 841.89 pt and A4 portrait about 595.28 x 841.89 pt; the
    // patterns allow either rounding of the whole points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +119[01][.\\d]* x 84[12][.\\d]* pts \\(A3\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +595[.\\d]* x 84[12][.\\d]* pts \\(A4\\)"))))
        << info.toStdString();

    // The word's box starts at X and its line's top is at Y.
    const QString bbox = TestoPdf(sink.pdfs[0], {QStringLiteral("-bbox")});
    const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">Castello<"));
    const auto m = word.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), mmToPt(50), 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), mmToPt(100), 1.5);
    // A line is as wide on paper as it was measured, at any quality.
    const auto last = QRegularExpression(QStringLiteral("xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">frequenza<")).match(bbox);
    ASSERT_TRUE(last.hasMatch());
    // The right edge of the last word must be at X plus the measured width, converted to points,
    // within 0.2 pt, even though the document was printed at low quality.
    EXPECT_NEAR(last.captured(1).toDouble(), mmToPt(20 + width), 0.2);
}
