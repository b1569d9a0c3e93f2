#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <optional>

class QObject;

// Checks of the databases of the data folder, made before the program trusts them: a file that is
// empty, is not one of the program's databases, or is damaged inside is never taken for one.

// The five databases of the data folder, in the order the backup copies them.
const QStringList &ArchiviDelProgramma();

// The tables that the start-up and the previous-version import need in a database of that name
// (compared without regard to letter case); none for the others.
QStringList TabelleNecessarie(const QString &archivio);

// Why the database at `percorso`, known as `archivio`, cannot be used; "" when it can. Looks at
// the file's size and header and its length against the header, runs the engine's quick check of
// every page (unless it is left for later: it reads the whole file), and looks for the tables the
// database needs. Reads only; the one change it may bring is the one any opening brings: a save
// stopped half-way by a killed program is rolled back from its journal.
enum class Pagine { Controllate, NonControllate };
QString ProblemaArchivio(const QString &percorso, const QString &archivio, Pagine pagine = Pagine::Controllate);

// The reason ProblemaArchivio gives for a file another program holds locked: nothing is known of
// its pages, and it needs no mending.
const QString &MotivoInUso();

// A problem as the messages list it: "name: reason".
QString ProblemaNominato(const QString &percorso, const QString &problema);

// The databases of the data folder that exist and cannot be used, each as "name: reason"; the
// pages of the database named `paginePoi`, if any, are left for later.
QStringList ArchiviInutilizzabili(const QString &cartellaDati, const QString &paginePoi = {});

// What of the data folder this user cannot read and write: the folder itself and each database
// that exists (real paths).
QStringList NonScrivibili(const QString &cartellaDati);

// The clean end of a run, recorded in the data folder when the program ends normally with its
// databases closed: Valutazioni.mdb's size, time of change and file number, as that run left the
// file after its page check passed. The next start reads the record and removes it, so that a run
// that does not end normally leaves none; with the record matching the file (and no journal of a
// stopped save beside it) the start leaves the page check of that large database for later
// (ControlloPagine).
void RegistraChiusuraRegolare(const QString &cartellaDati);
bool UltimaChiusuraRegolare(const QString &cartellaDati);

// The page check of one database (ProblemaArchivio) left for later: started on a thread of its own
// so that it does not hold up the user, or made at once by the first that needs its answer.
class ControlloPagine {
public:
    ControlloPagine(const QString &percorso, const QString &archivio);
    ~ControlloPagine() { attendi(); }
    ControlloPagine(const ControlloPagine &) = delete;
    ControlloPagine &operator=(const ControlloPagine &) = delete;

    // Starts the check on its thread, unless it was made already; `finito` is then called on the
    // thread of `destinatario`, through its event loop, once the answer is ready.
    void avvia(QObject *destinatario, std::function<void()> finito);
    // "" when the database is sound, else "name: reason": waits for the thread, or makes the check
    // here when it was not started.
    QString esito();
    // Waits for the thread, when it was started.
    void attendi();

private:
    QString controlla() const;

    QString m_percorso;
    QString m_archivio;
    std::future<QString> m_futuro;
    std::optional<QString> m_esito;
};
