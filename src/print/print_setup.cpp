/*
 * Connects a site's print mode to its windows: opening a site refreshes the mode text, the button
 * caption, the quality box and the whole-class button. Each print button is enabled only when the
 * mode's pages exist, and each click prints the current pupil through the print window.
 */
#include "print/print_setup.h"

#include "grades/fstampafoglio.h"
#include "print/fimpostastampa.h"
#include "print/fmodalitastampa.h"
#include "print/print_mode_choice.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "print/print_modes.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QPushButton>

namespace print {

void MostraImpostazioniStampaSede(Modscheda2 &m)
{
    FMODALITAstampa &modalita = m.finestra<FMODALITAstampa>();
    modalita.PreparaStampacome();
    FimpostaSTAMPA &stampa = m.finestra<FimpostaSTAMPA>();
    stampa.ImpostaPulsanteStampa();
    modalita.MostraQualita();
    stampa.CmdStampaTutto->setVisible(MostraStampaTuttaClasse(m.ModalitaStampa, m.TrimQuad, m.RectoVerso));
}

void AbilitaStampaScheda(Modscheda2 &m, QAbstractButton &pulsante)
{
    const bool si = m.finestra<FimpostaSTAMPA>().ModalitaDisponibile();
    pulsante.setEnabled(si);
    // An empty tooltip when enabled clears the reason left there by an earlier disabled state.
    pulsante.setToolTip(si ? QString() : TestoModalitaNonDisponibile);
}

void StampaSchedaDaFoglio(Modscheda2 &m)
{
    m.finestra<FimpostaSTAMPA>().StampaAlunnoCorrente();
}

void StampaClasseDaFoglio(Modscheda2 &m)
{
    // The run object is built before and destroyed after the single print call, so its scope
    // covers exactly that call.
    CorsaDellaClasse corsa(m);
    StampaSchedaDaFoglio(m);
}

void StampaSchedaDaGiudizio(Modscheda2 &m)
{
    const QVariant giudizio = aperto(m.RstAlunni).value(QStringLiteral("giudizio"));
    // A null judgement and a lone "*" both count as unsaved; the message box's answer is kept in
    // m.Risposta.
    if (giudizio.isNull() || giudizio.toString() == QLatin1String("*")) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non hai SALVATO il giudizio globale di ") + m.NomeAlunno);
        return;
    }
    if (m.ModalitaStampa == 9) {
        StampaAttestatoDalGiudizio(m);
        return;
    }
    StampaSchedaDaFoglio(m);
}

} // namespace print
