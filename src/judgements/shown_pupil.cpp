/*
 * Takes a snapshot of the row a judgement window shows and tests whether a record set still stands
 * on it. RigaCorrente records the position and the identifying fields. StaSullaRigaMostrata
 * compares the table, position, term, code and names. TornaSullaRigaMostrata moves back by
 * position and checks the result, and AlunnoAncoraMostrato adds the warning before a write.
 */
#include "judgements/shown_pupil.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"

namespace giudizi {

std::optional<RigaMostrata> RigaCorrente(const QString &tabella, const db::Recordset *rst)
{
    // Before the first row or after the last one there is no row to record.
    if (!rst || rst->bof() || rst->eof())
        return std::nullopt;
    try {
        return RigaMostrata{tabella,
                            rst->value(QStringLiteral("quadrimestre")).toInt(),
                            rst->absolutePosition(),
                            rst->text(QStringLiteral("codice")),
                            rst->text(QStringLiteral("cognome")),
                            rst->text(QStringLiteral("nome")),
                            rst->text(QStringLiteral("sex"))};
    } catch (const db::DbError &) {
        // A read error gives nothing, the same as no row.
        return std::nullopt;
    }
}

bool StaSullaRigaMostrata(const std::optional<RigaMostrata> &mostrata, const QString &tabella,
                          const db::Recordset *rst)
{
    const bool suUnaRiga = rst && !rst->bof() && !rst->eof();
    // A window that shows no pupil matches only a record set that stands on no row.
    if (!mostrata)
        return !suUnaRiga; // no pupil either way: the write says so
    if (!suUnaRiga)
        return false;
    // Table names match without regard to case. The position is compared first, so a moved record
    // set is refused before any field is read.
    if (mostrata->tabella.compare(tabella, Qt::CaseInsensitive) != 0 || mostrata->posizione != rst->absolutePosition())
        return false;
    try {
        // The sex is not compared; only term, code, surname and name identify the row.
        return rst->value(QStringLiteral("quadrimestre")).toInt() == mostrata->termine
               && rst->text(QStringLiteral("codice")) == mostrata->codice
               && rst->text(QStringLiteral("cognome")) == mostrata->cognome
               && rst->text(QStringLiteral("nome")) == mostrata->nome;
    } catch (const db::DbError &) {
        // A failed read counts as a match, so the write goes ahead and its own failure is what the
        // user sees.
        return true;
    }
}

bool TornaSullaRigaMostrata(const RigaMostrata &mostrata, db::Recordset &rst)
{
    // A position outside 0 to recordCount - 1 fails without moving the record set; for example,
    // position 12 in a set of 12 rows.
    if (mostrata.posizione < 0 || mostrata.posizione >= rst.recordCount())
        return false;
    rst.setAbsolutePosition(mostrata.posizione);
    if (StaSullaRigaMostrata(mostrata, mostrata.tabella, &rst))
        return true;
    // On a mismatch the record set is left on its first row, not on some other pupil.
    rst.moveFirst();
    return false;
}

bool AlunnoAncoraMostrato(Modscheda2 &m, const std::optional<RigaMostrata> &mostrata, const QString &tabella,
                          const db::Recordset *rst, const QString &nomeMostrato)
{
    if (StaSullaRigaMostrata(mostrata, tabella, rst))
        return true;
    // The answer is kept in m.Risposta, like the other warnings.
    m.Risposta = ui::MsgBox(QStringLiteral("La finestra mostra ") + nomeMostrato
                                + QStringLiteral(", che non è più l'alunno selezionato (è cambiato il periodo, la "
                                                 "classe o l'alunno): non è stato salvato nulla. Il testo resta nella "
                                                 "finestra: copialo se ti serve, poi riapri la finestra dal menù per "
                                                 "lavorare sull'alunno selezionato."),
                            ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

QString SessoMostrato(const std::optional<RigaMostrata> &mostrata)
{
    return mostrata ? mostrata->sesso : QString();
}

} // namespace giudizi
