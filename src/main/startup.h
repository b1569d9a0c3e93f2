#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Modscheda2;
namespace db {
class Database;
}

// The shipped sources of the default databases, in the data folder.
QString CartellaSorgentiPredefinita(const QString &cartellaDati);

// Removes what a run stopped half-way (the program killed) leaves behind: the import folders
// (importazione-*) and half-built databases (*.parziale) of the data folder, the half-made copies
// of the backup folder (RimuoviCopieInterrotte) and a first backup never completed. An import stopped while it
// replaced the databases first gets the databases it had set aside put back.
void PulisciAvanzi(const QString &cartellaDati, const QString &cartellaBackup);

// Whether the data folder can be used as it is, before anything in it is created or opened: "" when
// it can, otherwise the message to show (the program does not start). Refused: a folder or
// database this user cannot read and write, DBscuola.mdb without Valutazioni.mdb (the reconciliation would
// drop every site), a database that is empty, not one of the program's or damaged (the pages of
// the database named `paginePoi`, if any, left for later). The message names the files and the
// backup folder. Nothing on disk changes.
QString ControllaCartellaDati(const QString &cartellaDati, const QString &cartellaBackup,
                              const QString &paginePoi = {});

// What the user is told when this user cannot read and write these paths (the data folder or its
// databases): the program does not start.
QString MessaggioNonScrivibili(const QStringList &bloccati, const QString &cartellaDati);

// What the user is told of damaged databases ("name: reason" each), with the way to mend them (a
// file in use by another program is not mended: the backup is not put in its place):
// at the start, when nothing was changed, or when the program has to close because the pages of
// a database checked after the start are damaged (nothing was written into it).
QString MessaggioArchiviGuasti(const QStringList &guasti, const QString &cartellaDati, const QString &cartellaBackup,
                               bool allAvvio);

// True when the data folder holds none of the program's databases: the first start.
bool NessunArchivio(const QString &cartellaDati);

// Gives the data folder the databases it lacks, from the shipped sources. When DBscuola.mdb is
// created, the class tables its register names are created too, so that the reserved site keeps
// its class, and every site password it ships is stored hashed as the default password. Returns
// the databases created; throws std::runtime_error with the message to show when the data cannot
// be prepared.
QStringList PreparaCartellaDati(Modscheda2 &m, const QString &cartellaSorgenti);

// What the user is told when databases had to be created again outside the first start: their
// names, and where the backup copy is.
QString MessaggioArchiviRicreati(const QStringList &creati, const QString &cartellaDati, const QString &cartellaBackup);

// Tables of Valutazioni.mdb taken for class tables (third character "_") whose name breaks the
// class-table rule: the program never registers or opens them.
QStringList TabelleIgnorate(const db::Database &valutazioni);
QString MessaggioTabelleIgnorate(const QStringList &tabelle);

// The start-up's work on the databases: opens the four databases, reconciles the class register,
// and sets AliasSede to the last site used when a site row is spelt exactly so, or to the first site
// when none is. False when no row is spelt as the last site used, or none is recorded: nobody chose
// the first site. A site that differs from the one that went only in
// letter case is another's: the start never opens it for the last site.
// Throws when the start-up cannot go on.
// `primaDiScrivere`, when given, is Valutazioni.mdb's write guard (db::Database::setWriteGuard)
// from its opening on, and DBscuola.mdb's while the reconciliation, which writes there what it
// reads in Valutazioni.mdb, runs. At a restart (`riavvio`: the databases closed and opened again
// while the program runs) a reconciliation that cannot be written (another program holds
// DBscuola.mdb) is left for the next start, which makes it, rather than end the program over the
// data it was working with; the write guard's own refusal still reaches the caller.
bool ApriArchivi(Modscheda2 &m, const std::function<void()> &primaDiScrivere = {}, bool riavvio = false);

// Closes every record set and the four databases, so that their files can be copied or replaced;
// the windows are told first (AvvisiArchivi::chiusura).
void ChiudiArchivi(Modscheda2 &m);

// The data side of opening a site: the row of AliasSede (the first site when no row has it) into
// RstScuola and the selection (a current class whose name breaks the class-table rule, or that is not
// one of the site's classes, leaves the site without one, so that its first class opens), its Null fields repaired in the row, the
// school-year code stored,
// and RstStampa on the site's Stampa row (created when missing). A statement that fails is skipped
// and the next one runs, leaving its value as it was.
void LeggiSede(Modscheda2 &m);

// The data side of a site in use not read yet (it waits for its password): no row of it is open,
// no class and no pupil.
void ChiudiSede(Modscheda2 &m);
