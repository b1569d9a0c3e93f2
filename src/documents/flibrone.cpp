/*
 * Shows and prints the secretary's register certificate for the pupils of the class rows in
 * RstAlunni. It uses either a minimal view (Frame1) or a complete view (Frame3) with one column
 * per term, and the choice is taken from FlagModello when the window opens. MuoviRst22 is the step
 * every move and print passes through: it takes the current row, checks the date, sex and overall
 * judgement, writes defaults into empty fields of that row, builds the view and renews the button
 * captions. Moves and prints first find the pupil again through Riporta. One print handler prints
 * either one pupil or, while StampaTuttaClasse is set by the other button, the rest of the class
 * from him.
 */
#include "documents/flibrone.h"

#include "documents/librone_print.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/stampanti.h"
#include "shared/exit.h"
#include "shared/print_questions.h"
#include "shared/row_loaders.h"
#include "shared/stored_text_box.h"
#include "shared/values.h"
#include "shared/state.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Appended to the messages about the second language, the address and the residence, whose
// defaults are written into the row.
const QString Avviso = QStringLiteral(" Verrà momentaneamente inserito un asterisco. Per aggiornare l'informazione usa "
                                      "il menù Gestione Alunni --> Aggiorna dati personali alunni.");

// The boxes only show; nothing typed here is stored.
QPlainTextEdit *casella(QWidget *genitore, const QString &nome)
{
    auto *t = ui::Nominato(new QPlainTextEdit(genitore), nome);
    t->setReadOnly(true);
    return t;
}

QListWidget *elenco(QWidget *genitore, const QString &nome)
{
    return ui::Nominato(new QListWidget(genitore), nome);
}

// An empty field of the current row gets its default at once, after the message.
void predefinito(Modscheda2 &m, const QString &campo, const QString &valore, const QString &messaggio)
{
    db::Recordset &alunno = aperto(m.RstAlunni);
    // Only an empty field gets the default; a value already stored is left as it is.
    if (!CampoVuoto(alunno.value(campo)))
        return;
    m.Risposta = ui::MsgBox(messaggio);
    // The default is written into the pupil's row at once, so the view built afterwards reads it.
    alunno.edit();
    alunno.setValue(campo, valore);
    alunno.update();
}

void chiediData(Modscheda2 &m)
{
    // Asks only when the date field is empty, and then goes on to set it.
    if (!CampoVuoto(aperto(m.RstAlunni).value(QStringLiteral("data"))))
        return;
    m.Risposta = ui::MsgBox(QStringLiteral(
        "Per questa classe non è stata inserita la data dello scrutinio. Clicca su OK per inserirla."));
    ImpostaDataScrutinio(m);
}

// The sex decides every sentence: a pupil without it is neither shown nor printed.
bool sessoIndicato(Modscheda2 &m)
{
    // On success the value is kept in SessoAlunno. When it is missing, SessoAlunno keeps its
    // previous value.
    const QVariant sex = aperto(m.RstAlunni).value(QStringLiteral("sex"));
    if (CampoVuoto(sex)) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai indicato se si tratta di Maschio o Femmina. Devi tornare al "
                                               "menù 'Gestione alunni' --> 'Aggiorna dati personali alunni'"));
        return false;
    }
    m.SessoAlunno = sex.toString();
    return true;
}

// Steps handed to Sposta. The first and the last row need no bof/eof correction.
void alPrimo(Modscheda2 &m) { aperto(m.RstAlunni).moveFirst(); }
void allUltimo(Modscheda2 &m) { aperto(m.RstAlunni).moveLast(); }

} // namespace

