#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The import of the previous version's data: its four databases (classes, descriptors,
// objectives, sites) take the place of the current ones, all together or not at all.

// The four databases, by the names the previous version gives them.
const QStringList &ArchiviVersionePrecedente();

// ~/Programmi/Zezezavo/perschedafine, offered as the previous version's data folder.
QString CartellaVersionePrecedente();

// The four databases checked and made ready in a folder inside the data folder. Each must be a
// readable database of its kind (the sites' database with the tables the start-up needs, the
// descriptors' with classeAq1); a Jet file is converted to the program's format, one of the
// program's own copied as one consistent state. `problemi` tells, file by file, what stops the
// import; when it is empty every file is ready.
struct ArchiviPreparati {
    std::unique_ptr<QTemporaryDir> cartella;
    QStringList problemi;
};
ArchiviPreparati PreparaArchiviPrecedenti(const QString &origine, const QString &cartellaDati);

// Puts the prepared databases in place of the current ones (which must be closed), and marks its
// folder when all are in place. When one cannot be moved, the current files are put back and
// std::runtime_error says why.
void SostituisciArchivi(const ArchiviPreparati &preparati, const QString &cartellaDati);

// After a replacement stopped half-way (the program killed), its folder still holds the current
// databases it had set aside: they go back in place of whatever stands there now, so the data is
// again as it was before the import. A replacement that had finished (its folder marked so) stays.
// False when one could not be put back (the folder must then be kept).
bool RipristinaSostituzioneInterrotta(const QString &cartellaImportazione, const QString &cartellaDati);
