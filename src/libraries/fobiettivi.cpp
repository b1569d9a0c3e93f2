/*
 * The editor of learning objectives. The user chooses a school level with one of five buttons,
 * then a subject, a theme, a subject without a list, or the alternative hour. The grid lists the
 * choice's objectives. The text box shows the column of the level's selection row that Command2
 * saves into. Livello (-1 when none is chosen), CampoMateria and ModoSalvataggio decide which
 * column that is. ModoMatrice means CampoMateria on RstSelLivello; any other mode means a column
 * of a freshly opened RstSelezione. When the databases close, both record sets are dropped, and
 * the level's row is opened again after reopening. Printing goes through Frame2's two options and
 * ServizioStampa.
 */
#include "libraries/fobiettivi.h"

#include "platform/ui/clickable_label.h"
#include "libraries/data_grid.h"
#include "libraries/editor_services.h"
#include "libraries/objective_tables.h"
#include "libraries/objective_text_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/exit.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

using namespace libraries;

namespace {

const QColor Scelto(255, 128, 128);
const QColor LivelloNonScelto(255, 128, 255);
const QColor MateriaNonScelta(255, 192, 128);
const int LimiteTesto = 400;

const QString LivelloMancante =
    QStringLiteral("Non hai scelto il livello: clicca prima su uno dei pulsanti 'Elementari' o 'Medie'.");
const QString ObiettiviSalvati = QStringLiteral("Gli obiettivi sono stati salvati.");

// The colour goes into the palette's Button role, and the background is filled from the palette.
void colora(QPushButton *pulsante, const QColor &colore)
{
    QPalette p = pulsante->palette();
    p.setColor(QPalette::Button, colore);
    pulsante->setPalette(p);
    pulsante->setAutoFillBackground(true);
}

// A column of the selection row; Null when the record set is not open or has no such column.
QVariant valoreSelezione(const Rst &rst, const QString &colonna)
{
    // A record set before its first row or past its last has no current row to read.
    if (!rst || rst->bof() || rst->eof() || !rst->hasField(colonna))
        return {};
    return rst->value(colonna);
}

bool haTesto(const QVariant &valore)
{
    return !valore.isNull() && !valore.toString().isEmpty();
}

// What Text1 shows of a column: its text; `seVuoto` when it holds nothing at all.
QString testoDaMostrare(const QVariant &valore, const QString &seVuoto)
{
    // There are three cases. Non-empty text shows as it is. Null shows `seVuoto`, for example "*".
    // An empty string shows nothing, whatever `seVuoto` holds.
    return haTesto(valore) ? valore.toString() : valore.isNull() ? seVuoto : QString();
}

} // namespace

