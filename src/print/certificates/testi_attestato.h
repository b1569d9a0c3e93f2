#pragma once

#include <QString>
#include <QVariant>

// The sentences and lines that every end-of-year certificate prints the same way, whatever its
// layout or term kind.

namespace print {

// The attendance sentence of the final term: valid unless `stampaFrequenza` is "no", for a girl
// when `sesso` is "F"; it opens with one blank and ends with a full stop.
QString FraseFrequenza(const QString &stampaFrequenza, const QString &sesso);

// The school grade when the school's title opens with the word Istituto (its first nine
// characters, in capitals and without blanks at either end, read "ISTITUTO"); "" otherwise.
QString RigaGradoScuola(const QString &titolosc, const QString &gradoScuola);

// "nata a " (sex "F") or "nato a ", the birth place, " il " and the birth date; a field without a
// value counts as "".
QString RigaNascita(const QVariant &sex, const QVariant &natoa, const QVariant &dataNascita);

// The school's town, "   il " and a term's scrutiny date; a field without a value counts as "".
QString LuogoEData(const QVariant &cittascuola, const QVariant &data);

} // namespace print
