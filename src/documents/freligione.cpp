/*
 * Runs one window for three documents, chosen by the menu item it is opened with: the religion or
 * alternative-activity note with its grade (Frame1), and the orientation advice or the exam
 * diploma (Frame3, which share Text3). The pupil shown is the current row of RstAlunni. Muovirst2
 * shows him and stores defaults, while Muovi passes over rows removed in the register, and every
 * step, save and print first calls Riporta to bring RstAlunni back onto him. Each mode has one box
 * and one field, compared with the stored value when the user leaves, saves or prints. A
 * whole-class print is a chain: each print handler ends in Prosegui, which steps forward and
 * prints again until StampaTuttaClasse is cleared.
 */
#include "documents/freligione.h"

#include "documents/diploma.h"
#include "documents/orientation_advice.h"
#include "documents/religion_note.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/fword.h"
#include "print/stampanti.h"
#include "shared/exit.h"
#include "shared/print_questions.h"
#include "shared/row_loaders.h"
#include "shared/stored_defaults.h"
#include "shared/values.h"
#include "shared/window_services.h"
#include "shared/window_events.h"
#include "platform/word/document.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// These are the three values of the field econ that the window recognises; any other value is
// replaced by Si when the pupil shows.
const QString Si = QStringLiteral("sì");
const QString AAIRC = QStringLiteral("AAIRC");
const QString No = QStringLiteral("no");

const QString MessaggioSesso = QStringLiteral(
    "Non hai indicato se si tratta di Maschio o Femmina. Devi tornare al menù 'Gestione alunni' --> 'Aggiorna dati "
    "personali alunni'");

// Null and empty text count alike as missing. The sex and the exam vote are tested this way, while
// nomeopz5 and the grade rel are tested for null only.
bool Vuoto(const QVariant &v)
{
    return v.isNull() || v.toString().isEmpty();
}

