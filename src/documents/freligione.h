#pragma once

#include "shared/shown_pupil.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

#include <QWidget>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace db {
class Recordset;
}

namespace print {
class FWORD;
}

// One window for three tasks on the current term's pupils, chosen by the menu item that opens it
// and kept until it opens again, whatever other windows are opened for meanwhile:
// "Religione", the religion or alternative-activity grade and its note; "Orienta", the orientation
// advice; "diploma", the exam diploma. Each prints for the pupil shown or for the class from him
// on; a whole-class run goes on by pressing the next-pupil and print buttons from code and comes
// out as one print run. Every save, print and step brings RstAlunni back onto the pupil shown.
// The grade, the advice and the exam vote are copies of the pupil's stored fields (CasellaArchivio):
// a box not typed in writes and prints nothing of its own and shows what is stored now, also when
// the window is clicked on.
class FReligione : public QWidget {
    Q_OBJECT
public:
    explicit FReligione(Modscheda2 &m);
    ~FReligione() override;

    // The menu items: the task's panel shown, the menus locked, the first pupil.
    void Apri(const QString &chiamata);
    // The task the window was opened for.
    const QString &modo() const { return m_modo; }
    // Shows the pupil on whom RstAlunni stands in the window's mode, giving the fields the mode
    // uses their defaults. False when the pupil has no sex (the user is told).
    bool Muovirst2();

    void Command1_Click();
    void CMDSTAMPA_Click();
    void CmsStampaClasseRel_Click();
    void CmdStampaOrienta_Click();
    void CmdStampatuttoOrient_Click();
    void CmdAnnulla_Click();

    // The print-service window that prints the orientation advice.
    print::FWORD &Servizio();

    QGroupBox *Frame2;
    QPushButton *CmdPrim;
    QPushButton *CmdPrec;
    QPushButton *CmdSucc;
    QPushButton *CmdUlt;
    QPushButton *CmdEsco;
    QPushButton *CmdAnnulla;

    QGroupBox *Frame1;
    QLabel *LabAlun;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label3;
    QPushButton *Command1;
    QPushButton *CMDSTAMPA;
    QPushButton *CmsStampaClasseRel;

    QGroupBox *Frame3;
    QLabel *Label4;
    QPlainTextEdit *Text3;
    QPushButton *CmdStampaOrienta;
    QPushButton *CmdStampatuttoOrient;

private:
    enum class Verso { Primo, Precedente, Successivo, Ultimo };
    void Muovi(Verso verso);
    // Writes a value into a field of the current row.
    void Scrivi(const QString &campo, const QVariant &valore);
    // RstAlunni back on the pupil shown; otherwise the user is told, ending with `esito`, and a
    // run ends.
    bool Riporta(const QString &esito);
    // The box of the window's mode shows its field as stored now when the user has not typed in it.
    void AggiornaCasella();
    // The box the window's mode shows its field in (the grade, the advice or the exam vote) and
    // that field; none in another mode.
    CasellaArchivio *CasellaDelModo();
    QString CampoDelModo() const;
    // Leaving the pupil shown without saving (a move, "Menù"), his row as stored now: a box typed
    // over a field another window stored since gives the text back and shows what is stored.
    void lascia(const db::Recordset &riga);
    // Whether the box of the mode `modo` holds text typed for a pupil who is still among the rows
    // of the class and term chosen, which the window keeps when its menu item is chosen again.
    bool tieneTesto(const QString &modo);
    // The pupil to print has a sex; otherwise the user is told and a run ends.
    bool SessoPresente();
    // After one pupil of a whole-class run: the next pupil, and the run's button again.
    void Prosegui(QPushButton *pulsante);
    // The databases about to close: the pupil shown, and what the box of the mode holds unsaved.
    void archiviInChiusura();
    // The databases closed and opened again: the pupil RstAlunni stands on is shown again as the
    // files hold him, keeping what was typed for him when he is the pupil shown; otherwise the user
    // is given what was typed.
    void archiviRiaperti();

    // The pupil shown when the databases closed, with what was typed for him in the box of the
    // mode and not saved.
    struct PrimaDellaChiusura {
        RigaMostrata riga;
        std::optional<CasellaArchivio::Scritto> scritto;
    };

    Modscheda2 &m;
    QString m_modo; // the purpose the window was opened for
    CasellaArchivio m_voto;      // Text1, the religion grade
    CasellaArchivio m_consiglio; // Text3 in the orientation mode
    CasellaArchivio m_votoEsame; // Text3 in the diploma mode
    // The pupil shown has no sex: the boxes show nothing of his.
    bool m_senzaSesso = false;
    std::unique_ptr<print::FWORD> m_servizio;
    std::optional<RigaMostrata> m_alunno;
    std::optional<PrimaDellaChiusura> m_primaDellaChiusura;
};
