/*
 * Turns a QLabel into a button. The constructor gives it a pointing cursor, the palette setters
 * paint its background and text, and the mouse handlers emit clicked() when a left press is
 * released inside it. The flag set by evidenziaPressione or coloreTestoFisso decides whether the
 * text turns white during a press.
 */
#include "platform/ui/clickable_label.h"

#include <QMouseEvent>

namespace ui {

EtichettaCliccabile::EtichettaCliccabile(const QString &testo, QWidget *parent)
    : QLabel(testo, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void EtichettaCliccabile::impostaSfondo(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    setPalette(p);
    // Without auto-fill a QLabel does not paint its Window role, so the colour set above would not
    // show.
    setAutoFillBackground(true);
}

QColor EtichettaCliccabile::sfondo() const
{
    return palette().color(QPalette::Window);
}

void EtichettaCliccabile::evidenziaPressione()
{
    m_evidenziaPressione = true;
    impostaColoreTesto(Qt::black);
}

void EtichettaCliccabile::coloreTestoFisso(const QColor &colore)
{
    m_evidenziaPressione = false;
    impostaColoreTesto(colore);
}

QColor EtichettaCliccabile::coloreTesto() const
{
    return palette().color(QPalette::WindowText);
}

void EtichettaCliccabile::impostaColoreTesto(const QColor &colore)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colore);
    setPalette(p);
}

void EtichettaCliccabile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_evidenziaPressione)
        impostaColoreTesto(Qt::white);
    QLabel::mousePressEvent(event);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first. Only a left release counts, and black is restored even when the
    // release falls outside.
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_evidenziaPressione)
        impostaColoreTesto(Qt::black);
    // A release dragged off the label emits nothing, so moving away before letting go cancels the
    // click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace ui
