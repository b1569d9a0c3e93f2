#pragma once

#include <QString>
#include <optional>

// The value of a grade text on the scale: "0" to "10", "Zero" to "Dieci", "NV" (0) and the
// judgement words "Ottimo" (10), "Distinto" (8), "Buono" (7), "Sufficiente" (6) and
// "Non Sufficiente" (4). The match is exact, letter case included; any other text ("*", "",
// "dieci") is off the scale and has no value.
std::optional<int> ValoreVoto(const QString &voto);
