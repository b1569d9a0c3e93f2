/*
 * Writes a judgement or an exam vote into the pupil's row with one edit, set and update, and turns
 * a db::DbError into a reason. The two public functions then show a warning with the pupil's name,
 * keep the answer in m.Risposta and give false, so the caller stays on the pupil. ScriviVotoEsame
 * first measures the text field and refuses a vote longer than it, before anything is written.
 */
#include "judgements/judgement_store.h"

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <optional>

namespace giudizi {

namespace {

// The reason why the write failed, or nothing when it went through.
std::optional<QString> scrivi(db::Recordset *riga, const QString &campo, const QVariant &valore)
{
    try {
        // A null row goes through the same catch as a failed update, so the user gets the same
        // report with its reason.
        if (!riga)
            throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("Nessun alunno corrente."));
        riga->edit();
        riga->setValue(campo, valore);
        riga->update();
        return std::nullopt;
    } catch (const db::DbError &e) {
        return e.message();
    }
}

// The size of a text field of the row's table, 0 when it is not a text field or cannot be read.
int lunghezzaCampo(const db::Recordset &riga, const QString &campo)
{
    const int indice = riga.fieldIndex(campo);
    // A field the table lacks gives 0, which ScriviVotoEsame takes as no limit to check.
    if (indice < 0)
        return 0;
    const db::FieldDef f = riga.field(indice);
    return f.type == db::FieldType::Text ? f.size : 0;
}

} // namespace

bool ScriviGiudizio(Modscheda2 &m, db::Recordset *riga, const QString &campo, const QString &valore,
                    const QString &alunno)
{
    const std::optional<QString> motivo = scrivi(riga, campo, valore);
    if (!motivo)
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Il giudizio di ") + alunno
                                + QStringLiteral(" non è stato salvato: ") + *motivo
                                + QStringLiteral(" Il testo resta nella finestra: correggi il problema o copia il "
                                                 "giudizio prima di lasciare l'alunno."),
                            ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool ScriviVotoEsame(Modscheda2 &m, db::Recordset *riga, const QString &voto, const QString &alunno)
{
    const QString campo = QStringLiteral("esame");
    // With no row the length check is skipped, and scrivi then reports that there is no current
    // record.
    if (riga) {
        const int lunghezza = lunghezzaCampo(*riga, campo);
        // A size of 0 skips the check. For example, a 20-character field refuses "Ammesso alla
        // classe terza" (25 characters) here, and nothing is written.
        if (lunghezza > 0 && voto.size() > lunghezza) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("Il voto d'esame \"") + voto + QStringLiteral("\" di ") + alunno
                    + QStringLiteral(" non è stato salvato: questa classe è stata creata con una versione precedente "
                                     "dell'archivio, che per il voto d'esame ha posto per ")
                    + QString::number(lunghezza)
                    + QStringLiteral(" caratteri. Per allargare il campo usa il menù 'File' --> 'Update-Aggiorna' --> "
                                     "'Aggiorna il numero dei campi'."),
                ui::Buttons::Ok, ui::Icon::Warning);
            return false;
        }
    }
    const std::optional<QString> motivo = scrivi(riga, campo, voto);
    if (!motivo)
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Il voto d'esame \"") + voto + QStringLiteral("\" di ") + alunno
                                + QStringLiteral(" non è stato salvato: ") + *motivo,
                            ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

} // namespace giudizi
