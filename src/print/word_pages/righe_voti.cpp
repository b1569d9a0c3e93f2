#include "print/word_pages/righe_voti.h"

#include "platform/db/recordset.h"
#include "print/word_pages/obiettivi.h"

#include <algorithm>

namespace print {

QString ModelloPagineVoti(const QString &pagina, int righe)
{
    return pagina + QString::number(righe) + QStringLiteral("Q1e2.doc");
}

Segnalibri SegnalibriRigheVoti(Modscheda2 &m, const PaginaVoti &p, int righe, int piene)
{
    Segnalibri s;
    const auto nome = [&p](int k) { return p.lettera + QString::number(k); };
    const QString vuoto = QStringLiteral("");
    // The arrays hold eleven slots; a template never has more than ten rows.
    piene = std::clamp(piene, 0, std::min(righe, 10));
    for (int r = 0; r < righe; ++r) {
        const int k = 4 * r;
        if (r >= piene) {
            for (int c : {1, 2, 4, 3})
                s.append({nome(k + c), vuoto});
            continue;
        }
        const QString materia = (*p.materie)[r];
        s.append({nome(k + 1), materia});
        m.MateriaCorrente = materia;
        StampaObiettivi(m);
        s.append({nome(k + 2), m.TestoObiettivi});
        s.append({nome(k + 4), p.voti2 ? (*p.voti2)[r] : vuoto});
        s.append({nome(k + 3), p.voti1 ? (*p.voti1)[r] : vuoto});
    }
    return s;
}

} // namespace print
