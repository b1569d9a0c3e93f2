#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace db {
class Database;
}

// The phrase tables of the flexible model in dbindicatori.mdb: four areas, each in three variants
// ("Modo 1" to "Modo 3"), named by the area's stem and the variant (socioaffettiv1 …
// cognitivB3). Rows are read by ordine; rows numbered 200 and above are reserved.
namespace libraries {

struct AreaFlessibile {
    QString radice;   // table name without the variant
    QString titolo;   // heading in the editor
    QString etichetta; // first letters of the names of the area's labels in the editor
    QColor colore;    // background of the area's labels that are not chosen
};

const QList<AreaFlessibile> &AreeFlessibili();

// The table of an area (0 to 3) in a variant (1 to 3).
QString TabellaDescrittori(int area, int modo);

// The editor's view of a table: the ordinary rows, by ordine; reserved rows are never shown, so
// that renumbering the rows shown leaves them as they are.
inline const QString CondizioneGrigliaFlessibile = QStringLiteral("ordine < 200");
inline const QString OrdineGrigliaFlessibile = QStringLiteral("ordine");
// Every row of a table, reserved ones included, by ordine.
QString QueryDescrittoriFlessibili(const QString &tabella);

// The place of a row added in the editor's grid without one: after the last row the grid shows (0
// in a table without one), so that it stays in the grid rather than being hidden with the reserved
// rows and offered before all the others. `digitati` holds what was typed, by field name in lower
// case.
QVariantMap ValoriNuovoDescrittore(db::Database &dbIndicatori, const QString &tabella, const QVariantMap &digitati);

// The printed list of a variant: its title, an empty line, then the four areas one after the other,
// three empty lines apart; each row as its running number from 0 (not its ordine), one blank and its
// phrase. An area without rows prints nothing. Lines end in CR LF. Throws db::DbError when a table
// cannot be read.
QString TestoStampaFlessibile(db::Database &dbIndicatori, int modo);

// The lines of the editor's help.
const QString &AiutoDescrittoriFlessibili();

} // namespace libraries
