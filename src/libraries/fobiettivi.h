#pragma once

#include "libraries/editor_services.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

#include <QWidget>
#include <array>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ui {
class EtichettaCliccabile;
}

namespace libraries {
class CasellaObiettivi;
class ControlloDati;
class GrigliaDati;
class ModelloTabella;
} // namespace libraries

// The objective editor: for one school level at a time, the official list of the chosen subject or
// topic in a grid and, in a text box, the objectives chosen for that subject in the level's
// selection table; "SALVA" stores the box. It prints one subject's page or all the objectives
// chosen for the level. The level and the save mode belong to the window.
class FObiettivi : public QWidget {
    Q_OBJECT
public:
    explicit FObiettivi(Modscheda2 &m);

    // How the main menu shows it: the level of the current class (GradoScuola, AnnoCorso) chosen,
    // the print choice hidden, the save mode "matrice"; when it is open already, it only comes to
    // the front. After "M E N U'" it starts afresh.
    void Apri();
    // A printer for the prints in place of the program's (a recording one in the tests).
    void impostaStampante(printer::Printer *stampante);

    QPushButton *Command7; // level 0
    QPushButton *Command3; // level 1
    QPushButton *Command4; // level 2
    QPushButton *Command5; // level 3
    QPushButton *Command6; // level 4
    QGroupBox *Frame1;
    std::vector<QPushButton *> Command1; // subjects with a list, 0 to 12
    QPushButton *cmdEdAffet, *cmdEdAliment, *cmdEDAmbient, *cmdEdCit, *cmdEdSalute, *cmdEdStrad;
    QPushButton *CmdEdConv, *CmdInformatica, *CmdNuova1, *CmdNuova2, *CmdNuova3;
    QPushButton *CmdOpz1, *CmdOpz2, *CmdOpz3, *CmdOpz4;
    QPushButton *CmdOraalt;
    libraries::CasellaObiettivi *Text1;
    QPushButton *Command2; // "SALVA"
    libraries::GrigliaDati *DataGrid1;
    libraries::ControlloDati *Adodc3;
    QGroupBox *Frame2;
    std::array<QRadioButton *, 2> Option1{};
    ui::EtichettaCliccabile *Label1; // help
    ui::EtichettaCliccabile *Label2; // back to the main menu
    ui::EtichettaCliccabile *Label4; // end
    ui::EtichettaCliccabile *Label5; // print choice

    // The level being edited, 0 to 4; -1 until a level button is pressed.
    int Livello = -1;
    // The selection column that a save in mode "matrice" writes.
    QString CampoMateria;
    // The save mode: "matrice", "convi", "inform", "nuova1" to "nuova3", "opzionale1" to
    // "opzionale4", "oraalt" or "oralt".
    QString ModoSalvataggio;
    // The list shown in the grid (the data control's record source).
    QString SorgenteDati;
    Rst RstSelLivello;
    Rst RstSelezione;
    QString TestoStampa;

    // The level button of a level (0 to 4).
    QPushButton *pulsanteLivello(int livello) const;

    void Form_Load();
    void Livello_Click(int livello);
    void Command1_Click(int indice);
    // The topic buttons, in the order cmdEdAffet, cmdEdAliment, cmdEDAmbient, cmdEdCit,
    // cmdEdSalute, cmdEdStrad.
    void Tema_Click(int tema);
    // The subjects without a list, in the order CmdEdConv, CmdInformatica, CmdNuova1 to CmdNuova3,
    // CmdOpz1 to CmdOpz4.
    void SenzaLista_Click(int materia);
    void CmdOraalt_Click();
    // A double-click in the grid: the clicked cell's text added to the box after one blank.
    void DataGrid1_DblClick();
    void Command2_Click();
    void Label5_Click();
    void Option1_Click(int indice);
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    // FlagComune: whether RstSelezione has a field named exactly "oraalt".
    void ControllaCampi();

private:
    bool livelloScelto();
    void mostraLista(const QString &lista);
    void apriSelezione();
    void coloraMaterie(int scelta);
    // The column of the level's selection row that Text1 edits (the save writes it); "" for none.
    QString colonnaTesto() const;
    // Text1 shows `valore`, the column as stored; a column without text shows `seVuoto` ("*" for
    // the level's Italian, "" otherwise) when it holds nothing at all.
    void mostraTesto(const QVariant &valore, const QString &seVuoto = QString());
    // The column as stored now, as Text1 would show it.
    QString testoArchiviato();

    Modscheda2 &m;
    // Text1 over its column: a save writes only what was typed, and a box not typed in shows what
    // the column holds now (a library copied in, another window's save).
    CasellaArchivio m_testo;
    QString m_seVuoto;
    bool m_livelloAperto = false; // the level's selection row was open when the databases closed
    libraries::ModelloTabella *m_modello;
    libraries::ServizioStampa m_stampa;
    bool m_chiusa = false;
};
