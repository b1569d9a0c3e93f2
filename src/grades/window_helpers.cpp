#include "grades/window_helpers.h"

#include "shared/state.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace voti {

void ImpostaSfondo(QWidget *widget, const QColor &colore)
{
    widget->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                              .arg(colore.red())
                              .arg(colore.green())
                              .arg(colore.blue()));
}

void PosizionaSchermoIntero(QWidget *finestra, int altoTwip)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int alto = qRound(altoTwip * screen->logicalDotsPerInchY() / 1440);
        finestra->setGeometry(area.left(), area.top() + alto, area.width(), area.height() - alto);
    }
}

} // namespace voti
