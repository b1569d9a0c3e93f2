#pragma once

#include <QString>
#include <optional>

class Modscheda2;

namespace print {

// A print mode of the first term used later, or one of the later terms used in the first.
extern const QString TestoModalitaPrimoPeriodo;
extern const QString TestoModalitaPeriodiSuccessivi;

// The message that refuses the print mode in the term, or none when the mode suits it.
std::optional<QString> RifiutoModalitaStampa(int modalita, int termine);

// Refuses a print mode unfit for the current term: shows the message and gives false. A mode that
// suits the term gives true and shows nothing.
bool ControllaModalitaStampa(Modscheda2 &m);

} // namespace print