FObiettivi::FObiettivi(Modscheda2 &m)
    : Command7(ui::Pulsante(this, QStringLiteral("Command7"), QStringLiteral("Elementari -classe 1°"))),
      Command3(ui::Pulsante(this, QStringLiteral("Command3"), QStringLiteral("Elementari - classi 2° e 3°"))),
      Command4(ui::Pulsante(this, QStringLiteral("Command4"), QStringLiteral("Elementari -classi 4° e 5°"))),
      Command5(ui::Pulsante(this, QStringLiteral("Command5"), QStringLiteral("Medie - 1° e 2°"))),
      Command6(ui::Pulsante(this, QStringLiteral("Command6"), QStringLiteral("Medie - 3°"))),
      Frame1(ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Discipline"))),
      CmdOraalt(ui::Pulsante(Frame1, QStringLiteral("CmdOraalt"), QStringLiteral("Ora Alternativa rel."))),
      Text1(ui::Nominato(new CasellaObiettivi(LimiteTesto, this), QStringLiteral("Text1"))),
      Command2(ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("SALVA"))),
      DataGrid1(ui::Nominato(new GrigliaDati(this), QStringLiteral("DataGrid1"))),
      Adodc3(ui::Nominato(new ControlloDati(QStringLiteral("  Scorrere"), this), QStringLiteral("Adodc3"))),
      Frame2(ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Che cosa stampare"))),
      Label1(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("A I U T O ?"), this), QStringLiteral("Label1"))),
      Label2(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("M E N U'"), this), QStringLiteral("Label2"))),
      Label4(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("E S C I"), this), QStringLiteral("Label4"))),
      Label5(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("S T A M P A    G R I G L I A"), this),
                          QStringLiteral("Label5"))),
      m(m),
      m_modello(new ModelloTabella(m.DBObiettivi, this)),
      m_stampa(m)
{
    setObjectName(QStringLiteral("FObiettivi"));
    setWindowTitle(QStringLiteral("Obiettivi di apprendimento"));

    auto *livelli = new QHBoxLayout;
    // Level numbers 0 to 4 are positions in pulsanteLivello's order, and Livello_Click receives
    // the same number.
    for (int livello = 0; livello <= 4; ++livello) {
        QPushButton *b = pulsanteLivello(livello);
        livelli->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, livello] { Livello_Click(livello); });
    }

    auto *materie = new QGridLayout(Frame1);
    const int colonne = 7;
    int posto = 0;
    // The buttons fill the frame row by row, seven per row. Example: the tenth button (posto 9)
    // goes to row 1, column 2.
    const auto aggiungi = [&](QPushButton *b) {
        materie->addWidget(b, posto / colonne, posto % colonne);
        ++posto;
    };
    for (int i = 0; i < MaterieConLista().size(); ++i) {
        auto *b = ui::Pulsante(Frame1, QStringLiteral("Command1_%1").arg(i), MaterieConLista().at(i).didascalia);
        Command1.push_back(b);
        aggiungi(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    std::vector<QPushButton *> temi;
    for (int t = 0; t < Temi().size(); ++t) {
        auto *b = ui::Pulsante(Frame1, Temi().at(t).pulsante, Temi().at(t).didascalia);
        temi.push_back(b);
        aggiungi(b);
        connect(b, &QPushButton::clicked, this, [this, t] { Tema_Click(t); });
    }
    // These names are bound by position to the first six buttons made from Temi().
    cmdEdAffet = temi[0], cmdEdAliment = temi[1], cmdEDAmbient = temi[2];
    cmdEdCit = temi[3], cmdEdSalute = temi[4], cmdEdStrad = temi[5];
    std::vector<QPushButton *> senzaLista;
    for (int i = 0; i < MaterieSenzaLista().size(); ++i) {
        auto *b = ui::Pulsante(Frame1, MaterieSenzaLista().at(i).pulsante, MaterieSenzaLista().at(i).didascalia);
        senzaLista.push_back(b);
        aggiungi(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SenzaLista_Click(i); });
    }
    // These names are bound by position to the first nine buttons made from MaterieSenzaLista().
    CmdEdConv = senzaLista[0], CmdInformatica = senzaLista[1];
    CmdNuova1 = senzaLista[2], CmdNuova2 = senzaLista[3], CmdNuova3 = senzaLista[4];
    CmdOpz1 = senzaLista[5], CmdOpz2 = senzaLista[6], CmdOpz3 = senzaLista[7], CmdOpz4 = senzaLista[8];
    aggiungi(CmdOraalt);
    connect(CmdOraalt, &QPushButton::clicked, this, &FObiettivi::CmdOraalt_Click);

    m_modello->setIntestazione(QStringLiteral("ID"), QStringLiteral("Num"));
    m_modello->setIntestazione(
        QStringLiteral("obiettivi"),
        QStringLiteral("Obiettivi: selezionare l'obiettivo con un clic - poi, doppio clic per  inserirlo nel testo"));
    DataGrid1->setModello(m_modello);
    DataGrid1->setLarghezze({{QStringLiteral("id"), 45}, {QStringLiteral("obiettivi"), 900}});
    // A double-click picks the objective: typing or F2 edits the cell.
    DataGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Adodc3->collega(DataGrid1);
    connect(DataGrid1, &QAbstractItemView::doubleClicked, this, &FObiettivi::DataGrid1_DblClick);

    auto *scelta = new QVBoxLayout(Frame2);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = ui::Nominato(new QRadioButton(Frame2), QStringLiteral("Option1_%1").arg(i));
        scelta->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    auto *etichette = new QVBoxLayout;
    for (ui::EtichettaCliccabile *e : {Label1, Label5, Label2, Label4}) {
        e->setAlignment(Qt::AlignCenter);
        e->setFrameShape(QFrame::Panel);
        e->setFrameShadow(QFrame::Raised);
        etichette->addWidget(e);
    }
    connect(Label1, &ui::EtichettaCliccabile::clicked, this, &FObiettivi::Label1_Click);
    connect(Label2, &ui::EtichettaCliccabile::clicked, this, &FObiettivi::Label2_Click);
    ChiudiComeMenu(*this, [this] { Label2_Click(); });
    NonDellaSede(*this);
    connect(Label4, &ui::EtichettaCliccabile::clicked, this, &FObiettivi::Label4_Click);
    connect(Label5, &ui::EtichettaCliccabile::clicked, this, &FObiettivi::Label5_Click);
    connect(Command2, &QPushButton::clicked, this, &FObiettivi::Command2_Click);

    auto *testo = new QHBoxLayout;
    testo->addWidget(Text1, 1);
    testo->addWidget(Command2);
    testo->addLayout(etichette);
    testo->addWidget(Frame2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(livelli);
    layout->addLayout(testo);
    layout->addWidget(Frame1);
    layout->addWidget(DataGrid1, 1);
    layout->addWidget(Adodc3);
    // Reads and writes Text1 under the name "Obiettivi". Command2_Click hands it to
    // ConfrontoArchivio, and the reopening handler refreshes it.
    m_testo = CasellaArchivio([this] { return Text1->testo(); }, [this](const QString &t) { Text1->impostaTesto(t); },
                              QStringLiteral("Obiettivi"));
    // The selection rows go with the file that closes, and are opened again for the level chosen.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, [this] {
        RstSelezione.reset();
        // Remembers whether a level row was open, for the reopening handler to consume.
        m_livelloAperto = RstSelLivello != nullptr;
        RstSelLivello.reset();
    });
    // This runs after the databases reopen. It takes the new model and, if a level row had been
    // open, opens that row again and refreshes the stored text.
    SeguiArchivi(m, *DataGrid1, &Modscheda2::DBObiettivi, [this](ModelloTabella *riletta) {
        m_modello = riletta;
        // The flag is cleared whatever follows, so a later reopening with no level open reopens
        // nothing.
        if (!std::exchange(m_livelloAperto, false))
            return;
        try {
            RstSelLivello = this->m.DBObiettivi->openRecordset(TabellaSelezione(Livello));
            m_testo.aggiorna(testoArchiviato());
        } catch (const db::DbError &) {
            RstSelLivello.reset(); // a table gone with the old file: the level is chosen again
        }
    });

    // Called last, because Form_Load colours and hides widgets that must already exist.
    Form_Load();
}

