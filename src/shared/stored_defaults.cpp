/*
 * Writes the values into the current row with one edit and update; a database error returns false,
 * and an empty list returns true untouched.
 */
#include "shared/stored_defaults.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

bool ScriviPredefiniti(db::Recordset &riga, const QList<std::pair<QString, QVariant>> &valori)
{
    if (valori.isEmpty())
        return true;
    try {
        riga.edit();
        for (const auto &[campo, valore] : valori)
            riga.setValue(campo, valore);
        riga.update();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}
