/*
 * Lets the user choose, for the site in use, where the subject stripes and term columns of the
 * report card's vote pages (pages 2 and 3) are printed, and which subjects fill each page.
 * CaricaPosizioni reads the layout record of m.RstStampaVoti into the position arrays and the
 * facsimile. The move buttons and count combos change those arrays, disponi scales them onto the
 * screen, and SalvaPosizioni writes them back through valoriDellaFinestra. The subject-list panel
 * (Frame1) takes the facsimile's place while names are edited, and Command5_Click stores them.
 * Each handler that changes stored data first checks through sedeInUso that the window's site is
 * still in use, and the archive close and reopen signals save the window and then merge its
 * changes with what an import brought.
 */
#include "print/fimpostastvoti.h"

#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/layout_lists.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/print_layout.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

using namespace print;

namespace {

// Design positions of the stripes, window millimetres.
const double TopRigheP2[11] = {16.93, 25.40, 33.87, 44.45, 55.03, 65.62, 76.20, 84.67, 91.02, 97.37, 101.60};
// Page 3's 11 stripe tops in the same millimetres. Like page 2's, they are the start before any
// load and the fallback for a null riga2N field.
const double TopRigheP3[11] = {16.93, 25.40, 35.98, 44.45, 52.92, 61.38, 69.85, 80.43, 88.90, 93.13, 97.37};
// Left edges of the six columns. They stay in force until a site's col0–col5 fields are read; a
// stored value is an offset to which CaricaPosizioni adds ScostamentoColonne.
const double SinistraColonne[6] = {25.40, 55.03, 101.60, 127.00, 148.17, 158.75};
// Captions shown from construction on; CaricaPosizioni replaces them only when TrimQuad is
// "QUADRIMESTRE" or "TRIMESTRE".
const char *const DidascalieColonne[6] = {"1° T/Q", "2° T/Q", "2° Q - 3° T", "1° T/Q", "2° Trim", "2° Q - 3° T"};
// Size of each page frame drawn by disponi, in facsimile millimetres.
const double LarghezzaPaginaVoti = 72.23;
const double AltezzaPaginaVoti = 102.15;
// Size of the whole facsimile in millimetres; disponi divides the widget's pixel size by it to get
// the scale.
const double LarghezzaFacsimile = 162;
const double AltezzaFacsimile = 106.5;

// The list names are compared with this exact text to set m.Religio to "si" or "no".
const QString Religione = QStringLiteral("Religione Cattolica");

// A named clickable stripe. It uses plain text so that a subject name containing markup characters
// is shown as typed, not rendered.
ui::EtichettaCliccabile *striscia(QWidget *genitore, const QString &nome, const QString &testo)
{
    auto *l = ui::Nominato(new ui::EtichettaCliccabile(testo, genitore), nome);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QRadioButton *opzione(QWidget *genitore, const QString &nome, const QString &testo)
{
    return ui::Nominato(new QRadioButton(testo, genitore), nome);
}

QLabel *aiuto(QWidget *genitore, const QString &nome, const QString &testo)
{
    QLabel *l = ui::Etichetta(genitore, nome, testo);
    l->setWordWrap(true);
    return l;
}

// Formats a position field for a line edit: a null field gives an empty box rather than "0".
QString numero(const QVariant &v)
{
    return v.isNull() ? QString() : QString::number(v.toDouble());
}

// A change of the window as the messages give it back: "field: value", a position as the window
// moves it, without the float's noise.
QString Detta(const QString &campo, const QVariant &valore)
{
    // QString::number uses at most six significant digits, so a moved position such as 21.16666666
    // is shown as "21.1667". A non-double value is shown through toString.
    return campo + QStringLiteral(": ")
           + (valore.typeId() == QMetaType::Double ? QString::number(valore.toDouble()) : valore.toString());
}

// Why the window lets go of the site it was loaded for; `seguito` says what it does next.
QString TestoAltraSede(const QString &aperta, const QString &inUso, const QString &seguito)
{
    // %1 appears twice and is filled both times by the site the window was loaded for; %2 is the
    // site now in use.
    return QStringLiteral("Questa finestra era aperta per la sede %1, ma ora è in uso la sede %2. Perché la "
                          "disposizione della scheda della sede %1 non prenda il posto di quella della sede %2, "
                          "non salvo nulla: le modifiche fatte qui e non ancora salvate non sono state "
                          "registrate. %3")
        .arg(aperta, inUso, seguito);
}

// The changes made in the window that an import replaced with its own, each "field: value".
QString TestoModificheNonConservate(const QString &sede, const QStringList &perse)
{
    // Each lost change is one line "field: value" under the explanatory text.
    return QStringLiteral("Gli archivi sono stati riaperti e la disposizione della scheda della sede %1 che hanno "
                          "portato cambia anche quello che avevi modificato qui senza salvarlo: qui ora si vede "
                          "quella portata, e queste tue modifiche non sono state conservate:\n\n%2")
        .arg(sede, perse.join(QLatin1Char('\n')));
}

// Filled with the site now in use, then passed as the closing part of TestoAltraSede.
const QString SiChiude = QStringLiteral("La finestra si chiude: per la sede %1 riaprila dal menù 'Gestione "
                                        "DISCIPLINE', 'Modifica numero, nome e ordine'.");
const QString SiRiapre = QStringLiteral("La finestra si riapre per la sede %1.");

} // namespace

// Builds every widget, lays out everything except the facsimile's children, connects the signals
// and shows the design layout. It loads no record; Apri does that before showing the window.
FimpostaSTVoti::FimpostaSTVoti(Modscheda2 &m)
    : m(m)
{
    setObjectName(QStringLiteral("FimpostaSTVoti"));
    setWindowTitle(QStringLiteral("Discipline e posizioni della scheda"));

    // Facsimile: columns first, so that the rows lie over them.
    Facsimile = new QWidget(this);
    Facsimile->setMinimumSize(400, 270);
    // The two page frames are created before the columns and the stripes, so both are drawn
    // beneath them. The facsimile has no layout: disponi sets every child's geometry by hand.
    Shape1 = ui::Nominato(new QFrame(Facsimile), QStringLiteral("Shape1"));
    Shape2 = ui::Nominato(new QFrame(Facsimile), QStringLiteral("Shape2"));
    for (QFrame *f : {Shape1, Shape2}) {
        f->setFrameShape(QFrame::Box);
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, Qt::white);
        f->setPalette(p);
    }
    Label9 = ui::Etichetta(Facsimile, QStringLiteral("Label9"), QStringLiteral("Pag. 2"));
    Label10 = ui::Etichetta(Facsimile, QStringLiteral("Label10"), QStringLiteral("Pag. 3"));
    // m_xColonne starts from the design edges so that disponi and the LabOriz reading have values
    // before any record is read.
    for (int k = 0; k < 6; ++k) {
        LabColonna[k] = striscia(Facsimile, QStringLiteral("LabColonna_%1").arg(k), QString::fromUtf8(DidascalieColonne[k]));
        LabColonna[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        LabColonna[k]->setWordWrap(true);
        LabColonna[k]->impostaSfondo(verdeChiaro());
        m_xColonne[k] = SinistraColonne[k];
        connect(LabColonna[k], &ui::EtichettaCliccabile::clicked, this, [this, k] { LabColonna_Click(k); });
    }
    // Eleven stripes per page, numbered 0–10 until names are loaded; the stored fields cover only
    // the first ten (indices 0–9).
    for (int i = 0; i < 11; ++i) {
        Labriga1[i] = striscia(Facsimile, QStringLiteral("Labriga1_%1").arg(i), QString::number(i));
        LabRiga2[i] = striscia(Facsimile, QStringLiteral("LabRiga2_%1").arg(i), QString::number(i));
        m_yP2[i] = TopRigheP2[i];
        m_yP3[i] = TopRigheP3[i];
        connect(Labriga1[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { Labriga1_Click(i); });
        connect(LabRiga2[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { LabRiga2_Click(i); });
    }

    Label1 = ui::Etichetta(this, QStringLiteral("Label1"), QStringLiteral("Posizione Riga (pag. 2):"));
    LabVer1 = ui::Etichetta(this, QStringLiteral("LabVer1"));
    Label5 = ui::Etichetta(this, QStringLiteral("Label5"), QStringLiteral("Posizione Riga (pag. 3):"));
    LabVer2 = ui::Etichetta(this, QStringLiteral("LabVer2"));
    Label8 = ui::Etichetta(this, QStringLiteral("Label8"), QStringLiteral("Posizione Colonna:"));
    LabOriz = ui::Etichetta(this, QStringLiteral("LabOriz"));
    Label4 = aiuto(this, QStringLiteral("Label4"),
                   QStringLiteral("Fac-simile della scheda. Ogni clic sposta l'elemento selezionato di 1 mm circa "
                                  "L'intersezione tra righe e colonne indica l'area di stampa dei voti disciplinari"));

    Frame2 = ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("SELEZIONA:"));
    Label2 = ui::Etichetta(Frame2, QStringLiteral("Label2"), QStringLiteral("Nr Righe Pag.2"));
    Label3 = ui::Etichetta(Frame2, QStringLiteral("Label3"), QStringLiteral("Nr MAX di Righe Pag.3"));
    Combo2 = ui::Nominato(new QComboBox(Frame2), QStringLiteral("Combo2"));
    Combo3 = ui::Nominato(new QComboBox(Frame2), QStringLiteral("Combo3"));
    // Only a pick changes a count: an editable box also reports a pick when it loses the focus,
    // which would lay the rows out again and put the default names over the school's own.
    for (QComboBox *c : {Combo2, Combo3}) {
        // Both boxes offer 2 to 10. Combo3_Click later refuses any page-3 count above page 2's.
        for (int n = 2; n <= 10; ++n)
            c->addItem(QString::number(n));
    }
    auto *conteggi = new QGridLayout(Frame2);
    conteggi->addWidget(Label2, 0, 0);
    conteggi->addWidget(Combo2, 0, 1);
    conteggi->addWidget(Label3, 1, 0);
    conteggi->addWidget(Combo3, 1, 1);
    Command4 = ui::Pulsante(this, QStringLiteral("Command4"), QStringLiteral("Togli, aggiungi discipline e/o modifica ordine"));

    Frame3 = ui::Cornice(this, QStringLiteral("Frame3"), QStringLiteral("Sposta le RIGHE"));
    Frame4 = ui::Cornice(Frame3, QStringLiteral("Frame4"));
    Label17 = ui::Etichetta(Frame4, QStringLiteral("Label17"), QStringLiteral("di pag. 2 e pag. 3"));
    Option1[0] = opzione(Frame4, QStringLiteral("Option1_0"), QStringLiteral("una alla volta (Clicca sulla riga)"));
    Option1[1] = opzione(Frame4, QStringLiteral("Option1_1"), QStringLiteral("tutte insieme"));
    // "tutte insieme" starts checked, matching the blue colouring that the Form_Load part below
    // gives to all stripes.
    Option1[1]->setChecked(true);
    auto *modo = new QVBoxLayout(Frame4);
    modo->addWidget(Option1[1]);
    modo->addWidget(Option1[0]);
    modo->addWidget(Label17);
    cmdInAlto = ui::Pulsante(Frame3, QStringLiteral("cmdInAlto"), QStringLiteral("In alto"));
    cmdInBasso = ui::Pulsante(Frame3, QStringLiteral("cmdInBasso"), QStringLiteral("In basso"));
    auto *righe = new QVBoxLayout(Frame3);
    righe->addWidget(Frame4);
    auto *su = new QHBoxLayout;
    su->addWidget(cmdInAlto);
    su->addWidget(cmdInBasso);
    righe->addLayout(su);

    Frame5 = ui::Cornice(this, QStringLiteral("Frame5"), QStringLiteral("Sposta COLONNE"));
    Label6 = aiuto(Frame5, QStringLiteral("Label6"), QStringLiteral("Clicca sulla colonna da spostare, poi clicca qui sotto."));
    cmdASinistra = ui::Pulsante(Frame5, QStringLiteral("cmdASinistra"), QStringLiteral("A Sinistra"));
    cmdADestra = ui::Pulsante(Frame5, QStringLiteral("cmdADestra"), QStringLiteral("A Destra"));
    auto *colonne = new QGridLayout(Frame5);
    colonne->addWidget(Label6, 0, 0, 1, 2);
    colonne->addWidget(cmdASinistra, 1, 0);
    colonne->addWidget(cmdADestra, 1, 1);

    Frame6 = ui::Cornice(this, QStringLiteral("Frame6"), QStringLiteral("Stampi il nome delle Mat. Opz?"));
    Option3[0] = opzione(Frame6, QStringLiteral("Option3_0"), QStringLiteral("NO"));
    Option3[1] = opzione(Frame6, QStringLiteral("Option3_1"), QStringLiteral("SI'"));
    // Vertical offset of the optional-subject name relative to the grade, in millimetres; it is
    // stored as opzposyyy.
    Text1Y = ui::Nominato(new QLineEdit(QStringLiteral("0"), Frame6), QStringLiteral("Text1Y"));
    Label7 = aiuto(Frame6, QStringLiteral("Label7"), QStringLiteral("Rispetto al VOTO. sposta, verso l'ALTO, di mm "));
    auto *opz = new QGridLayout(Frame6);
    opz->addWidget(Option3[0], 0, 0);
    opz->addWidget(Option3[1], 0, 1);
    opz->addWidget(Label7, 1, 0);
    opz->addWidget(Text1Y, 1, 1);

    Command2 = ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("Menù"));
    CmdEsco = ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"));

    // Subject-list panel.
    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"));
    Label12 = ui::Etichetta(Frame1, QStringLiteral("Label12"), QStringLiteral("Attuale Pagina 2"));
    Label15 = ui::Etichetta(Frame1, QStringLiteral("Label15"), QStringLiteral("Attuale Pagina 3"));
    auto *elenco = new QGridLayout;
    elenco->addWidget(Label12, 0, 1);
    elenco->addWidget(Label15, 0, 3);
    // Rows 0–9 hold page 2's subjects in grid columns 0–1, rows 10–19 hold page 3's in columns
    // 2–3. For example i = 13 goes to grid row 4, column 2, labelled "R3".
    for (int i = 0; i < 20; ++i) {
        LabRiga[i] = striscia(Frame1, QStringLiteral("LabRiga_%1").arg(i), QString());
        LabRiga[i]->setFrameShape(QFrame::Panel);
        LabRiga[i]->impostaSfondo(coloreNormale());
        connect(LabRiga[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { LabRiga_Click(i); });
        const int colonna = i < 10 ? 0 : 2;
        elenco->addWidget(ui::Etichetta(Frame1, QString(), QStringLiteral("R%1").arg(i % 10)), 1 + i % 10, colonna);
        elenco->addWidget(LabRiga[i], 1 + i % 10, colonna + 1);
    }
    elenco->setColumnStretch(1, 1);
    elenco->setColumnStretch(3, 1);
    Combo1 = ui::Nominato(new QComboBox(Frame1), QStringLiteral("Combo1"));
    // The catalogue starts with no current item, so the placeholder shows and any pick, even the
    // first entry, emits activated.
    Combo1->addItems(CatalogoMaterie());
    Combo1->setPlaceholderText(QStringLiteral("Materie"));
    Combo1->setCurrentIndex(-1);
    Label13 = aiuto(Frame1, QStringLiteral("Label13"),
                    QStringLiteral("Per modificare l'ordine, 1) cliccare a sinistra, sulla riga nella quale inserire la "
                                   "nuova materia;   2) selezionare qui sopra, con un clic, la materia sostitutiva"));
    Label19 = aiuto(Frame1, QStringLiteral("Label19"),
                    QStringLiteral("ATTENZIONE: per inserire discipline che non sono nell'elenco, selezionare, nella "
                                   "lista \"Materie\", la voce \"(Altra disciplina 1)\" e scriverne il nome."));
    Label20 = aiuto(Frame1, QStringLiteral("Label20"),
                    QStringLiteral("MATERIE OPZIONALI: I NOMI  delle materie opzionali, qui devono rimanere "
                                   "\"(Opzionale1)\", \"(Opzionale2)\"...: i nomi veri si inseriscono per ogni alunno "
                                   "nel menù 'Gestione ALUNNI'. Il numero MAX di mat opzionali DEVE ESSERE SEMPRE "
                                   "quello della classe o dell'alunno che, nella SCUOLA, ne ha di più."));
    Label18 = ui::Etichetta(Frame1, QStringLiteral("Label18"), QStringLiteral("Attuale numero MAX di materie opzionali"));
    LabMatOpz = ui::Etichetta(Frame1, QStringLiteral("LabMatOpz"));
    Label16 = aiuto(Frame1, QStringLiteral("Label16"),
                    QStringLiteral("Scrivi qui sotto il nome di ALTRA disciplina. Finito di scrivere, clicca sul NOME "
                                   "per salvarlo in archivio e trasferirlo in elenco."));
    Text1 = ui::Nominato(new QLineEdit(Frame1), QStringLiteral("Text1"));
    // Through eventFilter, a mouse release in the box registers the typed name, as Return does.
    Text1->installEventFilter(this);
    Command5 = ui::Pulsante(Frame1, QStringLiteral("Command5"), QStringLiteral("Chiudi questa pagina"));
    auto *lato = new QVBoxLayout;
    lato->addWidget(Combo1);
    lato->addWidget(Label13);
    lato->addWidget(Label19);
    lato->addWidget(Label20);
    auto *massimo = new QHBoxLayout;
    massimo->addWidget(Label18);
    massimo->addWidget(LabMatOpz);
    lato->addLayout(massimo);
    lato->addWidget(Label16);
    lato->addWidget(Text1);
    lato->addStretch();
    lato->addWidget(Command5);
    auto *pannello = new QHBoxLayout(Frame1);
    pannello->addLayout(elenco, 2);
    pannello->addLayout(lato, 1);
    // The other-subject box appears only after "(Altra disciplina 1)" or "(Altra disciplina 2)" is
    // picked in Combo1.
    Label16->hide();
    Text1->hide();

    auto *letture = new QHBoxLayout;
    // Each reading row is title, value, "mm" and a 16-pixel gap, for page 2's rows, page 3's rows
    // and the selected column.
    for (const auto &[titolo, lettura] : {std::pair{Label1, LabVer1}, std::pair{Label5, LabVer2}, std::pair{Label8, LabOriz}}) {
        letture->addWidget(titolo);
        letture->addWidget(lettura);
        letture->addWidget(ui::Etichetta(this, QString(), QStringLiteral("mm")));
        letture->addSpacing(16);
    }
    letture->addStretch();
    auto *destra = new QVBoxLayout;
    destra->addWidget(Frame2);
    destra->addWidget(Command4);
    destra->addWidget(Frame3);
    destra->addWidget(Frame5);
    destra->addWidget(Frame6);
    destra->addStretch();
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(Facsimile, 1);
    sinistra->addWidget(Frame1, 1);
    sinistra->addLayout(letture);
    sinistra->addWidget(Label4);
    auto *centro = new QHBoxLayout;
    centro->addLayout(sinistra, 3);
    centro->addLayout(destra, 1);
    auto *uscita = new QHBoxLayout;
    uscita->addStretch();
    uscita->addWidget(Command2);
    uscita->addWidget(CmdEsco);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(centro, 1);
    tutto->addLayout(uscita);

    // activated, unlike currentIndexChanged, is emitted only on a user pick, so setting the text
    // in code does not re-enter these handlers.
    connect(Combo2, &QComboBox::activated, this, &FimpostaSTVoti::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &FimpostaSTVoti::Combo3_Click);
    connect(Combo1, &QComboBox::activated, this, &FimpostaSTVoti::Combo1_Click);
    connect(Command4, &QPushButton::clicked, this, &FimpostaSTVoti::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &FimpostaSTVoti::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &FimpostaSTVoti::Command2_Click);
    ChiudiComeMenu(*this, *Command2);
    connect(CmdEsco, &QPushButton::clicked, this, &FimpostaSTVoti::CmdEsco_Click);
    connect(cmdADestra, &QPushButton::clicked, this, &FimpostaSTVoti::cmdADestra_Click);
    connect(cmdASinistra, &QPushButton::clicked, this, &FimpostaSTVoti::cmdASinistra_Click);
    connect(cmdInAlto, &QPushButton::clicked, this, &FimpostaSTVoti::cmdInAlto_Click);
    connect(cmdInBasso, &QPushButton::clicked, this, &FimpostaSTVoti::cmdInBasso_Click);
    for (int k = 0; k < 2; ++k) {
        connect(Option1[k], &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
        connect(Option3[k], &QRadioButton::clicked, this, [this, k] { Option3_Click(k); });
    }
    connect(Text1, &QLineEdit::returnPressed, this, &FimpostaSTVoti::Text1_Click);
    // The archive close and reopen signals drive the save-and-merge of archiviInChiusura and
    // archiviRiaperti.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &FimpostaSTVoti::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FimpostaSTVoti::archiviRiaperti);

    // Form_Load
    ui::OccupaSchermo(*this, 600);
    coloraRighe(azzurro());
    LabVer1->setText(QString::number(LetturaArrotondata(m_yP2[0])));
    LabVer2->setText(QString::number(LetturaArrotondata(m_yP3[0])));
    // ColonnaSelezionata is used as the array index, so it must lie in 0–5.
    LabOriz->setText(QString::number(LetturaTroncata(m_xColonne[size_t(ColonnaSelezionata)])));
    Frame1->hide();
}

QColor FimpostaSTVoti::coloreNormale() const
{
    // The Button colour of the window's palette serves as the unselected background for list rows
    // and stripes.
    return palette().color(QPalette::Button);
}

void FimpostaSTVoti::coloraRighe(const QColor &colore)
{
    for (int i = 0; i < 11; ++i) {
        Labriga1[i]->impostaSfondo(colore);
        LabRiga2[i]->impostaSfondo(colore);
    }
}

void FimpostaSTVoti::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, so disponi reads the facsimile's new size when it rescales.
    QWidget::resizeEvent(event);
    disponi();
}

bool FimpostaSTVoti::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The event is only observed, never consumed: the box still gets the click and places the
    // cursor as usual.
    if (oggetto == Text1 && evento->type() == QEvent::MouseButtonRelease)
        Text1_Click();
    return QWidget::eventFilter(oggetto, evento);
}

// Places the facsimile's stripes at the scale its room allows.
void FimpostaSTVoti::disponi()
{
    // The scale is pixels per millimetre, the smaller of the two ratios so the whole facsimile
    // fits, and never below 1. For example, an 810×532 widget gives min(810/162, 532/106.5) =
    // min(5, 4.995) = 4.995, and the 25.40 mm column edge lands at lround(126.87) = 127 px.
    m_scala = std::max(1.0, std::min(Facsimile->width() / LarghezzaFacsimile, Facsimile->height() / AltezzaFacsimile));
    const auto px = [this](double mm) { return int(std::lround(mm * m_scala)); };
    const auto rettangolo = [&](QWidget *w, double x, double y, double l, double a) {
        // Width and height are clamped to at least 1 px, so a tiny scale never leaves a zero-sized
        // stripe.
        w->setGeometry(px(x), px(y), std::max(1, px(l)), std::max(1, px(a)));
    };
    // The page 2 frame follows the row and column offsets; the page 3 frame keeps a fixed x of
    // 80.433 mm and only its top follows ScostamentoRighe.
    rettangolo(Shape1, ScostamentoColonne, ScostamentoRighe, LarghezzaPaginaVoti, AltezzaPaginaVoti);
    rettangolo(Shape2, 80.433, ScostamentoRighe, LarghezzaPaginaVoti, AltezzaPaginaVoti);
    Label9->move(px(ScostamentoColonne) + 2, px(ScostamentoRighe) + 2);
    Label10->move(px(80.433) + 2, px(ScostamentoRighe) + 2);
    QFont carattere = font();
    // The stripe font scales with the facsimile but stays at least 8 px. At a scale of 5, px(2.4)
    // = 12.
    carattere.setPixelSize(std::max(8, px(2.4)));
    for (int k = 0; k < 6; ++k)
        rettangolo(LabColonna[k], m_xColonne[k], 0, 15.08, 103.98);
    for (int i = 0; i < 11; ++i) {
        // The first stripe of each page is 3.00 mm tall and the others 2.91 mm.
        const double alto = i == 0 ? 3.00 : 2.91;
        Labriga1[i]->setFont(carattere);
        LabRiga2[i]->setFont(carattere);
        rettangolo(Labriga1[i], 2.12, m_yP2[i], 74.35, alto);
        rettangolo(LabRiga2[i], 86.78, m_yP3[i], 72.23, alto);
    }
}

// Switches between the facsimile with its controls and the subject-list panel. While the list is
// shown, "Menù" and "Esco" are disabled, so the list is left only through Command5.
void FimpostaSTVoti::mostraPannello(bool elenco)
{
    Frame1->setVisible(elenco);
    Facsimile->setVisible(!elenco);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame2, Frame3, Frame5, Frame6, Command4, Label4})
        w->setVisible(!elenco);
    if (elenco) {
        // Opening the list always starts without the other-subject box, so a name from an earlier
        // session is not shown as pending.
        Text1->hide();
        Label16->hide();
    }
    Command2->setEnabled(!elenco);
    CmdEsco->setEnabled(!elenco);
}

