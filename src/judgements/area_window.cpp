/*
 * Builds and drives the phrase-composition window that two judgement windows share. The
 * constructor creates every control, lays it out and connects clicks to the area, phrase and
 * command handlers. Each load goes through CaricaArea: the derived window's ApriArea sets
 * RstIndicatori, LeggiAreaIndicatori reads that area, and the result fills the phrase list, the
 * number list and the opening words. A phrase click passes text to the CasellaGiudizio box and,
 * while Avanzamento is "si", moves AreaFinestra on and reloads. The undo step puts back the
 * opening words and the area recorded at that insertion.
 */
#include "judgements/area_window.h"

#include "judgements/descriptor_areas.h"
#include "judgements/judgement_box.h"
#include "judgements/window_helpers.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/state.h"
#include "shared/window_events.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace giudizi {

namespace {

const QString AdottaAvanzamento = QStringLiteral("ADOTTA avanzamento automatico");
const QString AnnullaAvanzamento = QStringLiteral("ANNULLA avanzamento automatico");

} // namespace

// Every control is created as a child of the window, and the four move buttons as children of
// Frame1, so Qt deletes them with it. CmdAvanzamento starts with its ANNULLA text, which matches
// the initial "si" of Avanzamento.
FinestraAree::FinestraAree(Modscheda2 &m, const QString &nome)
    : List3(ui::Nominato(new QListWidget(this), QStringLiteral("List3"))),
      List1(ui::Nominato(new QListWidget(this), QStringLiteral("List1"))),
      List2(ui::Nominato(new QListWidget(this), QStringLiteral("List2"))),
      LabINIZIO(ui::Etichetta(this, QStringLiteral("LabINIZIO"))),
      Label2(ui::Etichetta(this, QStringLiteral("Label2"))),
      RTextB1(ui::Nominato(new QPlainTextEdit(this), QStringLiteral("RTextB1"))),
      CmdAvanzamento(ui::Pulsante(this, QStringLiteral("CmdAvanzamento"), AnnullaAvanzamento)),
      Cmdcancfrase(ui::Pulsante(this, QStringLiteral("Cmdcancfrase"), QStringLiteral("Cancello  ultimo inserimento"))),
      cmdcancello(ui::Pulsante(this, QStringLiteral("cmdcancello"), QStringLiteral("Cancello tutto il testo"))),
      Command1(ui::Pulsante(this, QStringLiteral("Command1"), QStringLiteral("Copia giudizio"))),
      Command3(ui::Pulsante(this, QStringLiteral("Command3"), QStringLiteral("Incolla giudizio"))),
      cmdmaiuscole(ui::Pulsante(this, QStringLiteral("cmdmaiuscole"),
                                QStringLiteral("Inserisco desinenze e SALVO in archivio"))),
      Frame1(ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Cerca ALUNNI"))),
      CmdPrim(ui::Pulsante(Frame1, QStringLiteral("CmdPrim"), QStringLiteral("I<<"))),
      CmdPrec(ui::Pulsante(Frame1, QStringLiteral("CmdPrec"), QStringLiteral("<"))),
      CmdSucc(ui::Pulsante(Frame1, QStringLiteral("CmdSucc"), QStringLiteral(">"))),
      CmdUlt(ui::Pulsante(Frame1, QStringLiteral("CmdUlt"), QStringLiteral(">>I"))),
      CMDSTAMPA(ui::Pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("Stampa"))),
      Command2(ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("Menù"))),
      CmdEsco(ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"))),
      m(m),
      m_rigaAlunno(new QHBoxLayout),
      m_rigaComandi(new QHBoxLayout),
      m_casella(new CasellaGiudizio(RTextB1))
{
    setObjectName(nome);

    QFont grande = Label2->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    Label2->setFont(grande);
    LabINIZIO->setWordWrap(true);
    LabINIZIO->setFrameShape(QFrame::StyledPanel);
    LabINIZIO->setMinimumHeight(LabINIZIO->fontMetrics().height() * 2);
    // The number column is as wide as four digits plus a margin, so positions up to 9999 fit
    // beside their phrases.
    List2->setFixedWidth(List2->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
    ScorriInsieme(*List1, *List2);
    QFont testo = RTextB1->font();
    testo.setPointSizeF(testo.pointSizeF() * 1.2);
    RTextB1->setFont(testo);

    // Name of the pupil (and the window's own controls) on top; areas on the left, opening words
    // and phrases on the right; the judgement and the commands below.
    auto *aree = new QVBoxLayout;
    aree->addWidget(ui::Etichetta(this, QStringLiteral("LabAree"), QStringLiteral("Aree")));
    aree->addWidget(List3, 1);
    aree->addWidget(CmdAvanzamento);
    auto *frasi = new QVBoxLayout;
    frasi->addWidget(LabINIZIO);
    auto *liste = new QHBoxLayout;
    liste->setSpacing(0);
    liste->addWidget(List2);
    liste->addWidget(List1, 1);
    frasi->addLayout(liste, 1);
    auto *composizione = new QHBoxLayout;
    composizione->addLayout(aree, 1);
    composizione->addLayout(frasi, 4);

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
    m_rigaAlunno->addWidget(Label2, 1);
    m_rigaComandi->addWidget(Frame1);
    m_rigaComandi->addStretch();
    m_rigaComandi->addWidget(CMDSTAMPA);
    m_rigaComandi->addWidget(Command2);
    m_rigaComandi->addWidget(CmdEsco);

    // m_rigaAlunno and m_rigaComandi sit in this layout, and the derived windows add their own
    // controls to them. The stretch factors give the areas and phrases three parts of the height
    // and the judgement two.
    auto *finestra = new QVBoxLayout(this);
    finestra->addLayout(m_rigaAlunno);
    finestra->addLayout(composizione, 3);
    finestra->addLayout(giudizio, 2);
    finestra->addLayout(m_rigaComandi);

    ui::OccupaSchermo(*this);
    // Undo stays off until a phrase has been inserted.
    Cmdcancfrase->setEnabled(false);

    // A click on a number in List2 inserts the phrase on the same row of List1, so both lists must
    // keep the same order and length.
    connect(List3, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { ScegliArea(List3->row(item)); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { InserisciFrase(List1->row(item)); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { InserisciFrase(List2->row(item)); });
    connect(CmdAvanzamento, &QPushButton::clicked, this, &FinestraAree::ScambiaAvanzamento);
    ChiudiComeMenu(*this, *Command2);
    connect(Cmdcancfrase, &QPushButton::clicked, this, &FinestraAree::AnnullaInserimento);
    connect(Command1, &QPushButton::clicked, this, [this] { CopiaNegliAppunti(RTextB1->toPlainText()); });
    connect(Command3, &QPushButton::clicked, this, &FinestraAree::IncollaGiudizio);
    // When the box reports that it has forgotten the last insertion, the undo button is disabled,
    // so it never offers an undo that Annulla would refuse.
    connect(m_casella, &CasellaGiudizio::inserimentoDimenticato, this, [this] { Cmdcancfrase->setEnabled(false); });
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FinestraAree::RileggiFrasi);
}

FinestraAree::~FinestraAree() = default;

// ModoFinestra and AreaFinestra must be set before CaricaArea, because the derived ApriArea opens
// the rows from them.
void FinestraAree::CaricaIndicatori(qint16 modo, qint16 area)
{
    ModoFinestra = modo;
    AreaFinestra = area;
    CaricaArea();
}

// Without a phrase database or a table name, nothing is opened. When ApriAreaIndicatori gives
// nothing (an area outside 0 to 20), RstIndicatori keeps the rows it already held.
void FinestraAree::ApriTabella(const QString &tabella)
{
    if (!m.DBIndicatori || tabella.isEmpty())
        return;
    if (Rst righe = ApriAreaIndicatori(*m.DBIndicatori, tabella, AreaFinestra))
        RstIndicatori = std::move(righe);
}

void FinestraAree::CaricaArea()
{
    // Both lists are emptied first, so a failed open leaves them empty. The error path then shows
    // the closed-archive message and returns without enabling them.
    List1->clear();
    List2->clear();
    try {
        ApriArea();
    } catch (const db::DbError &) {
        m.Risposta = ui::MsgBox(MessaggioArchivioChiuso());
        return;
    }
    const AreaLetta area = LeggiAreaIndicatori(RstIndicatori);
    // The opening words change only when the area's first row was reached. An area without rows
    // leaves the previous InizioLetto and label in place. InizioArea keeps the text as shown, and
    // RileggiFrasi later compares the label against it.
    if (area.inizio) {
        InizioLetto = *area.inizio;
        LabINIZIO->setText(InizioLetto.isEmpty() ? QString() : ParoleIniziali(InizioLetto));
        InizioArea = LabINIZIO->text();
    }
    List1->addItems(area.frasi);
    List2->addItems(area.numeri);
    // Phrases read before an incomplete row are still listed. In that case the lists keep their
    // previous enabled state, and the user is told which row to correct.
    if (area.rigaMancante) {
        m.Risposta = ui::MsgBox(MessaggioRigaMancante(*area.rigaMancante));
        return;
    }
    AbilitaFrasi(true);
}

void FinestraAree::Titoli()
{
    // Area 0 is chosen only when titles were read and at least one exists.
    if (LeggiTitoliAree() && List3->count() > 0)
        ScegliArea(0);
}

bool FinestraAree::LeggiTitoliAree()
{
    // A read error and an empty table end in the same message, because LeggiTitoli gives nothing
    // for a table without rows. The list and the counts change only when reading succeeds.
    std::optional<TitoliTabella> titoli;
    const QString tabella = TabellaAree();
    if (!tabella.isEmpty() && m.DBIndicatori) {
        try {
            titoli = LeggiTitoli(*m.DBIndicatori, tabella);
        } catch (const db::DbError &) {
        }
    }
    if (!titoli) {
        m.Risposta = ui::MsgBox(MessaggioArchivioChiuso());
        return false;
    }
    // NumRigheTabella counts every row, while NumAree counts only the non-empty titles.
    NumRigheTabella = titoli->righe;
    NumAree = int(titoli->titoli.size());
    List3->clear();
    List3->addItems(titoli->titoli);
    return true;
}

void FinestraAree::RileggiFrasi()
{
    if (TabellaAree().isEmpty())
        return;
    // The composition goes on where it was: the opening words already in the text stay out of it,
    // and phrases closed after the last area stay closed.
    const bool inizioInserito = LabINIZIO->text().isEmpty() && !InizioArea.isEmpty();
    // List1's state stands for both lists, because AbilitaFrasi always sets them together.
    const bool frasiAperte = List1->isEnabled();
    if (!LeggiTitoliAree())
        return;
    // The new library may have fewer areas, so an area beyond its list falls back to 0. For
    // example, AreaFinestra 5 with NumAree 4 becomes 0.
    if (AreaFinestra >= NumAree)
        AreaFinestra = 0;
    EvidenziaArea(AreaFinestra);
    CaricaArea();
    if (inizioInserito)
        LabINIZIO->clear();
    AbilitaFrasi(frasiAperte);
}

void FinestraAree::MostraGiudizio(const QString &testo)
{
    m_casella->Sostituisci(testo);
}

void FinestraAree::ScegliArea(int posizione)
{
    // Loading goes through CaricaArea, which enables the lists again after a successful read, so
    // picking an area reopens lists closed after the last area.
    EvidenziaArea(posizione);
    AreaFinestra = qint16(posizione);
    CaricaArea();
}

bool FinestraAree::CancellaTutto()
{
    // The answer is also kept in m.Risposta. After clearing, area 0 is loaded again together with
    // its opening words.
    m.Risposta = ui::MsgBox(QStringLiteral("Sicuro?"), ui::Buttons::YesNo);
    if (m.Risposta != ui::Yes)
        return false;
    m_casella->Sostituisci(QString());
    RTextB1->setFocus();
    AreaFinestra = 0;
    EvidenziaArea(0);
    CaricaArea();
    return true;
}

void FinestraAree::AbilitaFrasi(bool abilitate)
{
    List1->setEnabled(abilitate);
    List2->setEnabled(abilitate);
}

void FinestraAree::InserisciFrase(int indice)
{
    // Rows outside List1 are ignored, whichever list the click came from.
    if (indice < 0 || indice >= List1->count())
        return;
    // The derived window's hook runs before any state of the insertion changes.
    PrimaDellaFrase();
    IndiceFrase = qint16(indice);
    FraseScelta = List1->item(indice)->text() + QLatin1Char(' ');
    Cmdcancfrase->setEnabled(true);
    // The label's text is saved before it is cleared, so undo can bring back the opening words
    // exactly as they stood. For example, the label "Nel complesso" with the phrase "ha lavorato"
    // inserts "Nel complesso ha lavorato ".
    m_inizioPrimaInserimento = LabINIZIO->text();
    if (!LabINIZIO->text().isEmpty())
        FraseScelta = LabINIZIO->text() + QLatin1Char(' ') + FraseScelta;
    m_casella->Inserisci(FraseScelta);
    m_areaInserimento = AreaFinestra;
    // Clearing the label keeps the opening words out of the area's next phrase.
    LabINIZIO->clear();
    if (Avanzamento != QLatin1String("si"))
        return;
    // With NumAree 3, a phrase in area 1 moves to area 2. A phrase in area 2 goes back to area 0,
    // and the lists, just enabled by CaricaArea, are closed again.
    const PassoAvanzamento passo = AreaSuccessiva(AreaFinestra, NumAree);
    AreaFinestra = passo.area;
    EvidenziaArea(passo.area);
    CaricaArea();
    if (passo.oltreUltima)
        AbilitaFrasi(false);
}

void FinestraAree::AnnullaInserimento()
{
    if (RTextB1->toPlainText().isEmpty()) {
        RTextB1->setFocus();
        return;
    }
    // Only the insertion itself, where it went in: after another pupil, a paste or a hand edit
    // there is nothing to undo.
    if (!m_casella->Annulla()) {
        Cmdcancfrase->setEnabled(false);
        return;
    }
    // IndiceFrase is checked against List1's current count, because the list may have been
    // reloaded since the click.
    if (IndiceFrase < List1->count())
        List1->item(IndiceFrase)->setSelected(false);
    // The opening words come back only if they went in with the phrase, so that they are never
    // written twice.
    LabINIZIO->setText(m_inizioPrimaInserimento);
    Cmdcancfrase->setEnabled(false);
    // With the advance on, the area moved after the insertion, so it returns to the area the
    // phrase came from.
    if (Avanzamento == QLatin1String("si")) {
        AreaFinestra = m_areaInserimento;
        EvidenziaArea(m_areaInserimento);
        CaricaArea();
    }
}

void FinestraAree::ScambiaAvanzamento()
{
    // The button's text decides the new state, so Avanzamento and the label switch together. Any
    // other text changes nothing.
    if (CmdAvanzamento->text() == AdottaAvanzamento) {
        Avanzamento = QStringLiteral("si");
        CmdAvanzamento->setText(AnnullaAvanzamento);
    } else if (CmdAvanzamento->text() == AnnullaAvanzamento) {
        CmdAvanzamento->setText(AdottaAvanzamento);
        Avanzamento = QStringLiteral("no");
    }
}

void FinestraAree::IncollaGiudizio()
{
    // When the clipboard gives no text, nothing changes. Otherwise the paste replaces the whole
    // judgement.
    if (const std::optional<QString> testo = TestoDagliAppunti())
        m_casella->Sostituisci(*testo);
}

void FinestraAree::EvidenziaArea(int posizione)
{
    // List3's signals are blocked while the row is set. A position past the end of the list clears
    // the selection with row -1.
    const QSignalBlocker blocco(List3);
    List3->setCurrentRow(posizione < List3->count() ? posizione : -1);
}

} // namespace giudizi
