#pragma once

class Modscheda2;

// Writes the current selection back into the site's scuola row (aliassede, classe, trimquad,
// nrtriqua, grado, religio, and the school-year code as ultimasede) and into ultsede the site the
// next start is to reopen (FinestraPrincipale::sedeDaRicordare: the site in use, unless that start
// drops it, or nothing while the site in use waits unread for its password); sets CodiceAnno and
// AnnoCorso from NomeClasse. A statement that fails is skipped and the others still run.
void SalvaSituazione(Modscheda2 &m);

// The way out of the program: asks "Vuoi chiudere l'applicazione?"; on No nothing changes and it
// returns false. Otherwise it saves the selection, closes the four databases (going on past any
// failure), ends the event loop and returns true: the caller then does nothing more.
bool ChiudiProgramma(Modscheda2 &m);
