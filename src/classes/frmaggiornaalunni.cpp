#include "classes/frmaggiornaalunni.h"

#include "classes/later_terms.h"
#include "classes/open_class.h"
#include "classes/pupil_register.h"
#include "classes/register_model.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/exit.h"
#include "shared/stored_text_box.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// Widths of the grid columns on show, in twips; every other column is hidden.
const QMap<int, int> LarghezzeRegistro = {{2, 1400},  {3, 1400},  {4, 1200},  {5, 1400},  {6, 500},
                                          {13, 1400}, {29, 1000}, {30, 1100}, {32, 1100}, {34, 1100},
                                          {47, 1100}, {59, 2400}, {60, 1600}};
const QMap<int, int> LarghezzeSoloNomi = {{2, 1400}, {3, 1400}, {6, 500}};
constexpr int ColonnaCognome = 2;
constexpr int ColonnaNome = 3;
constexpr int ColonnaNomeOpz4 = 36;
constexpr int LarghezzaFissa = 300;

const QString Aiuto = QStringLiteral(
    "Per apportare modifiche:\r\n"
    "1. cliccare in una cella e scrivere il nuovo testo;\r\n"
    "2. per salvare la modifica, è sufficiente cliccare su un'altra cella.\r\n"
    "\r\n"
    "Per ELIMINARE un alunno:\r\n"
    "1. selezionare la riga intera, cliccando sul bordo sinistro;\r\n"
    "2. premere il tasto 'Canc'\r\n"
    "\r\n"
    "ATTENZIONE: l'eliminazione di un alunno è un fatto irreversibile\r\n"
    "\r\n"
    "Per AGGIUNGERE un alunno:\r\n"
    "1. spostarsi sull'ultima riga contrassegnata da un asterisco;\r\n"
    "2. Scrivere nella riga i dati in oggni cella (compreso ... 'Nessuna')\r\n"
    "3. Cliccare su una cella qualsiasi per salvare i dati.\r\n"
    "\r\n"
    "COPIA IN TUTTA LA COLONNA (molto utile per aggiornare rapidamente i dati degli alunni).\r\n"
    "1. Selezionare con un clic del mouse la parola che si vuol copiare nell'intera (stessa) colonna.\r\n"
    "2. Fare un doppio clic sulla parola.\r\n"
    "3. Cliccare sul pulsante 'Copia in tutta la colonna'.\r\n");

const QString NessunaCella =
    QStringLiteral("devi prima selezionare, nella griglia, la cella il cui contenuto verrà copiato in tutta la colonna");

QComboBox *elenco(const char *nome, const QStringList &voci, const QString &testo, QWidget *parent)
{
    auto *combo = ui::Nominato(new QComboBox(parent), QLatin1String(nome));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(voci);
    combo->setEditText(testo);
    return combo;
}

// One step of a way out that goes on past failures.
template <class F> void prova(F &&passo)
{
    try {
        passo();
    } catch (const std::exception &) {
    }
}

} // namespace

frmAggiornaAlunni::frmAggiornaAlunni(Modscheda2 &m)
    : m(m),
      m_registro(ClasseCorrente(m)),
      m_modello(new ModelloRegistro(this))
{
    setObjectName(QStringLiteral("frmAggiornaAlunni"));
    creaControlli();
    Label5->setText(m.NomeClasse);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &frmAggiornaAlunni::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &frmAggiornaAlunni::archiviRiaperti);
}

// No handler runs on a window being destroyed: a box that loses the focus as the children go would
// store into what is gone already.
frmAggiornaAlunni::~frmAggiornaAlunni()
{
    for (QObject *figlio : findChildren<QObject *>())
        figlio->disconnect(this);
}

