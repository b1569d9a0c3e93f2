/*
 * A window for a candidate's admission judgement and orientation advice in the final term. It
 * shows the stored exam judgements, the exam grade and the term notes, and offers options for
 * printing the exam minutes. Rows come from ApriRigheTermine for the period that PeriodoFinale
 * gives. RstAmmissione holds them and m_alunno holds the row shown, which MuoviRST9 refreshes
 * together with the two CasellaArchivio boxes. The window works closely with FschedaRIGID:
 * descriptor choices, moves and composed text pass between the two while that window composes for
 * admission. Archive closing and reopening, moves and the return to the menu all compare the typed
 * text with what is stored, and give back any text that cannot be kept.
 */
#include "exam/fammissione.h"

#include "exam/exam_texts.h"
#include "judgements/fesame.h"
#include "judgements/fschedarigid.h"
#include "judgements/judgement_text.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/stored_defaults.h"
#include "shared/stored_text_box.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {

const QString NessunAlunno = QStringLiteral("Nella classe non ci sono alunni per il periodo corrente.");
// nomeopz5 holds this many characters.
constexpr int LunghezzaOrientamento = 250;
const QString Ammissione = QStringLiteral("ammissione");
const QString Orientamento = QStringLiteral("nomeopz5");
const QString RiapertaDiNuovo = QStringLiteral("La finestra del giudizio di ammissione è stata aperta di nuovo");

// A label for a stored judgement, which may run long: it wraps and scrolls within its place.
QScrollArea *scorrevole(QWidget *genitore, QLabel *etichetta)
{
    // Word wrap inside a resizable scroll area lets a long stored judgement grow downward and
    // scroll instead of widening the window.
    etichetta->setWordWrap(true);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *area = new QScrollArea(genitore);
    area->setWidget(etichetta);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::StyledPanel);
    return area;
}

} // namespace

