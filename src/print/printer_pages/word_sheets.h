#pragma once

#include "print/divisione_righe.h"
#include "print/printer_pages/drawn_sheet.h"

#include <array>

// The current term's grades drawn onto grade pages printed in an earlier term from the Word model
// (print modes 3 and 11). The positions are those of the model's pages, fixed in millimetres.

namespace print {

// Top of each row's value on a model page of N rows (6 to 10), millimetres; unused slots 0.
std::array<qint16, 10> PosRigheWord(int righeModello);

// The reference X of the current term's column on page 2 (and on an A4 page 3) and on the right
// half of the A3 side; none for a term the model has no column for.
std::optional<int> ColonnaWord(const QString &trimQuad, int termine);
std::optional<int> ColonnaWordA3Pag3(const QString &trimQuad, int termine);

FoglioDisegnato FoglioA4Pag2W(const Modscheda2 &m);
FoglioDisegnato FoglioA4Pag3W(const Modscheda2 &m);
FoglioDisegnato FoglioA3Pag2e3W(const Modscheda2 &m);

void A4Pag2W(ContestoPagina &c);
void A4Pag3W(ContestoPagina &c);
void A3Pag2e3W(ContestoPagina &c);

} // namespace print
