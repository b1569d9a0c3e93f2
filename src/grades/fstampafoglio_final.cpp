// The grade sheet: admission and attendance of the final term, the orientation advice, and the
// ways out of the window.
#include "grades/fstampafoglio.h"
#include "grades/orientation.h"
#include "grades/window_helpers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/admission_sentence.h"
#include "shared/exit.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace voti;

namespace {

// Writes one field of the current pupil's row; on a refusal the row stays as it was, the user is
// told and false comes back.
bool scriviCampo(Modscheda2 &m, const QString &campo, const QString &valore)
{
    // Every step runs inside one try, so a DbError thrown while opening, editing, setting or
    // updating the row ends in the same message to the user, stored in m.Risposta, and a false
    // return.
    db::Recordset *riga = nullptr;
    try {
        riga = &aperto(m.RstAlunni);
        riga->edit();
        riga->setValue(campo, valore);
        riga->update();
        return true;
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Il dato non è stato salvato: ") + e.message());
        return false;
    }
}

} // namespace

// The field is written to the database first; StampaAmmesso, the sheet's flag, the frame and the
// admission sentence change only after that write succeeds, so a refused write leaves the screen
// and the state as they were.
void FStampaFoglio::CmdAmmesso_Click(bool ammesso)
{
    // This brings RstAlunni back onto the pupil the sheet shows, so the field goes into his row
    // and not into whatever row the recordset last stood on.
    if (!foglioDellAlunnoCorrente())
        return;
    const QString valore = ammesso ? QStringLiteral("si") : QStringLiteral("no");
    if (!scriviCampo(m, QStringLiteral("ammesso"), valore))
        return;
    m.StampaAmmesso = valore;
    m_foglio.ammesso = ammesso;
    mostraAmmissione();
    ComponiTestoAmmissione(m);
    LabFinale->setText(TestoLabFinale(m));
}

void FStampaFoglio::Command1_Click()
{
    if (!foglioDellAlunnoCorrente())
        return;
    // The button toggles the stored choice. With regular attendance on the sheet
    // (frequenzaNonLegale false), nonLegale becomes true, the message asks the user to confirm
    // irregular attendance, and "no" is stored. With irregular attendance on the sheet, the
    // message asks about regular attendance and "si" is stored.
    const bool nonLegale = !m_foglio.frequenzaNonLegale;
    m.Risposta = ui::MsgBox(
        nonLegale ? QStringLiteral("Sei sicuro? L'alunno NON ha conseguito una frequenza di almeno tre quarti "
                                   "dell’orario annuale? Clicca su OK per confermare la frequenza irregolare(... e "
                                   "quindi bocciare). Clicca su Annulla per annullare. ")
                  : QStringLiteral("La frequenza è stata regolare?. Clicca su Annulla per annullare. "),
        ui::Buttons::OkCancel);
    // Only Cancel stops here; OK goes on to the write.
    if (m.Risposta == ui::Cancel)
        return;
    const QString valore = nonLegale ? QStringLiteral("no") : QStringLiteral("si");
    if (!scriviCampo(m, QStringLiteral("frequenza"), valore))
        return;
    m.StampaFrequenza = valore;
    m_foglio.frequenzaNonLegale = nonLegale;
    mostraAmmissione();
}

// If reading the stored advice fails, only the DbError's message appears; the frames are already
// switched and Text2 keeps its previous text.
void FStampaFoglio::MostraGiudizioOrientativo()
{
    // The keypad and the criteria belong to the grades, whose buttons this mode hides; the advice
    // takes their place.
    Frame2->hide();
    Frame3->hide();
    Frame1->show();
    for (QWidget *w : std::initializer_list<QWidget *>{CmdAlSEG, CmdAlPREC, CmdInseriscoVoti, Command7, CmdMedieVoti,
                                                       Label1, CmdSalvaVoti, CMDSTAMPA})
        w->hide();
    try {
        mostraConsiglio(LeggiConsiglio(m, true));
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
    }
}