// Widgets are made in the initialiser list with this window as parent, except the four move
// buttons, which take Frame2. The two CasellaArchivio members take Text1 and Text2 with their
// display names.
FAmmissione::FAmmissione(Modscheda2 &m)
    : Label5(ui::Etichetta(this, QStringLiteral("Label5"), QStringLiteral("Giudizio sul colloquio d'esame:"))),
      Label6(ui::Etichetta(this, QStringLiteral("Label6"), QStringLiteral("GIudizio finale d'esame:"))),
      LabGiudizioColloquio(ui::Etichetta(this, QStringLiteral("LabGiudizioColloquio"))),
      LabGiudizioEsame(ui::Etichetta(this, QStringLiteral("LabGiudizioEsame"))),
      Label3(ui::Etichetta(this, QStringLiteral("Label3"))),
      Label8(ui::Etichetta(this, QStringLiteral("Label8"), QStringLiteral("Voto d'esame"))),
      LabVotoEsame(ui::Etichetta(this, QStringLiteral("LabVotoEsame"))),
      Label2(ui::Etichetta(this, QStringLiteral("Label2"),
                           QStringLiteral("Eventuali note relative al secondo quadrimestre:"))),
      Label1(ui::Etichetta(this, QStringLiteral("Label1"))),
      Command1(ui::Pulsante(this, QStringLiteral("Command1"), QStringLiteral("2°) Vai al modulo per formulare il giudizio"))),
      Combo1(ui::Nominato(new QComboBox(this), QStringLiteral("Combo1"))),
      Text1(ui::Nominato(new QPlainTextEdit(this), QStringLiteral("Text1"))),
      Text2(ui::Nominato(new QLineEdit(this), QStringLiteral("Text2"))),
      Frame3(ui::Cornice(this, QStringLiteral("Frame3"), QStringLiteral("Cosa vuoi stampare?"))),
      CMDSTAMPA(ui::Pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("STAMPA (in A3)"))),
      CmdSALVA(ui::Pulsante(this, QStringLiteral("CmdSALVA"), QStringLiteral("SALVA"))),
      Command3(ui::Pulsante(this, QStringLiteral("Command3"),
                            QStringLiteral("Indica titolo e nome del Presidente della commissione"))),
      CmdTorna(ui::Pulsante(this, QStringLiteral("CmdTorna"), QStringLiteral("Torna a formulare giudizi d'esame"))),
      cmdmenu(ui::Pulsante(this, QStringLiteral("cmdmenu"), QStringLiteral("Menù"))),
      CmdEsco(ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"))),
      Frame2(ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Cerca ALUNNI"))),
      CmdPrim(ui::Pulsante(Frame2, QStringLiteral("CmdPrim"), QStringLiteral("I<<"))),
      CmdPrec(ui::Pulsante(Frame2, QStringLiteral("CmdPrec"), QStringLiteral("<"))),
      CmdSucc(ui::Pulsante(Frame2, QStringLiteral("CmdSucc"), QStringLiteral(">"))),
      CmdUlt(ui::Pulsante(Frame2, QStringLiteral("CmdUlt"), QStringLiteral(">>I"))),
      m(m),
      m_ammissione(Text1, QStringLiteral("Giudizio di ammissione")),
      m_orientamento(Text2, QStringLiteral("Consiglio orientativo"))
{
    setObjectName(QStringLiteral("FAmmissione"));
    setWindowTitle(QStringLiteral("Giudizio di ammissione"));
    // costruisci runs before the connections because it fills Option1; the loop that connects the
    // radio buttons would otherwise find the list empty.
    costruisci();

    // These two connections tie this window to the composition window's admission button and to
    // the exam window's print signal. Both windows are the instances that m.finestra returns.
    connect(m.finestra<FschedaRIGID>().CmdAMMISS, &QPushButton::clicked, this, &FAmmissione::TornaDallaComposizione);
    connect(&m.finestra<Fesame>(), &Fesame::stampaDocumentiEsame, this, &FAmmissione::MostraDaEsame);

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &FAmmissione::ScegliDescrittori);
    connect(Command1, &QPushButton::clicked, this, &FAmmissione::VaiAlModulo);
    connect(CmdSALVA, &QPushButton::clicked, this, &FAmmissione::Salva);
    connect(CMDSTAMPA, &QPushButton::clicked, this, &FAmmissione::Stampa);
    connect(Command3, &QPushButton::clicked, this, &FAmmissione::ForPresidente);
    connect(CmdTorna, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdmenu, &QPushButton::clicked, this, &FAmmissione::TornaAlMenu);
    ChiudiComeMenu(*this, *cmdmenu);
    connect(CmdEsco, &QPushButton::clicked, this, [this] { ChiudiProgramma(this->m); });
    const std::vector<QPushButton *> spostamenti = {CmdPrim, CmdPrec, CmdSucc, CmdUlt};
    // The index becomes the direction Sposta expects: 0 first, 1 previous, 2 next, 3 last.
    for (int i = 0; i < 4; ++i)
        connect(spostamenti[i], &QPushButton::clicked, this, [this, i] { Sposta(i); });
    for (int i = 0; i < int(Option1.size()); ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { SceltaVerbale = qint16(i); });
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &FAmmissione::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FAmmissione::archiviRiaperti);
    // Clicked on, a box not typed in shows what the other windows stored meanwhile.
    AllAttivazione(*this, [this] {
        // With no candidate shown there is no row to read again.
        if (!m_alunno)
            return;
        try {
            if (const Rst riga = RigaArchiviata(this->m, *m_alunno)) {
                m_ammissione.aggiorna(riga->text(Ammissione));
                m_orientamento.aggiorna(riga->text(Orientamento));
            }
        } catch (const db::DbError &) {
            // A row that cannot be read leaves the boxes as they are.
        }
    });
}

FAmmissione::~FAmmissione() = default;

