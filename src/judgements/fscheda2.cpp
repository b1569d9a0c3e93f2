/*
 * Drives the flexible-model global judgement window: four area labels, the phrase list with its
 * number column, clickable words and marks, the text box and the commands. Each click inserts text
 * into RTextB1 through m_casella, which tracks the last insertion so it can be undone. Choosing an
 * area sets AreaFinestra, and CaricaArea refills both lists from TabellaFlessibile(ModoFinestra,
 * AreaFinestra). Saving, leaving, database close and reopen, and activation all go through
 * m_giudizio. A save turns the text into its stored form with giudizioFlessibileDaSalvare. Moves
 * step m.RstAlunni and show the pupil it lands on.
 */
#include "judgements/fscheda2.h"

#include "platform/ui/clickable_label.h"
#include "grades/fstampafoglio.h"
#include "judgements/descriptor_areas.h"
#include "judgements/judgement_store.h"
#include "judgements/judgement_text.h"
#include "judgements/window_helpers.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/print_setup.h"
#include "shared/exit.h"
#include "shared/state.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace giudizi;

namespace {

// The chosen area label gets the darker purple; ColoraAree paints every label with the lighter one
// first.
const QColor AreaScelta(128, 0, 128);
const QColor AreaNonScelta(192, 0, 192);

// A word, connective, punctuation or area label: a raised panel that answers a click.
ui::EtichettaCliccabile *etichetta(const QString &nome, const QString &testo, QWidget *genitore)
{
    auto *e = ui::Nominato(new ui::EtichettaCliccabile(testo, genitore), nome);
    e->setMargin(4);
    e->setAlignment(Qt::AlignCenter);
    e->setFrameShape(QFrame::Panel);
    e->setFrameShadow(QFrame::Raised);
    // The raised panel shows it is pressed while the mouse button is down.
    e->evidenziaPressione();
    return e;
}

} // namespace

