// The class frames of the main window: opening a site's classes, the class lists and the chooser
// of class, term and school year.

#include "main/favvio.h"

#include "classes/class_frames.h"
#include "classes/class_lists.h"
#include "platform/ui/clickable_label.h"
#include "classes/open_class.h"
#include "main/backup_frame.h"
#include "main/go_on.h"
#include "main/password_frame.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

void Favvio::creaFrameClassi()
{
    Frame2 = new FrameClassi(centralWidget());
    Frame8 = Frame2->Frame8;
    Frame7 = Frame2->Frame7;
    Frame9 = Frame2->Frame9;
    Frame4 = Frame2->Frame4;
    Frame12 = new FrameAlunno(centralWidget());
    Frame2->hide();
    Frame12->hide();
    // From where the main window's frames start, across the window, leaving "Esco" free below.
    const QMargins margini(twip(720), twip(480), twip(720), twip(1200));
    OccupaGenitore(*Frame2, margini);
    OccupaGenitore(*Frame12, margini);

    const auto scelta = [this](QComboBox *combo, void (Favvio::*gestore)()) {
        connect(combo, &QComboBox::activated, this,
                [this, combo, gestore] { ui::EseguiComando(combo, [this, gestore] { (this->*gestore)(); }); });
    };
    const auto termine = [this](ui::EtichettaCliccabile *etichetta, void (Favvio::*gestore)()) {
        connect(etichetta, &ui::EtichettaCliccabile::clicked, this,
                [this, etichetta, gestore] { ui::EseguiComando(etichetta, [this, gestore] { (this->*gestore)(); }); });
    };
    scelta(Frame8->Combo12, &Favvio::Combo12_Click);
    termine(Frame8->Label21, &Favvio::Label21_Click);
    termine(Frame8->Label22, &Favvio::Label22_Click);
    termine(Frame8->Label23, &Favvio::Label23_Click);
    collega(Frame8->CmdClasse, &Favvio::CmdClasse_Click);
    scelta(Frame7->Combo5, &Favvio::Combo5_Click);
    collega(Frame7->CmdNuovaClasse, &Favvio::CmdNuovaClasse_Click);
    scelta(Frame9->Combo7, &Favvio::Combo7_Click);
    scelta(Frame9->Combo9, &Favvio::Combo9_Click);
    scelta(Frame9->Combo8, &Favvio::Combo8_Click);
    collega(Frame9->CmdTrasferClasse, &Favvio::CmdTrasferClasse_Click);
    scelta(Frame4->Combo10, &Favvio::Combo10_Click);
    collega(Frame4->CmdEliminaclassi, &Favvio::CmdEliminaclassi_Click);
    for (QPushButton *menu : {Frame8->Command1, Frame7->Command2, Frame9->Command4, Frame4->Command5})
        collega(menu, &Favvio::Annulla);
    scelta(Frame12->ComboALUNNI, &Favvio::ComboALUNNI_Click);
    collega(Frame12->CmdAlunnoScelto, &Favvio::CmdAlunnoScelto_Click);
    collega(Frame12->CmdAnnulla, &Favvio::CmdAnnulla_Click);
}

void Favvio::collegaMenuClassi()
{
    const QList<QPair<const char *, void (Favvio::*)()>> voci = {
        {"mnScegliClasse", &Favvio::mnScegliClasse_Click}, {"mnNuovaClasse", &Favvio::mnNuovaClasse_Click},
        {"mnSpostaAlun", &Favvio::mnSpostaAlun_Click},     {"mnElimina", &Favvio::mnElimina_Click},
        {"mnTriQuadr", &Favvio::mnTriQuadr_Click},         {"mnAnnoScol", &Favvio::mnAnnoScol_Click},
        {"mnTabAlunni", &Favvio::mnTabAlunni_Click},       {"mn2o3quqdtrim", &Favvio::mn2o3quqdtrim_Click},
        {"mnListaAlunni", &Favvio::mnListaAlunni_Click},
    };
    for (const auto &[nome, gestore] : voci) {
        QAction *voce = findChild<QAction *>(QLatin1String(nome));
        if (!voce)
            continue;
        voce->setEnabled(true);
        connect(voce, &QAction::triggered, this,
                [this, voce, gestore] { ui::EseguiComando(voce, [this, gestore] { (this->*gestore)(); }); });
    }
}

