/*
 * Ricorda runs before the databases close and Rileggi runs after they reopen. The two share
 * m_prima. Rileggi takes it out with std::exchange, so only the first Rileggi after a Ricorda can
 * use it.
 */
#include "judgements/reopened_judgement.h"

#include "judgements/judgement_box.h"
#include "judgements/unsaved_text.h"
#include "platform/db/dberror.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QPlainTextEdit>
#include <utility>

namespace giudizi {

void GiudizioAllaRiapertura::Ricorda(Modscheda2 &m, const std::optional<RigaMostrata> &alunno,
                                     const QPlainTextEdit &testo)
{
    // Cleared first, so that a pupil who cannot be confirmed now leaves nothing behind from an
    // earlier closing.
    m_prima.reset();
    if (!alunno || !StaSullaRigaMostrata(alunno, m.NomeClasse, m.RstAlunni.get()))
        return;
    try {
        // A database error while reading the stored judgement leaves m_prima empty, as if no pupil
        // were shown.
        m_prima = Prima{*alunno, NonSalvato(testo, DatiAlunnoScheda(m).giudizio.value_or(QString()))};
    } catch (const db::DbError &) {
    }
}

bool GiudizioAllaRiapertura::Rileggi(Modscheda2 &m, CasellaGiudizio &casella)
{
    const std::optional<Prima> prima = std::exchange(m_prima, std::nullopt);
    if (!prima || !StaSullaRigaMostrata(prima->riga, m.NomeClasse, m.RstAlunni.get()))
        return false;
    try {
        // When nothing unsaved was kept, the judgement is read again from the reopened files.
        const QString giudizio = prima->scritto ? *prima->scritto : DatiAlunnoScheda(m).giudizio.value_or(QString());
        if (giudizio != casella.testo())
            casella.Sostituisci(giudizio);
    } catch (const db::DbError &) {
    }
    // Gives true even when that read failed, because the record set does stand on the pupil
    // remembered.
    return true;
}

} // namespace giudizi
