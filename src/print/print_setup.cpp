#include "print/print_setup.h"

#include "print/fimpostastampa.h"
#include "print/fmodalitastampa.h"
#include "print/print_mode_choice.h"
#include "shared/state.h"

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

} // namespace print