void FObiettivi::impostaStampante(printer::Printer *stampante)
{
    m_stampa.imposta(stampante);
}

QPushButton *FObiettivi::pulsanteLivello(int livello) const
{
    const std::array<QPushButton *, 5> pulsanti = {Command7, Command3, Command4, Command5, Command6};
    // Position 0 is Command7 and position 4 is Command6. at() throws for any other number.
    return pulsanti.at(livello);
}

void FObiettivi::Form_Load()
{
    ui::OccupaSchermo(*this, 850);
    m_chiusa = false;
    // Livello -1 means no level is chosen; livelloScelto refuses every action until a level button
    // sets it.
    Livello = -1;
    CampoMateria.clear();
    ModoSalvataggio = ModoMatrice;
    SorgenteDati.clear();
    RstSelLivello.reset();
    RstSelezione.reset();
    mostraTesto(QVariant());
    Frame2->hide();
    DataGrid1->hide();
    for (int livello = 0; livello <= 4; ++livello)
        colora(pulsanteLivello(livello), LivelloNonScelto);
    coloraMaterie(-1);
    // Stays disabled until Livello_Click chooses level 3 or 4.
    Command1[4]->setEnabled(false);
}

void FObiettivi::Apri()
{
    // Chosen again while it is open: to the front, with the level, the subject and what was typed
    // and not saved yet.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // m_chiusa is set by Label2_Click, so reopening after Menù starts from a blank state.
    if (m_chiusa)
        Form_Load();
    // When the state's school grade and year map to a level, that level's button is pressed
    // through PremiPulsante.
    if (const auto livello = LivelloClasse(m.GradoScuola, m.AnnoCorso))
        PremiPulsante(*pulsanteLivello(*livello));
    Frame2->hide();
    ModoSalvataggio = ModoMatrice;
    show();
    raise();
}

