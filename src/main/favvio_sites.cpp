// The site frame of the main window: choosing, changing, creating and deleting school sites.

#include "main/favvio.h"

#include "classes/class_frames.h"
#include "classes/transactions.h"
#include "main/go_on.h"
#include "main/password.h"
#include "main/reconciliation.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

const QString Vecchia = QStringLiteral("vecchia");
const QString Modifica = QStringLiteral("modifica");
const QString Nuova = QStringLiteral("nuova");
const QString Elimina = QStringLiteral("elimina");

const QString SedeSelezionata = QStringLiteral("Inserisci la password della sede SELEZIONATA...");
const QString SedeDaEliminare = QStringLiteral("Inserisci la password della sede da ELIMINARE...");

} // namespace

void Favvio::mostraSedeInUso()
{
    prova([&] { Frame6->mostra(DatiDellaSede(aperto(m.RstScuola))); });
}

// The frame shows the site in use each time it opens: what a pick in the list showed before does
// not stay in it.
void Favvio::apriFrameSede(const QString &modo)
{
    mostraSedeInUso();
    Frame6->Combo2->clear();
    Frame6->Combo2->addItems(ListaScuole(*m.DBScuola));
    Frame6->Combo2->setCurrentIndex(-1);
    piazzaFrame(Frame6);
    mostraFrame(Frame6, modo);
    Frame6->CmdOK->setEnabled(true);
    m.ModoSede = modo;

    const bool scrivibili = modo == Modifica || modo == Nuova;
    for (QWidget *campo : std::initializer_list<QWidget *>{Frame6->Combo11, Frame6->Text3, Frame6->Text4,
                                                           Frame6->Text5, Frame6->Text7, Frame6->Combo1})
        campo->setEnabled(scrivibili);
    Frame6->Text6->setEnabled(modo == Nuova);
    Frame6->Combo3->setEnabled(modo == Nuova);
    const bool elenco = modo == Vecchia || modo == Elimina;
    Frame6->Label4->setVisible(elenco);
    Frame6->Combo2->setVisible(elenco);
}

void Favvio::mnScegliSC_Click()
{
    apriFrameSede(Vecchia);
    Frame6->Label4->setText(QStringLiteral("Seleziona un'altra scuola già in archivio"));
}

void Favvio::mnModificaScuola_Click()
{
    apriFrameSede(Modifica);
}

void Favvio::mnNuovaSC_Click()
{
    apriFrameSede(Nuova);
    Frame6->Text4->clear();
    Frame6->Text6->clear();
    Label2->clear();
}

void Favvio::mnEliminaScuola_Click()
{
    if (NumeroSedi(*m.DBScuola) < 2) {
        m.Risposta = ui::MsgBox(QStringLiteral(
            "C'è un'unica scuola in archivio. Per poterla cancellare, occorre inerirne prima una nuova."));
        return;
    }
    apriFrameSede(Elimina);
    Frame6->Label4->setText(QStringLiteral("Seleziona la scuola da eliminare"));
}

// The site picked shows its name, address and head teacher; its password is asked only on OK. A
// pick whose row cannot be read puts the list back on the site whose details the frame shows, so
// that OK never acts on a site shown beside another's details.
void Favvio::Combo2_Click()
{
    const auto rimetti = [this] { Frame6->Combo2->setCurrentIndex(Frame6->Combo2->findText(Frame6->Text6->text())); };
    try {
        const auto sede = ApriRigaSede(*m.DBScuola, Frame6->Combo2->currentText());
        if (sede->eof()) {
            rimetti();
            return;
        }
        Frame6->mostra(DatiDellaSede(*sede));
    } catch (...) {
        rimetti();
        throw;
    }
}

// The institution may tell the grade; the grade itself changes only when the frame is confirmed.
void Favvio::Combo11_Click()
{
    const QString istituzione = Frame6->Combo11->currentText();
    if (istituzione == QLatin1String("SCUOLA SECONDARIA DI I GRADO"))
        Frame6->Combo3->setCurrentText(QStringLiteral("Scuola Secondaria di I grado"));
    else if (istituzione == QLatin1String("SCUOLA PRIMARIA"))
        Frame6->Combo3->setCurrentText(QStringLiteral("Scuola Primaria"));
}

