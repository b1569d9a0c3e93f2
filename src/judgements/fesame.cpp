/*
 * Drives the exam judgement window on top of FinestraAree, adding a vote box and a button that
 * switches between the two judgements, and wiring the inherited buttons. ApriRSTesami opens
 * RSTesami on the class's final-term rows. MuoviRSTesami shows whatever row RSTesami stands on and
 * fills m_giudizio, m_voto and m_alunno. Saves, moves and vote choices first pass through
 * AlunnoMostrato, which finds the shown pupil again in the rows. archiviInChiusura and
 * archiviRiaperti work as a pair: the first leaves a snapshot in m_primaDellaChiusura and the
 * second consumes it.
 */
#include "judgements/fesame.h"

#include "judgements/descriptor_areas.h"
#include "judgements/judgement_box.h"
#include "judgements/judgement_store.h"
#include "judgements/judgement_text.h"
#include "judgements/unsaved_text.h"
#include "judgements/window_helpers.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/stored_defaults.h"
#include "shared/stored_text_box.h"
#include "shared/values.h"
#include "shared/window_events.h"
#include "shared/window_services.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace giudizi;

namespace {

// Command4's caption also serves as its state: ScambiaGiudizio compares the text against these two
// strings, so a caption changed without its constant stops the switch working.
const QString FormuloFinale = QStringLiteral("Formulo giudizio finale");
const QString FormuloColloquio = QStringLiteral("Formulo giudizio colloquio");
// The row field holding the vote, read by Riattivata, MuoviRSTesami, archiviRiaperti and
// ScegliVoto.
const QString CampoVoto = QStringLiteral("esame");

} // namespace

// Command4 starts captioned FormuloFinale, so its first click moves to mode 2, the final
// judgement.
Fesame::Fesame(Modscheda2 &m)
    : FinestraAree(m, QStringLiteral("Fesame")),
      Combo1(ui::Nominato(new QComboBox(this), QStringLiteral("Combo1"))),
      Command4(ui::Pulsante(this, QStringLiteral("Command4"), FormuloFinale))
{
    setWindowTitle(QStringLiteral("Giudizi d'esame"));
    Combo1->setEditable(true);
    // With NoInsert, text typed into the box never becomes a new item, so the list stays exactly
    // VotiEsame().
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems(VotiEsame());
    // A placeholder shown until a vote is chosen; it is not one of the items.
    Combo1->setEditText(QStringLiteral("Voto esame"));
    // The minimum width is the character count of the longest label the box must fit.
    Combo1->setMinimumContentsLength(int(QStringLiteral("Giudizio sintetico esame").size()));
    m_rigaAlunno->addWidget(Combo1);
    m_rigaAlunno->addWidget(Command4);
    m_voto = CasellaArchivio(Combo1, QStringLiteral("Voto d'esame"));
    // The stored vote is shown through VotoEsameMostrato rather than as raw field text.
    m_voto.mostraCome([](const QString &voto) { return VotoEsameMostrato(voto); });
    // m_alunno may be empty here, and the signal carries it as it is.
    connect(CMDSTAMPA, &QPushButton::clicked, this, [this] { emit stampaDocumentiEsame(m_alunno); });

    connect(cmdmaiuscole, &QPushButton::clicked, this, &Fesame::SalvaSuRichiesta);
    connect(cmdcancello, &QPushButton::clicked, this, &Fesame::CancellaTutto);
    connect(CmdPrim, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Primo); });
    connect(CmdPrec, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Precedente); });
    connect(CmdSucc, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Successivo); });
    connect(CmdUlt, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Ultimo); });
    // activated is emitted only for a user's choice, so the setEditText calls in ScegliVoto do not
    // re-enter it.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &Fesame::ScegliVoto);
    connect(Command4, &QPushButton::clicked, this, &Fesame::ScambiaGiudizio);
    connect(Command2, &QPushButton::clicked, this, [this] {
        // Both stored boxes and the shown name go to RestituisciAllaChiusura before the window
        // hides, then the main window comes back and the menu is re-enabled for this window.
        RestituisciAllaChiusura(this->m, *this, Label2->text(), {&m_giudizio, &m_voto});
        hide();
        MostraFinestraPrincipale(this->m);
        AbilitaMenu(this->m, this);
    });
    connect(CmdEsco, &QPushButton::clicked, this, [this] { ChiudiProgramma(this->m); });
    // Close and reopen notifications arrive in pairs; the snapshot taken on close is used up on
    // reopen.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &Fesame::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &Fesame::archiviRiaperti);
    AllAttivazione(*this, [this] { Riattivata(); });
}

void Fesame::Aq1()
{
    ApriTabella(TabellaEsame(1));
}

void Fesame::Aq2()
{
    ApriTabella(TabellaEsame(2));
}