void frmAggiornaAlunni::creaControlli()
{
    Frame2 = ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Archivio dei periodi successivi"));
    CmdCrea2o3oTQ = ui::Pulsante(Frame2, QStringLiteral("CmdCrea2o3oTQ"), QString());
    Command1 = ui::Pulsante(Frame2, QStringLiteral("Command1"), QString());
    Label3 = ui::Etichetta(
        Frame2, QStringLiteral("Label3"),
        QStringLiteral("Prima di creare l'archivio del 2° quadrimestre o del 2° e 3° trimestre, è opportuno che siano "
                       "stati aggiornati i dati del 1° T/Q. Solo così si eviterà di digitare più volte i dati "
                       "anagrafici degli alunni. Infatti la procedura prevede la copia automatica di tutto ciò che si "
                       "trova nell'archivio del 1° T/Q,"));
    Label3->setWordWrap(true);
    auto *pannello = new QVBoxLayout(Frame2);
    pannello->addWidget(Label3);
    pannello->addWidget(CmdCrea2o3oTQ);
    pannello->addWidget(Command1);
    pannello->addStretch();
    Frame2->hide();

    MSFlexGrid1 = ui::Nominato(new QTableView(this), QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setModel(m_modello);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid takes no focus by itself: a grid reached by the tab key would pick its first cell, and
    // one given the focus by a press would let the box that loses it store first, reading the rows
    // again in their new order before the press is mapped to a row. A press is handled here instead
    // (eventFilter, and the left border's): its pupil is known first, then the grid takes the focus.
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    MSFlexGrid1->viewport()->installEventFilter(this);
    // The left border chooses its row's pupil, in the column selected (the surname's when none is).
    connect(MSFlexGrid1->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int riga) {
        ui::EseguiComando(MSFlexGrid1, [&] {
            premuta(riga, m_colonnaSelezionata > 0 ? m_colonnaSelezionata : ColonnaCognome);
        });
    });
    MSFlexGrid1->verticalHeader()->setFixedWidth(qRound(LarghezzaFissa * logicalDpiX() / 1440.0));
    // One line of text a row, so that a whole class fits on a small screen.
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &corrente) {
                if (!m_aggiornando && corrente.isValid())
                    ui::EseguiComando(MSFlexGrid1, [&] { selezionaCella(corrente.row() + 1, corrente.column() + 1); });
            });
    // A key highlights the cell it moves to before the move is handled: a move refused leaves the
    // highlight where the buttons act.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_aggiornando)
            evidenziaSelezione();
    });

    Data1 = ui::Nominato(new QWidget(this), QStringLiteral("Data1"));
    auto *barra = new QHBoxLayout(Data1);
    barra->setContentsMargins(0, 0, 0, 0);
    Data1Primo = new QToolButton(Data1);
    Data1Precedente = new QToolButton(Data1);
    Data1Seguente = new QToolButton(Data1);
    Data1Ultimo = new QToolButton(Data1);
    Data1Primo->setArrowType(Qt::UpArrow);
    Data1Precedente->setArrowType(Qt::LeftArrow);
    Data1Seguente->setArrowType(Qt::RightArrow);
    Data1Ultimo->setArrowType(Qt::DownArrow);
    barra->addWidget(Data1Primo);
    barra->addWidget(Data1Precedente);
    barra->addWidget(ui::Etichetta(Data1, QString(), QStringLiteral("  Per scorrere l'elenco...")), 1);
    barra->addWidget(Data1Seguente);
    barra->addWidget(Data1Ultimo);
    // The bar's buttons take no focus, so what a box holds is stored before the move.
    const auto scorri = [this](QToolButton *pulsante, std::function<int()> riga) {
        connect(pulsante, &QToolButton::clicked, this, [this, pulsante, riga] {
            ui::EseguiComando(pulsante, [this, riga] {
                if (registraInSospeso(Salvataggio::DiPassaggio))
                    vaiA(riga());
            });
        });
    };
    scorri(Data1Primo, [] { return 0; });
    scorri(Data1Precedente, [this] { return m_corrente - 1; });
    scorri(Data1Seguente, [this] { return m_corrente + 1; });
    scorri(Data1Ultimo, [this] { return m_modello->rowCount() - 1; });

    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Dati dell'alunno"));
    const auto etichetta = [this](const char *nome, const QString &testo) {
        return ui::Etichetta(Frame1, QLatin1String(nome), testo);
    };
    const auto casella = [this](const char *nome) {
        return ui::Nominato(new QLineEdit(Frame1), QLatin1String(nome));
    };
    Label1 = etichetta("Label1", QStringLiteral(" Cognome           e       nome "));
    Label6 = etichetta("Label6", QStringLiteral(" Data         e     luogo di nascita"));
    Label7 = etichetta("Label7", QStringLiteral(" Sex                  2° L. straniera"));
    Label8 = etichetta("Label8", QStringLiteral("Num di mat opzionali"));
    Label4 = etichetta("Label4", QStringLiteral("  Nome Mat.Opzionale 1                 "));
    Label9 = etichetta("Label9", QStringLiteral(" Nome Mat.Opzionale 2       "));
    Label11 = etichetta("Label11", QStringLiteral("Nome Mat.Opzionale 3"));
    Label12 = etichetta("Label12", QStringLiteral("Nome Mat.Opzionale 4"));
    Label10 = etichetta("Label10", QStringLiteral(" Frequenta Religione? (col. econ)    (sì-no-AAIRC)  "));
    Label13 = etichetta("Label13", QStringLiteral("Indirizzo"));
    Label14 = etichetta("Label14", QStringLiteral("Città residenza"));
    TxtNome = casella("TxtNome");
    TxtNom2 = casella("TxtNom2");
    TxtNascita = casella("TxtNascita");
    TxtDove = casella("TxtDove");
    Text4 = casella("Text4");
    TxtOpz1 = casella("TxtOpz1");
    TxtOpz2 = casella("TxtOpz2");
    TxtOpz3 = casella("TxtOpz3");
    TxtOpz4 = casella("TxtOpz4");
    TxtIndirizzo = casella("TxtIndirizzo");
    TxtResidenza = casella("TxtResidenza");
    ComboSEX = elenco("ComboSEX", {"M", "F"}, QStringLiteral("sex"), Frame1);
    Combo2LS = elenco("Combo2LS", {"Nessuna", "Francese", "Spagnolo", "Tedesco", "Russo", "Inglese", "Arabo", "Cinese"},
                      QStringLiteral("2° L. Comunitaria"), Frame1);
    ComboREL = elenco("ComboREL", {"sì", "no", "AAIRC"}, QStringLiteral("Religione"), Frame1);
    Label5 = etichetta("Label5", QString());
    Label2 = etichetta("Label2", QStringLiteral(
                                     "Per aggiornare i dati, bisogna scrivere le informazioni nelle caselline qui "
                                     "sopra. Per togliere alunno, selezionare prima a sinistra del nome e cliccare su "
                                     "Togli alunno. Per aggiungerne, cliccare su Aggiungi alunno"));
    Label2->setWordWrap(true);
    const auto pulsante = [this](const char *nome, const QString &testo) {
        return ui::Pulsante(Frame1, QString::fromUtf8(nome), testo);
    };
    Cmdvisualizza = pulsante("Cmdvisualizza", QStringLiteral("Visualizza modifiche "));
    CmdAggiungi = pulsante("CmdAggiungi", QStringLiteral("Aggiungi alunno alla classe"));
    CmdElimina = pulsante("CmdElimina", QStringLiteral("Togli alunno selezionato"));
    CmdCopiaCol = pulsante("CmdCopiaCol", QStringLiteral("Copia in tutta la colonna"));
    Cmdaiuto = pulsante("Cmdaiuto", QStringLiteral("? Aiuto ?"));
    cmdmenu = pulsante("cmdmenù", QStringLiteral("Menù"));
    cmsESCO = pulsante("cmsESCO", QStringLiteral("Esco"));

    m_legami = {{TxtNome, "cognome"},     {TxtNom2, "nome"},         {TxtNascita, "data_nascita"},
                {TxtDove, "natoa"},       {ComboSEX, "sex"},         {Combo2LS, "seclinstra"},
                {Text4, "nummatopz"},     {TxtOpz1, "nomeopz1"},     {TxtOpz2, "nomeopz2"},
                {TxtOpz3, "nomeopz3"},    {TxtOpz4, "nomeopz4"},     {ComboREL, "econ"},
                {TxtIndirizzo, "indirizzo"}, {TxtResidenza, "residenza"}};
    for (int i = 0; i < m_legami.size(); ++i) {
        QWidget *controllo = m_legami[i].controllo;
        const auto lasciato = [this, controllo, i] { ui::EseguiComando(controllo, [&] { registraCasella(i); }); };
        if (auto *testo = qobject_cast<QLineEdit *>(controllo)) {
            m_caselle << CasellaArchivio(testo, m_legami[i].campo);
            connect(testo, &QLineEdit::editingFinished, this, lasciato);
        } else {
            auto *combo = static_cast<QComboBox *>(controllo);
            m_caselle << CasellaArchivio(combo, m_legami[i].campo);
            connect(combo, &QComboBox::activated, this, lasciato);
            connect(combo->lineEdit(), &QLineEdit::editingFinished, this, lasciato);
        }
    }

    auto *campi = new QGridLayout;
    campi->addWidget(Label1, 0, 0, 1, 2);
    campi->addWidget(Label6, 0, 2, 1, 2);
    campi->addWidget(Label7, 0, 4, 1, 2);
    campi->addWidget(Label8, 0, 6);
    int colonna = 0;
    for (QWidget *controllo : std::initializer_list<QWidget *>{TxtNome, TxtNom2, TxtNascita, TxtDove, ComboSEX,
                                                               Combo2LS, Text4})
        campi->addWidget(controllo, 1, colonna++);
    colonna = 0;
    for (QLabel *titolo : {Label4, Label9, Label11, Label12, Label10, Label13, Label14})
        campi->addWidget(titolo, 2, colonna++);
    colonna = 0;
    for (QWidget *controllo : std::initializer_list<QWidget *>{TxtOpz1, TxtOpz2, TxtOpz3, TxtOpz4, ComboREL,
                                                               TxtIndirizzo, TxtResidenza})
        campi->addWidget(controllo, 3, colonna++);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *p : {Cmdvisualizza, CmdAggiungi, CmdElimina, CmdCopiaCol, Cmdaiuto, cmdmenu, cmsESCO})
        pulsanti->addWidget(p);
    auto *classe = new QHBoxLayout;
    classe->addWidget(Label5);
    classe->addWidget(Label2, 1);
    auto *riquadro = new QVBoxLayout(Frame1);
    riquadro->addLayout(campi);
    riquadro->addLayout(classe);
    riquadro->addLayout(pulsanti);

    auto *layout = new QVBoxLayout(this);
    // The panel and the grid take turns, each with all the room above the pupil's boxes.
    layout->addWidget(Frame2, 1);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addWidget(Data1);
    layout->addWidget(Frame1);

    collega(Cmdvisualizza, &frmAggiornaAlunni::Cmdvisualizza_Click);
    collega(CmdAggiungi, &frmAggiornaAlunni::CmdAggiungi_Click);
    collega(CmdElimina, &frmAggiornaAlunni::CmdElimina_Click);
    collega(CmdCopiaCol, &frmAggiornaAlunni::CmdCopiaCol_Click);
    collega(Cmdaiuto, &frmAggiornaAlunni::Cmdaiuto_Click);
    collega(cmdmenu, &frmAggiornaAlunni::cmdmenu_Click);
    ChiudiComeMenu(*this, *cmdmenu);
    collega(cmsESCO, &frmAggiornaAlunni::cmsESCO_Click);
    collega(CmdCrea2o3oTQ, &frmAggiornaAlunni::CmdCrea2o3oTQ_Click);
    collega(Command1, &frmAggiornaAlunni::Command1_Click);
}

