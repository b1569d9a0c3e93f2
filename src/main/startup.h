#pragma once

#include <QString>
#include <QStringList>

class Modscheda2;

// The shipped sources of the default databases, in the data folder.
QString CartellaSorgentiPredefinita(const QString &cartellaDati);

// Gives the data folder the databases it lacks, from the shipped sources. When DBscuola.mdb is
// created, the class tables its register names are created too, so that the reserved site keeps
// its class, and every site password it ships is stored hashed as the default password. A folder
// that has DBscuola.mdb but not Valutazioni.mdb is left alone: the reconciliation would otherwise
// drop every site. Returns the databases created; throws std::runtime_error with the message to
// show when the data cannot be prepared.
QStringList PreparaCartellaDati(Modscheda2 &m, const QString &cartellaSorgenti);

// The start-up's work on the databases: opens the four databases and RstIndicatori, reconciles
// the class register, and sets AliasSede to the last site used (the first site, stored in
// ultsede, when it names none). Throws when the start-up cannot go on.
void ApriArchivi(Modscheda2 &m);

// Closes every record set and the four databases, so that their files can be copied or replaced.
void ChiudiArchivi(Modscheda2 &m);

// The data side of opening a site: the row of AliasSede (the first site when no row has it) into
// RstScuola and the selection, its Null fields repaired in the row, the school-year code stored,
// and RstStampa on the site's Stampa row (created when missing). A statement that fails is skipped
// and the next one runs, leaving its value as it was.
void LeggiSede(Modscheda2 &m);
