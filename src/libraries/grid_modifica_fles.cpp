/*
 * Builds and drives the editor for the flexible model's descriptor tables. One ModelloTabella over
 * DBIndicatori feeds DataGrid4, and a four-by-three block of clickable labels (area by variant)
 * picks which table TabellaDescrittori names for it. Every action first calls scriviModifiche, so
 * edits still pending in the grid reach the database before the table is switched, renumbered,
 * read again, printed or left. m_area, m_modo and m_tabella record the table actually on show.
 * m_chiusa makes the next Apri rerun Form_Load after "Menù", and the callback given to
 * SeguiArchivi replaces m_modello, so methods always go through the member.
 */
#include "libraries/grid_modifica_fles.h"

#include "platform/ui/clickable_label.h"
#include "libraries/data_grid.h"
#include "libraries/editor_services.h"
#include "libraries/flexible_tables.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/exit.h"
#include "shared/window_events.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace libraries;

namespace {

// Background of the label of the table on show (pure red); every other label takes its area's
// colour.
const QColor Scelta(255, 0, 0);

} // namespace

// cmdprimo to cmdterzo are created with Frame1 as parent, which works only because Frame1 is
// declared, and so built, before them in the header.
GridModificaFLES::GridModificaFLES(Modscheda2 &m)
    : Adodc4(ui::Nominato(new ControlloDati(QStringLiteral("  Scorrere"), this), QStringLiteral("Adodc4"))),
      DataGrid4(ui::Nominato(new GrigliaDati(this), QStringLiteral("DataGrid4"))),
      Label3(ui::Etichetta(this, QStringLiteral("Label3"), QStringLiteral("Descrittori. Max: 200 caratteri"))),
      Label1(ui::Etichetta(this, QStringLiteral("Label1"), AreeFlessibili().at(0).titolo)),
      Label2(ui::Etichetta(this, QStringLiteral("Label2"), AreeFlessibili().at(1).titolo)),
      Label6(ui::Etichetta(this, QStringLiteral("Label6"), AreeFlessibili().at(2).titolo)),
      Label10(ui::Etichetta(this, QStringLiteral("Label10"), AreeFlessibili().at(3).titolo)),
      Command1(ui::Pulsante(this, QStringLiteral("Command1"), QStringLiteral("Aggiusta l'ordine dei numeri"))),
      Command2(ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("Applica spostamenti"))),
      Cmdaiuto(ui::Pulsante(this, QStringLiteral("Cmdaiuto"), QStringLiteral(" ? Aiuto ?"))),
      CMDSTAMPA(ui::Pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("Stampa la Griglia"))),
      Frame1(ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Stampa la griglia del"))),
      cmdprimo(ui::Pulsante(Frame1, QStringLiteral("cmdprimo"), QStringLiteral("Modo 1"))),
      cmdsecondo(ui::Pulsante(Frame1, QStringLiteral("cmdsecondo"), QStringLiteral("Modo 2"))),
      cmdterzo(ui::Pulsante(Frame1, QStringLiteral("cmdterzo"), QStringLiteral("Modo 3"))),
      CmdAnnulla(ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"))),
      CmdEsci(ui::Pulsante(this, QStringLiteral("CmdEsci"), QStringLiteral("Esci"))),
      m(m),
      m_modello(new ModelloTabella(m.DBIndicatori, this)),
      m_stampa(m)
{
    setObjectName(QStringLiteral("GridModificaFLES"));
    setWindowTitle(QStringLiteral("Descrittori del Modello Flessibile"));
    m_modello->setIntestazione(QStringLiteral("descrittori"), QStringLiteral("descrittore"));
    // Rows added in the grid start from ValoriNuovoDescrittore.
    m_modello->setValoriRigaNuova(ValoriNuovoDescrittore);
    DataGrid4->setModello(m_modello);
    DataGrid4->setLarghezze({{QStringLiteral("ordine"), 50}, {QStringLiteral("descrittori"), 760}});
    Adodc4->collega(DataGrid4);

    auto *etichette = new QGridLayout;
    etichette->addWidget(Label3, 0, 0, 1, 3);
    const std::array<QLabel *, 4> titoli = {Label1, Label2, Label6, Label10};
    // Each area takes two layout rows, its title at 1 + 2 * area and its three labels below it.
    // Area 2, for example, puts Label6 on row 5 and its variant labels on row 6, columns 0 to 2,
    // named with the area's prefix followed by 1, 2 or 3.
    for (int area = 0; area < 4; ++area) {
        titoli[area]->setWordWrap(true);
        etichette->addWidget(titoli[area], 1 + 2 * area, 0, 1, 3);
        for (int modo = 1; modo <= 3; ++modo) {
            auto *e = ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("Modo %1").arg(modo), this),
                                   AreeFlessibili().at(area).etichetta + QString::number(modo));
            e->setAlignment(Qt::AlignCenter);
            e->setFrameShape(QFrame::Panel);
            e->setFrameShadow(QFrame::Raised);
            m_etichette[area][modo - 1] = e;
            etichette->addWidget(e, 2 + 2 * area, modo - 1);
            // area and modo are captured by value, so each label reports its own pair.
            connect(e, &ui::EtichettaCliccabile::clicked, this, [this, area, modo] { Etichetta_Click(area, modo); });
        }
    }
    // The named members only alias the array entries; etichetta() and mostraTabella reach the
    // labels through m_etichette.
    LabSA1 = m_etichette[0][0], LabSA2 = m_etichette[0][1], LabSA3 = m_etichette[0][2];
    LabRES1 = m_etichette[1][0], LabRES2 = m_etichette[1][1], LabRES3 = m_etichette[1][2];
    LabCOGA1 = m_etichette[2][0], LabCOGA2 = m_etichette[2][1], LabCOGA3 = m_etichette[2][2];
    LabCOGB1 = m_etichette[3][0], LabCOGB2 = m_etichette[3][1], LabCOGB3 = m_etichette[3][2];

    auto *modi = new QHBoxLayout(Frame1);
    for (QPushButton *b : {cmdprimo, cmdsecondo, cmdterzo})
        modi->addWidget(b);

    auto *comandi = new QVBoxLayout;
    comandi->addLayout(etichette);
    comandi->addStretch(1);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Command1, Command2, Cmdaiuto, CMDSTAMPA, Frame1, CmdAnnulla, CmdEsci})
        comandi->addWidget(w);

    auto *griglia = new QVBoxLayout;
    griglia->addWidget(DataGrid4, 1);
    griglia->addWidget(Adodc4);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(griglia, 1);
    layout->addLayout(comandi);

    connect(Command1, &QPushButton::clicked, this, &GridModificaFLES::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GridModificaFLES::Command2_Click);
    connect(Cmdaiuto, &QPushButton::clicked, this, &GridModificaFLES::Cmdaiuto_Click);
    connect(CMDSTAMPA, &QPushButton::clicked, this, &GridModificaFLES::CMDSTAMPA_Click);
    connect(cmdprimo, &QPushButton::clicked, this, [this] { StampaModo(1); });
    connect(cmdsecondo, &QPushButton::clicked, this, [this] { StampaModo(2); });
    connect(cmdterzo, &QPushButton::clicked, this, [this] { StampaModo(3); });
    connect(CmdAnnulla, &QPushButton::clicked, this, &GridModificaFLES::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    NonDellaSede(*this);
    connect(CmdEsci, &QPushButton::clicked, this, &GridModificaFLES::CmdEsci_Click);
    // The model handed to this callback takes the place of m_modello, so later calls reach the new
    // one.
    SeguiArchivi(m, *DataGrid4, &Modscheda2::DBIndicatori, [this](ModelloTabella *riletta) { m_modello = riletta; });

    // Form_Load comes last because mostraTabella needs every label already built to colour it.
    Form_Load();
}

