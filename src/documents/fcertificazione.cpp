/*
 * Runs the certificate-of-competences window. The constructor builds every widget at a design
 * rectangle in twips, stored on the widget, and Disponi scales those rectangles to the window's
 * size on each resize. Form_Load opens the site's row of TabTrasvers into RstTrasvers, making it
 * from the template row when missing, and shows the site's descriptions and switches. ApriRstCERT
 * opens the class's final-term rows in RstCertificazione. MuoviRst4 fills in the empty fields of
 * the current pupil's row, then shows it through CasellaArchivio boxes (m_livelli, m_descrizioni,
 * m_voto, m_ambiti, m_ore) that pair each widget with its stored value. Backgrounds are kept in
 * the "sfondo" property so they can be read back.
 */
#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "documents/fcertificazione_colori.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/row_loaders.h"
#include "shared/values.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace certificato;
using namespace competenze;

namespace certificato {

// Backgrounds go through the palette, so that they follow the font the window takes at each size.
namespace {

// Picks the palette role that paints a widget's background: Base for line edits, Button for push
// buttons, Window for the rest.
QPalette::ColorRole ruoloSfondo(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return QPalette::Base;
    if (qobject_cast<const QPushButton *>(w))
        return QPalette::Button;
    return QPalette::Window;
}

} // namespace

// The colour is also stored in "sfondo" so that sfondo() returns it. Auto-fill is set only for the
// Window role, since line edits and buttons paint Base and Button themselves.
void colora(QWidget *w, const QColor &c)
{
    w->setProperty("sfondo", c);
    QPalette p = w->palette();
    p.setColor(ruoloSfondo(w), c);
    w->setPalette(p);
    w->setAutoFillBackground(ruoloSfondo(w) == QPalette::Window);
}

// Clears the stored colour and restores the default palette, so sfondo() then reads the default
// colour of the widget's role.
void coloreFaccia(QWidget *w)
{
    w->setProperty("sfondo", QVariant());
    w->setPalette(QPalette());
}

// Returns the colour set by colora when there is one, else the palette's colour for the widget's
// role.
QColor sfondo(const QWidget *w)
{
    const QVariant c = w->property("sfondo");
    return c.isValid() ? c.value<QColor>() : w->palette().color(ruoloSfondo(w));
}

} // namespace certificato


namespace {


const QString MancaTabTrasvers = QStringLiteral(
    "Manca la tabella 'TabTrasvers' delle competenze, o la sua prima riga, che fa da modello per le sedi. Vai al menù "
    "'File' --> 'Update-Aggiorna' --> e clicca su 'Aggiorna il numero dei campi'");
const QString ArchivioVecchio = QStringLiteral(
    "Attenzione l'archivio delle certificazioni non è aggiornato. Vai al menù 'File' --> 'Update-Aggiorna' --> e "
    "clicca su 'Aggiorna il numero dei campi");

// Width and height of the window's design, in twips; 15 twips make a pixel at the design's scale.
constexpr double LarghezzaTwip = 11900;
constexpr double AltezzaTwip = 7800;

// Stores the design rectangle in the "twip" property. Disponi places only widgets that are also
// listed in m_posti.
void posa(QWidget *w, int l, int t, int larg, int alt)
{
    w->setProperty("twip", QRect(l, t, larg, alt));
}

} // namespace

// premuta runs on a left press, before the label's own handling.
void EtichettaCliccabile::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && premuta)
        premuta();
    QLabel::mousePressEvent(evento);
}

// rilasciata runs on every left release, cliccata only when the release falls inside the label, so
// dragging off the label cancels the click.
void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton) {
        if (rilasciata)
            rilasciata();
        if (cliccata && rect().contains(evento->position().toPoint()))
            cliccata();
    }
    QLabel::mouseReleaseEvent(evento);
}

