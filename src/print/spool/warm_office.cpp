#include "print/spool/warm_office.h"

#include "print/spool/office_profile.h"
#include "print/spool/office_watch.h"
#include "print/spool/process_group.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace print {

namespace {

// An office asked to end closes in a fraction of a second; past this it is killed.
constexpr int QuitMs = 3000;
// Programs running at once, each with its own office.
constexpr int Slots = 16;
// A first start on a fresh profile, or one after a crash, may end by itself to be started again.
constexpr int StartTries = 3;

QString profileArgument(const QString &profile)
{
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded);
}

QString slotProfile(const QString &root, int slot)
{
    return QDir(root).filePath(QStringLiteral("profilo-%1").arg(slot));
}

QString slotLock(const QString &root, int slot)
{
    return QDir(root).filePath(QStringLiteral("profilo-%1.lock").arg(slot));
}

// The lock of a slot, held while the descriptor is open (and by nobody once its holder has died).
int lockSlot(const QString &root, int slot)
{
    const int fd = ::open(QFile::encodeName(slotLock(root, slot)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// An office still running on a profile whose program has gone (killed before the kernel could
// end it, or from an older version of the program).
void endOfficesOn(const QString &profile)
{
    const QByteArray argument = profileArgument(profile).toLocal8Bit();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : pids) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid || pid == ::getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        if (cmdline.readAll().split('\0').contains(argument))
            ::kill(pid, SIGKILL);
    }
}

// Where the office's runtime puts the socket of a named pipe.
QString pipeSocket(const QString &name)
{
    return QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(::getuid()).arg(name);
}

QString pipePrefix()
{
    return QStringLiteral("schede_%1_").arg(::getuid());
}

// The pipe by which the office of a profile makes sure it is the only one on it: named by the MD5 of
// the profile's URL, as UTF-16, in hexadecimal digits without leading zeros.
QString singleInstancePipe(const QString &profile)
{
    const QString url = profileArgument(profile).section(QLatin1Char('='), 1);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char *>(url.utf16()), url.size() * qsizetype(sizeof(char16_t))),
        QCryptographicHash::Md5);
    QString name = QStringLiteral("SingleOfficeIPC_");
    for (const char byte : digest)
        name += QString::number(quint8(byte), 16);
    return name;
}

// The office marks a document it has open with a lock file beside it, which stays when it is killed.
void removeLock(const QString &document)
{
    const QFileInfo file(document);
    QFile::remove(file.dir().filePath(QStringLiteral(".~lock.%1#").arg(file.fileName())));
}

// What an office that did not end by itself leaves: its pipes and temporary files. Only for a
// profile whose office is no longer running.
void removeTraces(const QString &profile, const QString &pipe)
{
    if (!pipe.isEmpty())
        QFile::remove(pipeSocket(pipe));
    QFile::remove(pipeSocket(singleInstancePipe(profile)));
    QDir(profileTemporary(profile)).removeRecursively();
}

// The office's own ways of saying it ended to be started again.
bool restartAsked(const QProcess &office)
{
    return office.exitStatus() == QProcess::NormalExit && (office.exitCode() == 79 || office.exitCode() == 81);
}

// What a worker thread did with a delivery's documents, read once it has ended.
struct Attempt {
    enum class State { Converted, NotLoaded };
    Attempt(int total, int from) : states(std::size_t(total), State::NotLoaded), asked(from - 1), done(from) {}
    std::vector<State> states;
    // The document last given to the office, and the documents finished, loaded or not: while they
    // are equal the office has the one given under way; before, it waits for us.
    std::atomic<int> asked;
    std::atomic<int> done;
    std::atomic<bool> lost{false}; // the office went away under a call
    std::atomic<bool> finished{false};
};

} // namespace

WarmOffice::WarmOffice(const QString &program, const QString &profileRoot, const OfficeLimits &limits)
    : m_program(program), m_profileRoot(profileRoot), m_limits(limits)
{
}

WarmOffice::~WarmOffice()
{
    quit();
    if (m_lock >= 0)
        ::close(m_lock);
}

QString WarmOffice::defaultProgram()
{
    return QStringLiteral(SCHEDE_OFFICE_PROGRAM_DIR "/soffice.bin");
}

QString WarmOffice::defaultProfileRoot()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("schede/libreoffice"));
}

