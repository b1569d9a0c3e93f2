#pragma once

#include "classes/pupil_register.h"
#include "shared/shown_pupil.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

#include <QWidget>
#include <optional>

class ModelloRegistro;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QToolButton;

// The pupil register of the class and term current when it was opened: a grid of the term's rows
// (grid column k + 1 is field k of the class table) and, below it, the editing controls bound to
// the current pupil. It stays on that class and term while the menus open others (its label names
// the class); a class deleted meanwhile is refused with a message.
// A change typed into a control is stored when the control is left (or a list entry is chosen);
// the rows are then read again, in their order, and the pupil current and the one selected stay so,
// found by their rows' identities. A click on a cell or on the left border chooses the pupil the
// grid showed there when the mouse was pressed, whatever the store it sets off reorders. When the
// databases are closed and opened again (a backup, an import, the class imported anew), it reads
// its rows again and finds the pupil of its boxes and the one selected in the grid by key, keeping
// what was typed and not stored; typed over a field the reopening changed, leaving the box asks
// whether to replace it, and a move or "Menù" keeps it and gives the text back (CasellaArchivio,
// ConfrontoArchivio). It also carries the panel that makes the rows of the later terms (Frame2).
// One instance per state (Modscheda2::finestra).
class frmAggiornaAlunni : public QWidget {
    Q_OBJECT
public:
    explicit frmAggiornaAlunni(Modscheda2 &m);
    ~frmAggiornaAlunni() override;

    // Shows the window, modeless, across the screen, with the caption of the face on show.
    void mostra(const QString &didascalia);

    // The full register and the names-only register, opened on the current class and term: the
    // rows read again, the controls enabled accordingly, the columns of each on show.
    void MostraGrid();
    void SoloGlobale();
    // Every column hidden but the fixed one.
    void AzzeraColonne();
    // The checks on leaving, on every row of the term.
    void ControllaReligione();

    void Cmdvisualizza_Click();
    void CmdAggiungi_Click();
    void CmdElimina_Click();
    void CmdCopiaCol_Click();
    void Cmdaiuto_Click();
    void cmdmenu_Click();
    void cmsESCO_Click();
    void CmdCrea2o3oTQ_Click();
    void Command1_Click();

    // A cell selected in the grid, numbered as the grid numbers it (pupil rows from 1, the field
    // columns from 1): its pupil, once what the boxes hold is stored, becomes the current one and
    // his cell in that column the selected one.
    void selezionaCella(int riga, int colonna);
    // The pupil the controls show, counted from 0 among the rows of the grid; -1 for none.
    int rigaCorrente() const { return m_corrente; }
    // The width the grid gives a grid column now, in twips (0 for a hidden column).
    int larghezzaColonna(int colonna) const;

    QGroupBox *Frame2; // the later-terms panel
    QPushButton *CmdCrea2o3oTQ;
    QPushButton *Command1;
    QLabel *Label3;

    QTableView *MSFlexGrid1;
    QWidget *Data1; // the navigation bar
    QToolButton *Data1Primo, *Data1Precedente, *Data1Seguente, *Data1Ultimo;

    QGroupBox *Frame1;
    QLabel *Label1, *Label6, *Label7, *Label8, *Label4, *Label9, *Label11, *Label12, *Label10, *Label13, *Label14;
    QLineEdit *TxtNome, *TxtNom2, *TxtNascita, *TxtDove, *Text4, *TxtOpz1, *TxtOpz2, *TxtOpz3, *TxtOpz4,
        *TxtIndirizzo, *TxtResidenza;
    QComboBox *ComboSEX, *Combo2LS, *ComboREL;
    QLabel *Label5; // the class
    QLabel *Label2;
    QPushButton *Cmdvisualizza, *CmdAggiungi, *CmdElimina, *CmdCopiaCol, *Cmdaiuto, *cmdmenu, *cmsESCO;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Legame {
        QWidget *controllo;
        QString campo;
    };

    void collega(QPushButton *pulsante, void (frmAggiornaAlunni::*gestore)());
    void creaControlli();