ui::EtichettaCliccabile *GridModificaFLES::etichetta(int area, int modo) const
{
    // Variants are numbered from 1, hence modo - 1; at() throws std::out_of_range for an area
    // outside 0 to 3 or a variant outside 1 to 3.
    return m_etichette.at(area).at(modo - 1);
}

void GridModificaFLES::Form_Load()
{
    ui::OccupaSchermo(*this, 0);
    m_chiusa = false;
    // The print frame stays hidden until "Stampa la Griglia" is pressed.
    Frame1->hide();
    // A fresh start always shows area 0, variant 1.
    mostraTabella(0, 1);
}

void GridModificaFLES::Apri()
{
    // Only a window hidden by "Menù" starts over on the first table; one that is merely raised
    // keeps its table.
    if (m_chiusa)
        Form_Load();
    show();
    raise();
}

void GridModificaFLES::impostaStampante(printer::Printer *stampante)
{
    m_stampa.imposta(stampante);
}

// A table that cannot be shown leaves the grid, the highlighted label and the table printed on the
// table the grid still shows.
void GridModificaFLES::mostraTabella(int area, int modo)
{
    try {
        const QString tabella = TabellaDescrittori(area, modo);
        m_modello->imposta(tabella, CondizioneGrigliaFlessibile, OrdineGrigliaFlessibile);
        m_tabella = tabella;
        m_area = area;
        m_modo = modo;
    } catch (const db::DbError &e) {
        ui::MsgBox(e.message());
    }
    // All twelve labels are reset to their area colour first, so only one ever carries Scelta.
    for (int a = 0; a < 4; ++a)
        for (int n = 1; n <= 3; ++n)
            etichetta(a, n)->impostaSfondo(AreeFlessibili().at(a).colore);
    etichetta(m_area, m_modo)->impostaSfondo(Scelta);
    // The rows are read again whether the new table was set or not.
    m_modello->leggi();
}