// m_giudizio is handed *m_casella, so m_casella has to exist before m_giudizio is built.
Fscheda2::Fscheda2(Modscheda2 &m)
    : RTextB1(ui::Nominato(new QPlainTextEdit(this), QStringLiteral("RTextB1"))),
      Label2(ui::Etichetta(this, QStringLiteral("Label2"))),
      Label4(ui::Etichetta(this, QStringLiteral("Label4"), QStringLiteral("Scegli, qui sotto, l'area"))),
      List1(ui::Nominato(new QListWidget(this), QStringLiteral("List1"))),
      List2(ui::Nominato(new QListWidget(this), QStringLiteral("List2"))),
      LabelE(etichetta(QStringLiteral("LabelE"), QStringLiteral("e"), this)),
      LabelED(etichetta(QStringLiteral("LabelED"), QStringLiteral("ed"), this)),
      LabelMA(etichetta(QStringLiteral("LabelMA"), QStringLiteral("ma"), this)),
      Labelnon(etichetta(QStringLiteral("Labelnon"), QStringLiteral("non"), this)),
      Labelpunt(etichetta(QStringLiteral("Labelpunt"), QStringLiteral("."), this)),
      Labelvirg(etichetta(QStringLiteral("Labelvirg"), QStringLiteral(","), this)),
      Labelpuntvirg(etichetta(QStringLiteral("Labelpuntvirg"), QStringLiteral(";"), this)),
      Cmdcancfrase(ui::Pulsante(this, QStringLiteral("Cmdcancfrase"),
                                QStringLiteral("Cancello ultimo inserimento  (due clic)"))),
      cmdcancello(ui::Pulsante(this, QStringLiteral("cmdcancello"), QStringLiteral("Cancello tutto il testo"))),
      cmdmaiuscole(ui::Pulsante(this, QStringLiteral("cmdmaiuscole"),
                                QStringLiteral("Inserisco Maiuscole e salvo in archivio"))),
      Command1(ui::Pulsante(this, QStringLiteral("Command1"), QStringLiteral("Copia giudizio"))),
      Command3(ui::Pulsante(this, QStringLiteral("Command3"), QStringLiteral("Incolla giudizio"))),
      Frame1(ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Cerca ALUNNI"))),
      CmdPrim(ui::Pulsante(Frame1, QStringLiteral("CmdPrim"), QStringLiteral("I<<"))),
      CmdPrec(ui::Pulsante(Frame1, QStringLiteral("CmdPrec"), QStringLiteral("<"))),
      CmdSucc(ui::Pulsante(Frame1, QStringLiteral("CmdSucc"), QStringLiteral(">"))),
      CmdUlt(ui::Pulsante(Frame1, QStringLiteral("CmdUlt"), QStringLiteral(">>I"))),
      CMDSTAMPA(ui::Pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("Stampa"))),
      cmdStampaFoglio(ui::Pulsante(this, QStringLiteral("cmdStampaFoglio"),
                                   QStringLiteral("Inserisco le valutazioni disciplinari"))),
      Command2(ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("Menù"))),
      CmdEsco(ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"))),
      m(m),
      m_casella(new CasellaGiudizio(RTextB1)),
      m_giudizio(m, RTextB1, *m_casella, *this)
{
    setObjectName(QStringLiteral("Fscheda2"));
    setWindowTitle(QStringLiteral("Giudizio globale - Modello flessibile"));

    for (int i = 0; i < 4; ++i) {
        auto *area = etichetta(QStringLiteral("Lab8_%1").arg(i), QStringLiteral("Descrittori AREA_%1").arg(i + 1), this);
        area->coloreTestoFisso(Qt::white);
        Lab8.push_back(area);
        // i is captured by value, so the area label at position i (0 to 3) chooses area i.
        connect(area, &ui::EtichettaCliccabile::clicked, this, [this, i] { ScegliArea(i); });
    }
    // Area 0 is highlighted from the start.
    ColoraAree(0);
    // Fifteen words: with eight columns they take row 0 (indices 0–7) and row 1 (8–14), so "né" at
    // index 10 sits at row 1, column 2, and row 2 stays free for the connectives and marks.
    const QStringList parole = {
        QStringLiteral("spesso"),     QStringLiteral("di solito"),        QStringLiteral("talvolta"),
        QStringLiteral("non sempre"), QStringLiteral("anche se"),         QStringLiteral("in parte"),
        QStringLiteral("con sicurezza"), QStringLiteral("sufficientemente"), QStringLiteral("poco"),
        QStringLiteral("deve"),       QStringLiteral("né"),               QStringLiteral("dovrebbe"),
        QStringLiteral("molto"),      QStringLiteral("abbastanza"),       QStringLiteral("però"),
    };
    for (int i = 0; i < parole.size(); ++i)
        Label1.push_back(etichetta(QStringLiteral("Label1_%1").arg(i), parole[i], this));
    for (ui::EtichettaCliccabile *parola : Label1)
        connect(parola, &ui::EtichettaCliccabile::clicked, this, [this, parola] { InserisciParola(parola->text()); });
    for (ui::EtichettaCliccabile *connettivo : {LabelE, LabelED, LabelMA, Labelnon})
        connect(connettivo, &ui::EtichettaCliccabile::clicked, this,
                [this, connettivo] { InserisciParola(connettivo->text()); });
    // Punctuation takes a separate path from words because a mark must replace the blank the last
    // insertion left.
    for (ui::EtichettaCliccabile *segno : {Labelpunt, Labelvirg, Labelpuntvirg})
        connect(segno, &ui::EtichettaCliccabile::clicked, this, [this, segno] { InserisciPunteggiatura(segno->text()); });

    QFont grande = Label2->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    Label2->setFont(grande);
    QFont testo = RTextB1->font();
    testo.setPointSizeF(testo.pointSizeF() * 1.2);
    RTextB1->setFont(testo);
    // The number column is only wide enough for four digits plus a 24-pixel margin; List1 takes
    // the rest.
    List2->setFixedWidth(List2->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
    // The two lists scroll together, and a click on either uses the row index into List1, so a
    // number inserts the phrase beside it.
    ScorriInsieme(*List1, *List2);

    auto *aree = new QHBoxLayout;
    for (ui::EtichettaCliccabile *area : Lab8)
        aree->addWidget(area);
    auto *liste = new QHBoxLayout;
    liste->setSpacing(0);
    liste->addWidget(List2);
    liste->addWidget(List1, 1);
    auto *paroleGriglia = new QGridLayout;
    for (int i = 0; i < int(Label1.size()); ++i)
        paroleGriglia->addWidget(Label1[i], i / 8, i % 8);
    int colonna = 0;
    for (ui::EtichettaCliccabile *e : {LabelE, LabelED, LabelMA, Labelnon, Labelpunt, Labelvirg, Labelpuntvirg})
        paroleGriglia->addWidget(e, 2, colonna++);

    auto *comandiTesto = new QVBoxLayout;
    for (QPushButton *p : {Cmdcancfrase, cmdcancello, Command1, Command3, cmdmaiuscole})
        comandiTesto->addWidget(p);
    comandiTesto->addStretch();
    auto *giudizio = new QHBoxLayout;
    giudizio->addWidget(RTextB1, 1);
    giudizio->addLayout(comandiTesto);

    auto *spostamenti = new QHBoxLayout(Frame1);
    for (QPushButton *p : {CmdPrim, CmdPrec, CmdSucc, CmdUlt})
        spostamenti->addWidget(p);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(Frame1);
    comandi->addStretch();
    for (QPushButton *p : {CMDSTAMPA, cmdStampaFoglio, Command2, CmdEsco})
        comandi->addWidget(p);

    auto *finestra = new QVBoxLayout(this);
    finestra->addWidget(Label2);
    finestra->addWidget(Label4);
    finestra->addLayout(aree);
    finestra->addLayout(liste, 3);
    finestra->addLayout(paroleGriglia);
    finestra->addLayout(giudizio, 2);
    finestra->addLayout(comandi);

    ui::OccupaSchermo(*this);
    // Stays disabled until a phrase has been inserted from the list.
    Cmdcancfrase->setEnabled(false);
    connect(CMDSTAMPA, &QPushButton::clicked, this, [this] {
        // Printing happens only when SalvaGiudizioFle returns true.
        if (SalvaGiudizioFle(Salvataggio::Richiesto))
            print::StampaSchedaDaGiudizio(this->m);
    });

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { InserisciFrase(List1->row(item)); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { InserisciFrase(List2->row(item)); });
    connect(Cmdcancfrase, &QPushButton::clicked, this, &Fscheda2::AnnullaInserimento);
    connect(cmdcancello, &QPushButton::clicked, this, &Fscheda2::CancellaTutto);
    connect(cmdmaiuscole, &QPushButton::clicked, this, &Fscheda2::SalvaSuRichiesta);
    connect(Command1, &QPushButton::clicked, this, [this] { CopiaNegliAppunti(RTextB1->toPlainText()); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> testo = TestoDagliAppunti())
            m_casella->Sostituisci(*testo);
    });
    connect(CmdPrim, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Primo); });
    connect(CmdPrec, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Precedente); });
    connect(CmdSucc, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Successivo); });
    connect(CmdUlt, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Ultimo); });
    connect(cmdStampaFoglio, &QPushButton::clicked, this, [this] {
        if (SalvaGiudizioFle(Salvataggio::Richiesto))
            PreparaStampaFoglio(this->m);
    });
    connect(Command2, &QPushButton::clicked, this, &Fscheda2::TornaAlMenu);
    ChiudiComeMenu(*this, *Command2);
    connect(CmdEsco, &QPushButton::clicked, this, &Fscheda2::Esci);
    // Once the box can no longer undo its last insertion, the undo button is disabled to match.
    connect(m_casella, &CasellaGiudizio::inserimentoDimenticato, this, [this] { Cmdcancfrase->setEnabled(false); });
    // Notifies m_giudizio of the close; the reopen handler below pairs with it.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, [this] { m_giudizio.chiusura(true); });
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, [this] {
        m_giudizio.riapertura();
        // Perhaps another library of phrases: the area's phrases are read again.
        if (!TabellaFlessibile(ModoFinestra, AreaFinestra).isEmpty())
            CaricaArea();
    });
    AllAttivazione(*this, [this] { m_giudizio.aggiornaDallArchivio(); });
}