void frmAggiornaAlunni::mostra(const QString &didascalia)
{
    setWindowTitle(didascalia);
    ui::OccupaSchermo(*this);
    show();
    raise();
}

void frmAggiornaAlunni::collega(QPushButton *pulsante, void (frmAggiornaAlunni::*gestore)())
{
    connect(pulsante, &QPushButton::clicked, this,
            [this, pulsante, gestore] { ui::EseguiComando(pulsante, [this, gestore] { (this->*gestore)(); }); });
}

void frmAggiornaAlunni::leggiRighe(const std::optional<db::Bookmark> &resta)
{
    const std::optional<AlunnoDellaGriglia> selezionato =
        m_rigaSelezionata ? alunnoDellaGriglia(*m_rigaSelezionata - 1) : std::nullopt;
    m_aggiornando = true;
    m_righe = ApriRigheRegistro(m, m_registro);
    m_modello->leggi(m_righe.get());
    const int righe = m_modello->rowCount();
    if (selezionato) {
        const int riga = m_righe->positionOf(selezionato->identita);
        m_rigaSelezionata = riga >= 0 ? std::optional<int>(riga + 1) : std::nullopt;
    }
    m_corrente = resta ? m_righe->positionOf(*resta) : -1;
    // Otherwise the boxes show the pupil the grid shows selected.
    if (m_corrente < 0 && m_rigaSelezionata && *m_rigaSelezionata >= 1 && *m_rigaSelezionata <= righe)
        m_corrente = *m_rigaSelezionata - 1;
    if (m_corrente < 0 && righe > 0)
        m_corrente = 0;
    for (const Legame &legame : m_legami)
        if (auto *testo = qobject_cast<QLineEdit *>(legame.controllo)) {
            const int campo = m_righe->fieldIndex(legame.campo);
            const db::FieldDef definizione = campo >= 0 ? m_righe->field(campo) : db::FieldDef{};
            testo->setMaxLength(definizione.type == db::FieldType::Text && definizione.size > 0 ? definizione.size
                                                                                                : 32767);
        }
    applicaLarghezze();
    mostraSelezione();
    m_aggiornando = false;
    mostraCorrente();
}