void GridModificaFLES::Etichetta_Click(int area, int modo)
{
    // Pending edits are written to the table still shown before the model moves to another.
    DataGrid4->scriviModifiche();
    mostraTabella(area, modo);
}

void GridModificaFLES::Command1_Click()
{
    DataGrid4->scriviModifiche();
    // Both the row count and the column are taken once, before any row changes.
    const int righe = m_modello->righeDati();
    const int colonna = m_modello->colonna(QStringLiteral("ordine"));
    // One transaction for the whole renumbering, so that it takes one write to the disk; each row
    // is still written like a cell edit.
    bool transazione = true;
    // If no transaction can be started, the renumbering still runs row by row and no commit is
    // attempted.
    try {
        m.DBIndicatori->beginTransaction();
    } catch (const db::DbError &) {
        transazione = false;
    }
    // Row i gets ordine i in the order shown; rows numbered 3, 7 and 12 become 0, 1 and 2.
    for (int i = 0; i < righe; ++i) {
        // The grid's current cell is moved onto the row before its value is set.
        DataGrid4->vaiACella(i, QStringLiteral("ordine"));
        m_modello->setData(m_modello->index(i, colonna), i);
    }
    if (transazione) {
        try {
            m.DBIndicatori->commit();
        } catch (const db::DbError &e) {
            // A failed commit is reported, and the dialog's answer is kept in m.Risposta.
            m.Risposta = ui::MsgBox(e.message());
        }
    }
}

void GridModificaFLES::Command2_Click()
{
    DataGrid4->scriviModifiche();
    // After the write, the model reads the table again, so the rows come back in the model's own
    // order.
    m_modello->leggi();
}

void GridModificaFLES::Cmdaiuto_Click()
{
    m.Risposta = ui::MsgBox(AiutoDescrittoriFlessibili());
}

void GridModificaFLES::CMDSTAMPA_Click()
{
    // Printing waits for one of the frame's "Modo" buttons.
    Frame1->show();
}

void GridModificaFLES::StampaModo(int modo)
{
    DataGrid4->scriviModifiche();
    Frame1->hide();
    try {
        // The text is built from DBIndicatori for the variant alone, so the area on show plays no
        // part; the earlier write makes the grid's last edits part of it.
        TestoStampa = TestoStampaFlessibile(*m.DBIndicatori, modo);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(e.message());
        // On a database error nothing is printed and TestoStampa keeps its previous text.
        return;
    }
    try {
        m_stampa.stampa(TestoStampa, QStringLiteral("Descrittori"));
    } catch (const std::exception &e) {
        // Printer failures arrive as std::exception; their message follows ProblemiStampante on a
        // new line.
        m.Risposta = ui::MsgBox(ProblemiStampante + QStringLiteral("\r\n") + QString::fromStdString(e.what()));
    }
}

void GridModificaFLES::CmdAnnulla_Click()
{
    DataGrid4->scriviModifiche();
    hide();
    // Set after hiding, so that the next Apri runs Form_Load.
    m_chiusa = true;
    TornaAlMenu(m, *this);
}

void GridModificaFLES::CmdEsci_Click()
{
    // The grid's edits are written before the program closes.
    DataGrid4->scriviModifiche();
    ChiudiProgramma(m);
}
