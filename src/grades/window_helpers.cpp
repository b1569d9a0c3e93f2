/*
 * Paints a widget's background by giving it a style sheet built from the colour's red, green and
 * blue parts.
 */
#include "grades/window_helpers.h"

#include <QWidget>

namespace voti {

void ImpostaSfondo(QWidget *widget, const QColor &colore)
{
    widget->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                              .arg(colore.red())
                              .arg(colore.green())
                              .arg(colore.blue()));
}

} // namespace voti
