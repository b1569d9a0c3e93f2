#pragma once

#include "common/phrase_tables.h"
#include "common/printing.h"

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <ostream>

// Tables of dbindicatori.mdb and obiettivi.mdb for the tests of this folder, laid out as the
// program's databases hold them, and typing into the editors' grids.

class QLineEdit;
namespace libraries {
class GrigliaDati;
}
namespace printer {
class RecordingDevice;
}

// The table's rows in storage order as "tipo ordine area|inizio|indicatore", Null as "-".
QStringList righeIndicatori(db::Database &dbIndicatori, const QString &nome);

// The table's rows in storage order as "ordine descrittori".
QStringList righeDescrittori(db::Database &dbIndicatori, const QString &nome);

// The 29 subject columns of a selection table as shipped (oraalt; 2lc in the lower-secondary
// tables) or as the upgrade creates the class-1 table (oralt).
QStringList colonneSelezione(const QString &tabella);
// A selection table with its one row: ID 1 and the given values by column, Null elsewhere.
void creaTabellaSelezione(db::Database &dbObiettivi, const QString &nome, const QVariantMap &valori = {});
// An official list with the given objectives, ID 1, 2, ...
void creaLista(db::Database &dbObiettivi, const QString &nome, const QStringList &obiettivi);
// A column of a selection table's row.
QVariant valoreSelezione(db::Database &dbObiettivi, const QString &tabella, const QString &colonna);

// The cell editor open in a grid, if any.
QLineEdit *editorAperto(libraries::GrigliaDati &griglia);
// Types into a cell as the user does: the editor opens on the cell, its text is replaced by the
// keys typed (an empty text deletes it), and the user moves to another cell.
void scriviInCella(libraries::GrigliaDati &griglia, int riga, const QString &campo, const QString &testo,
                   int rigaDopo, const QString &campoDopo);
// The texts of a column of the grid, the new row included.
QStringList colonnaGriglia(libraries::GrigliaDati &griglia, const QString &campo);

// The lines printed on a recording printer, every document and page in order.
QStringList righeStampate(const printer::RecordingDevice &dispositivo);
