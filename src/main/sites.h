#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Modscheda2;
namespace db {
class Database;
class Recordset;
} // namespace db

// The reserved site of the shipped data: never listed, but counted and taken as a duplicate.
inline const QString ScuolaDiRiserva = QStringLiteral("ScuolaDiRiserva");

// The fields of a site row that the site frame shows and writes.
struct DatiSede {
    QString titolosc;
    QString nomesc;
    QString indirizzosc;
    QString cittascuola;
    QString dirigentesc;
    QString trimquad;
    QString grado;
    QString aliassede;
};

// The row's values; a Null field reads as "".
DatiSede DatiDellaSede(const db::Recordset &riga);

// Writes the frame's values but the alias (the key, which a site keeps) into the row being edited
// or added: every text trimmed, the institution and the school name in capitals.
void ScriviDatiSede(db::Recordset &riga, const DatiSede &dati);

// ListaScuole: the aliases of scuola in table order, the reserved site left out.
QStringList ListaScuole(db::Database &dbScuola);
int NumeroSedi(db::Database &dbScuola);

// ControllaSedi: whether a site row has the alias, without regard to letter case ("NORD" is taken
// when "Nord" exists), so that no new site is told apart from another by case only.
bool ControllaSedi(db::Database &dbScuola, const QString &alias);

// A site alias as typed, after trimming its blanks: it names the site's class tables, so it is
// one word of letters, digits, "_" or "-", at most 20 characters.
enum class ControlloAlias { Valido, Vuoto, ConSpazi, NonValido };
ControlloAlias ControllaAlias(const QString &alias);

// Adds a new site row with the frame's values, its alias trimmed, and the defaults of a site made
// by hand (password hash, term 1, religion "no", print mode 0, draft quality).
void AggiungiSede(db::Database &dbScuola, const DatiSede &dati, const QString &hashPassword);

// MediaVoti.mdb open, to take a new site's averages row; none when the file or its table Medie is
// missing (the averages then count every grade-sheet row, as for a site without a row).
std::shared_ptr<db::Database> ArchivioMedie(const QString &percorsoMediaVoti);
// The averages row of a new site (every grade-sheet row counted), written in the transaction of the
// site's own rows.
void AggiungiMedieSede(db::Database &mediaVoti, const QString &alias);

// The Stampa row of a site as a copy of the table's first row from the third field on (the first
// two are the row's key and alias).
void CreaPosStampa(db::Database &dbScuola, const QString &alias);
// The Stampa row of the site (its alias as its row spells it), when it has one.
std::unique_ptr<db::Recordset> RigaStampa(db::Database &dbScuola, const QString &sede);
// NuovoPosSTAMPA: the Stampa row of AliasSede, created as above; leaves RstStampa on it.
void NuovoPosSTAMPA(Modscheda2 &m);

// Deletes the site and all that belongs to it: its scuola row, its class tables with their
// register rows, its rows of Stampa, StampaVoti, Medie (MediaVoti.mdb) and TabTrasvers
// (dbindicatori.mdb), each found as the site's own (RigheDellaSede), never another site's spelt in
// another letter case. Closes the record sets that stood on the
// site. The rows of DBscuola.mdb and the class tables go together or not at all: a failure there
// is thrown, and the site is still there. The averages and competence rows follow, when their files
// and tables are there; the site is gone by then, so what fails of them is returned ("" when all
// went), not thrown.
QString EliminaSede(Modscheda2 &m, const QString &alias);