bool FObiettivi::livelloScelto()
{
    if (Livello >= 0)
        return true;
    m.Risposta = ui::MsgBox(LivelloMancante);
    return false;
}

void FObiettivi::coloraMaterie(int scelta)
{
    for (int i = 0; i < int(Command1.size()); ++i)
        colora(Command1[i], i == scelta ? Scelto : MateriaNonScelta);
}

QString FObiettivi::colonnaTesto() const
{
    // With ModoMatrice the column is CampoMateria. For any other mode it is the column ColonnaModo
    // gives, or an empty name when it gives none.
    if (ModoSalvataggio == ModoMatrice)
        return CampoMateria;
    return ColonnaModo(ModoSalvataggio).value_or(QString());
}

void FObiettivi::mostraTesto(const QVariant &valore, const QString &seVuoto)
{
    // Kept so that testoArchiviato shows the same placeholder when it reads the column again.
    m_seVuoto = seVuoto;
    m_testo.mostra(testoDaMostrare(valore, seVuoto));
}

QString FObiettivi::testoArchiviato()
{
    // Opens a new record set on every call, so the value comes from the database now rather than
    // from the cached RstSelLivello.
    Rst riga = m.DBObiettivi->openRecordset(TabellaSelezione(Livello));
    if (!riga->eof())
        riga->moveFirst();
    const QVariant valore = valoreSelezione(riga, colonnaTesto());
    return testoDaMostrare(valore, m_seVuoto);
}

void FObiettivi::mostraLista(const QString &lista)
{
    // Pending edits are written into the current table before the model is switched to another
    // one.
    DataGrid1->scriviModifiche();
    SorgenteDati = lista;
    try {
        m_modello->imposta(lista);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
    }
    // Runs even when imposta threw, after the message.
    m_modello->leggi();
}

void FObiettivi::apriSelezione()
{
    // The old record set is released before a new one is opened.
    RstSelezione.reset();
    RstSelezione = m.DBObiettivi->openRecordset(TabellaSelezione(Livello));
    if (!RstSelezione->eof())
        RstSelezione->moveFirst();
}

void FObiettivi::Livello_Click(int livello)
{
    // Level 0 has no lists; Command1_Click and Tema_Click hide the grid for it too.
    DataGrid1->setVisible(livello != 0);
    for (int l = 0; l <= 4; ++l)
        colora(pulsanteLivello(l), l == livello ? Scelto : LivelloNonScelto);
    ModoSalvataggio = ModoMatrice;
    // After a level change, subject 0 is marked and its list shown, and the box shows column
    // "ita".
    coloraMaterie(0);
    // Enabled only for levels 3 and 4.
    Command1[4]->setEnabled(livello >= 3);
    Livello = livello;
    if (livello >= 1)
        mostraLista(ListaMateria(livello, 0));
    try {
        // On failure the pointer is reset, so valoreSelezione gives Null and the box shows the
        // placeholder.
        RstSelLivello = m.DBObiettivi->openRecordset(TabellaSelezione(livello));
    } catch (const db::DbError &e) {
        RstSelLivello.reset();
        m.Risposta = ui::MsgBox(e.message());
    }
    CampoMateria = QStringLiteral("ita");
    // Levels 0, 1 and 4 show "*" for a Null column. Levels 2 and 3 show nothing.
    mostraTesto(valoreSelezione(RstSelLivello, CampoMateria),
                livello == 2 || livello == 3 ? QString() : QStringLiteral("*"));
}

