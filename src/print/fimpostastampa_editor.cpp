// The position editor of the report-card print window: a picture of the page with the items the
// school's own papers leave blank, moved in steps of 25 editor units (about 2 mm); every step is
// written into the site's Stampa row at once.

#include "print/fimpostastampa.h"

#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "print/wrapped_button.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// Step, in editor units, of each click of the move and width buttons (Command1 to Command6); every
// step is added to the stored field, not set.
const double Passo = 25;
// Step of the exam buttons CmdAAlto and CmdBasso, added to colloquiotop or finaleesametop.
const double PassoEsame = 50;
// The page pictures, in editor units.
const double LarghezzaPag4 = 2940;
// Width of the cover picture Shape5; Framepag1 is centred inside it, (2947 - 2775) / 2 = 86 units
// from its left edge.
const double LarghezzaCopertina = 2947;
const double AltezzaPagina = 4158;
const double LarghezzaFramepag1 = 2775;
const double AltezzaFramepag1 = 4100;

// Shown by sposta, allarga and abilitaVoce when nothing has been clicked yet, since each of them
// acts on OggettoSelezionato.
const QString TestoSeleziona = QStringLiteral("Seleziona col mouse l'oggetto di cui devi modificare la posizione.");

// One cover item: nome is the object name, didascalia the caption shown in the picture, and
// sinistra and alto name the Stampa fields holding its left and top.
struct VoceCopertina {
    const char *nome;
    const char *didascalia;
    const char *sinistra;
    const char *alto;
};
// In the order CaricaDATIPrimaPag places them.
const VoceCopertina Copertina[11] = {
    {"LabIST", "istituzione scolastica", "istsin", "istal"},
    {"Labgrado", "grado e nome sc", "gradosin", "gradoal"},
    {"LabIndirizzo", "indirizzo scuola", "indirizsin", "indirizal"},
    {"LabAS", "anno sc.", "assin", "asal"},
    {"LabAlunno", "nome alunno", "alunnosin", "alunnoal"},
    {"LabNato", "nato il:", "natosin", "natoal"},
    {"LabClasse", "Clas", "classesin", "classeal"},
    {"LabSEZIO", "Sez", "seziosin", "sezioal"},
    {"LabPROMO", "...è stato ammesso...", "promosin", "promoal"},
    {"LabNatoA", "Nato a:", "luogosin", "luogoal"},
    {"LabCITTA", "città e Prov", "cittasin", "cittaal"},
};

