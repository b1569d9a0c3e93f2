#include "classes/class_frames.h"

#include "platform/ui/clickable_label.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QColor Arancione(0xFF, 0x80, 0x00);
const QColor Bianco(0xFF, 0xFF, 0xFF);

template <class W> W *nominato(W *widget, const char *nome)
{
    widget->setObjectName(QLatin1String(nome));
    return widget;
}

QComboBox *elenco(const char *nome, const QStringList &voci, QWidget *parent)
{
    auto *combo = nominato(new QComboBox(parent), nome);
    combo->addItems(voci);
    combo->setCurrentIndex(-1);
    return combo;
}

QStringList sezioni()
{
    QStringList lettere;
    for (char c = 'A'; c <= 'O'; ++c)
        lettere.append(QString(QLatin1Char(c)));
    return lettere;
}

QStringList numeriAlunni()
{
    QStringList numeri = {QStringLiteral("1")};
    for (int n = 10; n <= 39; ++n)
        numeri.append(QString::number(n));
    return numeri;
}

QPushButton *pulsante(const char *nome, const QString &didascalia, QWidget *parent)
{
    return nominato(new QPushButton(didascalia, parent), nome);
}

} // namespace

QStringList AnniScolastici(int primoAnno)
{
    const QDate oggi = QDate::currentDate();
    const int annoCorrente = oggi.month() >= 9 ? oggi.year() : oggi.year() - 1;
    QStringList anni;
    for (int anno = primoAnno; anno <= std::max(2019, annoCorrente + 2); ++anno)
        anni.append(QStringLiteral("%1_%2").arg(anno).arg((anno + 1) % 100, 2, 10, QLatin1Char('0')));
    return anni;
}

FrameSceltaClasse::FrameSceltaClasse(QWidget *parent)
    : QGroupBox(QStringLiteral("Scegli qui sotto la CLASSE"), parent),
      Combo12(elenco("Combo12", AnniScolastici(2006), this)),
      ComboCLASSI(elenco("ComboCLASSI", {}, this)),
      Label20(nominato(new QLabel(QStringLiteral("Scegli il Tri-Quadrimestre: "), this), "Label20")),
      Label21(nominato(new ui::EtichettaCliccabile(QStringLiteral("1°"), this), "Label21")),
      Label22(nominato(new ui::EtichettaCliccabile(QStringLiteral("2°"), this), "Label22")),
      Label23(nominato(new ui::EtichettaCliccabile(QStringLiteral("3°"), this), "Label23")),
      CmdClasse(pulsante("CmdClasse", QStringLiteral("OK"), this)),
      Command1(pulsante("Command1", QStringLiteral("Menù"), this))
{
    setObjectName(QStringLiteral("Frame8"));
    segnaTermine(0);

    auto *termini = new QHBoxLayout;
    termini->addWidget(Label20);
    for (QLabel *etichetta : {Label21, Label22, Label23}) {
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setFrameShape(QFrame::Box);
        etichetta->setMinimumWidth(40);
        termini->addWidget(etichetta);
    }
    termini->addStretch();
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(CmdClasse);
    pulsanti->addWidget(Command1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Combo12);
    layout->addWidget(ComboCLASSI);
    layout->addLayout(termini);
    layout->addStretch();
    layout->addLayout(pulsanti);
}

ui::EtichettaCliccabile *FrameSceltaClasse::etichettaTermine(int termine) const
{
    switch (termine) {
    case 1: return Label21;
    case 2: return Label22;
    case 3: return Label23;
    default: return nullptr;
    }
}

void FrameSceltaClasse::segnaTermine(int termine)
{
    for (int t = 1; t <= 3; ++t)
        etichettaTermine(t)->impostaSfondo(t == termine ? Arancione : Bianco);
}

