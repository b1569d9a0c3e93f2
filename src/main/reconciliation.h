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
// 3. site rows (scuola) without any registered class are deleted;
// 4, 5. one Stampa row and one StampaVoti row of a site without classes are deleted;
// 6. every registered alias without a site row gets one with default values.
// An alias of a register or print row stands for the site row SedeTra finds (its own spelling
// first, letter case ignored only when no site has it), so a site that has classes is never
// dropped, and "NORD" keeps its classes beside "Nord". A site that went, `andata` (the last site the
// data names, spelt so by no site), stands for no site even where another differs from it only in
// letter case: its classes get a site of their own again (6), as they would without that other
// site, and its print rows are those of a site without classes (4, 5), never that other site's.
// With an empty register nothing is dropped: the data is then outside what the reconciliation can
// judge. It reads first and writes only when something is out of line: a start with nothing to
// bring into line begins no transaction on DBscuola.mdb, so its write guard is not called. What it
// writes is one transaction: a failure changes nothing and reaches the caller.
void ConfrontaArchivi(Modscheda2 &m, const QString &andata = {});

// The aliases of the site rows, as they spell them, that the next start's reconciliation keeps with
// the class tables `tabelle` of Valutazioni.mdb: those with a registered class (all of them while
// the register has none), read without writing.
QStringList SediCheRestano(db::Database &dbScuola, const QStringList &tabelle);
