/*
 * Each function gets its window from m.finestra, runs that window's loading steps in a fixed
 * order, and only then shows and raises it and hands it back to the caller.
 */
#include "judgements/openers.h"

#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "print/print_setup.h"
#include "shared/window_services.h"

#include <QLabel>
#include <QPushButton>

FschedaRIGID &ApriSchedaRigida(Modscheda2 &m, qint16 modo)
{
    FschedaRIGID &w = m.finestra<FschedaRIGID>();
    w.MostraDalMenu();
    w.CaricaIndicatori(modo, 0);
    w.Titoli();
    w.ModoNormale();
    w.show();
    w.raise();
    return w;
}

Fscheda2 &ApriSchedaFlessibile(Modscheda2 &m, qint16 modo)
{
    Fscheda2 &w = m.finestra<Fscheda2>();
    print::AbilitaStampaScheda(m, *w.CMDSTAMPA);
    w.MostraDalMenu();
    w.CaricaIndicatori2(modo, 0);
    w.show();
    w.raise();
    return w;
}

Fesame &ApriGiudizioEsame(Modscheda2 &m, bool finale)
{
    Fesame &w = m.finestra<Fesame>();
    // TieniPerIlMenu is asked before anything is loaded; when it gives false, MuoviRSTesami runs
    // after ApriRSTesami has opened the exam records.
    const bool tieni = w.TieniPerIlMenu(finale);
    w.Label2->setText(m.NomeAlunno);
    // The final judgement loads table 2 and the interview loads table 1.
    w.CaricaIndicatori(finale ? 2 : 1, 1);
    w.Titoli();
    w.ApriRSTesami();
    if (!tieni)
        w.MuoviRSTesami();
    w.Command4->setText(finale ? QStringLiteral("Formulo giudizio colloquio") : QStringLiteral("Formulo giudizio finale"));
    w.show();
    w.raise();
    return w;
}
