/*
 * The user is asked only while the pupil's class and term are still the chosen ones. A Yes whose
 * save works ends the call there. A No, a failed save, or a class or term changed since all hand
 * the text to DaiTestiNonConservati, with a note on what the window shows now.
 */
#include "judgements/unsaved_text.h"

#include "platform/ui/dialogs.h"
#include "shared/state.h"
#include "shared/stored_text_box.h"

namespace giudizi {

void SalvaPrimaDiLasciare(Modscheda2 &m, const QString &finestra, const QString &daMostrare, const RigaMostrata &alunno,
                          const QString &testo, const std::function<bool()> &salva)
{
    if (SuClasseEPeriodoScelti(m, alunno)) {
        m.Risposta = ui::MsgBox(QStringLiteral("La finestra «%1» sta per mostrare %2, ma quello che hai scritto per %3 "
                                               "non è stato salvato. Vuoi salvarlo?")
                                    .arg(finestra, daMostrare, alunno.nomeAlunno()),
                                ui::Buttons::YesNo, ui::Icon::Question);
        // salva is called only after Yes; when it gives false, control falls through and the text
        // is given back.
        if (m.Risposta == ui::Yes && salva())
            return;
    }
    DaiTestiNonConservati(m, alunno.nomeAlunno(), {testo},
                          QStringLiteral("La finestra «") + finestra + QStringLiteral("» mostra ora ") + daMostrare);
}

} // namespace giudizi
