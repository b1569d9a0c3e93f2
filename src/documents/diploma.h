#pragma once

class Modscheda2;

namespace documenti {

// Prints the exam diploma of the pupil on whom RstAlunni stands from Diplomaesame2.doc, asking the
// exam date first when the row has none. Every failure (template, bookmark, a value missing, no
// exam date after the question) ends it and reaches the caller; nothing is printed then.
void StampaDiploma(Modscheda2 &m);

} // namespace documenti
