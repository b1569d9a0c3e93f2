#include "main/data_check.h"

#include "platform/db/database.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

quint32 intero(const QByteArray &dati, int da, int byte)
{
    quint32 valore = 0;
    for (int i = 0; i < byte; ++i)
        valore = (valore << 8) | quint8(dati[da + i]);
    return valore;
}

QByteArray intestazione(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.read(100) : QByteArray();
}

bool intestazioneSqlite(const QByteArray &testa)
{
    return testa.size() == 100 && testa.startsWith(QByteArray("SQLite format 3\0", 16));
}

// The engine reads the missing end of a cut file as zeros and may then find nothing wrong, so the
// length is checked against the header: whole pages, and as many as the header counts when that
// count is valid (its change counter matches). Read after the engine has opened the file, which
// rolls back a save stopped half-way and so brings the file back to its header's length.
bool lunghezzaGiusta(const QString &percorso)
{
    const QByteArray testa = intestazione(percorso);
    if (!intestazioneSqlite(testa))
        return false;
    if (quint8(testa[18]) == 2) // write-ahead log: pages may live in the log
        return true;
    const quint32 codice = intero(testa, 16, 2);
    const qint64 pagina = codice == 1 ? 65536 : codice;
    const quint32 pagine = intero(testa, 28, 4);
    const bool contoValido = pagine != 0 && intero(testa, 24, 4) == intero(testa, 92, 4);
    const qint64 lunghezza = QFileInfo(percorso).size();
    return pagina >= 512 && lunghezza % pagina == 0 && (!contoValido || lunghezza == pagine * pagina);
}

// The engine's words, short enough for a message box.
QString breve(const QString &testo)
{
    return TestoBreve(testo.simplified(), 160);
}

struct Lettura {
    QString guasto;       // the engine's report of a damaged file; "" when every page is sound
    bool occupato = false; // another program holds the file locked: nothing can be said of its pages
    QStringList tabelle;  // the tables, when the file is sound
};

// A lock held by another program (the engine's "busy" and "locked", extended codes included).
bool bloccato(const QSqlError &errore)
{
    const int codice = errore.nativeErrorCode().toInt() & 0xff;
    return codice == 5 || codice == 6;
}

