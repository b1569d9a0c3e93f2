#pragma once

class QWidget;

namespace ui {

// The window across the whole screen's usable area, its top the given twips below the area's top.
void OccupaSchermo(QWidget &finestra, int altoTwip = 0);

} // namespace ui
