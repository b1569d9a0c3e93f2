#pragma once

#include "grades/averages.h"
#include "grades/keypad.h"
#include "grades/sheet_model.h"
#include "print/judgement_draft.h"
#include "shared/shown_pupil.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace ui {
class EtichettaCliccabile;
}
class Modscheda2;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The grade sheet: one pupil of the current class (the current row of RstAlunni) for the current
// term, with a grade box per subject row of the site's report-card layout, the means, the
// admission and attendance choice of the final term, and the orientation-advice mode. One instance
// per state (Modscheda2::finestra), never destroyed; its keypad, criteria and means last as long.
//
// Ways in:
// - grade entry ("Inserisci Valutazioni Disciplinari", "Stampa ATTESTATO", the judgement windows'
//   sheet button): PreparaStampaFoglio;
// - orientation advice ("Scrivi Consigli Orientativi"): PreparaStampaFoglio, then
//   MostraGiudizioOrientativo;
// - certificate print from a judgement window: PreparaStampaFoglio with Foglio::Nascosto (the sheet
//   is built, not shown), then CMDSTAMPA pressed.
// Whether the sheet shows is the caller's to say.
enum class Foglio { Mostrato, Nascosto };

class FStampaFoglio : public QWidget {
    Q_OBJECT
public:
    explicit FStampaFoglio(Modscheda2 &m);

    // Builds the sheet of the current pupil with the grade buttons and, in the final term, the
    // admission frame and sentence; shows the window unless the certificate print wants it hidden.
    void PreparaStampaFoglio(Foglio foglio = Foglio::Mostrato);
    // Switches the prepared sheet to the orientation advice of the current pupil.
    void MostraGiudizioOrientativo();

    // Builds the sheet of the current pupil.
    void CreaFoglio();
    // Fills the header alone, for the orientation advice.
    void CreaFoglioSenzaVoti();
    // Stores the sheet into the pupil's row; false, after telling the user, when nothing was stored.
    // `modo` says whether a grade typed over one stored elsewhere since is asked about (the sheet's
    // own save) or given back (the save on leaving the pupil).
    bool SalvaVoti(Salvataggio modo);

    // The print button: the report card of the pupil on the sheet, or in print mode 9 his
    // end-of-year certificate; the whole-class button does the same for him and the pupils after.
    void CMDSTAMPA_Click();
    void Command7_Click();
    // The certificate road of print mode 9: the checks of the sheet, the layout question while no
    // layout is chosen, the certificate printer, and during a whole-class run the next pupil.
    void StampaAttestati();

    // The rows and header as the sheet shows them (RigheFoglioVoti), what the certificate printers
    // read; a grade box's or the judgement box's text, typed or set, changes them.
    const FoglioVoti &RigheFoglioVoti() const { return m_foglio; }
    // Whether the window is on screen with something else than the grades of `alunno`: another
    // pupil's, or the orientation advice.
    bool MostraAltroChe(const std::optional<RigaMostrata> &alunno) const;
    // True while its certificate road prints (StampaAttestati).
    bool StampaInCorso() const { return m_stampaInCorso; }

    // Window state.
    TastierinoVoti Tastierino;
    CriteriMedieSede Criteri;
    std::optional<double> ValoreMedia; // the plain mean of the last save of the run
    double ValoreMediaCompensata = 0;

    // Header.
    QLabel *LabTit, *LabNomeScuola, *LabIndir, *Label9, *LabDirSco, *Label6, *LabAnno, *LabQuad;
    QLabel *LabAlunno, *LabClasse, *LabSezione, *Label3, *Label4, *Label5, *Label10, *Label2;
    // Subject rows 0 to 21.
    std::vector<QLabel *> Label7;
    std::vector<QLineEdit *> Text1;
    QLabel *Label13;
    QPlainTextEdit *TxtGiudizio;
    QLabel *Label8, *Label17, *LabMediaComp;
    ui::EtichettaCliccabile *LabMedia;
    QLabel *Label1;
    QPushButton *CmdInseriscoVoti, *CmdSalvaVoti, *CMDSTAMPA, *Command7, *CmdMedieVoti;
    QPushButton *CmdAlPREC, *CmdAlSEG, *CmdScrittura, *CmdEsco;
    // Keypad.
    QGroupBox *Frame2;
    std::vector<QPushButton *> CmdVoto;
    QPushButton *CMDLetterale, *CmdNumerico;
    QLabel *Label16;
    // Averages criteria.
    QGroupBox *Frame3;
    std::vector<ui::EtichettaCliccabile *> Label25;
    QLabel *Label26, *Label29, *Label30;
    QPushButton *CmdOKmedie;
    // Orientation advice.
    QGroupBox *Frame1;
    QPlainTextEdit *Text2;
    QListWidget *List1;
    ui::EtichettaCliccabile *Label11, *Label12, *Label14, *Label15, *Label27, *Label28;
    QLabel *Label18;
    QPushButton *Command2, *Command3, *Command5, *Command6;
    // Admission and attendance.
    QGroupBox *Framebocciato;
    QPushButton *CmdAmmesso, *CmdNONAmmesso, *Command1;
    QLabel *LabFinale;

private:
    void creaControlli();
    void disponiControlli();
    void collegaEventi();

