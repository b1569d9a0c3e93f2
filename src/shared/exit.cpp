/*
 * Saves the current class and site selection to the school database, and closes the program once
 * the user agrees. SalvaSituazione writes the site's scuola row and the ultsede row through
 * scriviRiga, which drops any value its field refuses. prova swallows each failing step, so the
 * later steps still run. ChiudiProgramma asks first, then saves, closes the archives and ends the
 * event loop.
 */
#include "shared/exit.h"

#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/state.h"
#include "shared/stored_defaults.h"
#include "shared/values.h"

#include <QCoreApplication>

namespace {

// Runs one statement of a routine that goes on past failures.
template <class F> void prova(F &&istruzione)
{
    // Only std::exception and its subclasses are swallowed; any other thrown type still leaves the
    // routine.
    try {
        istruzione();
    } catch (const std::exception &) {
    }
}

// Writes the values into the row, skipping a value its field refuses; a save that fails leaves the
// row as stored.
void scriviRiga(db::Recordset *riga, const QList<QPair<QString, QVariant>> &valori)
{
    if (!riga)
        return;
    QList<QPair<QString, QVariant>> accettati;
    for (const auto &[campo, valore] : valori)
        prova([&] {
            // A trial conversion: when it throws, the value stays out of accettati and the other
            // fields are still written.
            db::convertForField(riga->field(riga->fieldIndex(campo)), valore);
            accettati.append({campo, valore});
        });
    ScriviPredefiniti(*riga, accettati);
}

} // namespace

void SalvaSituazione(Modscheda2 &m)
{
    // CodiceAnno is derived before the write because it is stored as ultimasede in the same row.
    m.CodiceAnno = CodiceAnnoDi(m.NomeClasse);
    scriviRiga(m.RstScuola.get(), {{QStringLiteral("aliassede"), m.AliasSede},
                                   {QStringLiteral("classe"), m.NomeClasse},
                                   {QStringLiteral("trimquad"), m.TrimQuad},
                                   {QStringLiteral("nrtriqua"), m.NrTriQua},
                                   {QStringLiteral("grado"), TestoONull(m.GradoScuola)},
                                   {QStringLiteral("religio"), TestoONull(m.Religio)},
                                   {QStringLiteral("ultimasede"), m.CodiceAnno}});
    m.AnnoCorso = AnnoCorsoDi(m.NomeClasse);

    // Without a main window, the site in use is remembered as it is. An empty optional means
    // ultsede is not touched.
    const std::optional<QString> ultima =
        m.finestraPrincipale() ? m.finestraPrincipale()->sedeDaRicordare(m.AliasSede) : m.AliasSede;
    if (!ultima)
        return;
    if (m.DBScuola)
        prova([&] { m.RstUltSede = m.DBScuola->openRecordset(QStringLiteral("ultsede")); });
    if (m.RstUltSede) {
        prova([&] { m.RstUltSede->moveFirst(); });
        scriviRiga(m.RstUltSede.get(), {{QStringLiteral("ultimasede"), *ultima},
                                        {QStringLiteral("vecchiaonuova"), QStringLiteral("vecchia")}});
    }
}

bool ChiudiProgramma(Modscheda2 &m)
{
    m.Risposta = ui::MsgBox(QStringLiteral("Vuoi chiudere l'applicazione?"), ui::Buttons::YesNo);
    if (m.Risposta == ui::No)
        return false;
    SalvaSituazione(m);
    // Each archive is closed in its own prova, so one failure does not leave the others open.
    for (const db::DatabasePtr &archivio : {m.DBScuola, m.DBIndicatori, m.DBValutazioni, m.DBObiettivi})
        if (archivio)
            prova([&] { archivio->close(); });
    QCoreApplication::exit(0);
    return true;
}