// Whether a row of RstAlunni can be read: one removed in the register since the rows were read
// cannot.
bool rigaLeggibile(const db::Recordset &alunni)
{
    if (alunni.bof() || alunni.eof())
        return false;
    // Reading a field of a removed row throws db::DbError, so the read itself is the test; its
    // value is not used.
    try {
        alunni.value(QStringLiteral("cognome"));
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

} // namespace

FReligione::FReligione(Modscheda2 &m)
    : m(m)
{
    setObjectName(QStringLiteral("FReligione"));
    setWindowTitle(QStringLiteral("Religione, consigli orientativi e diplomi"));

    Frame2 = ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Cerca ALUNNI"));
    CmdPrim = ui::Pulsante(Frame2, QStringLiteral("CmdPrim"), QStringLiteral("I<<"));
    CmdPrec = ui::Pulsante(Frame2, QStringLiteral("CmdPrec"), QStringLiteral("<"));
    CmdSucc = ui::Pulsante(Frame2, QStringLiteral("CmdSucc"), QStringLiteral(">"));
    CmdUlt = ui::Pulsante(Frame2, QStringLiteral("CmdUlt"), QStringLiteral(">>I"));
    CmdEsco = ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"));
    CmdAnnulla = ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"));

    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"));
    LabAlun = ui::Etichetta(Frame1, QStringLiteral("LabAlun"));
    ui::Grassetto(LabAlun, 14);
    Label1 = ui::Etichetta(Frame1, QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = ui::Etichetta(Frame1, QStringLiteral("Label2"), QStringLiteral("Valutazione in archivio:"));
    Text1 = ui::Nominato(new QLineEdit(Frame1), QStringLiteral("Text1"));
    // The grade field holds 15 characters.
    Text1->setMaxLength(15);
    Label3 = ui::Etichetta(Frame1, QStringLiteral("Label3"),
                           QStringLiteral("Se vuoi inserire o modificare la valutazione, scrivi a sinistra il voto, poi "
                                          "clicca su SALVA, qui a destra"));
    Label3->setWordWrap(true);
    Command1 = ui::Pulsante(Frame1, QStringLiteral("Command1"), QStringLiteral("SALVA"));
    CMDSTAMPA = ui::Pulsante(Frame1, QStringLiteral("CMDSTAMPA"), QStringLiteral("Stampa"));
    CmsStampaClasseRel = ui::Pulsante(Frame1, QStringLiteral("CmsStampaClasseRel"), QStringLiteral("Stampa la classe"));

    Frame3 = ui::Cornice(this, QStringLiteral("Frame3"));
    Label4 = ui::Etichetta(Frame3, QStringLiteral("Label4"));
    ui::Grassetto(Label4, 14);
    Text3 = ui::Nominato(new QPlainTextEdit(Frame3), QStringLiteral("Text3"));
    // A pupil without sex is shown with empty boxes, whatever his fields hold.
    const auto comeMostrato = [this](const QString &salvato) { return m_senzaSesso ? QString() : salvato; };
    m_voto = CasellaArchivio(Text1, QStringLiteral("Valutazione di religione o AAIRC"));
    // m_consiglio and m_votoEsame both use Text3. Only the box of the current mode is filled by
    // Muovirst2, so only one of them is in use at a time.
    m_consiglio = CasellaArchivio(Text3, QStringLiteral("Consiglio orientativo"));
    m_votoEsame = CasellaArchivio(Text3, QStringLiteral("Voto d'esame"));
    for (CasellaArchivio *casella : {&m_voto, &m_consiglio, &m_votoEsame})
        casella->mostraCome(comeMostrato);
    CmdStampaOrienta = ui::Pulsante(Frame3, QStringLiteral("CmdStampaOrienta"), QStringLiteral("Stampa"));
    CmdStampatuttoOrient = ui::Pulsante(Frame3, QStringLiteral("CmdStampatuttoOrient"), QStringLiteral("Stampa la classe"));

    // The religion panel.
    ui::Grassetto(Label1, 12);
    ui::Grassetto(Text1, 14);
    // This is wide enough for 18 'M' characters in the bold font, more than the 15 the field
    // accepts.
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('M'))));
    auto *voto = new QHBoxLayout;
    voto->addWidget(Label2);
    voto->addWidget(Text1);
    voto->addWidget(Command1);
    voto->addStretch(1);
    auto *l1 = new QVBoxLayout(Frame1);
    l1->addWidget(LabAlun);
    l1->addWidget(Label1);
    l1->addSpacing(12);
    l1->addLayout(voto);
    l1->addWidget(Label3);
    l1->addSpacing(24);
    l1->addWidget(CMDSTAMPA);
    l1->addWidget(CmsStampaClasseRel);
    l1->addStretch(1);

    // The orientation and diploma panel.
    auto *l3 = new QVBoxLayout(Frame3);
    l3->addWidget(Label4);
    l3->addWidget(Text3, 1);
    l3->addWidget(CmdStampaOrienta);
    l3->addWidget(CmdStampatuttoOrient);

    auto *nav = new QHBoxLayout(Frame2);
    for (QPushButton *b : {CmdPrim, CmdPrec, CmdSucc, CmdUlt})
        nav->addWidget(b);

    auto *piede = new QHBoxLayout;
    piede->addWidget(Frame2, 1);
    piede->addStretch(1);
    piede->addWidget(CmdAnnulla);
    piede->addWidget(CmdEsco);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addWidget(Frame3, 1);
    layout->addLayout(piede);

    // A failure that no handler reports reaches the user as a message, not the event loop.
    const auto collega = [this](QPushButton *b, void (FReligione::*gestore)()) {
        connect(b, &QPushButton::clicked, this, [this, gestore] {
            try {
                (this->*gestore)();
            } catch (const std::exception &e) {
                this->m.Risposta = ui::MsgBox(QString::fromStdString(e.what()));
            }
        });
    };
    // A failed step also ends a whole-class run, since the chain of prints goes on through
    // CmdSucc.
    const auto verso = [this](QPushButton *b, Verso v) {
        connect(b, &QPushButton::clicked, this, [this, v] {
            try {
                Muovi(v);
            } catch (const std::exception &e) {
                this->m.StampaTuttaClasse = false;
                this->m.Risposta = ui::MsgBox(QString::fromStdString(e.what()));
            }
        });
    };
    verso(CmdPrim, Verso::Primo);
    verso(CmdPrec, Verso::Precedente);
    verso(CmdSucc, Verso::Successivo);
    verso(CmdUlt, Verso::Ultimo);
    collega(Command1, &FReligione::Command1_Click);
    collega(CMDSTAMPA, &FReligione::CMDSTAMPA_Click);
    collega(CmsStampaClasseRel, &FReligione::CmsStampaClasseRel_Click);
    collega(CmdStampaOrienta, &FReligione::CmdStampaOrienta_Click);
    collega(CmdStampatuttoOrient, &FReligione::CmdStampatuttoOrient_Click);
    collega(CmdAnnulla, &FReligione::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    connect(CmdEsco, &QPushButton::clicked, this, [this] { ChiudiProgramma(this->m); });
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &FReligione::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FReligione::archiviRiaperti);
    // On activation the box of the mode is brought up to date from the archive through
    // AggiornaCasella.
    AllAttivazione(*this, [this] { AggiornaCasella(); });

    ui::OccupaSchermo(*this, 900);
}