void FObiettivi::Command1_Click(int indice)
{
    if (!livelloScelto())
        return;
    DataGrid1->show();
    ModoSalvataggio = ModoMatrice;
    coloraMaterie(indice);
    // Cleared first, so that while mostraLista shows an error the box does not hold the previous
    // choice's text.
    mostraTesto(QVariant());
    const QString colonna = MaterieConLista().at(indice).colonna;
    if (Livello == 0) {
        DataGrid1->hide();
    } else {
        mostraLista(ListaMateria(Livello, indice));
        // The last class of the lower-secondary school has no behaviour list of its own to show.
        if (Livello == 4 && colonna == QLatin1String("compor"))
            DataGrid1->hide();
    }
    CampoMateria = colonna;
    mostraTesto(valoreSelezione(RstSelLivello, CampoMateria));
}

void FObiettivi::Tema_Click(int tema)
{
    if (!livelloScelto())
        return;
    DataGrid1->show();
    ModoSalvataggio = ModoMatrice;
    mostraTesto(QVariant());
    const Tema &t = Temi().at(tema);
    if (Livello == 0)
        DataGrid1->hide();
    else
        mostraLista(ListaTema(Livello, t));
    CampoMateria = t.colonna;
    mostraTesto(valoreSelezione(RstSelLivello, CampoMateria));
}

void FObiettivi::SenzaLista_Click(int materia)
{
    if (!livelloScelto())
        return;
    const MateriaSenzaLista &s = MaterieSenzaLista().at(materia);
    // Saves now go to the mode's column of RstSelezione instead of CampoMateria.
    ModoSalvataggio = s.modo;
    DataGrid1->hide();
    mostraTesto(QVariant());
    try {
        apriSelezione();
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
        return;
    }
    mostraTesto(valoreSelezione(RstSelezione, s.colonna));
}

void FObiettivi::CmdOraalt_Click()
{
    if (!livelloScelto())
        return;
    DataGrid1->hide();
    mostraTesto(QVariant());
    try {
        apriSelezione();
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
        return;
    }
    // FlagComune is set before the mode is chosen. When ColonnaOraAlternativa reports "oraalt",
    // the mode is "oraalt"; otherwise it is "oralt".
    ControllaCampi();
    ModoSalvataggio = m.FlagComune ? QStringLiteral("oraalt") : QStringLiteral("oralt");
    mostraTesto(valoreSelezione(RstSelezione, ModoSalvataggio));
}

void FObiettivi::ControllaCampi()
{
    // With no selection record set open, the flag is false.
    m.FlagComune = RstSelezione && ColonnaOraAlternativa(*RstSelezione) == QLatin1String("oraalt");
}

void FObiettivi::DataGrid1_DblClick()
{
    const QModelIndex cella = DataGrid1->currentIndex();
    if (!cella.isValid())
        return;
    // The picked objective is appended after a space; an empty box therefore starts with one.
    Text1->impostaTesto(Text1->testo() + QLatin1Char(' ') + cella.data().toString());
}

