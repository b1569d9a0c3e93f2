#pragma once

#include "print/fword.h"

class Modscheda2;

namespace documenti {

// What the orientation advice of the pupil on whom RstAlunni stands prints, with the advice text
// as the orientation window holds it; AnnoScolastico takes the row's school-year label.
print::DatiOrientamento DatiGiudizioOrientativo(Modscheda2 &m, const QString &consiglio);

// The list of the global judgements of the class in the current term, by surname: name line,
// judgement, empty line. Printed through FWORD's PrintTextBis on the program's printer, or on the
// one given (a recording one in the tests). A term without rows is said and nothing printed.
void CopiaGiudiziOld(Modscheda2 &m, printer::Printer *stampante = nullptr);

} // namespace documenti
