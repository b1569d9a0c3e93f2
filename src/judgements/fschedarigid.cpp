/*
 * The rigid-model window's behaviour in its two modes. In normal mode, showing, saving and leaving
 * a pupil go through m_giudizio (GiudizioGlobale) on RstAlunni's row. In admission mode,
 * SalvaGiudizio hands the text to m_destinatario through Consegna, and m_consegnato records what
 * was last handed over or given back, so that passing steps do not hand the same text twice.
 * Moves, "Menù" and "Esco" all save first and stop when the save fails. The archive closing and
 * reopening signals and window activation refresh the box only in normal mode.
 */
#include "judgements/fschedarigid.h"

#include "grades/fstampafoglio.h"
#include "judgements/descriptor_areas.h"
#include "judgements/judgement_box.h"
#include "judgements/judgement_store.h"
#include "judgements/judgement_text.h"
#include "judgements/window_helpers.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "print/print_setup.h"
#include "shared/exit.h"
#include "shared/state.h"
#include "shared/window_events.h"
#include "shared/window_services.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace giudizi;

FschedaRIGID::FschedaRIGID(Modscheda2 &m)
    : FinestraAree(m, QStringLiteral("FschedaRIGID")),
      cmdStampaFoglio(ui::Pulsante(this, QStringLiteral("cmdStampaFoglio"),
                                   QStringLiteral("Inserisco le valutazioni disciplinari"))),
      CmdAMMISS(ui::Pulsante(this, QStringLiteral("CmdAMMISS"), QStringLiteral("torna a Giudizi Ammissione"))),
      m_giudizio(m, RTextB1, casella(), *this)
{
    setWindowTitle(QStringLiteral("Giudizio globale - Modello rigido"));
    // cmdStampaFoglio goes right after CMDSTAMPA, and CmdAMMISS right before Command2, in the
    // command row.
    m_rigaComandi->insertWidget(m_rigaComandi->indexOf(CMDSTAMPA) + 1, cmdStampaFoglio);
    m_rigaComandi->insertWidget(m_rigaComandi->indexOf(Command2), CmdAMMISS);
    // The window starts in normal mode until ModoAmmissione is called.
    ModoNormale();

    // The capitals button is just a requested save, since the transformation is applied while
    // saving.
    connect(cmdmaiuscole, &QPushButton::clicked, this, [this] { SalvaGiudizio(Salvataggio::Richiesto); });
    connect(cmdcancello, &QPushButton::clicked, this, [this] {
        // Saving runs only when CancellaTutto returns true.
        if (CancellaTutto())
            SalvaGiudizio(Salvataggio::Richiesto);
    });
    connect(CmdPrim, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Primo); });
    connect(CmdPrec, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Precedente); });
    connect(CmdSucc, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Successivo); });
    connect(CmdUlt, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Ultimo); });
    connect(cmdStampaFoglio, &QPushButton::clicked, this, [this] {
        // Printing happens only after a successful save; a refused save leaves the window on the
        // pupil.
        if (SalvaGiudizio(Salvataggio::Richiesto))
            PreparaStampaFoglio(this->m);
    });
    connect(CMDSTAMPA, &QPushButton::clicked, this, [this] {
        if (SalvaGiudizio(Salvataggio::Richiesto))
            print::StampaSchedaDaGiudizio(this->m);
    });
    connect(Command2, &QPushButton::clicked, this, &FschedaRIGID::TornaAlMenu);
    connect(CmdEsco, &QPushButton::clicked, this, &FschedaRIGID::Esci);
    // Composing for the admission window, the box holds no judgement of RstAlunni's row.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, [this] { m_giudizio.chiusura(!m_ammissione); });
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, [this] { m_giudizio.riapertura(); });
    // On activation the box is reloaded from the archive only in normal mode, because in admission
    // mode it holds the candidate's text rather than RstAlunni's judgement.
    AllAttivazione(*this, [this] {
        if (!m_ammissione)
            m_giudizio.aggiornaDallArchivio();
    });
}

