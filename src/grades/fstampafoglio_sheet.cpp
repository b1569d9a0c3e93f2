// The grade sheet: building and showing a pupil's sheet, the keypad, saving, the averages criteria
// and moving between pupils.
#include "platform/ui/clickable_label.h"
#include "grades/fstampafoglio.h"
#include "grades/grade_scale.h"
#include "grades/sheet_save.h"
#include "grades/window_helpers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "print/print_setup.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace voti;

// Shows one pupil's grade sheet and lets it be edited. Grades are keyed through Tastierino, and
// the means criteria are toggled through Criteri. CreaFoglio builds m_foglio from the shared state
// m and the current RstAlunni row, and the mostra* helpers paint the widgets from it. m_alunno
// records which pupil the sheet belongs to, and m_votiMemorizzati holds the stored grades that
// edits are compared with. Before a save or a move, foglioDellAlunnoCorrente puts RstAlunni back
// on that pupil, and lasciaAlunno asks what to do with unsaved grades. SalvaVoti stores the
// grades, refreshes the stored copy and the means, and spostaAlunno steps to another pupil and
// rebuilds the sheet.
void FStampaFoglio::PreparaStampaFoglio(Foglio foglio)
{
    // The caller goes on with the sheet it asked for, so there is no staying on the old pupil here;
    // saving him brings RstAlunni back onto him, and then onto the pupil asked for.
    std::optional<RigaMostrata> chiesto = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
    // Not cancellable: the pupil is either saved or his typed grades are dropped, so the result is
    // not needed.
    lasciaAlunno(false);
    // Saving may move RstAlunni, so it is put back on the row that was current on entry before
    // that row's sheet is built.
    RiportaAlunniSullAlunnoMostrato(m, chiesto, NessunoSpostamento);
    Frame1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{CmdAlSEG, CmdAlPREC, CmdInseriscoVoti, CmdSalvaVoti, CMDSTAMPA,
                                                       Command7, CmdMedieVoti})
        w->show();
    print::AbilitaStampaScheda(m, *CMDSTAMPA);
    print::AbilitaStampaScheda(m, *Command7);
    LabFinale->clear();
    CreaFoglio();
    // If the year-end read fails, p keeps its default-constructed values, and those set the failed
    // frame and label.
    PreparazioneFoglio p;
    try {
        p = PreparaFineAnnoFoglio(m);
    } catch (const db::DbError &) {
        // A year-end part that cannot be read leaves the sheet without it.
    }
    Framebocciato->setVisible(p.periodoFinale);
    LabFinale->setText(p.labFinale);
    // The hidden mode still builds and fills the whole sheet but never shows or raises the window,
    // and it leaves Label13 as it was.
    if (foglio == Foglio::Nascosto)
        return;
    Label13->setVisible(p.mostraLabel13);
    show();
    raise();
}

void FStampaFoglio::CreaFoglio()
{
    // Copied before ricordaAlunno replaces m_alunno, so that mostraGiudizio can tell whether the
    // pupil changed and deal with a judgement being typed.
    const std::optional<RigaMostrata> prima = m_alunno;
    // An entry begun on the sheet before never goes on into this one's rows.
    chiudiTastierino();
    Criteri.assicuraSede();
    for (QWidget *w : std::initializer_list<QWidget *>{LabTit, LabNomeScuola, LabIndir, CmdSalvaVoti, Label1})
        w->show();
    try {
        m_foglio = CreaFoglioVoti(m);
        // The row current in RstAlunni right after the build becomes the sheet's owner, and later
        // saves return to it.
        ricordaAlunno();
        // This is the baseline that lasciaAlunno compares the shown grades against to decide
        // whether anything was typed.
        m_votiMemorizzati = MemorizzaVoti(m, m_foglio);
    } catch (const db::DbError &e) {
        // An empty sheet that belongs to no pupil, so that nothing can be saved from it.
        m_foglio = FoglioVoti();
        m_alunno.reset();
        // Both copies come from the empty sheet itself, so the shown grades match the stored ones.
        m_votiMemorizzati = {VotiDelFoglio(m_foglio), VotiDelFoglio(m_foglio)};
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile preparare la scheda dell'alunno: ") + e.message());
    }
    // Building a sheet excludes the religion outside the layout from the means again.
    Criteri.imposta(m_foglio.etichettaReligione, false);
    // Runs after Criteri.imposta, so the criteria labels are coloured with the religion choice
    // just reset.
    mostraRighe();
    mostraCriteri();
    mostraIntestazione();
    mostraGiudizio(prima);
    mostraAmmissione();
    LabMedia->setText(m_foglio.media);
    LabMediaComp->setText(m_foglio.mediaCompensata);
    for (QWidget *w : std::initializer_list<QWidget *>{LabMedia, Label8, LabMediaComp, Label17})
        w->show();
}

