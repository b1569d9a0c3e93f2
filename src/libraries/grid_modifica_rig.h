#pragma once

#include "libraries/editor_services.h"
#include "shared/state.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace libraries {
class ControlloDati;
class GrigliaDati;
class ModelloTabella;
} // namespace libraries

// The editor of the eight phrase tables of the rigid model and of the exam: a grid over the chosen
// table (group 20 hidden), re-sorting, check and repair, and the printed list. It opens in the edit
// mode (the list of tables to edit) or in the print mode (the list of tables to print and "Stampa").
class GridModificaRig : public QWidget {
    Q_OBJECT
public:
    explicit GridModificaRig(Modscheda2 &m);

    // How the main menu shows it: edit mode, with the data control's bar, or print mode, with
    // "Stampa" off until a table is chosen to print. The chosen table stays as it was; after "Menù"
    // the window starts afresh on classeAq1.
    void ApriInModifica();
    void ApriInStampa();
    // A printer for the printed lists in place of the program's (a recording one in the tests).
    void impostaStampante(printer::Printer *stampante);

    libraries::GrigliaDati *DataGrid2;
    libraries::ControlloDati *Adodc2;
    QGroupBox *Frame1;
    QComboBox *ComboStampa;
    QPushButton *CmdStamp;
    QGroupBox *Frame2;
    QComboBox *ComboModifica;
    QPushButton *Command2;
    QPushButton *Command3;
    QLabel *Label3;
    QPushButton *Cmdaiuto;
    QPushButton *CmdAnnulla;
    QPushButton *CmdEsco;

    // The chosen table, 0 to 7 in the order of the lists.
    int IndiceTabella = 0;
    // Every row of the chosen table, group 20 included, by tipo and ordine.
    Rst RstDescrittori;
    QString TitoloGriglia;
    QString TestoGriglia;

    void Form_Load();
    // A table chosen in the edit list (also by the menu entries of the exam tables).
    void ComboModifica_Click(int indice);
    // A table chosen in the print list.
    void ComboStampa_Click(int indice);
    void Command2_Click();
    void Command3_Click();
    void CmdStamp_Click();
    // Builds the printed list of the chosen table and prints it.
    void StampaBis();
    void Cmdaiuto_Click();
    void CmdAnnulla_Click();
    void CmdEsco_Click();

private:
    // The grid on table `indice`; false, saying why, when it cannot show it: it stays on its table.
    bool apriTabella(int indice);
    // RstDescrittori opened again on the chosen table, after the grid has written what it holds.
    bool apriDescrittori();
    void rileggi();

    Modscheda2 &m;
    libraries::ModelloTabella *m_modello;
    libraries::ServizioStampa m_stampa;
    bool m_chiusa = false;
};
