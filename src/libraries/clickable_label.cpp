/*
 * A QLabel, centred and with a pointing cursor, that emits clicked() on a left-button release
 * inside it. Its background colour is set through the palette.
 */
#include "libraries/clickable_label.h"

#include <QMouseEvent>

namespace libraries {

EtichettaCliccabile::EtichettaCliccabile(const QString &testo, QWidget *parent)
    : QLabel(testo, parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void EtichettaCliccabile::impostaSfondo(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    setPalette(p);
    // A label does not paint its Window colour unless autoFillBackground is on, so without this
    // call the colour would not show.
    setAutoFillBackground(true);
}

QColor EtichettaCliccabile::sfondo() const
{
    return palette().color(QPalette::Window);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, after the pointer was dragged away, does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace libraries