bool FimpostaSTVoti::dellaSedeInUso() const
{
    // m_sede is set only by CaricaPosizioni, so this compares the site the window was loaded for
    // with the one now in use.
    return StessaSede(m_sede, m.AliasSede);
}

bool FimpostaSTVoti::sedeInUso()
{
    if (dellaSedeInUso())
        return true;
    // Another site is in use: the window is given up without saving, and the caller must stop.
    lasciaSede(SiChiude.arg(m.AliasSede));
    return false;
}

void FimpostaSTVoti::lasciaSede(const QString &seguito, const QStringList &nonSalvate)
{
    // The window is hidden and reset to the facsimile before the message, so nothing of the old
    // site's layout stays on screen.
    hide();
    mostraPannello(false);
    QString testo = TestoAltraSede(m_sede, m.AliasSede, seguito);
    if (!nonSalvate.isEmpty())
        testo += QStringLiteral("\n\nEcco le modifiche non registrate, da rifare se ti servono:\n\n")
                 + nonSalvate.join(QLatin1Char('\n'));
    // The message lists the unrecorded changes, each as one line, so the user can redo them for
    // the right site.
    m.Risposta = ui::MsgBox(testo);
    // The menus stay as the main window has them: locked while it asks for the password of the site
    // now in use.
    MostraFinestraPrincipale(m);
}

