#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Readings of stored values that the shared routines and the windows have in common.

// The number a text starts with (leading blanks skipped, "." as the decimal point); 0 when the
// text does not start with a number.
double NumeroIniziale(const QString &testo);

// A value as a 16-bit whole number: numbers rounded with halves to the even neighbour, text read
// by NumeroIniziale, Null as 0; values beyond the 16-bit range are held at its ends.
qint16 Intero16(const QVariant &valore);

// The text without its leading and trailing blanks; a null text stays null.
QString Rifila(const QString &testo);

// A field value as text, with Null given as "*" (the mark of a value not given).
QString TestoOAsterisco(const QVariant &valore);

// A text for a field: a null text is written as Null.
QVariant TestoONull(const QString &testo);

// A text as a message shows it: one longer than `massimo` characters cut there, with "…".
QString TestoBreve(const QString &testo, int massimo = 60);

// Items as a sentence lists them: "a", "a e b", "a, b e c".
QString Elenco(const QStringList &voci);