FReligione::~FReligione() = default;

print::FWORD &FReligione::Servizio()
{
    // The Word service is made on first need and kept, so every pupil of a run uses the same one.
    if (!m_servizio)
        m_servizio = std::make_unique<print::FWORD>(m.Stampa().printer(), &m.Stampa().spool());
    return *m_servizio;
}

void FReligione::Apri(const QString &chiamata)
{
    MenuBloccati menu(m, this);
    // Chosen again while the window holds text typed for its pupil, the item keeps them.
    if (!tieneTesto(chiamata)) {
        // When the mode or pupil changes, unsaved text in the old mode's box is handed back before
        // m_modo changes, because CasellaDelModo would then point to the new box.
        if (CasellaArchivio *casella = CasellaDelModo(); casella && casella->scritta() && m_alunno)
            DaiTestiNonConservati(m, m_alunno->nomeAlunno(), {casella->daRestituire()},
                                  QStringLiteral("La finestra è stata aperta di nuovo dal menù"));
        m_modo = chiamata;
        const bool religione = chiamata == chiamate::Religione;
        Frame3->setVisible(!religione);
        Frame1->setVisible(religione);
        // The window starts on the first row that can still be read, passing over rows removed in
        // the register.
        db::Recordset &alunni = aperto(m.RstAlunni);
        alunni.moveFirst();
        while (!alunni.eof() && !rigaLeggibile(alunni))
            alunni.moveNext();
        Muovirst2();
    }
    ui::OccupaSchermo(*this, 900);
    show();
    raise();
    activateWindow();
    menu.mantieni();
}

bool FReligione::tieneTesto(const QString &modo)
{
    const CasellaArchivio *casella = CasellaDelModo();
    // This is true only when the window is reopened in the same mode, with unsaved text in its
    // box, for a pupil whose row can still be reached.
    return modo == m_modo && casella && casella->scritta() && m_alunno && !AlunnoIrraggiungibile(m, *m_alunno);
}

void FReligione::Scrivi(const QString &campo, const QVariant &valore)
{
    // Writes into whichever row RstAlunni stands on, so Command1_Click first brings it onto the
    // pupil shown with Riporta.
    db::Recordset &riga = aperto(m.RstAlunni);
    riga.edit();
    riga.setValue(campo, valore);
    riga.update();
}