// The databases close for a backup, an import or a library copied in: what the window shows is
// written first, and read again once they are open (the same after a backup). An import replaces
// the file written: what the user changed is written again into the row it brought, whose other
// fields stay as brought; a field the import changed too keeps the imported value, and what the
// user had made of it is told to him.
void FimpostaSTVoti::archiviInChiusura()
{
    // Both flags are cleared first, so a reopen after an earlier close, or a close while hidden or
    // on another site, never merges stale changes.
    m_salvataAllaChiusura = false;
    m_modifiche.clear();
    if (!isVisible() || !dellaSedeInUso())
        return;
    if (!m.RstStampaVoti)
        return;
    // Each field whose window value differs from what was last loaded or saved is kept with both
    // values. The reopen uses both: the loaded value detects an import change, the window value is
    // what the user did.
    const QVariantMap ora = valoriDellaFinestra(*m.RstStampaVoti);
    for (auto it = ora.begin(); it != ora.end(); ++it)
        if (m_caricati.value(it.key()) != it.value())
            m_modifiche.insert(it.key(), {m_caricati.value(it.key()), it.value()});
    try {
        // m_salvataAllaChiusura becomes true only if the write succeeded. archiviRiaperti merges
        // only in that case, because otherwise the file never held the user's values.
        SalvaPosizioni();
        m_salvataAllaChiusura = true;
    } catch (const db::DbError &) {
        // Not written: the window keeps what it shows, for its own "Menù".
    }
}