void frmAggiornaAlunni::rileggi()
{
    const std::optional<AlunnoDellaGriglia> corrente = alunnoDellaGriglia(m_corrente);
    leggiRighe(corrente ? std::optional(corrente->identita) : std::nullopt);
}

bool frmAggiornaAlunni::righeSu(int riga) const
{
    if (!m_righe || riga < 0 || riga >= m_righe->recordCount())
        return false;
    try {
        m_righe->setAbsolutePosition(riga);
    } catch (const db::DbError &) {
        return false;
    }
    return true;
}

std::optional<RigaMostrata> frmAggiornaAlunni::alunnoDellaRiga(int riga) const
{
    // With his row's identity, which the same files opened again keep, and his namesakes, so that
    // the files opened again find him by the search every window uses.
    return righeSu(riga) ? RigaCorrente(m_registro.classe, m_righe.get()) : std::nullopt;
}

int frmAggiornaAlunni::rigaDellAlunno(const std::optional<RigaMostrata> &alunno) const
{
    if (!alunno || !m_righe)
        return -1;
    RigaMostrata cercato = *alunno;
    return TornaSullaRigaMostrata(cercato, *m_righe) ? m_righe->absolutePosition() : -1;
}

// The rows stand over the file about to close: what a box holds and was not stored is kept, to be
// stored in the pupil's row of the file opened again, as the user goes on.
void frmAggiornaAlunni::archiviInChiusura()
{
    m_primaDellaChiusura.reset();
    if (!m_righe)
        return;
    PrimaDellaChiusura prima{alunnoDellaRiga(m_corrente),
                             m_rigaSelezionata ? alunnoDellaRiga(*m_rigaSelezionata - 1) : std::nullopt,
                             {}};
    if (m_corrente >= 0)
        for (const CasellaArchivio &casella : m_caselle)
            prima.scritti << casella.allaChiusura();
    m_primaDellaChiusura = prima;
    m_righe.reset();
}

