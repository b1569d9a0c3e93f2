#pragma once

#include <QPushButton>

namespace print {

// A button whose long caption wraps onto more lines instead of widening the window (the print
// buttons' captions name the whole print mode).
class PulsanteACapo : public QPushButton {
public:
    using QPushButton::QPushButton;
    static QPushButton *crea(QWidget *genitore, const QString &nome, const QString &didascalia);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int altezzaTesto(int larghezza) const;
};

} // namespace print
