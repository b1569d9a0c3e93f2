/*
 * Implements the page-drawing printer over an abstract Device. It keeps the cursor in millimetres
 * and converts to and from the caller's scale, millimetres or twips, at every public call. A
 * document opens on the first drawing call through ensureOpen, which freezes the current setup for
 * that page. newPage freezes the setup again, and endDoc or the destructor hands the document to
 * the device.
 */
#include "platform/printer/printer.h"

namespace printer {

namespace {

// 1440 twips per inch divided by 25.4 mm per inch, about 56.69 twips per millimetre.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

} // namespace

// Any paper code other than A3 is measured as A4; for example, A3 landscape gives 420.
double pageWidthMm(const PageSetup &setup)
{
    const bool a3 = setup.paperSize == PaperA3;
    const double shortSide = a3 ? 297 : 210;
    const double longSide = a3 ? 420 : 297;
    return setup.orientation == Landscape ? longSide : shortSide;
}

// Height is the width of the same paper turned: A4 portrait turns to landscape and gives 297.
double pageHeightMm(const PageSetup &setup)
{
    PageSetup turned = setup;
    turned.orientation = setup.orientation == Landscape ? Portrait : Landscape;
    return pageWidthMm(turned);
}

// Negative quality codes map to fixed resolutions; any other value, such as 300, is already a DPI
// and is returned unchanged.
int resolutionDpi(int printQuality)
{
    switch (printQuality) {
    case QualityDraft: return 150;
    case QualityLow: return 300;
    case QualityMedium: return 600;
    case QualityHigh: return 1200;
    default: return printQuality;
    }
}

QString drawingFamily(const QString &fontName)
{
    if (fontName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (fontName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return fontName;
}

Printer::Printer(Device &device) : m_device(device) {}

Printer::~Printer()
{
    // endDoc may call the device, which may throw; swallowing the error keeps the destructor from
    // ending the program.
    try {
        endDoc();
    } catch (...) {
        // A destructor must not throw; the device has already reported what it could.
    }
}

double Printer::toMm(double v) const
{
    return m_scale == ScaleMode::Twip ? v / kTwipsPerMm : v;
}

double Printer::fromMm(double v) const
{
    return m_scale == ScaleMode::Twip ? v * kTwipsPerMm : v;
}

double Printer::scaleWidth() const
{
    // While a document is open the frozen page setup is used, so a paper change made mid-page does
    // not alter the reported size until the next page.
    return fromMm(pageWidthMm(m_open ? m_pageSetup : m_setup));
}

double Printer::scaleHeight() const
{
    return fromMm(pageHeightMm(m_open ? m_pageSetup : m_setup));
}

double Printer::currentX() const { return fromMm(m_xMm); }
double Printer::currentY() const { return fromMm(m_yMm); }
void Printer::setCurrentX(double x) { m_xMm = toMm(x); }
void Printer::setCurrentY(double y) { m_yMm = toMm(y); }

void Printer::setFontSize(double points)
{
    // The negated comparison also rejects NaN, which fails every comparison.
    if (!(points > 0) || points > 2160)
        throw PrinterError(err::InvalidPropertyValue,
                           QStringLiteral("Dimensione del carattere non valida: %1").arg(points));
    m_font.size = points;
}

void Printer::setPaperSize(int code)
{
    if (code != PaperA3 && code != PaperA4)
        throw PrinterError(err::InvalidPropertyValue,
                           QStringLiteral("Formato della carta non gestito: %1").arg(code));
    m_setup.paperSize = code;
}

void Printer::setOrientation(int code)
{
    if (code != Portrait && code != Landscape)
        throw PrinterError(err::InvalidPropertyValue,
                           QStringLiteral("Orientamento della pagina non valido: %1").arg(code));
    m_setup.orientation = code;
}

void Printer::setPrintQuality(int code)
{
    // Accepts the four negative codes, -1 to -4, and any positive DPI; zero and values below -4
    // are rejected.
    if (code == 0 || code < QualityHigh)
        throw PrinterError(err::InvalidPropertyValue,
                           QStringLiteral("Qualità di stampa non valida: %1").arg(code));
    m_setup.printQuality = code;
}

double Printer::textWidth(const QString &text) const
{
    return fromMm(m_device.textWidth(text, m_font));
}

double Printer::textHeight(const QString &text) const
{
    // Lines are counted by CRLF pairs only; an empty text counts as one line, so textHeight()
    // gives one line height.
    const qsizetype lines = text.count(QLatin1String("\r\n")) + 1;
    return fromMm(m_device.lineHeight(m_font) * double(lines));
}

void Printer::ensureOpen()
{
    if (m_open)
        return;
    // Copying the setup here freezes it for the first page; m_page starts at 1 and newPage
    // increments it.
    m_pageSetup = m_setup;
    m_device.beginDocument(m_pageSetup);
    m_open = true;
    m_page = 1;
}

void Printer::print(const QString &text)
{
    ensureOpen();
    m_device.drawText(m_xMm, m_yMm, text, m_font);
    // Unlike printSameLine, print resets X to the left edge and moves Y down by one line height of
    // the current font.
    m_xMm = 0;
    m_yMm += m_device.lineHeight(m_font);
}

void Printer::printSameLine(const QString &text)
{
    ensureOpen();
    m_device.drawText(m_xMm, m_yMm, text, m_font);
    // The cursor is kept in mm, so the device's width is added before any scale conversion.
    m_xMm += m_device.textWidth(text, m_font);
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    ensureOpen();
    m_device.drawLine(toMm(x1), toMm(y1), toMm(x2), toMm(y2));
    m_xMm = toMm(x2);
    m_yMm = toMm(y2);
}

void Printer::box(double x1, double y1, double x2, double y2)
{
    ensureOpen();
    m_device.drawBox(toMm(x1), toMm(y1), toMm(x2), toMm(y2));
    m_xMm = toMm(x2);
    m_yMm = toMm(y2);
}

void Printer::newPage()
{
    ensureOpen();
    // A setup changed during the previous page takes effect from here.
    m_pageSetup = m_setup;
    m_device.beginPage(m_pageSetup);
    ++m_page;
    m_xMm = 0;
    m_yMm = 0;
}

void Printer::endDoc()
{
    // The cursor resets even when no document is open, so endDoc always leaves the position at the
    // top-left corner.
    m_xMm = 0;
    m_yMm = 0;
    if (!m_open)
        return;
    m_open = false;
    m_page = 0;
    m_device.endDocument();
}

} // namespace printer
