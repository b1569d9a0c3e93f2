/*
 * Builds the class-management frames of the main window and the pupil chooser. Each constructor
 * creates its named controls, lays them out and leaves every list with no entry chosen; the window
 * that owns them fills the lists and connects the buttons. FrameClassi stacks the four class
 * frames and shows at most one of them through mostraSolo, and impostaClassi gives its three class
 * lists the same names. OccupaGenitore attaches a helper, owned by the frame, that keeps the frame
 * sized over its parent and scales its font with the parent's height. AnniScolastici gives the
 * school-year codes the year lists are filled from.
 */
#include "classes/class_frames.h"

#include "platform/ui/clickable_label.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QColor Arancione(0xFF, 0x80, 0x00);
const QColor Bianco(0xFF, 0xFF, 0xFF);

// Every list starts with no entry chosen (index -1), so nothing counts as picked until the user
// chooses; the combo belongs to the given parent widget.
QComboBox *elenco(const char *nome, const QStringList &voci, QWidget *parent)
{
    auto *combo = ui::Nominato(new QComboBox(parent), QLatin1String(nome));
    combo->addItems(voci);
    combo->setCurrentIndex(-1);
    return combo;
}

// The sections "A" through "O", fifteen letters in all.
QStringList sezioni()
{
    QStringList lettere;
    for (char c = 'A'; c <= 'O'; ++c)
        lettere.append(QString(QLatin1Char(c)));
    return lettere;
}

// Pupil counts offered: "1", then "10" through "39", thirty-one entries.
QStringList numeriAlunni()
{
    QStringList numeri = {QStringLiteral("1")};
    for (int n = 10; n <= 39; ++n)
        numeri.append(QString::number(n));
    return numeri;
}

// The frame's buttons at its bottom right, below whatever room is left, with what tells about
// them on their left.
void pulsantiInFondo(QVBoxLayout *layout, std::initializer_list<QPushButton *> pulsanti, QWidget *avviso = nullptr)
{
    // The outer stretch pushes the button row to the bottom of the frame; the stretch inside the
    // row pushes the warning and the buttons to the right.
    layout->addStretch();
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    if (avviso)
        riga->addWidget(avviso);
    for (QPushButton *p : pulsanti)
        riga->addWidget(p);
    layout->addLayout(riga);
}

// Lays a frame out over its parent whenever the parent changes size.
class SegueGenitore : public QObject {
public:
    // The frame must already have a parent, whose events are filtered. The helper is the frame's
    // QObject child and is deleted with it. The base point size is the application font's at
    // construction, not the frame's own.
    SegueGenitore(QWidget &frame, const QMargins &margini)
        : QObject(&frame),
          m_frame(frame),
          m_margini(margini),
          m_punti(QApplication::font().pointSizeF())
    {
        frame.parentWidget()->installEventFilter(this);
        // Placed at once, so the frame fits before the parent's first resize.
        piazza();
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (oggetto == m_frame.parentWidget() && evento->type() == QEvent::Resize)
            piazza();
        // Returning false lets the resize still reach the parent itself.
        return false;
    }

private:
    // The text grows with the room, so that a large screen shows a frame to read, not an empty one.
    void piazza()
    {
        const QRect stanza = m_frame.parentWidget()->rect();
        m_frame.setGeometry(stanza.marginsRemoved(m_margini));
        QFont carattere = m_frame.font();
        // The factor is the parent's height over 700, kept between 1 and 2: a parent 1050 pixels
        // high gives 1.5 times the base size, one under 700 keeps the base size, and one of 1400
        // or more doubles it.
        carattere.setPointSizeF(m_punti * std::clamp(stanza.height() / AltezzaDiBase, 1.0, 2.0));
        m_frame.setFont(carattere);
    }

    // The main window's room on a 1366×768 screen.
    static constexpr double AltezzaDiBase = 700;

    QWidget &m_frame;
    const QMargins m_margini;
    const qreal m_punti;
};

} // namespace

void OccupaGenitore(QWidget &frame, const QMargins &margini)
{
    // Nothing needs to keep the helper: the frame, as its parent, deletes it.
    new SegueGenitore(frame, margini);
}

