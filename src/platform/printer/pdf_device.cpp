/*
 * Draws documents into PDF files through QPainter, with coordinates in millimetres. beginDocument
 * gets a path from the sink, opens a QPdfWriter at the print quality's resolution and starts the
 * painter. beginPage applies the setup and starts a page, and endDocument closes the painter and
 * the writer before handing the path to the sink. Drawing and beginPage rely on the writer and
 * painter that beginDocument opened.
 */
#include "platform/printer/pdf_device.h"

#include "platform/printer/font_metrics.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace printer {

namespace {

// Thin enough for ruled tables, thick enough to survive a draft print.
constexpr double kLineWidthMm = 0.2;

QPageLayout pageLayout(const PageSetup &setup)
{
    // Any paper other than PaperA3 gives A4; zero margins put the origin at the paper's corner.
    const QPageSize size(setup.paperSize == PaperA3 ? QPageSize::A3 : QPageSize::A4);
    const auto orientation =
        setup.orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

PdfDevice::PdfDevice(DocumentSink &sink) : m_sink(sink) {}

PdfDevice::~PdfDevice()
{
    // A document still open at destruction has its painter ended, but the sink never receives it.
    if (m_painter.isActive())
        m_painter.end();
}

double PdfDevice::px(double mm) const
{
    // At 300 dpi, 25.4 mm gives 300 pixels.
    return mm * m_dpi / 25.4;
}

void PdfDevice::applySetup(const PageSetup &setup)
{
    if (!m_writer->setPageLayout(pageLayout(setup)))
        throw PrinterError(err::PrinterError, QStringLiteral("Impostazione della pagina non riuscita."));
}

void PdfDevice::beginDocument(const PageSetup &setup)
{
    m_path = m_sink.newPdfPath();
    m_dpi = resolutionDpi(setup.printQuality);
    m_writer = std::make_unique<QPdfWriter>(m_path);
    m_writer->setCreator(QStringLiteral("Schede di valutazione"));
    m_writer->setResolution(m_dpi);
    applySetup(setup);
    // On failure the writer is released, and the path never reaches the sink.
    if (!m_painter.begin(m_writer.get())) {
        m_writer.reset();
        throw PrinterError(err::PrinterError,
                           QStringLiteral("Impossibile creare il file di stampa %1.").arg(m_path));
    }
    QPen pen(Qt::black);
    // At 300 dpi, 0.2 mm is about 2.36 pixels.
    pen.setWidthF(px(kLineWidthMm));
    m_painter.setPen(pen);
}

void PdfDevice::beginPage(const PageSetup &setup)
{
    // The layout is set before newPage so the new page takes this setup's size and orientation.
    applySetup(setup);
    m_writer->newPage();
}

void PdfDevice::drawText(double x, double y, const QString &text, const Font &font)
{
    if (text.isEmpty())
        return;
    // Glyphs are laid out at the resolution they were measured at, so that a line is as wide on
    // paper as the wrapping and the alignment took it to be.
    const double s = double(m_dpi) / kTextDpi;
    // At 300 dpi s is 0.25: a 10 pt font becomes 40 pt in a painter scaled by 0.25, and positions
    // are divided by s to undo the scale. The ascent moves y from the line's top to its baseline.
    QFont f = qtFont(font);
    f.setPointSizeF(font.size / s);
    m_painter.save();
    m_painter.scale(s, s);
    m_painter.setFont(f);
    m_painter.drawText(QPointF(px(x) / s, px(y + measureAscent(font)) / s), text);
    m_painter.restore();
}

void PdfDevice::drawLine(double x1, double y1, double x2, double y2)
{
    m_painter.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void PdfDevice::drawBox(double x1, double y1, double x2, double y2)
{
    // normalized() accepts the corners in either order.
    m_painter.drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized());
}

void PdfDevice::endDocument()
{
    // The painter ends before the writer is released; only then does the sink get the path.
    m_painter.end();
    m_writer.reset();
    m_sink.addPdf(m_path);
    m_path.clear();
}

double PdfDevice::textWidth(const QString &text, const Font &font) const
{
    return measureTextWidth(text, font);
}

double PdfDevice::lineHeight(const Font &font) const
{
    return measureLineHeight(font);
}

} // namespace printer
