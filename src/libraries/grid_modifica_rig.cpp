/*
 * Builds and drives the editor for the rigid model's and the exam's descriptor tables.
 * ComboModifica and ComboStampa list TabelleIndicatori in the same order, so an index from either
 * names the same entry. apriTabella points the ModelloTabella behind DataGrid2 at that table and
 * opens RstDescrittori, a second recordset on it that the check and the printed list walk.
 * IndiceTabella is the state all of these share. Each action first writes the grid's pending
 * edits, and m_chiusa makes both opening methods rerun Form_Load after "Menù".
 */
#include "libraries/grid_modifica_rig.h"

#include "libraries/data_grid.h"
#include "libraries/descriptor_tables.h"
#include "libraries/editor_services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/exit.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace libraries;

// ComboStampa and CmdStamp live in Frame1 and ComboModifica in Frame2; each frame is declared, and
// so built, before its children.
GridModificaRig::GridModificaRig(Modscheda2 &m)
    : DataGrid2(ui::Nominato(new GrigliaDati(this), QStringLiteral("DataGrid2"))),
      Adodc2(ui::Nominato(new ControlloDati(QStringLiteral("  Per scorrere"), this), QStringLiteral("Adodc2"))),
      Frame1(ui::Cornice(this, QStringLiteral("Frame1"),
                         QStringLiteral("SELEZIONA i descrittori, poi clicca su 'Stampa'"))),
      ComboStampa(ui::Nominato(new QComboBox(Frame1), QStringLiteral("ComboStampa"))),
      CmdStamp(ui::Pulsante(Frame1, QStringLiteral("CmdStamp"), QStringLiteral("Stampa"))),
      Frame2(ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("AGGIORNA i "))),
      ComboModifica(ui::Nominato(new QComboBox(Frame2), QStringLiteral("ComboModifica"))),
      Command2(ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("Applica spostamenti"))),
      Command3(
          ui::Pulsante(this, QStringLiteral("Command3"), QStringLiteral("Controlla e correggi eventuali errori"))),
      Label3(ui::Etichetta(this, QStringLiteral("Label3"), QStringLiteral("Descrittori di lunghezza illimitata "))),
      Cmdaiuto(ui::Pulsante(this, QStringLiteral("Cmdaiuto"), QStringLiteral("? AIUTO ?"))),
      CmdAnnulla(ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"))),
      CmdEsco(ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("esci"))),
      m(m),
      m_modello(new ModelloTabella(m.DBIndicatori, this)),
      m_stampa(m)
{
    setObjectName(QStringLiteral("GridModificaRig"));
    setWindowTitle(QStringLiteral("Descrittori del Modello Rigido e d'esame"));
    // Both lists are filled in the same order, so a combo index is also an index into
    // TabelleIndicatori.
    for (const TabellaIndicatori &t : TabelleIndicatori()) {
        ComboModifica->addItem(t.voce);
        ComboStampa->addItem(t.voce);
    }
    m_modello->setIntestazione(QStringLiteral("inizio"), QStringLiteral("inizio frase"));
    m_modello->setValoriRigaNuova(ValoriNuovoIndicatore);
    DataGrid2->setModello(m_modello);
    DataGrid2->setLarghezze({{QStringLiteral("tipo"), 51},
                             {QStringLiteral("ordine"), 50},
                             {QStringLiteral("area"), 98},
                             {QStringLiteral("inizio"), 183},
                             {QStringLiteral("indicatore"), 746}});
    Adodc2->collega(DataGrid2);

    auto *stampa = new QHBoxLayout(Frame1);
    stampa->addWidget(ComboStampa, 1);
    stampa->addWidget(CmdStamp);
    auto *modifica = new QHBoxLayout(Frame2);
    modifica->addWidget(ComboModifica);
    // One row under the grid, narrow enough for a small screen with both frames on show.
    auto *ordine = new QVBoxLayout;
    ordine->addWidget(Command2);
    ordine->addWidget(Command3);
    Label3->setWordWrap(true);
    auto *riga = new QHBoxLayout;
    riga->addWidget(Frame1);
    riga->addWidget(Frame2);
    riga->addLayout(ordine);
    riga->addWidget(Label3);
    riga->addStretch(1);
    riga->addWidget(Cmdaiuto);
    riga->addWidget(CmdAnnulla);
    riga->addWidget(CmdEsco);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DataGrid2, 1);
    layout->addWidget(Adodc2);
    layout->addLayout(riga);

    // activated is emitted only on a user's choice, not by setCurrentIndex, so the handlers can
    // set the index themselves without calling themselves again.
    connect(ComboModifica, &QComboBox::activated, this, &GridModificaRig::ComboModifica_Click);
    connect(ComboStampa, &QComboBox::activated, this, &GridModificaRig::ComboStampa_Click);
    connect(Command2, &QPushButton::clicked, this, &GridModificaRig::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &GridModificaRig::Command3_Click);
    connect(CmdStamp, &QPushButton::clicked, this, &GridModificaRig::CmdStamp_Click);
    connect(Cmdaiuto, &QPushButton::clicked, this, &GridModificaRig::Cmdaiuto_Click);
    connect(CmdAnnulla, &QPushButton::clicked, this, &GridModificaRig::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    NonDellaSede(*this);
    connect(CmdEsco, &QPushButton::clicked, this, &GridModificaRig::CmdEsco_Click);
    SeguiArchivi(m, *DataGrid2, &Modscheda2::DBIndicatori, [this](ModelloTabella *riletta) {
        m_modello = riletta;
        // RstDescrittori is opened again only if it was open; after "Menù" it is reset, so a
        // closed window opens nothing.
        if (RstDescrittori)
            apriDescrittori();
    });

    Form_Load();
}

