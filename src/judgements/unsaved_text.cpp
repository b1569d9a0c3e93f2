#include "judgements/unsaved_text.h"

#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace giudizi {

std::optional<QString> NonSalvato(const QPlainTextEdit &casella, const QString &salvato)
{
    // A text written by the earlier program breaks its lines with "\r\n", which the box shows as one.
    QTextDocument mostrato;
    mostrato.setPlainText(salvato);
    const QString testo = casella.toPlainText();
    return testo == mostrato.toPlainText() ? std::nullopt : std::optional<QString>(testo);
}

std::optional<QString> NonSalvato(const QLineEdit &casella, const QString &salvato)
{
    const QString testo = casella.text();
    return testo == salvato.left(casella.maxLength()) ? std::nullopt : std::optional<QString>(testo);
}

void DaiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi, const QString &perche)
{
    if (testi.isEmpty())
        return;
    const QString motivo =
        perche.isEmpty() ? QStringLiteral("%1 non si trova più al suo posto tra gli alunni della classe") : perche;
    const QString messaggio = QStringLiteral("Gli archivi sono stati riaperti e ") + motivo
                              + QStringLiteral(": quello che avevi scritto per %1 senza salvarlo non è stato "
                                               "conservato. Eccolo, da copiare se ti serve:\n\n%2");
    m.Risposta = ui::MsgBox(messaggio.arg(alunno, testi.join(QStringLiteral("\n\n"))), ui::Buttons::Ok,
                            ui::Icon::Warning);
}

} // namespace giudizi
