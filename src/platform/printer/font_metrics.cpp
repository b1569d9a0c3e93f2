/*
 * Measures text in millimetres for printer fonts. A Qt font with no hinting and no kerning is
 * built, and its metrics are read against a 1×1 image whose resolution is kTextDpi. Pixel results
 * are then turned into millimetres at that same resolution, so the measurements are the same
 * whatever device later draws the text.
 */
#include "platform/printer/font_metrics.h"

#include <QFontMetricsF>
#include <QImage>

namespace printer {

namespace {

// A device whose resolution makes a font's pixels fine enough to measure in millimetres.
const QPaintDevice &measureDevice()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        // Dots per metre from dots per inch: 1200 / 0.0254 ≈ 47244.09, which rounds to 47244.
        const int dotsPerMetre = qRound(kTextDpi / 0.0254);
        img.setDotsPerMeterX(dotsPerMetre);
        img.setDotsPerMeterY(dotsPerMetre);
        return img;
    }();
    return image;
}

QFontMetricsF metrics(const QFont &font)
{
    return QFontMetricsF(font, &measureDevice());
}

double toMm(qreal pixels)
{
    // At 1200 dpi, 1200 pixels give 25.4 mm.
    return pixels * 25.4 / kTextDpi;
}

} // namespace

QFont qtFont(const Font &font)
{
    QFont f(drawingFamily(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    // Hinting and kerning are turned off here, so every caller that measures or draws through
    // qtFont gets the same glyph advances.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double measureTextWidth(const QString &text, const Font &font)
{
    return measureTextWidth(text, qtFont(font));
}

double measureLineHeight(const Font &font)
{
    return measureLineHeight(qtFont(font));
}

double measureTextWidth(const QString &text, const QFont &font)
{
    return toMm(metrics(font).horizontalAdvance(text));
}

double measureLineHeight(const QFont &font)
{
    return toMm(metrics(font).lineSpacing());
}

double measureAscent(const Font &font)
{
    return toMm(metrics(qtFont(font)).ascent());
}

} // namespace printer