FrameNuovaClasse::FrameNuovaClasse(QWidget *parent)
    : QGroupBox(QStringLiteral("Crea Nuova CLASSE"), parent),
      Label18(nominato(new QLabel(QStringLiteral("Inserisci in archivio la Classe:") + QString(24, QLatin1Char(' ')) +
                                      QStringLiteral("Sezione:") + QString(23, QLatin1Char(' ')) +
                                      QStringLiteral("Anno:"),
                                  this),
                       "Label18")),
      Combo5(elenco("Combo5", {"1", "2", "3", "4", "5"}, this)),
      Combo6(elenco("Combo6", sezioni(), this)),
      Combo4(elenco("Combo4", AnniScolastici(2006), this)),
      Label19(nominato(new QLabel(QStringLiteral("Numero di alunni:"), this), "Label19")),
      Combo14(elenco("Combo14", numeriAlunni(), this)),
      CmdNuovaClasse(pulsante("CmdNuovaClasse", QStringLiteral("OK"), this)),
      Command2(pulsante("Command2", QStringLiteral("Menù"), this))
{
    setObjectName(QStringLiteral("Frame7"));
    CmdNuovaClasse->setEnabled(false);

    auto *scelte = new QHBoxLayout;
    for (QComboBox *combo : {Combo5, Combo6, Combo4})
        scelte->addWidget(combo);
    auto *alunni = new QHBoxLayout;
    alunni->addWidget(Label19);
    alunni->addWidget(Combo14);
    alunni->addStretch();
    alunni->addWidget(CmdNuovaClasse);
    alunni->addWidget(Command2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label18);
    layout->addLayout(scelte);
    layout->addLayout(alunni);
    layout->addStretch();
}

void FrameNuovaClasse::impostaGrado(const QString &gradoScuola)
{
    Combo5->clear();
    if (gradoScuola == QLatin1String("Scuola Secondaria di I grado"))
        Combo5->addItems({"1", "2", "3"});
    else if (gradoScuola == QLatin1String("Scuola Primaria"))
        Combo5->addItems({"1", "2", "3", "4", "5"});
    Combo5->setCurrentIndex(-1);
}

FramePromozione::FramePromozione(QWidget *parent)
    : QGroupBox(QStringLiteral("Sposta TUTTI gli alunni di una classe, alla classe superiore."), parent),
      Label16(nominato(new QLabel(QStringLiteral("Gli alunni dell'attuale (scegli la classe -->)"), this), "Label16")),
      Combo7(elenco("Combo7", {"1", "2", "3", "4"}, this)),
      Label3(nominato(new QLabel(QStringLiteral("nella sezione:"), this), "Label3")),
      Combo9(elenco("Combo9", sezioni(), this)),
      Combo8(elenco("Combo8", AnniScolastici(2007), this)),
      Label17(nominato(new QLabel(QStringLiteral("Essa diventa la "), this), "Label17")),
      LabClasseSup(nominato(new QLabel(this), "LabClasseSup")),
      LabSezSup(nominato(new QLabel(this), "LabSezSup")),
      LabAnnoSup(nominato(new QLabel(this), "LabAnnoSup")),
      Frame14(nominato(new QGroupBox(this), "Frame14")),
      Option1{nominato(new QRadioButton(QStringLiteral("Copia anche Mat Opz"), Frame14), "Option1_0"),
              nominato(new QRadioButton(QStringLiteral("NON copiare Mat Opz"), Frame14), "Option1_1")},
      Label24(nominato(new QLabel(QStringLiteral("Se è giusto, clicca su  OK"), this), "Label24")),
      CmdTrasferClasse(pulsante("CmdTrasferClasse", QStringLiteral("OK"), this)),
      Command4(pulsante("Command4", QStringLiteral("Menù"), this))
{
    setObjectName(QStringLiteral("Frame9"));
    Option1[1]->setChecked(true);
    auto *opzioni = new QHBoxLayout(Frame14);
    for (QRadioButton *opzione : Option1)
        opzioni->addWidget(opzione);

    auto *classe = new QHBoxLayout;
    classe->addWidget(Label16);
    classe->addWidget(Combo7);
    classe->addWidget(new QLabel(QStringLiteral("saranno spostati alla classe sup."), this));
    classe->addStretch();
    auto *destinazione = new QHBoxLayout;
    destinazione->addWidget(Label3);
    destinazione->addWidget(Combo9);
    destinazione->addWidget(new QLabel(QStringLiteral("per l'anno scolastico:"), this));
    destinazione->addWidget(Combo8);
    destinazione->addStretch();
    auto *risultato = new QHBoxLayout;
    for (QLabel *etichetta : {Label17, LabClasseSup, LabSezSup, LabAnnoSup})
        risultato->addWidget(etichetta);
    risultato->addStretch();
    auto *conferma = new QHBoxLayout;
    conferma->addWidget(Label24);
    conferma->addStretch();
    conferma->addWidget(CmdTrasferClasse);
    conferma->addWidget(Command4);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(classe);
    layout->addLayout(destinazione);
    layout->addLayout(risultato);
    layout->addWidget(Frame14);
    layout->addLayout(conferma);
    layout->addStretch();
}

