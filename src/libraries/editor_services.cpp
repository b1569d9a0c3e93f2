/*
 * Gathers what the library editors share: a printer-problem message, the way back from an editor
 * to the main window, keeping an editor's grid in step with its database while the databases close
 * and reopen, and printing a text through FWORD. SeguiArchivi connects two AvvisiArchivi signals
 * whose handlers share one heap slot, so the text captured at closing can be checked after
 * reopening. ServizioStampa holds a borrowed printer pointer that, when set, replaces the
 * program's printer and its named print run.
 */
#include "libraries/editor_services.h"

#include "libraries/data_grid.h"
#include "platform/ui/dialogs.h"
#include "print/fword.h"
#include "print/stampanti.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

namespace libraries {

const QString ProblemiStampante =
    QStringLiteral("Ci sono problemi con la stampante: hai controllato che sia collegata e che sia accesa?");

void TornaAlMenu(Modscheda2 &m, const QWidget &editor)
{
    // The menus are handled first; then the main window comes forward, but only when it is a
    // QWidget.
    AbilitaMenu(m, &editor);
    if (auto *principale = dynamic_cast<QWidget *>(m.finestraPrincipale())) {
        principale->show();
        principale->raise();
        principale->activateWindow();
    }
}

void SeguiArchivi(Modscheda2 &m, GrigliaDati &griglia, db::DatabasePtr Modscheda2::*archivio,
                  const std::function<void(ModelloTabella *)> &riletta)
{
    // What the open cell held typed is written into the file that closes, which a library copied in
    // or an import replaces: the user gets it back when the file opened again does not hold it.
    auto scritta = std::make_shared<std::optional<GrigliaDati::CellaScritta>>();
    // The shared slot is captured by value in both handlers, so it lives as long as either
    // connection. The typed cell is read before scriviModifiche writes the grid's changes.
    QObject::connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, &griglia, [&griglia, scritta] {
        *scritta = griglia.cellaScritta();
        griglia.scriviModifiche();
    });
    QObject::connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, &griglia,
                     [&m, &griglia, archivio, riletta, scritta] {
                         // The slot is emptied on every reopening, even when the state has no
                         // database and the handler returns, so a captured cell is never reported
                         // twice.
                         const std::optional<GrigliaDati::CellaScritta> cella = std::exchange(*scritta, std::nullopt);
                         if (!(m.*archivio))
                             return;
                         // Read from the model the grid holds before riapri, so the message names
                         // the table that was open.
                         const QString tabella = griglia.modello()->tableName();
                         riletta(griglia.riapri(m.*archivio));
                         // A warning shows only when something had been typed and the reread table
                         // no longer holds it.
                         if (cella && !griglia.tiene(*cella))
                             m.Risposta = ui::MsgBox(
                                 QStringLiteral("Gli archivi sono stati riaperti e la tabella «%1» non contiene quello "
                                                "che avevi scritto nella colonna «%2». Eccolo, da copiare se ti "
                                                "serve:\n\n%3")
                                     .arg(tabella, cella->intestazione, cella->testo),
                                 ui::Buttons::Ok, ui::Icon::Warning);
                     });
}

ServizioStampa::ServizioStampa(Modscheda2 &m)
    : m(m)
{
}

void ServizioStampa::stampa(const QString &testo, const QString &documento)
{
    // One routine for both printers, so the program's printer and a given one receive the same
    // steps.
    const auto stampaSu = [&](printer::Printer &stampante) {
        print::FWORD servizio(stampante);
        servizio.Text1->setPlainText(QString());
        servizio.Text1->setPlainText(testo);
        servizio.PrintTextBis();
    };
    if (m_stampante) {
        stampaSu(*m_stampante);
        return;
    }
    // The job lives until the function returns, so the print on the program's printer runs inside
    // a job named `documento`. A printer set through imposta gets no job of its own.
    print::PrintJob lavoro(m.Stampa().spool(), documento);
    stampaSu(m.Stampa().printer());
}

} // namespace libraries
