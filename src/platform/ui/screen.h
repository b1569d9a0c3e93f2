#pragma once

#include <QRect>

class QWidget;

namespace ui {

// The usable area of the screen the windows open on (without taskbars).
QRect AreaSchermo();
// Makes AreaSchermo() answer `area` instead of the real screen; an empty rectangle goes back to the
// real one. Lets the tests lay the windows out for the screens schools use.
void SimulaSchermo(const QRect &area);

// The window across the whole screen's usable area, its top the given twips below the area's top.
void OccupaSchermo(QWidget &finestra, int altoTwip = 0);

} // namespace ui