void Fesame::ApriArea()
{
    // Any mode other than 1 or 2 opens no table.
    if (ModoFinestra == 1)
        Aq1();
    else if (ModoFinestra == 2)
        Aq2();
}

QString Fesame::TabellaAree() const
{
    return TabellaEsame(ModoFinestra);
}

QString Fesame::ParoleIniziali(const QString &inizio) const
{
    // SessoMostrato receives m_alunno, which may be empty when no pupil is shown.
    return ParoleCandidato(inizio, SessoMostrato(m_alunno));
}

void Fesame::illa_candidatoa()
{
    // InizioLetto holds the area's opening words as read; the label gets them with the candidate
    // words for the current sex.
    LabINIZIO->setText(ParoleIniziali(InizioLetto));
}

void Fesame::PrimaDellaFrase()
{
    // The words for the candidate go into the text now: with his sex as the register has it now.
    RileggiSesso();
}

void Fesame::RileggiSesso()
{
    // With no pupil shown, the sex and the opening label stay as they were.
    if (!m_alunno)
        return;
    // A read error leaves the sex as last read; the label below is still recomputed from it.
    try {
        if (const Rst riga = RigaArchiviata(m, *m_alunno))
            m_alunno->sesso = riga->text(QStringLiteral("sex"));
    } catch (const db::DbError &) {
    }
    // Recomputed only when there are opening words both shown and read; InizioArea is updated so
    // later insertions use the new words.
    if (!LabINIZIO->text().isEmpty() && !InizioLetto.isEmpty()) {
        illa_candidatoa();
        InizioArea = LabINIZIO->text();
    }
}

void Fesame::Riattivata()
{
    if (!m_alunno)
        return;
    try {
        if (const Rst riga = RigaArchiviata(m, *m_alunno)) {
            // The field follows the current kind: finaleesame in mode 2, otherwise colloquioesame.
            m_giudizio.aggiorna(riga->text(CampoGiudizio()));
            m_voto.aggiorna(riga->text(CampoVoto));
        }
    } catch (const db::DbError &) {
    }
    // Runs even when reading the row failed, so the label is recomputed from the last sex known.
    RileggiSesso();
}

QString Fesame::CampoGiudizio() const
{
    return GiudizioFinale() ? QStringLiteral("finaleesame") : QStringLiteral("colloquioesame");
}

namespace {

QString nomeAlunno(const db::Recordset &riga)
{
    // Trimmed surname, one space, trimmed first name; ApriRSTesami and MuoviRSTesami both build
    // the name shown in Label2 this way.
    return Rifila(riga.text(QStringLiteral("cognome"))) + QLatin1Char(' ') + Rifila(riga.text(QStringLiteral("nome")));
}

} // namespace

void Fesame::ApriRSTesami()
{
    // Everything is cleared before opening, so a failure leaves no rowset and no pupil.
    // m_tabellaEsami keeps the class the rows were opened on, which archiviRiaperti reopens.
    RSTesami.reset();
    m_alunno.reset();
    m_tabellaEsami = m.NomeClasse;
    if (!m.DBValutazioni)
        return;
    try {
        RSTesami = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, PeriodoFinale(m.TrimQuad));
        RSTesami->moveFirst();
        m.NomeAlunno = nomeAlunno(*RSTesami);
        m.SessoAlunno = RSTesami->text(QStringLiteral("sex"));
        Label2->setText(m.NomeAlunno);
        // Set last, so a pupil is recorded only after his row has been read in full.
        m_alunno = RigaCorrente(m_tabellaEsami, RSTesami.get());
    } catch (const db::DbError &) {
        // On failure the opening words are not recomputed for a pupil that was never loaded.
        return;
    }
    // The area was loaded before this pupil was known: its opening words take the words for this
    // pupil's candidate now, unless they are already in the text.
    if (!LabINIZIO->text().isEmpty()) {
        illa_candidatoa();
        InizioArea = LabINIZIO->text();
    }
}

void Fesame::MuoviRSTesami()
{
    Label2->clear();
    // The box is rebuilt on every show, labelled by kind, so after a move or a switch it starts
    // over the newly shown judgement.
    m_giudizio = CasellaArchivio(RTextB1, GiudizioFinale() ? QStringLiteral("Giudizio finale")
                                                         : QStringLiteral("Giudizio colloquio"));
    // The text and the box are cleared before reading, so if there is no rowset or the read fails,
    // an empty judgement is shown.
    MostraGiudizio(QString());
    m_giudizio.mostra(QString());
    m_alunno.reset();
    if (!RSTesami)
        return;
    try {
        db::Recordset &riga = *RSTesami;
        m.NomeAlunno = nomeAlunno(riga);
        Label2->setText(m.NomeAlunno);
        m.SessoAlunno = riga.text(QStringLiteral("sex"));
        const QString giudizio = GiudizioSalvato(riga);
        MostraGiudizio(giudizio);
        m_giudizio.mostra(giudizio);
        // m_alunno is set before the vote is read, so an error on the vote leaves the pupil
        // recorded but his vote not refreshed.
        m_alunno = RigaCorrente(m_tabellaEsami, &riga);
        m_voto.mostra(riga.text(CampoVoto));
    } catch (const db::DbError &) {
    }
}