void FStampaFoglio::CreaFoglioSenzaVoti()
{
    const std::optional<RigaMostrata> prima = m_alunno;
    for (QWidget *w : std::initializer_list<QWidget *>{LabTit, LabNomeScuola, LabIndir})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{LabMedia, Label8, LabMediaComp, Label17, Label1})
        w->hide();
    CaricaIntestazione(m, m_foglio);
    ricordaAlunno();
    // The grade rows left in the sheet are hidden and belong to no pupil now: nothing to save.
    m_votiMemorizzati = {VotiDelFoglio(m_foglio), VotiDelFoglio(m_foglio)};
    mostraIntestazione();
    mostraGiudizio(prima);
    // Every grade row is hidden, because a sheet without grades shows only its heading and
    // judgement.
    for (int i = 0; i < NumeroRigheFoglio; ++i) {
        Text1[i]->hide();
        Label7[i]->hide();
    }
    CmdSalvaVoti->hide();
}

void FStampaFoglio::mostraRighe()
{
    for (int i = 0; i < NumeroRigheFoglio; ++i) {
        // Indexes righe up to NumeroRigheFoglio, so the sheet must always hold that many rows,
        // shown or not.
        const RigaFoglioVoti &riga = m_foglio.righe[i];
        Label7[i]->setText(riga.materia);
        Text1[i]->setText(riga.voto);
        Label7[i]->setVisible(riga.visibile);
        Text1[i]->setVisible(riga.visibile);
        // A religion row added outside the layout gets a light grey subject label, and the others
        // get white.
        ImpostaSfondo(Label7[i], riga.religioneAggiunta ? colori::GrigioChiaro : colori::Bianco);
    }
}

void FStampaFoglio::mostraIntestazione()
{
    const IntestazioneFoglio &t = m_foglio.intestazione;
    LabTit->setText(t.titolo);
    LabNomeScuola->setText(t.nomeScuola);
    Label9->setText(t.grado);
    LabIndir->setText(t.indirizzo);
    LabDirSco->setText(t.dirigente);
    Label6->setText(t.tipoPeriodo);
    LabAnno->setText(t.annoScolastico);
    LabQuad->setText(t.periodo);
    LabAlunno->setText(t.alunno);
    LabClasse->setText(t.classe);
    LabSezione->setText(t.sezione);
}

void FStampaFoglio::mostraGiudizio(const std::optional<RigaMostrata> &prima)
{
    // Captured by value for the lambda, which primaDiMostrare calls when it needs the saved text.
    const QString salvato = m_foglio.giudizio;
    const std::optional<QString> bozza = m_giudizio.primaDiMostrare(
        m, prima, m_alunno, Salvataggio::DiPassaggio, [&salvato] { return salvato; },
        QStringLiteral("La finestra «") + windowTitle() + QStringLiteral("» mostra ora ")
            + (m_alunno ? m_alunno->nomeAlunno() : QString()));
    // The box first shows the saved judgement, and then rimetti is given whatever draft
    // primaDiMostrare kept back.
    m_giudizio.casella().mostra(salvato);
    m_giudizio.rimetti(bozza);
}

