#include "classes/delete_class.h"

#include "classes/open_class.h"
#include "classes/transactions.h"
#include "platform/db/database.h"
#include "shared/state.h"

int NumeroClassiSede(Modscheda2 &m)
{
    return m.DBScuola
        ->openRecordset(QStringLiteral("SELECT * FROM TabClassi WHERE alias = ?"), {m.AliasSede})
        ->recordCount();
}

void EliminaClasse(Modscheda2 &m, const QString &classe)
{
    const bool tabella = ControllaTAB(m, classe);
    InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
        m.DBScuola->execute(QStringLiteral("DELETE FROM TabClassi WHERE classe = ? COLLATE BINARY"), {classe});
        if (tabella)
            m.DBValutazioni->dropTable(classe);
    });
    // Nothing is left standing on the rows of a table that is gone.
    if (m.NomeClasse == classe)
        ChiudiClasse(m);
}