QString Fesame::GiudizioSalvato(db::Recordset &riga)
{
    const QString campo = CampoGiudizio();
    // A null field is first stored as a single blank, so the text returned is " " and not an empty
    // string.
    if (riga.value(campo).isNull())
        ScriviPredefiniti(riga, {{campo, QStringLiteral(" ")}});
    return riga.text(campo);
}

void Fesame::archiviInChiusura()
{
    // Cleared first, so a close while no pupil is shown leaves nothing stale from an earlier
    // close.
    m_primaDellaChiusura.reset();
    // What was typed is his whatever his row carries now: it stays for him or is given back.
    if (!m_alunno)
        return;
    m_primaDellaChiusura = PrimaDellaChiusura{*m_alunno, m_giudizio.allaChiusura()};
}

void Fesame::archiviRiaperti()
{
    if (!RSTesami)
        return;
    // Taking the snapshot clears it, so a later reopen with no close in between cannot use it
    // again.
    std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    try {
        // Reopened on the class recorded when RSTesami was opened, not on m.NomeClasse as it is
        // now.
        RSTesami = ApriRigheTermine(*m.DBValutazioni, m_tabellaEsami, PeriodoFinale(m.TrimQuad));
        if (prima && TornaSullaRigaMostrata(prima->riga, *RSTesami)) {
            // The judgement as the files now hold it, or what was typed, which stays typed over the
            // judgement it was typed over; a text that ends as it was keeps the last insertion.
            const QString giudizio = GiudizioSalvato(*RSTesami);
            // The stored judgement is shown first, then what was typed is put back over it, inside
            // one MostraDiNuovo step.
            casella().MostraDiNuovo([&] {
                m_giudizio.mostra(giudizio);
                m_giudizio.rimetti(prima->scritto);
            });
            m_voto.mostra(RSTesami->text(CampoVoto));
            m_alunno = RigaCorrente(m_tabellaEsami, RSTesami.get());
            return;
        }
    } catch (const db::DbError &) {
        // With the rowset dropped, MuoviRSTesami below shows an empty pupil.
        RSTesami.reset();
    }
    // Reached when there was no snapshot, the pupil was not found, or reading failed.
    MuoviRSTesami();
    // Only typed text is handed to the user, with the reason PercheNonTornato gives.
    if (prima && prima->scritto)
        DaiNonConservati(m, prima->riga.nomeAlunno(), {prima->scritto->daRestituire()},
                         PercheNonTornato(prima->riga, RSTesami.get()));
}

bool Fesame::AlunnoMostrato()
{
    QStringList scritto;
    // Typed text is collected only if the box was typed in, so RitrovaOMostraIlVicino can hand it
    // back if it moves away.
    if (m_giudizio.scritta())
        scritto << m_giudizio.daRestituire();
    return RitrovaOMostraIlVicino(m, RSTesami, m_alunno, NienteSalvato, [this] {
        MuoviRSTesami();
        AbilitaFrasi(true);
        CaricaArea();
    }, scritto);
}

bool Fesame::SalvaGiudizio(Salvataggio modo)
{
    // Empty text writes nothing and reports success, so callers go on as if saved.
    if (RTextB1->toPlainText().isEmpty())
        return true;
    if (!AlunnoMostrato())
        return false;
    ConfrontoArchivio confronto(m, m_alunno ? m_alunno->nomeAlunno() : Label2->text(), modo);
    // Starts from what the box last knew was stored and is replaced by the row's live value
    // whenever it can be read.
    QString salvato = m_giudizio.archiviato();
    IgnoraErrori([&] { salvato = RSTesami->text(CampoGiudizio()); });
    const bool daScrivere = confronto.daScrivere(m_giudizio, salvato);
    // Called whether or not the text is then written.
    confronto.restituisci();
    if (!daScrivere)
        return true;
    AbilitaFrasi(false);
    // Only the gender endings are inserted here, inside the box, so the box shows exactly the text
    // that is stored.
    casella().Trasforma(InserisciDesinenze(RTextB1->toPlainText(), SessoMostrato(m_alunno)));
    const QString giudizio = RTextB1->toPlainText();
    // On a failed write the box is not marked saved and still counts as typed.
    if (!ScriviGiudizio(m, RSTesami.get(), CampoGiudizio(), giudizio, Label2->text()))
        return false;
    m_giudizio.salvata(giudizio);
    return true;
}