// The rows read again: each pupil found by key, never by the row he had in the file closed. What was
// typed for a pupil no longer there is given back.
void frmAggiornaAlunni::archiviRiaperti()
{
    const std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    if (!prima)
        return;
    bool lette = classePresente(false);
    try {
        if (lette)
            leggiRighe();
    } catch (const db::DbError &) {
        lette = false;
    }
    const int corrente = lette ? rigaDellAlunno(prima->corrente) : -1;
    if (lette) {
        const int selezionata = rigaDellAlunno(prima->selezionato);
        m_rigaSelezionata = selezionata >= 0 ? std::optional<int>(selezionata + 1) : std::nullopt;
        mostraSelezione();
        vaiA(corrente);
    }
    // Typed over a field the reopening changed, the text stays typed over the value it was typed
    // over: leaving the box asks whether to replace the new one.
    QStringList testi;
    for (int i = 0; i < prima->scritti.size(); ++i) {
        const std::optional<CasellaArchivio::Scritto> &scritto = prima->scritti[i];
        if (corrente >= 0)
            m_caselle[i].rimetti(scritto);
        else if (scritto)
            testi << scritto->daRestituire();
    }
    if (prima->corrente && corrente < 0)
        DaiNonConservati(m, prima->corrente->nomeAlunno(), testi, PercheNonTornato(*prima->corrente, m_righe.get()));
}

void frmAggiornaAlunni::vaiA(int riga)
{
    if (riga < 0 || riga >= m_modello->rowCount())
        return;
    m_corrente = riga;
    mostraCorrente();
}

void frmAggiornaAlunni::mostraCorrente()
{
    for (int i = 0; i < m_legami.size(); ++i) {
        const int campo = m_righe ? m_righe->fieldIndex(m_legami[i].campo) : -1;
        m_caselle[i].mostra(m_corrente >= 0 && campo >= 0 ? TestoDelValore(m_modello->valore(m_corrente, campo))
                                                          : QString());
    }
}

QString frmAggiornaAlunni::nomeCorrente() const
{
    const std::optional<RigaMostrata> alunno = alunnoDellaRiga(m_corrente);
    return alunno ? alunno->nomeAlunno() : QString();
}

bool frmAggiornaAlunni::registra(int casella, ConfrontoArchivio &confronto)
{
    if (m_aggiornando || m_registrando || !m_righe || m_corrente < 0)
        return true;
    CasellaArchivio &copia = m_caselle[casella];
    const int campo = m_righe->fieldIndex(m_legami[casella].campo);
    if (campo < 0 || !copia.scritta() || !classePresente(true))
        return true;
    const QScopedValueRollback registrando(m_registrando, true);
    if (!confronto.daScrivere(copia, TestoDelValore(m_modello->valore(m_corrente, campo))))
        return true;
    const QString testo = copia.testo();
    try {
        m_righe->setAbsolutePosition(m_corrente);
        m_righe->edit();
        m_righe->setValue(campo, testo.isEmpty() ? QVariant() : QVariant(testo));
    } catch (const db::DbError &e) {
        // A value the field refuses: the stored one shows again.
        mostraCorrente();
        m.Risposta = ui::MsgBox(e.message());
        return true;
    }
    try {
        m_righe->update();
    } catch (const db::DbError &e) {
        // A row that cannot be written: the box keeps what was typed, and the register does not leave
        // the pupil until it is stored.
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato salvato: ") + e.message()
                                + QStringLiteral("\n\nQuello che hai scritto è ancora nella casella."));
        return false;
    }
    rileggi();
    return true;
}