void FimpostaSTVoti::archiviRiaperti()
{
    if (!isVisible())
        return;
    // std::exchange reads and clears the state in one step, so each close is merged at most once.
    const bool salvata = std::exchange(m_salvataAllaChiusura, false);
    const QMap<QString, Modifica> modifiche = std::exchange(m_modifiche, {});
    // Another site in use: the changes written into the files closed are given back with what the
    // subject list holds.
    if (!dellaSedeInUso()) {
        // Changes from both the list panel and the facsimile are listed before the window leaves
        // the site.
        QStringList nonSalvate = elencoNonSalvato();
        for (auto it = modifiche.begin(); it != modifiche.end(); ++it)
            nonSalvate << Detta(it.key(), it->spostato);
        lasciaSede(SiChiude.arg(m.AliasSede), nonSalvate);
        return;
    }
    // Nothing was written at closing, so the window keeps showing its own values, to be saved
    // later by "Menù".
    if (!salvata)
        return;
    QStringList perse;
    try {
        db::Recordset &layout = aperto(m.RstStampaVoti);
        QVariantMap daScrivere;
        // A three-way choice per field. If the file already holds the user's value, it is skipped.
        // If it still holds the value loaded before, the import did not touch it and the user's
        // value is written. Otherwise the import changed it too: its value stays and the user's is
        // reported. For example col0 loaded as 20, moved to 21, imported as 22 gives "col0: 21".
        for (auto it = modifiche.begin(); it != modifiche.end(); ++it) {
            const QVariant ora = layout.value(it.key());
            if (ora == it->spostato)
                continue;
            if (ora == it->caricato)
                daScrivere.insert(it.key(), it->spostato);
            else
                perse << Detta(it.key(), it->spostato);
        }
        if (!daScrivere.isEmpty()) {
            layout.edit();
            for (auto it = daScrivere.begin(); it != daScrivere.end(); ++it)
                layout.setValue(it.key(), it.value());
            layout.update();
        }
        // The window is reloaded from the merged record, so it shows the imported fields together
        // with the user's own.
        CaricaPosizioni();
    } catch (const db::DbError &) {
    }
    if (!perse.isEmpty())
        m.Risposta = ui::MsgBox(TestoModificheNonConservate(m_sede, perse), ui::Buttons::Ok, ui::Icon::Warning);
}

