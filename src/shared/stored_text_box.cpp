#include "shared/stored_text_box.h"

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QPlainTextEdit>
#include <exception>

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

void CasellaArchivio::aggiornaDallAlunno(const Modscheda2 &m, const std::optional<RigaMostrata> &alunno,
                                         const QString &campo)
{
    if (!StaSullaRigaMostrata(alunno, m.NomeClasse, m.RstAlunni.get()))
        return;
    try {
        aggiorna(m.RstAlunni->text(campo));
    } catch (const std::exception &) {
        // A field that cannot be read leaves the box as it is.
    }
}

void DaiTestiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi, const QString &motivo)
{
    if (testi.isEmpty())
        return;
    const QString messaggio = motivo
                              + QStringLiteral(": quello che avevi scritto per %1 senza salvarlo non è stato "
                                               "conservato. Eccolo, da copiare se ti serve:\n\n%2");
    m.Risposta = ui::MsgBox(messaggio.arg(alunno, testi.join(QStringLiteral("\n\n"))), ui::Buttons::Ok,
                            ui::Icon::Warning);
}