void GridModificaRig::Form_Load()
{
    ui::OccupaSchermo(*this, 600);
    m_chiusa = false;
    ComboModifica->setCurrentIndex(0);
    // The print list starts with nothing chosen, and "Stampa" is enabled only once a table is
    // picked there.
    ComboStampa->setCurrentIndex(-1);
    TitoloGriglia.clear();
    // A fresh start always shows the first table of the list.
    apriTabella(0);
}

void GridModificaRig::ApriInModifica()
{
    if (m_chiusa)
        Form_Load();
    Frame1->hide();
    Frame2->show();
    Adodc2->show();
    show();
    raise();
}

void GridModificaRig::ApriInStampa()
{
    if (m_chiusa)
        Form_Load();
    Frame1->show();
    Frame2->hide();
    // Disabled here so that printing needs a table chosen in ComboStampa, which also sets
    // TitoloGriglia.
    CmdStamp->setEnabled(false);
    Adodc2->hide();
    show();
    raise();
}

void GridModificaRig::impostaStampante(printer::Printer *stampante)
{
    m_stampa.imposta(stampante);
}

bool GridModificaRig::apriTabella(int indice)
{
    // at() throws std::out_of_range for an index outside the list.
    const QString tabella = TabelleIndicatori().at(indice).nome;
    bool mostrata = true;
    try {
        m_modello->imposta(tabella, CondizioneGrigliaRigida, OrdineGrigliaRigida);
    } catch (const db::DbError &e) {
        ui::MsgBox(e.message());
        mostrata = false;
    }
    // A grid that shows no table yet stands on the one asked for, whose every action then says it
    // is missing; one that shows a table stays on it.
    if (mostrata || m_modello->tableName().isEmpty()) {
        IndiceTabella = indice;
        try {
            RstDescrittori = m.DBIndicatori->openRecordset(QueryDescrittori(tabella));
        } catch (const db::DbError &e) {
            RstDescrittori.reset();
            // When the grid could not show the table, its message has already been shown, so a
            // second failure stays silent.
            if (mostrata)
                ui::MsgBox(e.message());
        }
    }
    m_modello->leggi();
    // Only the grid's table decides the result; a recordset that failed to open does not make it
    // false.
    return mostrata;
}

