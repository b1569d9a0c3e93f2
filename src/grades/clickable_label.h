#pragma once

#include <QLabel>

namespace voti {

// A label that answers a click, as the sheet's criteria labels, its mean and its phrase labels do.
class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString &testo = QString(), QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace voti