    void mostraRighe();
    void mostraIntestazione();
    // The judgement box shows the judgement of the pupil just built. One typed for `prima`, the
    // pupil shown before, stays when he is the pupil shown and his judgement is the one it showed
    // (BozzaGiudizio); otherwise it is given back.
    void mostraGiudizio(const std::optional<RigaMostrata> &prima);
    void mostraCriteri();
    void mostraAmmissione();
    void mostraTasti();
    void coloraCaselle();
    // The keypad put away and its entry ended: the next key goes into the first row of an entry
    // begun anew.
    void chiudiTastierino();
    // Coming back to the window, or the databases opened again: the boxes not typed in, and the
    // admission and attendance buttons, show what another window or an import stored meanwhile.
    void seguiArchivio();
    // The advice of the pupil the sheet shows, stored as `salvato`, into Text2.
    void mostraConsiglio(const QString &salvato);
    void applicaFineAnno();

    // RstAlunni brought back onto the pupil the sheet shows, before anything is written, printed or
    // stepped from; false when he cannot be found, after telling the user that `esito`.
    bool foglioDellAlunnoCorrente(const QString &esito = NienteSalvato);
    void ricordaAlunno();
    // Before the sheet leaves its pupil (a move, "Menù", "Esco", closing, a new preparation): when
    // a grade typed differs from what is stored, asks whether to save the pupil's grades. Yes
    // saves; No puts the stored grades back in the boxes; Cancel, offered when `annullabile`,
    // keeps the pupil. False when the sheet is to stay on the pupil (Cancel, or a save refused).
    bool lasciaAlunno(bool annullabile = true);

    void CmdInseriscoVoti_Click();
    void CmdVoto_Click(int tasto);
    void CMDLetterale_Click();
    void CmdNumerico_Click();
    void CmdSalvaVoti_Click();
    void CmdAlSEG_Click();
    void CmdAlPREC_Click();
    void spostaAlunno(bool avanti);
    void CmdMedieVoti_Click();
    void Label25_Click(int etichetta);
    void CmdOKmedie_Click();
    void LabMedia_Click();
    void CmdAmmesso_Click(bool ammesso);
    void Command1_Click();
    void spostaConsiglio(bool avanti);
    void Command2_Click();
    void CmdScrittura_Click();
    void CmdEsco_Click();

    // One certificate of the road: printed (the printer returned), ended by the user, or
    // interrupted by a failure after its message.
    // Trattenuto: the school's template had no place for a value, and the run's report names the
    // pupil; a whole-class run goes on.
    enum class EsitoAttestato { Stampato, Trattenuto, Finito, Interrotto };
    EsitoAttestato stampaAttestato();
    // A certificate came out with the judgement the box holds.
    void stampatoIlGiudizio();

    Modscheda2 &m;
    FoglioVoti m_foglio;
    print::BozzaGiudizio m_giudizio; // TxtGiudizio
    CasellaArchivio m_consiglio; // Text2, the orientation advice
    std::optional<RigaMostrata> m_alunnoConsiglio; // the pupil whose advice Text2 shows
    VotiMemorizzati m_votiMemorizzati; // the grades as built or last stored
    std::optional<RigaMostrata> m_alunno;
    bool m_stampaInCorso = false;
};

// The sheet that prints a judgement window's certificate while the grade sheet is on screen with
// another pupil or his advice: made apart and never shown, so that the one on screen keeps its pupil
// and what was typed in it.
class FoglioDiStampa : public FStampaFoglio {
    Q_OBJECT
public:
    explicit FoglioDiStampa(Modscheda2 &m);
};

// The sheet whose certificate road prints: the one a judgement window prints from while it does,
// otherwise the grade sheet of the state. The certificate printers read its rows.
FStampaFoglio &FoglioCheStampa(Modscheda2 &m);
// A judgement window's certificate of the pupil RstAlunni stands on (print mode 9), through his sheet
// built without showing it: the grade sheet of the state, unless it is on screen with something else
// (MostraAltroChe), which it keeps showing.
void StampaAttestatoDalGiudizio(Modscheda2 &m);

// The sheet of the state, prepared for the current pupil (PreparaStampaFoglio).
void PreparaStampaFoglio(Modscheda2 &m, Foglio foglio = Foglio::Mostrato);
