#pragma once

#include "shared/window_services.h"

#include "judgements/area_window.h"
#include "judgements/reopened_judgement.h"
#include "shared/shown_pupil.h"

#include <optional>

// The rigid-model judgement window: the global judgement of the current pupil (RstAlunni) composed
// from one of the six rigid phrase tables (ModoDescrittori 1 to 6) and saved into giudizio with
// the gender endings. Driven by the exam admission window (ModoAmmissione) it composes admission
// judgements for that window's candidate instead and hands them over on saving.
class FschedaRIGID : public giudizi::FinestraAree {
    Q_OBJECT
public:
    explicit FschedaRIGID(Modscheda2 &m);

    QPushButton *cmdStampaFoglio; // "Inserisco le valutazioni disciplinari"
    QPushButton *CmdAMMISS;       // "torna a Giudizi Ammissione"

    // The loaders of the six tables: RstIndicatori on the rows of area AreaCorrente (0 to 20).
    void Aq1();
    void Aq2();
    void Aq3();
    void Bq1();
    void Bq2();
    void Bq3();

    // Puts the gender endings into the text and saves it: into giudizio of the pupil shown, RstAlunni
    // brought back onto him (empty text as "*"), or in admission mode to the admission window, with
    // the endings of its candidate. False when the row could not be written, or when the pupil shown
    // is not among the rows of RstAlunni; the user has been told and the window stays on the pupil.
    bool SalvaGiudizio();

    // The current row of RstAlunni becomes the pupil shown, the only one whose row saves write.
    void RicordaAlunno();

    // Shows the pupil RstAlunni stands on, saving nothing: the admission window, which takes the
    // current pupil along with its own candidates, brings this window along while it composes for
    // it, then names the candidate (ComponiPer). Stepping forward opens the first area again.
    void MostraAlunnoCorrente(bool avanti);

    // The controls of the two modes: opened from the main menu (normal) or by the exam admission
    // window (admission, where printing, moving by hand, the grade sheet and clearing are off). The
    // window keeps its mode, whatever the other windows write into Chiamata meanwhile.
    void ModoNormale();
    void ModoAmmissione();
    bool ComponeAmmissione() const { return m_ammissione; }

    // In admission mode: the candidate the admission window shows, the one the text is composed
    // for (his name in Label2, his sex for the endings). The box starts empty for him, since what
    // is composed goes after the admission judgement the admission window already shows.
    void ComponiPer(const std::optional<RigaMostrata> &candidato, const QString &nome);

signals:
    // A save in admission mode: the text to append to the admission judgement (one blank and the
    // composed text, "*" when empty).
    void accodaAmmissione(const QString &testo);

protected:
    void ApriArea() override;
    QString TabellaAree() const override;

private:
    void Muovi(Spostamento verso);
    std::optional<RigaMostrata> m_alunno;
    bool m_ammissione = false;
    std::optional<RigaMostrata> m_candidato; // in admission mode
    giudizi::GiudizioAllaRiapertura m_riapertura;
    void ApriTabella(const QString &tabella);
    void TornaAlMenu();
    void Esci();
};

// Shows the current row of RstAlunni in the rigid-model window (made when it is not there yet):
// the pupil's name in Label2 and the stored judgement in RTextB1, empty when there is none.
void MostraAlunnoSchedaRigid(Modscheda2 &m);