// Sets mode and area and loads the area without repainting the area labels.
void Fscheda2::CaricaIndicatori2(qint16 modo, qint16 area)
{
    ModoFinestra = modo;
    AreaFinestra = area;
    CaricaArea();
}

void Fscheda2::CaricaArea()
{
    List1->clear();
    List2->clear();
    const QString tabella = TabellaFlessibile(ModoFinestra, AreaFinestra);
    // With no table or no database, RstIndicatori keeps its previous rowset, and that rowset is
    // read again below.
    if (!tabella.isEmpty() && m.DBIndicatori) {
        try {
            RstIndicatori = ApriDescrittoriFlessibili(*m.DBIndicatori, tabella);
        } catch (const db::DbError &) {
            // On an open error the lists stay empty, and the message is stored in m.Risposta.
            m.Risposta = ui::MsgBox(MessaggioArchivioChiuso());
            return;
        }
    }
    const AreaLetta area = LeggiAreaDescrittori(RstIndicatori);
    // Phrases go to List1 and numbers to List2 row by row, which keeps the two lists aligned.
    List1->addItems(area.frasi);
    List2->addItems(area.numeri);
    if (area.rigaMancante)
        m.Risposta = ui::MsgBox(MessaggioRigaMancante(*area.rigaMancante));
}