bool FReligione::Muovirst2()
{
    db::Recordset &riga = aperto(m.RstAlunni);
    // The name goes into m.NomeAlunno, which the button texts, the print spool and the error
    // messages use afterwards.
    m.NomeAlunno = Rifila(riga.text(QStringLiteral("cognome"))) + QLatin1Char(' ') + Rifila(riga.text(QStringLiteral("nome")));
    LabAlun->setText(m.NomeAlunno);
    Label4->setText(m.NomeAlunno);
    // m_alunno is the key that Riporta, lascia and tieneTesto use later to find this pupil again.
    m_alunno = RigaCorrente(m.NomeClasse, &riga);
    m_senzaSesso = Vuoto(riga.value(QStringLiteral("sex")));
    // Outside the religion mode the grade box is emptied, so no grade is left from an earlier
    // religion session.
    if (m_modo != chiamate::Religione)
        m_voto.mostra(QString());
    // Without a sex nothing is defaulted or stored. The mode's box is given the stored field but
    // shows it empty, because comeMostrato hides it.
    if (m_senzaSesso) {
        if (CasellaArchivio *casella = CasellaDelModo())
            casella->mostra(riga.text(CampoDelModo()));
        m.Risposta = ui::MsgBox(MessaggioSesso);
        return false;
    }

    // The fields the mode fills in as the pupil shows are stored when the row can be written; the
    // window goes on with the values they take, and its box shows the field as stored.
    QList<std::pair<QString, QVariant>> predefiniti;
    if (m_modo == chiamate::Religione) {
        m.SessoAlunno = riga.text(QStringLiteral("sex"));
        // A null grade starts as '*'.
        QString voto = riga.value(QStringLiteral("rel")).isNull() ? QStringLiteral("*") : riga.text(QStringLiteral("rel"));
        QString scelta = riga.text(QStringLiteral("econ"));
        // For example, econ empty and rel null give scelta 'sì' and voto '*', so econ 'sì' and rel
        // '*' are both stored. econ 'no' with rel '8' stores rel '*'.
        if (scelta != Si && scelta != No && scelta != AAIRC) {
            scelta = Si;
            predefiniti.append({QStringLiteral("econ"), Si});
        }
        CMDSTAMPA->setText(QStringLiteral("Clicca QUI per STAMPARE l'ATTESTATO di... ") + m.NomeAlunno);
        CmsStampaClasseRel->setText(QStringLiteral("Stampa gli attestati di TUTTA la CLASSE a partire da ") + m.NomeAlunno);
        if (scelta == Si) {
            Label1->setText(m.NomeAlunno + QStringLiteral(" frequenta RELIGIONE CATTOLICA"));
            CMDSTAMPA->setEnabled(true);
        } else if (scelta == AAIRC) {
            Label1->setText(m.NomeAlunno + QStringLiteral(" frequenta ORA ALTERNATIVA"));
            CMDSTAMPA->setEnabled(true);
        } else {
            Label1->setText(m.NomeAlunno + QStringLiteral(" NON frequenta I.R.C. né A.A.I.R.C."));
            CMDSTAMPA->setEnabled(false);
            voto = QStringLiteral("*");
        }
        // Only a grade that differs from the stored one is written, so a pupil whose data are
        // already complete causes no write.
        if (voto != riga.text(QStringLiteral("rel")))
            predefiniti.append({QStringLiteral("rel"), voto});
        ScriviPredefiniti(riga, predefiniti);
        m_voto.mostra(riga.text(QStringLiteral("rel")));
        Label1->setVisible(true);
    } else if (m_modo == chiamate::Orienta) {
        Frame3->setTitle(QStringLiteral("Stampa dei consigli orientativi"));
        // Only null counts here, unlike the exam vote below, where empty text is also replaced.
        if (riga.value(QStringLiteral("nomeopz5")).isNull())
            ScriviPredefiniti(riga, {{QStringLiteral("nomeopz5"), QStringLiteral("*")}});
        m_consiglio.mostra(riga.text(QStringLiteral("nomeopz5")));
        CmdStampaOrienta->setText(QStringLiteral("Stampa Consiglio orientativo di ") + m.NomeAlunno);
        CmdStampatuttoOrient->setText(QStringLiteral("STAMPA i consigli di TUTTA la CLASSE a partire da ") + m.NomeAlunno);
        Label1->setVisible(false);
    } else if (m_modo == chiamate::Diploma) {
        if (Vuoto(riga.value(QStringLiteral("esame"))))
            ScriviPredefiniti(riga, {{QStringLiteral("esame"), QStringLiteral("*")}});
        Frame3->setTitle(QStringLiteral("Stampa dei diplomi d'esame"));
        CmdStampaOrienta->setText(QStringLiteral("Stampa il diploma di ") + m.NomeAlunno);
        CmdStampatuttoOrient->setText(QStringLiteral("STAMPA i diplomi di TUTTA la CLASSE a partire da ") + m.NomeAlunno);
        m_votoEsame.mostra(riga.text(QStringLiteral("esame")));
        Label1->setVisible(false);
    }
    AggiornaBarraStato(m);
    return true;
}

