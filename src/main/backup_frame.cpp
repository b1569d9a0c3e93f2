/*
 * A group box titled BACKUP that stacks, top to bottom, the button for saving all archives,
 * Label10 and the Menù button, built through the ui helpers under the object name Frame13.
 */
#include "main/backup_frame.h"

#include "platform/ui/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrameBackup::FrameBackup(QWidget *parent)
    : QGroupBox(QStringLiteral("BACKUP"), parent),
      Command8(ui::Pulsante(this, QStringLiteral("Command8"),
                            QStringLiteral("Salva tutti gli archivi, al seguente indirizzo:"))),
      Label10(ui::Etichetta(this, QStringLiteral("Label10"))),
      Command9(ui::Pulsante(this, QStringLiteral("Command9"), QStringLiteral("Menù")))
{
    setObjectName(QStringLiteral("Frame13"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Command8);
    layout->addWidget(Label10);
    layout->addWidget(Command9);
}
