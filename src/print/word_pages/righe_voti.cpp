/*
 * Builds the template name and the bookmark list for the subject rows of one grade page.
 */
#include "print/word_pages/righe_voti.h"

#include "platform/db/recordset.h"
#include "print/word_pages/obiettivi.h"

#include <algorithm>

namespace print {

QString ModelloPagineVoti(const QString &pagina, int righe, bool trimestri)
{
    // For example, "Pag3_", 8 and false give "Pag3_8Q1e2.doc".
    return pagina + QString::number(righe) + (trimestri ? QStringLiteral("T1e2e3.doc") : QStringLiteral("Q1e2.doc"));
}

Segnalibri SegnalibriRigheVoti(Modscheda2 &m, const PaginaVoti &p, int righe, int piene)
{
    Segnalibri s;
    const auto nome = [&p](int k) { return p.lettera + QString::number(k); };
    const QString vuoto = QStringLiteral("");
    // The arrays hold eleven slots; a template never has more than ten rows.
    piene = std::clamp(piene, 0, std::min(righe, 10));
    // The term cells in the order they are written: the last term first.
    const QList<const RigheScheda *> termini =
        p.trimestri ? QList{p.voti3, p.voti1, p.voti2} : QList{p.voti2, p.voti1};
    const QList<int> celle = p.trimestri ? QList{5, 3, 4} : QList{4, 3};
    const int larghezza = 2 + int(celle.size());
    for (int r = 0; r < righe; ++r) {
        // Worked example: trimester row 2 on page 'C' has k = 10. It writes C11 (subject) and C12
        // (objectives), then C15 (third term), C13 and C14.
        const int k = larghezza * r;
        // Rows past piene still write "" into every cell, the subject and objectives included.
        if (r >= piene) {
            for (int c : QList{1, 2} + celle)
                s.append({nome(k + c), vuoto});
            continue;
        }
        const QString materia = (*p.materie)[r];
        s.append({nome(k + 1), materia});
        // StampaObiettivi may rewrite MateriaCorrente, but the subject cell above already holds
        // the stored name.
        m.MateriaCorrente = materia;
        StampaObiettivi(m);
        s.append({nome(k + 2), m.TestoObiettivi});
        for (qsizetype i = 0; i < celle.size(); ++i)
            s.append({nome(k + celle[i]), termini[i] ? (*termini[i])[r] : vuoto});
    }
    return s;
}

} // namespace print