void FReligione::Muovi(Verso verso)
{
    // Nothing moves when there are no rows, or when the pupil shown cannot be brought back
    // (Riporta has then told the user).
    if (!m.RstAlunni || m.RstAlunni->recordCount() == 0 || !Riporta(NessunoSpostamento))
        return;
    db::Recordset &alunni = *m.RstAlunni;
    // Before the row changes, text typed over a value stored meanwhile is given back through
    // lascia.
    lascia(alunni);
    // The rows removed in the register since RstAlunni was read are passed over; with none left
    // that way, the window stays on the pupil shown.
    const int qui = alunni.absolutePosition();
    // Skips unreadable rows in the given direction; on reaching bof or eof it returns to the row
    // in qui and gives false. For example, on the last pupil moveNext reaches eof, the position
    // goes back to him and he is shown again.
    const auto oltreLeRigheTolte = [&](bool avanti) {
        while (!alunni.bof() && !alunni.eof() && !rigaLeggibile(alunni)) {
            if (avanti)
                alunni.moveNext();
            else
                alunni.movePrevious();
        }
        if (!alunni.bof() && !alunni.eof())
            return true;
        alunni.setAbsolutePosition(qui);
        return false;
    };
    switch (verso) {
    case Verso::Primo:
        alunni.moveFirst();
        oltreLeRigheTolte(true);
        break;
    case Verso::Precedente:
        alunni.movePrevious();
        oltreLeRigheTolte(false);
        break;
    case Verso::Successivo:
        alunni.moveNext();
        // Only the forward step ends a run here: finding no pupil after this one is how a
        // whole-class print stops at the end of the class.
        if (!oltreLeRigheTolte(true))
            m.StampaTuttaClasse = false;
        break;
    case Verso::Ultimo:
        alunni.moveLast();
        oltreLeRigheTolte(false);
        break;
    }
    // A pupil without a sex also ends the run, because Muovirst2 returns false for him.
    if (!Muovirst2())
        m.StampaTuttaClasse = false;
}

void FReligione::Command1_Click()
{
    if (!Riporta(NienteSalvato) || !m_alunno)
        return;
    try {
        ConfrontoArchivio confronto(m, m_alunno->nomeAlunno(), Salvataggio::Richiesto);
        // daScrivere decides from the box and the stored rel whether Text1's text is written.
        // m_voto is then told the value written.
        if (confronto.daScrivere(m_voto, aperto(m.RstAlunni).text(QStringLiteral("rel")))) {
            const QString voto = Text1->text();
            Scrivi(QStringLiteral("rel"), voto);
            m_voto.salvata(voto);
        }
        confronto.restituisci();
    } catch (const std::exception &e) {
        // A failure in the comparison or the write is reported here, with a message saying the
        // grade was not saved.
        m.Risposta = ui::MsgBox(QStringLiteral("La valutazione non è stata salvata: ") + QString::fromStdString(e.what()));
    }
}