FrameEliminazione::FrameEliminazione(QWidget *parent)
    : QGroupBox(QStringLiteral("Eliminazione DEFINITIVA di una o più classi dall'archivio"), parent),
      Label1(nominato(new QLabel(QStringLiteral("Scegli la CLASSE da ELIMINARE ------>"), this), "Label1")),
      Combo10(elenco("Combo10", {}, this)),
      CmdEliminaclassi(pulsante("CmdEliminaclassi", QStringLiteral("ELIMINA"), this)),
      Command5(pulsante("Command5", QStringLiteral("Menù"), this))
{
    setObjectName(QStringLiteral("Frame4"));
    CmdEliminaclassi->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128);"));
    CmdEliminaclassi->setEnabled(false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo10, 1);
    layout->addWidget(CmdEliminaclassi);
    layout->addWidget(Command5);
}

FrameClassi::FrameClassi(QWidget *parent)
    : QGroupBox(QStringLiteral("Gestione classi"), parent),
      Frame8(new FrameSceltaClasse(this)),
      Frame7(new FrameNuovaClasse(this)),
      Frame9(new FramePromozione(this)),
      Frame4(new FrameEliminazione(this))
{
    setObjectName(QStringLiteral("Frame2"));
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    for (QGroupBox *frame : std::initializer_list<QGroupBox *>{Frame8, Frame7, Frame9, Frame4})
        layout->addWidget(frame);
    layout->addStretch();
    mostraSolo(nullptr);
}

void FrameClassi::mostraSolo(QGroupBox *frame)
{
    for (QGroupBox *f : std::initializer_list<QGroupBox *>{Frame8, Frame7, Frame9, Frame4})
        f->setVisible(f == frame);
}

void FrameClassi::impostaClassi(const QStringList &classi)
{
    for (QComboBox *combo : {Frame8->ComboCLASSI, Frame4->Combo10, Frame9->Combo7}) {
        combo->clear();
        combo->addItems(classi);
        combo->setCurrentIndex(-1);
    }
}

FrameAlunno::FrameAlunno(QWidget *parent)
    : QGroupBox(QStringLiteral("Seleziona un ALUNNO nella lista"), parent),
      ComboALUNNI(elenco("ComboALUNNI", {}, this)),
      CmdAlunnoScelto(pulsante("CmdAlunnoScelto", QStringLiteral("OK, ho fatto"), this)),
      CmdAnnulla(pulsante("CmdAnnulla", QStringLiteral("Annulla"), this))
{
    setObjectName(QStringLiteral("Frame12"));
    setAutoFillBackground(true);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(CmdAlunnoScelto);
    pulsanti->addWidget(CmdAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ComboALUNNI);
    layout->addLayout(pulsanti);
    layout->addStretch();
}
