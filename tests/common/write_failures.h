#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
struct sqlite3;
namespace db {
class Database;
}

// Makes the engine refuse a write, as a full disk or a damaged page would: from the n-th insert,
// update or delete on `tabella` (counting from 1, over this connection) every write on it fails
// inside the engine. Lasts until RiparaScrittura or the database is closed.
void GuastaScrittura(db::Database &archivio, const QString &tabella, int ennesima = 1);
// Makes the engine refuse to commit, as a disk that fills up at the last moment would: every
// commit of a transaction that wrote something on this connection fails, and what it wrote is
// rolled back. `primaDiRifiutare`, when given, runs first at each refused commit: another
// program's work done while this commit waits for its lock.
void GuastaConferma(db::Database &archivio, std::function<void()> primaDiRifiutare = {});
// Kills this process (SIGKILL), as a power cut would, when the n-th commit over these connections
// begins: the commits before it are on disk, that one and the later ones are not.
void UccidiAllaConferma(const QList<db::Database *> &archivi, int ennesima);
// Ends both kinds of failure.
void RiparaScrittura(db::Database &archivio);

// Everything the database holds, table by table and row by row, as text: equal before and after
// an operation that failed means the operation left nothing behind.
QStringList ContenutoDatabase(db::Database &archivio);

// Holds a database file as another program left with unsaved changes holds it (a database browser):
// a connection of its own keeps a write transaction open, so that every write of the program on the
// file fails once its wait is over, saying that the file is in use; reads go on. Freed by libera()
// or when the object goes.
class FileTrattenuto {
public:
    explicit FileTrattenuto(const QString &percorso);
    ~FileTrattenuto();
    FileTrattenuto(const FileTrattenuto &) = delete;
    FileTrattenuto &operator=(const FileTrattenuto &) = delete;
    void libera();
    bool trattenuto() const { return m_altro != nullptr; }

private:
    sqlite3 *m_altro = nullptr;
};

// While the object lives, the program waits `ms` for a held file instead of its 5 s, so that a test
// of many held files stays quick.
class AttesaBreve {
public:
    explicit AttesaBreve(int ms = 40);
    ~AttesaBreve();
    AttesaBreve(const AttesaBreve &) = delete;
    AttesaBreve &operator=(const AttesaBreve &) = delete;

private:
    int m_prima;
};

// A button pressed as the user presses it: an error that escapes its handler is told as the
// program's last line tells it (ui::Applicazione::notify), naming the button as it read before the
// press. True when no error escaped.
bool PremiComeUtente(QAbstractButton &pulsante);
