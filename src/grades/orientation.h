#pragma once

#include "shared/stored_text_box.h"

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
// Stores the advice box of pupil `alunno` ("*" for an empty box) into the current row, RstAlunni
// standing on him, after the rules of CasellaArchivio: a box not typed in writes nothing and shows
// the advice as stored now, one typed over an advice another window stored since is asked about
// (`modo` Richiesto) or given back (DiPassaggio). A refused write reaches the caller as a DbError and
// leaves the row as it was.
void SalvaConsiglio(Modscheda2 &m, CasellaArchivio &consiglio, const QString &alunno, Salvataggio modo);
