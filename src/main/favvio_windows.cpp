// The windows of the state open over the site in use, left before another site becomes the one in
// use, and after the files were opened again. Those over what the whole installation shares stay.

#include "main/favvio.h"

#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/window_events.h"

QList<QWidget *> Favvio::chiudiFinestre(const QString &motivo, const QString &sede)
{
    const auto aperte = [this] {
        QList<QWidget *> finestre;
        for (QWidget *finestra : m.finestre())
            if (finestra != this && finestra->isVisible() && DellaSede(*finestra))
                finestre.append(finestra);
        return finestre;
    };
    for (QWidget *finestra : aperte())
        ChiudiPerIlProgramma(*finestra, motivo.arg(finestra->windowTitle(), sede));
    return aperte();
}

bool Favvio::lasciaFinestreDellaSede(const QString &nonFatto)
{
    const QList<QWidget *> rimaste =
        chiudiFinestre(QStringLiteral("La finestra «%1» è stata chiusa perché si lascia la sede %2"), m.AliasSede);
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
        chiudiFinestre(QStringLiteral("Gli archivi sono stati riaperti e la finestra «%1», aperta sulla sede %2, "
                                      "è stata chiusa"),
                       sedePrima);
}
