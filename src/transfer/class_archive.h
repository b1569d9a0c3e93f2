#pragma once

#include <QString>
#include <QStringList>

class Modscheda2;

// The export archive dbEXPORT.mdb: a database of the program's own kind holding class tables only,
// each with the 85 fields of the class-table layout, rows copied by position from the sending
// installation. Its staging copy lies in the data folder; the exchanged copy in a folder the user
// picks (an older installation's may be a Jet file: it is read, never written).

// The staging copy of the archive in the data folder.
QString ArchivioDiPreparazione(const Modscheda2 &m);
// The archive in a folder, found without regard to letter case; "" when the folder has none.
QString ArchivioNellaCartella(const QString &cartella);

// Names chosen in the class lists, in order, each once (letter case aside), every one checked by
// the class-table name rule (ErroreTrasferimento naming the first that fails).
QStringList ClassiScelte(const QStringList &lista);

// CreaArchivio: the staging copy made anew beside the old one with exactly the chosen classes, all
// their rows counted, then put in place; a failure names class and cause and changes nothing.
void CreaArchivio(Modscheda2 &m, const QStringList &classi);

// The export to the folder: the staging copy copied there, or merged into the archive already
// there (a question for each class it holds; Yes replaces it, No keeps it and drops it from the
// staging copy). The folder's archive is replaced only by a complete, checked new file. Messages
// shown here; true when the export is done. Failures: ErroreTrasferimento or db::DbError.
bool EsportaSuSupporto(Modscheda2 &m, const QString &cartella);

// The classes of the folder's archive, for the choice of the import; an archive without any (a
// file of no bytes included) is refused as empty.
QStringList ClassiArchivio(const QString &cartella);

// The import of the chosen classes of the folder's archive into Valutazioni.mdb: every row of every
// chosen class read and checked first (a value its field cannot hold, a term other than 1 to 3:
// the archive refused, naming class, row and field), then the questions (a class already there:
// replace it?), the open class refused with the 3211 message before any change, then everything in
// one transaction with a register row for each new class under its name's site (a class replaced
// keeps its own, and its name: the archive's class spelt in another case of A to Z comes in under
// the name this installation knows it by). A class of another site than the one in use moves only
// behind that site's password: the site its register row names when it is here, else the site its
// name carries. True when the archive was updated (message shown); false when it stopped, unchanged.
bool ImportaClassi(Modscheda2 &m, const QString &cartella, const QStringList &classi);

// The descriptor and objective libraries copied to and from a folder.
enum class Libreria { Descrittori, Obiettivi };
enum class EsitoCopia { Eseguita, Rifiutata };
// To the folder: an existing file (any letter case) asks first; No gives Rifiutata.
EsitoCopia EsportaLibreria(Modscheda2 &m, Libreria libreria, const QString &cartella);
// From the folder: the file must be a database of its kind (a Jet file is converted); the current
// one is kept as a dated copy beside it and the database opened again.
void ImportaLibreria(Modscheda2 &m, Libreria libreria, const QString &cartella);
