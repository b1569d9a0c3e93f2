#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One copy of the program works on a data folder at a time: two copies on the same databases
// write back each other's rows, delete what the other has just made and replace files under it.
// The copy that starts takes the lock file programma-aperto.lock in the data folder before it
// reads, cleans or writes anything there, and holds it until it ends. A lock left by a copy that
// did not end (killed, crashed, the computer switched off) is taken over when that copy's process
// no longer runs on this computer; the lock's age never counts, so that a copy left open for days
// keeps its lock. A lock file that does not name its holder (left empty by a computer switched off
// right after a start, or damaged) is taken over too, unless it is empty and of the last seconds:
// a copy starting writes its holder right after creating the file, so that one is a copy starting.
class BloccoCartellaDati {
public:
    // Creates the data folder when it does not exist yet (the first start) and takes its lock.
    explicit BloccoCartellaDati(const QString &cartellaDati);
    ~BloccoCartellaDati();
    BloccoCartellaDati(const BloccoCartellaDati &) = delete;
    BloccoCartellaDati &operator=(const BloccoCartellaDati &) = delete;

    bool preso() const { return m_problema.isEmpty(); }
    // Why the lock was not taken, as the user is told it; "" when it was taken.
    const QString &problema() const { return m_problema; }

    static QString NomeFile();

private:
    bool prendiSenzaTitolare();

    std::unique_ptr<QLockFile> m_file;
    QString m_problema;
};

// Who holds the lock of a start refused: a copy on this computer, which still runs; a copy on
// another computer (a shared folder); a copy starting, whose file has no holder yet; or a holder
// the file does not name, and whose file could not be taken over.
enum class TitolareBlocco { QuestoComputer, AltroComputer, InAvvio, Ignoto };

// The message of a start refused because another copy holds the folder: the computer and the user
// of that copy, when the lock file tells them, and, unless that copy runs on this computer, the
// file to remove and when.
QString MessaggioCartellaOccupata(const QString &cartellaDati, const QString &computer, const QString &utente,
                                  TitolareBlocco titolare);