// Builds the widgets, wires their signals and opens with the pupil controls disabled.
FCertificazione::FCertificazione(Modscheda2 &modscheda)
    : QWidget(nullptr), m(modscheda)
{
    setObjectName(QStringLiteral("FCertificazione"));
    setWindowTitle(QStringLiteral("Certificazione delle competenze"));

    // Each helper adds its widget to m_posti so that Disponi lays it out.
    auto etichetta = [this](const QString &nome, const QString &testo) {
        QLabel *l = ui::Etichetta(this, nome, testo);
        l->setWordWrap(true);
        m_posti.push_back(l);
        return l;
    };
    auto cliccabile = [this](const QString &nome, const QString &testo) {
        auto *l = ui::Nominato(new EtichettaCliccabile(testo, this), nome);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setCursor(Qt::PointingHandCursor);
        m_posti.push_back(l);
        return l;
    };
    auto pulsante = [this](QWidget *genitore, const QString &nome, const QString &testo) {
        QPushButton *p = ui::Pulsante(genitore, nome, testo);
        m_posti.push_back(p);
        return p;
    };

    // The three rectangles round the rows, the transversal block and the exam vote.
    const QRect riquadri[] = {{120, 0, 11655, 4495}, {6840, 60, 4815, 2895}, {8160, 4560, 3615, 1050}};
    // Frames are created before the rows, so the later widgets lie above them.
    for (const QRect &r : riquadri) {
        auto *f = new QFrame(this);
        f->setFrameShape(QFrame::Box);
        posa(f, r.x(), r.y(), r.width(), r.height());
        m_posti.push_back(f);
    }

    for (int i = 0; i < NumeroRighe; ++i) {
        // Row i's line edit is Text2[i] and its level label Label2[i]; both arrays are indexed by
        // row throughout the class.
        auto *t = ui::Nominato(new QLineEdit(this), QStringLiteral("Text2_%1").arg(i));
        // Rows 9 to 12 also show the blank and the pupil's subject name (Text 17).
        t->setMaxLength(LunghezzaDescrizione(i) + (i >= PrimaOpzionale && i < PrimaTrasversale ? 18 : 0));
        // The filter lets eventFilter turn a mouse press in a row into Text2_Click.
        t->installEventFilter(this);
        Text2[size_t(i)] = t;
        m_posti.push_back(t);
        // Transversal rows start with "*" as their level caption; the others start empty.
        QLabel *l = etichetta(QStringLiteral("Label2_%1").arg(i), i >= PrimaTrasversale ? QStringLiteral("*") : QString());
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        Label2[size_t(i)] = l;
        // Rows before the transversal block stack in the left column, 330 twips apart: row 4
        // starts at 120 + 1320 = 1440.
        if (i < PrimaTrasversale) {
            posa(t, 120, 120 + 330 * i, 3495, 330);
            posa(l, 3720, 120 + 330 * i, 1335, 330);
        } else {
            posa(t, 6960, 480 + 360 * (i - 13), 3375, 405);
            posa(l, 10320, 480 + 360 * (i - 13), 1335, 375);
        }
    }
    Label13 = etichetta(QStringLiteral("Label13"), QStringLiteral("competenze trasversali"));
    posa(Label13, 6885, 240, 4755, 210);

    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Livello raggiunto"));
    colora(Frame1, Evidenziata);
    posa(Frame1, 5110, 120, 1695, 2895);
    m_posti.push_back(Frame1);
    // Eleven keypad buttons 0 to 10. The first ten sit in two columns 840 twips apart, one pair
    // per 360 twips (k = 5 goes to left 840, top 960); button 10 is centred below.
    for (int k = 0; k < 11; ++k) {
        QPushButton *b = pulsante(Frame1, QStringLiteral("Command1_%1").arg(k), QString::number(k));
        if (k < 10)
            posa(b, k % 2 == 0 ? 0 : 840, 240 + 360 * (k / 2), 855, 375);
        else
            posa(b, 480, 2040, 735, 375);
        connect(b, &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        // A pressed key shows Premuto; any release puts every key back to its face colour.
        connect(b, &QPushButton::pressed, this, [b] { colora(b, Premuto); });
        connect(b, &QPushButton::released, this, [this] {
            for (QPushButton *p : Command1)
                coloreFaccia(p);
        });
        Command1[size_t(k)] = b;
    }
    Command5 = pulsante(Frame1, QStringLiteral("Command5"), QStringLiteral("Mostra altra scala"));
    colora(Command5, Evidenziata);
    posa(Command5, 120, 2440, 1515, 375);

    Label14 = cliccabile(QStringLiteral("Label14"),
                         QStringLiteral("Le competenze trasversali devono essere INSERITE nella certificazione"));
    posa(Label14, 6960, 2040, 2175, 855);
    Label15 = cliccabile(QStringLiteral("Label15"),
                         QStringLiteral("Le competenze trasversali NON devono essere INSERITE nella certificazione"));
    posa(Label15, 9360, 2040, 2175, 855);
    Label11 = cliccabile(QStringLiteral("Label11"),
                         QStringLiteral("Per modificare la descrizione delle competenze puoi scrivere direttamente nelle "
                                        "finestre  Cliccare QUI per SALVARE le modifiche"));
    colora(Label11, Evidenziata);
    posa(Label11, 6960, 3000, 4575, 615);
    Label16 = cliccabile(QStringLiteral("Label16"), QStringLiteral("Le competenze relative alle attività OPZIONALI "
                                                                   "verranno stampate nel certificato"));
    posa(Label16, 5160, 3750, 3255, 680);
    Label17 = cliccabile(QStringLiteral("Label17"), QStringLiteral("Le competenze relative alle attività opzionali NON "
                                                                   "vengono né VALUTATE né STAMPATE"));
    posa(Label17, 8520, 3720, 3135, 680);
    Label6 = etichetta(QStringLiteral("Label6"),
                       QStringLiteral("Anche con riferimento a prove d'esame sostenute con esito molto positivo, ha "
                                      "mostrato specifiche capacità e potenzialità nei seguenti ambiti disciplinari: "));
    posa(Label6, 120, 4520, 5535, 420);
    Combo1 = ui::Nominato(new QComboBox(this), QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems(AmbitiDisciplinari());
    Combo1->setEditText(QStringLiteral("Ambiti disciplinari"));
    posa(Combo1, 5640, 4560, 2415, 315);
    m_posti.push_back(Combo1);
    Text1 = ui::Nominato(new QLineEdit(this), QStringLiteral("Text1"));
    Text1->setMaxLength(100); // ambiti, Text 100
    colora(Text1, Bianco);
    posa(Text1, 120, 4920, 7935, 330);
    m_posti.push_back(Text1);
    Label5 = etichetta(QStringLiteral("Label5"), QStringLiteral("ha superato l'esame di Stato con il seguente voto:"));
    posa(Label5, 8280, 4620, 3375, 435);
    // Left edges of the six vote buttons; the sixth is wider (855 against 495 twips).
    const int sinistraVoti[] = {8280, 8760, 9240, 9720, 10200, 10800};
    for (int k = 0; k < 6; ++k) {
        QPushButton *b = pulsante(this, QStringLiteral("Command3_%1").arg(k), CaptionVoti()[k]);
        posa(b, sinistraVoti[k], 5040, k == 5 ? 855 : 495, 495);
        connect(b, &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
        Command3[size_t(k)] = b;
    }
    Label7 = etichetta(QStringLiteral("Label7"), QStringLiteral("Il piano di studi seguito nell'ultimo anno si è "
                                                                "caratterizzato in particolare per la partecipazione a: "));
    posa(Label7, 120, 5280, 7935, 375);
    Label8 = etichetta(QStringLiteral("Label8"), QStringLiteral("-tempo scuola:                  ore settimanali complessive; "));
    Label8->setWordWrap(false);
    posa(Label8, 120, 5640, 4335, 375);
    // Allows up to four digits, including an empty text. The same validator serves both hour
    // boxes, and the window owns it.
    const auto *soloCifre = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this);
    Combo2 = ui::Nominato(new QComboBox(this), QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    for (int ore = 28; ore <= 40; ++ore)
        Combo2->addItem(QString::number(ore));
    Combo2->setValidator(soloCifre);
    // 32 hours shown until a pupil's stored value replaces it.
    Combo2->setEditText(QStringLiteral("32"));
    posa(Combo2, 1320, 5640, 855, 315);
    m_posti.push_back(Combo2);
    Label9 = etichetta(QStringLiteral("Label9"), QStringLiteral("-attività opzionali facoltative (           ore sett.): "));
    Label9->setWordWrap(false);
    posa(Label9, 4440, 5640, 3615, 375);
    Combo3 = ui::Nominato(new QComboBox(this), QStringLiteral("Combo3"));
    Combo3->setEditable(true);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("0")});
    Combo3->setValidator(soloCifre);
    // 2 optional hours shown until a pupil's stored value replaces it.
    Combo3->setEditText(QStringLiteral("2"));
    posa(Combo3, 6520, 5640, 615, 315);
    m_posti.push_back(Combo3);
    Label10 = etichetta(QStringLiteral("Label10"), QString());
    posa(Label10, 8040, 5640, 3735, 375);
    Label3 = cliccabile(QStringLiteral("Label3"), Label3Acceso);
    colora(Label3, AvanzamentoAcceso);
    posa(Label3, 120, 6000, 7935, 495);
    CMDSTAMPA = pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("STAMPA certificazione di"));
    posa(CMDSTAMPA, 120, 6480, 5775, 495);
    Command4 = pulsante(this, QStringLiteral("Command4"), QStringLiteral("Stampa tutta la classe"));
    posa(Command4, 5880, 6480, 2175, 495);
    Command2 = pulsante(this, QStringLiteral("Command2"), QStringLiteral("SALVA valutazioni e testi"));
    posa(Command2, 8040, 6000, 3735, 975);
    CmdModello = pulsante(this, QStringLiteral("CmdModello"), QStringLiteral("Scegli modello di stampa"));
    // Its caption wraps on two lines in a narrow button.
    CmdModello->setText(QStringLiteral("Scegli\nmodello\ndi stampa"));
    CmdModello->setAccessibleName(QStringLiteral("Scegli modello di stampa"));
    posa(CmdModello, 120, 6960, 855, 735);
    LabAlun = etichetta(QStringLiteral("LabAlun"), QString());
    LabAlun->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::Grassetto(LabAlun);
    posa(LabAlun, 1035, 6960, 4845, 735);
    Label4 = etichetta(QStringLiteral("Label4"), QString());
    posa(Label4, 1035, 7320, 4845, 375);
    Frame2 = ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Cerca ALUNNI"));
    posa(Frame2, 5880, 6960, 4815, 735);
    m_posti.push_back(Frame2);
    CmdPrim = pulsante(Frame2, QStringLiteral("CmdPrim"), QStringLiteral("I<<"));
    CmdPrec = pulsante(Frame2, QStringLiteral("CmdPrec"), QStringLiteral("<"));
    CmdSucc = pulsante(Frame2, QStringLiteral("CmdSucc"), QStringLiteral(">"));
    CmdUlt = pulsante(Frame2, QStringLiteral("CmdUlt"), QStringLiteral(">>I"));
    const QPushButton *navigazione[] = {CmdPrim, CmdPrec, CmdSucc, CmdUlt};
    for (int i = 0; i < 4; ++i)
        posa(const_cast<QPushButton *>(navigazione[i]), 120 + 1170 * i, 270, 1095, 375);
    CmdAnnulla = pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"));
    posa(CmdAnnulla, 10680, 6960, 1095, 375);
    CmdEsco = pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"));
    posa(CmdEsco, 10680, 7320, 1095, 375);

    connect(Command5, &QPushButton::clicked, this, &FCertificazione::Command5_Click);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &FCertificazione::Combo1_Click);
    // OreSett follows the hours box as typed or picked; m_ore's display reads it for hours stored
    // as 0.
    connect(Combo2, &QComboBox::editTextChanged, this, [this](const QString &t) { OreSett = t; });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { OreSett = Combo2->currentText(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(CmdModello, &QPushButton::clicked, this, &FCertificazione::CmdModello_Click);
    connect(CMDSTAMPA, &QPushButton::clicked, this, &FCertificazione::CMDSTAMPA_Click);
    connect(Command4, &QPushButton::clicked, this, &FCertificazione::Command4_Click);
    connect(CmdPrim, &QPushButton::clicked, this, [this] { Muovi(Verso::Primo); });
    connect(CmdPrec, &QPushButton::clicked, this, [this] { Muovi(Verso::Precedente); });
    connect(CmdSucc, &QPushButton::clicked, this, [this] { Muovi(Verso::Successivo); });
    connect(CmdUlt, &QPushButton::clicked, this, [this] { Muovi(Verso::Ultimo); });
    connect(CmdAnnulla, &QPushButton::clicked, this, &FCertificazione::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    connect(CmdEsco, &QPushButton::clicked, this, [this] { ChiudiProgramma(m); });
    // The window is told when the archives close and when they reopen.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &FCertificazione::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FCertificazione::archiviRiaperti);
    // Label11 turns white while pressed and returns to Evidenziata on release; the save runs only
    // on a click completed inside it.
    Label11->cliccata = [this] { Label11_Click(); };
    Label11->premuta = [this] { colora(Label11, Bianco); };
    Label11->rilasciata = [this] { colora(Label11, Evidenziata); };
    Label14->cliccata = [this] { Label14_Click(); };
    Label15->cliccata = [this] { Label15_Click(); };
    Label16->cliccata = [this] { Label16_Click(); };
    Label17->cliccata = [this] { Label17_Click(); };
    Label3->cliccata = [this] { Label3_Click(); };
    AllAttivazione(*this, [this] { Attivata(); });

    // The vote box reads VotoEsame and shows a value through MostraVoto, which also colours the
    // chosen button.
    m_voto = CasellaArchivio([this] { return VotoEsame; }, [this](const QString &voto) { MostraVoto(voto); },
                             QStringLiteral("Voto d'esame"));
    m_ambiti = CasellaArchivio(Text1, QStringLiteral("Ambiti disciplinari"));
    m_ore = CasellaArchivio(Combo2, QStringLiteral("Ore settimanali"));
    // Hours never stored show the hours shown last, for the save to store them.
    m_ore.mostraCome([this](const QString &ore) { return ore.toInt() == 0 ? OreSett : ore; });
    m_oreOpzionali = CasellaArchivio(Combo3, QStringLiteral("Ore settimanali di attività opzionali"));
    // Entry stays disabled until MuoviRst4 shows a pupil.
    AbilitaAlunno(false);
    // The design's size at 15 twips a pixel: 11900 / 15 gives 793 and 7800 / 15 gives 520.
    resize(qRound(LarghezzaTwip / 15), qRound(AltezzaTwip / 15));
}

FCertificazione::~FCertificazione() = default;

QColor FCertificazione::Sfondo(const QWidget *controllo)
{
    return sfondo(controllo);
}

bool FCertificazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A press in a row's line edit makes that row current through Text2_Click. The base filter
    // lets the event through, so the edit still gets it.
    if (evento->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < NumeroRighe; ++i)
            if (oggetto == Text2[size_t(i)])
                Text2_Click(i);
    return QWidget::eventFilter(oggetto, evento);
}

void FCertificazione::resizeEvent(QResizeEvent *event)
{
    // Every resize lays the widgets out again.
    QWidget::resizeEvent(event);
    Disponi();
}

// The design's twips at 15 a pixel, stretched to the room the window has; the text grows with the
// smaller stretch. The two hour boxes follow the words before them, and their labels leave room
// for them, whatever the font.
void FCertificazione::Disponi()
{
    // The stretch never falls below 1, so a window under 793 by 520 pixels keeps the design's
    // size; a width of 1190 gives sx 1.5.
    const double sx = qMax(1.0, width() / (LarghezzaTwip / 15));
    const double sy = qMax(1.0, height() / (AltezzaTwip / 15));
    QFont f = font();
    // The font is 9 pixels times the smaller stretch: sx 1.5 and sy 1.2 give 10.8, rounded to 11.
    f.setPixelSize(qRound(9 * qMin(sx, sy)));
    setFont(f);
    const auto x = [sx](int twip) { return qRound(twip / 15.0 * sx); };
    const auto y = [sy](int twip) { return qRound(twip / 15.0 * sy); };
    for (QWidget *w : m_posti) {
        const QRect t = w->property("twip").toRect();
        // Each rectangle goes from twips to pixels at 15 a pixel, times the stretch: left 3720
        // with sx 1.5 becomes 372.
        w->setGeometry(x(t.x()), y(t.y()), x(t.width()), y(t.height()));
    }
    const QFontMetrics fm(f);
    const auto accanto = [&fm](QLabel *etichetta, QComboBox *casella, const QString &prima, const QString &dopo) {
        // The box starts just after the words before it and a space. The label then gets enough
        // spaces to cover the box's width plus two spaces: box 60 and space 3 give (60 + 6) / 3 =
        // 22, plus one, 23 spaces.
        const int inizio = etichetta->x() + fm.horizontalAdvance(prima + QLatin1Char(' '));
        casella->move(inizio, casella->y());
        const int spazi = qMax(1, (casella->width() + fm.horizontalAdvance(QLatin1Char(' ')) * 2)
                                      / qMax(1, fm.horizontalAdvance(QLatin1Char(' '))));
        etichetta->setText(prima + QString(spazi + 1, QLatin1Char(' ')) + dopo);
        // A label grows to hold its rebuilt text and never shrinks below its laid-out width.
        etichetta->resize(qMax(etichetta->width(), fm.horizontalAdvance(etichetta->text()) + 4), etichetta->height());
    };
    accanto(Label8, Combo2, QStringLiteral("-tempo scuola:"), QStringLiteral("ore settimanali complessive; "));
    accanto(Label9, Combo3, QStringLiteral("-attività opzionali facoltative ("), QStringLiteral("ore sett.): "));
    // Raised in this order, the boxes lie over the labels whose spaces they cover.
    Label9->raise();
    Combo3->raise();
    Combo2->raise();
    // Label10 starts where Label9 ends.
    const int sinistra = qMax(Label10->x(), Label9->x() + Label9->width());
    // Label10 is pushed right past Label9, and its width is cut so that it ends inside the window.
    Label10->setGeometry(sinistra, Label10->y(), qMin(Label10->width(), width() - sinistra), Label10->height());
}

bool FCertificazione::siono() const
{
    // False when no site row is open or the field cannot be read.
    try {
        return RstTrasvers && RstTrasvers->value(QStringLiteral("siono")).toBool();
    } catch (const db::DbError &) {
        return false;
    }
}

bool FCertificazione::opz1siono() const
{
    try {
        return RstTrasvers && RstTrasvers->value(QStringLiteral("opz1siono")).toBool();
    } catch (const db::DbError &) {
        return false;
    }
}

bool FCertificazione::RigaInUso(int riga) const
{
    // Rows before the optional block are always in use; optional rows only while the site's switch
    // is on and the row falls within the pupil's count; transversal rows follow siono.
    if (riga < PrimaOpzionale)
        return true;
    if (riga < PrimaTrasversale)
        return opz1siono() && riga - PrimaOpzionale < nummatopz();
    return siono();
}

void FCertificazione::ColoraRiga(int riga, const QColor &colore)
{
    colora(Text2[size_t(riga)], colore);
    colora(Label2[size_t(riga)], colore);
}

// The keypad follows the current row as far as its column has room: below the optional
// activities' switch, which lies under it, the last rows would hide its lower buttons, so there it
// stops with its foot on that switch.
void FCertificazione::SpostaCornice(int riga)
{
    // Frame1 is 2895 twips tall and Label16 starts at 3750, so its top can go no lower than 855:
    // the row at 780 keeps 780, and the row at 1770 stops at 855.
    QRect t = Frame1->property("twip").toRect();
    const int piede = Label16->property("twip").toRect().top();
    t.moveTop(qMin(Text2[size_t(riga)]->property("twip").toRect().top(), piede - t.height()));
    // Only the stored design rectangle changes; Disponi then moves the frame.
    Frame1->setProperty("twip", t);
    Disponi();
}

void FCertificazione::MettiColori()
{
    // Alternating colours by row parity; transversal rows are coloured only when the site prints
    // them.
    for (int i = 0; i < PrimaTrasversale; ++i)
        ColoraRiga(i, i % 2 == 0 ? RigaPari : RigaDispari);
    if (siono())
        for (int i = PrimaTrasversale; i < NumeroRighe; ++i)
            ColoraRiga(i, i % 2 == 0 ? RigaPari : RigaDispari);
}

void FCertificazione::MostraVoto(const QString &voto)
{
    // VotoScelto is the button index for the vote, and only that button takes ColoreVoto.
    VotoEsame = voto;
    VotoScelto = PulsanteDelVoto(voto);
    ColoraVoti();
}

void FCertificazione::ColoraVoti()
{
    for (int k = 0; k < 6; ++k) {
        if (k == VotoScelto)
            colora(Command3[size_t(k)], ColoreVoto);
        else
            coloreFaccia(Command3[size_t(k)]);
    }
}

void FCertificazione::Interruttore(EtichettaCliccabile *acceso, EtichettaCliccabile *spento)
{
    colora(acceso, Acceso);
    colora(spento, Spento);
}

// Entry, save, moves and print need a pupil on show.
void FCertificazione::AbilitaAlunno(bool c)
{
    // These are the controls that change or print a pupil's data; the keypad goes with Frame1.
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Command2, CMDSTAMPA, Command4, Frame2, Combo1, Combo2,
                                                       Combo3, Text1, Label11, Label16, Label17})
        w->setEnabled(c);
    for (QPushButton *b : Command3)
        b->setEnabled(c);
}

