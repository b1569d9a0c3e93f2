#pragma once

#include <QString>

class Modscheda2;

// The printed label of a school-year code: "yyyy_yy" whose second part is the year after the first
// gives "yyyy - yyyy+1" ("2008_09" gives "2008 - 2009"); anything else is returned unchanged.
QString EtichettaAnnoScolastico(const QString &codice);

// Turns AnnoScolastico, where the caller has stored a class row's anno, into its label in place.
void DescriviAnnoScolastico(Modscheda2 &m);
