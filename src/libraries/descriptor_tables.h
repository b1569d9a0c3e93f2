#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace db {
class Database;
class Recordset;
} // namespace db

// The phrase tables of the rigid model and of the exam judgements in dbindicatori.mdb, as their
// editor lists, checks and prints them. Rows are grouped into areas by tipo (1, 2, 3, ...) and
// ordered by ordine (0 for the area's title row); rows of group 20 are hidden from the editor's
// grid.
namespace libraries {

struct TabellaIndicatori {
    QString nome;   // the table
    QString voce;   // its entry in the editor's lists
    QString titolo; // what follows "Griglia " on its printed list
};

// The eight tables in the order of the editor's lists: classeAq1 … classeBq3, colloquioesame,
// finaleesame.
const QList<TabellaIndicatori> &TabelleIndicatori();

// The editor's grid: every row but those of group 20, by tipo and ordine.
inline const QString CondizioneGrigliaRigida = QStringLiteral("tipo <> 20");
inline const QString OrdineGrigliaRigida = QStringLiteral("tipo, ordine");
// The editor's own record set, for the check and the printed list: every row, by tipo and ordine.
QString QueryDescrittori(const QString &tabella);

// The group and place of a row added in the editor's grid, for what it was given without: the
// group of the last row the grid shows (1 in a table without one), or the group after it for a row
// typed as a title (an area, or place 0); the place after the last row of its group (0, the title's
// place, in a group without rows). So the row stays in the grid and in
// its group: one without them would be hidden, offered before every area and taken by the check
// for the first area's title. `digitati` holds what was typed, by field name in lower case.
QVariantMap ValoriNuovoIndicatore(db::Database &dbIndicatori, const QString &tabella, const QVariantMap &digitati);

// The check and repair, over every row of a table read by tipo and ordine: the first row goes to
// group 1 at place 0; every row that begins a group (its tipo differs from the row before it) gets
// place 0 and the following rows of its group 1, 2, …; a first row of a group without a title gets
// "INSERIRE TITOLO" (first row of the table) or "INSERIRE TITOLO" and the position of the row
// before it. Each change is written to its row at once; nothing else changes.
void ControllaIndicatori(db::Recordset &rst);

// The printed list of a table from its record set: "     Griglia " and the title, then for every
// row its area's title and opening words where it has them, and its place and phrase. Lines end in
// CR LF.
QString TestoGrigliaIndicatori(db::Recordset &rst, const QString &titolo);

// The lines of the editor's help.
const QString &AiutoIndicatori();

} // namespace libraries