void frmAggiornaAlunni::registraCasella(int casella)
{
    ConfrontoArchivio confronto(m, nomeCorrente(), Salvataggio::Richiesto);
    registra(casella, confronto);
    confronto.restituisci();
}

bool frmAggiornaAlunni::registraInSospeso(Salvataggio modo)
{
    // A control stored reads the rows again, which shows every control as stored: each is given
    // back what was typed in it before its turn comes.
    QList<std::optional<CasellaArchivio::Scritto>> inSospeso;
    for (const CasellaArchivio &casella : m_caselle)
        inSospeso << casella.daTenere();
    ConfrontoArchivio confronto(m, nomeCorrente(), modo);
    bool registrati = true;
    for (int i = 0; i < m_caselle.size(); ++i) {
        m_caselle[i].rimetti(inSospeso[i]);
        registrati = registrati && registra(i, confronto);
    }
    confronto.restituisci();
    return registrati;
}

void frmAggiornaAlunni::selezionaCella(int riga, int colonna)
{
    scegli(alunnoDellaGriglia(riga - 1), colonna);
}

bool frmAggiornaAlunni::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto != MSFlexGrid1->viewport())
        return QWidget::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QModelIndex cella = MSFlexGrid1->indexAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
        ui::EseguiComando(MSFlexGrid1, [&] { premuta(cella.row(), cella.column() + 1); });
        return true;
    }
    case QEvent::MouseMove:
        // A drag would choose the cells it crosses in the rows as the press's store read them again.
        return static_cast<QMouseEvent *>(evento)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

std::optional<frmAggiornaAlunni::AlunnoDellaGriglia> frmAggiornaAlunni::alunnoDellaGriglia(int riga) const
{
    if (!righeSu(riga))
        return std::nullopt;
    const std::optional<db::Bookmark> identita = m_righe->bookmark();
    if (!identita)
        return std::nullopt;
    return AlunnoDellaGriglia{*identita, nomeNellaGriglia(riga)};
}

QString frmAggiornaAlunni::nomeNellaGriglia(int riga) const
{
    return m_modello->index(riga, ColonnaCognome - 1).data().toString() + QLatin1Char(' ')
           + m_modello->index(riga, ColonnaNome - 1).data().toString();
}

// The pupil under the mouse is taken before the grid takes the focus: the box that loses it stores
// what it holds, and the rows it reads again may put another pupil under the mouse.
void frmAggiornaAlunni::premuta(int riga, int colonna)
{
    const std::optional<AlunnoDellaGriglia> alunno = alunnoDellaGriglia(riga);
    MSFlexGrid1->setFocus(Qt::MouseFocusReason);
    if (riga >= 0)
        scegli(alunno, colonna);
}

void frmAggiornaAlunni::scegli(const std::optional<AlunnoDellaGriglia> &alunno, int colonna)
{
    // Refused or failed, the move leaves the highlight on the cell the buttons act on.
    const auto mostrata = qScopeGuard([this] { mostraSelezione(); });
    if (!alunno || !registraInSospeso(Salvataggio::DiPassaggio))
        return;
    const int riga = m_righe ? m_righe->positionOf(alunno->identita) : -1;
    if (riga < 0) {
        m.Risposta = ui::MsgBox(NonPiuNellaClasse.arg(alunno->nome)
                                + QStringLiteral(": nessun alunno è stato selezionato al suo posto."));
        return;
    }
    m_rigaSelezionata = riga + 1;
    m_colonnaSelezionata = qint16(colonna);
    vaiA(riga);
}

QModelIndex frmAggiornaAlunni::cellaSelezionata() const
{
    return m_rigaSelezionata && m_colonnaSelezionata > 0
               ? m_modello->index(*m_rigaSelezionata - 1, m_colonnaSelezionata - 1)
               : QModelIndex();
}

