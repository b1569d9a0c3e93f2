#pragma once

#include <QColor>

class QWidget;

// What the windows of this folder share about their looks and the main window.
namespace voti {

namespace colori {
inline const QColor Bianco(255, 255, 255);
inline const QColor GrigioChiaro(224, 224, 224); // grade boxes, the religion row's label
inline const QColor RossoChiaro(255, 192, 192);  // a box filled by the keypad
inline const QColor Grigio(192, 192, 192);       // an excluded criterion, an inactive choice
inline const QColor Arancione(255, 224, 192);    // an included criterion
inline const QColor VerdeChiaro(192, 255, 192);  // the active admission or attendance choice
inline const QColor Giallo(255, 255, 0);         // the selected key mode
inline const QColor GialloChiaro(255, 255, 128); // the other key mode
} // namespace colori

void ImpostaSfondo(QWidget *widget, const QColor &colore);

} // namespace voti
