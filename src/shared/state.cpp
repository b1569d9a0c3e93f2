/*
 * Shared-state helpers: the final term for each term type, a guard that turns an unopened record
 * set into a DbError, and Modscheda2's lazily built printer, data-file lookup and main-window
 * registration.
 */
#include "shared/state.h"

#include "platform/db/dberror.h"
#include "print/stampanti.h"

qint16 PeriodoFinale(const QString &trimQuad)
{
    if (trimQuad == QLatin1String("TRIMESTRE"))
        return 3;
    if (trimQuad == QLatin1String("QUADRIMESTRE"))
        return 2;
    return 0;
}

db::Recordset &aperto(const Rst &rst)
{
    if (!rst)
        throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("Archivio non aperto."));
    return *rst;
}

Modscheda2::Modscheda2(const QString &cartellaDati)
    : m_cartellaDati(cartellaDati)
{
    // This must be set before the first Stampa() call, which builds Stampanti from
    // ImpostazioniSpool.
    ImpostazioniSpool.outputFolder = print::PrintSpool::defaultOutputFolder();
}

print::Stampanti &Modscheda2::Stampa()
{
    if (!m_stampa)
        m_stampa = std::make_unique<print::Stampanti>(ImpostazioniSpool, m_cartellaDati);
    return *m_stampa;
}

Modscheda2::~Modscheda2() = default;

QString Modscheda2::percorsoDati(const QString &nomeFile) const
{
    return db::resolveFile(m_cartellaDati, nomeFile);
}

void Modscheda2::registraFinestraPrincipale(FinestraPrincipale *finestra)
{
    m_principale = finestra;
    // nullptr unregisters the window. A newly registered window at once gets the menu state and
    // status text recorded while none was there.
    if (m_principale) {
        m_principale->abilitaMenuPrincipali(MenuAbilitati);
        m_principale->scriviBarraStato(BarraStato);
    }
}
