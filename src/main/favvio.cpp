#include "main/favvio.h"

#include "classes/class_frames.h"
#include "classes/open_class.h"
#include "main/backup.h"
#include "main/backup_frame.h"
#include "main/data_check.h"
#include "main/data_lock.h"
#include "main/default_data.h"
#include "main/go_on.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "main/startup.h"
#include "platform/db/identifiers.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/print_setup.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/print_layout.h"
#include "shared/site_rows.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>

Favvio *AvviaProgramma(Modscheda2 &m)
{
    m.ImpostazioniSpool.sendToPrinter = true;
    m.ImpostazioniSpool.warmOffice = true;
    print::PrintSpool::removeLeftOvers(m.ImpostazioniSpool);
    Favvio &favvio = m.finestra<Favvio>();
    if (!favvio.Form_Load())
        return nullptr;
    favvio.show();
    return &favvio;
}

Favvio::Favvio(Modscheda2 &m)
    : Label2(ui::Etichetta(nullptr, QStringLiteral("Label2"))),
      CmdEsco(ui::Pulsante(nullptr, QStringLiteral("CmdEsco"), QStringLiteral("Esco"))),
      Frame3(new FramePassword),
      Frame6(new FrameSede),
      Frame13(new FrameBackup),
      m(m),
      m_cartellaSorgenti(CartellaSorgentiPredefinita(m.cartellaDati()))
{
    setObjectName(QStringLiteral("Favvio"));
    setWindowTitle(QStringLiteral("Schede di valutazione"));

    auto *centro = new QWidget(this);
    setCentralWidget(centro);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame3, Frame6, Frame13, CmdEsco})
        w->setParent(centro);
    statusBar()->addWidget(Label2, 1);
    Frame6->hide();
    Frame13->hide();
    impostaCartellaBackup(CartellaBackupPredefinita());
    creaFrameClassi();

    creaMenu();
    collegaMenuClassi();
    collega(Frame3->CmdEntra, &Favvio::CmdEntra_Click);
    collega(Frame3->CmdCambioPass, &Favvio::CmdCambioPass_Click);
    connect(Frame3->ComboSede, &QComboBox::activated, this,
            [this] { ui::EseguiComando(Frame3->ComboSede, [this] { ComboSede_Click(); }); });
    collega(CmdEsco, &Favvio::CmdEsco_Click);
    collega(Frame6->CmdOK, &Favvio::CmdOK_Click);
    collega(Frame6->Command3, &Favvio::Command3_Click);
    connect(Frame6->Combo2, &QComboBox::activated, this, [this] { ui::EseguiComando(Frame6->Combo2, [this] { Combo2_Click(); }); });
    connect(Frame6->Combo11, &QComboBox::activated, this, [this] { ui::EseguiComando(Frame6->Combo11, [this] { Combo11_Click(); }); });
    collega(Frame13->Command8, &Favvio::Command8_Click);
    collega(Frame13->Command9, &Favvio::Command9_Click);
    connect(&m.avvisiScelta(), &AvvisiScelta::classeCambiata, this, &Favvio::sceltaCambiata);

    m.registraFinestraPrincipale(this);
}

Favvio::~Favvio()
{
    // The check's thread has posted its answer to this window before the window goes.
    if (m_controlloPagine)
        m_controlloPagine->attendi();
    m.registraFinestraPrincipale(nullptr);
}

void Favvio::impostaCartellaSorgenti(const QString &cartella)
{
    m_cartellaSorgenti = cartella;
}

void Favvio::impostaCartellaBackup(const QString &cartella)
{
    m_cartellaBackup = cartella;
    Frame13->Label10->setText(QDir::toNativeSeparators(cartella));
}

void Favvio::collega(QAbstractButton *pulsante, void (Favvio::*gestore)())
{
    connect(pulsante, &QAbstractButton::clicked, this,
            [this, pulsante, gestore] { ui::EseguiComando(pulsante, [this, gestore] { (this->*gestore)(); }); });
}

QMenu *Favvio::menuPrincipale(const QString &nome) const
{
    return m_menuPrincipali.value(nome);
}

void Favvio::abilitaMenuPrincipali(bool abilitati)
{
    for (const QString &nome : MenuPrincipali())
        if (QMenu *menu = menuPrincipale(nome))
            menu->menuAction()->setEnabled(abilitati);
}

