#pragma once

#include "shared/state.h"

#include <QString>
#include <QVariant>

// What the pupil register does to the current term's rows of the current class, apart from its
// window.

// A stored value as the register shows it: dates as dd/MM/yyyy, numbers with the decimal comma,
// Null as "".
QString TestoDelValore(const QVariant &valore);

// What the register was opened for. The class, the term and the site may change from the menus
// while it stays open: it goes on working on these rows, with these values of their site, and
// never on those the menus opened since.
struct ClasseRegistro {
    QString classe;           // the class table
    qint16 termine = 0;       // its rows' quadrimestre
    QString alias;            // the site
    QString grado;            // its GradoScuola
    qint16 maxOpzionali = 0;  // its NrMaxMatOpz
};
// The current class and term, with the current site's values.
ClasseRegistro ClasseCorrente(const Modscheda2 &m);
// The register's class and term with its site's values as they are now while its site is the
// current one (its layout may have been changed meanwhile), as they were otherwise.
ClasseRegistro ValoriDellaSede(const Modscheda2 &m, ClasseRegistro registro);

// The register's rows: its term of its class, by surname.
Rst ApriRigheRegistro(Modscheda2 &m, const ClasseRegistro &registro);

// Aggiungi alunno: appends to the register's rows a pupil "Cognome<numero>" "nome" of its term,
// with the class's year code, class and section (from its first row, or from the class's name
// when it has none), religion "sì" and no second language, optional or added subject ("Nessuna").
// The new row is the last of `righe`, which stands on it.
void AggiungiAlunno(const ClasseRegistro &registro, db::Recordset &righe, int numero);

// Copia in tutta la colonna: the value into the field of every row. The value is checked against
// the field first, and the rows are written all together or not at all; a refusal or a failure
// reaches the caller as a DbError.
void CopiaInColonna(Modscheda2 &m, db::Recordset &righe, int campo, const QVariant &valore);

// The checks on leaving the register, row by row: a religion choice other than "sì", "no" or
// "AAIRC" becomes "sì", a number of optional subjects above the site's most becomes that number;
// each correction is told to the user first.
void ControllaReligione(Modscheda2 &m, const ClasseRegistro &registro, db::Recordset &righe);
