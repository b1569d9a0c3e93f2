// The backup copy and the import of the previous version's databases.

#include "main/favvio.h"

#include "main/backup.h"
#include "main/backup_frame.h"
#include "main/old_import.h"
#include "main/startup.h"
#include "platform/ui/dialogs.h"
#include "shared/window_services.h"

#include <QDir>
#include <QPushButton>

// Runs the check, the copy and the restart in a fixed order. The databases are checked while still
// open, and closed only once the check passes. The copy goes from the data folder into
// m_cartellaBackup. The outcome is reported by the same message builder used for a failed check,
// and avviaDiNuovo is called whether or not the copy succeeded.
void Favvio::Command8_Click()
{
    // A damaged database stops the copy before the databases are closed: the program goes on as it was.
    if (const EsitoCopiaSicurezza guasti = ControllaPrimaDellaCopia(m.cartellaDati()); !guasti.riuscita()) {
        m.Risposta = ui::MsgBox(MessaggioCopiaSicurezza(guasti, m.cartellaDati(), m_cartellaBackup));
        return;
    }
    // Closing comes after the check and before the copy, so a failed check leaves the open
    // databases exactly as they were.
    chiudiArchivi();
    const EsitoCopiaSicurezza esito = CopiaDiSicurezza(m.cartellaDati(), m_cartellaBackup);
    m.Risposta = ui::MsgBox(MessaggioCopiaSicurezza(esito, m.cartellaDati(), m_cartellaBackup));
    avviaDiNuovo();
}

// Closes Frame13 without copying anything.
void Favvio::Command9_Click()
{
    chiudiFrame(Frame13);
}

void Favvio::mnSicurezza_Click()
{
    // The menu item presses the frame's button, so both paths run the same check, close, copy and
    // restart sequence.
    PremiPulsante(*Frame13->Command8);
}

void Favvio::MnIndirizzi_Click()
{
    // The folder typed is not checked here: whatever comes back is passed to
    // PreparaArchiviPrecedenti, which reports what it cannot use.
    const QString cartella = ui::InputBox(
        QStringLiteral("Si presuppone che la precedente versione del programma si trovi all'indirizzo riportato qui "
                       "sotto. Se è stata installata in un'altra posizione, bisogna digitare l'indirizzo della "
                       "cartella che contiene l'archivio delle classi del programma precedente."),
        QStringLiteral("Importazione delle classi dal precedente programma."),
        QDir::toNativeSeparators(CartellaVersionePrecedente()));
    const int conferma = ui::MsgBox(QStringLiteral("Confermi l'importazione delle classi, degli indicatori, degli "
                                                   "obiettivi e dei dati della scuola del precedente programma?"),
                                    ui::Buttons::YesNo);
    // Any answer other than Yes ends the import before anything is read or closed.
    if (conferma != ui::Yes)
        return;
    // The copy replaces every site's data: none without its password.
    if (const QStringList senza = sediSenzaPassword(QStringLiteral("«Importa classi OLD»")); !senza.isEmpty()) {
        // The wording follows the count, for example one site gives "della sede A" and two give
        // "delle sedi A, B".
        m.Risposta = ui::MsgBox(QStringLiteral("L'importazione non è stata fatta: gli archivi attuali non sono cambiati. "
                                               "Essa sostituisce i dati di tutte le sedi, e non è stata data la password "
                                               "%1 %2.")
                                    .arg(senza.size() == 1 ? QStringLiteral("della sede") : QStringLiteral("delle sedi"),
                                         senza.join(QStringLiteral(", "))));
        return;
    }

    // Preparation runs while the current databases are still open, so any problem it lists stops
    // the import with nothing replaced.
    const ArchiviPreparati preparati = PreparaArchiviPrecedenti(cartella, m.cartellaDati());
    if (!preparati.problemi.isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("L'importazione non è stata fatta: gli archivi attuali non sono "
                                               "cambiati.\n\n") +
                                preparati.problemi.join(QLatin1Char('\n')));
        return;
    }
    // The databases are closed only once preparation found no problems, just before the files are
    // swapped.
    chiudiArchivi();
    try {
        SostituisciArchivi(preparati, m.cartellaDati());
        m.Risposta = ui::MsgBox(QStringLiteral(
            "OK: l'archivio OLD è stato copiato. Esso non è adeguato alla nuova versione del programma ma, promuovendo "
            "le classi prime e seconde in 2° e 3° (menù Gestione classi --> sposta gli alunni in classe superiore), "
            "verranno creati nuovi archivi adeguati."));
    } catch (const std::exception &e) {
        // The exception text is shown to the user; either way the program then calls avviaDiNuovo
        // and shows the window again.
        m.Risposta = ui::MsgBox(QStringLiteral("L'importazione non è riuscita (%1): gli archivi attuali sono stati "
                                               "rimessi al loro posto.")
                                    .arg(QString::fromStdString(e.what())));
    }
    avviaDiNuovo();
    show();
}
