/*
 * Menu handlers that take an editor window from the main form and open it: edit mode for the rigid
 * and exam descriptors, optionally switched to an exam table by its position, and print mode,
 * after which DisabilitaMenu is given that same window.
 */
#include "libraries/library_menus.h"

#include "libraries/fobiettivi.h"
#include "libraries/grid_modifica_fles.h"
#include "libraries/grid_modifica_rig.h"
#include "shared/window_services.h"

namespace {

// Positions of the exam tables in the editor's lists.
const int Colloquio = 6;
const int Finale = 7;

} // namespace

void AggiornaModRigido(Modscheda2 &m)
{
    m.finestra<GridModificaRig>().ApriInModifica();
}

void AggiornaColloquioEsame(Modscheda2 &m)
{
    auto &w = m.finestra<GridModificaRig>();
    w.ApriInModifica();
    // The table is chosen only after ApriInModifica, so the switch to position 6 acts on the
    // window already opened in edit mode.
    w.ComboModifica_Click(Colloquio);
}

void AggiornaFinaleEsame(Modscheda2 &m)
{
    auto &w = m.finestra<GridModificaRig>();
    w.ApriInModifica();
    w.ComboModifica_Click(Finale);
}

void AggiornaModFlessibile(Modscheda2 &m)
{
    m.finestra<GridModificaFLES>().Apri();
}

void StampaDescrittoriRigidi(Modscheda2 &m)
{
    auto &w = m.finestra<GridModificaRig>();
    w.ApriInStampa();
    // DisabilitaMenu is given the editor window itself; each of the three print handlers does the
    // same with its own window.
    DisabilitaMenu(m, &w);
}

void StampaDescrittoriEsame(Modscheda2 &m)
{
    auto &w = m.finestra<GridModificaRig>();
    w.ApriInStampa();
    w.ComboModifica_Click(Colloquio);
    DisabilitaMenu(m, &w);
}

void StampaDescrittoriFlessibili(Modscheda2 &m)
{
    auto &w = m.finestra<GridModificaFLES>();
    w.Apri();
    DisabilitaMenu(m, &w);
}

void ModificaObiettivi(Modscheda2 &m)
{
    m.finestra<FObiettivi>().Apri();
}
