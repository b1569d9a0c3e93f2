#pragma once

#include "print/spool/printer_jobs.h"
#include "print/word_pages/segnalibri.h"

#include <QStringList>

class Modscheda2;

// The two-sided A3 report card for a duplex printer: one document of two A3 pages, the outer side
// (page 4 on the left, the cover and closing on the right) and the inner side (page 2 on the left,
// page 3 on the right), each exactly the side printed one at a time on a simplex printer, so that
// a card begun either way can be completed the other way. A missing template is named to the
// user and no card is printed for that pupil.

namespace print {

class PagineStampa;

enum class SchedaA3 {
    Q1,      // first quadrimester, on a blank sheet
    Q1e2,    // second quadrimester beside the first, on a blank sheet
    Q2,      // the second quadrimester onto the card printed in the first
    T1,      // first trimester
    T1e2,    // second trimester beside the first
    T1e2e3,  // the three trimesters, with the closing of the year
    Pag2e3Q2 // the inner side alone, second-quadrimester grades only
};

void WA3RectoVerso_Q1(Modscheda2 &m);
void WA3RectoVerso_Q1e2(Modscheda2 &m);
void WA3RectoVerso_Q2(Modscheda2 &m);
void WA3RectoVerso_T1(Modscheda2 &m);
void WA3RectoVerso_T1e2(Modscheda2 &m);
void WA3RectoVerso_T1e2e3(Modscheda2 &m);
// No print mode runs it: the A3 inner side with the second quadrimester's grades and nothing else.
void WPag2e3_Q2(Modscheda2 &m);

// The template of a card for the rows of each inner page (6 to 10).
QString ModelloA3(const Modscheda2 &m, SchedaA3 scheda, int righe);
// What a card writes, in order, once its earlier terms are looked up: the outer side, then the
// rows of page 2 and page 3 as the site's layout splits them (the objectives looked up row by row).
Segnalibri SegnalibriA3(Modscheda2 &m, SchedaA3 scheda);

// The sides of a report-card print run: both, when the print mode runs the two-sided card.
Sides LatiStampaScheda(const Modscheda2 &m);

// Registers the cards with the print window's dispatcher.
void RegistraSchedeA3(PagineStampa &pagine, Modscheda2 &m);

} // namespace print
