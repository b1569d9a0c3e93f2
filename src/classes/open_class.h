#pragma once

#include "shared/state.h"

#include <QString>

// Bringing a class into use: the current term's rows of the current class into RstAlunni.

// ControllaTAB: whether Valutazioni.mdb holds the table the name stands for (db::Database::hasTable:
// a register row spelt in another case of A to Z than its table is that table); the answer also
// goes into FlagComune.
bool ControllaTAB(Modscheda2 &m, const QString &tabellaCercata);

// Whether the rows of a later term of an existing class are still to be made: the
// class table has rows of term 1 and none of the term.
bool TermineDaCreare(Modscheda2 &m, const QString &classe, int termine);
// The message that sends the user to make them; "" for a term the site does not count (term 3 of
// quadrimesters).
QString TermineNonCreato(const Modscheda2 &m, const QString &classe, int termine);
// The current term as the messages name it: "2° quadrimestre".
QString TermineCorrente(const Modscheda2 &m);

// ApriCLASSE: opens the rows of term NrTriQua of NomeClasse into RstAlunni, on the first pupil,
// loads that pupil and saves the selection. An older table layout is reported. When the term has no
// rows yet, the class opens on term 1, which becomes NrTriQua, after the message that sends the user
// to create the term's rows: the program never names a term whose rows are not the ones open. (The
// chooser refuses such a term beforehand, TermineDaCreare.) A class table that has
// gone missing gives way to another class of the same site or, when the site has none, is made
// again with one placeholder pupil; in both cases the user is told. When the rows cannot be opened,
// the error reaches the caller with no class open (ChiudiClasse).
void ApriCLASSE(Modscheda2 &m);

// No class in use (a site without classes, or a class that could not be opened): the record sets
// over class rows are closed and there is no current pupil, so that nothing is read from or written
// into another site's class. NomeClasse stays as it is.
void ChiudiClasse(Modscheda2 &m);

// Pupils of a class's term were added or removed (the pupil register): when RstAlunni covers that
// class and term, its rows are read again at once, so that no window steps onto a row that is
// gone or past one that came. It stays on its pupil, found by key, or, when he was the one
// removed, on the row that took his place; that pupil is loaded. Nothing happens otherwise.
void AlunniCambiati(Modscheda2 &m, const QString &classe, int termine);

// Takes the current row of RstAlunni as the current pupil (CaricaDatiAlunno); for rows shown
// read-only only the name and sex are taken, and with no row there is no current pupil.
void CaricaAlunno(Modscheda2 &m);