void FAmmissione::costruisci()
{
    // The combo is editable so that the prompt text can stand in it while no descriptor is chosen.
    // NoInsert keeps typed text out of the list.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    for (const char *voce : {"Descrittori: Livello 1 Modo 1", "Descrittori: Livello 1 Modo 2",
                             "Descrittori: Livello 1 Modo 3", "Descrittori: Livello 2 Modo 1",
                             "Descrittori: Livello 2 Modo 2", "Descrittori: Livello 2 Modo 3"})
        Combo1->addItem(QString::fromUtf8(voce));
    // An index of −1 means no table is chosen. VaiAlModulo refuses until the user picks one, and
    // the item index plus one becomes the mode passed to CaricaIndicatori.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("1°) Scegli i descrittori per formulare il giudizio"));
    Combo1->setMinimumContentsLength(int(QStringLiteral("1°) Scegli i descrittori per formulare il giudizio").size()));
    // The advice box is limited to the length of the nomeopz5 column.
    Text2->setMaxLength(LunghezzaOrientamento);
    ui::Grassetto(Label3, 12);

    const char *opzioni[] = {"Solo Modello verbale esame", "Modello + ammissione + c. orientativo",
                             "Integrare verbale con ammissione + Consiglio orientativo",
                             "Integrare verbale con Giudizio sul colloquio e giudizio finale d'esame",
                             "Modello completo di dati"};
    auto *cornice = new QVBoxLayout(Frame3);
    // Five radio buttons are created, named Option1_0 to Option1_4, and the constructor's lambdas
    // map each one to SceltaVerbale.
    for (int i = 0; i < 5; ++i) {
        auto *o = ui::Nominato(new QRadioButton(QString::fromUtf8(opzioni[i]), Frame3),
                               QStringLiteral("Option1_%1").arg(i));
        Option1.push_back(o);
        cornice->addWidget(o);
    }
    auto *cerca = new QHBoxLayout(Frame2);
    for (QPushButton *b : {CmdPrim, CmdPrec, CmdSucc, CmdUlt})
        cerca->addWidget(b);

    // Left: the exam judgements, the term's notes, the two boxes. Right: name, vote, printing.
    auto *sinistra = new QGridLayout;
    sinistra->addWidget(Label5, 0, 0);
    sinistra->addWidget(Label6, 0, 1);
    sinistra->addWidget(scorrevole(this, LabGiudizioColloquio), 1, 0);
    sinistra->addWidget(scorrevole(this, LabGiudizioEsame), 1, 1);
    sinistra->addWidget(Label2, 2, 0, 1, 2);
    sinistra->addWidget(scorrevole(this, Label1), 3, 0, 1, 2);
    auto *descrittori = new QHBoxLayout;
    descrittori->addWidget(Command1);
    descrittori->addWidget(Combo1, 1);
    sinistra->addLayout(descrittori, 4, 0, 1, 2);
    sinistra->addWidget(Text1, 5, 0, 1, 2);
    sinistra->addWidget(Text2, 6, 0, 1, 2);
    // The two stored-judgement rows get equal extra height, and the admission box gets twice as
    // much.
    sinistra->setRowStretch(1, 2);
    sinistra->setRowStretch(3, 2);
    sinistra->setRowStretch(5, 4);

    auto *destra = new QVBoxLayout;
    destra->addWidget(Label3);
    destra->addWidget(Label8);
    destra->addWidget(LabVotoEsame);
    destra->addSpacing(12);
    destra->addWidget(Frame3);
    destra->addWidget(CMDSTAMPA);
    destra->addWidget(CmdSALVA);
    destra->addStretch(1);

    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 3);
    corpo->addLayout(destra, 1);

    auto *uscite = new QVBoxLayout;
    uscite->addWidget(cmdmenu);
    uscite->addWidget(CmdEsco);
    auto *fondo = new QHBoxLayout;
    fondo->addWidget(Command3);
    fondo->addWidget(CmdTorna);
    fondo->addLayout(uscite);
    fondo->addStretch(1);
    fondo->addWidget(Frame2);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo, 1);
    tutto->addLayout(fondo);
}

// Any database error on opening is treated like an empty term: one message and a null result. A
// result that is returned stands on its first row.
Rst ApriRigheFinali(Modscheda2 &m)
{
    Rst righe;
    if (m.DBValutazioni && !m.NomeClasse.isEmpty()) {
        try {
            righe = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, PeriodoFinale(m.TrimQuad));
        } catch (const db::DbError &) {
            righe.reset();
        }
    }
    if (!righe || righe->recordCount() == 0) {
        m.Risposta = ui::MsgBox(NessunAlunno);
        return nullptr;
    }
    righe->moveFirst();
    return righe;
}