void Favvio::scriviBarraStato(const QString &testo)
{
    Label2->setText(testo);
}

int Favvio::twip(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}

// Where the site and class frames open: left 720 and top 480 twips at least 10035 by 7650 twips,
// grown with a larger screen to use its room, and never over the edge of the window or over "Esco".
void Favvio::piazzaFrame(QWidget *frame)
{
    const QRect area = centralWidget()->rect();
    const int margine = twip(480);
    const int esco = CmdEsco->height() + twip(480);
    const int larghezza = qMin(area.width() - 2 * twip(720), qMax(twip(10035), area.width() * 3 / 5));
    const int altezza = qMin(area.height() - margine - esco, qMax(twip(7650), area.height() * 4 / 5));
    frame->setGeometry(qMax(twip(720), (area.width() - larghezza) / 2), margine, larghezza, altezza);
}

void Favvio::mostraFrame(QWidget *frame, const QString &scopo, const QString &primaClasseDi)
{
    m_frameAperti.insert(frame, {m.AliasSede, m.NomeClasse, m.NrTriQua, scopo, primaClasseDi});
    frame->show();
    frame->raise();
    DisabilitaMenu(m, frame);
}

void Favvio::chiudiFrame(QWidget *frame)
{
    frame->hide();
    m_frameAperti.remove(frame);
    AbilitaMenu(m, frame);
}

void Favvio::sceltaCambiata()
{
    const auto altrove = [this](const QWidget *frame) {
        const FrameAperto aperto = m_frameAperti.value(frame);
        return sedeInAttesa() ||
               !(StessaSede(aperto.sede, m.AliasSede) ||
                 (!aperto.primaClasseDi.isEmpty() && StessaSede(aperto.primaClasseDi, m.AliasSede)));
    };
    if (Frame6->isVisibleTo(this) && altrove(Frame6))
        prova([&] { Command3_Click(); });
    if (Frame2->isVisibleTo(this) && altrove(Frame2))
        prova([&] { Annulla(); });
    const FrameAperto alunni = m_frameAperti.value(Frame12);
    if (Frame12->isVisibleTo(this) &&
        (altrove(Frame12) || !db::sameName(alunni.classe, m.NomeClasse) || alunni.termine != m.NrTriQua || !m.RstAlunni))
        CmdAnnulla_Click();
}

void Favvio::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const QRect area = centralWidget()->rect();
    const QSize esco = CmdEsco->sizeHint().expandedTo(QSize(twip(1400), twip(500)));
    CmdEsco->setGeometry(area.right() - esco.width() - twip(240), area.bottom() - esco.height() - twip(240),
                         esco.width(), esco.height());
    piazzaFramePiccoli();
    // The class frames follow the window by themselves (OccupaGenitore).
    if (Frame6->isVisibleTo(this))
        piazzaFrame(Frame6);
}

void Favvio::piazzaFramePiccoli()
{
    const QRect area = centralWidget()->rect();
    const int larghezza = qMax(twip(8400), area.width() / 3);
    const QRect posto(area.center().x() - larghezza / 2, area.height() / 4, larghezza, twip(2100));
    Frame13->setGeometry(posto);
    // The password frame grows downwards by its site list while it shows it.
    Frame3->setGeometry(posto.adjusted(0, 0, 0, qMax(0, Frame3->sizeHint().height() - posto.height())));
}

void Favvio::attendiPassword(const AttesaPassword &attesa, const QString &didascalia)
{
    m_attesa = attesa;
    DisabilitaMenu(m, Frame3);
    for (QWidget *frame : std::initializer_list<QWidget *>{Frame6, Frame13, Frame2, Frame12})
        chiudiFrame(frame);
    Frame3->setTitle(didascalia);
    Frame3->TXTpassword->clear();
    Frame3->TXTverificaPass->clear();
    mostraPassoCambio();
    mostraSediDaScegliere();
    Frame3->show();
    Frame3->raise();
    Frame3->TXTpassword->setFocus();
}

void Favvio::lasciaFramePassword()
{
    m_attesa.reset();
    Frame3->hide();
    Frame3->TXTpassword->clear();
    AbilitaMenu(m, Frame3);
}

