/*
 * Builds the report-card sheet window. creaControlli makes the widgets, disponiControlli places
 * them and collegaEventi wires them, in that order, because each step uses the members the
 * previous one filled. The window owns a CriteriMedieSede, Criteri, loaded once at construction,
 * and an in-memory sheet, m_foglio, which the grade boxes and the judgement box write into on
 * every change. The keypad, criteria and orientation frames sit beside the sheet and start hidden.
 * FoglioDiStampa is a second instance used for printing while the screen window shows something
 * else; FoglioCheStampa and StampaAttestatoDalGiudizio choose between the two.
 */
#include "grades/fstampafoglio.h"

#include "platform/ui/clickable_label.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "grades/orientation.h"
#include "grades/window_helpers.h"
#include "print/print_setup.h"
#include "shared/state.h"
#include "shared/window_events.h"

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

ui::EtichettaCliccabile *cliccabile(QWidget *padre, const QString &nome, const QString &testo = QString())
{
    // Creates a clickable label under padre, named through ui::Nominato like the plain labels.
    return ui::Nominato(new ui::EtichettaCliccabile(testo, padre), nome);
}

} // namespace

FStampaFoglio::FStampaFoglio(Modscheda2 &m)
    : Criteri(m), m(m)
{
    setObjectName(QStringLiteral("FStampaFoglio"));
    setWindowTitle(QStringLiteral("Valutazioni disciplinari"));
    creaControlli();
    disponiControlli();
    collegaEventi();

    // Window load.
    ui::OccupaSchermo(*this, 600);
    // The three side frames start hidden and appear only when their buttons are used.
    Frame2->hide();
    Frame3->hide();
    Frame1->hide();
    // Criteri is loaded only after the criteria labels exist, because mostraCriteri and
    // coloraCaselle then read its state into them.
    Criteri.carica();
    mostraCriteri();
    mostraTasti();
    coloraCaselle();
}

