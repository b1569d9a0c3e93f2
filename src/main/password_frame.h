#pragma once

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The password frame of the main window (Frame3): the password typed, and during a change the
// previous one below it. When the site it waits for is one the program took because no site the
// user entered was left, the list above the password lets her name the site she enters.
class FramePassword : public QGroupBox {
    Q_OBJECT
public:
    explicit FramePassword(QWidget *parent = nullptr);

    static const QString DidascaliaAvvio;
    static const QString CambioPrimoPasso;
    static const QString CambioSecondoPasso;

    QLabel *LabelSede;
    QComboBox *ComboSede;
    QPushButton *CmdCambioPass;
    QLineEdit *TXTverificaPass;
    QLineEdit *TXTpassword;
    QPushButton *CmdEntra;
};