bool Fesame::TieniPerIlMenu(bool finale)
{
    // Nothing typed leaves the caller free to move on, hence false.
    if (!m_alunno || !m_giudizio.scritta())
        return false;
    std::optional<RigaMostrata> primo;
    try {
        if (m.DBValutazioni) {
            // A separate rowset finds the first pupil of the final term, which the menu item
            // stands for; RSTesami is left where it is.
            const Rst righe = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, PeriodoFinale(m.TrimQuad));
            righe->moveFirst();
            primo = RigaCorrente(m.NomeClasse, righe.get());
        }
    } catch (const db::DbError &) {
    }
    // The window keeps the text only when the kind matches and the first pupil is the one shown.
    if (finale == GiudizioFinale() && primo && LoStessoAlunno(m, *primo, *m_alunno))
        return true;
    const QString daMostrare = (finale ? QStringLiteral("il giudizio finale di ")
                                       : QStringLiteral("il giudizio del colloquio di "))
                               + (primo ? primo->nomeAlunno() : QString());
    SalvaPrimaDiLasciare(m, windowTitle(), daMostrare, *m_alunno,
                         m_giudizio.daRestituire(),
                         [this] { return SalvaGiudizio(Salvataggio::Richiesto); });
    return false;
}

void Fesame::SalvaSuRichiesta()
{
    if (RTextB1->toPlainText().isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non c'è niente da archiviare... Inizia o completa il giudizio, poi "
                                               "clicca per le maiuscole e l'archiviazione."));
        return;
    }
    SalvaGiudizio();
}

void Fesame::Muovi(Spostamento verso)
{
    // The step goes from the pupil shown, found again among the rows the register holds now.
    if (!AlunnoMostrato() || !ChiediDiSalvare())
        return;
    // A failed step is ignored: MuoviRSTesami then shows whichever row the set stands on.
    IgnoraErrori([&] { SpostaAlunno(m, aperto(RSTesami), verso); });
    MuoviRSTesami();
    AbilitaFrasi(true);
    // Next goes back to the first area; every move loads the area again with the new pupil's
    // words for the candidate.
    if (verso == Spostamento::Successivo && List3->count() > 0)
        ScegliArea(0);
    else
        CaricaArea();
}

bool Fesame::ChiediDiSalvare()
{
    // An untyped box leaves without asking.
    if (!m_giudizio.scritta())
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Vuoi salvare?"), ui::Buttons::YesNo);
    // "No" returns true and the typed text is dropped when the box moves on; "Yes" returns
    // whatever the save returns.
    return m.Risposta != ui::Yes || SalvaGiudizio(Salvataggio::DiPassaggio);
}

void Fesame::ScegliVoto(int indice)
{
    // Guards the index the signal delivers before the item is read.
    if (indice < 0 || indice >= Combo1->count())
        return;
    const QString voto = Combo1->itemText(indice);
    // The box holds the item chosen, as a choice from the list leaves it.
    if (Combo1->currentText() != voto)
        Combo1->setEditText(voto);
    if (!AlunnoMostrato()) {
        // The pupil could not be found, so the stored vote goes back into the box.
        m_voto.mostra(m_voto.archiviato());
        return;
    }
    try {
        const QString salvato = RSTesami->text(CampoVoto);
        ConfrontoArchivio confronto(m, Label2->text(), Salvataggio::Richiesto);
        // Written only when the comparison allows it; if writing fails, the stored vote is shown
        // again.
        if (confronto.daScrivere(m_voto, salvato)) {
            if (ScriviVotoEsame(m, RSTesami.get(), voto, Label2->text()))
                m_voto.salvata(voto);
            else
                m_voto.mostra(salvato);
        }
        // Called once the comparison has been used, whether or not anything was written.
        confronto.restituisci();
    } catch (const db::DbError &) {
    }
}

void Fesame::ScambiaGiudizio()
{
    // A refused save keeps the current judgement on screen.
    if (!ChiediDiSalvare())
        return;
    // A caption matching neither constant changes no mode, yet titles and the pupil are still
    // refreshed.
    if (Command4->text() == FormuloFinale) {
        Command4->setText(FormuloColloquio);
        // Mode 2 makes GiudizioFinale true, so CampoGiudizio switches to finaleesame.
        CaricaIndicatori(2, 1);
    } else if (Command4->text() == FormuloColloquio) {
        Command4->setText(FormuloFinale);
        CaricaIndicatori(1, 1);
    }
    Titoli();
    // Rebuilds m_giudizio for the new kind and shows that kind's field.
    MuoviRSTesami();
}
