#pragma once

#include "libraries/editor_services.h"
#include "shared/state.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class EtichettaCliccabile;
}

namespace libraries {
class ControlloDati;
class GrigliaDati;
class ModelloTabella;
} // namespace libraries

// The editor of the twelve phrase tables of the flexible model: one table at a time in a grid,
// chosen by its area and variant label; renumbering, re-sorting and the printed list of a variant.
// Reserved rows (ordine 200 and above) are never shown.
class GridModificaFLES : public QWidget {
    Q_OBJECT
public:
    explicit GridModificaFLES(Modscheda2 &m);

    // How the main menu shows it; after "Menù" it starts afresh on the first table.
    void Apri();
    // A printer for the printed lists in place of the program's (a recording one in the tests).
    void impostaStampante(printer::Printer *stampante);

    libraries::ControlloDati *Adodc4;
    libraries::GrigliaDati *DataGrid4;
    QLabel *Label3;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label6;
    QLabel *Label10;
    ui::EtichettaCliccabile *LabSA1, *LabSA2, *LabSA3;
    ui::EtichettaCliccabile *LabRES1, *LabRES2, *LabRES3;
    ui::EtichettaCliccabile *LabCOGA1, *LabCOGA2, *LabCOGA3;
    ui::EtichettaCliccabile *LabCOGB1, *LabCOGB2, *LabCOGB3;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Cmdaiuto;
    QPushButton *CMDSTAMPA;
    QGroupBox *Frame1;
    QPushButton *cmdprimo;
    QPushButton *cmdsecondo;
    QPushButton *cmdterzo;
    QPushButton *CmdAnnulla;
    QPushButton *CmdEsci;

    // The text of the printed list being built.
    QString TestoStampa;

    // The label of an area (0 to 3) and variant (1 to 3).
    ui::EtichettaCliccabile *etichetta(int area, int modo) const;
    // The table on show.
    const QString &tabella() const { return m_tabella; }

    void Form_Load();
    // A click on a variant label: its table in the grid.
    void Etichetta_Click(int area, int modo);
    // "Aggiusta l'ordine dei numeri": the rows shown numbered 0, 1, 2, ... in the order shown.
    void Command1_Click();
    // "Applica spostamenti": the table read again in the order of its numbers.
    void Command2_Click();
    void Cmdaiuto_Click();
    void CMDSTAMPA_Click();
    // "Modo 1", "Modo 2", "Modo 3" of the print frame.
    void StampaModo(int modo);
    void CmdAnnulla_Click();
    void CmdEsci_Click();

private:
    void mostraTabella(int area, int modo);

    Modscheda2 &m;
    libraries::ModelloTabella *m_modello;
    libraries::ServizioStampa m_stampa;
    std::array<std::array<ui::EtichettaCliccabile *, 3>, 4> m_etichette{};
    QString m_tabella;
    int m_area = 0; // the label of the table shown
    int m_modo = 1;
    bool m_chiusa = false;
};