bool Favvio::sedeInAttesa() const
{
    return m_attesa && m_attesa->scopo == AttesaPassword::Scopo::Aprire && StessaSede(m_attesa->sede, m.AliasSede);
}

void Favvio::lasciaSedeChiusa()
{
    ChiudiSede(m);
    Frame2->impostaClassi({});
    AggiornaBarraStato(m);
}

bool Favvio::Form_Load()
{
    ui::OccupaSchermo(*this);
    // The site is known once the start-up has restored it (AVVIO).
    attendiPassword({}, FramePassword::DidascaliaAvvio);

    // Nothing in the data folder is read, cleaned or written before this copy holds it alone.
    if (!m_blocco)
        m_blocco = std::make_unique<BloccoCartellaDati>(m.cartellaDati());
    if (!m_blocco->preso()) {
        m.Risposta = ui::MsgBox(m_blocco->problema());
        m_blocco.reset();
        return false;
    }
    // A start that cannot go on ends the program, which gives the folder up.
    if (!caricaCartellaDati()) {
        m_blocco.reset();
        return false;
    }
    return true;
}

bool Favvio::caricaCartellaDati()
{
    const QString cartellaDati = m.cartellaDati();
    PulisciAvanzi(cartellaDati, m_cartellaBackup);
    // Reading every page of a large class database takes most of the start: when the last run
    // ended normally and left the file as it is, that reading waits until the password frame shows.
    if (UltimaChiusuraRegolare(cartellaDati))
        m_controlloPagine =
            std::make_shared<ControlloPagine>(m.percorsoDati(archivi::Valutazioni), archivi::Valutazioni);
    if (const QString problema =
            ControllaCartellaDati(cartellaDati, m_cartellaBackup, m_controlloPagine ? archivi::Valutazioni : QString());
        !problema.isEmpty()) {
        m.Risposta = ui::MsgBox(problema);
        return false;
    }
    const bool primoAvvio = NessunArchivio(cartellaDati);
    // Nothing is made or written in the data folder before the pages left for later are known to
    // be sound: a DBscuola.mdb made again writes the classes it names into Valutazioni.mdb.
    if (m_controlloPagine && !defaultdata::missingDatabases(m_cartellaSorgenti, cartellaDati).isEmpty() &&
        !PagineControllate())
        return false;
    QStringList creati;
    try {
        creati = PreparaCartellaDati(m, m_cartellaSorgenti);
    } catch (const std::exception &e) {
        m.Risposta = ui::MsgBox(QString::fromStdString(e.what()));
        return false;
    }
    if (!primoAvvio && !creati.isEmpty())
        m.Risposta = ui::MsgBox(MessaggioArchiviRicreati(creati, cartellaDati, m_cartellaBackup));
    if (!QFileInfo::exists(m_cartellaBackup)) {
        PremiPulsante(*Frame13->Command8);
        if (!m_avviato)
            return false;
    }
    const bool avviato = AVVIO();
    m.SceltaAttestato = AttestatoNonScelto;
    if (m_pagineRifiutate) // a reading of the start found the damage first
        return false;
    if (avviato && m_controlloPagine)
        m_controlloPagine->avvia(this, [this] { PagineControllate(); });
    if (avviato)
        if (const QStringList ignorate = TabelleIgnorate(*m.DBValutazioni); !ignorate.isEmpty())
            m.Risposta = ui::MsgBox(MessaggioTabelleIgnorate(ignorate));
    return avviato;
}

bool Favvio::PagineControllate()
{
    if (!m_controlloPagine)
        return true;
    const QString problema = m_controlloPagine->esito();
    if (problema.isEmpty())
        return true;
    if (!m_pagineRifiutate) {
        m_pagineRifiutate = true;
        DisabilitaMenu(m, this);
        centralWidget()->setEnabled(false);
        m.Risposta = ui::MsgBox(MessaggioArchiviGuasti({problema}, m.cartellaDati(), m_cartellaBackup, false));
        QCoreApplication::exit(1);
    }
    return false;
}

void Favvio::FineRegolare()
{
    if (!PagineControllate())
        return;
    ChiudiArchivi(m);
    RegistraChiusuraRegolare(m.cartellaDati());
}