// On success the record set replaces RstAmmissione, and the first candidate's name and sex go to
// the shared state and the name label. On failure RstAmmissione is left untouched.
bool FAmmissione::ApriRSTammissione()
{
    Rst righe = ApriRigheFinali(m);
    if (!righe)
        return false;
    RstAmmissione = std::move(righe);
    m.NomeAlunno = esame::NomeCandidato(RstAmmissione->value(QStringLiteral("cognome")),
                                        RstAmmissione->value(QStringLiteral("nome")));
    m.SessoAlunno = RstAmmissione->text(QStringLiteral("sex"));
    Label3->setText(m.NomeAlunno);
    return true;
}

void FAmmissione::archiviInChiusura()
{
    // Anything kept from an earlier closing is dropped first, so a closing with no candidate shown
    // leaves nothing to restore.
    m_primaDellaChiusura.reset();
    if (!m_alunno)
        return;
    m_primaDellaChiusura =
        PrimaDellaChiusura{*m_alunno, m_ammissione.allaChiusura(), m_orientamento.allaChiusura()};
}

void FAmmissione::archiviRiaperti()
{
    if (!RstAmmissione)
        return;
    // The snapshot is taken out of the member, so a second reopening without a closing in between
    // has nothing to restore.
    std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    try {
        // When a snapshot exists, the table of its row is reopened, so the new rows are those of
        // the candidate shown before the closing.
        RstAmmissione = ApriRigheTermine(*m.DBValutazioni, prima ? prima->riga.tabella : m.NomeClasse,
                                         PeriodoFinale(m.TrimQuad));
        // Back on the same row, the boxes are refilled, the typed text is laid back over them, and
        // nothing is given back.
        if (prima && TornaSullaRigaMostrata(prima->riga, *RstAmmissione)) {
            m_alunno = prima->riga;
            MostraCampi(prima->ammissione, prima->orientamento);
            return;
        }
    } catch (const db::DbError &) {
        RstAmmissione.reset();
    }
    // Otherwise the window shows the row the set stands on, or empty boxes if reopening failed.
    // The lost candidate's typed text goes to DaiNonConservati with the reason from
    // PercheNonTornato.
    MuoviRST9();
    if (!prima)
        return;
    QStringList testi;
    for (const std::optional<CasellaArchivio::Scritto> &scritto : {prima->ammissione, prima->orientamento})
        if (scritto)
            testi << scritto->daRestituire();
    DaiNonConservati(m, prima->riga.nomeAlunno(), testi, PercheNonTornato(prima->riga, RstAmmissione.get()));
}

QString FAmmissione::Presente(const QString &campo)
{
    db::Recordset &riga = *RstAmmissione;
    // A null field is set to "*" in the row through ScriviPredefiniti. When that write fails, "*"
    // is still shown without being stored.
    if (riga.value(campo).isNull() && !ScriviPredefiniti(riga, {{campo, QStringLiteral("*")}}))
        return QStringLiteral("*");
    return riga.text(campo);
}

void FAmmissione::MuoviRST9()
{
    Label3->clear();
    // When RigaCorrente gives nothing, only the name label and the two boxes are cleared; the
    // other labels keep their text.
    m_alunno = RigaCorrente(m.NomeClasse, RstAmmissione.get());
    if (!m_alunno) {
        m_ammissione.mostra(QString());
        m_orientamento.mostra(QString());
        return;
    }
    m.NomeAlunno = esame::NomeCandidato(RstAmmissione->value(QStringLiteral("cognome")),
                                        RstAmmissione->value(QStringLiteral("nome")));
    m.SessoAlunno = RstAmmissione->text(QStringLiteral("sex"));
    Label3->setText(m.NomeAlunno);
    AggiornaBarraStato(m);
    MostraCampi();
    // The composition window, when it composes for this window, composes for the candidate shown.
    if (FschedaRIGID &rigida = m.finestra<FschedaRIGID>(); rigida.ComponeAmmissione())
        rigida.ComponiPer(m_alunno, m.NomeAlunno);
}

