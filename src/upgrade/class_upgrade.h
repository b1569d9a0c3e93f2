#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// Bringing the tables of an older archive up to the current layout, by addition only: the class
// tables of Valutazioni.mdb, and scuola and Stampa of DBscuola.mdb. Each table's changes are one
// transaction, so a failure leaves it as it was.

// How far the pass over the class tables went, for the report and for the error message.
struct PassaggioClassi {
    int totale = 0;            // class tables of the archive
    int classi = 0;            // class tables met
    int completate = 0;        // class tables whose changes are in place
    int primoBlocco = 0;       // tables that received some of indirizzo ... oreopzsett
    int secondoBlocco = 0;     // tables that received some of esame ... dataesame
    int esameAllargato = 0;    // tables whose esame was widened to the current size
    QStringList escluse;       // tables that look like classes but break the class-table rule
};

// Appends to every class table the fields of the current layout that it lacks (each tested by its
// own name, without regard to letter case), in layout order, and widens a shorter esame keeping
// every row. `passaggio` is kept up to date as the pass goes, so that after a failure it tells
// how far it got. Throws on the first failure.
void AggiornaTabelleClassi(db::Database &valutazioni, PassaggioClassi &passaggio);

// The lines of the pass: the two blocks, then the widened esame and the tables left alone.
QStringList RigheClassi(const PassaggioClassi &passaggio);

// Adds ordinecol6 and ordinecol7 to scuola (start value 0) and colloquiotop and finaleesametop to
// Stampa (3000 and 500) when missing; only a field just added gets its start value. Appends lines
// 3 to 6 to `righe` as each table is done. Throws on the first failure.
void AggiornaScuola(db::Database &scuola, QStringList &righe);
void AggiornaStampa(db::Database &scuola, QStringList &righe);
