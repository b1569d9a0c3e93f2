#pragma once

#include "shared/window_services.h"

#include "judgements/global_judgement.h"
#include "judgements/judgement_box.h"
#include "shared/shown_pupil.h"
#include "shared/state.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class Modscheda2;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class EtichettaCliccabile;
}

// The flexible-model judgement window: the global judgement of the current pupil (RstAlunni)
// composed from the phrases of four areas (ModoFinestra 1 to 3 chooses the variant), fixed
// words, connectives and punctuation, and saved into giudizio with capitals and gender endings
// whenever the user leaves the pupil or the window.
class Fscheda2 : public QWidget {
    Q_OBJECT
public:
    explicit Fscheda2(Modscheda2 &m);

    QPlainTextEdit *RTextB1; // the judgement
    QLabel *Label2;          // the pupil's name
    QLabel *Label4;
    std::vector<ui::EtichettaCliccabile *> Lab8; // the four areas, 0 to 3
    QListWidget *List1;                      // phrases of the current area
    QListWidget *List2;                      // their ordine
    std::vector<ui::EtichettaCliccabile *> Label1; // the fifteen words, 0 to 14
    ui::EtichettaCliccabile *LabelE;
    ui::EtichettaCliccabile *LabelED;
    ui::EtichettaCliccabile *LabelMA;
    ui::EtichettaCliccabile *Labelnon;
    ui::EtichettaCliccabile *Labelpunt;
    ui::EtichettaCliccabile *Labelvirg;
    ui::EtichettaCliccabile *Labelpuntvirg;
    QPushButton *Cmdcancfrase;
    QPushButton *cmdcancello;
    QPushButton *cmdmaiuscole;
    QPushButton *Command1; // "Copia giudizio"
    QPushButton *Command3; // "Incolla giudizio"
    QGroupBox *Frame1;     // "Cerca ALUNNI"
    QPushButton *CmdPrim;
    QPushButton *CmdPrec;
    QPushButton *CmdSucc;
    QPushButton *CmdUlt;
    QPushButton *CMDSTAMPA;
    QPushButton *cmdStampaFoglio;
    QPushButton *Command2; // "Menù"
    QPushButton *CmdEsco;

    // The last insertion: where it came from ("lista" or "no"), the line of the phrase taken last
    // from the lists and that phrase with its blank.
    QString OrigineInserimento;
    qint16 IndiceFrase = 0;
    QString FraseScelta;

    // The variant (1 to 3) and the area (0 to 3) that the window shows, and the phrases of that
    // area: chosen by the menu item that opens it (CaricaIndicatori2) and by her in the window, so
    // that another window's choice never changes what this one composes.
    qint16 ModoFinestra = 0;
    qint16 AreaFinestra = 0;
    Rst RstIndicatori;

    // The menu's choice of variant `modo` and area `area`, which the window takes as its own: fills
    // List1 and List2 with the phrases of that area in that variant.
    void CaricaIndicatori2(qint16 modo, qint16 area);
    // Puts the capitals and the gender endings into the text and stores it into giudizio of the
    // pupil shown, RstAlunni brought back onto him ("*" when empty), with his sex as his row holds it
    // now. A text not typed or composed since the box showed the judgement writes nothing; one typed
    // over a judgement another window stored since is asked about (`modo` Richiesto: the window's own
    // save and print buttons) or given back (DiPassaggio: a move, "Menù", leaving the pupil). False
    // when the row could not be written, or when the pupil shown is not among the rows of RstAlunni;
    // the user has been told and the window stays on the pupil.
    bool SalvaGiudizioFle(Salvataggio modo = Salvataggio::DiPassaggio);

    // The main menu's item chosen while the window may be open: it shows the pupil RstAlunni stands
    // on, unless it holds a judgement typed for him and not saved, which stays; one typed for another
    // pupil is saved when the user says so, or given back.
    void MostraDalMenu();
    // The pupil RstAlunni stands on becomes the pupil shown, with his stored judgement.
    void MostraAlunnoRst();

    // Shows a judgement in place of the text in the box; the last insertion cannot be undone.
    void MostraGiudizio(const QString &testo);

private:
    void CaricaArea();
    void ScegliArea(int area);
    void ColoraAree(int scelta);
    void InserisciFrase(int indice);
    void InserisciParola(const QString &parola);
    void InserisciPunteggiatura(const QString &segno);
    void AnnullaInserimento();
    bool CancellaTutto();
    void SalvaSuRichiesta();
    void Muovi(Spostamento verso);
    void TornaAlMenu();
    void Esci();

    Modscheda2 &m;
    giudizi::CasellaGiudizio *m_casella;
    giudizi::GiudizioGlobale m_giudizio;
};

// Shows the current row of RstAlunni in the flexible-model window (made when it is not there yet):
// the pupil's name in Label2 and the stored judgement in RTextB1, empty when there is none.
void MostraAlunnoScheda(Modscheda2 &m);
