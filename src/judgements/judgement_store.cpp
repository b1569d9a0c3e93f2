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
        if (!riga)
            throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("Nessun alunno corrente."));
        riga->edit();
        riga->setValue(campo, valore);
        riga->update();
        return std::nullopt;
    } catch (const db::DbError &e) {
        if (riga && riga->editMode() != db::Recordset::EditMode::None)
            riga->cancelUpdate();
        return e.message();
    }
}

} // namespace

bool ScriviGiudizio(Modscheda2 &m, db::Recordset *riga, const QString &campo, const QString &valore)
{
    const std::optional<QString> motivo = scrivi(riga, campo, valore);
    if (!motivo)
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Il giudizio di ") + m.NomeAlunno
                                + QStringLiteral(" non è stato salvato: ") + *motivo
                                + QStringLiteral(" Il testo resta nella finestra: correggi il problema o copia il "
                                                 "giudizio prima di lasciare l'alunno."),
                            ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

bool ScriviVotoEsame(Modscheda2 &m, db::Recordset *riga, const QString &voto)
{
    const std::optional<QString> motivo = scrivi(riga, QStringLiteral("esame"), voto);
    if (!motivo)
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("Il voto d'esame \"") + voto + QStringLiteral("\" di ") + m.NomeAlunno
                                + QStringLiteral(" non è stato salvato: ") + *motivo,
                            ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

} // namespace giudizi
