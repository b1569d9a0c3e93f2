#pragma once

#include <QStringList>

class Modscheda2;
namespace db {
class Database;
}

// Brings the tables of DBscuola.mdb into line with the class tables that really exist in
// Valutazioni.mdb, at every start before the last site is opened:
// 1. every class table without a register row (TabClassi) gets one, its alias read from its name
//    (a table whose name breaks the class-table rule gets none);
// 2. register rows whose table is gone are deleted;
// 3. site rows (scuola) without any class are deleted;
// 4, 5. one Stampa row and one StampaVoti row of a site without classes are deleted;
// 6. a class of no site here (SedeDellaClasse) gets a site row with default values, under its
//    register row's alias, or its name's when the row has none;
// 7. every register row of a class names the site the class is given now (SedeDellaClasse, or the
//    site pass 6 made), spelt as that site's row: from then on the register alone says whose a
//    class is, so that no site made later under the name a row or the class carries takes it.
// A site has a class when a class's register row or name names it (SediDelNome: spelt so, else
// every site so spelt in other letter case), so a site that has classes is never dropped however
// older data spells its rows, "NORD" keeps its classes beside "Nord", and no site is made under the
// shipped password for a class that names one that is there.
// With an empty register nothing is dropped: the data is then outside what the reconciliation can
// judge. It reads first and writes only when something is out of line: a start with nothing to
// bring into line begins no transaction on DBscuola.mdb, so its write guard is not called. What it
// writes is one transaction: a failure changes nothing and reaches the caller.
void ConfrontaArchivi(Modscheda2 &m);

// The aliases of the site rows, as they spell them, that the next start's reconciliation keeps with
// the class tables `tabelle` of Valutazioni.mdb: those with a registered class (all of them while
// the register has none), read without writing.
QStringList SediCheRestano(db::Database &dbScuola, const QStringList &tabelle);