// A boxed, centred, clickable item of the picture; plain text so that captions such as "...è stato
// ammesso..." are shown as written.
ui::EtichettaCliccabile *voce(QWidget *genitore, const QString &nome, const QString &testo)
{
    auto *l = ui::Nominato(new ui::EtichettaCliccabile(testo, genitore), nome);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A white page picture; bordo draws its outline, and Framepag1 is made without one.
QFrame *foglio(QWidget *genitore, const QString &nome, bool bordo)
{
    auto *f = ui::Nominato(new QFrame(genitore), nome);
    f->setFrameShape(bordo ? QFrame::Box : QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Qt::white);
    f->setPalette(p);
    return f;
}

// The room of the page pictures. It tells when its size changes: the print panel and the editor
// panels share the window, so showing an editor resizes this room and not the window.
class StanzaPagine : public QWidget {
public:
    // The callback runs after every resize of the room, and disponiPagine is what it is given.
    StanzaPagine(QWidget *genitore, std::function<void()> ridimensionata)
        : QWidget(genitore), m_ridimensionata(std::move(ridimensionata))
    {
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base handler runs first, so the callback already reads the new width and height.
        QWidget::resizeEvent(event);
        m_ridimensionata();
    }

private:
    std::function<void()> m_ridimensionata;
};

// A left field must never land on exactly 1, which marks the item as not printed.
double nonSegnata(double sinistra, double verso)
{
    // A left of 1 is pushed one unit in the direction of the move: 26 - 25 = 1 becomes 0, and 1
    // with a positive or zero direction becomes 2; any other value is returned as it is.
    return sinistra == 1.0 ? 1.0 + (verso < 0 ? -1 : 1) : sinistra;
}

// A new position written into the site's Stampa row; a write the database refuses is cancelled
// and told. Whether it was stored.
bool scriviPosizione(Modscheda2 &m, const std::function<void(db::Recordset &)> &scrivi)
{
    // Any exception thrown by the callback or by update cancels the edit, so the Stampa row is
    // left as it was and the caller can put its picture back; a callback that sets nothing still
    // ends in an update and counts as stored.
    db::Recordset &stampa = aperto(m.RstStampa);
    try {
        stampa.edit();
        scrivi(stampa);
        stampa.update();
        return true;
    } catch (const std::exception &e) {
        stampa.cancelUpdate();
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare la nuova posizione: ")
                                + QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace

// Builds the editor panel once; the page room calls disponiPagine on every resize, so the pictures
// follow the window without any call from the openers.
void FimpostaSTAMPA::costruisciEditor()
{
    Frame3 = ui::Nominato(new QFrame(this), QStringLiteral("Frame3"));
    Frame3->setAutoFillBackground(true);
    QPalette sfondo = Frame3->palette();
    sfondo.setColor(QPalette::Window, QColor(255, 224, 192));
    Frame3->setPalette(sfondo);

    m_pagine = new StanzaPagine(Frame3, [this] { disponiPagine(); });
    m_pagine->setMinimumSize(300, 200);
    Shape1 = foglio(m_pagine, QStringLiteral("Shape1"), true);
    Shape5 = foglio(m_pagine, QStringLiteral("Shape5"), true);
    Framepag1 = foglio(m_pagine, QStringLiteral("Framepag1"), false);
    AREAstampa = voce(m_pagine, QStringLiteral("AREAstampa"), QStringLiteral("Area di stampa e posizione attuali del GLOBALE"));
    AREAstampa->setWordWrap(true);
    LabOrienta = voce(m_pagine, QStringLiteral("LabOrienta"), QStringLiteral("Giudizio orientativo"));
    // Starting position of the orientation judgement, kept until CaricaDATIverbale reads the
    // stored one.
    m_posizioni[LabOrienta] = {0, 0, 1400, 150};
    for (int k = 0; k < 11; ++k) {
        VociCopertina[k] = voce(Framepag1, QString::fromLatin1(Copertina[k].nome), QString::fromUtf8(Copertina[k].didascalia));
        // Cover items start from a default position; CaricaDATIPrimaPag overwrites each coordinate
        // whose field is not null.
        m_posizioni[VociCopertina[k]] = {};
    }
    Label3 = ui::Etichetta(Framepag1, QStringLiteral("Label3"), QStringLiteral("(ATTESTATO)"));
    // The attestation caption is placed from this fixed position only: it has no Stampa fields and
    // is not clickable, so it can never be selected.
    m_posizioni[Label3] = {1100, 2500, 0, 0};

    Label1 = ui::Etichetta(Frame3, QStringLiteral("Label1"),
                           QStringLiteral("PRIMA, seleziona col mouse l'oggetto da riposizionare. Ogni Clic del mouse, "
                                          "sposta i margini di circa 2 mm"));
    Label1->setWordWrap(true);
    Labsinistro = ui::Etichetta(Frame3, QStringLiteral("Labsinistro"), QStringLiteral("Margine sinistro"));
    Command1 = ui::Pulsante(Frame3, QStringLiteral("Command1"), QStringLiteral("Più a sinistra"));
    Command2 = ui::Pulsante(Frame3, QStringLiteral("Command2"), QStringLiteral("Più a destra"));
    Label4 = ui::Etichetta(Frame3, QStringLiteral("Label4"), QStringLiteral("Margine destro"));
    Command3 = ui::Pulsante(Frame3, QStringLiteral("Command3"), QStringLiteral("più a sinistra"));
    Command4 = ui::Pulsante(Frame3, QStringLiteral("Command4"), QStringLiteral("più a destra"));
    LabinALTO = ui::Etichetta(Frame3, QStringLiteral("LabinALTO"), QStringLiteral("Posizione VERTICALE"));
    Command6 = ui::Pulsante(Frame3, QStringLiteral("Command6"), QStringLiteral("Sposta più in ALTO"));
    Command5 = ui::Pulsante(Frame3, QStringLiteral("Command5"), QStringLiteral("Sposta più in BASSO"));
    CmdDISABILITA = print::PulsanteACapo::crea(Frame3, QStringLiteral("CmdDISABILITA"),
                                 QStringLiteral("DISABILITA la voce selezionata (non verrà stampata)"));
    CmdRIABILITA = print::PulsanteACapo::crea(Frame3, QStringLiteral("CmdRIABILITA"), QStringLiteral("RIABILITA la voce disabilitata"));
    ComboOPZIONI = ui::Nominato(new QComboBox(Frame3), QStringLiteral("ComboOPZIONI"));
    // Font sizes offered for the judgement; with no current index the placeholder is shown and any
    // first choice is reported.
    ComboOPZIONI->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14")});
    ComboOPZIONI->setPlaceholderText(QStringLiteral("Dim. caratteri giudizio"));
    ComboOPZIONI->setCurrentIndex(-1);

    Frame4 = ui::Cornice(Frame3, QStringLiteral("Frame4"), QStringLiteral("Colloquio e finale esame"));
    Label5[0] = voce(Frame4, QStringLiteral("Label5_0"), QStringLiteral("Correggi la posizione del colloquio d'esame"));
    Label5[1] = voce(Frame4, QStringLiteral("Label5_1"), QStringLiteral("Correggi la posizione del giudizio finale d'esame"));
    Label8 = ui::Etichetta(Frame4, QStringLiteral("Label8"));
    Label9 = ui::Etichetta(Frame4, QStringLiteral("Label9"));
    CmdAAlto = ui::Pulsante(Frame4, QStringLiteral("CmdAAlto"), QStringLiteral("Più in ALTO"));
    CmdBasso = ui::Pulsante(Frame4, QStringLiteral("CmdBasso"), QStringLiteral("Più in BASSO"));
    auto *esame = new QGridLayout(Frame4);
    esame->addWidget(Label5[0], 0, 0);
    esame->addWidget(Label5[1], 0, 1);
    esame->addWidget(Label8, 1, 0);
    esame->addWidget(Label9, 1, 1);
    esame->addWidget(CmdAAlto, 2, 0);
    esame->addWidget(CmdBasso, 2, 1);

    auto *comandi = new QVBoxLayout;
    comandi->addWidget(Label1);
    // A caption followed by its two buttons on one row; for the vertical pair the upward button
    // comes first.
    const auto coppia = [&](QLabel *titolo, QPushButton *a, QPushButton *b) {
        comandi->addWidget(titolo);
        auto *riga = new QHBoxLayout;
        riga->addWidget(a);
        riga->addWidget(b);
        comandi->addLayout(riga);
    };
    coppia(Labsinistro, Command1, Command2);
    coppia(Label4, Command3, Command4);
    coppia(LabinALTO, Command6, Command5);
    comandi->addWidget(CmdDISABILITA);
    comandi->addWidget(CmdRIABILITA);
    comandi->addWidget(ComboOPZIONI);
    comandi->addWidget(Frame4);
    comandi->addStretch();
    auto *editor = new QHBoxLayout(Frame3);
    // The pictures take three parts of the width, the commands one.
    editor->addWidget(m_pagine, 3);
    editor->addLayout(comandi, 1);

    connect(AREAstampa, &ui::EtichettaCliccabile::clicked, this, [this] { seleziona(AREAstampa); });
    connect(LabOrienta, &ui::EtichettaCliccabile::clicked, this, [this] { seleziona(LabOrienta); });
    for (ui::EtichettaCliccabile *l : VociCopertina)
        connect(l, &ui::EtichettaCliccabile::clicked, this, [this, l] { seleziona(l); });
    connect(Command1, &QPushButton::clicked, this, &FimpostaSTAMPA::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FimpostaSTAMPA::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FimpostaSTAMPA::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FimpostaSTAMPA::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &FimpostaSTAMPA::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &FimpostaSTAMPA::Command6_Click);
    connect(CmdDISABILITA, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdDISABILITA_Click);
    connect(CmdRIABILITA, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdRIABILITA_Click);
    // activated is sent only for a choice made by the user, so setting the combo from code writes
    // nothing to Stampa.
    connect(ComboOPZIONI, &QComboBox::activated, this, [this](int i) { ComboOPZIONI_Click(ComboOPZIONI->itemText(i)); });
    connect(Label5[0], &ui::EtichettaCliccabile::clicked, this, [this] { Label5_Click(0); });
    connect(Label5[1], &ui::EtichettaCliccabile::clicked, this, [this] { Label5_Click(1); });
    connect(CmdAAlto, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdAAlto_Click);
    connect(CmdBasso, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdBasso_Click);

    // Every item starts in the normal colour, and the interview is the active exam judgement until
    // Label5 is clicked.
    AREAstampa->impostaSfondo(coloreNormale());
    LabOrienta->impostaSfondo(coloreNormale());
    for (ui::EtichettaCliccabile *l : VociCopertina)
        l->impostaSfondo(coloreNormale());
    Label5_Click(0);
}

QColor FimpostaSTAMPA::coloreNormale() const
{
    // Follows the window's palette, so the normal colour is the button colour of the current
    // style.
    return palette().color(QPalette::Button);
}

FimpostaSTAMPA::Posizione &FimpostaSTAMPA::posizione(QWidget *voce)
{
    // The global area is kept in Stato.AREAstampa, the same value the print run reads, so moving
    // it in the editor also moves it for the next print; every other item is kept in m_posizioni,
    // where operator[] adds a default entry for a widget not seen before.
    return voce == AREAstampa ? Stato.AREAstampa : m_posizioni[voce];
}

// Places the pictures and the items from their positions, at the scale the room allows.
void FimpostaSTAMPA::disponiPagine()
{
    // Resize events can reach this before costruisciEditor has created the room.
    if (!m_pagine)
        return;
    // The cover editor shows the cover alone; the other two the left-hand page alone.
    const bool copertina = Framepag1->isVisibleTo(Frame3);
    const double larghezza = copertina ? LarghezzaCopertina : LarghezzaPag4;
    // The page is fitted whole into the room: a 600 x 800 pixel room gives min(600 / 2940, 800 /
    // 4158) = min(0.204, 0.192) = 0.192 pixels per unit, never below 0.02.
    m_scala = std::max(0.02, std::min(m_pagine->width() / larghezza, m_pagine->height() / AltezzaPagina));
    // Rounded to the nearest pixel: 1400 units at 0.192 give 268.8, so 269 pixels.
    const auto px = [this](double unita) { return int(std::lround(unita * m_scala)); };
    // Both sheets are placed at the corner of the room; mostraEditor shows only one of them.
    Shape1->setGeometry(0, 0, px(LarghezzaPag4), px(AltezzaPagina));
    Shape5->setGeometry(0, 0, px(LarghezzaCopertina), px(AltezzaPagina));
    Framepag1->setGeometry(px((LarghezzaCopertina - LarghezzaFramepag1) / 2), px(20), px(LarghezzaFramepag1),
                           px(AltezzaFramepag1));
    QFont carattere = font();
    // Captions are 80 units high, at least 7 pixels: at 0.192 that is 15 pixels.
    carattere.setPixelSize(std::max(7, px(80)));
    const QFontMetrics metrica(carattere);
    for (QWidget *v : {static_cast<QWidget *>(AREAstampa), static_cast<QWidget *>(LabOrienta)}) {
        const Posizione &p = posizione(v);
        v->setFont(carattere);
        // At least one pixel each way, so an area with zero width or height stays visible and
        // clickable.
        v->setGeometry(px(p.sinistra), px(p.alto), std::max(1, px(p.larghezza)), std::max(1, px(p.altezza)));
    }
    // Cover labels are as wide as their captions.
    std::vector<QLabel *> voci(VociCopertina.begin(), VociCopertina.end());
    voci.push_back(Label3);
    for (QLabel *v : voci) {
        const Posizione &p = posizione(v);
        v->setFont(carattere);
        // Cover items keep only a left and a top, so their size comes from the caption, with 8
        // pixels of room across and 2 down; their coordinates are taken inside Framepag1, their
        // parent.
        v->setGeometry(px(p.sinistra), px(p.alto), metrica.horizontalAdvance(v->text()) + 8, metrica.height() + 2);
    }
}

// Swaps the print panel for the editor panel; the flags choose the pieces: the global editor has
// no disable buttons, the minutes editor adds the orientation judgement and the exam frame, and
// the cover editor has no width buttons, since cover items store no width.
void FimpostaSTAMPA::mostraEditor(bool globale, bool verbale, bool copertina)
{
    Frame1->hide();
    Text1->hide();
    Label6->hide();
    Label7->hide();
    Frame3->show();
    Shape1->setVisible(!copertina);
    AREAstampa->setVisible(!copertina);
    Shape5->setVisible(copertina);
    Framepag1->setVisible(copertina);
    LabOrienta->setVisible(verbale);
    Frame4->setVisible(verbale);
    CmdDISABILITA->setVisible(!globale);
    CmdRIABILITA->setVisible(!globale);
    Command3->setEnabled(!copertina);
    Command4->setEnabled(!copertina);
    disponiPagine();
}

void FimpostaSTAMPA::ApriOpzioniGlobale()
{
    m_scopo = chiamate::OpzioGlobale;
    // The term is fixed at opening: later loads and the fields chosen by campiDi use it even if
    // m.NrTriQua changes while the editor is open.
    m_termineEditor = m.NrTriQua;
    mostraEditor(true, false, false);
    caricaDATIscheda(m_termineEditor);
    CaricaDATIPrimaPag();
    ScriviLabel2();
    show();
    raise();
    DisabilitaMenu(m, this);
}

void FimpostaSTAMPA::ApriOpzioniVerbale()
{
    m_scopo = chiamate::OpzioVerbale;
    mostraEditor(false, true, false);
    // Every opening starts with the interview as the active exam judgement.
    Label5_Click(0);
    CaricaDATIverbale();
    ScriviLabel2();
    db::Recordset &stampa = aperto(m.RstStampa);
    // The two exam positions are read from their fields through PosizioneEsameLetta, with
    // ColloquioTopVuoto and FinaleEsameTopVuoto passed for each field.
    Label8->setText(print::PosizioneEsame(
        print::PosizioneEsameLetta(stampa.value(QStringLiteral("colloquiotop")), print::ColloquioTopVuoto)));
    Label9->setText(print::PosizioneEsame(
        print::PosizioneEsameLetta(stampa.value(QStringLiteral("finaleesametop")), print::FinaleEsameTopVuoto)));
    show();
    raise();
    DisabilitaMenu(m, this);
}

void FimpostaSTAMPA::ApriPrimaPagina()
{
    m_scopo = chiamate::PrimaPagina;
    mostraEditor(false, false, true);
    CaricaDATIPrimaPag();
    ScriviLabel2();
    show();
    raise();
    DisabilitaMenu(m, this);
}

// Loads again only what the current purpose shows; with the print panel's purpose nothing is
// loaded, and a database error leaves the pictures as they were.
void FimpostaSTAMPA::ricaricaEditore()
{
    try {
        if (m_scopo == chiamate::OpzioGlobale) {
            caricaDATIscheda(m_termineEditor);
            CaricaDATIPrimaPag();
        } else if (m_scopo == chiamate::OpzioVerbale) {
            CaricaDATIverbale();
        } else if (m_scopo == chiamate::PrimaPagina) {
            CaricaDATIPrimaPag();
        }
    } catch (const db::DbError &) {
        // The site's positions cannot be read: the editor keeps what it shows.
    }
}

void FimpostaSTAMPA::CaricaDATIPrimaPag()
{
    db::Recordset &stampa = aperto(m.RstStampa);
    for (int k = 0; k < 11; ++k) {
        Posizione &p = posizione(VociCopertina[k]);
        const QVariant alto = stampa.value(QString::fromLatin1(Copertina[k].alto));
        const QVariant sinistra = stampa.value(QString::fromLatin1(Copertina[k].sinistra));
        if (!alto.isNull())
            p.alto = alto.toFloat();
        if (!sinistra.isNull())
            p.sinistra = sinistra.toFloat();
        // A stored left of 1 marks the item as not printed: it turns white and is drawn at left 0;
        // other items keep the background they already have.
        if (p.sinistra == 1.0) {
            VociCopertina[k]->impostaSfondo(coloreBianco());
            p.sinistra = 0;
        }
    }
    disponiPagine();
}

void FimpostaSTAMPA::CaricaDATIverbale()
{
    db::Recordset &stampa = aperto(m.RstStampa);
    // A null field leaves the value already held, so the area keeps its previous position for that
    // coordinate.
    const auto leggi = [&](const char *campo, double &valore) {
        const QVariant v = stampa.value(QString::fromLatin1(campo));
        if (!v.isNull())
            valore = v.toFloat();
    };
    leggi("val", Stato.AREAstampa.alto);
    leggi("vsin", Stato.AREAstampa.sinistra);
    leggi("vdes", Stato.AREAstampa.larghezza);
    // Recomputes from the area just read the values that ValoriDaArea derives from it, since the
    // area is shared with the print run.
    print::ValoriDaArea(m, Stato);
    m.DimCarGiudizio = Intero16(stampa.value(QStringLiteral("vcar")));
    Posizione &orienta = posizione(LabOrienta);
    leggi("orientaal", orienta.alto);
    leggi("orientasin", orienta.sinistra);
    LabOrienta->impostaSfondo(coloreNormale());
    disponiPagine();
}

void FimpostaSTAMPA::Colore()
{
    AREAstampa->impostaSfondo(coloreNormale());
    std::vector<ui::EtichettaCliccabile *> voci(VociCopertina.begin(), VociCopertina.end());
    voci.push_back(LabOrienta);
    // Items marked as not printed stay white, so selecting another item never hides that mark;
    // AREAstampa is always repainted.
    for (ui::EtichettaCliccabile *l : voci)
        if (l->sfondo() != coloreBianco())
            l->impostaSfondo(coloreNormale());
}

void FimpostaSTAMPA::seleziona(QWidget *voce)
{
    OggettoSelezionato = voce;
    Colore();
    // Every item connected to seleziona is an EtichettaCliccabile, which is why the cast holds.
    static_cast<ui::EtichettaCliccabile *>(voce)->impostaSfondo(coloreSelezionato());
}

// The fields that store the item for the editor's purpose: the minutes editor uses vsin, val and
// vdes for the area, the global editor uses sin, al and des with the editor term's suffix, and a
// term outside 1 to 3 gives no fields, so moves then change the picture only.
FimpostaSTAMPA::Campi FimpostaSTAMPA::campiDi(QWidget *voce) const
{
    if (voce == AREAstampa) {
        if (m_scopo == chiamate::OpzioVerbale)
            return {QStringLiteral("vsin"), QStringLiteral("val"), QStringLiteral("vdes")};
        if (m_scopo == chiamate::OpzioGlobale && m_termineEditor >= 1 && m_termineEditor <= 3) {
            const QString n = print::SuffissoTermine(m_termineEditor);
            return {QStringLiteral("sin") + n, QStringLiteral("al") + n, QStringLiteral("des") + n};
        }
        return {};
    }
    if (voce == LabOrienta)
        return {QStringLiteral("orientasin"), QStringLiteral("orientaal"), QString()};
    for (int k = 0; k < 11; ++k)
        if (voce == VociCopertina[k])
            return {QString::fromLatin1(Copertina[k].sinistra), QString::fromLatin1(Copertina[k].alto), QString()};
    return {};
}

// Moves the selected item on the screen and its stored value by the same step. An item taken out
// of the print keeps its mark; a write the database refuses puts the item back.
void FimpostaSTAMPA::sposta(double dx, double dy)
{
    if (!OggettoSelezionato) {
        m.Risposta = ui::MsgBox(TestoSeleziona);
        return;
    }
    Posizione &p = posizione(OggettoSelezionato);
    const Posizione prima = p;
    p.sinistra += dx;
    p.alto += dy;
    const Campi campi = campiDi(OggettoSelezionato);
    // Each button moves along one axis, so only one field is written: the left for a horizontal
    // step, the top otherwise.
    const QString campo = dx != 0 ? campi.sinistra : campi.alto;
    const bool salvata = scriviPosizione(m, [&](db::Recordset &stampa) {
        if (campo.isEmpty())
            return;
        const QVariant attuale = stampa.value(campo);
        // A horizontal step of an item stored as not printed leaves the 1 in place, so the mark
        // survives while the picture moves.
        const bool segnata = dx != 0 && OggettoSelezionato != AREAstampa && print::NonStampata(attuale);
        if (!segnata) {
            // The new value starts from the stored field, not from the picture: a stored left of
            // 26 moved by -25 gives 1, which nonSegnata turns into 0.
            double nuovo = attuale.toDouble() + dx + dy;
            if (dx != 0 && OggettoSelezionato != AREAstampa)
                nuovo = nonSegnata(nuovo, dx);
            stampa.setValue(campo, nuovo);
        }
    });
    if (!salvata)
        p = prima;
    // In the minutes editor the derived values follow the area at once.
    if (OggettoSelezionato == AREAstampa && m_scopo == chiamate::OpzioVerbale)
        print::ValoriDaArea(m, Stato);
    disponiPagine();
}

void FimpostaSTAMPA::allarga(double d)
{
    if (!OggettoSelezionato) {
        m.Risposta = ui::MsgBox(TestoSeleziona);
        return;
    }
    // The orientation judgement has no width field, so width clicks are ignored for it.
    if (OggettoSelezionato == LabOrienta)
        return;
    Posizione &p = posizione(OggettoSelezionato);
    const Posizione prima = p;
    p.larghezza += d;
    // The width written is always the area's width field for the current purpose, whatever item is
    // selected.
    const QString campo = campiDi(AREAstampa).larghezza;
    const bool salvata = scriviPosizione(m, [&](db::Recordset &stampa) {
        if (!campo.isEmpty())
            stampa.setValue(campo, stampa.value(campo).toDouble() + d);
    });
    if (!salvata)
        p = prima;
    disponiPagine();
}

void FimpostaSTAMPA::abilitaVoce(bool stampata)
{
    if (!OggettoSelezionato) {
        m.Risposta = ui::MsgBox(TestoSeleziona);
        return;
    }
    // The global area cannot be taken out of the print.
    if (OggettoSelezionato == AREAstampa)
        return;
    auto *etichetta = static_cast<ui::EtichettaCliccabile *>(OggettoSelezionato);
    const QString campo = campiDi(OggettoSelezionato).sinistra;
    db::Recordset &stampa = aperto(m.RstStampa);
    try {
        stampa.edit();
        // Disabling stores 1; enabling stores the picture's left, moved off 1 by nonSegnata, so an
        // item shown at 0 after being disabled comes back at 0.
        stampa.setValue(campo, stampata ? nonSegnata(posizione(etichetta).sinistra, 1) : 1.0);
        stampa.update();
        // The colour changes only after the row has been stored.
        etichetta->impostaSfondo(stampata ? coloreNormale() : coloreBianco());
    } catch (const std::exception &e) {
        stampa.cancelUpdate();
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare la scelta: ") + QString::fromStdString(e.what()));
    }
}

void FimpostaSTAMPA::Command1_Click()
{
    sposta(-Passo, 0);
}

void FimpostaSTAMPA::Command2_Click()
{
    sposta(Passo, 0);
}

void FimpostaSTAMPA::Command6_Click()
{
    sposta(0, -Passo);
}

void FimpostaSTAMPA::Command5_Click()
{
    sposta(0, Passo);
}

void FimpostaSTAMPA::Command3_Click()
{
    allarga(-Passo);
}

void FimpostaSTAMPA::Command4_Click()
{
    allarga(Passo);
}

void FimpostaSTAMPA::CmdDISABILITA_Click()
{
    abilitaVoce(false);
}

void FimpostaSTAMPA::CmdRIABILITA_Click()
{
    abilitaVoce(true);
}

void FimpostaSTAMPA::ComboOPZIONI_Click(const QString &testo)
{
    // Stored as vcar in the minutes editor and as DimCar otherwise; exceptions from the update are
    // not caught here and leave this method.
    m.DimCarGiudizio = Intero16(testo);
    db::Recordset &stampa = aperto(m.RstStampa);
    stampa.edit();
    stampa.setValue(m_scopo == chiamate::OpzioVerbale ? QStringLiteral("vcar") : QStringLiteral("DimCar"),
                    m.DimCarGiudizio);
    stampa.update();
}

void FimpostaSTAMPA::Label5_Click(int indice)
{
    GiudizioEsameAttivo = indice;
    // The active judgement is drawn in the darker red, the other in the lighter one.
    Label5[indice]->impostaSfondo(QColor(255, 128, 128));
    Label5[1 - indice]->impostaSfondo(QColor(255, 192, 192));
}

void FimpostaSTAMPA::spostaEsame(double d)
{
    const bool colloquio = GiudizioEsameAttivo == 0;
    const QString campo = colloquio ? QStringLiteral("colloquiotop") : QStringLiteral("finaleesametop");
    // Starts from the stored value, read like the labels are: a stored 1000 moved down by
    // PassoEsame becomes 1050.
    const double nuovo = print::PosizioneEsameLetta(aperto(m.RstStampa).value(campo),
                                                    colloquio ? print::ColloquioTopVuoto : print::FinaleEsameTopVuoto)
                         + d;
    // The label changes only when the new value has been stored, so it never shows a position the
    // row lacks.
    if (!scriviPosizione(m, [&](db::Recordset &stampa) { stampa.setValue(campo, nuovo); }))
        return;
    (colloquio ? Label8 : Label9)->setText(print::PosizioneEsame(nuovo));
}

void FimpostaSTAMPA::CmdAAlto_Click()
{
    spostaEsame(-PassoEsame);
}

void FimpostaSTAMPA::CmdBasso_Click()
{
    spostaEsame(PassoEsame);
}