fLIBRONE::fLIBRONE(Modscheda2 &m)
    : Frame1(ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("Certificato per il librone della segreteria"))),
      Label1(ui::Etichetta(Frame1, QStringLiteral("Label1"), QStringLiteral("Classe    Sezione    Seconda lingua comunitaria"))),
      Label2(ui::Etichetta(Frame1, QStringLiteral("Label2"), QStringLiteral("Nome   nato a    il "))),
      Label3(ui::Etichetta(Frame1, QStringLiteral("Label3"), QStringLiteral("Residente a      in"))),
      Label4(ui::Etichetta(Frame1, QStringLiteral("Label4"), QStringLiteral("VALUTAZIONE FINALE"))),
      Label5(ui::Etichetta(Frame1, QStringLiteral("Label5"), QStringLiteral("Assenze: ..........."))),
      Label6(ui::Etichetta(Frame1, QStringLiteral("Label6"), QStringLiteral("Attestato: l'alunno è stato ammesso alla classe"))),
      Label15(ui::Etichetta(Frame1, QStringLiteral("Label15"), QStringLiteral("Validazione"))),
      Text1(casella(Frame1, QStringLiteral("Text1"))),
      Frame3(ui::Cornice(this, QStringLiteral("Frame3"), QStringLiteral("Certificato completo per il librone della segreteria"))),
      Label7(ui::Etichetta(Frame3, QStringLiteral("Label7"), QStringLiteral("Classe    Sezione    Seconda lingua comunitaria"))),
      Label8(ui::Etichetta(Frame3, QStringLiteral("Label8"), QStringLiteral("Nome   nato a    il "))),
      Label9(ui::Etichetta(Frame3, QStringLiteral("Label9"), QStringLiteral("Residente a      in"))),
      Label16(ui::Etichetta(Frame3, QStringLiteral("Label16"), QStringLiteral("1° T/Q"))),
      Label10(ui::Etichetta(Frame3, QStringLiteral("Label10"), QStringLiteral("2° T/Q"))),
      Label11(ui::Etichetta(Frame3, QStringLiteral("Label11"), QStringLiteral("3° T"))),
      Label13(ui::Etichetta(Frame3, QStringLiteral("Label13"), QStringLiteral("Attestato"))),
      Label12(ui::Etichetta(Frame3, QStringLiteral("Label12"), QStringLiteral("Validazione:"))),
      List1(elenco(Frame3, QStringLiteral("List1"))),
      List2(elenco(Frame3, QStringLiteral("List2"))),
      List3(elenco(Frame3, QStringLiteral("List3"))),
      Text2(casella(Frame3, QStringLiteral("Text2"))),
      Text3(casella(Frame3, QStringLiteral("Text3"))),
      Text4(casella(Frame3, QStringLiteral("Text4"))),
      CmdStampaOrienta(ui::Pulsante(this, QStringLiteral("CmdStampaOrienta"), QStringLiteral("Stampa certificato di"))),
      CmdStampatuttoOrient(ui::Pulsante(this, QStringLiteral("CmdStampatuttoOrient"),
                                        QStringLiteral("Stampa i certificati di TUTTA la CLASSE a partire da"))),
      Frame2(ui::Cornice(this, QStringLiteral("Frame2"), QStringLiteral("Cerca ALUNNI"))),
      CmdPrim(ui::Pulsante(Frame2, QStringLiteral("CmdPrim"), QStringLiteral("I<<"))),
      CmdPrec(ui::Pulsante(Frame2, QStringLiteral("CmdPrec"), QStringLiteral("<"))),
      CmdSucc(ui::Pulsante(Frame2, QStringLiteral("CmdSucc"), QStringLiteral(">"))),
      CmdUlt(ui::Pulsante(Frame2, QStringLiteral("CmdUlt"), QStringLiteral(">>I"))),
      CmdAnnulla(ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"))),
      CmdEsco(ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"))),
      m(m)
{
    setObjectName(QStringLiteral("fLIBRONE"));
    setWindowTitle(QStringLiteral("Stampa Certificati per il LIBRONE"));
    // The pupil's lines are bold at 12 points; the term titles are bold at the default size.
    for (QLabel *l : {Label1, Label2, Label3, Label7, Label8, Label9})
        ui::Grassetto(l, 12);
    for (QLabel *l : {Label4, Label16, Label10, Label11})
        ui::Grassetto(l);
    for (QLabel *l : {Label6, Label15, Label13, Label12})
        l->setWordWrap(true);
    // The pupil's lines and judgements are read at a glance, a little larger than the captions.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text3, Text4, List1, List2, List3, Label6,
                                                      Label15, Label13, Label12}) {
        QFont f = w->font();
        // For example, a 10-point font becomes 11.5 points.
        f.setPointSizeF(f.pointSizeF() * 1.15);
        w->setFont(f);
    }

    // The minimal view reads like the certificate: the pupil's lines, the judgement, the closing lines.
    auto *minimo = new QVBoxLayout(Frame1);
    // The order of these calls is the order of the lines on the page.
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(Label4)})
        minimo->addWidget(w);
    // The judgement box takes all the spare height of the minimal view.
    minimo->addWidget(Text1, 1);
    for (QLabel *l : {Label5, Label15, Label6})
        minimo->addWidget(l);

    // The complete view: one column per term, its lines over its judgement.
    auto *completo = new QVBoxLayout(Frame3);
    for (QLabel *l : {Label7, Label8, Label9})
        completo->addWidget(l);
    // Row 0 holds the term title, row 1 its lines and row 2 its judgement. Each column gets the
    // same width.
    auto *termini = new QGridLayout;
    const QList<std::tuple<QLabel *, QListWidget *, QPlainTextEdit *>> colonne = {
        {Label16, List1, Text2}, {Label10, List2, Text3}, {Label11, List3, Text4}};
    for (int c = 0; c < colonne.size(); ++c) {
        const auto &[titolo, righe, giudizio] = colonne[c];
        termini->addWidget(titolo, 0, c);
        termini->addWidget(righe, 1, c);
        termini->addWidget(giudizio, 2, c);
        termini->setColumnStretch(c, 1);
    }
    // Spare height is split 3 to 2: 500 pixels give 300 to the lines and 200 to the judgements.
    termini->setRowStretch(1, 3);
    termini->setRowStretch(2, 2);
    completo->addLayout(termini, 1);
    for (QLabel *l : {Label12, Label13})
        completo->addWidget(l);

    auto *spostamenti = new QHBoxLayout(Frame2);
    for (QPushButton *p : {CmdPrim, CmdPrec, CmdSucc, CmdUlt})
        spostamenti->addWidget(p);
    auto *stampa = new QVBoxLayout;
    stampa->addWidget(CmdStampaOrienta);
    stampa->addWidget(CmdStampatuttoOrient);
    auto *comandi = new QHBoxLayout;
    comandi->addLayout(stampa);
    comandi->addWidget(Frame2);
    comandi->addStretch();
    comandi->addWidget(CmdAnnulla);
    comandi->addWidget(CmdEsco);

    // Both frames stretch alike, but Apri shows only one of them.
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(Frame1, 1);
    tutto->addWidget(Frame3, 1);
    tutto->addLayout(comandi);

    // Previous and next have their own handlers, because they correct a move past either end.
    connect(CmdPrim, &QPushButton::clicked, this, [this] { Sposta(alPrimo); });
    connect(CmdPrec, &QPushButton::clicked, this, &fLIBRONE::CmdPrec_Click);
    connect(CmdSucc, &QPushButton::clicked, this, &fLIBRONE::CmdSucc_Click);
    connect(CmdUlt, &QPushButton::clicked, this, [this] { Sposta(allUltimo); });
    connect(CmdStampaOrienta, &QPushButton::clicked, this, &fLIBRONE::CmdStampaOrienta_Click);
    connect(CmdStampatuttoOrient, &QPushButton::clicked, this, &fLIBRONE::CmdStampatuttoOrient_Click);
    connect(CmdAnnulla, &QPushButton::clicked, this, &fLIBRONE::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    connect(CmdEsco, &QPushButton::clicked, this, [this] { ChiudiProgramma(this->m); });

    // Building the window clears any class run left set.
    m.StampaTuttaClasse = false;
    ui::OccupaSchermo(*this);
}

