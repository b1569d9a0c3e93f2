#pragma once

#include <QString>

class Modscheda2;

// How many classes the class register gives the site AliasSede (ClassiRegistrateDellaSede).
int NumeroClassiSede(Modscheda2 &m);

// Deletes a class for good: its rows of the class register and its class table go together, or
// (on a failure, which reaches the caller with the engine's own error) neither does. A register
// row whose table is already gone is removed alone. When it is the current class, no class is open
// afterwards (ChiudiClasse): the caller opens another.
void EliminaClasse(Modscheda2 &m, const QString &classe);
