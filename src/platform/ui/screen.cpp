/*
 * Gives the usable screen area, either the primary screen's or one set through SimulaSchermo, and
 * lays a window over that area below an offset given in twips.
 */
#include "platform/ui/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Empty until SimulaSchermo sets it; empty means the real screen is used.
QRect &areaSimulata()
{
    static QRect area;
    return area;
}

} // namespace

QRect AreaSchermo()
{
    if (!areaSimulata().isEmpty())
        return areaSimulata();
    const QScreen *schermo = QGuiApplication::primaryScreen();
    // When Qt reports no primary screen, a 1366×768 area is assumed.
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 1366, 768);
}

void SimulaSchermo(const QRect &area)
{
    areaSimulata() = area;
}

void OccupaSchermo(QWidget &finestra, int altoTwip)
{
    const QRect area = AreaSchermo();
    const QScreen *schermo = QGuiApplication::primaryScreen();
    const double dpi = schermo ? schermo->logicalDotsPerInchY() : 96.0;
    // Twips are 1/1440 inch, so 720 twips at 96 dpi give 48 pixels.
    const int alto = qRound(altoTwip * dpi / 1440);
    // The title bar and borders lie within the area too: a window's geometry is its inside.
    QMargins cornice;
    if (finestra.isWindow()) {
        // Creating the native window makes windowHandle() available, so its frame margins can be
        // taken off the geometry.
        finestra.winId();
        if (const QWindow *nativa = finestra.windowHandle())
            cornice = nativa->frameMargins();
    }
    finestra.setGeometry(
        QRect(area.left(), area.top() + alto, area.width(), area.height() - alto).marginsRemoved(cornice));
}

} // namespace ui