bool Favvio::AVVIO()
{
    const MenuBloccati menu(m, this);
    bool ricordata = true;
    try {
        // Nothing is written into a file whose pages are not known to be sound, nor anything read
        // from it into another.
        std::function<void()> primaDiScrivere;
        if (m_controlloPagine)
            primaDiScrivere = [controllo = m_controlloPagine] {
                if (const QString problema = controllo->esito(); !problema.isEmpty())
                    throw db::DbError(db::err::NotADatabase, problema);
            };
        ricordata = ApriArchivi(m, primaDiScrivere, m_avviato);
    } catch (const std::exception &e) {
        ChiudiArchivi(m);
        if (!PagineControllate())
            return m_avviato = false;
        m.Risposta = ui::MsgBox(QStringLiteral("Il programma non può partire: %1\n\nCartella dei dati: %2")
                                    .arg(QString::fromStdString(e.what()), QDir::toNativeSeparators(m.cartellaDati())));
        return m_avviato = false;
    }
    apriSedeRipristinata(ricordata);
    return m_avviato = true;
}

void Favvio::apriSedeRipristinata(bool ricordata)
{
    const QString primaDellaChiusura = std::exchange(m_sedePrimaDellaChiusura, QString());
    // The frame of the start-up waits for the site the data names, which it shows. The first site,
    // taken because the one named is gone, is nobody's choice: it is not read, and she names hers.
    if (m_attesa && m_attesa->scopo == AttesaPassword::Scopo::Entrare) {
        if (!ricordata) {
            attendiSedeNominata();
            return;
        }
        ApriSCUOLA();
        m_attesa->sede = m.AliasSede;
        return;
    }
    // A copy made while another site was in use, or one that drops the site in use, does not lock
    // the user out of hers.
    entraInSedeAccettata(primaDellaChiusura);
}

void Favvio::entraInSedeAccettata(const QString &inUsoPrima)
{
    const QStringList sedi = AliasSedi(*m.DBScuola);
    // None is read without its password; a site the frame waits to open keeps waiting.
    if (!sedeInAttesa())
        for (const QString &sede : QStringList{inUsoPrima, m.AliasSede} + sedi)
            if (sedi.contains(sede) && passwordAccettata(sede)) {
                m.AliasSede = sede;
                ApriSCUOLA();
                return;
            }
    if (!sedi.contains(m.AliasSede))
        m.AliasSede = sedi.value(0);
    attendiSedeNominata();
}

void Favvio::attendiSedeNominata()
{
    lasciaSedeChiusa();
    if (!sedeInAttesa())
        attendiPassword({.sede = m.AliasSede, .scopo = AttesaPassword::Scopo::Aprire, .scegliSede = true},
                        FramePassword::DidascaliaAvvio);
}

void Favvio::chiudiArchivi()
{
    m_alunnoPrimaDellaChiusura = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
    // A site that waits for its password is not the one in use.
    m_sedePrimaDellaChiusura = m_attesa ? QString() : m.AliasSede;
    ChiudiArchivi(m);
}

// The program cannot go on without the databases, so it ends when they cannot be opened again.
// Otherwise the pupil current before is current again, as long as the same class's row is still
// there, and the windows read again what they hold.
void Favvio::avviaDiNuovo()
{
    std::optional<RigaMostrata> alunno = std::exchange(m_alunnoPrimaDellaChiusura, std::nullopt);
    const QString sedePrima = m.AliasSede;
    if (!AVVIO()) {
        QCoreApplication::exit(1);
        return;
    }
    if (alunno && TornaSullAlunnoDellaClasse(m, *alunno)) {
        prova([&] { CaricaAlunno(m); });
        SalvaSituazione(m);
    }
    emit m.avvisiArchivi().riapertura();
    lasciaFinestreDopoLaRiapertura(sedePrima);
}

void Favvio::ApriSCUOLA()
{
    LeggiSede(m);
    mostraSedeInUso();
    ImpostaVociModalita(true);
    mostraClassiDellaSede();
    prova([&] { CaricaImpostazioniStampa(m); });
    prova([&] { print::MostraImpostazioniStampaSede(m); });
    AggiornaBarraStato(m);
    // A site opened while no frame waits for a password is one she entered.
    if (!m_attesa)
        entrataNellaSede(m.AliasSede);
    SalvaSituazione(m);
}
