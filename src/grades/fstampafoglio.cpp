#include "grades/fstampafoglio.h"

#include "platform/ui/clickable_label.h"
#include "platform/ui/screen.h"
#include "grades/orientation.h"
#include "grades/window_helpers.h"
#include "print/print_setup.h"
#include "shared/state.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace voti;

namespace {

QLabel *etichetta(QWidget *padre, const char *nome, const QString &testo = QString())
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

ui::EtichettaCliccabile *cliccabile(QWidget *padre, const QString &nome, const QString &testo = QString())
{
    auto *l = new ui::EtichettaCliccabile(testo, padre);
    l->setObjectName(nome);
    return l;
}

QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QGroupBox *cornice(QWidget *padre, const char *nome, const QString &titolo = QString())
{
    auto *g = new QGroupBox(titolo, padre);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

void grassetto(QLabel *l, int punti = 0)
{
    QFont f = l->font();
    f.setBold(true);
    if (punti > 0)
        f.setPointSize(punti);
    l->setFont(f);
}

} // namespace

FStampaFoglio::FStampaFoglio(Modscheda2 &m)
    : Criteri(m), m(m)
{
    setObjectName(QStringLiteral("FStampaFoglio"));
    creaControlli();
    disponiControlli();
    collegaEventi();

    // Window load.
    ui::OccupaSchermo(*this, 600);
    Frame2->hide();
    Frame3->hide();
    Frame1->hide();
    Criteri.carica();
    mostraCriteri();
    mostraTasti();
    coloraCaselle();
}

void FStampaFoglio::creaControlli()
{
    LabTit = etichetta(this, "LabTit");
    LabNomeScuola = etichetta(this, "LabNomeScuola");
    LabIndir = etichetta(this, "LabIndir");
    Label9 = etichetta(this, "Label9");
    LabDirSco = etichetta(this, "LabDirSco");
    Label6 = etichetta(this, "Label6");
    LabAnno = etichetta(this, "LabAnno");
    LabQuad = etichetta(this, "LabQuad");
    LabAlunno = etichetta(this, "LabAlunno");
    LabClasse = etichetta(this, "LabClasse");
    LabSezione = etichetta(this, "LabSezione");
    Label3 = etichetta(this, "Label3", QStringLiteral("Anno scolastico"));
    Label4 = etichetta(this, "Label4", QStringLiteral("VALUTAZIONI DEL"));
    Label5 = etichetta(this, "Label5", QStringLiteral("Classe"));
    Label10 = etichetta(this, "Label10", QStringLiteral("Sezione"));
    Label2 = etichetta(this, "Label2", QStringLiteral("IL DIRIGENTE SCOLASTICO") + QString(50, QLatin1Char(' '))
                                          + QStringLiteral("Firma di uno dei genitori"));
    for (QLabel *l : {LabTit, LabNomeScuola})
        grassetto(l, 12);
    for (QLabel *l : {LabAlunno, LabAnno, LabQuad, Label6, LabClasse, LabSezione})
        grassetto(l);
    for (QLabel *l : {LabTit, LabNomeScuola, LabIndir, Label9})
        l->setAlignment(Qt::AlignHCenter);

    for (int i = 0; i < NumeroRigheFoglio; ++i) {
        Label7.push_back(etichetta(this, "Label7"));
        Label7.back()->setObjectName(QStringLiteral("Label7_%1").arg(i));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(15); // the width of a grade field
        Text1.push_back(box);
    }
    Label13 = etichetta(this, "Label13", QStringLiteral("Giudizio globale:"));
    TxtGiudizio = new QPlainTextEdit(this);
    TxtGiudizio->setObjectName(QStringLiteral("TxtGiudizio"));
    Label8 = etichetta(this, "Label8", QStringLiteral("Media ="));
    LabMedia = cliccabile(this, QStringLiteral("LabMedia"));
    Label17 = etichetta(this, "Label17", QStringLiteral("Media compensata ="));
    LabMediaComp = etichetta(this, "LabMediaComp");
    grassetto(LabMedia);
    grassetto(LabMediaComp);
    Label1 = etichetta(this, "Label1",
                       QStringLiteral("Per inserire i voti: cliccare su 'Inserisco i voti (e si avvia la procedura "
                                      "automatica). Per MODIFICARLI, selezionare la casella grigia e scrivere il voto "
                                      "con la tastiera,  quindi cliccare su Salva i voti."));
    Label1->setWordWrap(true);

    CmdInseriscoVoti = pulsante(this, "CmdInseriscoVoti", QStringLiteral("Inserisco i voti"));
    CmdSalvaVoti = pulsante(this, "CmdSalvaVoti", QStringLiteral("SALVA i voti (ma non stampare)"));
    CMDSTAMPA = pulsante(this, "CMDSTAMPA", QStringLiteral("STAMPA (Attestato o Scheda)"));
    Command7 = pulsante(this, "Command7", QStringLiteral("Stampa in sequenza tutta la classe (attestati o schede)"));
    CmdMedieVoti = pulsante(this, "CmdMedieVoti", QStringLiteral("Modifica criteri di calcolo delle medie dei voti"));
    CmdAlPREC = pulsante(this, "CmdAlPREC", QStringLiteral("<<Alunno Precedente"));
    CmdAlSEG = pulsante(this, "CmdAlSEG", QStringLiteral("Alunno>> Seguente"));
    CmdScrittura = pulsante(this, "CmdScrittura", QStringLiteral("Menù"));
    CmdEsco = pulsante(this, "CmdEsco", QStringLiteral("Esco"));

    Frame2 = cornice(this, "Frame2");
    for (int i = 0; i < TastierinoVoti::NumeroTasti; ++i) {
        auto *b = new QPushButton(Frame2);
        b->setObjectName(QStringLiteral("CmdVoto_%1").arg(i));
        CmdVoto.push_back(b);
    }
    CMDLetterale = pulsante(Frame2, "CMDLetterale", QStringLiteral("Letterale"));
    CmdNumerico = pulsante(Frame2, "CmdNumerico", QStringLiteral("Numerico"));
    Label16 = etichetta(Frame2, "Label16");
    grassetto(Label16);

    Frame3 = cornice(this, "Frame3", QStringLiteral("Calcolo delle medie"));
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i)
        Label25.push_back(cliccabile(Frame3, QStringLiteral("Label25_%1").arg(i)));
    Label26 = etichetta(Frame3, "Label26",
                        QStringLiteral("Clicca sulle discipline che vuoi escludere dal calcolo delle medie (o su quelle "
                                       "escluse che vuoi reinserire nel calcolo)"));
    Label30 = etichetta(Frame3, "Label30",
                        QStringLiteral("Le discipline INCLUSE nel calcolo hanno lo sfondo di colore arancione. Quelle "
                                       "eventualmente ESCLUSE sono girgie."));
    Label29 = etichetta(Frame3, "Label29",
                        QStringLiteral(" (La media compensata è calcolata moltiplicando x 3 i voti di Italiano e "
                                       "Matematica)"));
    for (QLabel *l : {Label26, Label30, Label29})
        l->setWordWrap(true);
    CmdOKmedie = pulsante(Frame3, "CmdOKmedie", QStringLiteral("OK, chiudi e salva"));