namespace {

// What could not be done, the database it was read from, and what the user can do about it.
QString nonRiuscito(const QString &cosa, const QString &archivio, const QString &backup, const std::exception &e)
{
    return QStringLiteral("Non è stato possibile %1: l'archivio %2 potrebbe essere danneggiato. Scegli un'altra "
                          "classe o sede dai menù 'Gestione CLASSI' e 'Gestione SCUOLA', oppure ricopia l'archivio "
                          "dalla copia di sicurezza nella cartella %3.\n\nDettagli: %4")
        .arg(cosa, QDir::toNativeSeparators(archivio), QDir::toNativeSeparators(backup),
             QString::fromStdString(e.what()));
}

} // namespace

void Favvio::mostraClassiDellaSede()
{
    prova([&] { Frame8->Label23->setVisible(m.TrimQuad != QLatin1String("QUADRIMESTRE")); });
    prova([&] { Frame7->impostaGrado(m.GradoScuola); });
    prova([&] {
        for (int termine = 1; termine <= 3; ++termine)
            Frame8->etichettaTermine(termine)->setEnabled(true);
        Label21e22e23();
    });
    // The site is in use: if it was waiting for its first class, it waits no longer.
    if (m_sedeNuova && StessaSede(m_sedeNuova->alias, m.AliasSede))
        m_sedeNuova.reset();

    try {
        ListaClassi();
    } catch (const std::exception &e) {
        Frame2->impostaClassi({});
        ChiudiClasse(m);
        if (!PagineControllate())
            return;
        m.Risposta = ui::MsgBox(nonRiuscito(QStringLiteral("leggere l'elenco delle classi della sede ") + m.AliasSede,
                                            m.percorsoDati(archivi::Scuola), m_cartellaBackup, e));
        return;
    }
    if (Frame8->ComboCLASSI->count() == 0) {
        sedeSenzaClassi();
        return;
    }
    try {
        ::ApriCLASSE(m);
    } catch (const std::exception &e) {
        // A class that cannot be read may be a damaged file whose pages were left for later.
        if (!PagineControllate())
            return;
        m.Risposta = ui::MsgBox(nonRiuscito(QStringLiteral("aprire la classe ") + m.NomeClasse +
                                                QStringLiteral(" della sede ") + m.AliasSede,
                                            m.percorsoDati(archivi::Valutazioni), m_cartellaBackup, e));
    }
}

// A site without classes (one just added whose first class was not made yet): no class is open
// and its first class is offered.
void Favvio::sedeSenzaClassi()
{
    m.NomeClasse.clear();
    m.AnnoCorso = 0;
    ChiudiClasse(m);
    // Before the password is accepted only the password frame acts: the first class is offered
    // once the site is entered, and not to a site opened to be deleted.
    if (!m_attesa && m.ModoSede != QLatin1String("elimina"))
        mnNuovaClasse_Click();
}

// A site waiting for its password lists nothing.
void Favvio::ListaClassi()
{
    Frame2->impostaClassi(sedeInAttesa() ? QStringList() : ::ListaClassi(m));
}

// Leaving a class frame changes nothing: the lists that a year picked in the chooser filled show
// the current year's classes again; a new site waiting for its first class waits no more, and the
// user hears that a site left without its first class does not last.
void Favvio::Annulla()
{
    const QString primaClasseDi = m_frameAperti.value(Frame2).primaClasseDi;
    lasciaSedeNuova();
    chiudiFrame(Frame2);
    AggiornaBarraStato(m);
    if (!primaClasseDi.isEmpty())
        avvisaSedeSenzaClassi(primaClasseDi);
    if (m.RstAlunni)
        Frame2->impostaClassi(ClassiDellAnno(m, m.CodiceAnno));
}

void Favvio::Label21e22e23()
{
    Frame8->segnaTermine(m.NrTriQua);
}

void Favvio::apriFrameClassi(QGroupBox *frame, const QString &scopo, const QString &primaClasseDi)
{
    Frame13->hide();
    Frame2->mostraSolo(frame);
    mostraFrame(Frame2, scopo, primaClasseDi);
}

void Favvio::apriScelta(const QString &chiamata, const QString &didascalia)
{
    m_termineScelto.reset();
    apriFrameClassi(Frame8, chiamata);
    Frame8->setTitle(didascalia);
    const bool trimestre = chiamata == chiamate::Trimestre;
    Frame8->Label20->setVisible(trimestre);
    Frame8->Combo12->setCurrentText(m.CodiceAnno);
    Frame8->Combo12->setEnabled(chiamata == chiamate::Anno);
    for (int termine = 1; termine <= 3; ++termine)
        Frame8->etichettaTermine(termine)->setEnabled(trimestre);
    Label21e22e23();
}

