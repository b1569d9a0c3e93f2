#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// The checks that follow the class-table upgrade. Each appends its lines to `righe` and throws on
// the first failure (the upgrade reports it and runs the checks again). Tables created here take
// their layout and rows from the shipped sources (defaults/<database>/<table>.csv under
// `sorgenti`); each is created with its rows in one transaction, so that a failure leaves no table.

// A database of the data folder still in the older format (a Jet file, read-only) cannot be
// upgraded: the line names it and sends the user to the previous-version import; false then.
bool Modificabile(db::Database &archivio, QStringList &righe);

// The staging copy of the export archive, dbEXPORT.mdb, made again holding only the empty sample
// class table "3A_2000_01_Sede_N" (sezione Text 15). Built under another name and put in place
// only when complete, so a failure leaves the old copy as it was.
void RifaiDBexport(const QString &cartellaDati);

// MediaVoti.mdb: created, with one row for the site, when the data folder lacks it.
void ControllaMediaVotiIn(const QString &cartellaDati, const QString &sorgenti, const QString &alias,
                          QStringList &righe);

// The 59 templates the print procedures fill: one line for each that the data folder lacks
// (names found without regard to letter case), then the closing lines naming where to copy them
// back from.
const QStringList &ModelliAttesi();
void ControllaFilesIn(const QString &cartellaDati, const QString &cartellaBackup, QStringList &righe);

// TabTrasvers of dbindicatori: created, or widened in two stages (by field count), the site's row
// added when missing and given each stage's default texts. The site is `alias` among `sedi`
// (RigheDellaSede).
void ControllaTabTrasversIn(db::Database &indicatori, const QString &sorgenti, const QStringList &sedi,
                            const QString &alias, QStringList &righe);

// A table that ships with its rows: created with them when missing. Returns true when created.
bool ControllaTabellaIn(db::Database &archivio, const QString &sorgenti, const QString &cartellaSorgente,
                        const QString &tabella, const QString &cEraGia, const QString &aggiunta,
                        QStringList &righe);
