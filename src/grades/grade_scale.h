#pragma once

#include "shared/grade_value.h"

#include <QString>
#include <QVariant>

// The ways a grade or a mean is written on the sheet and the grid; what a grade is worth is
// ValoreVoto.

// A grade as the save stores it: the first letter of each word upper case and every other letter
// lower case ("non sufficiente" gives "Non Sufficiente"), except "NV", which stays as it is.
QString NormalizzaVoto(const QString &voto);

// The short form of a stored grade in the grade grid: number words as digits, the judgement words
// as "O", "D", "B", "S", "NS"; anything else unchanged.
QString TrasformaVoti(const QString &voto);

// A mean as the sheet and the grid show it: the first three characters of the number written with
// the Italian decimal comma (7.666 gives "7,6", 10 gives "10"); a Null mean gives "".
QString TestoMedia(const QVariant &media);
