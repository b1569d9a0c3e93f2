#pragma once

#include <QPoint>

class QWidget;

// A click at `punto` of `bersaglio` (its centre by default) as a desktop delivers it: through its
// window, so that the focus moves, and the widget that loses it reacts, before `bersaglio` sees the
// press; and the hand moves a little before it lets go. The window is to be the active one.
void ClicComeSulDesktop(QWidget &bersaglio, QPoint punto = {});