void FStampaFoglio::mostraConsiglio(const QString &salvato)
{
    // An advice typed and left with "Menù" stays for its pupil; for another it is given back.
    if (m_consiglio.scritta() && m_alunnoConsiglio && m_alunno && LoStessoAlunno(m, *m_alunnoConsiglio, *m_alunno)) {
        m_consiglio.aggiorna(salvato);
    } else {
        // Advice typed for another pupil goes to DaiTestiNonConservati under that pupil's name
        // before Text2 shows the new pupil's stored advice.
        if (m_consiglio.scritta() && m_alunnoConsiglio)
            DaiTestiNonConservati(m, m_alunnoConsiglio->nomeAlunno(),
                                  {m_consiglio.daRestituire()},
                                  QStringLiteral("La finestra «Valutazioni disciplinari» mostra ora il consiglio "
                                                 "orientativo di ")
                                      + LabAlunno->text());
        m_consiglio.mostra(salvato);
    }
    // Remembering the pupil now shown gives the next call the pupil to compare against when it
    // decides whether typed advice belongs to him.
    m_alunnoConsiglio = m_alunno;
}

void FStampaFoglio::spostaConsiglio(bool avanti)
{
    // The order matters. The sheet is put back on its pupil and leaving him is agreed first, then
    // his advice is saved, and only then does the recordset move. A failed save returns early, so
    // the sheet stays on the same pupil.
    if (!foglioDellAlunnoCorrente() || !lasciaAlunno())
        return;
    try {
        SalvaConsiglio(m, m_consiglio, m_alunno ? m_alunno->nomeAlunno() : m.NomeAlunno, Salvataggio::DiPassaggio);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Il consiglio orientativo non è stato salvato: ") + e.message());
        return;
    }
    db::Recordset &alunni = *m.RstAlunni;
    SpostaAlunno(m, alunni, avanti ? Spostamento::Successivo : Spostamento::Precedente);
    // The header is rebuilt for the pupil just reached before his advice is read. LeggiConsiglio
    // is called here with false, where MostraGiudizioOrientativo passes true.
    CreaFoglioSenzaVoti();
    try {
        mostraConsiglio(LeggiConsiglio(m, false));
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
    }
}

void FStampaFoglio::Command2_Click()
{
    if (!foglioDellAlunnoCorrente() || !lasciaAlunno())
        return;
    try {
        SalvaConsiglio(m, m_consiglio, m_alunno ? m_alunno->nomeAlunno() : m.NomeAlunno, Salvataggio::Richiesto);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Il consiglio orientativo non è stato salvato: ") + e.message());
        return;
    }
    // This runs only after the save succeeds: the status-bar name is rebuilt from the row's
    // trimmed surname and name, and then the window hides.
    const db::Recordset &riga = *m.RstAlunni;
    m.NomeAlunno = Rifila(riga.text(QStringLiteral("cognome"))) + QLatin1Char(' ')
                   + Rifila(riga.text(QStringLiteral("nome")));
    AggiornaBarraStato(m);
    hide();
}

void FStampaFoglio::CmdScrittura_Click()
{
    if (!lasciaAlunno())
        return;
    // Before the window hides, the text typed in the judgement box and the advice box is passed to
    // RestituisciAllaChiusura together with the shown pupil's name.
    m_giudizio.allaChiusura(m, m_alunno);
    RestituisciAllaChiusura(m, *this, LabAlunno->text(), {&m_giudizio.casella(), &m_consiglio});
    MostraFinestraPrincipale(m);
    AbilitaMenu(m, this);
    hide();
}

void FStampaFoglio::CmdEsco_Click()
{
    // lasciaAlunno runs first, so a Cancel or a refused save keeps the program open on the pupil.
    if (!lasciaAlunno())
        return;
    ChiudiProgramma(m);
}

