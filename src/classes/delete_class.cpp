#include "classes/delete_class.h"

#include "classes/open_class.h"
#include "classes/transactions.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "shared/site_rows.h"
#include "shared/state.h"

int NumeroClassiSede(Modscheda2 &m)
{
    return int(ClassiRegistrateDellaSede(*m.DBScuola, m.AliasSede).size());
}

void EliminaClasse(Modscheda2 &m, const QString &classe)
{
    const bool tabella = ControllaTAB(m, classe);
    InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
        // Its table gone, no register row may name it, in whatever letter case (as the table's name).
        m.DBScuola->execute(QStringLiteral("DELETE FROM TabClassi WHERE classe = ?"), {classe});
        if (tabella)
            m.DBValutazioni->dropTable(classe);
    });
    // Nothing is left standing on the rows of a table that is gone.
    if (db::sameName(m.NomeClasse, classe))
        ChiudiClasse(m);
}