void Favvio::mnScegliClasse_Click()
{
    apriScelta(chiamate::Classe, QStringLiteral("Scegli qui sotto la CLASSE"));
    Frame8->ComboCLASSI->show();
    Frame8->ComboCLASSI->setCurrentText(m.NomeClasse);
}

void Favvio::mnAnnoScol_Click()
{
    apriScelta(chiamate::Anno, QStringLiteral("Scegli prima l'ANNO SCOLASTICO, poi la CLASSE..."));
    Frame8->ComboCLASSI->hide();
}

void Favvio::mnTriQuadr_Click()
{
    apriScelta(chiamate::Trimestre, QStringLiteral("Scegli il Tri-Quadrimestre"));
    Frame8->ComboCLASSI->setCurrentText(m.NomeClasse);
}

// A year picked only lists its classes: it becomes the current year with the class, on OK. A year
// refused, or whose classes cannot be read, leaves the year list on the year of the classes listed.
void Favvio::Combo12_Click()
{
    const QString anno = Frame8->Combo12->currentText();
    const QString elencato =
        Frame8->ComboCLASSI->count() > 0 ? CodiceAnnoDi(Frame8->ComboCLASSI->itemText(0)) : m.CodiceAnno;
    const auto rimetti = [&] { Frame8->Combo12->setCurrentIndex(Frame8->Combo12->findText(elencato)); };
    QStringList classi;
    try {
        classi = ClassiDellAnno(m, anno);
    } catch (...) {
        rimetti();
        throw;
    }
    if (classi.isEmpty()) {
        rimetti();
        m.Risposta = ui::MsgBox(QStringLiteral("Non ci sono clssi del ") + anno + QStringLiteral(" nella sede ") +
                                m.AliasSede);
        return;
    }
    Frame8->ComboCLASSI->clear();
    Frame8->ComboCLASSI->addItems(classi);
    Frame8->ComboCLASSI->setCurrentIndex(-1);
    Frame8->ComboCLASSI->show();
    Frame2->setTitle(QStringLiteral("Ora scegli la classe"));
}

// A term label only marks the term: it becomes current with the chooser's OK, so that leaving the
// chooser never leaves a term current whose rows are not the ones open.
void Favvio::scegliTermine(int termine)
{
    m_termineScelto = qint16(termine);
    Frame8->segnaTermine(termine);
}

void Favvio::Label21_Click()
{
    scegliTermine(1);
}

void Favvio::Label22_Click()
{
    scegliTermine(2);
}

void Favvio::Label23_Click()
{
    scegliTermine(3);
}

void Favvio::CmdClasse_Click()
{
    Frame8->segnaTermine(0);
    const QString classe = Frame8->ComboCLASSI->currentText();
    if (classe.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai selezionato la classe..."));
        return;
    }
    // What the chooser was opened for, and the term it showed, decide, whatever the windows beside
    // it open meanwhile. A new year opens in its first term; a class picked alone, in the term shown.
    const FrameAperto aperto = m_frameAperti.value(Frame2);
    qint16 termine = aperto.termine;
    if (aperto.scopo == chiamate::Anno)
        termine = 1;
    else if (aperto.scopo == chiamate::Trimestre && m_termineScelto)
        termine = *m_termineScelto;
    m_termineScelto.reset();
    // A term whose rows were not made yet is refused before anything changes: the class and term
    // open stay, with their rows, their pupil and the selection saved.
    if (TermineDaCreare(m, classe, termine)) {
        QString avviso = TermineNonCreato(m, classe, termine);
        if (m.RstAlunni)
            avviso += QStringLiteral("\n\nResta aperta la classe ") + m.NomeClasse + QStringLiteral(" nel ") +
                      TermineCorrente(m) + QLatin1Char('.');
        m.Risposta = ui::MsgBox(avviso.trimmed());
        Label21e22e23();
        return;
    }
    m.NrTriQua = termine;
    m.NomeClasse = classe;
    m.AnnoCorso = AnnoCorsoDi(classe);
    m.CodiceAnno = Rifila(Frame8->Combo12->currentText());
    ::ApriCLASSE(m);
    SalvaSituazione(m);
    AggiornaBarraStato(m);
    ListaClassi();
    chiudiFrame(Frame2);
}