bool FReligione::Riporta(const QString &esito)
{
    if (RiportaAlunniSullAlunnoMostrato(m, m_alunno, esito))
        return true;
    // A pupil who cannot be brought back also ends a whole-class run, so that no print goes to
    // another pupil.
    m.StampaTuttaClasse = false;
    return false;
}

// Maps the mode to its box, giving null for any other mode; every caller here checks for null.
CasellaArchivio *FReligione::CasellaDelModo()
{
    if (m_modo == chiamate::Religione)
        return &m_voto;
    if (m_modo == chiamate::Orienta)
        return &m_consiglio;
    if (m_modo == chiamate::Diploma)
        return &m_votoEsame;
    return nullptr;
}

// Matches CasellaDelModo case by case; each caller uses the field only after it has a box.
QString FReligione::CampoDelModo() const
{
    if (m_modo == chiamate::Religione)
        return QStringLiteral("rel");
    if (m_modo == chiamate::Orienta)
        return QStringLiteral("nomeopz5");
    if (m_modo == chiamate::Diploma)
        return QStringLiteral("esame");
    return QString();
}

void FReligione::AggiornaCasella()
{
    if (CasellaArchivio *casella = CasellaDelModo())
        casella->aggiornaDallArchivio(m, m_alunno, CampoDelModo());
}

void FReligione::lascia(const db::Recordset &riga)
{
    CasellaArchivio *casella = CasellaDelModo();
    if (!casella || !m_alunno)
        return;
    // Moving and "Menù" drop what was typed and not saved, as they always did; only text typed over
    // a field another window stored since is given back, so that the user sees that save.
    ConfrontoArchivio confronto(m, m_alunno->nomeAlunno(), Salvataggio::DiPassaggio);
    try {
        confronto.daScrivere(*casella, riga.text(CampoDelModo()));
    } catch (const db::DbError &) {
        return;
    }
    confronto.restituisci();
}

bool FReligione::SessoPresente()
{
    if (!Vuoto(aperto(m.RstAlunni).value(QStringLiteral("sex"))))
        return true;
    // A missing sex stops a whole-class run at this row before the user is told.
    CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
    m.Risposta = ui::MsgBox(MessaggioSesso);
    return false;
}

// Continues a whole-class run: CmdSucc steps to the next pupil and, unless that step ended the run
// (end of class, pupil not brought back, no sex), the same print button is pressed for him. The
// chain thus advances one pupil per nested press.
void FReligione::Prosegui(QPushButton *pulsante)
{
    if (!m.StampaTuttaClasse)
        return;
    PremiPulsante(*CmdSucc);
    if (m.StampaTuttaClasse)
        PremiPulsante(*pulsante);
}

void FReligione::CMDSTAMPA_Click()
{
    if (!m.RstAlunni || m.RstAlunni->recordCount() == 0 || !Riporta(NienteStampato))
        return;
    // The note prints the grade as stored; the box shows it unless typed in.
    m_voto.aggiorna(aperto(m.RstAlunni).text(QStringLiteral("rel")));
    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Religione"), m.NomeClasse);
    m.Stampa().spool().setPupil(m.NomeAlunno);
    try {
        if (!SessoPresente())
            return;
        db::Recordset &riga = aperto(m.RstAlunni);
        // A whole-class run passes over the pupils who take neither religion nor the activity.
        if (riga.text(QStringLiteral("econ")) != No) {
            // Without the date of the class meeting, the user is asked for it before the note
            // prints.
            if (riga.value(QStringLiteral("data")).isNull()) {
                m.Risposta = ui::MsgBox(QStringLiteral(
                    "Per questa classe non è stata inserita la data dello scrutinio. Clicca su OK per inserirla."));
                ImpostaDataScrutinio(m);
            }
            documenti::StampaRelWord(m);
        }
    } catch (const std::exception &) {
        // Any failure ends the run and returns before Prosegui, so no further pupil prints.
        CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
        m.Risposta = ui::MsgBox(QStringLiteral("Errore...Stampa interrotta. (Forse mancava almeno un dato relativo a ")
                                + m.NomeAlunno);
        return;
    }
    Prosegui(CMDSTAMPA);
}