void FAmmissione::MostraCampi(const std::optional<CasellaArchivio::Scritto> &ammissione,
                              const std::optional<CasellaArchivio::Scritto> &orientamento)
{
    // Each box first shows the stored value, then rimetti lays back any text kept across an
    // archive closing.
    m_ammissione.mostra(Presente(Ammissione));
    m_ammissione.rimetti(ammissione);
    Label1->setText(Presente(QStringLiteral("giudizio")));
    m_orientamento.mostra(Presente(Orientamento));
    m_orientamento.rimetti(orientamento);
    LabGiudizioColloquio->setText(Presente(QStringLiteral("colloquioesame")));
    LabGiudizioEsame->setText(Presente(QStringLiteral("finaleesame")));
    LabVotoEsame->setText(Presente(QStringLiteral("esame")));
}

bool FAmmissione::scritta() const
{
    return m_ammissione.scritta() || m_orientamento.scritta();
}

QStringList FAmmissione::testiScritti() const
{
    QStringList testi;
    for (const CasellaArchivio *casella : {&m_ammissione, &m_orientamento})
        if (casella->scritta())
            testi << casella->daRestituire();
    return testi;
}

bool FAmmissione::ritrova(const QString &esito)
{
    // Every action first finds the shown row again; the typed texts go along so they can be handed
    // back if that fails.
    return RitrovaOMostraIlVicino(m, RstAmmissione, m_alunno, esito, [this] { MuoviRST9(); }, testiScritti());
}

void FAmmissione::lascia(const db::Recordset &riga)
{
    // With no candidate shown there is nothing to compare.
    if (!m_alunno)
        return;
    // A move drops what was typed and not saved, as the window always did; only text typed over a
    // field another window stored since is given back, so that the user sees that save.
    ConfrontoArchivio confronto(m, m_alunno->nomeAlunno(), Salvataggio::DiPassaggio);
    confronto.daScrivere(m_ammissione, riga.text(Ammissione));
    confronto.daScrivere(m_orientamento, riga.text(Orientamento));
    confronto.restituisci();
}

void FAmmissione::Sposta(int verso)
{
    // Nothing moves when there is no row set, when the shown row cannot be found again, or when no
    // candidate is shown.
    if (!RstAmmissione || !ritrova(NessunoSpostamento) || !m_alunno)
        return;
    // The typed text is compared with the row before the cursor leaves it.
    lascia(*RstAmmissione);
    db::Recordset &righe = *RstAmmissione;
    switch (verso) {
    case 0: righe.moveFirst(); break;
    case 1:
        righe.movePrevious();
        // A move past either end stays on the first or the last row. A move past the last row also
        // clears StampaTuttaClasse.
        if (righe.bof())
            righe.moveFirst();
        break;
    case 2:
        righe.moveNext();
        if (righe.eof()) {
            righe.moveLast();
            m.StampaTuttaClasse = false;
        }
        break;
    default: righe.moveLast(); break;
    }
    // The program's current pupil follows the candidate, and so does the composition window, without
    // saving anything on its way, when it composes for this window; open for a global judgement, it
    // keeps its own pupil.
    SeguiAlunno(m, RigaCorrente(m.NomeClasse, RstAmmissione.get()));
    FschedaRIGID &rigida = m.finestra<FschedaRIGID>();
    // MostraAlunnoCorrente is told whether the move was "next".
    if (rigida.ComponeAmmissione())
        rigida.MostraAlunnoCorrente(verso == 2);
    MuoviRST9();
}