void FimpostaSTVoti::Apri()
{
    // Opening a visible window for the same site only brings it to the front; for another site it
    // is hidden, the user is told it reopens, and it is reloaded.
    if (isVisible()) {
        if (dellaSedeInUso()) {
            raise();
            activateWindow();
            return;
        }
        hide();
        m.Risposta = ui::MsgBox(TestoAltraSede(m_sede, m.AliasSede, SiRiapre.arg(m.AliasSede)));
    }
    CaricaImpostazioniStampa(m);
    // Loads the layout and always returns to the facsimile view, even if the list panel was open.
    CaricaPosizioni();
    mostraPannello(false);
    show();
    raise();
}

void FimpostaSTVoti::CaricaPosizioni()
{
    db::Recordset &layout = aperto(m.RstStampaVoti);
    // The window belongs to the site current at load time; every later dellaSedeInUso check
    // compares against this.
    m_sede = m.AliasSede;
    // numrighepag1 is kept as the raw QVariant in RigheP2, while page 3's count is converted to a
    // 16-bit integer at once.
    RigheP2 = layout.value(QStringLiteral("numrighepag1"));
    RigheP3 = Intero16(layout.value(QStringLiteral("numrighepag2")));
    const int righeP2 = Intero16(RigheP2);
    // A null position field maps to std::nullopt, so the design default below applies and
    // valoriDellaFinestra writes null back.
    const auto leggi = [&](const QString &campo) -> std::optional<double> {
        const QVariant v = layout.value(campo);
        return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    };
    for (int k = 0; k < 6; ++k) {
        XColonne[k] = leggi(QStringLiteral("col%1").arg(k));
        // A stored offset plus ScostamentoColonne gives the facsimile x; a null field falls back
        // to the design edge.
        m_xColonne[k] = XColonne[k] ? *XColonne[k] + ScostamentoColonne : SinistraColonne[k];
    }
    for (int i = 0; i < 10; ++i) {
        YRigheP2[i] = leggi(QStringLiteral("riga1%1").arg(i));
        YRigheP3[i] = leggi(QStringLiteral("riga2%1").arg(i));
        m_yP2[i] = YRigheP2[i] ? *YRigheP2[i] + ScostamentoRighe : TopRigheP2[i];
        m_yP3[i] = YRigheP3[i] ? *YRigheP3[i] + ScostamentoRighe : TopRigheP3[i];
    }
    // Names are read only for the rows in use, up to ten; the other stripes keep their earlier
    // text but are hidden below.
    for (int i = 0; i < righeP2 && i < 10; ++i)
        Labriga1[i]->setText(layout.value(PrimoCampoPag2 + i).toString());
    for (int i = 0; i < RigheP3 && i < 10; ++i)
        LabRiga2[i]->setText(layout.value(PrimoCampoPag3 + i).toString());

    m.StampaNomeOpz = layout.value(QStringLiteral("stampanomeopz"));
    // Only a stored 0 means "no": a null field, like any non-zero value, selects "SI'" and enables
    // the offset box.
    const bool no = !m.StampaNomeOpz.isNull() && m.StampaNomeOpz.toDouble() == 0;
    Option3[no ? 0 : 1]->setChecked(true);
    Text1Y->setEnabled(!no);
    Text1Y->setText(no ? QStringLiteral("0") : numero(layout.value(QStringLiteral("opzposyyy"))));

    if (m.TrimQuad == QLatin1String("QUADRIMESTRE") || m.TrimQuad == QLatin1String("TRIMESTRE")) {
        const bool trimestri = m.TrimQuad == QLatin1String("TRIMESTRE");
        const QStringList didascalie = trimestri
                                           ? QStringList{"1° Trim", "2° Trim", "3° Trim", "1° Trim", "2° Trim", "3° Trim"}
                                           : QStringList{"1° Quadr", "2° Quadr", "1° Quad", "2° Quad"};
        for (int k = 0; k < 6; ++k) {
            LabColonna[k]->setVisible(k < didascalie.size());
            if (k < didascalie.size())
                LabColonna[k]->setText(didascalie[k]);
        }
    }
    for (int i = 0; i < 11; ++i) {
        Labriga1[i]->setVisible(i < righeP2);
        LabRiga2[i]->setVisible(i < RigheP3);
    }
    Combo2->setCurrentText(RigheP2.toString());
    Combo3->setCurrentText(QString::number(RigheP3));
    LabMatOpz->setText(layout.value(QStringLiteral("p3r11")).toString());
    disponi();
    // The loaded values are the baseline against which archiviInChiusura detects the user's
    // changes.
    m_caricati = valoriDellaFinestra(layout);
}

// Gathers every field the window controls under its column name, in the form stored in the record.
// It is used both to write the record and as the comparison baseline.
QVariantMap FimpostaSTVoti::valoriDellaFinestra(const db::Recordset &layout) const
{
    QVariantMap v;
    const auto valore = [](const std::optional<double> &p) { return p ? QVariant(*p) : QVariant(); };
    v.insert(QStringLiteral("aliasscuola"), m_sede);
    for (int k = 0; k < 6; ++k)
        v.insert(QStringLiteral("col%1").arg(k), valore(XColonne[k]));
    for (int i = 0; i < 10; ++i) {
        v.insert(QStringLiteral("riga1%1").arg(i), valore(YRigheP2[i]));
        v.insert(QStringLiteral("riga2%1").arg(i), valore(YRigheP3[i]));
    }
    v.insert(QStringLiteral("numrighepag1"), RigheP2);
    v.insert(QStringLiteral("numrighepag2"), RigheP3);
    v.insert(QStringLiteral("stampanomeopz"), m.StampaNomeOpz);
    const bool no = !m.StampaNomeOpz.isNull() && m.StampaNomeOpz.toDouble() == 0;
    // When the optional name is not printed, the offset is stored as 0 whatever the box holds;
    // otherwise the leading number of the typed text is stored.
    v.insert(QStringLiteral("opzposyyy"), no ? 0.0 : NumeroIniziale(Text1Y->text()));
    const int righeP2 = Intero16(RigheP2);
    for (int k = 0; k < 10; ++k) {
        // The first five names of each page are always included, even when fewer rows are in use.
        // Names beyond the row count, up to the tenth, are left out.
        if (k < 5 || k < righeP2)
            v.insert(layout.field(PrimoCampoPag2 + k).name, Labriga1[k]->text());
        if (k < 5 || k < RigheP3)
            v.insert(layout.field(PrimoCampoPag3 + k).name, LabRiga2[k]->text());
    }
    v.insert(QStringLiteral("p3r11"), LabMatOpz->text());
    return v;
}