// Leaving puts back the current site's values and forgets the mode, so that nothing typed or picked
// here outlives the frame unconfirmed.
void Favvio::Command3_Click()
{
    mostraSedeInUso();
    m.ModoSede.clear();
    chiudiFrame(Frame6);
    AggiornaBarraStato(m);
}

void Favvio::CmdOK_Click()
{
    // The password frame waits for the site the list shows picked, and for nothing else; the mode is
    // the one the frame was opened in.
    const QString scelta = Frame6->Combo2->currentText();
    const QString modo = m_frameAperti.value(Frame6).scopo;
    if (modo == Vecchia) {
        if (scelta.isEmpty())
            return;
        attendiPassword({scelta, AttesaPassword::Scopo::Aprire}, SedeSelezionata);
    } else if (modo == Elimina) {
        if (scelta.isEmpty()) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("Devi prima selezionare la scuola da eliminare... oppure tornare al Menù..."));
            return;
        }
        attendiPassword({scelta, AttesaPassword::Scopo::Eliminare}, SedeDaEliminare);
    } else if (modo == Modifica) {
        db::Recordset &sede = aperto(m.RstScuola);
        const DatiSede dati = Frame6->dati();
        sede.edit();
        try {
            ScriviDatiSede(sede, dati);
            sede.update();
        } catch (...) {
            sede.cancelUpdate();
            throw;
        }
        m.TrimQuad = Rifila(dati.trimquad);
        m.GradoScuola = Rifila(dati.grado);
        chiudiFrame(Frame6);
        SalvaSituazione(m);
        AggiornaBarraStato(m);
    } else if (modo == Nuova) {
        const DatiSede dati = Frame6->dati();
        switch (ControllaAlias(dati.aliassede)) {
        case ControlloAlias::Vuoto:
            m.Risposta = ui::MsgBox(
                QStringLiteral("Devi scrivere un nome di tua invenzione, per distinguere la tua scuola dalle altre"));
            return;
        case ControlloAlias::ConSpazi:
            m.Risposta = ui::MsgBox(
                QStringLiteral("Nel nome di comodo della scuola hai inserito uno spazio vuoto. Lo devi eliminare."));
            return;
        case ControlloAlias::NonValido:
            m.Risposta = ui::MsgBox(QStringLiteral(
                "Nel nome di comodo della scuola puoi usare soltanto lettere, cifre e i segni _ e -."));
            return;
        case ControlloAlias::Valido:
            break;
        }
        if (dati.dirigentesc.isEmpty() || dati.titolosc.isEmpty() || dati.nomesc.isEmpty() ||
            dati.indirizzosc.isEmpty() || dati.trimquad.isEmpty() || dati.grado.isEmpty()) {
            m.Risposta = ui::MsgBox(QStringLiteral("Ogni campo deve essere compilato..."));
            return;
        }
        if (ControllaSedi(*m.DBScuola, dati.aliassede)) {
            m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: c'è già una sede con questo nome..."));
            return;
        }

        const QString password = PasswordPredefinita(m.cartellaDati());
        const QString alias = Rifila(dati.aliassede);
        // The site's rows, its averages row included, are written all together or not at all, and the
        // frame stays until they are: a site that cannot be written leaves the frame as it was, to try
        // again or to leave.
        const db::DatabasePtr medie = ArchivioMedie(m.percorsoDati(archivi::MediaVoti));
        InTransazione({m.DBScuola.get(), medie.get()}, [&] {
            AggiungiSede(*m.DBScuola, dati, HashPassword(password));
            if (RigaStampa(*m.DBScuola, alias)->eof())
                CreaPosStampa(*m.DBScuola, alias);
            if (medie)
                AggiungiMedieSede(*medie, alias);
        });
        m_sedeNuova = SedeNuova{alias, Rifila(dati.grado), Rifila(dati.trimquad)};
        m.Risposta = ui::MsgBox(
            QStringLiteral("La password per accedere a questa nuova scuola o sede é: ") + password +
            QStringLiteral("\r\nLa potrai sostituire al prossimo accesso e diversificarla da quelle relative ad "
                           "altre (eventuali) scuole o sedi.\r\nOra ti verrà chiesto di fornire i dati per creare "
                           "la prima classe della nuova scuola."));
        chiudiFrame(Frame6);
        mostraPrimaClasse();
    }
}