void frmAggiornaAlunni::mostraSelezione()
{
    const QScopedValueRollback aggiornando(m_aggiornando, true);
    MSFlexGrid1->setCurrentIndex(cellaSelezionata());
}

void frmAggiornaAlunni::evidenziaSelezione()
{
    const QScopedValueRollback aggiornando(m_aggiornando, true);
    MSFlexGrid1->selectionModel()->select(cellaSelezionata(), QItemSelectionModel::ClearAndSelect);
}

void frmAggiornaAlunni::applicaLarghezze()
{
    const double pixelPerTwip = logicalDpiX() / 1440.0;
    for (int colonna = 0; colonna < m_modello->columnCount(); ++colonna) {
        const int twip = m_larghezze.value(colonna + 1, 0);
        MSFlexGrid1->setColumnHidden(colonna, twip == 0);
        if (twip > 0)
            MSFlexGrid1->setColumnWidth(colonna, qRound(twip * pixelPerTwip));
    }
}

int frmAggiornaAlunni::larghezzaColonna(int colonna) const
{
    if (colonna == 0)
        return LarghezzaFissa;
    return MSFlexGrid1->isColumnHidden(colonna - 1) ? 0 : m_larghezze.value(colonna, 0);
}

void frmAggiornaAlunni::AzzeraColonne()
{
    m_larghezze.clear();
    applicaLarghezze();
}

void frmAggiornaAlunni::abilitaDettagli(bool abilitati)
{
    for (QWidget *controllo : std::initializer_list<QWidget *>{TxtNascita, TxtDove, Combo2LS, Text4, TxtOpz1, TxtOpz2,
                                                               TxtOpz3, TxtOpz4, CmdCopiaCol})
        controllo->setEnabled(abilitati);
}

void frmAggiornaAlunni::MostraGrid()
{
    m_registro = ClasseCorrente(m);
    leggiRighe();
    abilitaDettagli(true);
    AzzeraColonne();
    m_larghezze = LarghezzeRegistro;
    if (m.GradoScuola == QLatin1String("Scuola Secondaria di I grado"))
        m_larghezze.insert(ColonnaNomeOpz4, 1100);
    applicaLarghezze();
    lasciaSelezioneNascosta();
}

void frmAggiornaAlunni::SoloGlobale()
{
    m_registro = ClasseCorrente(m);
    leggiRighe();
    abilitaDettagli(false);
    AzzeraColonne();
    m_larghezze = LarghezzeSoloNomi;
    applicaLarghezze();
    lasciaSelezioneNascosta();
}

// A cell of a column no longer on show is no longer selected: the grid would highlight nothing, and
// "Togli alunno selezionato" would act on its row all the same.
void frmAggiornaAlunni::lasciaSelezioneNascosta()
{
    if (m_colonnaSelezionata == 0 || !MSFlexGrid1->isColumnHidden(m_colonnaSelezionata - 1))
        return;
    m_rigaSelezionata.reset();
    m_colonnaSelezionata = 0;
    mostraSelezione();
}

bool frmAggiornaAlunni::classePresente(bool avvisa)
{
    if (m.DBValutazioni && m.DBValutazioni->hasTable(m_registro.classe))
        return true;
    if (avvisa)
        m.Risposta = ui::MsgBox(QStringLiteral("La classe ") + m_registro.classe +
                                QStringLiteral(" non è più nell'archivio (è stata eliminata): il registro non può più "
                                               "lavorare sui suoi alunni. Chiudilo con 'Menù' e riaprilo dal menù "
                                               "'Gestione ALUNNI' --> 'Aggiorna dati personali alunni'."));
    return false;
}

bool frmAggiornaAlunni::pannelloSullaSuaClasse()
{
    const ClasseRegistro ora = ClasseCorrente(m);
    if (ora.classe == m_registro.classe && ora.termine == m_registro.termine && ora.alias == m_registro.alias)
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Questo pannello è stato aperto per la classe ") + m_registro.classe +
                            QStringLiteral(" della sede ") + m_registro.alias +
                            QStringLiteral(", ma dal menù è stata scelta un'altra classe, un altro periodo o un'altra "
                                           "sede: non è stato creato nulla. Riaprilo dal menù 'Gestione ALUNNI' --> "
                                           "'Crea archivio per 2° T/Q e 3° T'."));
    return false;
}

void frmAggiornaAlunni::Cmdvisualizza_Click()
{
    if (!classePresente(true))
        return;
    if (!registraInSospeso(Salvataggio::Richiesto))
        return;
    rileggi();
}

