// The windows of the state open over the site in use, left before another site becomes the one in
// use, and after the files were opened again.

#include "main/favvio.h"

#include "platform/ui/dialogs.h"
#include "shared/class_table.h"

QList<QWidget *> Favvio::chiudiFinestre()
{
    const auto aperte = [this] {
        QList<QWidget *> finestre;
        for (QWidget *finestra : m.finestre())
            if (finestra != this && finestra->isVisible())
                finestre.append(finestra);
        return finestre;
    };
    for (QWidget *finestra : aperte())
        finestra->close();
    return aperte();
}

bool Favvio::lasciaFinestreDellaSede(const QString &nonFatto)
{
    const QList<QWidget *> rimaste = chiudiFinestre();
    if (rimaste.isEmpty())
        return true;
    m.Risposta = ui::MsgBox(QStringLiteral("%1: la finestra «%2» è rimasta aperta sulla sede %3, con ciò che vi è "
                                           "scritto. Salvalo o chiudi la finestra, poi riprova.")
                                .arg(nonFatto, rimaste.first()->windowTitle(), m.AliasSede));
    return false;
}

void Favvio::lasciaFinestreDopoLaRiapertura(const QString &sedePrima)
{
    if (!StessaSede(sedePrima, m.AliasSede) || sedeInAttesa())
        chiudiFinestre();
}
