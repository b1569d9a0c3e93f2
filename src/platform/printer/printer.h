#pragma once

#include <QString>
#include <stdexcept>

namespace printer {

// Paper sizes and orientations by the codes the print procedures use.
enum PaperSizeCode { PaperA3 = 8, PaperA4 = 9 };
enum OrientationCode { Portrait = 1, Landscape = 2 };

// Print quality codes, lowest to highest; a positive value is a resolution in dots per inch.
enum PrintQualityCode { QualityDraft = -1, QualityLow = -2, QualityMedium = -3, QualityHigh = -4 };

// Units of positions and sizes: millimetres for the drawn pages, twips for the grade grid.
enum class ScaleMode { Millimetre, Twip };

// Error numbers of the printer, as a caller may test them.
namespace err {
constexpr int InvalidPropertyValue = 380;
constexpr int PrinterError = 482;
}

class PrinterError : public std::runtime_error {
public:
    PrinterError(int number, const QString &message)
        : std::runtime_error(message.toStdString()), m_number(number), m_message(message)
    {
    }
    int number() const { return m_number; }
    const QString &message() const { return m_message; }

private:
    int m_number;
    QString m_message;
};

struct Font {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool operator==(const Font &) const = default;
};

// What a page is printed on; read when the page starts.
struct PageSetup {
    int paperSize = PaperA4;
    int orientation = Portrait;
    int printQuality = QualityMedium;
    bool operator==(const PageSetup &) const = default;
};

// Paper width and height in millimetres for the setup's paper and orientation.
double pageWidthMm(const PageSetup &setup);
double pageHeightMm(const PageSetup &setup);
// Resolution in dots per inch that a print quality code stands for.
int resolutionDpi(int printQuality);
// The family that draws a font name: "Arial" and "Times New Roman" draw with their
// metric-compatible Liberation fonts.
QString drawingFamily(const QString &fontName);

// Where a printer's documents go. Every position and size is in millimetres from the top-left
// corner of the page; text is placed by the top of its line.
class Device {
public:
    virtual ~Device() = default;
    virtual void beginDocument(const PageSetup &setup) = 0;
    // Every page after the first.
    virtual void beginPage(const PageSetup &setup) = 0;
    virtual void drawText(double x, double y, const QString &text, const Font &font) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2) = 0;
    virtual void endDocument() = 0;

    virtual double textWidth(const QString &text, const Font &font) const = 0;
    virtual double lineHeight(const Font &font) const = 0;
};

// The printer of the drawn pages. Positions are in the scale's units from the top-left corner of
// the page. A document starts with its first output (an empty print included) and goes to the
// device when it ends; a document without output prints nothing. Font, paper, orientation,
// quality and scale stay as set from one document to the next.
class Printer {
public:
    explicit Printer(Device &device);
    // An open document is ended, so that nothing drawn is lost.
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    ScaleMode scaleMode() const { return m_scale; }
    void setScaleMode(ScaleMode mode) { m_scale = mode; }
    // Size of the page in the scale's units.
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    QString fontName() const { return m_font.name; }
    void setFontName(const QString &name) { m_font.name = name; }
    double fontSize() const { return m_font.size; }
    void setFontSize(double points);
    bool fontBold() const { return m_font.bold; }
    void setFontBold(bool bold) { m_font.bold = bold; }

    // Paper, orientation and quality take effect from the next page that starts.
    int paperSize() const { return m_setup.paperSize; }
    void setPaperSize(int code);
    int orientation() const { return m_setup.orientation; }
    void setOrientation(int code);
    int printQuality() const { return m_setup.printQuality; }
    void setPrintQuality(int code);

    // Width of a text and height of one line in the current font, in the scale's units.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QString()) const;

    // Prints the text with its top at the current position, then moves to the start of the next
    // line (X = 0, Y one line lower).
    void print(const QString &text = QString());
    // Prints the text at the current position and stays on its line, after the text.
    void printSameLine(const QString &text);
    // A line and a rectangle between two points; the current position moves to the second point.
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2);

    void newPage();
    void endDoc();

    bool documentOpen() const { return m_open; }
    // Page number within the open document (0 when none is open).
    int page() const { return m_open ? m_page : 0; }

private:
    void ensureOpen();
    double toMm(double v) const;
    double fromMm(double v) const;

    Device &m_device;
    PageSetup m_setup;
    Font m_font;
    ScaleMode m_scale = ScaleMode::Millimetre;
    double m_xMm = 0;
    double m_yMm = 0;
    bool m_open = false;
    int m_page = 0;
    PageSetup m_pageSetup; // setup of the page being drawn
};

} // namespace printer
