/*
 * Shows a delayed, modal progress window for a delivery and carries the user's cancel back to it.
 * update is called as documents become ready; it shows the window only once DelayMs has passed
 * since construction, refreshes the count, runs pending events so that Annulla can be clicked, and
 * returns false from then on once cancelled.
 */
#include "print/spool/progress_dialog.h"

#include "platform/ui/widgets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace print {

ProgressDialog::ProgressDialog()
{
    // The delay is counted from construction, not from the first update.
    m_clock.start();
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::show()
{
    m_window = std::make_unique<QDialog>();
    QDialog &w = *m_window;
    w.setObjectName(QStringLiteral("PreparazioneStampa"));
    w.setWindowTitle(title());
    w.setWindowModality(Qt::ApplicationModal);
    w.setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto *layout = new QVBoxLayout(&w);
    layout->addWidget(ui::Etichetta(&w, QStringLiteral("LblTitolo"), title()));
    m_label = ui::Etichetta(&w, QStringLiteral("LblDocumenti"));
    layout->addWidget(m_label);
    m_bar = ui::Nominato(new QProgressBar(&w), QStringLiteral("Avanzamento"));
    layout->addWidget(m_bar);
    QPushButton *annulla = ui::Pulsante(&w, QStringLiteral("CmdAnnulla"), QStringLiteral("Annulla"));
    layout->addWidget(annulla, 0, Qt::AlignRight);
    QObject::connect(annulla, &QPushButton::clicked, &w, [this] { m_cancelled = true; });
    // Escape rejects the dialog even without a close button, and counts as a cancel too.
    QObject::connect(&w, &QDialog::rejected, &w, [this] { m_cancelled = true; });
    w.setMinimumWidth(w.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    w.show();
}

bool ProgressDialog::update(int done, int total)
{
    if (m_cancelled)
        return false;
    if (!m_window) {
        if (m_clock.elapsed() < DelayMs)
            return true;
        show();
    }
    m_label->setText(QStringLiteral("Documenti pronti: %1 di %2").arg(done).arg(total));
    m_bar->setRange(0, total);
    m_bar->setValue(done);
    // Without this the click on Annulla would not be handled while the delivery blocks.
    QCoreApplication::processEvents();
    return !m_cancelled;
}

} // namespace print
