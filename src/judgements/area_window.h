#pragma once

#include "shared/state.h"

#include <QString>
#include <QWidget>

class Modscheda2;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace giudizi {

class CasellaGiudizio;

// What the rigid-model window and the exam window have in common: a phrase table divided into
// titled areas, the phrases of the current area with their numbers beside them, the opening words
// of the area, and a judgement composed by clicking phrases, each appended with one blank after it
// and the area's opening words once before its first phrase; automatic advance to the next area,
// one level of undo, clearing, copy and paste. The window is made once and only hidden, so its
// state lasts for the whole run.
class FinestraAree : public QWidget {
    Q_OBJECT
public:
    ~FinestraAree() override;

    QListWidget *List3;     // area titles
    QListWidget *List1;     // phrases of the current area
    QListWidget *List2;     // their positions, 0, 1, 2 ...
    QLabel *LabINIZIO;      // opening words not yet inserted
    QLabel *Label2;         // the pupil's name
    QPlainTextEdit *RTextB1; // the judgement
    QPushButton *CmdAvanzamento;
    QPushButton *Cmdcancfrase;
    QPushButton *cmdcancello;
    QPushButton *Command1; // "Copia giudizio"
    QPushButton *Command3; // "Incolla giudizio"
    QPushButton *cmdmaiuscole;
    QGroupBox *Frame1; // "Cerca ALUNNI"
    QPushButton *CmdPrim;
    QPushButton *CmdPrec;
    QPushButton *CmdSucc;
    QPushButton *CmdUlt;
    QPushButton *CMDSTAMPA;
    QPushButton *Command2; // "Menù"
    QPushButton *CmdEsco;

    qint16 IndiceFrase = 0;    // position in List1 of the phrase clicked last
    QString FraseScelta;       // text of the last insertion
    QString Avanzamento = QStringLiteral("si"); // "si" while the automatic advance is on
    QString InizioArea;        // opening words of the current area as loaded
    int NumRigheTabella = 0;   // rows of the whole table when the area list was built
    int NumAree = 0;           // titles in the area list

    // The phrase table and the area that the window shows, and the rows of that area. Its callers
    // choose the table when they open it or she picks one for it (CaricaIndicatori); from then on
    // only the window changes them, so that another window's choice never changes what this one
    // composes or saves.
    qint16 ModoFinestra = 0; // the table: rigid 1 to 6, exam 1 (interview) or 2 (final judgement)
    qint16 AreaFinestra = 0; // from 0
    Rst RstIndicatori;

    // The caller's choice of table `modo` and area `area`, which the window takes as its own: loads
    // the phrases and the opening words of that area into List1, List2 and LabINIZIO.
    void CaricaIndicatori(qint16 modo, qint16 area);
    // The area list of the window's table into List3, its first area current.
    void Titoli();

    // Shows a judgement in place of the text in the box; the last insertion cannot be undone.
    void MostraGiudizio(const QString &testo);
    CasellaGiudizio &casella() { return *m_casella; }

protected:
    FinestraAree(Modscheda2 &m, const QString &nome);

    // The loader of the window's table: opens RstIndicatori on the rows of area AreaFinestra, or
    // leaves the rows it held for an area that cannot be opened.
    virtual void ApriArea() = 0;
    // The table whose titles Titoli lists ("" when there is none).
    virtual QString TabellaAree() const = 0;
    // The opening words as shown, from the inizio of the area's first row.
    virtual QString ParoleIniziali(const QString &inizio) const { return inizio; }
    // Called when a phrase is clicked, before it goes in.
    virtual void PrimaDellaFrase() {}

    // Loads area AreaFinestra of the window's own table.
    void CaricaArea();
    // RstIndicatori on the rows of area AreaFinestra of `tabella`; for an area past the 21st the
    // rows stay as they were.
    void ApriTabella(const QString &tabella);
    // A click on the title at `posizione` of List3: that area becomes current and is loaded.
    void ScegliArea(int posizione);
    // "Cancello tutto il testo" up to reloading area 0; false when the user answers No.
    bool CancellaTutto();
    void AbilitaFrasi(bool abilitate);

    Modscheda2 &m;
    // The inizio of the current area's first row, as read from the table.
    QString InizioLetto;
    // Rows of the window that the two windows fill with their own controls.
    QBoxLayout *m_rigaAlunno;
    QBoxLayout *m_rigaComandi;

private:
    // The area list of the window's own table into List3; false, after a message, when the table
    // cannot be read.
    bool LeggiTitoliAree();
    // The databases opened again, perhaps with another library of phrases: the area list and the
    // current area's phrases read again.
    void RileggiFrasi();
    void InserisciFrase(int indice);
    void AnnullaInserimento();
    void ScambiaAvanzamento();
    void IncollaGiudizio();
    // List3 shows `posizione` as the current area, without the click.
    void EvidenziaArea(int posizione);

    CasellaGiudizio *m_casella;
    // Of the last insertion: its area, and what LabINIZIO showed before it.
    qint16 m_areaInserimento = 0;
    QString m_inizioPrimaInserimento;
};

} // namespace giudizi