void WarmOffice::endLeftOvers(const QString &profileRoot)
{
    const QFileInfo socketOf(pipeSocket(pipePrefix()));
    const QString prefix = socketOf.fileName();
    for (const QFileInfo &socket : socketOf.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::System)) {
        bool isPid = false;
        const pid_t pid = pid_t(socket.fileName().mid(prefix.size()).section(QLatin1Char('_'), 0, 0).toLongLong(&isPid));
        if (isPid && pid > 0 && socket.ownerId() == ::getuid() && ::kill(pid, 0) != 0 && errno != EPERM)
            QFile::remove(socket.filePath());
    }
    for (int slot = 1; slot <= Slots; ++slot) {
        if (!QFileInfo::exists(slotLock(profileRoot, slot)))
            continue;
        const int fd = lockSlot(profileRoot, slot);
        if (fd < 0)
            continue; // a running program holds it
        endOfficesOn(slotProfile(profileRoot, slot));
        removeTraces(slotProfile(profileRoot, slot), QString());
        ::close(fd);
    }
}

bool WarmOffice::takeSlot()
{
    if (!QDir().mkpath(m_profileRoot))
        return false;
    for (int slot = 1; slot <= Slots; ++slot) {
        const int fd = lockSlot(m_profileRoot, slot);
        if (fd < 0)
            continue;
        m_lock = fd;
        m_slot = slot;
        m_profile = slotProfile(m_profileRoot, slot);
        endOfficesOn(m_profile);
        removeTraces(m_profile, QString());
        return true;
    }
    return false;
}

void WarmOffice::start()
{
    if (!m_usable || (m_process && m_process->state() != QProcess::NotRunning))
        return;
    if (m_lock < 0 && !takeSlot()) {
        m_usable = false;
        return;
    }
    m_session.drop();
    m_connected = false;
    // A new name for every start: a killed office leaves its pipe behind.
    static std::atomic<int> starts{0};
    m_pipe = pipePrefix() + QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(++starts);

    m_process = std::make_unique<QProcess>();
    m_process->setProgram(m_program);
    m_process->setArguments({profileArgument(m_profile), QStringLiteral("--headless"), QStringLiteral("--invisible"),
                             QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                             QStringLiteral("--nolockcheck"),
                             QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(m_pipe)});
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    runOnProfile(*m_process, m_profile, m_program);
    inOwnGroup(*m_process, true);
    m_process->start();
    if (!m_process->waitForStarted()) {
        m_process.reset();
        m_usable = false;
        return;
    }
    m_startedAt.start();
}

void WarmOffice::kill()
{
    if (m_process)
        endGroup(*m_process);
}

void WarmOffice::end()
{
    m_session.drop();
    m_connected = false;
    if (!m_process)
        return;
    kill();
    m_process.reset();
    removeTraces(m_profile, m_pipe);
}

void WarmOffice::quit()
{
    if (m_connected && m_process && m_process->state() != QProcess::NotRunning) {
        std::thread asker([this] { m_session.terminate(); });
        m_process->waitForFinished(QuitMs);
        kill(); // breaks off the question when the office does not answer
        asker.join();
    }
    end();
}

qint64 WarmOffice::processId() const
{
    return m_process && m_process->state() != QProcess::NotRunning ? m_process->processId() : 0;
}

qint64 WarmOffice::memoryMb() const
{
    const qint64 pid = processId();
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid == 0 || !status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return 0;
}

void WarmOffice::renewIfGrown()
{
    if (m_limits.memoryMb <= 0 || memoryMb() <= m_limits.memoryMb)
        return;
    quit();
    start();
}