void fLIBRONE::Apri()
{
    // The view is fixed until the next opening. FlagModello is the A4 answer given in the
    // certificate window.
    m_minimo = m.FlagModello;
    Frame1->setVisible(m_minimo);
    Frame3->setVisible(!m_minimo);
    // Only the complete view has term columns to arrange.
    if (!m_minimo)
        DisponiGiudizi();
    MuoviRst22();
    show();
    raise();
}

void fLIBRONE::DisponiGiudizi()
{
    // The third column shows only with trimesters. With quadrimesters two columns remain.
    const bool trimestri = m.TrimQuad == QLatin1String("TRIMESTRE");
    for (QWidget *w : {static_cast<QWidget *>(Label11), static_cast<QWidget *>(List3), static_cast<QWidget *>(Text4)})
        w->setVisible(trimestri);
}

bool fLIBRONE::MuoviRst22()
{
    // Answers true only when a pupil's view was built. Every false leaves the captions updated and
    // an empty view.
    db::Recordset &alunno = aperto(m.RstAlunni);
    m_alunno = RigaCorrente(m.NomeClasse, &alunno);
    // An empty view is shown first, so a stop below never leaves the previous pupil's data on
    // screen.
    Mostra(VistaLibrone());
    if (!m_alunno) {
        // No pupil left in the class, or his row gone from under the rows: nothing to show.
        m.NomeAlunno.clear();
        Didascalie();
        return false;
    }
    m.NomeAlunno = m_alunno->nomeAlunno();
    // The checks run before the view is built: building it stores "si" into an empty ammesso.
    chiediData(m);
    const bool secondaria = Secondaria(m);
    if (!sessoIndicato(m)) {
        Didascalie();
        return false;
    }
    // A lower-secondary pupil without judgement still shows in the minimal view, with an empty box.
    if ((!m_minimo || !secondaria) && CampoVuoto(alunno.value(QStringLiteral("giudizio")))) {
        m.Risposta = ui::MsgBox(QStringLiteral("per ") + m.NomeAlunno + QStringLiteral(" manca il globale..."));
        Didascalie();
        return false;
    }
    predefinito(m, QStringLiteral("ammesso"), QStringLiteral("si"),
                QStringLiteral("Per questo alunno non è stato specificato se è stato ammesso o no (vai al menù Gestione "
                               "Giudizi --> Inserisci valutazioni disciplinari ... e cliccare su Ammesso o NON ammesso"));
    // The second-language default is written only for secondary pupils, and only when
    // ModalitaStampa is not 2.
    if (m.ModalitaStampa != 2 && secondaria)
        predefinito(m, QStringLiteral("seclinstra"), QStringLiteral("Nessuna"),
                    QStringLiteral("Non è stata indicata la seconda lingua comunitaria.") + Avviso);
    predefinito(m, QStringLiteral("indirizzo"), QStringLiteral("*"), QStringLiteral("Non è stato inserito l'indirizzo.") + Avviso);
    predefinito(m, QStringLiteral("residenza"), QStringLiteral("*"), QStringLiteral("Non è stata inserita la residenza.") + Avviso);

    Mostra(m_minimo ? CostruisciVistaMinima(m) : CostruisciVistaCompleta(m));
    Didascalie();
    return true;
}