QStringList AnniScolastici(int primoAnno)
{
    const QDate oggi = QDate::currentDate();
    // From September on the school year is the calendar year; in earlier months it is the year
    // before, so March gives the calendar year minus one.
    const int annoCorrente = oggi.month() >= 9 ? oggi.year() : oggi.year() - 1;
    QStringList anni;
    // The list runs to two years after the current school year, and never stops before 2019. Each
    // code is the start year plus the next year's last two digits, zero-padded: 2009 gives
    // "2009_10" and 2099 gives "2099_00". A first year past the last gives an empty list.
    for (int anno = primoAnno; anno <= std::max(2019, annoCorrente + 2); ++anno)
        anni.append(QStringLiteral("%1_%2").arg(anno).arg((anno + 1) % 100, 2, 10, QLatin1Char('0')));
    return anni;
}

FrameSceltaClasse::FrameSceltaClasse(QWidget *parent)
    : QGroupBox(QStringLiteral("Scegli qui sotto la CLASSE"), parent),
      Combo12(elenco("Combo12", AnniScolastici(2006), this)),
      ComboCLASSI(elenco("ComboCLASSI", {}, this)),
      Label20(ui::Etichetta(this, QStringLiteral("Label20"), QStringLiteral("Scegli il Tri-Quadrimestre: "))),
      Label21(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("1°"), this), QStringLiteral("Label21"))),
      Label22(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("2°"), this), QStringLiteral("Label22"))),
      Label23(ui::Nominato(new ui::EtichettaCliccabile(QStringLiteral("3°"), this), QStringLiteral("Label23"))),
      CmdClasse(ui::Pulsante(this, QStringLiteral("CmdClasse"), QStringLiteral("OK"))),
      Command1(ui::Pulsante(this, QStringLiteral("Command1"), QStringLiteral("Menù")))
{
    setObjectName(QStringLiteral("Frame8"));
    // Term 0 matches no label, so all three term labels start white.
    segnaTermine(0);

    auto *termini = new QHBoxLayout;
    termini->addWidget(Label20);
    // Each term label is boxed, centred and at least 40 pixels wide, so it reads as a cell to
    // click.
    for (QLabel *etichetta : {Label21, Label22, Label23}) {
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setFrameShape(QFrame::Box);
        etichetta->setMinimumWidth(40);
        termini->addWidget(etichetta);
    }
    termini->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Combo12);
    layout->addWidget(ComboCLASSI);
    layout->addLayout(termini);
    pulsantiInFondo(layout, {CmdClasse, Command1});
}

ui::EtichettaCliccabile *FrameSceltaClasse::etichettaTermine(int termine) const
{
    // Any term other than 1 to 3 gives null; segnaTermine only asks for 1 to 3.
    switch (termine) {
    case 1: return Label21;
    case 2: return Label22;
    case 3: return Label23;
    default: return nullptr;
    }
}

void FrameSceltaClasse::segnaTermine(int termine)
{
    // A term outside 1 to 3, such as 0, matches no label and leaves all three white.
    for (int t = 1; t <= 3; ++t)
        etichettaTermine(t)->impostaSfondo(t == termine ? Arancione : Bianco);
}

FrameNuovaClasse::FrameNuovaClasse(QWidget *parent)
    : QGroupBox(QStringLiteral("Crea Nuova CLASSE"), parent),
      Label18(ui::Etichetta(this, QStringLiteral("Label18"),
                            QStringLiteral("Inserisci in archivio la Classe:") + QString(24, QLatin1Char(' ')) +
                                QStringLiteral("Sezione:") + QString(23, QLatin1Char(' ')) + QStringLiteral("Anno:"))),
      Combo5(elenco("Combo5", {"1", "2", "3", "4", "5"}, this)),
      Combo6(elenco("Combo6", sezioni(), this)),
      Combo4(elenco("Combo4", AnniScolastici(2006), this)),
      Label19(ui::Etichetta(this, QStringLiteral("Label19"), QStringLiteral("Numero di alunni:"))),
      Combo14(elenco("Combo14", numeriAlunni(), this)),
      CmdNuovaClasse(ui::Pulsante(this, QStringLiteral("CmdNuovaClasse"), QStringLiteral("OK"))),
      Command2(ui::Pulsante(this, QStringLiteral("Command2"), QStringLiteral("Menù")))
{
    setObjectName(QStringLiteral("Frame7"));
    // The new class's OK starts disabled, unlike the chooser's OK.
    CmdNuovaClasse->setEnabled(false);

    auto *scelte = new QHBoxLayout;
    for (QComboBox *combo : {Combo5, Combo6, Combo4})
        scelte->addWidget(combo);
    auto *alunni = new QHBoxLayout;
    alunni->addWidget(Label19);
    alunni->addWidget(Combo14);
    alunni->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label18);
    layout->addLayout(scelte);
    layout->addLayout(alunni);
    pulsantiInFondo(layout, {CmdNuovaClasse, Command2});
}

