#pragma once

#include <QString>
#include <QStringList>

class Modscheda2;

// The orientation advice of third-year lower-secondary pupils, kept in field nomeopz5 of the
// pupil's row, "*" when there is none.

constexpr int LunghezzaMassimaConsiglio = 250; // the width of nomeopz5

// The ready-made phrases of labels Label11, Label12, Label14, Label15, Label27 and Label28, in
// this order.
const QStringList &FrasiOrientamento();
// The school types of List1, headings included.
const QStringList &TipiScuola();

// The text cut to what the field holds.
QString LimitaConsiglio(const QString &testo);

// The advice of the current row of RstAlunni; when it has no value (or, with ancheVuoto, an empty
// one) "*" is stored first.
QString LeggiConsiglio(Modscheda2 &m, bool ancheVuoto);
// Stores the text ("*" for an empty one) into the current row; a refused write reaches the caller
// as a DbError and leaves the row as it was.
void SalvaConsiglio(Modscheda2 &m, const QString &testo);