bool FAmmissione::Salva()
{
    // False means nothing was saved, which lets callers such as SalvaPerUscire pass the result on.
    if (!RstAmmissione || !ritrova(NienteSalvato) || !m_alunno)
        return false;
    db::Recordset &riga = *RstAmmissione;
    const QString candidato = m_alunno->nomeAlunno();
    ConfrontoArchivio confronto(m, candidato, Salvataggio::Richiesto);
    try {
        // An advice typed over the advice still stored is asked about, as it always was; a box typed
        // over a field another window stored since is asked about by the comparison, which names it.
        const QString orientamentoOra = riga.text(Orientamento);
        bool orientamento = false;
        // The yes/no question comes only when the advice was typed and the stored advice is still
        // the one the box loaded; answering No puts the stored text back. When another window has
        // changed the field since, the comparison decides instead.
        if (m_orientamento.scritta() && orientamentoOra == m_orientamento.archiviato()) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("Hai modificato il consiglio orientativo. Lo vuoi salvare così com'è ora?"),
                ui::Buttons::YesNo);
            // Any answer other than No saves the advice.
            orientamento = m.Risposta != ui::No;
            if (!orientamento)
                m_orientamento.mostra(orientamentoOra);
        } else {
            orientamento = confronto.daScrivere(m_orientamento, orientamentoOra);
        }
        const bool ammissione = confronto.daScrivere(m_ammissione, riga.text(Ammissione));
        // A single edit/update writes only the chosen fields. Each box is then marked saved with
        // the value read back from the row after the update.
        if (ammissione || orientamento) {
            riga.edit();
            if (ammissione)
                riga.setValue(Ammissione, Text1->toPlainText());
            if (orientamento)
                riga.setValue(Orientamento, Text2->text());
            riga.update();
            if (ammissione)
                m_ammissione.salvata(riga.text(Ammissione));
            if (orientamento)
                m_orientamento.salvata(riga.text(Orientamento));
        }
    } catch (const db::DbError &e) {
        // On a database error the comparison's give-back is skipped and false is returned.
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare il giudizio di ") + candidato
                                    + QStringLiteral(": ") + e.message(),
                                ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    confronto.restituisci();
    return true;
}

void FAmmissione::ScegliDescrittori(int indice)
{
    // Indices outside 0–5, the six descriptor entries, do nothing; that includes −1 for typed
    // text.
    if (indice < 0 || indice > 5)
        return;
    // The table is this window's choice: it changes the composition window only while that composes
    // for this window; open for a global judgement, it keeps its own until "Vai al modulo".
    FschedaRIGID &rigida = m.finestra<FschedaRIGID>();
    if (rigida.ComponeAmmissione()) {
        // The table number is the index plus one, from 1 to 6, and Titoli refreshes the
        // composition window's headings after the load.
        rigida.CaricaIndicatori(qint16(indice + 1), 0);
        rigida.Titoli();
    }
}

void FAmmissione::VaiAlModulo()
{
    if (Combo1->currentIndex() < 0) {
        m.Risposta = ui::MsgBox(QStringLiteral("Devi prima scegliere, qui a destra, i descrittori che utilizzerai per "
                                               "comporre i giudizi di ammissione all'esame"));
        return;
    }
    const qint16 modo = qint16(Combo1->currentIndex() + 1);
    FschedaRIGID &rigida = m.finestra<FschedaRIGID>();
    if (!rigida.ComponeAmmissione()) {
        // Open for a global judgement, it saves it first, as when it leaves its pupil; when it cannot,
        // it has said so and keeps the text.
        if (rigida.isVisible() && !rigida.SalvaGiudizio())
            return;
        rigida.ModoAmmissione(*this);
        rigida.ComponiPer(m_alunno, Label3->text());
    }
    // It composes with the table chosen here, whatever table it last composed a global judgement with.
    if (rigida.ModoFinestra != modo) {
        rigida.CaricaIndicatori(modo, 0);
        rigida.Titoli();
    }
    rigida.show();
    rigida.raise();
}

void FAmmissione::Accoda(const std::optional<RigaMostrata> &candidato, const QString &testo,
                         const std::optional<QString> &consegnato, bool richiesta)
{
    FschedaRIGID &rigida = m.finestra<FschedaRIGID>();
    // When the composed text belongs to a candidate this window cannot show or save for, it goes
    // back to the composition window with the reason.
    if (const std::optional<QString> perche = mostraCandidato(candidato, ChiusaDalProgramma(rigida))) {
        rigida.RestituisciComposto(*perche);
        return;
    }
    // GiudizioConComposto gives the new judgement, or nothing when the composed text is already in
    // it. In that case only a requested handover gets a message.
    if (const std::optional<QString> giudizio = giudizi::GiudizioConComposto(Text1->toPlainText(), consegnato, testo))
        Text1->setPlainText(*giudizio);
    else if (richiesta)
        m.Risposta = ui::MsgBox(QStringLiteral("Il testo composto per ") + m_alunno->nomeAlunno()
                                + QStringLiteral(" è già nel suo giudizio di ammissione: non è stato aggiunto "
                                                 "di nuovo."));
}

