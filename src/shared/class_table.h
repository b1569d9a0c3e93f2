#pragma once

#include "platform/db/fielddef.h"
#include "shared/site_rows.h"

#include <QList>
#include <QString>
#include <memory>

class Modscheda2;
namespace db {
class Database;
class Recordset;
}

// A class table ("3A_2000_01_Sede_N": class year, section, "_", school-year code, "_", site alias)
// holds one row per pupil per term. Its fields, their order included, are a stored format: rows
// are copied between class tables by position.

// The 85 fields of a class table, in order.
const QList<db::FieldDef> &CampiArchivioClasse();

// Creates in DBValutazioni the empty class table NomeClasse with the 85 fields, and leaves its
// definition in TabDefCorrente. A name outside the class-table rule, or a table of that name
// already there, reaches the caller as a DbError and leaves the database unchanged.
void CreaTabellaClasse(Modscheda2 &m);

// Parts of a class-table name, read by position (an alias may itself hold "_"): the class year
// (the number of the first character, 0 when it is none), the seven-character school-year code
// from the fourth character, the site alias after the eleventh.
qint16 AnnoCorsoDi(const QString &nomeClasse);
QString CodiceAnnoDi(const QString &nomeClasse);
QString AliasSedeDi(const QString &nomeClasse);

// How many rows of the term the class table holds.
int RigheDelTermine(db::Database &valutazioni, const QString &tabella, int termine);
// The rows of one term of a class table in the one order of every list of the class's pupils: by
// surname, then name, in Italian order (accented letters with their plain ones, case ignored).
// Windows that step over the pupils together open their rows here, so that they stay on the same
// pupil, and every printed list of the class keeps that order.
std::unique_ptr<db::Recordset> ApriRigheTermine(db::Database &valutazioni, const QString &tabella, int termine);

// A table of Valutazioni.mdb is taken for a class table when its third character is "_".
bool SembraTabellaClasse(const QString &nomeTabella);

// A class table with fewer than 84 fields belongs to an older version of the program.
bool ArchivioClasseVecchio(int numeroCampi);

// The class register TabClassi of DBscuola.mdb: one row per class table, with the table's name and
// its site's alias.
const QList<db::FieldDef> &CampiTabClassi();
// Registers the class, once: a class already registered keeps its one row.
void RegistraClasse(db::Database &dbScuola, const QString &classe, const QString &alias);