void FStampaFoglio::creaControlli()
{
    LabTit = ui::Etichetta(this, QStringLiteral("LabTit"));
    LabNomeScuola = ui::Etichetta(this, QStringLiteral("LabNomeScuola"));
    LabIndir = ui::Etichetta(this, QStringLiteral("LabIndir"));
    Label9 = ui::Etichetta(this, QStringLiteral("Label9"));
    LabDirSco = ui::Etichetta(this, QStringLiteral("LabDirSco"));
    Label6 = ui::Etichetta(this, QStringLiteral("Label6"));
    LabAnno = ui::Etichetta(this, QStringLiteral("LabAnno"));
    LabQuad = ui::Etichetta(this, QStringLiteral("LabQuad"));
    LabAlunno = ui::Etichetta(this, QStringLiteral("LabAlunno"));
    LabClasse = ui::Etichetta(this, QStringLiteral("LabClasse"));
    LabSezione = ui::Etichetta(this, QStringLiteral("LabSezione"));
    Label3 = ui::Etichetta(this, QStringLiteral("Label3"), QStringLiteral("Anno scolastico"));
    Label4 = ui::Etichetta(this, QStringLiteral("Label4"), QStringLiteral("VALUTAZIONI DEL"));
    Label5 = ui::Etichetta(this, QStringLiteral("Label5"), QStringLiteral("Classe"));
    Label10 = ui::Etichetta(this, QStringLiteral("Label10"), QStringLiteral("Sezione"));
    Label2 = ui::Etichetta(this, QStringLiteral("Label2"),
                           QStringLiteral("IL DIRIGENTE SCOLASTICO") + QString(50, QLatin1Char(' '))
                               + QStringLiteral("Firma di uno dei genitori"));
    // The title and school name use a larger bold font; the term and pupil data are plain bold.
    for (QLabel *l : {LabTit, LabNomeScuola})
        ui::Grassetto(l, 12);
    for (QLabel *l : {LabAlunno, LabAnno, LabQuad, Label6, LabClasse, LabSezione})
        ui::Grassetto(l);
    for (QLabel *l : {LabTit, LabNomeScuola, LabIndir, Label9})
        l->setAlignment(Qt::AlignHCenter);

    // Each sheet row gets one label and one grade box, at the same index as m_foglio.righe, which
    // the textChanged handlers write into.
    for (int i = 0; i < NumeroRigheFoglio; ++i) {
        Label7.push_back(ui::Etichetta(this, QStringLiteral("Label7_%1").arg(i)));
        Text1.push_back(ui::Nominato(new QLineEdit(this), QStringLiteral("Text1_%1").arg(i)));
        Text1.back()->setMaxLength(15); // the width of a grade field
    }
    Label13 = ui::Etichetta(this, QStringLiteral("Label13"), QStringLiteral("Giudizio globale:"));
    TxtGiudizio = ui::Nominato(new QPlainTextEdit(this), QStringLiteral("TxtGiudizio"));
    m_giudizio = print::BozzaGiudizio(TxtGiudizio);
    Label8 = ui::Etichetta(this, QStringLiteral("Label8"), QStringLiteral("Media ="));
    // LabMedia is the only clickable mean; LabMediaComp is a plain label.
    LabMedia = cliccabile(this, QStringLiteral("LabMedia"));
    Label17 = ui::Etichetta(this, QStringLiteral("Label17"), QStringLiteral("Media compensata ="));
    LabMediaComp = ui::Etichetta(this, QStringLiteral("LabMediaComp"));
    ui::Grassetto(LabMedia);
    ui::Grassetto(LabMediaComp);
    Label1 = ui::Etichetta(this, QStringLiteral("Label1"),
                           QStringLiteral("Per inserire i voti: cliccare su 'Inserisco i voti (e si avvia la procedura "
                                          "automatica). Per MODIFICARLI, selezionare la casella grigia e scrivere il "
                                          "voto con la tastiera,  quindi cliccare su Salva i voti."));
    Label1->setWordWrap(true);

    CmdInseriscoVoti = ui::Pulsante(this, QStringLiteral("CmdInseriscoVoti"), QStringLiteral("Inserisco i voti"));
    CmdSalvaVoti =
        ui::Pulsante(this, QStringLiteral("CmdSalvaVoti"), QStringLiteral("SALVA i voti (ma non stampare)"));
    CMDSTAMPA = ui::Pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("STAMPA (Attestato o Scheda)"));
    Command7 = ui::Pulsante(this, QStringLiteral("Command7"),
                            QStringLiteral("Stampa in sequenza tutta la classe (attestati o schede)"));
    CmdMedieVoti = ui::Pulsante(this, QStringLiteral("CmdMedieVoti"),
                                QStringLiteral("Modifica criteri di calcolo delle medie dei voti"));
    CmdAlPREC = ui::Pulsante(this, QStringLiteral("CmdAlPREC"), QStringLiteral("<<Alunno Precedente"));
    CmdAlSEG = ui::Pulsante(this, QStringLiteral("CmdAlSEG"), QStringLiteral("Alunno>> Seguente"));
    CmdScrittura = ui::Pulsante(this, QStringLiteral("CmdScrittura"), QStringLiteral("Menù"));
    CmdEsco = ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"));

    Frame2 = ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Tastierino dei voti"));
    for (int i = 0; i < TastierinoVoti::NumeroTasti; ++i)
        CmdVoto.push_back(ui::Pulsante(Frame2, QStringLiteral("CmdVoto_%1").arg(i), QString()));
    CMDLetterale = ui::Pulsante(Frame2, QStringLiteral("CMDLetterale"), QStringLiteral("Letterale"));
    CmdNumerico = ui::Pulsante(Frame2, QStringLiteral("CmdNumerico"), QStringLiteral("Numerico"));
    Label16 = ui::Etichetta(Frame2, QStringLiteral("Label16"));
    ui::Grassetto(Label16);

    Frame3 = ui::Cornice(this, QStringLiteral("Frame3"), QStringLiteral("Calcolo delle medie"));
    // There is one clickable label per criteria index, matching the indexes of Criteri's flags.
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i)
        Label25.push_back(cliccabile(Frame3, QStringLiteral("Label25_%1").arg(i)));
    Label26 = ui::Etichetta(Frame3, QStringLiteral("Label26"),
                            QStringLiteral("Clicca sulle discipline che vuoi escludere dal calcolo delle medie (o su "
                                           "quelle escluse che vuoi reinserire nel calcolo)"));
    Label30 = ui::Etichetta(Frame3, QStringLiteral("Label30"),
                            QStringLiteral("Le discipline INCLUSE nel calcolo hanno lo sfondo di colore arancione. "
                                           "Quelle eventualmente ESCLUSE sono girgie."));
    Label29 = ui::Etichetta(Frame3, QStringLiteral("Label29"),
                            QStringLiteral(" (La media compensata è calcolata moltiplicando x 3 i voti di Italiano e "
                                           "Matematica)"));
    for (QLabel *l : {Label26, Label30, Label29})
        l->setWordWrap(true);
    CmdOKmedie = ui::Pulsante(Frame3, QStringLiteral("CmdOKmedie"), QStringLiteral("OK, chiudi e salva"));

    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Giudizio orientativo"));
    Text2 = ui::Nominato(new QPlainTextEdit(Frame1), QStringLiteral("Text2"));
    m_consiglio = CasellaArchivio(Text2, QStringLiteral("Consiglio orientativo"));
    List1 = ui::Nominato(new QListWidget(Frame1), QStringLiteral("List1"));
    List1->addItems(TipiScuola());
    const QStringList &frasi = FrasiOrientamento();
    // Pointers to the six fields let one loop create each label and store it in its member. This
    // loop and the one in collegaEventi read frasi[0] to frasi[5], so FrasiOrientamento must hold
    // at least six phrases.
    ui::EtichettaCliccabile **etichetteFrasi[] = {&Label11, &Label12, &Label14, &Label15, &Label27, &Label28};
    const char *nomiFrasi[] = {"Label11", "Label12", "Label14", "Label15", "Label27", "Label28"};
    for (int i = 0; i < 6; ++i) {
        *etichetteFrasi[i] = cliccabile(Frame1, QString::fromLatin1(nomiFrasi[i]), frasi[i]);
        (*etichetteFrasi[i])->setWordWrap(true);
        // The phrase labels get a light yellow background.
        ImpostaSfondo(*etichetteFrasi[i], colori::GialloChiaro);
    }
    Label18 = ui::Etichetta(Frame1, QStringLiteral("Label18"),
                            QStringLiteral("Si può anche digitare o modificare il testo con la tastiera."));
    Command6 = ui::Pulsante(Frame1, QStringLiteral("Command6"), QStringLiteral("<<Alunno Precedente"));
    Command5 = ui::Pulsante(Frame1, QStringLiteral("Command5"), QStringLiteral("Alunno>> Seguente"));
    Command3 = ui::Pulsante(Frame1, QStringLiteral("Command3"), QStringLiteral("Cancella tutto"));
    Command2 = ui::Pulsante(Frame1, QStringLiteral("Command2"), QStringLiteral("OK, chiudi"));

    Framebocciato = ui::Cornice(this, QStringLiteral("Framebocciato"), QStringLiteral("Ammissione e frequenza"));
    CmdAmmesso = ui::Pulsante(Framebocciato, QStringLiteral("CmdAmmesso"), QStringLiteral("Ammesso"));
    CmdNONAmmesso = ui::Pulsante(Framebocciato, QStringLiteral("CmdNONAmmesso"), QStringLiteral("NON ammesso"));
    Command1 = ui::Pulsante(Framebocciato, QStringLiteral("Command1"), QStringLiteral("Frequenza lez. NON legale"));
    LabFinale = ui::Etichetta(Framebocciato, QStringLiteral("LabFinale"));
    LabFinale->setWordWrap(true);
}