void FimpostaSTVoti::SalvaPosizioni()
{
    // Saving for a site other than the loaded one would overwrite that site's layout, so it is
    // skipped.
    if (!dellaSedeInUso())
        return;
    db::Recordset &layout = aperto(m.RstStampaVoti);
    // The maximum number of optional subjects is taken from what the record already holds, not
    // from LabMatOpz.
    m.NrMaxMatOpz = Intero16(NumeroIniziale(layout.text(QStringLiteral("p3r11"))));
    const QVariantMap valori = valoriDellaFinestra(layout);
    layout.edit();
    for (auto it = valori.begin(); it != valori.end(); ++it)
        layout.setValue(it.key(), it.value());
    layout.update();
    // After a successful write, the saved values become the new baseline for the next archive
    // close.
    m_caricati = valori;
}

QStringList FimpostaSTVoti::elencoNonSalvato() const
{
    QStringList righe;
    // Only an open list panel can hold names that differ from the facsimile.
    if (Frame1->isHidden())
        return righe;
    const QString nuova = Text1->isHidden() ? QString() : Text1->text().trimmed();
    const auto confronta = [&](int pagina, int riga, int elenco, const ui::EtichettaCliccabile *facsimile) {
        // A name typed in the other-subject box counts for the selected row. For example, row 3 of
        // page 2 holding "Musica" while its stripe reads "Arte" gives "pagina 2, riga 4: Musica".
        const QString nome = elenco == RigaElenco && !nuova.isEmpty() ? nuova : LabRiga[size_t(elenco)]->text();
        if (nome != facsimile->text())
            righe << QStringLiteral("pagina %1, riga %2: %3").arg(pagina).arg(riga + 1).arg(nome);
    };
    for (int i = 0; i < std::min<int>(Intero16(RigheP2), 10); ++i)
        confronta(2, i, i, Labriga1[size_t(i)]);
    for (int i = 0; i < std::min<int>(RigheP3, 10); ++i)
        confronta(3, i, 10 + i, LabRiga2[size_t(i)]);
    return righe;
}

QStringList FimpostaSTVoti::nomiElenco(int primo, int righe) const
{
    QStringList nomi;
    // At most ten names, starting at row primo: 0 for page 2, 10 for page 3.
    for (int i = 0; i < righe && i < 10; ++i)
        nomi << LabRiga[size_t(primo + i)]->text();
    return nomi;
}

void FimpostaSTVoti::Command4_Click()
{
    if (!sedeInUso())
        return;
    // Stripe moves not yet saved would be lost when the panel closes and reloads the facsimile.
    SalvaPosizioni();
    mostraPannello(true);
    db::Recordset &layout = aperto(m.RstStampaVoti);
    // All twenty rows are hidden first, and only the rows in use for each page are shown again.
    for (auto *l : LabRiga)
        l->hide();
    for (int i = 0; i < Intero16(RigheP2) && i < 10; ++i) {
        LabRiga[i]->setText(layout.value(PrimoCampoPag2 + i).toString());
        LabRiga[i]->show();
    }
    for (int i = 0; i < RigheP3 && i < 10; ++i) {
        LabRiga[10 + i]->setText(layout.value(PrimoCampoPag3 + i).toString());
        LabRiga[10 + i]->show();
    }
    // The count of optional subjects is recomputed from the names just loaded into the list.
    ControlloNrMaxMatOpz();
}

void FimpostaSTVoti::Command5_Click()
{
    if (!sedeInUso())
        return;
    // A name typed for an added subject and not clicked yet is not left behind.
    if (!Text1->isHidden())
        registraAltraDisciplina();
    // The list's names are written over the record's subject fields for the rows in use only.
    db::Recordset &layout = aperto(m.RstStampaVoti);
    const int righeP2 = std::min<int>(Intero16(RigheP2), 10);
    const int righeP3 = std::min<int>(RigheP3, 10);
    const QStringList pag2 = nomiElenco(0, righeP2);
    const QStringList pag3 = nomiElenco(10, righeP3);
    layout.edit();
    for (int i = 0; i < pag2.size(); ++i)
        layout.setValue(PrimoCampoPag2 + i, pag2[i]);
    for (int i = 0; i < pag3.size(); ++i)
        layout.setValue(PrimoCampoPag3 + i, pag3[i]);
    layout.update();

    // "si" if either page lists the exact name in Religione; it is stored in the site's record as
    // well as in m.Religio.
    m.Religio = pag2.contains(Religione) || pag3.contains(Religione) ? QStringLiteral("si") : QStringLiteral("no");
    db::Recordset &sede = aperto(m.RstScuola);
    sede.edit();
    sede.setValue(QStringLiteral("religio"), m.Religio);
    sede.update();

    ControlloNrMaxMatOpz();

    // The pupils' optional subjects, read apart so that the pupil shown elsewhere stays current.
    bool superato = false, raggiunto = false, alunni = false;
    // Only with a class and the evaluations database open; each pupil row of the current term
    // gives a number of optional subjects, and null counts are skipped.
    if (!m.NomeClasse.isEmpty() && m.DBValutazioni) {
        auto righe = m.DBValutazioni->openRecordset(QStringLiteral("SELECT nummatopz FROM ")
                                                        + db::quoteClassTable(m.NomeClasse)
                                                        + QStringLiteral(" WHERE quadrimestre = ?"),
                                                    {m.NrTriQua});
        for (; !righe->eof(); righe->moveNext()) {
            alunni = true;
            const QVariant n = righe->value(0);
            if (n.isNull())
                continue;
            superato = superato || n.toInt() > m.NrMaxMatOpz;
            raggiunto = raggiunto || n.toInt() == m.NrMaxMatOpz;
        }
    }
    // The first warning comes when pupils exist but none has as many optional subjects as the
    // maximum, nor more. For example, a maximum of 2 with pupils at 0 and 1 triggers it; no pupil
    // rows gives no warning.
    if (alunni && !superato && !raggiunto)
        m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: al momento NON risulta che nella classe ") + m.NomeClasse
                                + QStringLiteral(" ci sia un alunno che frequenta ") + LabMatOpz->text()
                                + (NumeroIniziale(LabMatOpz->text()) < 2 ? QStringLiteral(" materia opzionale...")
                                                                         : QStringLiteral(" materie opzionali...")));
    if (superato)
        m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: al momento risulta che nella classe ") + m.NomeClasse
                                + QStringLiteral(" ci sia almeno un alunno al quale è stato assegnato un numero di mat. "
                                                 "opzionali superiore a quello indicato qui. Uno dei 2 dati è da "
                                                 "correggere."));
    layout.edit();
    // The counted maximum is stored after the warnings, so a count that a pupil exceeds is still
    // written.
    layout.setValue(QStringLiteral("p3r11"), m.NrMaxMatOpz);
    layout.update();

    // Reloading puts the stored names on the facsimile stripes before the panel is closed.
    CaricaPosizioni();
    for (auto *l : LabRiga)
        l->impostaSfondo(coloreNormale());
    mostraPannello(false);
    CaricaImpostazioniStampa(m);
}