void FReligione::CmsStampaClasseRel_Click()
{
    // A run cannot start from a pupil whose econ is 'no'; later pupils with 'no' are passed over
    // inside CMDSTAMPA_Click.
    if (!m.RstAlunni || m.RstAlunni->recordCount() == 0 || !Riporta(NienteStampato)
        || m.RstAlunni->text(QStringLiteral("econ")) == No)
        return;
    // corsa lives for this call, during which the press of CMDSTAMPA prints this pupil and
    // continues the class through Prosegui.
    CorsaDellaClasse corsa(m);
    PremiPulsante(*CMDSTAMPA);
}

void FReligione::CmdStampaOrienta_Click()
{
    // Only the orientation and diploma modes print from here.
    const bool orienta = m_modo == chiamate::Orienta;
    if (!orienta && m_modo != chiamate::Diploma)
        return;
    if (!m.RstAlunni || m.RstAlunni->recordCount() == 0 || !Riporta(NienteStampato))
        return;
    // The advice prints as the box holds it: as stored now, unless the user typed in it; typed over
    // an advice another window stored since, the user is asked. The diploma prints the stored vote.
    if (orienta) {
        if (m_alunno) {
            ConfrontoArchivio confronto(m, m_alunno->nomeAlunno(), Salvataggio::Stampa);
            confronto.daScrivere(m_consiglio, aperto(m.RstAlunni).text(QStringLiteral("nomeopz5")));
            confronto.restituisci();
        }
    } else {
        m_votoEsame.aggiorna(aperto(m.RstAlunni).text(QStringLiteral("esame")));
    }
    print::PrintJob lavoro(m.Stampa().spool(), orienta ? QStringLiteral("Consiglio orientativo") : QStringLiteral("Diploma"),
                           m.NomeClasse);
    m.Stampa().spool().setPupil(m.NomeAlunno);
    try {
        if (!SessoPresente())
            return;
        if (orienta) {
            print::FWORD &servizio = Servizio();
            const QString modello = m.percorsoDati(QStringLiteral("GiudizioOrientativo.rtf"));
            // The model is the same for every pupil: one that cannot be filled ends the run.
            if (!servizio.CopiaGiudizioOrientativo(modello, documenti::DatiGiudizioOrientativo(m, Text3->toPlainText())))
                CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
            PremiPulsante(*servizio.CMDSTAMPA);
        } else {
            documenti::StampaDiploma(m);
        }
    } catch (const word::DocumentWithheld &) {
        // The run's report names him with what the school's template had no place for; the class
        // goes on.
    } catch (const std::exception &) {
        // Any other failure ends the run and returns before Prosegui.
        CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
        m.Risposta = ui::MsgBox(QStringLiteral("Errore...stampa interrota..."));
        return;
    }
    Prosegui(CmdStampaOrienta);
}

void FReligione::CmdStampatuttoOrient_Click()
{
    // Unlike the religion run, no check is made here; the handler of CmdStampaOrienta makes them
    // for the first pupil.
    CorsaDellaClasse corsa(m);
    PremiPulsante(*CmdStampaOrienta);
}

void FReligione::CmdAnnulla_Click()
{
    // Text typed over a value stored meanwhile is given back against the pupil's archived row,
    // when that row still exists.
    if (m_alunno) {
        if (const Rst riga = RigaArchiviata(m, *m_alunno))
            lascia(*riga);
    }
    if (CasellaArchivio *casella = CasellaDelModo())
        RestituisciAllaChiusura(m, *this, LabAlun->text(), {casella});
    hide();
    // The window only hides, so the menu is enabled again and the main window shown.
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}