void FStampaFoglio::disponiControlli()
{
    // The school on the left, term and pupil on the right: the height goes to the rows.
    auto *scuola = new QVBoxLayout;
    // The four school labels are stacked in one column.
    for (QLabel *l : {LabTit, LabNomeScuola, LabIndir, Label9})
        scuola->addWidget(l);
    auto *periodo = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, LabAnno, Label4, LabQuad, Label6})
        periodo->addWidget(w);
    periodo->addStretch();
    auto *alunno = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LabAlunno, Label5, LabClasse, Label10, LabSezione})
        alunno->addWidget(w);
    alunno->addStretch();
    auto *datiAlunno = new QVBoxLayout;
    datiAlunno->addStretch();
    datiAlunno->addLayout(periodo);
    datiAlunno->addLayout(alunno);
    auto *intestazione = new QHBoxLayout;
    intestazione->addLayout(scuola, 3);
    intestazione->addLayout(datiAlunno, 2);

    // Row i in column i mod 3 and on line i div 3; the means to the right of the last line.
    auto *righe = new QGridLayout;
    righe->setVerticalSpacing(2);
    for (int i = 0; i < NumeroRigheFoglio; ++i) {
        Label7[i]->setWordWrap(true);
        // Each box is capped at the width of the longest grade text plus two spaces, measured in
        // the box's own font.
        Text1[i]->setMaximumWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("Non Sufficiente  ")));
        righe->addWidget(Label7[i], i / 3, 2 * (i % 3));
        righe->addWidget(Text1[i], i / 3, 2 * (i % 3) + 1);
    }
    // Only the label columns 0, 2 and 4 stretch, so the grade boxes keep their width.
    for (int colonna = 0; colonna < 3; ++colonna)
        righe->setColumnStretch(2 * colonna, 1);
    righe->addWidget(Label8, 7, 2, Qt::AlignRight);
    righe->addWidget(LabMedia, 7, 3);
    righe->addWidget(Label17, 8, 2, Qt::AlignRight);
    righe->addWidget(LabMediaComp, 8, 3);

    auto *finale = new QHBoxLayout(Framebocciato);
    for (QPushButton *b : {CmdAmmesso, CmdNONAmmesso, Command1})
        finale->addWidget(b);
    finale->addWidget(LabFinale, 1);

    auto *foglio = new QVBoxLayout;
    foglio->addLayout(intestazione);
    foglio->addLayout(righe);
    foglio->addWidget(Label13);
    foglio->addWidget(TxtGiudizio, 1);
    foglio->addWidget(Framebocciato);
    foglio->addWidget(Label2);
    foglio->addWidget(LabDirSco);

    auto *tasti = new QGridLayout(Frame2);
    for (int i = 0; i < TastierinoVoti::NumeroTasti; ++i)
        tasti->addWidget(CmdVoto[i], i / 3, i % 3);
    tasti->addWidget(CMDLetterale, 6, 0);
    tasti->addWidget(CmdNumerico, 6, 1);
    tasti->addWidget(Label16, 7, 0, 1, 3);

    auto *criteri = new QGridLayout(Frame3);
    criteri->setVerticalSpacing(2);
    criteri->addWidget(Label26, 0, 0, 1, 3);
    const int righeCriteri = (CriteriMedieSede::NumeroEtichette + 2) / 3;
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i)
        criteri->addWidget(Label25[i], 1 + i % righeCriteri, i / righeCriteri);
    // The notes and the OK button follow the last label line and span all three columns.
    criteri->addWidget(Label30, 1 + righeCriteri, 0, 1, 3);
    criteri->addWidget(Label29, 2 + righeCriteri, 0, 1, 3);
    criteri->addWidget(CmdOKmedie, 3 + righeCriteri, 0, 1, 3);

    auto *orientamento = new QGridLayout(Frame1);
    orientamento->addWidget(Text2, 0, 0, 1, 2);
    ui::EtichettaCliccabile *frasi[] = {Label11, Label12, Label14, Label15, Label27, Label28};
    for (int i = 0; i < 6; ++i)
        orientamento->addWidget(frasi[i], 1 + i, 0);
    orientamento->addWidget(List1, 1, 1, 6, 1);
    orientamento->addWidget(Label18, 7, 0, 1, 2);
    auto *pulsantiOrientamento = new QGridLayout;
    pulsantiOrientamento->addWidget(Command6, 0, 0);
    pulsantiOrientamento->addWidget(Command5, 0, 1);
    pulsantiOrientamento->addWidget(Command3, 1, 0);
    pulsantiOrientamento->addWidget(Command2, 1, 1);
    orientamento->addLayout(pulsantiOrientamento, 8, 0, 1, 2);

    // Keypad, criteria and orientation advice beside the sheet, each shown when wanted.
    auto *laterale = new QVBoxLayout;
    // Only Frame1 takes extra height; the final stretch keeps the other two frames compact.
    laterale->addWidget(Frame2);
    laterale->addWidget(Frame3);
    laterale->addWidget(Frame1, 1);
    laterale->addStretch();

    auto *centro = new QHBoxLayout;
    centro->addLayout(foglio, 1);
    centro->addLayout(laterale);

    auto *lavoro = new QHBoxLayout;
    for (QPushButton *b : {CmdInseriscoVoti, CmdSalvaVoti, CmdMedieVoti, CMDSTAMPA, Command7})
        lavoro->addWidget(b);
    lavoro->addStretch();
    auto *spostamenti = new QHBoxLayout;
    for (QPushButton *b : {CmdAlPREC, CmdAlSEG, CmdScrittura, CmdEsco})
        spostamenti->addWidget(b);
    spostamenti->addWidget(Label1, 1);
    spostamenti->addStretch(); // keeps the buttons small when the hint is hidden

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(centro, 1);
    tutto->addLayout(lavoro);
    tutto->addLayout(spostamenti);
}