void FrameNuovaClasse::impostaGrado(const QString &gradoScuola)
{
    // Any grade other than the two named leaves the list empty. The comparison is exact, so a
    // different letter case or spacing in the grade also gives no entries.
    Combo5->clear();
    if (gradoScuola == QLatin1String("Scuola Secondaria di I grado"))
        Combo5->addItems({"1", "2", "3"});
    else if (gradoScuola == QLatin1String("Scuola Primaria"))
        Combo5->addItems({"1", "2", "3", "4", "5"});
    // Cleared again after filling, because adding items to an empty combo selects its first entry.
    Combo5->setCurrentIndex(-1);
}

FramePromozione::FramePromozione(QWidget *parent)
    : QGroupBox(QStringLiteral("Sposta TUTTI gli alunni di una classe, alla classe superiore."), parent),
      Label16(ui::Etichetta(this, QStringLiteral("Label16"),
                            QStringLiteral("Gli alunni dell'attuale (scegli la classe -->)"))),
      Combo7(elenco("Combo7", {"1", "2", "3", "4"}, this)),
      Label3(ui::Etichetta(this, QStringLiteral("Label3"), QStringLiteral("nella sezione:"))),
      Combo9(elenco("Combo9", sezioni(), this)),
      Combo8(elenco("Combo8", AnniScolastici(2007), this)),
      Label17(ui::Etichetta(this, QStringLiteral("Label17"), QStringLiteral("Essa diventa la "))),
      LabClasseSup(ui::Etichetta(this, QStringLiteral("LabClasseSup"))),
      LabSezSup(ui::Etichetta(this, QStringLiteral("LabSezSup"))),
      LabAnnoSup(ui::Etichetta(this, QStringLiteral("LabAnnoSup"))),
      Frame14(ui::Cornice(this, QStringLiteral("Frame14"), QStringLiteral("Materie opzionali"))),
      Option1{ui::Nominato(new QRadioButton(QStringLiteral("Copia anche Mat Opz"), Frame14),
                           QStringLiteral("Option1_0")),
              ui::Nominato(new QRadioButton(QStringLiteral("NON copiare Mat Opz"), Frame14),
                           QStringLiteral("Option1_1"))},
      Label24(ui::Etichetta(this, QStringLiteral("Label24"), QStringLiteral("Se è giusto, clicca su  OK"))),
      CmdTrasferClasse(ui::Pulsante(this, QStringLiteral("CmdTrasferClasse"), QStringLiteral("OK"))),
      Command4(ui::Pulsante(this, QStringLiteral("Command4"), QStringLiteral("Menù")))
{
    setObjectName(QStringLiteral("Frame9"));
    // Not copying the optional subjects is the default. Both radio buttons share Frame14 as
    // parent, so only one of them stays checked.
    Option1[1]->setChecked(true);
    auto *opzioni = new QHBoxLayout(Frame14);
    for (QRadioButton *opzione : Option1)
        opzioni->addWidget(opzione);

    auto *classe = new QHBoxLayout;
    classe->addWidget(Label16);
    classe->addWidget(Combo7);
    classe->addWidget(ui::Etichetta(this, QString(), QStringLiteral("saranno spostati alla classe sup.")));
    classe->addStretch();
    auto *destinazione = new QHBoxLayout;
    destinazione->addWidget(Label3);
    destinazione->addWidget(Combo9);
    destinazione->addWidget(ui::Etichetta(this, QString(), QStringLiteral("per l'anno scolastico:")));
    destinazione->addWidget(Combo8);
    destinazione->addStretch();
    auto *risultato = new QHBoxLayout;
    for (QLabel *etichetta : {Label17, LabClasseSup, LabSezSup, LabAnnoSup})
        risultato->addWidget(etichetta);
    risultato->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(classe);
    layout->addLayout(destinazione);
    layout->addLayout(risultato);
    layout->addWidget(Frame14);
    // Label24 sits on the buttons' left as the text that tells about them.
    pulsantiInFondo(layout, {CmdTrasferClasse, Command4}, Label24);
}

