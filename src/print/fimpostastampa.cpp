// The print panel of the report-card print window: the pupil shown, the print button that runs the
// print mode's steps, the whole-class run and the pupil buttons.

#include "print/fimpostastampa.h"

#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/certificates/attestati_trimestri.h"
#include "print/certificates/registra_attestati.h"
#include "print/printer_pages/mode_check.h"
#include "print/printer_pages/printer_pages.h"
#include "print/stampanti.h"
#include "print/word_pages/a3_fronte_retro.h"
#include "print/word_pages/pagine_word.h"
#include "print/wrapped_button.h"
#include "shared/exit.h"
#include "shared/print_questions.h"
#include "shared/row_loaders.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_services.h"
#include "shared/window_events.h"
#include "platform/word/document.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

const QString StampoInSequenza = QStringLiteral("Stampo in sequenza tutta la classe");
const QString Interrompo = QStringLiteral("Interrompo la stampa della classe ");

QLabel *elenco(QWidget *genitore, const QString &nome)
{
    QLabel *l = ui::Etichetta(genitore, nome);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

} // namespace

FimpostaSTAMPA::FimpostaSTAMPA(Modscheda2 &m)
    : m(m)
{
    setObjectName(QStringLiteral("FimpostaSTAMPA"));
    setWindowTitle(QStringLiteral("Stampa della scheda"));

    Label2 = ui::Etichetta(this, QStringLiteral("Label2"));
    ui::Grassetto(Label2, 12);
    Label2->setWordWrap(true);

    // Print panel.
    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"));
    LabAlun = ui::Etichetta(Frame1, QStringLiteral("LabAlun"));
    ui::Grassetto(LabAlun, 14);
    Text1 = ui::Nominato(new QPlainTextEdit(Frame1), QStringLiteral("Text1"));
    m_giudizio = print::BozzaGiudizio(Text1);
    Label6 = elenco(Frame1, QStringLiteral("Label6"));
    Label7 = elenco(Frame1, QStringLiteral("Label7"));
    CMDSTAMPA = print::PulsanteACapo::crea(Frame1, QStringLiteral("CMDSTAMPA"), QString());
    ui::Grassetto(CMDSTAMPA);
    CmdStampaTutto = print::PulsanteACapo::crea(Frame1, QStringLiteral("CmdStampaTutto"), StampoInSequenza);
    FrameCerca = ui::Cornice(Frame1, QStringLiteral("FrameCerca"), QStringLiteral("Cerca ALUNNI"));
    CmdPrim = ui::Pulsante(FrameCerca, QStringLiteral("CmdPrim"), QStringLiteral("I<<"));
    CmdPrec = ui::Pulsante(FrameCerca, QStringLiteral("CmdPrec"), QStringLiteral("<"));
    CmdSucc = ui::Pulsante(FrameCerca, QStringLiteral("CmdSucc"), QStringLiteral(">"));
    CmdUlt = ui::Pulsante(FrameCerca, QStringLiteral("CmdUlt"), QStringLiteral(">>I"));
    auto *cerca = new QHBoxLayout(FrameCerca);
    for (QPushButton *b : {CmdPrim, CmdPrec, CmdSucc, CmdUlt})
        cerca->addWidget(b);

    auto *elenchi = new QHBoxLayout;
    elenchi->addWidget(Label6, 1);
    elenchi->addWidget(Label7, 1);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(CmdStampaTutto);
    comandi->addStretch();
    comandi->addWidget(FrameCerca);
    auto *pannello = new QVBoxLayout(Frame1);
    pannello->addWidget(LabAlun);
    pannello->addWidget(CMDSTAMPA);
    pannello->addLayout(comandi);
    pannello->addWidget(Text1, 1);
    pannello->addLayout(elenchi, 2);

    costruisciEditor();

    CmdAnnulla = ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"));
    CmdEsco = ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"));
    auto *uscita = new QHBoxLayout;
    uscita->addStretch();
    uscita->addWidget(CmdAnnulla);
    uscita->addWidget(CmdEsco);

    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(Label2);
    auto *pannelli = new QHBoxLayout;
    pannelli->addWidget(Frame1, 1);
    pannelli->addWidget(Frame3, 1);
    tutto->addLayout(pannelli, 1);
    tutto->addLayout(uscita);

    connect(CMDSTAMPA, &QPushButton::clicked, this, &FimpostaSTAMPA::CMDSTAMPA_Click);
    connect(CmdStampaTutto, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdStampaTutto_Click);
    connect(CmdPrim, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdPrim_Click);
    connect(CmdPrec, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdPrec_Click);
    connect(CmdSucc, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdSucc_Click);
    connect(CmdUlt, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdUlt_Click);
    connect(CmdAnnulla, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    connect(CmdEsco, &QPushButton::clicked, this, &FimpostaSTAMPA::CmdEsco_Click);
    // Coming back to the window, the judgement box shows the judgement as stored now, unless the
    // user typed in it: another window may have saved it meanwhile.
    AllAttivazione(*this, [this] {
        if (Frame1->isVisible())
            m_giudizio.casella().aggiornaDallArchivio(this->m, m_alunno, QStringLiteral("giudizio"));
    });

    print::RegistraPagineWord(Pagine, m);
    print::RegistraAttestati(Pagine, m);
    print::RegistraAttestatiTrimestri(Pagine, m);
    print::RegistraSchedeA3(Pagine, m);

    // Form_Load
    ui::OccupaSchermo(*this, 600);
    m.StampaTuttaClasse = false;
    Frame3->hide();
    print::RegistraPagineStampante(Pagine, m, Stato, m_giudizio, PosizioniNonStampate);
    AggiornaDisponibilita();
}

void FimpostaSTAMPA::showEvent(QShowEvent *event)
{
    AggiornaDisponibilita();
    QWidget::showEvent(event);
}


bool FimpostaSTAMPA::ModalitaDisponibile() const
{
    return print::ModalitaOfferta(Pagine, m.ModalitaStampa, m.RectoVerso, m.TrimQuad, m.NrTriQua);
}

void FimpostaSTAMPA::AggiornaDisponibilita()
{
    // Mode 9 prints from the grade sheet, not from here.
    const bool si = m.ModalitaStampa != 9 && ModalitaDisponibile();
    for (QPushButton *b : {CMDSTAMPA, CmdStampaTutto}) {
        b->setEnabled(si);
        b->setToolTip(si ? QString() : print::TestoModalitaNonDisponibile);
    }
}

void FimpostaSTAMPA::ImpostaPulsanteStampa()
{
    if (const auto p = ScegliPulsanteStampa(m)) {
        if (p->didascalia)
            CMDSTAMPA->setText(*p->didascalia);
        Label6->setVisible(p->mostraElenchi);
        Label7->setVisible(p->mostraElenchi);
    }
    AggiornaDisponibilita();
}

void FimpostaSTAMPA::caricaDATIscheda(qint16 termine)
{
    print::CaricaDatiScheda(m, Stato, termine);
    disponiPagine();
}

void FimpostaSTAMPA::CaricaOPZvoti()
{
    print::CaricaOpzVoti(m, Stato);
}

void FimpostaSTAMPA::ScriviLabel2()
{
    if (const auto titolo = print::TitoloFinestraStampa(m, m_scopo))
        Label2->setText(*titolo);
}

bool FimpostaSTAMPA::MuoviRST()
{
    // Loaded before the window changes: a load that fails leaves it on the pupil it showed, with what
    // was typed in its box.
    const auto alunno = print::CaricaAlunnoStampa(m, m_scopo);
    m_alunno = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
    LabAlun->setText(m.NomeAlunno);
    m_giudizio.casella().mostra(alunno ? alunno->giudizio : QString());
    Label6->setText(alunno ? alunno->elencoPag2 : QString());
    Label7->setText(alunno ? alunno->elencoPag3 : QString());
    return alunno.has_value();
}

void FimpostaSTAMPA::ApriScheda()
{
    m_scopo = chiamate::Scheda;
    Text1->show();
    ImpostaPulsanteStampa();
    Frame3->hide();
    Frame1->show();
    ScriviLabel2();
    caricaDATIscheda(m.NrTriQua);
    mostraTenendoBozza(Salvataggio::DiPassaggio);
    show();
    raise();
    DisabilitaMenu(m, this);
    // The office that turns the cards into PDF starts while the user looks at the window.
    m.Stampa().spool().startOffice();
}

// The steps of the print mode for the pupil shown. A failure ends the print with one message that
// names the pupil; what was printed before it is delivered with the run.
FimpostaSTAMPA::Esito FimpostaSTAMPA::stampaAlunno()
{
    m.Stampa().spool().setPupil(m.NomeAlunno);
    if (!print::ControllaModalitaStampa(m))
        return Esito::Interrotto;
    const print::SequenzaStampa sequenza = print::SequenzaModalita(m.ModalitaStampa, m.RectoVerso, m.TrimQuad, m.NrTriQua);
    for (const print::PassoStampa &passo : sequenza.passi)
        if (passo.tipo == print::PassoStampa::Rifiuto) {
            m.Risposta = ui::MsgBox(passo.testo);
            return Esito::Interrotto;
        }
    if (!ModalitaDisponibile()) {
        m.Risposta = ui::MsgBox(print::TestoModalitaNonDisponibile);
        return Esito::Interrotto;
    }
    try {
        // A primary pupil without a judgement would print with what the window holds of another.
        if (m.GradoScuola == QLatin1String("Scuola Primaria") && print::GiudizioMancante(m)) {
            CaricaDatiAlunno(m);
            m.Risposta = ui::MsgBox(print::TestoGiudizioMancante(m.NomeAlunno));
            return Esito::Saltato;
        }
        db::Recordset &layout = aperto(m.RstStampaVoti);
        Stato.NumRigheTot = Intero16(layout.value(QStringLiteral("numrighepag1")).toDouble()
                                     + layout.value(QStringLiteral("numrighepag2")).toDouble());

        printer::Printer &stampante = m.Stampa().printer();
        stampante.setPrintQuality(m.QualitaStampa);
        stampante.setFontName(QStringLiteral("Arial"));
        stampante.setScaleMode(printer::ScaleMode::Millimetre);
        // Some pages test the earlier terms' codes without asking first.
        m.AssenteTQ1 = RigaPresente;
        m.AssenteTQ2 = RigaPresente;

        const auto dataMancante = [this] { return aperto(m.RstAlunni).value(QStringLiteral("data")).isNull(); };
        const auto chiediData = [&] {
            if (!dataMancante())
                return;
            m.Risposta = ui::MsgBox(print::TestoDataMancante);
            ImpostaDataScrutinio(m);
        };
        if (sequenza.chiedeDataScrutinio)
            chiediData();
        for (const print::PassoStampa &passo : sequenza.passi) {
            switch (passo.tipo) {
            case print::PassoStampa::Caricatore:
                if (passo.testo == print::PassoCaricaDatiScheda)
                    caricaDATIscheda(m.NrTriQua);
                else
                    CaricaOPZvoti();
                break;
            case print::PassoStampa::Messaggio:
                // "Stampo pag. N" only announces the next page, so the spool keeps what it holds
                // and the card comes out as one delivery.
                m.Risposta = ui::Dialogs::instance().backend().message(passo.testo, ui::Buttons::Ok, ui::Icon::None,
                                                                       QString());
                break;
            case print::PassoStampa::Fogli:
                // Asked only once the pages it is about went out: a card of his that did not come out
                // ends there, a printer that did not take them ends the run.
                switch (m.Stampa().spool().beforePrompt(passo.fogli)) {
                case print::SheetsOut::Out:
                    break;
                case print::SheetsOut::CardNotOut:
                    return Esito::Saltato;
                case print::SheetsOut::RunStops:
                    return Esito::Interrotto;
                }
                m.Risposta = ui::MsgBox(passo.testo);
                break;
            case print::PassoStampa::Pagina:
                Pagine.esegui(passo.testo);
                break;
            case print::PassoStampa::DataScrutinio:
                chiediData();
                break;
            case print::PassoStampa::Rifiuto:
                break;
            }
        }
    } catch (const word::DocumentWithheld &) {
        // The run's report names him with what the school's template had no place for.
        return Esito::Saltato;
    } catch (const std::exception &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("La stampa della scheda di ") + m.NomeAlunno
                                + QStringLiteral(" si è interrotta per un errore: ") + QString::fromStdString(e.what()));
        return Esito::Interrotto;
    }
    return Esito::Stampato;
}

