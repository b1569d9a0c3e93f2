#pragma once

#include <QGroupBox>

class QLineEdit;
class QPushButton;

// The password frame of the main window (Frame3): the password typed, and during a change the
// previous one below it.
class FramePassword : public QGroupBox {
    Q_OBJECT
public:
    explicit FramePassword(QWidget *parent = nullptr);

    static const QString DidascaliaAvvio;
    static const QString CambioPrimoPasso;
    static const QString CambioSecondoPasso;

    QPushButton *CmdCambioPass;
    QLineEdit *TXTverificaPass;
    QLineEdit *TXTpassword;
    QPushButton *CmdEntra;
};