void Favvio::EntraSedeNuova()
{
    if (!m_sedeNuova)
        return;
    m.AliasSede = m_sedeNuova->alias;
    // Its password was given to the user as it was made.
    accettaPassword(m.AliasSede);
    m.GradoScuola = m_sedeNuova->grado;
    m.TrimQuad = m_sedeNuova->trimQuad;
    m.NrTriQua = 1;
    m.Religio = QStringLiteral("no");
    m.RstScuola = ApriRigaSede(*m.DBScuola, m.AliasSede);
    m.RstStampa = RigaStampa(*m.DBScuola, m.AliasSede);
    m_sedeNuova.reset();
}

void Favvio::entrataNellaSede(const QString &sede)
{
    m_sediEntrate.removeAll(sede);
    m_sediEntrate.append(sede);
}

std::optional<QString> Favvio::sedeDaRicordare(const QString &inUso)
{
    if (sedeInAttesa())
        return std::nullopt;
    // With no other site entered there is nothing better to name, and nothing to read (the start).
    const bool altre = std::any_of(m_sediEntrate.cbegin(), m_sediEntrate.cend(),
                                   [&](const QString &sede) { return !StessaSede(sede, inUso); });
    if (!altre || !m.DBScuola || !m.DBValutazioni)
        return inUso;
    // Files that cannot be read leave the site in use, as ever.
    try {
        const QStringList restano = SediCheRestano(*m.DBScuola, m.DBValutazioni->tableNames());
        if (restano.contains(inUso))
            return inUso;
        for (auto sede = m_sediEntrate.crbegin(); sede != m_sediEntrate.crend(); ++sede)
            if (restano.contains(*sede))
                return *sede;
    } catch (const std::exception &) {
    }
    return inUso;
}

void Favvio::eliminaSedeCorrente(const QString &inUsoPrima)
{
    const QString alias = m.AliasSede;
    m.Risposta = ui::MsgBox(QStringLiteral("Vuoi proprio eliminare la sede ") + alias +
                                QStringLiteral(" ? La decisione sarà irreversibile e comporta la perdita di tutte le "
                                               "classi della sede ") +
                                alias +
                                QStringLiteral(". Premi su 'NO' per NON eliminare la sede. Premi su 'SI' per eliminarla."),
                            ui::Buttons::YesNo);
    if (m.Risposta != ui::Yes) {
        // She stays in the site, which offers its first class when it has none.
        m.ModoSede.clear();
        if (Frame8->ComboCLASSI->count() == 0)
            sedeSenzaClassi();
        return;
    }
    QString rimaste;
    try {
        rimaste = EliminaSede(m, alias);
    } catch (const std::exception &e) {
        // What is there now decides: the site still there opens again, already entered; a site
        // whose row went all the same is deleted, and the next one asks for its own password.
        if (!ApriRigaSede(*m.DBScuola, alias)->eof()) {
            m.ModoSede.clear();
            ApriSCUOLA();
            m.Risposta = ui::MsgBox(QStringLiteral("La sede %1 non è stata eliminata: %2")
                                        .arg(alias, QString::fromStdString(e.what())));
            return;
        }
        rimaste = QString::fromStdString(e.what());
    }
    if (m_sedeNuova && StessaSede(m_sedeNuova->alias, alias))
        m_sedeNuova.reset();
    dimenticaPassword(alias);

    // The user goes on in the site she was in, or in another she entered; with none left, the first
    // site waits unread for its own password, and so does the next start.
    m.ModoSede.clear();
    entraInSedeAccettata(inUsoPrima);
    SalvaSituazione(m);
    m.Risposta = ui::MsgBox(QStringLiteral("La sede è stata eliminata...."));
    if (!rimaste.isEmpty())
        m.Risposta = ui::MsgBox(QStringLiteral("La sede %1 è stata eliminata, ma le sue righe non sono state tolte da "
                                               "questi archivi, e una nuova sede con lo stesso nome le ritroverebbe:"
                                               "\n\n%2")
                                    .arg(alias, rimaste),
                                ui::Buttons::Ok, ui::Icon::Warning);
}
