#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

// The backup frame of the main window (Frame13). The window keeps it hidden: the backup starts by
// pressing Command8 from code.
class FrameBackup : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBackup(QWidget *parent = nullptr);

    QPushButton *Command8;
    QLabel *Label10; // the backup folder
    QPushButton *Command9;
};
