/*
 * Makes SQLite fail under a db::Database for tests, in four ways: temp triggers abort writes to a
 * table from the n-th write on; commit hooks turn commits into rollbacks; a commit hook kills the
 * process at the n-th commit; and a second connection holds the write lock. The hooks reach the
 * raw sqlite3 handle through the Qt driver. The refusing action and the commit counter live in
 * function statics, so each call replaces what the previous call set. RiparaScrittura removes the
 * hook and every temp trigger. ContenutoDatabase dumps all tables, so a test can compare them
 * before and after an operation.
 */
#include "common/write_failures.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "shared/window_services.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

sqlite3 *motore(db::Database &archivio)
{
    // The Qt SQLite driver hands out the sqlite3 pointer inside a QVariant, and constData points
    // at that pointer, hence the double indirection.
    return *static_cast<sqlite3 *const *>(archivio.sqlConnection().driver()->handle().constData());
}

// A commit hook that answers non-zero turns the commit into a rollback.
int rifiuta(void *primaDiRifiutare)
{
    // An empty action is skipped, but the hook still returns 1, so the commit is refused either
    // way.
    if (const auto &azione = *static_cast<std::function<void()> *>(primaDiRifiutare))
        azione();
    return 1;
}

struct Conferme {
    int fatte = 0;
    int fatale = 0;
};

int contaConferme(void *dati)
{
    auto *conferme = static_cast<Conferme *>(dati);
    // Commits on every hooked connection share one count, which starts at 1. With fatale 3, the
    // third commit raises SIGKILL before it completes. An ennesima of 0 or less never matches.
    if (++conferme->fatte == conferme->fatale)
        ::raise(SIGKILL);
    // Zero lets the commit go through.
    return 0;
}

QString quotato(const QString &nome)
{
    // This is SQL identifier quoting: a"b becomes "a""b".
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

void GuastaScrittura(db::Database &archivio, const QString &tabella, int ennesima)
{
    // On each call the counter table is reset to a single row holding 0, so counting starts again
    // from the first write.
    archivio.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS scritture_guaste (n INTEGER)"));
    archivio.execute(QStringLiteral("DELETE FROM temp.scritture_guaste"));
    archivio.execute(QStringLiteral("INSERT INTO temp.scritture_guaste VALUES (0)"));
    // Trigger names keep only letters, digits and underscores, so "voti 2" gives
    // guasto_INSERT_voti2. The table itself is still named quoted.
    const QString nome = QString(tabella).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    // Each BEFORE trigger adds 1 to the shared count and aborts once the count reaches ennesima.
    // With ennesima 2, the first write leaves n at 1 and passes; the second brings n to 2 and is
    // refused.
    for (const QString &azione : {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")})
        archivio.execute(QStringLiteral("CREATE TEMP TRIGGER guasto_%1_%2 BEFORE %1 ON main.%3 BEGIN "
                                        "UPDATE scritture_guaste SET n = n + 1; "
                                        "SELECT RAISE(ABORT, 'scrittura rifiutata') "
                                        "WHERE (SELECT n FROM scritture_guaste) >= %4; END")
                             .arg(azione, nome, quotato(tabella))
                             .arg(ennesima));
}

void GuastaConferma(db::Database &archivio, std::function<void()> primaDiRifiutare)
{
    // The hook keeps a pointer to this static. A later call also changes the action seen by a
    // connection hooked earlier.
    static std::function<void()> azione; // one refusing connection at a time
    azione = std::move(primaDiRifiutare);
    sqlite3_commit_hook(motore(archivio), rifiuta, &azione);
}

void UccidiAllaConferma(const QList<db::Database *> &archivi, int ennesima)
{
    static Conferme conferme; // the process ends with it
    // The count is reset on each call, and every connection in the list is given the same counter.
    conferme = {0, ennesima};
    for (db::Database *archivio : archivi)
        sqlite3_commit_hook(motore(*archivio), contaConferme, &conferme);
}

void RiparaScrittura(db::Database &archivio)
{
    // Clearing the hook ends GuastaConferma and UccidiAllaConferma alike, for this connection
    // only.
    sqlite3_commit_hook(motore(archivio), nullptr, nullptr);
    QSqlQuery q(archivio.sqlConnection());
    // All names are read before anything is dropped, and every temp trigger goes, not only the
    // ones made by GuastaScrittura.
    q.exec(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'trigger'"));
    QStringList trigger;
    while (q.next())
        trigger << q.value(0).toString();
    for (const QString &t : trigger)
        archivio.execute(QStringLiteral("DROP TRIGGER temp.%1").arg(quotato(t)));
}

QStringList ContenutoDatabase(db::Database &archivio)
{
    QStringList righe;
    for (const QString &tabella : archivio.tableNames()) {
        righe << QStringLiteral("[%1]").arg(tabella);
        QSqlQuery q(archivio.sqlConnection());
        // Ordering by rowid gives a fixed row order, so equal contents produce equal lists.
        q.exec(QStringLiteral("SELECT * FROM main.%1 ORDER BY rowid").arg(quotato(tabella)));
        while (q.next()) {
            QStringList valori;
            for (int i = 0; i < q.record().count(); ++i)
                valori << (q.isNull(i) ? QStringLiteral("<Null>") : q.value(i).toString());
            righe << valori.join(QLatin1Char('|'));
        }
    }
    return righe;
}

FileTrattenuto::FileTrattenuto(const QString &percorso)
{
    // BEGIN IMMEDIATE takes the write lock at once. The program's writes wait and then fail, while
    // its reads still go through.
    if (sqlite3_open_v2(QFile::encodeName(percorso).constData(), &m_altro, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_altro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot hold " << percorso.toStdString() << ": " << sqlite3_errmsg(m_altro);
        // On failure the handle is freed, so trattenuto() returns false.
        libera();
    }
}

FileTrattenuto::~FileTrattenuto() { libera(); }

void FileTrattenuto::libera()
{
    if (!m_altro)
        return;
    // The rollback drops the held transaction and its lock before the close. Setting m_altro to
    // null makes a second libera() do nothing.
    sqlite3_exec(m_altro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_altro);
    m_altro = nullptr;
}

// The timeout in force is saved and put back by the destructor, so nested objects restore their
// values in reverse order.
AttesaBreve::AttesaBreve(int ms) : m_prima(db::busyTimeoutMs()) { db::setBusyTimeoutMs(ms); }

AttesaBreve::~AttesaBreve() { db::setBusyTimeoutMs(m_prima); }

bool PremiComeUtente(QAbstractButton &pulsante)
{
    // The press runs inside ui::EseguiComando, and its result is the one returned.
    return ui::EseguiComando(&pulsante, [&] { PremiPulsante(pulsante); });
}
