#pragma once

#include "documents/librone_model.h"
#include "shared/shown_pupil.h"

#include <QWidget>

class Modscheda2;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The register certificates: in the last term of the year, one pupil of the current class at a time
// (the current row of RstAlunni) in the minimal view (Frame1, FlagModello true) or in the complete
// view with the subject lines and judgements of every term (Frame3), and the certificate printed for
// that pupil or for every pupil from that one to the end of the class. Before a pupil shows, the
// missing data of the row are reported and the admission, second language, address and residence
// get their defaults, stored at once. The main window hides while this one is open. Every print and
// step first finds the pupil shown again by his key among the class's rows as they are now.
class fLIBRONE : public QWidget {
    Q_OBJECT
public:
    explicit fLIBRONE(Modscheda2 &m);

    // Opens the window in the view FlagModello selects, on the pupil RstAlunni stands on. The window
    // keeps that view, whatever the certificate of competences writes into FlagModello meanwhile.
    void Apri();
    // Shows the pupil of the current row with the checks and defaults; false when a missing sex or
    // judgement stops the display (the lines are then emptied, none is left from another pupil).
    bool MuoviRst22();

    QGroupBox *Frame1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label15;
    QPlainTextEdit *Text1;

    QGroupBox *Frame3;
    QLabel *Label7, *Label8, *Label9, *Label16, *Label10, *Label11, *Label13, *Label12;
    QListWidget *List1, *List2, *List3;
    QPlainTextEdit *Text2, *Text3, *Text4;

    QPushButton *CmdStampaOrienta, *CmdStampatuttoOrient;
    QGroupBox *Frame2;
    QPushButton *CmdPrim, *CmdPrec, *CmdSucc, *CmdUlt;
    QPushButton *CmdAnnulla, *CmdEsco;

private:
    bool m_minimo = false; // the minimal view
    void CmdPrec_Click();
    void CmdSucc_Click();
    void CmdStampaOrienta_Click();
    void CmdStampatuttoOrient_Click();
    void CmdAnnulla_Click();
    void Sposta(void (*passo)(Modscheda2 &));
    // Before a step or a print: RstAlunni read again over the class and term of the pupil shown, so
    // that no pupil removed in the register meanwhile is read, and brought onto him by his key (his
    // values loaded again). When he is gone the window shows the pupil in his place; when another
    // class or term was chosen it does nothing. False then, the user told why (ending with `esito`).
    bool Riporta(const QString &esito);
    // The third column shows with trimesters only.
    void DisponiGiudizi();
    // Prints the certificate of the current row; false when the pupil cannot be printed (no sex).
    bool StampaAlunno();
    // The next pupil of a whole-class run; false when the run ends.
    bool AlunnoSuccessivoDellaCorsa();
    void Mostra(const VistaLibrone &vista);
    void Didascalie();

    Modscheda2 &m;
    std::optional<RigaMostrata> m_alunno; // the pupil shown
};