bool WarmOffice::connect(ConversionProgress &progress, int done, int total, bool &cancelled)
{
    for (int tries = 0; tries < StartTries && !m_connected; ++tries) {
        start();
        if (!m_process)
            return false;
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
        OfficeSession::Connect outcome = OfficeSession::Connect::NotYet;
        QString error;
        std::thread worker([&] {
            while (!stop) {
                outcome = m_session.connect(m_pipe, error);
                if (outcome != OfficeSession::Connect::NotYet)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            finished = true;
        });
        // Counted from the office's start, or from now for one started well before it was needed
        // (as the print window opens): that one has had its time and, running, answers at once.
        QElapsedTimer waiting;
        waiting.start();
        // One that does nothing meanwhile (held by its profile, or by a dialog nobody sees) will not
        // answer however long it is given; one slowed down but at work has the whole limit.
        OfficeWatch watch(m_limits);
        watch.starting(m_process->processId());
        bool hung = false;
        while (!finished) {
            if (!progress.update(done, total))
                cancelled = true;
            else if (std::min(m_startedAt.elapsed(), waiting.elapsed()) > m_limits.startMs || watch.hung())
                hung = true;
            else if (m_process->state() == QProcess::NotRunning)
                stop = true;
            if (cancelled || hung) {
                stop = true;
                kill(); // breaks off a call the office does not answer
                break;
            }
            m_process->waitForFinished(20);
        }
        worker.join();
        if (cancelled) {
            end();
            return false;
        }
        if (outcome == OfficeSession::Connect::Impossible) {
            m_usable = false;
            end();
            return false;
        }
        if (outcome == OfficeSession::Connect::Connected && m_process && m_process->state() != QProcess::NotRunning) {
            m_connected = true;
            return true;
        }
        end();
        if (hung)
            return false;
    }
    return m_connected;
}

std::optional<ConversionResult> WarmOffice::convert(const QStringList &documents, const QString &outputFolder,
                                                    ConversionProgress &progress, const QList<int> &parts)
{
    const int total = int(documents.size());
    ConversionResult result;
    result.pdfs = QStringList(total, QString());
    if (total == 0)
        return result;
    if (!m_usable)
        return std::nullopt;
    bool cancelled = false;
    if (!m_connected && !connect(progress, 0, total, cancelled)) {
        if (cancelled) {
            result.cancelled = true;
            return result;
        }
        // The one-shot road serves; an office that never answered is not tried again.
        if (!m_everConnected)
            m_usable = false;
        return std::nullopt;
    }
    m_everConnected = true;

    const QDir out(outputFolder);
    QStringList pdfs;
    for (const QString &doc : documents)
        pdfs.append(out.filePath(QFileInfo(doc).completeBaseName() + QStringLiteral(".pdf")));

    int from = 0;
    int restartsAsked = 0;
    while (from < total) {
        Attempt attempt(total, from);
        std::thread worker([&] {
            for (int i = from; i < total; ++i) {
                QString error;
                attempt.asked = i;
                const OfficeSession::Outcome o = m_session.convert(documents[i], pdfs[i], error);
                if (o == OfficeSession::Outcome::OfficeLost) {
                    attempt.lost = true;
                    break;
                }
                attempt.states[std::size_t(i)] = o == OfficeSession::Outcome::Converted ? Attempt::State::Converted
                                                                                         : Attempt::State::NotLoaded;
                attempt.done = i + 1;
            }
            attempt.finished = true;
        });
        QString cause;
        bool askedRestart = false;
        OfficeWatch watch(m_limits);
        int watched = -1;
        while (!attempt.finished) {
            if (!progress.update(attempt.done, total)) {
                cancelled = true;
                kill();
                break;
            }
            if (m_process->state() == QProcess::NotRunning) {
                cause = restartAsked(*m_process) ? QString()
                                                 : QStringLiteral("LibreOffice si è chiuso durante la conversione");
                askedRestart = cause.isEmpty();
                break;
            }
            // Read in this order: equal, the office has that document under way or has just finished it.
            const int underWay = attempt.done;
            if (attempt.asked != underWay) {
                watch.documentEnded();
                watched = -1;
            } else if (underWay != watched) {
                watch.documentStarted(m_process->processId(), parts.value(underWay, 1));
                watched = underWay;
            }
            if (watch.hung()) {
                cause = QStringLiteral("LibreOffice non ha risposto in tempo");
                kill();
                break;
            }
            m_process->waitForFinished(20);
        }
        worker.join();
        for (int i = from; i < attempt.done; ++i) {
            const QFileInfo pdf(pdfs[i]);
            if (attempt.states[std::size_t(i)] == Attempt::State::Converted && pdf.exists() && pdf.size() > 0)
                result.pdfs[i] = pdfs[i];
        }
        if (cancelled) {
            end();
            result.cancelled = true;
            return result;
        }
        from = attempt.done;
        if (from == total && !attempt.lost) {
            if (!cause.isEmpty())
                end(); // gone after its last document: the next delivery starts another
            else
                renewIfGrown();
            break;
        }
        end();
        // The document under way is for another office, which must not find it held by the one
        // that is gone, nor take what this one left half written for its PDF.
        removeLock(documents[from]);
        removeLock(pdfs[from]);
        QFile::remove(pdfs[from]);
        if (askedRestart && restartsAsked++ < StartTries) {
            // The office ended to start again (a profile just made): not a failure.
            if (!connect(progress, from, total, cancelled)) {
                if (cancelled)
                    result.cancelled = true;
                else
                    result.error = QStringLiteral("LibreOffice non si avvia.");
                return result;
            }
            continue;
        }
        result.error = cause.isEmpty() ? QStringLiteral("LibreOffice si è interrotto durante la conversione") : cause;
        result.failedAt = from;
        return result;
    }
    return result;
}

} // namespace print