void FschedaRIGID::Aq1() { ApriTabella(TabellaRigida(1)); }
void FschedaRIGID::Aq2() { ApriTabella(TabellaRigida(2)); }
void FschedaRIGID::Aq3() { ApriTabella(TabellaRigida(3)); }
// The B loaders continue the numbering, so Bq1 to Bq3 open tables 4 to 6.
void FschedaRIGID::Bq1() { ApriTabella(TabellaRigida(4)); }
void FschedaRIGID::Bq2() { ApriTabella(TabellaRigida(5)); }
void FschedaRIGID::Bq3() { ApriTabella(TabellaRigida(6)); }

void FschedaRIGID::ApriArea()
{
    // A ModoFinestra outside 1 to 6 opens no table.
    switch (ModoFinestra) {
    case 1: Aq1(); break;
    case 2: Aq2(); break;
    case 3: Aq3(); break;
    case 4: Bq1(); break;
    case 5: Bq2(); break;
    case 6: Bq3(); break;
    default: break;
    }
}

QString FschedaRIGID::TabellaAree() const
{
    return TabellaRigida(ModoFinestra);
}

bool FschedaRIGID::SalvaGiudizio(Salvataggio modo)
{
    // The phrases are disabled before either branch, even when the save then fails.
    AbilitaFrasi(false);
    if (m_ammissione) {
        // Admission mode always reports success, because Consegna reports no failure.
        Consegna(modo == Salvataggio::Richiesto);
        return true;
    }
    return m_giudizio.salva(modo, InserisciDesinenze);
}

void FschedaRIGID::Consegna(bool richiesta)
{
    // A passing step hands over only what was composed and not handed over yet: nothing composed
    // adds no "*" to his judgement.
    const QString testo = RTextB1->toPlainText();
    // For example, after "Esco" hands over text T, m_consegnato is T, so a following move returns
    // here; "SALVO" hands T over again.
    if (!richiesta && (testo.trimmed().isEmpty() || testo == m_consegnato))
        return;
    // The endings follow his sex as the register holds it now, corrected since he was shown or not.
    if (const Rst riga = m_candidato ? RigaArchiviata(m, *m_candidato) : nullptr)
        IgnoraErrori([&] { m_candidato->sesso = riga->text(QStringLiteral("sex")); });
    // The box is rewritten through the casella so that the last insertion follows the new endings;
    // the transformed text is then read back from RTextB1.
    casella().Trasforma(InserisciDesinenze(RTextB1->toPlainText(), SessoMostrato(m_candidato)));
    // Accoda still gets the previous m_consegnato, before the next line overwrites it.
    m_destinatario->Accoda(m_candidato, RTextB1->toPlainText(), m_consegnato, richiesta);
    m_consegnato = RTextB1->toPlainText();
}

void FschedaRIGID::MostraDalMenu()
{
    // Admission mode gives back any text not yet handed over and then shows the pupil. Normal mode
    // returns early when m_giudizio keeps the text typed for that same pupil.
    if (m_ammissione) {
        if (daConsegnare())
            RestituisciComposto(QStringLiteral("La finestra «") + windowTitle()
                                + QStringLiteral("» torna al giudizio globale"));
    } else if (!m_giudizio.daMostrareDalMenu([this] { return SalvaGiudizio(Salvataggio::Richiesto); })) {
        return;
    }
    MostraAlunnoRst();
}

void FschedaRIGID::ModoNormale()
{
    m_ammissione = false;
    m_destinatario = nullptr;
    m_candidato.reset();
    // Whether CMDSTAMPA is enabled is left to AbilitaStampaScheda, unlike the other controls,
    // which are simply enabled.
    print::AbilitaStampaScheda(m, *CMDSTAMPA);
    cmdStampaFoglio->setEnabled(true);
    Frame1->setEnabled(true);
    cmdcancello->setEnabled(true);
    CmdAMMISS->setVisible(false);
}

void FschedaRIGID::ModoAmmissione(DestinatarioAmmissione &destinatario)
{
    // m_candidato is not set here; ComponiPer sets it.
    m_ammissione = true;
    m_destinatario = &destinatario;
    CMDSTAMPA->setEnabled(false);
    Frame1->setEnabled(false);
    cmdStampaFoglio->setEnabled(false);
    cmdcancello->setEnabled(false);
    CmdAMMISS->setVisible(true);
}

