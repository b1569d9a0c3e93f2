#pragma once

#include "print/word_pages/segnalibri.h"

class Modscheda2;

// The report-card pages filled into the program's own Word templates: cover, back page, A3 outer
// side and the grade pages. Each prints the current pupil's page through the spool;
// a missing template is reported by name and that page is not printed.

namespace print {

class PagineStampa;

void WPag1(Modscheda2 &m);
void WPag4Q(Modscheda2 &m);
void WPag4T(Modscheda2 &m);
void WPag1e4Q(Modscheda2 &m);
void WPag1e4T(Modscheda2 &m);

// Grade pages: first quadrimester (the second column left empty) and both quadrimesters.
void WPag2_Q1(Modscheda2 &m);
void WPag3_Q1(Modscheda2 &m);
void WPag2e3_Q1(Modscheda2 &m);
void WPag2_Q1e2(Modscheda2 &m);
void WPag3_Q1e2(Modscheda2 &m);
void WPag2e3_Q1e2(Modscheda2 &m);

// Trimester grade pages, A4 page 2, A4 page 3 and the A3 inner side: the first trimester, the first
// two (printed in the second) and the whole year (in the third), each with its earlier terms.
void WPag2_T1(Modscheda2 &m);
void WPag3_T1(Modscheda2 &m);
void WPag2e3_T1(Modscheda2 &m);
void WPag2_T1e2(Modscheda2 &m);
void WPag3_T1e2(Modscheda2 &m);
void WPag2e3_T1e2(Modscheda2 &m);
void WPag2_T1e2e3(Modscheda2 &m);
void WPag3_T1e2e3(Modscheda2 &m);
void WPag2e3_T1e2e3(Modscheda2 &m);

// Fills the template's bookmarks in order and prints it; a missing template is named to the user
// and nothing is printed.
void StampaSegnalibri(Modscheda2 &m, const QString &modello, const Segnalibri &segnalibri);

// Registers the pages above with the print window's dispatcher.
void RegistraPagineWord(PagineStampa &pagine, Modscheda2 &m);

} // namespace print
