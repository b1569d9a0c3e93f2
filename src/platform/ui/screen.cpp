#include "platform/ui/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void OccupaSchermo(QWidget &finestra, int altoTwip)
{
    if (const QScreen *schermo = QGuiApplication::primaryScreen()) {
        const QRect area = schermo->availableGeometry();
        const int alto = qRound(altoTwip * schermo->logicalDotsPerInchY() / 1440);
        finestra.setGeometry(area.left(), area.top() + alto, area.width(), area.height() - alto);
    }
}

} // namespace ui
