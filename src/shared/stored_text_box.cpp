#include "shared/stored_text_box.h"

#include <QPlainTextEdit>

void CasellaArchivio::mostra(const QString &salvato)
{
    // Written only when it differs, so that the cursor stays where it is.
    if (m_casella->toPlainText() != salvato)
        m_casella->setPlainText(salvato);
    m_mostrato = m_casella->toPlainText();
}

bool CasellaArchivio::scritta() const
{
    return m_casella->toPlainText() != m_mostrato;
}

void CasellaArchivio::aggiorna(const QString &salvato)
{
    if (!scritta())
        mostra(salvato);
}
