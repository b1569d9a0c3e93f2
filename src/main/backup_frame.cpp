#include "main/backup_frame.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrameBackup::FrameBackup(QWidget *parent)
    : QGroupBox(QStringLiteral("BACKUP"), parent),
      Command8(new QPushButton(QStringLiteral("Salva tutti gli archivi, al seguente indirizzo:"), this)),
      Label10(new QLabel(this)),
      Command9(new QPushButton(QStringLiteral("Menù"), this))
{
    setObjectName(QStringLiteral("Frame13"));
    Command8->setObjectName(QStringLiteral("Command8"));
    Label10->setObjectName(QStringLiteral("Label10"));
    Command9->setObjectName(QStringLiteral("Command9"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Command8);
    layout->addWidget(Label10);
    layout->addWidget(Command9);
}