bool FAmmissione::SalvaPerUscire(const std::optional<RigaMostrata> &candidato)
{
    // What could not be handed over here has been given back already.
    if (!sulCandidato(candidato) || nonSalvabile())
        return true;
    return Salva();
}

void FAmmissione::TornaDallaComposizione()
{
    const std::optional<RigaMostrata> &candidato = m.finestra<FschedaRIGID>().Candidato();
    // With a candidate already shown, or no candidate from the composition window, this window
    // just comes forward.
    if (m_alunno || !candidato) {
        show();
        raise();
        return;
    }
    if (std::optional<QString> perche = mostraCandidato(candidato, QString()))
        m.Risposta = ui::MsgBox(perche->replace(QStringLiteral("%1"), candidato->nomeAlunno())
                                + QStringLiteral(": riapri la finestra «") + windowTitle()
                                + QStringLiteral("» dal menù."));
}

std::optional<QString> FAmmissione::mostraCandidato(const std::optional<RigaMostrata> &candidato,
                                                    const QString &chiusa)
{
    if (sulCandidato(candidato)) {
        if (std::optional<QString> perche = nonSalvabile())
            return perche;
        show();
        raise();
        return std::nullopt;
    }
    // Never into another candidate's box.
    if (m_alunno)
        return QStringLiteral("La finestra «") + windowTitle() + QStringLiteral("» mostra ora ") + m_alunno->nomeAlunno();
    if (!candidato)
        return QStringLiteral("La finestra «") + windowTitle() + QStringLiteral("» non mostra alcun candidato");
    if (!chiusa.isEmpty())
        return chiusa;
    // His rows read once; why he cannot be reached is asked only when they do not have him.
    Rst righe = SuClasseEPeriodoScelti(m, *candidato) ? RigaArchiviata(m, *candidato) : nullptr;
    if (!righe)
        return AlunnoIrraggiungibile(m, *candidato).value_or(NonPiuNellaClasse);
    // The candidate's rows replace RstAmmissione, the program's current pupil follows him, and the
    // window opens in admission mode.
    RstAmmissione = std::move(righe);
    SeguiAlunno(m, RigaCorrente(m.NomeClasse, RstAmmissione.get()));
    MuoviRST9();
    ModoAmmissione();
    Mostra();
    return std::nullopt;
}

bool FAmmissione::sulCandidato(const std::optional<RigaMostrata> &candidato)
{
    return m_alunno && candidato && LoStessoAlunno(m, *m_alunno, *candidato);
}

std::optional<QString> FAmmissione::nonSalvabile()
{
    // The minutes mode has no "SALVA": its next step would drop the text unsaid. Where its "SALVA"
    // would refuse, the text would stay in a box that cannot store it.
    if (CmdSALVA->isHidden())
        return QStringLiteral("La finestra «") + windowTitle()
               + QStringLiteral("» è aperta per stampare il verbale d'esame, dove il giudizio di %1 non si può salvare");
    // Otherwise the result is what AlunnoIrraggiungibile reports for the shown candidate, and
    // empty when he can be reached.
    return AlunnoIrraggiungibile(m, *m_alunno);
}

void FAmmissione::ForPresidente()
{
    QString nome = ui::InputBox(
        QStringLiteral("Scrivi il titolo, il cognome ed il nome del Presidente della commissione d'esame."));
    // An empty answer stores a single blank, so the minutes print a space.
    if (nome.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai scritto il nome: verrà stampato uno spazio bianco al suo posto..."));
        nome = QStringLiteral(" ");
    }
    PresidenteCommissione = nome;
}

void FAmmissione::ModoAmmissione()
{
    // Admission mode shows the term notes, the composition button and SALVA, and ModoVerbale hides
    // them. Both modes hide CmdTorna, which MostraDaEsame shows.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Command1, CmdSALVA})
        w->setVisible(true);
    CmdTorna->setVisible(false);
}

void FAmmissione::ModoVerbale()
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Command1, CmdSALVA})
        w->setVisible(false);
    CmdTorna->setVisible(false);
}