void FimpostaSTVoti::Text1_Click()
{
    if (sedeInUso())
        registraAltraDisciplina();
}

// The first click into the empty box is the one that starts the typing: it names nothing.
void FimpostaSTVoti::registraAltraDisciplina()
{
    // An empty or blank box writes nothing.
    const QString nome = Text1->text().trimmed();
    if (nome.isEmpty())
        return;
    LabRiga[size_t(RigaElenco)]->setText(nome);
    db::Recordset &layout = aperto(m.RstStampaVoti);
    layout.edit();
    // The name goes into matnuova1 or matnuova2 depending on which other-subject entry was picked
    // in Combo1; with any other value only the list row changes.
    if (AltraDisciplina == 1)
        layout.setValue(QStringLiteral("matnuova1"), nome);
    else if (AltraDisciplina == 2)
        layout.setValue(QStringLiteral("matnuova2"), nome);
    layout.update();
}

void FimpostaSTVoti::Option3_Click(int indice)
{
    if (!sedeInUso())
        return;
    if (indice == 0) {
        // "NO" fixes the offset at 0 and locks the box; "SI'" re-reads the stored offset, so a
        // value typed before choosing "NO" is not brought back.
        m.StampaNomeOpz = 0;
        Text1Y->setEnabled(false);
        Text1Y->setText(QStringLiteral("0"));
    } else {
        m.StampaNomeOpz = 1;
        Text1Y->setEnabled(true);
        Text1Y->setText(numero(aperto(m.RstStampaVoti).value(QStringLiteral("opzposyyy"))));
    }
    Option3[size_t(indice)]->setChecked(true);
}

void FimpostaSTVoti::Command2_Click()
{
    if (!sedeInUso())
        return;
    // The subject list, open when the window is closed (its "Menù" is disabled meanwhile), is stored
    // as closing it stores it, with a name typed and not clicked yet.
    if (Frame1->isVisible())
        Command5_Click();
    // Hidden only once saved: a layout that cannot be written stays in the window, moves included.
    SalvaPosizioni();
    // hide is reached only if SalvaPosizioni returned: a database error thrown there leaves the
    // window open.
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}

void FimpostaSTVoti::CmdEsco_Click()
{
    if (sedeInUso())
        SalvaPosizioni();
    ChiudiProgramma(m);
}

void FimpostaSTVoti::Combo2_Click()
{
    if (!sedeInUso())
        return;
    // One pick sets both pages to n rows, because page 3 may not have more rows than page 2.
    const int n = int(NumeroIniziale(Combo2->currentText()));
    RigheP2 = n;
    RigheP3 = qint16(n);
    Combo3->setCurrentText(Combo2->currentText());
    // The new tops of page 2 replace the positions of the visible stripes, and every stored offset
    // is recomputed from them, so the rows are saved as laid out rather than as null.
    const QList<double> tops = RigheUniformi(n);
    for (int i = 0; i < 11; ++i) {
        Labriga1[i]->setVisible(i < tops.size());
        if (i < tops.size())
            m_yP2[i] = tops[i];
    }
    for (int i = 0; i < 10; ++i)
        YRigheP2[i] = m_yP2[i] - ScostamentoRighe;
    disponi();
    // Combo3Clic then lays out page 3 with the same count, writes the default names and saves.
    Combo3Clic();
}

void FimpostaSTVoti::Combo3_Click()
{
    if (!sedeInUso())
        return;
    // The count in force on page 2, not what its box may show typed over it.
    const double pagina3 = NumeroIniziale(Combo3->currentText());
    // For example, with 7 rows on page 2, picking 8 for page 3 is refused and the box goes back to
    // the current page 3 count.
    if (RigheP2.toDouble() >= pagina3) {
        Combo3Clic();
        return;
    }
    m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: il numero di discipline di pagina 3 NON può essere superiore a "
                                           "quello di pagina 2. Se hai un numero dispari di materie, il numero maggiore "
                                           "deve stare a pag. 2."));
    Combo3->setCurrentText(QString::number(RigheP3));
}

void FimpostaSTVoti::Combo3Clic()
{
    // Trusts the count in Combo3, so callers must have checked it against page 2 first.
    RigheP3 = Intero16(NumeroIniziale(Combo3->currentText()));
    const QList<double> tops = RigheUniformi(RigheP3);
    for (int i = 0; i < 11; ++i) {
        LabRiga2[i]->setVisible(i < tops.size());
        if (i < tops.size())
            m_yP3[i] = tops[i];
    }
    // Only the offsets of rows in use are recomputed; the others keep their earlier values.
    for (int i = 0; i < RigheP3 && i < 10; ++i)
        YRigheP3[i] = m_yP3[i] - ScostamentoRighe;
    disponi();
    MostraMaterie();
    m.Risposta = ui::MsgBox(QStringLiteral("poiché hai cambiato il N° di righe, DOVRAI cliccare su 'Togli, aggiungi "
                                           "discipline e/o modifica ordine' per sincronizzare tutto"));
}

void FimpostaSTVoti::MostraMaterie()
{
    // The default subject names for the school grade and page 2's count replace the stripe texts
    // when such a list exists; if not, the names stay.
    if (const auto elenco = ElencoPredefinito(m.GradoScuola, Intero16(RigheP2))) {
        for (int i = 0; i < elenco->pagina2.size(); ++i)
            Labriga1[i]->setText(elenco->pagina2[i]);
        for (int i = 0; i < elenco->pagina3.size(); ++i)
            LabRiga2[i]->setText(elenco->pagina3[i]);
    }
    m.Religio = QStringLiteral("no");
    // m.Religio is reset to "no" before the layout is saved.
    SalvaPosizioni();
}

void FimpostaSTVoti::LabRiga_Click(int indice)
{
    if (!sedeInUso())
        return;
    // A name typed for the previous row is stored before another row is selected.
    if (!Text1->isHidden())
        registraAltraDisciplina();
    for (auto *l : LabRiga)
        l->impostaSfondo(coloreNormale());
    LabRiga[size_t(indice)]->impostaSfondo(ciano());
    // The highlighted row is the one that Combo1 and the other-subject box write into.
    RigaElenco = qint16(indice);
    Label16->hide();
    Text1->hide();
}

void FimpostaSTVoti::Combo1_Click()
{
    if (!sedeInUso())
        return;
    Text1->hide();
    Label16->hide();
    const QString nome = Combo1->currentText();
    // The picked name goes into the selected row at once, the placeholder of an other subject
    // included.
    LabRiga[size_t(RigaElenco)]->setText(nome);
    if (nome == QLatin1String("(Altra disciplina 1)") || nome == QLatin1String("(Altra disciplina 2)")) {
        Text1->clear();
        Text1->show();
        Label16->show();
        // The entry's last characters decide which matnuova field registraAltraDisciplina writes.
        AltraDisciplina = nome.endsWith(QLatin1String("1)")) ? 1 : 2;
    } else if (nome.startsWith(QLatin1String("(Opzionale "))) {
        // "(Opzionale " is 11 characters, so mid(11, 1) is the character after the space:
        // "(Opzionale 3)" shows "3".
        LabMatOpz->setText(nome.mid(11, 1));
        if (const auto promemoria = PromemoriaOpzionale(nome))
            m.Risposta = ui::MsgBox(*promemoria);
    }
}