void FObiettivi::Command2_Click()
{
    if (!livelloScelto())
        return;
    const QString testo = Text1->testo();
    // An emptied box is stored as Null rather than as an empty string.
    const QVariant valore = testo.isEmpty() ? QVariant() : QVariant(testo);
    ConfrontoArchivio confronto(m, NomeLivello(Livello), Salvataggio::Richiesto);
    bool salvati = false;
    try {
        apriSelezione();
        // A box not typed in writes nothing: it shows the column as stored now.
        if (confronto.daScrivere(m_testo, testoArchiviato())) {
            if (ModoSalvataggio == ModoMatrice) {
                db::Recordset &riga = aperto(RstSelLivello);
                riga.edit();
                riga.setValue(CampoMateria, valore);
                riga.update();
                salvati = true;
            } else if (const auto colonna = ColonnaModo(ModoSalvataggio)) {
                RstSelezione->edit();
                RstSelezione->setValue(*colonna, valore);
                RstSelezione->update();
                salvati = true;
            }
            // Stored as the column reads back (an emptied box as the level shows an empty column), so
            // that the next save takes only another writer's value for a new one.
            if (salvati)
                m_testo.salvata(testoArchiviato());
        }
    } catch (const db::DbError &e) {
        // The selection record set is dropped on failure as well, as on the normal path.
        RstSelezione.reset();
        m.Risposta = ui::MsgBox(e.message());
        return;
    }
    RstSelezione.reset();
    confronto.restituisci();
    // Said only of a save that wrote: a box not typed in, or a text given back, stored nothing.
    if (salvati)
        m.Risposta = ui::MsgBox(ObiettiviSalvati);
}

void FObiettivi::Label5_Click()
{
    m.MateriaCercata = CampoMateria;
    // m.NomeMateria is read after NomiMaterie, which is given the current column through
    // m.MateriaCercata.
    NomiMaterie(m);
    Option1[0]->setText(QStringLiteral("Stampa gli obiettivi di ") + m.NomeMateria.toString()
                        + QStringLiteral(" presenti nella pagina (Quelli scelti + quelli ministeriali)"));
    Option1[1]->setText(QStringLiteral("Stampa gli obiettivi, di tutte le discipline, scelti per la scuola (")
                        + NomeLivello(Livello) + QStringLiteral(")"));
    Frame2->show();
}

void FObiettivi::Option1_Click(int indice)
{
    if (!livelloScelto())
        return;
    const QString titolo = TitoloStampaObiettivi(Livello, SorgenteDati, m.NomeMateria.toString());
    // The title replaces the subject name in the state before NomiMaterie2 runs and before the
    // print texts are built.
    m.NomeMateria = titolo;
    try {
        if (indice == 0) {
            QStringList obiettivi;
            // Option 0 prints the objectives as the model holds them now: the "obiettivi" column
            // of each data row.
            const int colonna = m_modello->colonna(QStringLiteral("obiettivi"));
            for (int r = 0; r < m_modello->righeDati(); ++r)
                obiettivi.append(m_modello->index(r, colonna).data().toString());
            NomiMaterie2(m, SorgenteDati);
            TestoStampa = TestoStampaPagina(titolo, m.NomeMateria.toString(), Text1->testo(), obiettivi);
        } else {
            apriSelezione();
            TestoStampa = TestoStampaLivello(m, titolo, *RstSelezione);
        }
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
        Frame2->hide();
        return;
    }
    // Printer errors are caught apart from database errors, so the message carries the printer's
    // own words after ProblemiStampante. Frame2 is hidden in both cases.
    try {
        m_stampa.stampa(TestoStampa, QStringLiteral("Obiettivi"));
    } catch (const std::exception &e) {
        m.Risposta = ui::MsgBox(ProblemiStampante + QStringLiteral("\r\n") + QString::fromStdString(e.what()));
    }
    Frame2->hide();
}

void FObiettivi::Label1_Click()
{
    m.Risposta = ui::MsgBox(AiutoObiettivi(), ui::Buttons::Ok, ui::Icon::None);
}

void FObiettivi::Label2_Click()
{
    // Grid edits are written before the window hides. The record sets are released, and m_chiusa
    // makes the next Apri reload.
    DataGrid1->scriviModifiche();
    TornaAlMenu(m, *this);
    hide();
    RstSelLivello.reset();
    RstSelezione.reset();
    m_chiusa = true;
}

void FObiettivi::Label4_Click()
{
    // Pending grid edits are written before the program closes.
    DataGrid1->scriviModifiche();
    ChiudiProgramma(m);
}
