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
// keeps its lock.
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
    std::unique_ptr<QLockFile> m_file;
    QString m_problema;
};

// The message of a start refused because another copy holds the folder: the computer and the user
// of that copy, when the lock file tells them, and, when it runs on another computer (a shared
// folder), the file to remove once that copy is known to be closed.
QString MessaggioCartellaOccupata(const QString &cartellaDati, const QString &computer, const QString &utente,
                                  bool altroComputer);