namespace {

// The flexible judgement as stored: capitals and endings put in.
QString giudizioFlessibileDaSalvare(const QString &testo, const QString &sesso)
{
    // Capitals are put in first, then the endings for the given sex.
    return InserisciDesinenze(InserisciMaiuscole(testo), sesso);
}

} // namespace

bool Fscheda2::SalvaGiudizioFle(Salvataggio modo)
{
    return m_giudizio.salva(modo, giudizioFlessibileDaSalvare);
}

void Fscheda2::MostraDalMenu()
{
    // The pupil is shown only when m_giudizio agrees to leave the current text, saving it through
    // the callback if needed.
    if (m_giudizio.daMostrareDalMenu([this] { return SalvaGiudizioFle(Salvataggio::Richiesto); }))
        MostraAlunnoRst();
}

void Fscheda2::MostraAlunnoRst()
{
    Label2->setText(DatiAlunnoScheda(m).nome);
    m_giudizio.mostraAlunnoCorrente();
}

void Fscheda2::MostraGiudizio(const QString &testo)
{
    m_casella->Sostituisci(testo);
}

void Fscheda2::ScegliArea(int area)
{
    ColoraAree(area);
    List1->clear();
    List2->clear();
    // Clicks only give 0 to 3, which is also the range ColoraAree can index in Lab8.
    AreaFinestra = qint16(area);
    CaricaArea();
}

void Fscheda2::ColoraAree(int scelta)
{
    for (ui::EtichettaCliccabile *area : Lab8)
        area->impostaSfondo(AreaNonScelta);
    // scelta must be a valid index into Lab8 (0 to 3).
    Lab8[scelta]->impostaSfondo(AreaScelta);
}

