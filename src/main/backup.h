#pragma once

#include <QString>
#include <QStringList>

// The backup copy: the five databases and the report-card and certificate templates of the data
// folder, copied under the same names into one backup folder, which keeps one copy of each.

// The 106 files, in the order they are copied; the first five are the databases.
const QStringList &FileDiSicurezza();

// ~/TEMP/ZadizoreBackUp. Its existence tells the start-up that the first backup has been made.
QString CartellaBackupPredefinita();

struct EsitoCopiaSicurezza {
    QStringList mancanti; // templates not in the data folder, so not copied
    QStringList errori;   // "name: reason" of each file that could not be copied
    bool riuscita() const { return errori.isEmpty(); }
};

// Removes what a copy stopped half-way (the program killed) leaves in the backup folder: the copies
// being made of the backed-up files, and the database being built under such a copy. Nothing else
// of the folder is touched.
void RimuoviCopieInterrotte(const QString &cartellaBackup);

// The check made before a copy: each database of the data folder that is damaged
// (ArchiviInutilizzabili) is an error, and then nothing may be copied.
EsitoCopiaSicurezza ControllaPrimaDellaCopia(const QString &cartellaDati);

// Copies the files (names found in the data folder without regard to letter case), once
// ControllaPrimaDellaCopia finds nothing wrong; otherwise copies nothing and returns its errors. A database is
// copied by the database engine as one consistent state, a template as a file; each copy replaces
// the previous one only once it is complete. A missing database is an error. When the backup
// folder does not exist yet, the copy is made into a folder beside it that takes its name only
// when every copy succeeded, so that a failed first backup is made again at the next start.
EsitoCopiaSicurezza CopiaDiSicurezza(const QString &cartellaDati, const QString &cartellaBackup);

// The message that reports the copy, with the real paths.
QString MessaggioCopiaSicurezza(const EsitoCopiaSicurezza &esito, const QString &cartellaDati,
                                const QString &cartellaBackup);