bool FimpostaSTAMPA::riportaSullAlunno(const QString &esito)
{
    return RiportaAlunniSullAlunnoMostrato(m, m_alunno, esito);
}

bool FimpostaSTAMPA::ricaricaAlunno()
{
    if (!riportaSullAlunno(NienteStampato))
        return false;
    // A primary pupil without a judgement is named and passed over by the print itself.
    if (!m_alunno || (m.GradoScuola == QLatin1String("Scuola Primaria") && print::GiudizioMancante(m)))
        return true;
    mostraTenendoBozza(Salvataggio::Stampa);
    return true;
}

bool FimpostaSTAMPA::mostraTenendoBozza(Salvataggio modo, const QString &perche)
{
    const std::optional<RigaMostrata> prossimo = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
    const QString motivo = QStringLiteral("La finestra di stampa della scheda è passata a ")
                           + (prossimo ? prossimo->nomeAlunno() : QString()) + perche;
    const std::optional<QString> bozza = m_giudizio.primaDiMostrare(
        m, m_alunno, prossimo, modo, [this] { return aperto(m.RstAlunni).text(QStringLiteral("giudizio")); }, motivo);
    const bool mostrato = MuoviRST();
    m_giudizio.rimetti(bozza);
    return mostrato;
}

void FimpostaSTAMPA::fineStampaClasse()
{
    m.StampaTuttaClasse = false;
    CmdStampaTutto->setText(StampoInSequenza);
}

