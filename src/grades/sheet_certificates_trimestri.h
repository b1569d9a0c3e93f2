#pragma once

#include "grades/sheet_certificates.h"

#include <QString>
#include <optional>

class Modscheda2;

// The trimester rows of the grade sheet's certificate road (print mode 9), as plain functions: a
// site with trimesters and a school grade of the two takes them; every press asks its layout again
// and prints the pupil on the sheet alone.

// Whether the site takes the trimester road.
bool StradaTrimestri(const Modscheda2 &m);

// The layout question: A for a lower-secondary site that keeps religion outside its layout
// (Religio "no"), none for another lower-secondary site (the layout code stays as it is); B for a
// primary site with Religio "si", C for another primary site.
std::optional<Domanda> DomandaTrimestri(const QString &gradoScuola, const QString &religio);

// The certificate printer of a layout code: the lower-secondary one whatever the code; for the
// primary school the two-sided one for 1, 4 and 5 and the first of two sheets for 0, 2 and 3; none
// for another code.
std::optional<QString> StampanteTrimestri(const QString &gradoScuola, int codice);

// Prints the certificate of the layout code in SceltaAttestato through the print window's
// printers. After a first sheet that printed, "Stampo la 2° pagina dell'attestato di " and the
// pupil: OK prints the second.
void StampaAttestatoTrimestri(Modscheda2 &m);
