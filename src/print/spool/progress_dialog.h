#pragma once

#include "print/spool/conversion.h"

#include <QElapsedTimer>
#include <memory>

class QDialog;
class QLabel;
class QProgressBar;

namespace print {

// "Preparazione della stampa…": appears when a delivery takes more than a moment, with the
// documents ready of all and Annulla. While it shows, the rest of the program takes no input;
// before, the program simply waits.
class ProgressDialog : public ConversionProgress {
public:
    ProgressDialog();
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog &) = delete;
    ProgressDialog &operator=(const ProgressDialog &) = delete;

    static constexpr int DelayMs = 700;
    static QString title() { return QStringLiteral("Preparazione della stampa…"); }

    bool update(int done, int total) override;

private:
    void show();

    QElapsedTimer m_clock;
    std::unique_ptr<QDialog> m_window;
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
    bool m_cancelled = false;
};

} // namespace print