// One press prints the pupil shown; during a whole-class run it goes on with every following pupil
// in surname order, all in one print job. Positions the pages left out are named once at the end.
void FimpostaSTAMPA::CMDSTAMPA_Click()
{
    // The print panel prints the report card; the position editors print nothing.
    if (m_scopo == chiamate::Scheda)
        stampaScheda();
}

void FimpostaSTAMPA::stampaScheda()
{
    if (!ricaricaAlunno()) {
        fineStampaClasse();
        return;
    }
    {
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Scheda"), m.NomeClasse,
                               print::LatiStampaScheda(m));
        stampaCorsa();
    }
    PosizioniNonStampate.avvisa(m);
}

void FimpostaSTAMPA::stampaCorsa()
{
    if (!m.StampaTuttaClasse) {
        stampaAlunno();
        return;
    }
    for (;;) {
        if (stampaAlunno() == Esito::Interrotto) {
            CorsaFermata(m, NomiDopo(aperto(m.RstAlunni)));
            fineStampaClasse();
            return;
        }
        if (!m.StampaTuttaClasse)
            return; // stopped by the user
        // A pupil that cannot be loaded ends the run on the pupil printed last, as the window shows him.
        const QString stampato = m.NomeAlunno;
        db::Recordset &alunni = aperto(m.RstAlunni);
        const int posizione = alunni.absolutePosition();
        bool mostrato = false;
        while (!mostrato) {
            alunni.moveNext();
            if (alunni.eof()) {
                alunni.moveLast();
                fineStampaClasse();
                return;
            }
            // A draft no page printed is given back as the window goes on.
            try {
                mostrato = mostraTenendoBozza(Salvataggio::DiPassaggio);
            } catch (const std::exception &e) {
                alunni.setAbsolutePosition(posizione);
                CorsaFermata(m, NomiDopo(alunni));
                fineStampaClasse();
                m.Risposta = ui::MsgBox(QStringLiteral("La stampa della classe si è fermata dopo la scheda di ") + stampato
                                        + QStringLiteral(": l'alunno seguente non si è potuto caricare per un errore: ")
                                        + QString::fromStdString(e.what()));
                return;
            }
        }
    }
}