void fLIBRONE::Mostra(const VistaLibrone &vista)
{
    // Both views get the same texts, and only the frame that is visible is seen.
    for (QLabel *l : {Label1, Label7})
        l->setText(vista.righe.classe);
    for (QLabel *l : {Label2, Label8})
        l->setText(vista.righe.nome);
    for (QLabel *l : {Label3, Label9})
        l->setText(vista.righe.residenza);
    for (QLabel *l : {Label6, Label13})
        l->setText(vista.attestato);
    for (QLabel *l : {Label15, Label12})
        l->setText(vista.validazione);
    Text1->setPlainText(vista.giudizio.toString());
    QListWidget *liste[] = {List1, List2, List3};
    QPlainTextEdit *giudizi[] = {Text2, Text3, Text4};
    // With quadrimesters the current term is the second column.
    for (int c = 0; c < 3; ++c) {
        liste[c]->clear();
        giudizi[c]->clear();
        // Columns beyond the terms of the view stay cleared: with two terms the third column is
        // emptied.
        if (c < vista.termini.size()) {
            liste[c]->addItems(vista.termini[c].righe);
            giudizi[c]->setPlainText(vista.termini[c].giudizio);
        }
    }
}

void fLIBRONE::Didascalie()
{
    // The name comes from m.NomeAlunno, which MuoviRst22 sets or clears.
    CmdStampaOrienta->setText(QStringLiteral("STAMPA certificato di... ") + m.NomeAlunno);
    CmdStampatuttoOrient->setText(QStringLiteral("Stampa i certificati di TUTTA la CLASSE a partire da ") + m.NomeAlunno);
    AggiornaBarraStato(m);
}

bool fLIBRONE::Riporta(const QString &esito)
{
    // When the pupil is not found, the neighbouring row is shown through MuoviRst22 and the step
    // stops.
    if (!RitrovaOMostraIlVicino(m, m.RstAlunni, m_alunno, esito, [this] { MuoviRst22(); }))
        return false;
    // The current pupil again, his values loaded for the views and for the other windows.
    SeguiAlunno(m, m_alunno);
    return true;
}