// Resets the entry state, then opens the site's row. Returns false, with RstTrasvers left empty,
// when TabTrasvers or its template row is missing or unreadable.
bool FCertificazione::Form_Load()
{
    ui::OccupaSchermo(*this, 900);
    RstTrasvers.reset();
    MettiColori();
    ColoraRiga(0, Evidenziata);
    RigaCorrente = 0;
    Scarto = 0;
    AvanzamentoAutomatico = true;
    Label3->setText(Label3Acceso);
    colora(Label3, AvanzamentoAcceso);
    Frame1->setEnabled(true);
    // Every level box is emptied, so nothing of an earlier pupil counts as written.
    m_livelli = {};
    // Levels of rows 0 to 8 are cleared.
    for (int i = 0; i <= 8; ++i)
        Label2[size_t(i)]->clear();
    // Loaded afresh: the transversal levels show their design caption until a pupil fills them.
    for (int i = PrimaTrasversale; i < NumeroRighe; ++i)
        Label2[size_t(i)]->setText(QStringLiteral("*"));
    ScalaLivelli = 0;
    for (int k = 0; k < 11; ++k)
        Command1[size_t(k)]->setText(QString::number(k));
    OreSett.clear();
    SpostaCornice(0);

    Rst riga;
    try {
        // TabTrasvers must exist, its name compared without case, and have at least 23 fields.
        if (!m.DBIndicatori || !m.DBIndicatori->tableNames().contains(QStringLiteral("TabTrasvers"), Qt::CaseInsensitive)
            || m.DBIndicatori->fields(QStringLiteral("TabTrasvers")).size() < 23) {
            m.Risposta = ui::MsgBox(MancaTabTrasvers);
            return false;
        }
        riga = RigaSede(m, m.AliasSede);
        // A site without its row gets one copied from the table's first row. The copy takes
        // descriptions 0 to 8, the site's alias, "-" for the four transversal names, siono on and
        // the four optional switches off. RigaSede is then opened again to reach the new row.
        if (riga->recordCount() == 0) {
            Rst modello = m.DBIndicatori->openRecordset(QStringLiteral("TabTrasvers"));
            if (modello->recordCount() == 0) {
                m.Risposta = ui::MsgBox(MancaTabTrasvers);
                return false;
            }
            modello->moveFirst();
            // The template's descriptions are read into a list before the new row is started, then
            // written to it.
            QVariantList descrizioni;
            for (int i = 0; i <= 8; ++i)
                descrizioni.append(modello->value(CampoDescrizione(i)));
            modello->addNew();
            for (int i = 0; i <= 8; ++i)
                modello->setValue(CampoDescrizione(i), descrizioni[i]);
            modello->setValue(QStringLiteral("alias"), m.AliasSede);
            for (int k = 1; k <= 4; ++k)
                modello->setValue(QStringLiteral("trasvers%1").arg(k), QStringLiteral("-"));
            modello->setValue(QStringLiteral("siono"), true);
            for (int k = 1; k <= 4; ++k)
                modello->setValue(QStringLiteral("opz%1siono").arg(k), false);
            modello->update();
            riga = RigaSede(m, m.AliasSede);
        }
        riga->moveFirst();
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(MancaTabTrasvers + QStringLiteral("\n\n") + QString::fromStdString(e.what()),
                                ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    // Set only on success, so caricata stays false after any failure.
    RstTrasvers = std::move(riga);
    // Remembers which site was loaded; caricata compares it with the current alias.
    m_sede = m.AliasSede;
    MostraSede();
    return true;
}

void FCertificazione::MostraDescrizione(int riga, const QString &salvata)
{
    // The box is rebuilt on each call, named after the stored text, so no earlier edit counts as
    // written.
    CasellaArchivio &c = m_descrizioni[size_t(riga)];
    c = CasellaArchivio(Text2[size_t(riga)], QStringLiteral("Descrizione al posto di «%1»").arg(salvata));
    c.mostra(salvata);
}

void FCertificazione::MostraSede()
{
    const auto testoSede = [this](const QString &campo) {
        try {
            // An unreadable field shows as empty.
            return RstTrasvers->text(campo);
        } catch (const db::DbError &) {
            return QString();
        }
    };
    const bool trasversali = siono();
    // Transversal descriptions show empty when the site does not print them.
    for (int k = 0; k < 4; ++k)
        MostraDescrizione(PrimaTrasversale + k,
                          trasversali ? testoSede(QStringLiteral("trasvers%1").arg(k + 1)) : QString());
    if (trasversali)
        Interruttore(Label14, Label15);
    else
        Interruttore(Label15, Label14);
    if (opz1siono())
        Interruttore(Label16, Label17);
    else
        Interruttore(Label17, Label16);
    for (int i = 0; i <= 8; ++i)
        MostraDescrizione(i, testoSede(CampoDescrizione(i)));
}

bool FCertificazione::caricata() const
{
    // True while a site row is open and it belongs to the site now chosen, compared through
    // StessaSede.
    return RstTrasvers && StessaSede(m_sede, m.AliasSede);
}

void FCertificazione::ApriRstCERT()
{
    // Reads the template choice and drops the previous pupil and optional names before opening the
    // class.
    ModelloA4 = m.FlagModello;
    m_alunno.reset();
    m_opzionali.clear();
    m_tabella = m.NomeClasse;
    m.RstCertificazione.reset();
    LabAlun->clear();
    Label4->setText(m.NomeClasse);
    const qint16 finale = PeriodoFinale(m.TrimQuad);
    // No evaluations archive or no final period leaves RstCertificazione empty, so MuoviRst4 shows
    // no pupil.
    if (!m.DBValutazioni || finale == 0)
        return;
    try {
        m.RstCertificazione = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, finale);
        if (m.RstCertificazione->recordCount() == 0)
            return;
        // Only the first row's name and sex are taken here; the full display is MuoviRst4's.
        m.RstCertificazione->moveFirst();
        m.NomeAlunno = NomeDallaRiga(*m.RstCertificazione);
        m.SessoAlunno = m.RstCertificazione->text(QStringLiteral("sex"));
        LabAlun->setText(m.NomeAlunno);
    } catch (const db::DbError &e) {
        // A failed read leaves RstCertificazione empty and reports the class's name with the
        // error.
        m.RstCertificazione.reset();
        m.Risposta = ui::MsgBox(QStringLiteral("Non riesco a leggere la classe ") + m.NomeClasse + QStringLiteral(": ")
                                    + QString::fromStdString(e.what()),
                                ui::Buttons::Ok, ui::Icon::Warning);
    }
}

// Disables entry first and enables it again only at the very end, so every early return leaves the
// window without a pupil on show.
void FCertificazione::MuoviRst4()
{
    m_alunno.reset();
    m_opzionali.clear();
    AbilitaAlunno(false);
    db::Recordset *r = m.RstCertificazione.get();
    if (!r || r->bof() || r->eof()) {
        // No pupil left to show.
        LabAlun->clear();
        Label10->clear();
        return;
    }
    // A row with fewer than CampiCertificazione fields closes the record set, so later moves find
    // no pupil until the class is opened again.
    if (r->fieldCount() < CampiCertificazione) {
        m.Risposta = ui::MsgBox(ArchivioVecchio);
        m.RstCertificazione.reset();
        return;
    }
    // The free function RigaCorrente, not the member of the same name that holds the current row
    // index.
    const std::optional<RigaMostrata> riga = ::RigaCorrente(m_tabella, r);
    if (!riga)
        return;
    // Runs before MostraRiga, so the dashes and zeros just stored are what the boxes take as
    // saved.
    CompletaRiga(*r, riga->nomeAlunno());
    try {
        MostraRiga(*r, true);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non riesco a leggere la certificazione di ") + riga->nomeAlunno()
                                    + QStringLiteral(": ") + e.message(),
                                ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    m.NomeAlunno = riga->nomeAlunno();
    LabAlun->setText(m.NomeAlunno);
    m.SessoAlunno = riga->sesso;
    AggiornaBarraStato(m);

    m_alunno = riga;
    AbilitaAlunno(true);
    // Each new pupil starts entry again at row 0 with the keypad beside it.
    RicominciaCammino();
    CMDSTAMPA->setText(QStringLiteral("STAMPA certificazione di ") + m.NomeAlunno);
}

void FCertificazione::RicominciaCammino()
{
    Frame1->setEnabled(true);
    SpostaCornice(0);
    RigaCorrente = 0;
    Scarto = 0;
    MettiColori();
    ColoraRiga(0, Evidenziata);
}

void FCertificazione::CompletaRiga(db::Recordset &r, const QString &nome)
{
    // Empty certificate fields get their mark of no value at once, without a save; the judgements
    // that share the block (ammissione, colloquioesame, finaleesame) are the exam windows' and stay.
    QList<QPair<QString, QVariant>> riempimenti;
    // Values are collected first and written in one edit, and only when at least one field needs
    // it.
    auto vuoto = [](const QVariant &v) { return v.isNull() || v.toString().isEmpty(); };
    // The level fields except matnuova3, plus the exam vote: null or empty becomes "-".
    QStringList campi = CampiLivello();
    campi.removeOne(QStringLiteral("matnuova3"));
    campi.prepend(QStringLiteral("esame"));
    try {
        for (const QString &c : campi)
            if (vuoto(r.value(c)))
                riempimenti.append({c, QStringLiteral("-")});
        const QVariant ambiti = r.value(QStringLiteral("ambiti"));
        // An ambiti of "*" is replaced too.
        if (vuoto(ambiti) || ambiti.toString() == QLatin1String("*"))
            riempimenti.append({QStringLiteral("ambiti"), QStringLiteral("-")});
        // Hours are filled only when null, and with 0 rather than "-"; m_ore then shows OreSett
        // for them.
        for (const QString &c : {QStringLiteral("oresett"), QStringLiteral("oreopzsett")})
            if (r.value(c).isNull())
                riempimenti.append({c, 0});
        const QVariant matnuova3 = r.value(QStringLiteral("matnuova3"));
        // matnuova3 empty or "Nessuna" becomes "-".
        if (vuoto(matnuova3) || matnuova3.toString() == QLatin1String("Nessuna"))
            riempimenti.append({QStringLiteral("matnuova3"), QStringLiteral("-")});
        if (!riempimenti.isEmpty()) {
            r.edit();
            for (const auto &[campo, valore] : riempimenti)
                r.setValue(campo, valore);
            r.update();
        }
    } catch (const db::DbError &e) {
        // The edit is cancelled only when one was started, so a failed read leaves the row as it
        // is.
        if (r.editMode() != db::Recordset::EditMode::None)
            r.cancelUpdate();
        m.Risposta = ui::MsgBox(QStringLiteral("Non riesco a completare i dati della certificazione di ") + nome
                                    + QStringLiteral(": ") + e.message(),
                                ui::Buttons::Ok, ui::Icon::Warning);
    }
}

CasellaArchivio FCertificazione::CasellaLivello(int riga) const
{
    QLabel *livello = Label2[size_t(riga)];
    // The box reads and writes the level label's text, and its name quotes the row's description
    // as it stands when the box is made.
    return CasellaArchivio([livello] { return livello->text(); }, [livello](const QString &l) { livello->setText(l); },
                           QStringLiteral("Livello di «%1»").arg(Text2[size_t(riga)]->text()));
}

QStringList FCertificazione::MostraRiga(const db::Recordset &r, bool daCapo)
{
    // daCapo true, for a new pupil, shows every stored value afresh. False refreshes the existing
    // boxes through aggiorna. Returns the unsaved texts of optional rows that had to be hidden.
    const auto mostra = [daCapo](CasellaArchivio &c, const QString &salvato) {
        if (daCapo)
            c.mostra(salvato);
        else
            c.aggiorna(salvato);
    };
    // nuovo replaces the row's box with a new one; otherwise the existing box is refreshed from
    // the stored level.
    const auto mostraLivello = [&](int riga, bool nuovo) {
        CasellaArchivio &c = m_livelli[size_t(riga)];
        if (!nuovo) {
            mostra(c, r.text(CampiLivello()[riga]));
            return;
        }
        c = CasellaLivello(riga);
        c.mostra(r.text(CampiLivello()[riga]));
    };
    for (int i = 0; i <= 8; ++i)
        mostraLivello(i, daCapo);
    if (siono())
        for (int i = PrimaTrasversale; i < NumeroRighe; ++i)
            mostraLivello(i, daCapo);

    // The optional rows the site assesses and the pupil has, each with its subject's name now.
    const int n = NumeroOpzionali(r.value(QStringLiteral("nummatopz")));
    QStringList nomi;
    for (int k = 1; k <= n; ++k)
        nomi.append(r.text(QStringLiteral("nomeopz%1").arg(k)));
    QStringList perdute;
    for (int i = PrimaOpzionale; i < PrimaTrasversale; ++i) {
        const int k = i - PrimaOpzionale;
        // The row was on show before this call and this is not a fresh pupil.
        const bool mostrata = !daCapo && !Label2[size_t(i)]->isHidden();
        // A row out of use hands any written, unsaved description or level to perdute, then is
        // hidden, its boxes emptied and its texts set to "-".
        if (!opz1siono() || k >= n) {
            if (mostrata && m_descrizioni[size_t(i)].scritta())
                perdute << m_descrizioni[size_t(i)].daRestituire();
            if (mostrata && m_livelli[size_t(i)].scritta())
                perdute << QStringLiteral("Livello di «%1»: ").arg(Text2[size_t(i)]->text()) + Label2[size_t(i)]->text();
            Text2[size_t(i)]->hide();
            Label2[size_t(i)]->hide();
            m_descrizioni[size_t(i)] = CasellaArchivio();
            m_livelli[size_t(i)] = CasellaArchivio();
            Text2[size_t(i)]->setText(QStringLiteral("-"));
            Label2[size_t(i)]->setText(QStringLiteral("-"));
            continue;
        }
        Text2[size_t(i)]->show();
        Label2[size_t(i)]->show();
        // Same subject in the same slot as before. The description box is rebuilt only when the
        // subject changed and nothing was typed in it. The rebuilt box shows the site's txtopz
        // text followed by the subject, e.g. "Laboratorio di" and "teatro" give "Laboratorio di
        // teatro".
        const bool stessa = mostrata && nomi[k] == m_opzionali.value(k);
        if (!stessa && !(mostrata && m_descrizioni[size_t(i)].scritta())) {
            const QString nome = nomi[k];
            // Reached only while opz1siono is true, which needs the site row open.
            const QString sede = RstTrasvers->text(QStringLiteral("txtopz%1").arg(k + 1));
            CasellaArchivio &c = m_descrizioni[size_t(i)];
            c = CasellaArchivio(Text2[size_t(i)],
                                QStringLiteral("Descrizione al posto di «%1 %2»").arg(sede, nome));
            c.mostraCome([nome](const QString &testo) { return testo + QLatin1Char(' ') + nome; });
            c.mostra(sede);
        }
        // The level box is rebuilt only for a row that was not on show; one already shown is
        // refreshed.
        mostraLivello(i, !mostrata);
    }
    // Kept for the next call's same-subject test; Label10 lists the subjects separated by blanks.
    m_opzionali = nomi;
    Label10->setText(nomi.join(QLatin1Char(' ')));

    mostra(m_voto, r.text(QStringLiteral("esame")));
    mostra(m_ambiti, r.text(QStringLiteral("ambiti")));
    mostra(m_ore, r.text(QStringLiteral("oresett")));
    mostra(m_oreOpzionali, r.text(QStringLiteral("oreopzsett")));
    return perdute;
}

void FCertificazione::MostraTrasversali()
{
    // Needs a pupil on show and the pupil's stored row. It rebuilds each transversal level box
    // from that row, so stored levels replace whatever is shown there.
    if (!m_alunno)
        return;
    const Rst r = RigaArchiviata(m, *m_alunno);
    if (!r)
        return;
    try {
        for (int i = PrimaTrasversale; i < NumeroRighe; ++i) {
            m_livelli[size_t(i)] = CasellaLivello(i);
            m_livelli[size_t(i)].mostra(r->text(CampiLivello()[i]));
        }
    } catch (const db::DbError &) {
        // Unreadable, the levels stay as shown; the save reads the row again.
    }
}