void FimpostaSTAMPA::StampaAlunnoCorrente()
{
    // The run prints the report card whatever the window was opened for; an editor comes back after.
    {
        const QScopedValueRollback<QString> perLaScheda(m_scopo, chiamate::Scheda);
        // Started from another window: a judgement typed here over one stored since is not asked about.
        const bool mostrato = mostraTenendoBozza(Salvataggio::DiPassaggio, QStringLiteral(" per stamparne la scheda"));
        if (mostrato)
            stampaScheda();
        else
            fineStampaClasse();
    }
    if (m_scopo != chiamate::Scheda)
        ricaricaEditore();
}

void FimpostaSTAMPA::CmdStampaTutto_Click()
{
    const QString inizio = CmdStampaTutto->text().left(11);
    if (inizio == QLatin1String("Stampo in s")) {
        // The run and its button last as long as the print: any way it ends but the user's stop puts
        // the button back, so that the next print is of one pupil.
        CorsaDellaClasse corsa(m, [this] { CmdStampaTutto->setText(StampoInSequenza); });
        CmdStampaTutto->setText(Interrompo + m.NomeClasse);
        PremiPulsante(*CMDSTAMPA);
    } else if (inizio == QLatin1String("Interrompo ")) {
        CmdStampaTutto->setText(StampoInSequenza + QLatin1Char(' ') + m.NomeClasse + QStringLiteral(" partendo da ")
                                + LabAlun->text());
        m.StampaTuttaClasse = false;
    }
}