    Frame1 = cornice(this, "Frame1", QStringLiteral("Giudizio orientativo"));
    Text2 = new QPlainTextEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->addItems(TipiScuola());
    const QStringList &frasi = FrasiOrientamento();
    ui::EtichettaCliccabile **etichetteFrasi[] = {&Label11, &Label12, &Label14, &Label15, &Label27, &Label28};
    const char *nomiFrasi[] = {"Label11", "Label12", "Label14", "Label15", "Label27", "Label28"};
    for (int i = 0; i < 6; ++i) {
        *etichetteFrasi[i] = cliccabile(Frame1, QString::fromLatin1(nomiFrasi[i]), frasi[i]);
        (*etichetteFrasi[i])->setWordWrap(true);
        ImpostaSfondo(*etichetteFrasi[i], colori::GialloChiaro);
    }
    Label18 = etichetta(Frame1, "Label18", QStringLiteral("Si può anche digitare o modificare il testo con la tastiera."));
    Command6 = pulsante(Frame1, "Command6", QStringLiteral("<<Alunno Precedente"));
    Command5 = pulsante(Frame1, "Command5", QStringLiteral("Alunno>> Seguente"));
    Command3 = pulsante(Frame1, "Command3", QStringLiteral("Cancella tutto"));
    Command2 = pulsante(Frame1, "Command2", QStringLiteral("OK, chiudi"));

