#pragma once

#include "shared/window_services.h"

#include "judgements/admission_recipient.h"
#include "judgements/area_window.h"
#include "judgements/global_judgement.h"
#include "shared/shown_pupil.h"

#include <optional>

// The rigid-model judgement window: the global judgement of the current pupil (RstAlunni) composed
// from one of the six rigid phrase tables (ModoFinestra 1 to 6) and saved into giudizio with
// the gender endings. Driven by the exam admission window (ModoAmmissione) it composes admission
// judgements for that window's candidate instead and hands them over on saving.
class FschedaRIGID : public giudizi::FinestraAree {
    Q_OBJECT
public:
    explicit FschedaRIGID(Modscheda2 &m);

    QPushButton *cmdStampaFoglio; // "Inserisco le valutazioni disciplinari"
    QPushButton *CmdAMMISS;       // "torna a Giudizi Ammissione"

    // The loaders of the six tables: RstIndicatori on the rows of area AreaFinestra (0 to 20).
    void Aq1();
    void Aq2();
    void Aq3();
    void Bq1();
    void Bq2();
    void Bq3();

    // Puts the gender endings into the text and saves it: into giudizio of the pupil shown, RstAlunni
    // brought back onto him (empty text as "*"), with his sex as his row holds it now, or in admission
    // mode hands it to the admission window (Consegna; `modo` Richiesto is "SALVO"). A text not
    // typed or composed since the box showed the judgement writes nothing; one typed over a judgement
    // another window stored since is asked about (`modo` Richiesto: the window's own save and print
    // buttons) or given back (DiPassaggio: a move, "Menù", leaving the pupil). False when the row
    // could not be written, or when the pupil shown is not among the rows of RstAlunni; the user has
    // been told and the window stays on the pupil.
    bool SalvaGiudizio(Salvataggio modo = Salvataggio::DiPassaggio);

    // The main menu's item chosen while the window may be open: it shows the pupil RstAlunni stands
    // on, unless it holds a judgement typed for him and not saved, which stays; one typed for another
    // pupil is saved when the user says so, or given back.
    void MostraDalMenu();
    // The pupil RstAlunni stands on becomes the pupil shown, with his stored judgement.
    void MostraAlunnoRst();

    // Shows the pupil RstAlunni stands on, saving nothing. The admission window, which takes the
    // current pupil along with its own candidates, brings this window along while it composes for
    // it: the box and the name are then the candidate's, which ComponiPer sets. Stepping forward
    // opens the first area again.
    void MostraAlunnoCorrente(bool avanti);

    // The controls of the two modes: opened from the main menu (normal) or by the exam admission
    // window, `destinatario` (admission, where printing, moving by hand, the grade sheet and clearing
    // are off). The window keeps its mode until one of them opens it again.
    void ModoNormale();
    void ModoAmmissione(DestinatarioAmmissione &destinatario);
    bool ComponeAmmissione() const { return m_ammissione; }

    // In admission mode: the candidate the admission window shows, the one the text is composed
    // for (his name in Label2, his sex for the endings). The box starts empty for him, since what
    // is composed goes after the admission judgement the admission window already shows; but what
    // was composed for him and not handed over stays, and what was composed for another candidate
    // and not handed over is given back, naming him.
    void ComponiPer(const std::optional<RigaMostrata> &candidato, const QString &nome);
    const std::optional<RigaMostrata> &Candidato() const { return m_candidato; }
    // Whether the box holds a text composed for `candidato` and not handed over.
    bool TieneTestoPer(const RigaMostrata &candidato) const;
    // The text the box holds, which the admission window could not take or which the window is
    // about to drop, given back in one message naming the candidate it was composed for and opened
    // by `motivo` ("%1" stands for him); it then counts as handed over. Nothing for an empty box.
    void RestituisciComposto(const QString &motivo);

protected:
    void ApriArea() override;
    QString TabellaAree() const override;

private:
    void Muovi(Spostamento verso);
    // In admission mode, the text to the admission window for the candidate it is composed for, with
    // the endings of his sex as his row holds it now. A passing step (a move, "Menù", "Esco") hands
    // nothing once the text was handed over or given back; "SALVO" (`richiesta`) always does.
    void Consegna(bool richiesta);
    // In admission mode, whether the box holds what was composed for the candidate and not handed
    // over.
    bool daConsegnare() const;
    giudizi::GiudizioGlobale m_giudizio;
    bool m_ammissione = false;
    DestinatarioAmmissione *m_destinatario = nullptr; // in admission mode
    std::optional<RigaMostrata> m_candidato;          // in admission mode
    // The text last handed to the admission window, or given back; none since the box started
    // for the candidate.
    std::optional<QString> m_consegnato;
    void TornaAlMenu();
    void Esci();
};

// Shows the current row of RstAlunni in the rigid-model window (made when it is not there yet):
// the pupil's name in Label2 and the stored judgement in RTextB1, empty when there is none.
void MostraAlunnoSchedaRigid(Modscheda2 &m);