FrameEliminazione::FrameEliminazione(QWidget *parent)
    : QGroupBox(QStringLiteral("Eliminazione DEFINITIVA di una o più classi dall'archivio"), parent),
      Label1(ui::Etichetta(this, QStringLiteral("Label1"), QStringLiteral("Scegli la CLASSE da ELIMINARE ------>"))),
      Combo10(elenco("Combo10", {}, this)),
      CmdEliminaclassi(ui::Pulsante(this, QStringLiteral("CmdEliminaclassi"), QStringLiteral("ELIMINA"))),
      Command5(ui::Pulsante(this, QStringLiteral("Command5"), QStringLiteral("Menù")))
{
    setObjectName(QStringLiteral("Frame4"));
    // The delete button is tinted red and starts disabled.
    CmdEliminaclassi->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128);"));
    CmdEliminaclassi->setEnabled(false);
    auto *scelta = new QHBoxLayout;
    scelta->addWidget(Label1);
    // Stretch factor 1 gives the class list the rest of the row's width.
    scelta->addWidget(Combo10, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scelta);
    pulsantiInFondo(layout, {CmdEliminaclassi, Command5});
}

FrameClassi::FrameClassi(QWidget *parent)
    : QGroupBox(QStringLiteral("Gestione classi"), parent),
      Frame8(new FrameSceltaClasse(this)),
      Frame7(new FrameNuovaClasse(this)),
      Frame9(new FramePromozione(this)),
      Frame4(new FrameEliminazione(this))
{
    setObjectName(QStringLiteral("Frame2"));
    // The frame paints its own background, so what lies under it does not show through.
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    for (QGroupBox *frame : std::initializer_list<QGroupBox *>{Frame8, Frame7, Frame9, Frame4})
        layout->addWidget(frame);
    // No frame equals null, so all four class frames start hidden.
    mostraSolo(nullptr);
}

void FrameClassi::mostraSolo(QGroupBox *frame)
{
    // A frame that is not one of the four, or null, hides all of them.
    for (QGroupBox *f : std::initializer_list<QGroupBox *>{Frame8, Frame7, Frame9, Frame4})
        f->setVisible(f == frame);
}

void FrameClassi::impostaClassi(const QStringList &classi)
{
    // All three lists get the same names, in the given order; earlier entries are dropped and none
    // is left chosen.
    for (QComboBox *combo : {Frame8->ComboCLASSI, Frame4->Combo10, Frame9->Combo7}) {
        combo->clear();
        combo->addItems(classi);
        combo->setCurrentIndex(-1);
    }
}

FrameAlunno::FrameAlunno(QWidget *parent)
    : QGroupBox(QStringLiteral("Seleziona un ALUNNO nella lista"), parent),
      ComboALUNNI(elenco("ComboALUNNI", {}, this)),
      CmdAlunnoScelto(ui::Pulsante(this, QStringLiteral("CmdAlunnoScelto"), QStringLiteral("OK, ho fatto"))),
      CmdAnnulla(ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Annulla")))
{
    setObjectName(QStringLiteral("Frame12"));
    // Paints its own background, like Frame2, so what lies under it does not show through.
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ComboALUNNI);
    // Below the pupil list there is only the stretch, then the two buttons at the bottom right.
    pulsantiInFondo(layout, {CmdAlunnoScelto, CmdAnnulla});
}
