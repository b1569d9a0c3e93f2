#pragma once

#include <QLabel>

namespace giudizi {

// A label that works as a button: a click with the left mouse button emits clicked(). Unless told
// otherwise, it shows its text in white while the button is held down on it and in black again when
// the button is released.
class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString &testo, QWidget *parent = nullptr);

    // The label's background, painted behind the text.
    void impostaSfondo(const QColor &colore);
    // A label that keeps its text colour while pressed shows it in `colore`.
    void coloreTestoFisso(const QColor &colore);
    QColor sfondo() const;
    QColor coloreTesto() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void impostaColoreTesto(const QColor &colore);
    bool m_evidenziaPressione = true;
};

} // namespace giudizi