// The engine's quick check of every page (or, without it, only the file's lock taken, as any
// reading takes it) and the tables the database needs, through a connection of its own. The file is
// opened for writing but never created (a journal left by a stopped save is rolled back, as any
// opening would), and nothing is written. Without the page check and the tables nothing of the
// schema is parsed, which costs a while in a database of hundreds of tables.
Lettura leggi(const QString &percorso, bool pagine, bool tabelleNecessarie)
{
    static std::atomic<int> contatore = 0; // checks may run on two threads
    const QString nome = QStringLiteral("schede-controllo-%1").arg(++contatore);
    Lettura lettura;
    {
        QSqlDatabase connessione = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        // A save of another connection holds the file for moments only.
        connessione.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
        const QUrl indirizzo = QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath());
        connessione.setDatabaseName(indirizzo.toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
        if (!connessione.open()) {
            lettura.occupato = bloccato(connessione.lastError());
            lettura.guasto = breve(connessione.lastError().text());
        } else {
            QSqlQuery controllo(connessione);
            if (!controllo.exec(pagine ? QStringLiteral("PRAGMA quick_check") : QStringLiteral("PRAGMA schema_version"))) {
                lettura.occupato = bloccato(controllo.lastError());
                lettura.guasto = breve(controllo.lastError().text());
            } else if (pagine) {
                QStringList righe;
                while (controllo.next())
                    righe.append(controllo.value(0).toString());
                if (righe != QStringList{QStringLiteral("ok")})
                    lettura.guasto = breve(righe.isEmpty() ? QStringLiteral("nessuna risposta") : righe.first());
            }
            controllo.finish();
            QSqlQuery tabelle(connessione);
            if (lettura.guasto.isEmpty() && tabelleNecessarie &&
                tabelle.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                while (tabelle.next())
                    lettura.tabelle.append(tabelle.value(0).toString());
            connessione.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return lettura;
}

bool usabile(const QString &percorso)
{
    return ::access(QFile::encodeName(percorso).constData(), R_OK | W_OK) == 0;
}

} // namespace

const QStringList &ArchiviDelProgramma()
{
    static const QStringList nomi = {archivi::Valutazioni, archivi::Indicatori, archivi::Obiettivi, archivi::Scuola,
                                     archivi::MediaVoti};
    return nomi;
}

QStringList TabelleNecessarie(const QString &archivio)
{
    if (archivio.compare(archivi::Scuola, Qt::CaseInsensitive) == 0)
        return {"scuola", "ultsede", "TabClassi", "Stampa", "StampaVoti", "datibase"};
    if (archivio.compare(archivi::Indicatori, Qt::CaseInsensitive) == 0)
        return {"classeAq1"};
    if (archivio.compare(archivi::MediaVoti, Qt::CaseInsensitive) == 0)
        return {"Medie"};
    return {};
}

QString ProblemaArchivio(const QString &percorso, const QString &archivio, Pagine pagine)
{
    const QFileInfo file(percorso);
    if (!file.isFile())
        return QStringLiteral("il file non c'è");
    if (file.size() == 0)
        return QStringLiteral("il file è vuoto");
    if (db::isJetFile(percorso))
        return QStringLiteral("è un file di Access (Jet), non un archivio di questo programma");
    if (!intestazioneSqlite(intestazione(percorso)))
        return QStringLiteral("non è un archivio di questo programma");
    const QStringList necessarie = TabelleNecessarie(archivio);
    const Lettura lettura = leggi(percorso, pagine == Pagine::Controllate, !necessarie.isEmpty());
    if (lettura.occupato)
        return MotivoInUso();
    if (!lettura.guasto.isEmpty())
        return QStringLiteral("è danneggiato (risposta del database: %1)").arg(lettura.guasto);
    if (!lunghezzaGiusta(percorso))
        return QStringLiteral("è danneggiato (il file non è lungo quanto dice la sua intestazione)");
    QStringList mancanti;
    for (const QString &tabella : necessarie)
        if (!lettura.tabelle.contains(tabella, Qt::CaseInsensitive))
            mancanti.append(tabella);
    if (!mancanti.isEmpty())
        return QStringLiteral("non è l'archivio atteso (mancano le tabelle %1)")
            .arg(mancanti.join(QStringLiteral(", ")));
    return {};
}

const QString &MotivoInUso()
{
    static const QString motivo =
        QStringLiteral("è in uso da un altro programma (forse il programma è già aperto): chiudilo e riprova");
    return motivo;
}

QString ProblemaNominato(const QString &percorso, const QString &problema)
{
    return QStringLiteral("%1: %2").arg(QFileInfo(percorso).fileName(), problema);
}

QStringList ArchiviInutilizzabili(const QString &cartellaDati, const QString &paginePoi)
{
    QStringList problemi;
    for (const QString &archivio : ArchiviDelProgramma()) {
        const QString percorso = db::resolveFile(cartellaDati, archivio);
        if (!QFileInfo::exists(percorso))
            continue;
        const Pagine pagine = archivio.compare(paginePoi, Qt::CaseInsensitive) == 0 ? Pagine::NonControllate
                                                                                     : Pagine::Controllate;
        const QString problema = ProblemaArchivio(percorso, archivio, pagine);
        if (!problema.isEmpty())
            problemi.append(ProblemaNominato(percorso, problema));
    }
    return problemi;
}

QStringList NonScrivibili(const QString &cartellaDati)
{
    QStringList bloccati;
    if (!usabile(cartellaDati))
        bloccati.append(QDir::toNativeSeparators(cartellaDati));
    for (const QString &archivio : ArchiviDelProgramma()) {
        const QString percorso = db::resolveFile(cartellaDati, archivio);
        if (QFileInfo::exists(percorso) && !usabile(percorso))
            bloccati.append(QDir::toNativeSeparators(percorso));
    }
    return bloccati;
}

namespace {

const QString FileChiusura = QStringLiteral("chiusura-regolare.txt");

// What tells one state of Valutazioni.mdb from another without reading it; "" when it is missing.
// The time of change is the inode's: a copy that keeps times or a restore tool can set the
// modification time back, but no program can set that one.
QString impronta(const QString &cartellaDati)
{
    struct stat dati {};
    const QString percorso = db::resolveFile(cartellaDati, archivi::Valutazioni);
    if (::stat(QFile::encodeName(percorso).constData(), &dati) != 0)
        return {};
    return QStringLiteral("%1 %2 %3.%4 %5")
        .arg(archivi::Valutazioni)
        .arg(qint64(dati.st_size))
        .arg(qint64(dati.st_ctim.tv_sec))
        .arg(qint64(dati.st_ctim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(quint64(dati.st_ino));
}

} // namespace

void RegistraChiusuraRegolare(const QString &cartellaDati)
{
    const QString stato = impronta(cartellaDati);
    if (stato.isEmpty())
        return;
    QSaveFile file(QDir(cartellaDati).filePath(FileChiusura));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(stato.toUtf8() + '\n');
        file.commit();
    }
}

bool UltimaChiusuraRegolare(const QString &cartellaDati)
{
    QFile file(QDir(cartellaDati).filePath(FileChiusura));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString registrato = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    file.remove();
    const QString percorso = db::resolveFile(cartellaDati, archivi::Valutazioni);
    return !registrato.isEmpty() && registrato == impronta(cartellaDati) &&
           !QFileInfo::exists(percorso + QStringLiteral("-journal")) && !QFileInfo::exists(percorso + QStringLiteral("-wal"));
}

ControlloPagine::ControlloPagine(const QString &percorso, const QString &archivio)
    : m_percorso(percorso), m_archivio(archivio)
{
}

void ControlloPagine::attendi()
{
    if (m_futuro.valid())
        m_futuro.wait();
}

QString ControlloPagine::controlla() const
{
    const QString problema = ProblemaArchivio(m_percorso, m_archivio);
    return problema.isEmpty() ? QString() : ProblemaNominato(m_percorso, problema);
}

void ControlloPagine::avvia(QObject *destinatario, std::function<void()> finito)
{
    if (m_esito || m_futuro.valid())
        return;
    m_futuro = std::async(std::launch::async, [this, destinatario, finito = std::move(finito)] {
        const QString esito = controlla();
        QMetaObject::invokeMethod(destinatario, finito, Qt::QueuedConnection);
        return esito;
    });
}

QString ControlloPagine::esito()
{
    if (!m_esito)
        m_esito = m_futuro.valid() ? m_futuro.get() : controlla();
    return *m_esito;
}