bool FAmmissione::tieneTesto()
{
    // Text counts as held when either box was typed in or the composition window holds text for
    // this candidate, and only while that candidate can still be reached.
    return m_alunno && (scritta() || m.finestra<FschedaRIGID>().TieneTestoPer(*m_alunno))
           && !AlunnoIrraggiungibile(m, *m_alunno);
}

void FAmmissione::restituisciTesto()
{
    // The typed text is handed over with the reopened-window notice, and then both boxes go back
    // to their stored text.
    if (m_alunno)
        DaiTestiNonConservati(m, m_alunno->nomeAlunno(), testiScritti(), RiapertaDiNuovo);
    m_ammissione.mostra(m_ammissione.archiviato());
    m_orientamento.mostra(m_orientamento.archiviato());
}

bool FAmmissione::Riprendi(bool ammissione)
{
    // With no text held, the text is given back and false is returned without showing the window.
    if (!tieneTesto()) {
        restituisciTesto();
        return false;
    }
    if (ammissione)
        ModoAmmissione();
    else
        ModoVerbale();
    Mostra();
    activateWindow();
    return true;
}

void FAmmissione::MostraDaEsame(const std::optional<RigaMostrata> &candidato)
{
    // Text typed here for him stays.
    if (candidato && tieneTesto() && LoStessoAlunno(m, *m_alunno, *candidato)) {
        CmdTorna->setVisible(true);
        Mostra();
        return;
    }
    Rst righe;
    if (candidato) {
        // The chosen class and period are checked before any row is read, and the reason is looked
        // up only when no row is found.
        righe = SuClasseEPeriodoScelti(m, *candidato) ? RigaArchiviata(m, *candidato) : nullptr;
        if (!righe) {
            QString perche = AlunnoIrraggiungibile(m, *candidato).value_or(NonPiuNellaClasse);
            m.Risposta = ui::MsgBox(QStringLiteral("La finestra «") + windowTitle()
                                    + QStringLiteral("» non è stata aperta su ") + candidato->nomeAlunno()
                                    + QStringLiteral(": ") + perche.replace(QStringLiteral("%1"), candidato->nomeAlunno())
                                    + QLatin1Char('.'));
            return;
        }
    }
    // Text held for another candidate is given back before the rows are replaced.
    restituisciTesto();
    if (righe)
        RstAmmissione = std::move(righe);
    else if (!ApriRSTammissione())
        return;
    MuoviRST9();
    CmdTorna->setVisible(true);
    Mostra();
}

void FAmmissione::Mostra()
{
    // The window is sized through OccupaSchermo with 900 before it is shown and raised.
    ui::OccupaSchermo(*this, 900);
    show();
    raise();
}

void FAmmissione::Azzera()
{
    RstAmmissione.reset();
    m_alunno.reset();
    // The minutes option, the president's name and the two-sided flag are reset along with the
    // rows and the shown candidate, so the next opening starts with no option picked.
    SceltaVerbale = 0;
    PresidenteCommissione.clear();
    RectoVersoVerbale = 0;
    for (QRadioButton *o : Option1) {
        // Auto-exclusivity is switched off around setChecked(false), because Qt does not let a
        // checked auto-exclusive radio button be unchecked directly.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("1°) Scegli i descrittori per formulare il giudizio"));
    for (QLabel *l : {Label3, LabVotoEsame, LabGiudizioColloquio, LabGiudizioEsame, Label1})
        l->clear();
    m_ammissione.mostra(QString());
    m_orientamento.mostra(QString());
}

void FAmmissione::TornaAlMenu()
{
    // What was typed over a field another window stored since is given back; the rest goes with
    // the window, as a move would drop it, unless the program closes it, which gives it back too.
    if (m_alunno) {
        try {
            // A row that can no longer be read, or a database error, skips the comparison; the
            // typed text then goes only through RestituisciAllaChiusura.
            if (const Rst riga = RigaArchiviata(m, *m_alunno))
                lascia(*riga);
        } catch (const db::DbError &) {
        }
    }
    // Azzera has to come last because it clears Label3 and the boxes, which the give-back steps
    // before it still read.
    RestituisciAllaChiusura(m, *this, Label3->text(), {&m_ammissione, &m_orientamento});
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
    Azzera();
}