void FStampaFoglio::collegaEventi()
{
    for (int i = 0; i < NumeroRigheFoglio; ++i)
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString &testo) {
            // Each box writes straight into its in-memory row. textChanged also fires on
            // programmatic setText, so filling the boxes updates m_foglio too.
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
    connect(CMDSTAMPA, &QPushButton::clicked, this, &FStampaFoglio::CMDSTAMPA_Click);
    connect(Command7, &QPushButton::clicked, this, &FStampaFoglio::Command7_Click);
    for (int i = 0; i < CriteriMedieSede::NumeroEtichette; ++i)
        connect(Label25[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { Label25_Click(i); });
    connect(CmdOKmedie, &QPushButton::clicked, this, &FStampaFoglio::CmdOKmedie_Click);
    connect(LabMedia, &ui::EtichettaCliccabile::clicked, this, &FStampaFoglio::LabMedia_Click);

    // Ammesso and NON ammesso share one handler and differ only by the flag.
    connect(CmdAmmesso, &QPushButton::clicked, this, [this] { CmdAmmesso_Click(true); });
    connect(CmdNONAmmesso, &QPushButton::clicked, this, [this] { CmdAmmesso_Click(false); });
    connect(Command1, &QPushButton::clicked, this, &FStampaFoglio::Command1_Click);

    const QStringList &frasi = FrasiOrientamento();
    ui::EtichettaCliccabile *etichetteFrasi[] = {Label11, Label12, Label14, Label15, Label27, Label28};
    for (int i = 0; i < 6; ++i)
        connect(etichetteFrasi[i], &ui::EtichettaCliccabile::clicked, this,
                [this, frase = frasi[i]] { Text2->setPlainText(frase); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *voce) {
        // A clicked school type is appended after a space, so clicking two types in turn joins
        // them into one line.
        Text2->setPlainText(Text2->toPlainText() + QLatin1Char(' ') + voce->text());
    });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        const QString testo = Text2->toPlainText();
        // Text past LunghezzaMassimaConsiglio is replaced with LimitaConsiglio's result and the
        // cursor moved to the end. setPlainText emits textChanged again, so this handler re-enters
        // with the shortened text.
        if (testo.size() > LunghezzaMassimaConsiglio) {
            Text2->setPlainText(LimitaConsiglio(testo));
            Text2->moveCursor(QTextCursor::End);
        }
    });
    // The clear button acts on the advice box directly, with no handler in this window.
    connect(Command3, &QPushButton::clicked, Text2, &QPlainTextEdit::clear);
    connect(Command5, &QPushButton::clicked, this, [this] { spostaConsiglio(true); });
    connect(Command6, &QPushButton::clicked, this, [this] { spostaConsiglio(false); });
    connect(Command2, &QPushButton::clicked, this, &FStampaFoglio::Command2_Click);
    // Clicked on, the advice box not typed in shows the advice as the other windows stored it.

    connect(CmdScrittura, &QPushButton::clicked, this, &FStampaFoglio::CmdScrittura_Click);
    ChiudiComeMenu(*this, *CmdScrittura);
    connect(CmdEsco, &QPushButton::clicked, this, &FStampaFoglio::CmdEsco_Click);
    AllAttivazione(*this, [this] { seguiArchivio(); });
    // The databases opened again (an import may have brought other values): the same.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FStampaFoglio::seguiArchivio);
}