void Fscheda2::InserisciFrase(int indice)
{
    // A row clicked in List2 may be past List1's end; such a row inserts nothing.
    if (indice < 0 || indice >= List1->count())
        return;
    // The index and origin "lista" let AnnullaInserimento deselect the phrase that was undone.
    IndiceFrase = qint16(indice);
    OrigineInserimento = QStringLiteral("lista");
    // A trailing space separates the phrase from whatever is inserted next.
    FraseScelta = List1->item(indice)->text() + QLatin1Char(' ');
    m_casella->Inserisci(FraseScelta);
    Cmdcancfrase->setEnabled(true);
}

void Fscheda2::InserisciParola(const QString &parola)
{
    // Origin "no", so undoing a word never deselects a list phrase.
    OrigineInserimento = QStringLiteral("no");
    m_casella->Inserisci(parola + QLatin1Char(' '));
}

void Fscheda2::InserisciPunteggiatura(const QString &segno)
{
    OrigineInserimento = QStringLiteral("no");
    // The mark follows the last word, in the place of the blank that the last insertion left.
    const QString testo = AggiungiPunteggiatura(RTextB1->toPlainText(), segno);
    // The start offset assumes one character follows the mark: for a 13-character result and ",",
    // the insertion is recorded at 13 − 1 − 1 = 11 with length 1.
    m_casella->SostituisciConInserimento(testo, testo.size() - segno.size() - 1, segno.size());
}

void Fscheda2::AnnullaInserimento()
{
    // On empty text only the focus moves, and the undo button keeps its state.
    if (RTextB1->toPlainText().isEmpty()) {
        RTextB1->setFocus();
        return;
    }
    const bool annullato = m_casella->Annulla();
    Cmdcancfrase->setEnabled(false);
    // Deselected only when an undo really happened, the last insertion came from the list, and the
    // index is still in range.
    if (annullato && OrigineInserimento == QLatin1String("lista") && IndiceFrase < List1->count())
        List1->item(IndiceFrase)->setSelected(false);
}

bool Fscheda2::CancellaTutto()
{
    m.Risposta = ui::MsgBox(QStringLiteral("Sicuro?"), ui::Buttons::YesNo);
    // Any answer but Yes leaves the text untouched and returns false.
    if (m.Risposta != ui::Yes)
        return false;
    m_casella->Sostituisci(QString());
    RTextB1->setFocus();
    // Clearing also brings the window back to area 0 with its phrases reloaded.
    AreaFinestra = 0;
    ColoraAree(0);
    List1->clear();
    List2->clear();
    CaricaArea();
    // The now empty text goes through the normal save, and its result is returned.
    return SalvaGiudizioFle(Salvataggio::Richiesto);
}

void Fscheda2::SalvaSuRichiesta()
{
    if (RTextB1->toPlainText().isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non c'è niente da archiviare... Inizia o completa il giudizio, poi "
                                               "clicca per le maiuscole e l'archiviazione."));
        return;
    }
    SalvaGiudizioFle(Salvataggio::Richiesto);
}

void Fscheda2::Muovi(Spostamento verso)
{
    // A refused or failed save keeps the current pupil.
    if (!SalvaGiudizioFle())
        return;
    // Each step ignores its own errors, so loading and showing still run when the move fails.
    IgnoraErrori([&] { SpostaAlunno(m, aperto(m.RstAlunni), verso); });
    IgnoraErrori([&] { CaricaDatiAlunno(m); });
    IgnoraErrori([&] { MostraAlunnoRst(); });
}

void Fscheda2::TornaAlMenu()
{
    // The window stays when m_giudizio refuses to leave the text.
    if (!m_giudizio.lascia(giudizioFlessibileDaSalvare))
        return;
    hide();
    MostraFinestraPrincipale(m);
    AbilitaMenu(m, this);
}

void Fscheda2::Esci()
{
    // The program closes only after a save that returns true.
    if (SalvaGiudizioFle())
        ChiudiProgramma(m);
}

void MostraAlunnoScheda(Modscheda2 &m)
{
    // Shows the current pupil in the Fscheda2 window obtained from m.
    m.finestra<Fscheda2>().MostraAlunnoRst();
}
