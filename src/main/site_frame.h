#pragma once

#include "main/sites.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The site frame of the main window (Frame6): the fields of a site, the list of the other sites,
// and the buttons that confirm or leave it. The window decides what each mode enables.
class FrameSede : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameSede(QWidget *parent = nullptr);

    // Shows a site's values in the boxes.
    void mostra(const DatiSede &dati);
    // The values the boxes hold, as typed.
    DatiSede dati() const;

    QComboBox *Combo11; // titolosc
    QLineEdit *Text3;   // nomesc
    QLineEdit *Text4;   // indirizzosc
    QLineEdit *Text7;   // cittascuola
    QLineEdit *Text5;   // dirigentesc
    QComboBox *Combo1;  // trimquad
    QComboBox *Combo3;  // grado
    QLineEdit *Text6;   // aliassede
    QLabel *Label4;
    QComboBox *Combo2;  // the sites
    QPushButton *CmdOK;
    QPushButton *Command3;
};
