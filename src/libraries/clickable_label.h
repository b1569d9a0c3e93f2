#pragma once

#include <QLabel>

namespace libraries {

// A label that works as a button, as the editors' labels for choosing a table, for help, for the
// main menu and for leaving do: a click with the left button emits clicked().
class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString &testo = QString(), QWidget *parent = nullptr);

    // The background behind the text.
    void impostaSfondo(const QColor &colore);
    QColor sfondo() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace libraries