void FStampaFoglio::mostraCriteri()
{
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i) {
        Label25[i]->setText(m_foglio.nomeCriterio(i));
        Label25[i]->setVisible(m_foglio.criterioVisibile(i));
        // Orange marks a criterion included in the means, and grey marks one left out.
        ImpostaSfondo(Label25[i], Criteri.inclusa(i) ? colori::Arancione : colori::Grigio);
    }
}

void FStampaFoglio::mostraAmmissione()
{
    // Only one of the two admission buttons is light green at a time, following m_foglio.ammesso.
    ImpostaSfondo(CmdAmmesso, m_foglio.ammesso ? colori::VerdeChiaro : colori::Grigio);
    ImpostaSfondo(CmdNONAmmesso, m_foglio.ammesso ? colori::Grigio : colori::VerdeChiaro);
    ImpostaSfondo(Command1, m_foglio.frequenzaNonLegale ? colori::VerdeChiaro : colori::Grigio);
}

void FStampaFoglio::mostraTasti()
{
    for (int i = 0; i < TastierinoVoti::NumeroTasti; ++i)
        CmdVoto[i]->setText(Tastierino.didascalia(i));
    // The button of the active mode is yellow and the other light yellow.
    ImpostaSfondo(CMDLetterale, Tastierino.numerico() ? colori::GialloChiaro : colori::Giallo);
    ImpostaSfondo(CmdNumerico, Tastierino.numerico() ? colori::Giallo : colori::GialloChiaro);
}

void FStampaFoglio::coloraCaselle()
{
    for (int i = 0; i < NumeroRigheFoglio; ++i)
        ImpostaSfondo(Text1[i], Tastierino.riempita(i) ? colori::RossoChiaro : colori::GrigioChiaro);
}

void FStampaFoglio::chiudiTastierino()
{
    // Read before hiding, so that the insert button comes back only when an entry was really open.
    // Checking relative to the window works even while the window itself is hidden.
    const bool aperto = Frame2->isVisibleTo(this);
    Tastierino.chiudi();
    Frame2->hide();
    if (aperto)
        CmdInseriscoVoti->show();
    coloraCaselle();
}

void FStampaFoglio::applicaFineAnno()
{
    try {
        const PreparazioneFoglio p = PreparaFineAnnoFoglio(m);
        Framebocciato->setVisible(p.periodoFinale);
        // Outside the final period the frame is hidden, and LabFinale keeps its previous text.
        if (p.periodoFinale)
            LabFinale->setText(p.labFinale);
    } catch (const db::DbError &) {
        Framebocciato->hide();
    }
}

void FStampaFoglio::ricordaAlunno()
{
    m_alunno = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
}

bool FStampaFoglio::foglioDellAlunnoCorrente(const QString &esito)
{
    // True when RstAlunni could be put back on the sheet's pupil; a failed build leaves no pupil
    // to return to.
    return RiportaAlunniSullAlunnoMostrato(m, m_alunno, esito);
}

void FStampaFoglio::seguiArchivio()
{
    // A sheet without a pupil has no archived row to follow.
    if (!m_alunno)
        return;
    try {
        if (const Rst riga = RigaArchiviata(m, *m_alunno)) {
            m_giudizio.casella().aggiorna(riga->text(QStringLiteral("giudizio")));
            // The council box is refreshed only while its frame is on screen.
            if (Frame1->isVisible())
                m_consiglio.aggiorna(riga->text(QStringLiteral("nomeopz5")));
            SeguiVotiArchiviati(m, m_foglio, m_votiMemorizzati, *riga);
            // The buttons store these at once: the sheet shows them as stored.
            m_foglio.ammesso = riga->text(QStringLiteral("ammesso")) != QLatin1String("no");
            m_foglio.frequenzaNonLegale = riga->text(QStringLiteral("frequenza")) == QLatin1String("no");
            mostraAmmissione();
        }
    } catch (const db::DbError &) {
        // A row that cannot be read leaves the boxes as they are.
    }
    // Only boxes whose text differs from the sheet are rewritten.
    for (int i = 0; i < NumeroRigheFoglio; ++i)
        if (Text1[i]->text() != m_foglio.righe[i].voto)
            Text1[i]->setText(m_foglio.righe[i].voto);
}

