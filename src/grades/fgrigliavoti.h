#pragma once

#include <QWidget>

class Modscheda2;
class QPushButton;
class QTableWidget;
namespace printer {
class Printer;
}

// The grade grid of the current class and term: one row per pupil, one column per subject of the
// site's report-card layout, the mean and, when religion is outside the layout, the religion
// grade; it prints on one A4 landscape sheet. One instance per state (Modscheda2::finestra).
//
// The menu items "Mostra GRIGLIA delle valutaz. disciplinari" and "Stampa GRIGLIA delle valutaz.
// discipl." lock the main menus (DisabilitaMenu), call ScriviGrid and show the window.
class FGrigliaVoti : public QWidget {
    Q_OBJECT
public:
    explicit FGrigliaVoti(Modscheda2 &m);

    // Fills the grid from the current class and site; RstAlunni stands on the first pupil after.
    void ScriviGrid();
    // The databases opened again: the grid shown is filled again from its class as the files now
    // hold it, RstAlunni staying on its pupil; when the menus stand on another class or term, it
    // closes.
    void archiviRiaperti();

    // Prints on the given printer instead of the program's (tests).
    void impostaStampante(printer::Printer *stampante);
    void CMDSTAMPA_Click();
    // Prints the grid as it stands, reduced where needed to the width of the sheet.
    void Stampa(printer::Printer &stampante);

    QTableWidget *MSFlexGrid1;
    QPushButton *CMDSTAMPA, *CmdTorno, *CmdEsco;

private:
    void CmdTorno_Click();
    void CmdEsco_Click();

    Modscheda2 &m;
    printer::Printer *m_stampante = nullptr;
    QString m_classe; // the class and term the grid was filled from
    int m_termine = 0;
};