void FimpostaSTAMPA::CmdPrim_Click()
{
    if (!riportaSullAlunno(NessunoSpostamento))
        return;
    aperto(m.RstAlunni).moveFirst();
    mostraTenendoBozza(Salvataggio::DiPassaggio);
}

void FimpostaSTAMPA::CmdPrec_Click()
{
    if (!riportaSullAlunno(NessunoSpostamento))
        return;
    db::Recordset &alunni = aperto(m.RstAlunni);
    alunni.movePrevious();
    if (alunni.bof())
        alunni.moveNext();
    mostraTenendoBozza(Salvataggio::DiPassaggio);
}

void FimpostaSTAMPA::CmdSucc_Click()
{
    if (!riportaSullAlunno(NessunoSpostamento))
        return;
    db::Recordset &alunni = aperto(m.RstAlunni);
    alunni.moveNext();
    if (alunni.eof()) {
        alunni.moveLast();
        fineStampaClasse();
    }
    mostraTenendoBozza(Salvataggio::DiPassaggio);
}

void FimpostaSTAMPA::CmdUlt_Click()
{
    if (!riportaSullAlunno(NessunoSpostamento))
        return;
    aperto(m.RstAlunni).moveLast();
    mostraTenendoBozza(Salvataggio::DiPassaggio);
}

void FimpostaSTAMPA::CmdAnnulla_Click()
{
    m_giudizio.allaChiusura(m, m_alunno);
    RestituisciAllaChiusura(m, *this, LabAlun->text(), {&m_giudizio.casella()});
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}

void FimpostaSTAMPA::CmdEsco_Click()
{
    ChiudiProgramma(m);
}
