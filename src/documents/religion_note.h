#pragma once

class Modscheda2;

namespace documenti {

// How a religion note ended.
enum class EsitoNota {
    Stampata,
    Annullata, // the user stopped it at the question about a missing earlier term
};

// Prints the religion or alternative-activity note of the pupil on whom RstAlunni stands, from
// ReligioneT.doc (trimesters) or ReligioneQ.doc (quadrimesters). The name and earlier-term rows
// are those of that row, looked up afresh. Once the template is open a failing bookmark is passed
// over; a selected-objectives table that cannot be read reaches the caller as an error.
EsitoNota StampaRelWord(Modscheda2 &m);

// FlagComune: whether the selected-objectives record set has a column named exactly "oraalt".
void ControllaCampi2(Modscheda2 &m);

} // namespace documenti