bool GridModificaRig::apriDescrittori()
{
    // Writing first lets the new recordset see the grid's latest edits.
    DataGrid2->scriviModifiche();
    try {
        RstDescrittori = m.DBIndicatori->openRecordset(QueryDescrittori(TabelleIndicatori().at(IndiceTabella).nome));
        return true;
    } catch (const db::DbError &e) {
        // On failure RstDescrittori is emptied and false tells the caller to stop.
        RstDescrittori.reset();
        ui::MsgBox(e.message());
        return false;
    }
}

void GridModificaRig::rileggi()
{
    DataGrid2->scriviModifiche();
    // Opens the same table again, both the grid's model and RstDescrittori.
    apriTabella(IndiceTabella);
}

void GridModificaRig::ComboModifica_Click(int indice)
{
    DataGrid2->scriviModifiche();
    // The list shows the index even when the call comes from a menu entry rather than from the
    // list itself.
    ComboModifica->setCurrentIndex(indice);
    if (!apriTabella(indice))
        ComboModifica->setCurrentIndex(IndiceTabella);
}

void GridModificaRig::ComboStampa_Click(int indice)
{
    DataGrid2->scriviModifiche();
    ComboStampa->setCurrentIndex(indice);
    if (!apriTabella(indice)) {
        ComboStampa->setCurrentIndex(IndiceTabella);
        return;
    }
    // The title and "Stampa" change only when the table was shown.
    TitoloGriglia = TabelleIndicatori().at(indice).titolo;
    CmdStamp->setEnabled(true);
}

void GridModificaRig::Command2_Click()
{
    rileggi();
}

void GridModificaRig::Command3_Click()
{
    // The check walks the table as it stands now, with what the grid has just written.
    if (!apriDescrittori())
        return;
    try {
        // The check walks RstDescrittori; a database error stops it with a message.
        ControllaIndicatori(*RstDescrittori);
    } catch (const db::DbError &e) {
        ui::MsgBox(e.message());
    }
    // The grid reads the table again, so it shows the table as the check left it.
    apriTabella(IndiceTabella);
}

void GridModificaRig::CmdStamp_Click()
{
    StampaBis();
    // Each print turns "Stampa" off again; another print needs a table chosen anew.
    CmdStamp->setEnabled(false);
}

void GridModificaRig::StampaBis()
{
    // The list shows the table as it stands now, with what the grid has just written.
    if (!apriDescrittori())
        return;
    try {
        // The text is built from the fresh recordset under TitoloGriglia; on a database error
        // nothing is printed.
        TestoGriglia = TestoGrigliaIndicatori(*RstDescrittori, TitoloGriglia);
    } catch (const db::DbError &e) {
        ui::MsgBox(e.message());
        return;
    }
    try {
        m_stampa.stampa(TestoGriglia, QStringLiteral("Descrittori"));
    } catch (const std::exception &e) {
        // Printer failures arrive as std::exception; their message follows ProblemiStampante on a
        // new line.
        m.Risposta = ui::MsgBox(ProblemiStampante + QStringLiteral("\r\n") + QString::fromStdString(e.what()));
    }
}

void GridModificaRig::Cmdaiuto_Click()
{
    m.Risposta = ui::MsgBox(AiutoIndicatori());
}

void GridModificaRig::CmdAnnulla_Click()
{
    DataGrid2->scriviModifiche();
    hide();
    m_chiusa = true;
    // The recordset is dropped, so the SeguiArchivi callback does not reopen it while the window
    // is closed.
    RstDescrittori.reset();
    TornaAlMenu(m, *this);
}

void GridModificaRig::CmdEsco_Click()
{
    // The grid's edits are written before the program closes.
    DataGrid2->scriviModifiche();
    ChiudiProgramma(m);
}
