#pragma once

#include "platform/printer/printer.h"

#include <QFont>

namespace printer {

// Resolution at which text is measured and laid out, whatever the print quality.
constexpr int kTextDpi = 1200;

// The Qt font that draws a printer font.
QFont qtFont(const Font &font);
// Measures with the fonts that draw the pages, independently of any device's resolution.
double measureTextWidth(const QString &text, const Font &font);
double measureLineHeight(const Font &font);
double measureAscent(const Font &font);
// The same for a Qt font, for text laid out elsewhere than on the drawn pages.
double measureTextWidth(const QString &text, const QFont &font);
double measureLineHeight(const QFont &font);

} // namespace printer