void frmAggiornaAlunni::CmdAggiungi_Click()
{
    if (!classePresente(true))
        return;
    if (!registraInSospeso(Salvataggio::DiPassaggio))
        return;
    const int numero = int(QRandomGenerator::global()->bounded(1, 1000));
    db::Recordset &righe = aperto(m_righe);
    AggiungiAlunno(ValoriDellaSede(m, m_registro), righe, numero);
    // The new pupil, in its place by surname, is the one the user goes on with; the selection follows
    // him only when the grid shows a cell selected.
    m_corrente = righe.absolutePosition();
    if (m_colonnaSelezionata > 0)
        m_rigaSelezionata = m_corrente + 1;
    rileggi();
    AlunniCambiati(m, m_registro.classe, m_registro.termine);
}

void frmAggiornaAlunni::CmdElimina_Click()
{
    if (!classePresente(true))
        return;
    if (!registraInSospeso(Salvataggio::DiPassaggio))
        return;
    const int righe = m_modello->rowCount();
    if (!m_rigaSelezionata || *m_rigaSelezionata < 1 || *m_rigaSelezionata > righe) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai selezionato la riga da eliminare"));
        return;
    }
    const int riga = *m_rigaSelezionata - 1;
    m.Risposta = ui::MsgBox(QStringLiteral("Vuoi definitivamente togliere dalla classe ") + nomeNellaGriglia(riga) +
                                QStringLiteral(" ?"),
                            ui::Buttons::YesNo);
    if (m.Risposta != ui::Yes)
        return;
    m_righe->setAbsolutePosition(riga);
    m_righe->deleteRecord();
    m_rigaSelezionata = righe;
    leggiRighe();
    AlunniCambiati(m, m_registro.classe, m_registro.termine);
}

void frmAggiornaAlunni::CmdCopiaCol_Click()
{
    if (!classePresente(true))
        return;
    if (!registraInSospeso(Salvataggio::DiPassaggio))
        return;
    if (m_colonnaSelezionata == 0 || !m_rigaSelezionata || *m_rigaSelezionata < 1 ||
        *m_rigaSelezionata > m_modello->rowCount()) {
        m.Risposta = ui::MsgBox(NessunaCella);
        return;
    }
    const QVariant valore = m_modello->valore(*m_rigaSelezionata - 1, m_colonnaSelezionata - 1);
    try {
        CopiaInColonna(m, aperto(m_righe), m_colonnaSelezionata - 1, valore);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
    }
    rileggi();
}

void frmAggiornaAlunni::Cmdaiuto_Click()
{
    m.Risposta = ui::MsgBox(Aiuto);
}

void frmAggiornaAlunni::ControllaReligione()
{
    ::ControllaReligione(m, ValoriDellaSede(m, m_registro), aperto(m_righe));
    rileggi();
}

// A hidden register keeps no rows open: the class or the site may change before it is shown again,
// and showing it reads the rows afresh.
void frmAggiornaAlunni::lasciaRighe()
{
    m_righe.reset();
}

void frmAggiornaAlunni::cmdmenu_Click()
{
    // Hidden only once what the boxes hold is stored: a row that cannot be written keeps the window.
    if (classePresente(false)) {
        bool registrato = true;
        prova([&] { registrato = registraInSospeso(Salvataggio::DiPassaggio); });
        if (!registrato)
            return;
        prova([&] { ControllaReligione(); });
    }
    hide();
    lasciaRighe();
    AbilitaMenu(m, this);
    prova([&] { ApriCLASSE(m); });
    MostraFinestraPrincipale(m);
}

void frmAggiornaAlunni::cmsESCO_Click()
{
    if (classePresente(false)) {
        if (!registraInSospeso(Salvataggio::DiPassaggio))
            return;
        ControllaReligione();
    }
    ChiudiProgramma(m);
}

// The later-terms panel hands back to the main window on the current class and term.
void frmAggiornaAlunni::torna()
{
    Frame2->hide();
    prova([&] { ApriCLASSE(m); });
    hide();
    lasciaRighe();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}

void frmAggiornaAlunni::CmdCrea2o3oTQ_Click()
{
    if (pannelloSullaSuaClasse())
        creaTerminiETorna(CreaTerminiClasse);
}

void frmAggiornaAlunni::Command1_Click()
{
    if (pannelloSullaSuaClasse())
        creaTerminiETorna(CreaTerminiTutteLeClassi);
}

// The panel goes back to the main window whether the rows were made or not.
void frmAggiornaAlunni::creaTerminiETorna(void (*crea)(Modscheda2 &))
{
    try {
        crea(m);
    } catch (...) {
        torna();
        throw;
    }
    torna();
}