    Framebocciato = cornice(this, "Framebocciato");
    CmdAmmesso = pulsante(Framebocciato, "CmdAmmesso", QStringLiteral("Ammesso"));
    CmdNONAmmesso = pulsante(Framebocciato, "CmdNONAmmesso", QStringLiteral("NON ammesso"));
    Command1 = pulsante(Framebocciato, "Command1", QStringLiteral("Frequenza lez. NON legale"));
    LabFinale = etichetta(Framebocciato, "LabFinale");
    LabFinale->setWordWrap(true);
}

void FStampaFoglio::disponiControlli()
{
    auto *intestazione = new QVBoxLayout;
    for (QLabel *l : {LabTit, LabNomeScuola, LabIndir, Label9})
        intestazione->addWidget(l);
    auto *periodo = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, LabAnno, Label4, LabQuad, Label6})
        periodo->addWidget(w);
    periodo->addStretch();
    auto *alunno = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LabAlunno, Label5, LabClasse, Label10, LabSezione})
        alunno->addWidget(w);
    alunno->addStretch();
    intestazione->addLayout(periodo);
    intestazione->addLayout(alunno);

    // Row i in column i mod 3 and on line i div 3; the means to the right of the last line.
    auto *righe = new QGridLayout;
    for (int i = 0; i < NumeroRigheFoglio; ++i) {
        Label7[i]->setMinimumWidth(160);
        Text1[i]->setMaximumWidth(140);
        righe->addWidget(Label7[i], i / 3, 2 * (i % 3));
        righe->addWidget(Text1[i], i / 3, 2 * (i % 3) + 1);
    }
    righe->addWidget(Label8, 7, 2, Qt::AlignRight);
    righe->addWidget(LabMedia, 7, 3);
    righe->addWidget(Label17, 8, 2, Qt::AlignRight);
    righe->addWidget(LabMediaComp, 8, 3);

    auto *tasti = new QGridLayout(Frame2);
    for (int i = 0; i < TastierinoVoti::NumeroTasti; ++i)
        tasti->addWidget(CmdVoto[i], i / 3, i % 3);
    tasti->addWidget(CMDLetterale, 6, 0);
    tasti->addWidget(CmdNumerico, 6, 1);
    tasti->addWidget(Label16, 7, 0, 1, 3);

    auto *criteri = new QGridLayout(Frame3);
    criteri->addWidget(Label26, 0, 0, 1, 2);
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i)
        criteri->addWidget(Label25[i], 1 + i % 11, i / 11);
    criteri->addWidget(Label30, 12, 0, 1, 2);
    criteri->addWidget(Label29, 13, 0, 1, 2);
    criteri->addWidget(CmdOKmedie, 14, 0, 1, 2);

    auto *orientamento = new QGridLayout(Frame1);
    orientamento->addWidget(Text2, 0, 0, 1, 2);
    ui::EtichettaCliccabile *frasi[] = {Label11, Label12, Label14, Label15, Label27, Label28};
    for (int i = 0; i < 6; ++i)
        orientamento->addWidget(frasi[i], 1 + i, 0);
    orientamento->addWidget(List1, 1, 1, 6, 1);
    orientamento->addWidget(Label18, 7, 0, 1, 2);
    auto *pulsantiOrientamento = new QHBoxLayout;
    for (QPushButton *b : {Command6, Command5, Command3, Command2})
        pulsantiOrientamento->addWidget(b);
    orientamento->addLayout(pulsantiOrientamento, 8, 0, 1, 2);

    auto *laterale = new QVBoxLayout;
    laterale->addWidget(Frame2);
    laterale->addWidget(Frame3);
    laterale->addWidget(Frame1);
    laterale->addStretch();

    auto *foglio = new QVBoxLayout;
    foglio->addLayout(righe);
    foglio->addWidget(Label13);
    foglio->addWidget(TxtGiudizio, 1);
    auto *centro = new QHBoxLayout;
    centro->addLayout(foglio, 3);
    centro->addLayout(laterale, 2);

    auto *finale = new QHBoxLayout(Framebocciato);
    for (QPushButton *b : {CmdAmmesso, CmdNONAmmesso, Command1})
        finale->addWidget(b);
    finale->addWidget(LabFinale, 1);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {CmdInseriscoVoti, CmdSalvaVoti, CMDSTAMPA, Command7, CmdMedieVoti, CmdAlPREC, CmdAlSEG,
                           CmdScrittura, CmdEsco})
        pulsanti->addWidget(b);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(intestazione);
    tutto->addLayout(centro, 1);
    tutto->addWidget(Framebocciato);
    tutto->addWidget(Label2);
    tutto->addWidget(LabDirSco);
    tutto->addLayout(pulsanti);
    tutto->addWidget(Label1);
}