    // Data1: reads the rows again; the pupil of the row `resta` identifies stays current when he is
    // still there; otherwise the pupil of the selected row, or else the first pupil. The selected row
    // is found again by its identity too; gone, nothing is selected.
    void leggiRighe(const std::optional<db::Bookmark> &resta = std::nullopt);
    // Reads the rows again staying on the current pupil.
    void rileggi();
    void vaiA(int riga);
    void mostraCorrente();
    // Stores what control `casella` (its index in m_legami) holds, when typed in, into the current
    // pupil's row, as `confronto` decides over a field the rows read again show changed. A value the
    // field refuses is told and the stored one shown again; a row that cannot be written is told and
    // the text stays in the box: false then.
    bool registra(int casella, ConfrontoArchivio &confronto);
    // The control left: its own store, which asks before it replaces a field changed since.
    void registraCasella(int casella);
    // Stores what the controls hold and was not stored yet, `modo` deciding over a field changed
    // since; false at the first that cannot be.
    bool registraInSospeso(Salvataggio modo);
    QString nomeCorrente() const;
    // Whether the class the register was opened on is still in the archive; `avvisa` tells the user
    // when it is not.
    bool classePresente(bool avvisa);
    // Whether the later-terms panel still stands on the class, term and site it was opened for;
    // the user is told when it does not.
    bool pannelloSullaSuaClasse();
    void applicaLarghezze();
    void abilitaDettagli(bool abilitati);
    void torna();
    void lasciaRighe();
    void creaTerminiETorna(void (*crea)(Modscheda2 &));
    void archiviInChiusura();
    void archiviRiaperti();
    // The cell the buttons act on, in the grid's numbering from 0; none until a cell is selected, or
    // when the selected row is past the last pupil.
    QModelIndex cellaSelezionata() const;
    // The grid's current cell and highlight on that cell.
    void mostraSelezione();
    // The highlight alone on it: the grid highlights the cell a key moves to before the move is
    // handled.
    void evidenziaSelezione();
    // Forgets a selected cell whose column the grid no longer shows.
    void lasciaSelezioneNascosta();
    // The rows put on grid row `riga` (from 0); false past them.
    bool righeSu(int riga) const;
    // A pupil of the grid as the user saw him: his row's identity, which no store changes, and his
    // name as the grid showed it.
    struct AlunnoDellaGriglia {
        db::Bookmark identita;
        QString nome;
    };
    // The pupil of grid row `riga` (from 0); nothing past the rows.
    std::optional<AlunnoDellaGriglia> alunnoDellaGriglia(int riga) const;
    // "Cognome Nome" as grid row `riga` (from 0) shows them.
    QString nomeNellaGriglia(int riga) const;
    // A press on grid row `riga` (from 0; -1 below the rows), in grid column `colonna`.
    void premuta(int riga, int colonna);
    // The pupil pressed on or moved to becomes the current one and his cell in grid column `colonna`
    // the selected one, once what the boxes hold is stored: found by his row's identity in the rows
    // the store read again. Not found, nobody is chosen in his place, and the user is told.
    void scegli(const std::optional<AlunnoDellaGriglia> &alunno, int colonna);
    // The pupil of grid row `riga` (from 0), recorded as every window records the pupil it shows
    // (RigaCorrente); the rows are left on his.
    std::optional<RigaMostrata> alunnoDellaRiga(int riga) const;
    // The grid row of that pupil in the rows read again; -1 when he is not among them.
    int rigaDellAlunno(const std::optional<RigaMostrata> &alunno) const;

    // What the register stood on when the databases closed.
    struct PrimaDellaChiusura {
        std::optional<RigaMostrata> corrente;
        std::optional<RigaMostrata> selezionato;
        QList<std::optional<CasellaArchivio::Scritto>> scritti; // what each control held typed, as m_legami
    };
    std::optional<PrimaDellaChiusura> m_primaDellaChiusura;

    Modscheda2 &m;
    ClasseRegistro m_registro;
    Rst m_righe;
    ModelloRegistro *m_modello;
    QList<Legame> m_legami;
    QList<CasellaArchivio> m_caselle; // the controls' copies of the current pupil's fields, as m_legami
    QMap<int, int> m_larghezze; // grid column -> twips
    int m_corrente = -1;
    std::optional<int> m_rigaSelezionata;
    qint16 m_colonnaSelezionata = 0;
    bool m_aggiornando = false;
    bool m_registrando = false; // a control left again while its store asks or tells is let be
};