void PreparaStampaFoglio(Modscheda2 &m, Foglio foglio)
{
    // Reaches the state's FStampaFoglio through m.finestra and forwards the request to it.
    m.finestra<FStampaFoglio>().PreparaStampaFoglio(foglio);
}

bool FStampaFoglio::MostraAltroChe(const std::optional<RigaMostrata> &alunno) const
{
    // A hidden window shows nothing, so it never counts as showing something else.
    if (!isVisible())
        return false;
    // The answer is true when the orientation frame is open, when either side has no pupil, or
    // when LoStessoAlunno finds two different pupils. Only the same pupil on the plain sheet gives
    // false.
    return Frame1->isVisibleTo(this) || !m_alunno || !alunno || !LoStessoAlunno(m, *m_alunno, *alunno);
}

FoglioDiStampa::FoglioDiStampa(Modscheda2 &m)
    : FStampaFoglio(m)
{
    // The different object name lets the printing instance be told apart from the screen one.
    setObjectName(QStringLiteral("FoglioDiStampa"));
}

FStampaFoglio &FoglioCheStampa(Modscheda2 &m)
{
    // The printing instance is used only when it already exists and StampaInCorso holds; otherwise
    // the screen window is returned.
    if (FoglioDiStampa *f = m.finestraSeCreata<FoglioDiStampa>(); f && f->StampaInCorso())
        return *f;
    return m.finestra<FStampaFoglio>();
}

void StampaAttestatoDalGiudizio(Modscheda2 &m)
{
    FStampaFoglio &schermo = m.finestra<FStampaFoglio>();
    // The screen window prints directly only when it shows this very pupil on the plain sheet.
    // Otherwise the separate FoglioDiStampa instance is prepared, and what the user sees is left
    // as it is.
    FStampaFoglio &foglio = schermo.MostraAltroChe(RigaCorrente(m.NomeClasse, m.RstAlunni.get()))
                                ? static_cast<FStampaFoglio &>(m.finestra<FoglioDiStampa>())
                                : schermo;
    // The sheet is prepared as Foglio::Nascosto before CMDSTAMPA_Click prints it.
    foglio.PreparaStampaFoglio(Foglio::Nascosto);
    foglio.CMDSTAMPA_Click();
}
