#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The grade scale and the ways a grade or a mean is written on the sheet and the grid.

// The value of a grade text on the scale: "0" to "10", "Zero" to "Dieci", "NV" (0) and the
// judgement words "Ottimo" (10), "Distinto" (8), "Buono" (7), "Sufficiente" (6) and
// "Non Sufficiente" (4). The match is exact, letter case included; any other text ("*", "",
// "dieci") is off the scale and has no value.
std::optional<int> ValoreVoto(const QString &voto);

// A grade as the save stores it: the first letter of each word upper case and every other letter
// lower case ("non sufficiente" gives "Non Sufficiente"), except "NV", which stays as it is.
QString NormalizzaVoto(const QString &voto);

// The short form of a stored grade in the grade grid: number words as digits, the judgement words
// as "O", "D", "B", "S", "NS"; anything else unchanged.
QString TrasformaVoti(const QString &voto);

// A mean as the sheet and the grid show it: the first three characters of the number written with
// the Italian decimal comma (7.666 gives "7,6", 10 gives "10"); a Null mean gives "".
QString TestoMedia(const QVariant &media);