void FimpostaSTVoti::ControlloNrMaxMatOpz()
{
    const int righeP2 = Intero16(RigheP2);
    // Recounted from all ten rows of each half, with each page's count of rows in use passed
    // along.
    m.NrMaxMatOpz = qint16(ContaOpzionali(nomiElenco(0, 10), righeP2, nomiElenco(10, 10), RigheP3));
    LabMatOpz->setText(QString::number(m.NrMaxMatOpz));
}

void FimpostaSTVoti::LabColonna_Click(int k)
{
    // Selecting a column changes no data, so it needs no site check; it clears the row highlight
    // and marks the column in magenta.
    coloraRighe(coloreNormale());
    for (auto *c : LabColonna)
        c->impostaSfondo(verdeChiaro());
    ColonnaSelezionata = qint16(k);
    LabColonna[size_t(k)]->impostaSfondo(magentaChiaro());
    LabOriz->setText(QString::number(LetturaTroncata(m_xColonne[size_t(k)])));
    QPalette p = LabOriz->palette();
    p.setColor(QPalette::Window, magentaChiaro());
    LabOriz->setAutoFillBackground(true);
    LabOriz->setPalette(p);
}

void FimpostaSTVoti::cmdADestra_Click()
{
    if (!sedeInUso())
        return;
    const size_t c = size_t(ColonnaSelezionata);
    // Each click moves the column by PassoFacsimile millimetres. The stored offset subtracts
    // ScostamentoColonne, so a moved column is always saved as a number, never null.
    m_xColonne[c] += PassoFacsimile;
    XColonne[c] = m_xColonne[c] - ScostamentoColonne;
    LabOriz->setText(QString::number(LetturaArrotondata(m_xColonne[c])));
    disponi();
}

void FimpostaSTVoti::cmdASinistra_Click()
{
    if (!sedeInUso())
        return;
    const size_t c = size_t(ColonnaSelezionata);
    m_xColonne[c] -= PassoFacsimile;
    XColonne[c] = m_xColonne[c] - ScostamentoColonne;
    LabOriz->setText(QString::number(LetturaArrotondata(m_xColonne[c])));
    disponi();
}

void FimpostaSTVoti::Labriga1_Click(int i)
{
    // PaginaSelezionata is set before the mode check, so a click in "tutte insieme" mode still
    // records page 2 as the selected page.
    PaginaSelezionata = 1;
    if (ModoSpostamento == QLatin1String("TutteInsieme"))
        return;
    coloraRighe(coloreNormale());
    RigaSelezionata = qint16(i);
    Labriga1[size_t(i)]->impostaSfondo(azzurro());
    LabRiga2[size_t(i)]->impostaSfondo(azzurro());
    LabVer1->setText(QString::number(LetturaArrotondata(m_yP2[size_t(i)])));
}

void FimpostaSTVoti::LabRiga2_Click(int i)
{
    if (ModoSpostamento == QLatin1String("TutteInsieme"))
        return;
    PaginaSelezionata = 2;
    coloraRighe(coloreNormale());
    RigaSelezionata = qint16(i);
    // The same index is highlighted on both pages, because a single-row move in InBasso moves
    // both.
    Labriga1[size_t(i)]->impostaSfondo(azzurro());
    LabRiga2[size_t(i)]->impostaSfondo(azzurro());
    LabVer2->setText(QString::number(LetturaArrotondata(m_yP3[size_t(i)])));
}

void FimpostaSTVoti::spostaRiga(int pagina, int i, double d)
{
    // Index 10 is the eleventh stripe: it moves on screen but has no stored field to update.
    if (i < 0 || i > 10)
        return;
    if (pagina == 2) {
        m_yP2[size_t(i)] += d;
        if (i < 10)
            YRigheP2[size_t(i)] = m_yP2[size_t(i)] - ScostamentoRighe;
        // The reading shows the position of the page's first stripe, whichever stripe moved.
        LabVer1->setText(QString::number(LetturaArrotondata(m_yP2[0])));
    } else {
        m_yP3[size_t(i)] += d;
        if (i < 10)
            YRigheP3[size_t(i)] = m_yP3[size_t(i)] - ScostamentoRighe;
        LabVer2->setText(QString::number(LetturaArrotondata(m_yP3[0])));
    }
}

void FimpostaSTVoti::cmdInAlto_Click()
{
    if (!sedeInUso())
        return;
    if (ModoSpostamento == QLatin1String("TutteInsieme")) {
        // All rows in use on each page move together; the i < 11 bound also stops a count above 11
        // from going past the arrays.
        for (int i = 0; i < Intero16(RigheP2) && i < 11; ++i)
            spostaRiga(2, i, -PassoFacsimile);
        for (int i = 0; i < RigheP3 && i < 11; ++i)
            spostaRiga(3, i, -PassoFacsimile);
    } else if (ModoSpostamento == QLatin1String("UnaSola")) {
        // A single row moves only on the page last clicked; with no page selected, nothing moves
        // but the readings are refreshed.
        if (PaginaSelezionata == 1)
            spostaRiga(2, RigaSelezionata, -PassoFacsimile);
        else if (PaginaSelezionata == 2)
            spostaRiga(3, RigaSelezionata, -PassoFacsimile);
        LabVer1->setText(QString::number(LetturaArrotondata(m_yP2[size_t(RigaSelezionata)])));
        LabVer2->setText(QString::number(LetturaArrotondata(m_yP3[size_t(RigaSelezionata)])));
    }
    disponi();
}

void FimpostaSTVoti::cmdInBasso_Click()
{
    if (!sedeInUso())
        return;
    if (ModoSpostamento == QLatin1String("TutteInsieme")) {
        for (int i = 0; i < Intero16(RigheP2) && i < 11; ++i)
            spostaRiga(2, i, PassoFacsimile);
        for (int i = 0; i < RigheP3 && i < 11; ++i)
            spostaRiga(3, i, PassoFacsimile);
    } else if (ModoSpostamento == QLatin1String("UnaSola")) {
        // Moving down in single mode shifts the selected row on both pages.
        spostaRiga(2, RigaSelezionata, PassoFacsimile);
        spostaRiga(3, RigaSelezionata, PassoFacsimile);
        LabVer1->setText(QString::number(LetturaArrotondata(m_yP2[size_t(RigaSelezionata)])));
        LabVer2->setText(QString::number(LetturaArrotondata(m_yP3[size_t(RigaSelezionata)])));
    }
    disponi();
}

void FimpostaSTVoti::Option1_Click(int k)
{
    // Changing mode clears the column selection and its magenta reading, since the move buttons
    // now act on rows.
    for (auto *c : LabColonna)
        c->impostaSfondo(verdeChiaro());
    QPalette p = LabOriz->palette();
    p.setColor(QPalette::Window, verdeChiaro());
    LabOriz->setPalette(p);
    coloraRighe(coloreNormale());
    if (k == 0) {
        ModoSpostamento = QStringLiteral("UnaSola");
        // In single mode, the first stripe of each page is highlighted to start with.
        Labriga1[0]->impostaSfondo(azzurro());
        LabRiga2[0]->impostaSfondo(azzurro());
    } else {
        ModoSpostamento = QStringLiteral("TutteInsieme");
        coloraRighe(azzurro());
    }
}
