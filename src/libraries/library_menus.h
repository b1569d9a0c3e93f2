#pragma once

class Modscheda2;

// What the main window's menu items do to open the library editors.

// "Gestione DESCRITTORI": "Aggiorna Mod. Rigido", and under "Aggiorna descrittori ESAME"
// "Colloquio esame" and "Giudizio finale esame": the rigid and exam editor in the edit mode, the
// last two on their exam table. The main menus stay enabled.
void AggiornaModRigido(Modscheda2 &m);
void AggiornaColloquioEsame(Modscheda2 &m);
void AggiornaFinaleEsame(Modscheda2 &m);
// "Aggiorna Mod. Flessibile": the flexible editor.
void AggiornaModFlessibile(Modscheda2 &m);

// "Stampa DESCRITTORI Rigid." and "Stampa descrittori ESAME": the rigid and exam editor in the
// print mode (the second on colloquioesame); "Stampa DESCRITTORI Flessib.": the flexible editor.
// The main menus are disabled until the editor's "Menù".
void StampaDescrittoriRigidi(Modscheda2 &m);
void StampaDescrittoriEsame(Modscheda2 &m);
void StampaDescrittoriFlessibili(Modscheda2 &m);

// "Modifica OBIETTIVI delle discipline": the objective editor on the level of the current class.
void ModificaObiettivi(Modscheda2 &m);