bool FStampaFoglio::lasciaAlunno(bool annullabile)
{
    // With nothing typed since the last store, the pupil can be left without asking.
    if (!VotiModificati(m_foglio, m_votiMemorizzati.mostrati))
        return true;
    // His row can no longer be found (removed or renamed in the register, another class or term
    // chosen): the grades typed for him are given back, and the sheet may leave him.
    if (const std::optional<QString> perche = m_alunno ? AlunnoIrraggiungibile(m, *m_alunno) : std::nullopt) {
        QStringList scritti;
        for (int j = 0; j < NumeroRigheFoglio; ++j) {
            // A row counts as typed when it differs from the normalised stored grade. For example,
            // a stored "sei" normalises to "Sei", so a shown "Sei" is not listed.
            if (m_foglio.righe[j].voto != NormalizzaVoto(m_votiMemorizzati.mostrati[j]))
                scritti << QStringLiteral("Voto di ") + Rifila(m_foglio.righe[j].materia) + QStringLiteral(": ")
                               + m_foglio.righe[j].voto;
            // Every box goes back to the stored text, whether it was typed over or not.
            Text1[j]->setText(m_votiMemorizzati.mostrati[j]);
        }
        DaiTestiNonConservati(m, LabAlunno->text(), scritti, *perche);
        return true;
    }
    // Cancel is offered only to callers that can stay on the pupil.
    m.Risposta = ui::MsgBox(QStringLiteral("Vuoi salvare le valutazioni di ") + LabAlunno->text() + QStringLiteral("?"),
                            annullabile ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
    if (m.Risposta == ui::Yes)
        return SalvaVoti(Salvataggio::DiPassaggio) || !annullabile;
    if (m.Risposta == ui::No) {
        for (int j = 0; j < NumeroRigheFoglio; ++j)
            Text1[j]->setText(m_votiMemorizzati.mostrati[j]);
        return true;
    }
    // Cancel, or any other answer, keeps the pupil only when the caller allowed it.
    return !annullabile;
}

bool FStampaFoglio::SalvaVoti(Salvataggio modo)
{
    // A save is refused when RstAlunni cannot be brought back onto the pupil whose sheet is shown.
    if (!foglioDellAlunnoCorrente())
        return false;
    // The store may rewrite the sheet's grades, for example into their normalised form, so the
    // boxes are synced to m_foglio right after.
    const EsitoSalvaVoti esito = ::SalvaVoti(m, m_foglio, Criteri, m_votiMemorizzati, modo);
    for (int i = 0; i < NumeroRigheFoglio; ++i)
        if (Text1[i]->text() != m_foglio.righe[i].voto)
            Text1[i]->setText(m_foglio.righe[i].voto);
    if (!esito.salvato) {
        m.Risposta = ui::MsgBox(QStringLiteral("I voti di ") + LabAlunno->text()
                                + QStringLiteral(" NON sono stati salvati: ") + esito.errore);
        return false;
    }
    // A fresh baseline after a successful store means lasciaAlunno no longer sees these grades as
    // typed.
    m_votiMemorizzati = MemorizzaVoti(m, m_foglio);
    ValoreMedia = esito.medie.media;
    ValoreMediaCompensata = esito.medie.compensata;
    LabMedia->setText(TestoMedia(*ValoreMedia));
    LabMediaComp->setText(TestoMedia(ValoreMediaCompensata));
    // The admission sentence takes its vote from the mean just stored, as the certificate will.
    applicaFineAnno();
    return true;
}

void FStampaFoglio::CmdSalvaVoti_Click()
{
    // A save asked for with the button, as opposed to the saves made while passing to another
    // pupil.
    SalvaVoti(Salvataggio::Richiesto);
}

void FStampaFoglio::CmdInseriscoVoti_Click()
{
    // A sheet with no used rows gives the keypad nothing to walk.
    if (m_foglio.righeUsate == 0)
        return;
    Tastierino.avvia();
    Frame2->show();
    Text1[0]->setFocus();
    // Label16 names the subject of the row the next key will fill, starting with the first row.
    Label16->setText(Label7[0]->text());
    coloraCaselle();
    CmdInseriscoVoti->hide();
}

void FStampaFoglio::CmdVoto_Click(int tasto)
{
    // With no shown row to fill, the keypad is closed instead of writing.
    if (m_foglio.ultimaRiga() < 0) {
        chiudiTastierino();
        return;
    }
    const TastierinoVoti::Pressione p = Tastierino.premi(tasto, m_foglio.ultimaRiga());
    // premi clamps the row to 0..ultimaRiga, so the index stays inside the sheet.
    m_foglio.righe[p.riga].voto = p.testo;
    Text1[p.riga]->setText(p.testo);
    coloraCaselle();
    // After the last sheet row there is no next subject to name, so the label is emptied.
    Label16->setText(p.riga + 1 < NumeroRigheFoglio ? Label7[p.riga + 1]->text() : QString());
    if (p.ultima) {
        Frame2->hide();
        CmdInseriscoVoti->show();
        // Keying the last row ends the walk and presses the save button, which stores the sheet.
        PremiPulsante(*CmdSalvaVoti);
    } else {
        Text1[p.riga + 1]->setFocus();
    }
}

void FStampaFoglio::CMDLetterale_Click()
{
    Tastierino.impostaNumerico(false);
    mostraTasti();
}

void FStampaFoglio::CmdNumerico_Click()
{
    Tastierino.impostaNumerico(true);
    mostraTasti();
}

void FStampaFoglio::CmdMedieVoti_Click()
{
    Frame3->setTitle(QStringLiteral("Calcolo delle medie: ") + m.AliasSede);
    Frame3->show();
    Criteri.apri();
    mostraCriteri();
}

void FStampaFoglio::Label25_Click(int etichetta)
{
    Criteri.commuta(etichetta);
    mostraCriteri();
}

void FStampaFoglio::CmdOKmedie_Click()
{
    // The frame stays open when the criteria cannot be stored.
    if (Criteri.salva())
        Frame3->hide();
}

void FStampaFoglio::LabMedia_Click()
{
    // Rewrites the mean from the value of the last successful save in this window, or empties the
    // label if there was none.
    LabMedia->setText(ValoreMedia ? TestoMedia(*ValoreMedia) : QString(""));
}

void FStampaFoglio::CmdAlSEG_Click()
{
    spostaAlunno(true);
}

void FStampaFoglio::CmdAlPREC_Click()
{
    spostaAlunno(false);
}

void FStampaFoglio::spostaAlunno(bool avanti)
{
    // An entry that is not finished blocks moving, so half-keyed grades cannot be carried to
    // another pupil.
    if (Tastierino.spostamentoBloccato()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai finito di inserire i voti..."));
        return;
    }
    if (!m.RstAlunni || m.RstAlunni->recordCount() == 0)
        return;
    // Two steps in order: return RstAlunni to the shown pupil, then settle his unsaved grades.
    // Either refusal keeps the sheet where it is.
    if (!foglioDellAlunnoCorrente(NessunoSpostamento) || !lasciaAlunno())
        return;
    db::Recordset &alunni = *m.RstAlunni;
    // When the forward move fails, whole-class printing is turned off.
    if (!SpostaAlunno(m, alunni, avanti ? Spostamento::Successivo : Spostamento::Precedente) && avanti)
        m.StampaTuttaClasse = false;
    try {
        // A failed load is reported, but the sheet is still rebuilt from whatever the state now
        // holds.
        CaricaDatiAlunno(m);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
    }
    CreaFoglio();
    // Refreshes the year-end frame after the rebuild.
    applicaFineAnno();
    AggiornaBarraStato(m);
}
