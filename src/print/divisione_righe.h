#pragma once

#include <QVariant>

class Modscheda2;

// How the subject rows of the site's layout fill the grade pages of the four-page model: both pages
// are templates of as many rows as the larger of the two pages needs, at least six and at most ten
// (the templates there are), and each page fills its own rows and leaves the rest blank. The Word
// templates and the values drawn on their sheets share it.

namespace print {

struct DivisioneRighe {
    int righe = 6; // rows of each page (the template's size)
    int pag2 = 0;  // rows of page 2 that carry a subject
    int pag3 = 0;  // rows of page 3 that carry a subject
    bool operator==(const DivisioneRighe &) const = default;
};

// From numrighepag1 and numrighepag2 of the site's layout (page 2 and page 3); an empty or negative
// count is no row.
DivisioneRighe DividiRighe(const QVariant &righePag2, const QVariant &righePag3);
// The same from the site's layout row (RstStampaVoti).
DivisioneRighe DividiRighe(const Modscheda2 &m);

} // namespace print
