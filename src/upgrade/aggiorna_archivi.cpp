/*
 * Brings the evaluation and school databases to the current table layout and shows the outcome in
 * the report window. AggiornaArchivi tells the windows to close, releases the open recordsets,
 * updates each database that Modificabile allows, reopens the recordsets, lists the collected
 * lines in List1 and runs the FReport checks in order. On an exception the user sees how many
 * classes were done and why, then each reopen and check is tried on its own, its failure ignored.
 * In both paths the windows are told to reopen.
 */
#include "upgrade/aggiorna_archivi.h"

#include "classes/read_only_rows.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "platform/printer/printer.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/state.h"
#include "upgrade/checks.h"
#include "upgrade/class_upgrade.h"
#include "upgrade/freport.h"

#include <QListWidget>
#include <functional>

namespace {

// Where RstAlunni stood, to stand there again once the class table has been changed.
struct PosizioneAlunni {
    bool aperto = false;
    int riga = -1;
};

PosizioneAlunni chiudiAlunni(Modscheda2 &m)
{
    PosizioneAlunni p;
    if (m.RstAlunni) {
        p.aperto = true;
        p.riga = m.RstAlunni->absolutePosition();
    }
    // Released whether open or not, so that no cursor on a class table is held while
    // AggiornaTabelleClassi changes it.
    m.RstAlunni.reset();
    return p;
}

void riapriAlunni(Modscheda2 &m, const PosizioneAlunni &p)
{
    if (!p.aperto)
        return;
    db::Database &valutazioni = *m.DBValutazioni;
    // As the class was opened: a term without rows yet shows the term-1 rows read-only.
    if (RigheDelTermine(valutazioni, m.NomeClasse, m.NrTriQua) == 0
        && RigheDelTermine(valutazioni, m.NomeClasse, 1) > 0)
        m.RstAlunni = SoloLettura(ApriRigheTermine(valutazioni, m.NomeClasse, 1));
    else
        m.RstAlunni = ApriRigheTermine(valutazioni, m.NomeClasse, m.NrTriQua);
    // A remembered row past the new count, such as row 30 of a term now holding 25 rows, leaves
    // the recordset where it opened.
    if (p.riga >= 0 && p.riga < m.RstAlunni->recordCount())
        m.RstAlunni->setAbsolutePosition(p.riga);
}

void riapriScuola(Modscheda2 &m)
{
    m.RstScuola = ApriRigaSede(*m.DBScuola, m.AliasSede);
}

void riapriStampa(Modscheda2 &m)
{
    m.RstStampa = RigaStampa(*m.DBScuola, m.AliasSede);
}

QString causa(const std::exception &e)
{
    // Database and printer errors carry their own message; any other exception falls back to
    // what().
    if (const auto *d = dynamic_cast<const db::DbError *>(&e))
        return d->message();
    if (const auto *p = dynamic_cast<const printer::PrinterError *>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

// Each step of the error path goes on after its own failure.
void ignorando(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &) {
    }
}

using Controllo = void (FReport::*)();
const Controllo Controlli[] = {
    &FReport::AggiornaDBexport,     &FReport::ControllaMediaVoti,    &FReport::ControllaFiles,
    &FReport::ControllaTabTrasvers, &FReport::ControllaObiettivi,    &FReport::ControllaTabColloquio,
    &FReport::ControllaTabFinaleEsame,
};

} // namespace

void AggiornaArchivi(Modscheda2 &m)
{
    FReport &report = m.finestra<FReport>();
    // The class tables and the tables of the libraries change layout: the windows write what they
    // hold first, and read everything again at the end.
    emit m.avvisiArchivi().chiusura();
    const PosizioneAlunni alunni = chiudiAlunni(m);
    PassaggioClassi passaggio;
    QStringList righe;
    bool elencate = false;
    try {
        if (Modificabile(*m.DBValutazioni, righe)) {
            AggiornaTabelleClassi(*m.DBValutazioni, passaggio);
            righe << RigheClassi(passaggio);
        }
        if (Modificabile(*m.DBScuola, righe)) {
            // Each recordset is dropped just before its table is updated, and riapriScuola and
            // riapriStampa open them again on both paths.
            m.RstScuola.reset();
            AggiornaScuola(*m.DBScuola, righe);
            m.RstStampa.reset();
            AggiornaStampa(*m.DBScuola, righe);
        }
        riapriScuola(m);
        riapriStampa(m);
        riapriAlunni(m, alunni);
        // A blank line closes the update lines in List1.
        righe << QString();
        report.List1->addItems(righe);
        elencate = true;
        for (const Controllo c : Controlli)
            (report.*c)();
    } catch (const std::exception &e) {
        // The counts are whatever AggiornaTabelleClassi had reached when the exception left it, so
        // completate may be below totale.
        m.Risposta = ui::MsgBox(QStringLiteral("Purtroppo si è verificato un errore. Sono state aggiornate %1 classi, su %2.\n\n%3")
                                    .arg(passaggio.completate)
                                    .arg(passaggio.totale)
                                    .arg(causa(e)));
        ignorando([&] { riapriScuola(m); });
        ignorando([&] { riapriStampa(m); });
        ignorando([&] { riapriAlunni(m, alunni); });
        // The blank line goes in here only when the failure came before the normal path added it.
        if (!elencate)
            righe << QString();
        report.List1->addItems(righe);
        for (const Controllo c : Controlli)
            ignorando([&] { (report.*c)(); });
    }
    emit m.avvisiArchivi().riapertura();
    report.show();
}

void MnNumeroCampi_Click(Modscheda2 &m)
{
    // Emptied first so that the report shows only the lines of this run.
    m.finestra<FReport>().List1->clear();
    AggiornaArchivi(m);
}