void FschedaRIGID::ComponiPer(const std::optional<RigaMostrata> &candidato, const QString &nome)
{
    // Example: with text for A not handed over, ComponiPer(B) gives it back naming A, opened by a
    // message naming B, then empties the box. ComponiPer(A) instead keeps the text.
    if (!candidato || !TieneTestoPer(*candidato)) {
        if (daConsegnare())
            RestituisciComposto(QStringLiteral("La finestra «") + windowTitle() + QStringLiteral("» compone ora per ")
                                + nome);
        // Cleared before the box is emptied, so that for the new candidate any non-empty text
        // counts as not handed over.
        m_consegnato.reset();
        MostraGiudizio(QString());
    }
    m_candidato = candidato;
    Label2->setText(nome);
    AbilitaFrasi(true);
}

bool FschedaRIGID::daConsegnare() const
{
    // Blank text gives false. Text equal to m_consegnato gives false. Non-empty text with
    // m_consegnato empty gives true.
    return m_ammissione && m_candidato && !RTextB1->toPlainText().trimmed().isEmpty()
           && RTextB1->toPlainText() != m_consegnato;
}

bool FschedaRIGID::TieneTestoPer(const RigaMostrata &candidato) const
{
    // daConsegnare comes first, which guarantees m_candidato is set before it is dereferenced.
    return daConsegnare() && LoStessoAlunno(m, *m_candidato, candidato);
}

void FschedaRIGID::RestituisciComposto(const QString &motivo)
{
    // An empty box leaves m_consegnato as it was.
    if (RTextB1->toPlainText().trimmed().isEmpty())
        return;
    DaiTestiNonConservati(m, m_candidato ? m_candidato->nomeAlunno() : Label2->text(),
                          {QStringLiteral("Giudizio d'ammissione composto: ") + RTextB1->toPlainText()}, motivo);
    // Once this is recorded, daConsegnare is false until the text changes.
    m_consegnato = RTextB1->toPlainText();
}

void FschedaRIGID::Muovi(Spostamento verso)
{
    // A passing save; if it fails, the pupil is not moved.
    if (!SalvaGiudizio())
        return;
    // Move errors are ignored, and the window then shows whichever row RstAlunni stands on.
    IgnoraErrori([&] { SpostaAlunno(m, aperto(m.RstAlunni), verso); });
    MostraAlunnoCorrente(verso == Spostamento::Successivo);
}

void FschedaRIGID::MostraAlunnoCorrente(bool avanti)
{
    // Each step ignores its own errors, so the phrases are always enabled again.
    IgnoraErrori([&] { CaricaDatiAlunno(m); });
    if (!m_ammissione)
        IgnoraErrori([&] { MostraAlunnoRst(); });
    AbilitaFrasi(true);
    // The first area is reopened only when stepping forward and when List3 has entries.
    if (avanti && List3->count() > 0)
        ScegliArea(0);
}

void FschedaRIGID::TornaAlMenu()
{
    if (m_ammissione) {
        if (!SalvaGiudizio())
            return;
    } else if (!m_giudizio.lascia(InserisciDesinenze)) {
        return;
    }
    hide();
    MostraFinestraPrincipale(m);
    AbilitaMenu(m, this);
}

void FschedaRIGID::Esci()
{
    if (!SalvaGiudizio())
        return;
    // Composing for the admission window, the text handed over is stored there too, as the other
    // mode stores the global judgement, before the program ends.
    if (m_ammissione && !m_destinatario->SalvaPerUscire(m_candidato))
        return;
    ChiudiProgramma(m);
}

void FschedaRIGID::MostraAlunnoRst()
{
    Label2->setText(DatiAlunnoSchedaRigid(m).nome);
    // Also records the pupil shown, which later saves return to.
    m_giudizio.mostraAlunnoCorrente();
}

void MostraAlunnoSchedaRigid(Modscheda2 &m)
{
    m.finestra<FschedaRIGID>().MostraAlunnoRst();
}
