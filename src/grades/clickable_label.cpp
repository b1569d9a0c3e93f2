/*
 * Emits clicked when the left button is released inside the label, after QLabel's own handling; a
 * release outside the label emits nothing.
 */
#include "grades/clickable_label.h"

#include <QMouseEvent>

namespace voti {

EtichettaCliccabile::EtichettaCliccabile(const QString &testo, QWidget *parent)
    : QLabel(testo, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace voti