void fLIBRONE::Sposta(void (*passo)(Modscheda2 &))
{
    if (!Riporta(NessunoSpostamento))
        return;
    // The step moves the shared class rows, then the window is rebuilt on the new row.
    passo(m);
    MuoviRst22();
}

void fLIBRONE::CmdPrec_Click()
{
    if (!Riporta(NessunoSpostamento))
        return;
    db::Recordset &alunni = aperto(m.RstAlunni);
    // From the first row the move reaches bof, and moveNext goes back to the first row.
    alunni.movePrevious();
    if (alunni.bof())
        alunni.moveNext();
    MuoviRst22();
}

void fLIBRONE::CmdSucc_Click()
{
    if (!Riporta(NessunoSpostamento))
        return;
    db::Recordset &alunni = aperto(m.RstAlunni);
    alunni.moveNext();
    // Past the last row the window stays on it, and a class run ends.
    if (alunni.eof()) {
        alunni.moveLast();
        m.StampaTuttaClasse = false;
    }
    MuoviRst22();
}

bool fLIBRONE::StampaAlunno()
{
    // Labels the spool with the pupil before anything prints.
    m.Stampa().spool().setPupil(m.NomeAlunno);
    // The date and sex are checked again, because a run reaches pupils that no move has checked.
    chiediData(m);
    if (!sessoIndicato(m))
        return false;
    // Built from his row as it is now, and shown as it prints.
    const VistaLibrone vista = m_minimo ? CostruisciVistaMinima(m) : CostruisciVistaCompleta(m);
    Mostra(vista);
    Didascalie();
    // With a TrimQuad value that is neither of the two, nothing prints, yet the pupil still counts
    // as printed.
    if (m_minimo)
        StampaCertificato(m, vista);
    else if (m.TrimQuad == QLatin1String("QUADRIMESTRE"))
        StampaCertificatoCompleto(m, vista);
    else if (m.TrimQuad == QLatin1String("TRIMESTRE"))
        StampaCertificatoCompletoTRIM(m, vista);
    return true;
}

bool fLIBRONE::AlunnoSuccessivoDellaCorsa()
{
    // Answers false at the end of the class, after the last pupil has been shown again. It also
    // answers false when MuoviRst22 refuses the next pupil, which ends the run on him.
    db::Recordset &alunni = aperto(m.RstAlunni);
    alunni.moveNext();
    if (alunni.eof()) {
        alunni.moveLast();
        m.StampaTuttaClasse = false;
        MuoviRst22();
        return false;
    }
    // The run prints a pupil without judgement with "*", so it does not stop to say it is missing.
    if (CampoVuoto(alunni.value(QStringLiteral("giudizio")))) {
        // The "*" is written into the pupil's stored row, not only into the print.
        alunni.edit();
        alunni.setValue(QStringLiteral("giudizio"), QStringLiteral("*"));
        alunni.update();
    }
    return MuoviRst22();
}

void fLIBRONE::CmdStampaOrienta_Click()
{
    // A pupil who cannot be found ends any run before printing.
    if (!Riporta(NienteStampato)) {
        m.StampaTuttaClasse = false;
        return;
    }
    // A single PrintJob is created before the loop and covers every pupil printed in it.
    print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Certificato librone"), m.NomeClasse);
    try {
        // Each pass prints the pupil shown. The loop goes on only while the run is set and the
        // next pupil could be shown.
        while (StampaAlunno() && m.StampaTuttaClasse && AlunnoSuccessivoDellaCorsa()) {
        }
    } catch (const std::exception &) {
        m.Risposta = ui::MsgBox(QStringLiteral("Stampa interrota..."));
    }
    // Every end of a run but the last pupil's ends it too, naming the pupils it did not reach.
    if (m.StampaTuttaClasse)
        CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
    // The run flag is always cleared, so the next press prints one pupil unless the run button
    // sets it again.
    m.StampaTuttaClasse = false;
}

void fLIBRONE::CmdStampatuttoOrient_Click()
{
    // The run starts from the pupil shown, through the single-print handler.
    m.StampaTuttaClasse = true;
    PremiPulsante(*CmdStampaOrienta);
}

void fLIBRONE::CmdAnnulla_Click()
{
    // Only hides the window; no typed data lives here to be saved.
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}
