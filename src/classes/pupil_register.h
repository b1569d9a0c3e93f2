#pragma once

#include "shared/state.h"

#include <QString>
#include <QVariant>

// What the pupil register does to the current term's rows of the current class, apart from its
// window.

// A stored value as the register shows it: dates as dd/MM/yyyy, numbers with the decimal comma,
// Null as "".
QString TestoDelValore(const QVariant &valore);

// The register's rows: term NrTriQua of NomeClasse, by surname.
Rst ApriRigheRegistro(Modscheda2 &m);

// Aggiungi alunno: appends to the register's rows a pupil "Cognome<numero>" "nome" of the term,
// with the class's year code, class and section (from the current row of RstAlunni, or from the
// class's name when it has none), religion "sì" and no second language, optional or added
// subject ("Nessuna"). The new row is the last of `righe`, which stands on it.
void AggiungiAlunno(Modscheda2 &m, db::Recordset &righe, int numero);

// Copia in tutta la colonna: the value into the field of every row. The value is checked against
// the field first, and the rows are written all together or not at all; a refusal or a failure
// reaches the caller as a DbError.
void CopiaInColonna(Modscheda2 &m, db::Recordset &righe, int campo, const QVariant &valore);

// The checks on leaving the register, row by row: a religion choice other than "sì", "no" or
// "AAIRC" becomes "sì", a number of optional subjects above NrMaxMatOpz becomes NrMaxMatOpz; each
// correction is told to the user first.
void ControllaReligione(Modscheda2 &m, db::Recordset &righe);
