#pragma once

#include <QString>
#include <QStringList>

// Checks of the databases of the data folder, made before the program trusts them: a file that is
// empty, is not one of the program's databases, or is damaged inside is never taken for one.

// The five databases of the data folder, in the order the backup copies them.
const QStringList &ArchiviDelProgramma();

// The tables that the start-up and the previous-version import need in a database of that name
// (compared without regard to letter case); none for the others.
QStringList TabelleNecessarie(const QString &archivio);

// Why the database at `percorso`, known as `archivio`, cannot be used; "" when it can. Looks at
// the file's size and header, runs the engine's quick check of every page, and looks for the
// tables the database needs. Reads only; the one change it may bring is the one any opening
// brings: a save stopped half-way by a killed program is rolled back from its journal.
QString ProblemaArchivio(const QString &percorso, const QString &archivio);

// The databases of the data folder that exist and cannot be used, each as "name: reason".
QStringList ArchiviInutilizzabili(const QString &cartellaDati);

// What of the data folder this user cannot read and write: the folder itself and each database
// that exists (real paths).
QStringList NonScrivibili(const QString &cartellaDati);
