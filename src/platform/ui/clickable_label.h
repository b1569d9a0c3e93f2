#pragma once

#include <QLabel>

namespace ui {

// A label that works as a button, as the windows' phrase, area, term and command labels do: a
// click with the left button emits clicked(); a disabled label does not answer.
class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString &testo = QString(), QWidget *parent = nullptr);

    // The background behind the text.
    void impostaSfondo(const QColor &colore);
    QColor sfondo() const;

    // Shows the text in white while the button is held down on the label, black otherwise.
    void evidenziaPressione();
    // Keeps the text in `colore`, pressed or not.
    void coloreTestoFisso(const QColor &colore);
    QColor coloreTesto() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void impostaColoreTesto(const QColor &colore);
    bool m_evidenziaPressione = false;
};

} // namespace ui