void FStampaFoglio::collegaEventi()
{
    for (int i = 0; i < NumeroRigheFoglio; ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString &testo) {
            m_foglio.righe[i].voto = testo;
        });
    connect(TxtGiudizio, &QPlainTextEdit::textChanged, this,
            [this] { m_foglio.giudizio = TxtGiudizio->toPlainText(); });
    connect(CmdInseriscoVoti, &QPushButton::clicked, this, &FStampaFoglio::CmdInseriscoVoti_Click);
    for (int i = 0; i < TastierinoVoti::NumeroTasti; ++i)
        connect(CmdVoto[i], &QPushButton::clicked, this, [this, i] { CmdVoto_Click(i); });
    connect(CMDLetterale, &QPushButton::clicked, this, &FStampaFoglio::CMDLetterale_Click);
    connect(CmdNumerico, &QPushButton::clicked, this, &FStampaFoglio::CmdNumerico_Click);
    connect(CmdSalvaVoti, &QPushButton::clicked, this, &FStampaFoglio::CmdSalvaVoti_Click);
    connect(CmdAlSEG, &QPushButton::clicked, this, &FStampaFoglio::CmdAlSEG_Click);
    connect(CmdAlPREC, &QPushButton::clicked, this, &FStampaFoglio::CmdAlPREC_Click);
    connect(CmdMedieVoti, &QPushButton::clicked, this, &FStampaFoglio::CmdMedieVoti_Click);
    // The report-card road; the certificate road (mode 9) is not part of the program yet.
    connect(CMDSTAMPA, &QPushButton::clicked, this, [this] { print::StampaSchedaDaFoglio(this->m); });
    connect(Command7, &QPushButton::clicked, this, [this] { print::StampaClasseDaFoglio(this->m); });
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i)
        connect(Label25[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { Label25_Click(i); });
    connect(CmdOKmedie, &QPushButton::clicked, this, &FStampaFoglio::CmdOKmedie_Click);
    connect(LabMedia, &ui::EtichettaCliccabile::clicked, this, &FStampaFoglio::LabMedia_Click);

    connect(CmdAmmesso, &QPushButton::clicked, this, [this] { CmdAmmesso_Click(true); });
    connect(CmdNONAmmesso, &QPushButton::clicked, this, [this] { CmdAmmesso_Click(false); });
    connect(Command1, &QPushButton::clicked, this, &FStampaFoglio::Command1_Click);

    const QStringList &frasi = FrasiOrientamento();
    ui::EtichettaCliccabile *etichetteFrasi[] = {Label11, Label12, Label14, Label15, Label27, Label28};
    for (int i = 0; i < 6; ++i)
        connect(etichetteFrasi[i], &ui::EtichettaCliccabile::clicked, this,
                [this, frase = frasi[i]] { Text2->setPlainText(frase); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *voce) {
        Text2->setPlainText(Text2->toPlainText() + QLatin1Char(' ') + voce->text());
    });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        const QString testo = Text2->toPlainText();
        if (testo.size() > LunghezzaMassimaConsiglio) {
            Text2->setPlainText(LimitaConsiglio(testo));
            Text2->moveCursor(QTextCursor::End);
        }
    });
    connect(Command3, &QPushButton::clicked, Text2, &QPlainTextEdit::clear);
    connect(Command5, &QPushButton::clicked, this, [this] { spostaConsiglio(true); });
    connect(Command6, &QPushButton::clicked, this, [this] { spostaConsiglio(false); });
    connect(Command2, &QPushButton::clicked, this, &FStampaFoglio::Command2_Click);

    connect(CmdScrittura, &QPushButton::clicked, this, &FStampaFoglio::CmdScrittura_Click);
    connect(CmdEsco, &QPushButton::clicked, this, &FStampaFoglio::CmdEsco_Click);
}

void PreparaStampaFoglio(Modscheda2 &m)
{
    m.finestra<FStampaFoglio>().PreparaStampaFoglio();
}
