#pragma once

#include "classes/new_class.h"

#include <QString>
#include <optional>

class Modscheda2;

// The class year the pupils of a class move on to (its first character plus one); nothing, after
// telling the user, when the class is the last of its school grade (third of the lower-secondary
// school, fifth of the primary school).
std::optional<int> ClasseSuperiore(Modscheda2 &m, const QString &classeDaPromuovere);

// Whether the new school year starts like the old class's (characters 4 to 7 against the first
// four of the year code): a class cannot move on within its own year.
bool StessoAnno(const QString &classeDaPromuovere, const QString &annoNuovo);

// SPOSTAclasse: makes the class NomeClasse at the site AliasSede with a copy of each term-1 row of
// the class promoted, in surname order: the pupil's identity and personal data kept, the grades
// of the year reset to "*", the absences to 0, the optional subjects and the orientation advice
// reset unless copiaOpzionali; then registers it. Table, rows and register row go together or not
// at all. The term becomes 1. Returns how many pupils moved.
int SPOSTAclasse(Modscheda2 &m, const QString &classeDaPromuovere, const DatiNuovaClasse &nuova, bool copiaOpzionali);
