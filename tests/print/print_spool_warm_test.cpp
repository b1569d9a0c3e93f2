#include "common/office.h"
#include "common/programs.h"
#include "platform/ui/dialogs.h"
#include "print/spool/print_spool.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

// Through a real LibreOffice kept running: each start costs seconds, so these few cases share one
// profile folder and cover the warm office's life.

using namespace print;

namespace {

// Kept for the whole test program: the profiles stay warm from one case to the next.
const QString &profiles()
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

QByteArray rtf(const QString &text)
{
    return QStringLiteral("{\\rtf1\\ansi %1\\par}").arg(text).toLatin1();
}

// The pupils of a class run, each with a one-page card that says whose it is.
QString alunno(int i)
{
    return QStringLiteral("Alunno %1").arg(i, 2, 10, QLatin1Char('0'));
}

QByteArray scheda(int i)
{
    return rtf(QStringLiteral("SCHEDA DI ") + alunno(i).toUpper());
}

// The same card followed by pages of text, for the office to work on for a while.
QByteArray schedaLunga(int i)
{
    QString text = QStringLiteral("SCHEDA DI ") + alunno(i).toUpper();
    for (int paragraph = 0; paragraph < 500; ++paragraph)
        text += QStringLiteral("\\par L'alunno partecipa con interesse alle attività proposte e si impegna con "
                               "costanza, raggiungendo risultati buoni in tutte le discipline.");
    return rtf(text);
}

// The pipes (local sockets in the temporary folder) a running process has open.
QStringList pipesOf(qint64 pid)
{
    QSet<QByteArray> inodes;
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::System)) {
        const QString target = fd.symLinkTarget();
        const QRegularExpressionMatch socket = QRegularExpression(QStringLiteral("socket:\\[(\\d+)\\]")).match(target);
        if (socket.hasMatch())
            inodes.insert(socket.captured(1).toLatin1());
    }
    QFile table(QStringLiteral("/proc/net/unix"));
    table.open(QIODevice::ReadOnly);
    QStringList pipes;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && inodes.contains(fields[6]) && fields[7].startsWith("/tmp/")
            && !pipes.contains(QString::fromLocal8Bit(fields[7])))
            pipes.append(QString::fromLocal8Bit(fields[7]));
    }
    return pipes;
}

// The shared temporary folder (TMPDIR, for the test program and the offices it starts) made one of
// the case's own while it lives, for tracesOf to look through: the system's may hold other programs'
// mounts, and one that does not answer hangs the look.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() { qputenv("TMPDIR", QFile::encodeName(m_dir.path())); }
    ~OwnTemporaryFolder()
    {
        if (m_had)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    OwnTemporaryFolder(const OwnTemporaryFolder &) = delete;
    OwnTemporaryFolder &operator=(const OwnTemporaryFolder &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir; // first: made in the system's temporary folder, before TMPDIR names it
    bool m_had = qEnvironmentVariableIsSet("TMPDIR");
    QByteArray m_before = qgetenv("TMPDIR");
};

// What an office that has gone left: its pipes and the temporary folders it names by its process
// ("lu" and the number), in the shared temporary folder `shared` or in its profile's.
QStringList tracesOf(qint64 pid, const QStringList &pipes, const OwnTemporaryFolder &shared)
{
    QStringList traces;
    for (const QString &pipe : pipes) {
        if (QFileInfo::exists(pipe))
            traces.append(pipe);
    }
    const QStringList folders = {shared.path(), profiles()};
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("lu%1*.tmp").arg(pid)}, QDir::Dirs, QDirIterator::Subdirectories);
        while (it.hasNext())
            traces.append(it.next());
    }
    return traces;
}

// Breaks the offices of the test's profiles as they convert: an office is given the signal as soon as
// it has a document of the spool open (one that holds `holding`, when given), after a moment of up to
// `withinMs` (anywhere in the document), up to `times` offices. A stopped office is left for the spool
// to end, or with `slowPeriodMs` slowed down as a busy machine would: let go for a quarter of each
// period and stopped again, until the breaker stops.
struct Breaking {
    int signal = SIGKILL;
    int times = 1;
    QByteArray holding;
    int withinMs = 0;
    int slowPeriodMs = 0;
};

class Breaker {
public:
    struct Broken {
        qint64 office;
        QStringList pipes;   // those it had open
        int cards;           // those the document it had open held
        QElapsedTimer since; // since it was broken
    };
    Breaker(const QString &folder, const Breaking &how) : m_thread([this, folder, how] { run(folder, how); }) {}
    ~Breaker() { stop(); }
    Breaker(const Breaker &) = delete;
    Breaker &operator=(const Breaker &) = delete;

    // How long the office slowed down was kept stopped in all.
    qint64 stoppedMs() const { return m_stoppedMs; }
    // The offices broken, in order.
    const QList<Broken> &stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_broken;
    }

private:
    bool broken(qint64 office) const
    {
        return std::any_of(m_broken.begin(), m_broken.end(), [office](const Broken &b) { return b.office == office; });
    }
    void slow(qint64 office, int periodMs)
    {
        for (;;) {
            QThread::msleep(periodMs * 3 / 4);
            m_stoppedMs += periodMs * 3 / 4;
            ::kill(pid_t(office), SIGCONT);
            if (m_stop)
                return;
            QThread::msleep(periodMs / 4);
            ::kill(pid_t(office), SIGSTOP);
        }
    }
    void run(const QString &folder, const Breaking &how)
    {
        while (!m_stop && m_broken.size() < how.times) {
            // Looked for before the locks: an office started after one killed left its lock behind
            // (for the spool to remove before it starts another) is not taken for the killed one.
            const QList<qint64> offices = UfficiSu(profiles());
            // The office marks each document it has open with a lock file beside it.
            const QStringList locks = QDir(folder).entryList({QStringLiteral(".~lock.*#")}, QDir::Files | QDir::Hidden);
            for (const QString &lock : locks) {
                QFile document(QDir(folder).filePath(lock.mid(7).chopped(1)));
                const QByteArray text = document.open(QIODevice::ReadOnly) ? document.readAll() : QByteArray();
                if (text.isEmpty() || (!how.holding.isEmpty() && !text.contains(how.holding)))
                    continue;
                for (const qint64 office : offices) {
                    if (broken(office))
                        continue;
                    if (how.withinMs > 0)
                        QThread::usleep(QRandomGenerator::global()->bounded(how.withinMs * 1000));
                    QElapsedTimer since;
                    since.start();
                    m_broken.append({office, pipesOf(office), int(text.count("SCHEDA DI ")), since});
                    ::kill(pid_t(office), how.signal);
                    if (how.slowPeriodMs > 0)
                        slow(office, how.slowPeriodMs);
                    break;
                }
            }
            QThread::usleep(500);
        }
    }

    std::atomic<bool> m_stop{false};
    QList<Broken> m_broken;
    qint64 m_stoppedMs = 0;
    std::thread m_thread; // last: it starts once the rest stands
};

// How many cards each broken office had open.
QList<int> cardsOf(const QList<Breaker::Broken> &broken)
{
    QList<int> cards;
    for (const Breaker::Broken &b : broken)
        cards.append(b.cards);
    return cards;
}

class WarmSpool : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UfficioInstallato());
        ui::Dialogs::instance().setBackend(dialogs);
        settings.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
        settings.warmOffice = true;
        settings.officeProfiles = profiles();
        // The one-shot road must not hide a warm office that fails.
        settings.officeProgram = QDir(dir.path()).filePath(QStringLiteral("manca-soffice"));
    }
    // Prints a class of 25 pupils, a card each, in one run; the headings of the cards, in order.
    static QStringList printClass(PrintSpool &spool, QByteArray (*card)(int) = scheda)
    {
        QStringList cards;
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
        for (int i = 1; i <= 25; ++i) {
            spool.setPupil(alunno(i));
            spool.addDocument(card(i), QStringLiteral("Pag1423_7QMEDIE.doc"));
            cards.append(QStringLiteral("SCHEDA DI ") + alunno(i).toUpper());
        }
        return cards;
    }
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    QTemporaryDir dir;
    SpoolSettings settings;
};

} // namespace

// Run by WarmSpool.TwoProgramsKeepAnOfficeEachAndAKilledOneTakesItsOwnAlong as a program of its
// own: it prints, tells its office, and dies when told to, with its office running.
TEST(WarmOfficeChild, PrintsAndIsKilled)
{
    const QString folder = qEnvironmentVariable("SCHEDE_SPOOL_FIGLIO");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by WarmSpool.TwoProgramsKeepAnOfficeEachAndAKilledOneTakesItsOwnAlong";
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);
    SpoolSettings settings;
    settings.outputFolder = QDir(folder).filePath(QStringLiteral("Stampe"));
    settings.warmOffice = true;
    settings.officeProfiles = qEnvironmentVariable("SCHEDE_SPOOL_PROFILI");
    auto *spool = new PrintSpool(settings); // never ended: the program is killed
    spool->addDocument(rtf(QStringLiteral("FIGLIO")), QStringLiteral("Pag1.doc"));
    ASSERT_EQ(spool->delivered().size(), 1) << dialogs->texts().join('\n').toStdString();
    // Written whole or not at all: the other program reads it as soon as it exists.
    QSaveFile pid(QDir(folder).filePath(QStringLiteral("office.pid")));
    ASSERT_TRUE(pid.open(QIODevice::WriteOnly));
    pid.write(QByteArray::number(spool->officeProcessId()));
    ASSERT_TRUE(pid.commit());
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(QDir(folder).filePath(QStringLiteral("muori"))) && clock.elapsed() < 120000)
        QThread::msleep(20);
    ::kill(::getpid(), SIGKILL);
}

TEST_F(WarmSpool, TwoProgramsKeepAnOfficeEachAndAKilledOneTakesItsOwnAlong)
{
    PrintSpool spool(settings);
    spool.startOffice();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SCHEDE_SPOOL_FIGLIO"), dir.path());
    env.insert(QStringLiteral("SCHEDE_SPOOL_PROFILI"), profiles());
    // The child runs its one test whichever shard of the program this one is.
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WarmOfficeChild.*")});
    ASSERT_TRUE(child.waitForStarted());

    spool.addDocument(rtf(QStringLiteral("PRIMO")), QStringLiteral("Pag1.doc"));
    ASSERT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(TestoPdf(spool.delivered().value(0)).simplified().contains(QStringLiteral("PRIMO")));
    const qint64 ours = spool.officeProcessId();
    ASSERT_GT(ours, 0);

    QFile pid(QDir(dir.path()).filePath(QStringLiteral("office.pid")));
    QElapsedTimer clock;
    clock.start();
    while (!pid.exists() && child.state() != QProcess::NotRunning && clock.elapsed() < 180000)
        child.waitForFinished(50);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly)) << child.readAll().toStdString();
    const qint64 theirs = pid.readAll().toLongLong();
    ASSERT_GT(theirs, 0);
    EXPECT_NE(ours, theirs);
    // Each profile records the office's version, so that later starts skip the self-tests the
    // office runs after an update.
    const QStringList profili = QDir(profiles()).entryList({QStringLiteral("profilo-*")}, QDir::Dirs);
    EXPECT_EQ(profili.size(), 2);
    for (const QString &slot : profili) {
        QFile settings(QDir(profiles()).filePath(slot + QStringLiteral("/user/registrymodifications.xcu")));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << slot.toStdString();
        EXPECT_TRUE(settings.readAll().contains("\"ooSetupLastVersion\"")) << slot.toStdString();
    }
    // Both run at once, and neither profile nor pipe is shared.
    ASSERT_TRUE(ProcessoInVita(ours));
    ASSERT_TRUE(ProcessoInVita(theirs));
    const QByteArrayList a = RigaDiComando(ours);
    const QByteArrayList b = RigaDiComando(theirs);
    for (const char *option : {"-env:UserInstallation=", "--accept="}) {
        QByteArray ofA, ofB;
        for (const QByteArray &arg : a)
            ofA = arg.startsWith(option) ? arg : ofA;
        for (const QByteArray &arg : b)
            ofB = arg.startsWith(option) ? arg : ofB;
        EXPECT_FALSE(ofA.isEmpty()) << option;
        EXPECT_NE(ofA, ofB) << option;
    }

    // The other program is killed: its office goes with it, ours stays and prints at once.
    QFile(QDir(dir.path()).filePath(QStringLiteral("muori"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(FinisceEntro(theirs, 5000));
    EXPECT_TRUE(ProcessoInVita(ours));
    clock.restart();
    spool.addDocument(rtf(QStringLiteral("ANCORA")), QStringLiteral("Pag1.doc"));
    std::printf("a one-document delivery through the warm office: %.2f s\n", clock.elapsed() / 1000.0);
    EXPECT_LT(clock.elapsed(), 5000); // warm: a fraction of a second on a quiet machine
    EXPECT_EQ(spool.officeProcessId(), ours);
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_TRUE(TestoPdf(spool.delivered()[1]).simplified().contains(QStringLiteral("ANCORA")));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// The office killed under the class's joined document, and in the second case its successor under the
// first piece it was given: every card comes out all the same, in order, and nothing is said.
TEST_F(WarmSpool, AnOfficeKilledUnderTheJoinedClassCostsNoCard)
{
    for (const int kills : {1, 2}) {
        SCOPED_TRACE(kills);
        dialogs->clear();
        PrintSpool spool(settings);
        spool.startOffice();
        Breaker breaker(spool.temporaryFolder(), {SIGKILL, kills, QByteArray(), 40});
        const QStringList cards = printClass(spool);
        // The class joined, then in pieces half as large.
        EXPECT_EQ(cardsOf(breaker.stop()), QList<int>({25, 13}).mid(0, kills));
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        ASSERT_EQ(spool.delivered().size(), 1);
        EXPECT_EQ(TestoPdf(spool.delivered()[0]).simplified(), cards.join(QLatin1Char(' ')));
    }
}

// An office that dies, or hangs, whenever it opens one pupil's card: the card goes in ever smaller
// pieces down to alone and, when the office has failed under it alone twice, is given up; every other
// card comes out, and the one message names the pupil. A hung office is found in seconds each time, with
// the limits the program has. The offices ended left nothing behind, and the next print works.
TEST_F(WarmSpool, AnOfficeThatDiesOrHangsUnderOneCardCostsThatCardAloneAndTheNextPrintWorks)
{
    const OwnTemporaryFolder temporary;
    struct Case {
        int signal;
        QString cause;
    };
    for (const Case &c : {Case{SIGKILL, QStringLiteral("si è (chiuso|interrotto) durante la conversione")},
                          Case{SIGSTOP, QStringLiteral("non ha risposto in tempo")}}) {
        SCOPED_TRACE(c.signal);
        dialogs->clear();
        auto owner = std::make_unique<PrintSpool>(settings);
        PrintSpool &spool = *owner;
        spool.startOffice();
        Breaker breaker(spool.temporaryFolder(), {c.signal, 10, "SCHEDA DI ALUNNO 07"});
        QElapsedTimer clock;
        clock.start();
        QStringList cards = printClass(spool);
        std::printf("an office broken by signal %d whenever it opens one card: %.1f s\n", c.signal,
                    clock.elapsed() / 1000.0);
        EXPECT_LT(clock.elapsed(), 120000);
        const QList<Breaker::Broken> broken = breaker.stop();
        // 1-25, 1-13, 1-7, then 5-8 after 1-4, 7-8 after 5-6, and 7 alone twice.
        EXPECT_EQ(cardsOf(broken), QList<int>({25, 13, 7, 4, 2, 1, 1}));
        ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
        const QString message = dialogs->texts()[0];
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^LibreOffice %1, anche dopo essere stato riavviato.\n"
                                                      "Stampati per intero: 24 alunni su 25. Da stampare di nuovo:\n"
                                                      "Alunno 07: Pag1423_7QMEDIE.doc$")
                                           .arg(c.cause))
                        .match(message)
                        .hasMatch())
            << message.toStdString();
        ASSERT_EQ(spool.delivered().size(), 1);
        cards.removeAt(6);
        EXPECT_EQ(TestoPdf(spool.delivered()[0]).simplified(), cards.join(QLatin1Char(' ')));
        // The offices ended left nothing behind, but for the pipe that the one running on the same
        // profile makes again.
        const QStringList running = pipesOf(spool.officeProcessId());
        for (const Breaker::Broken &office : broken) {
            EXPECT_TRUE(FinisceEntro(office.office, 5000));
            EXPECT_FALSE(office.pipes.isEmpty());
            QStringList left = tracesOf(office.office, office.pipes, temporary);
            for (const QString &pipe : running)
                left.removeAll(pipe);
            EXPECT_EQ(left, QStringList()) << office.office;
        }

        dialogs->clear();
        spool.addDocument(rtf(QStringLiteral("DI NUOVO")), QStringLiteral("Pag1.doc"));
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(TestoPdf(spool.delivered().last()).simplified().contains(QStringLiteral("DI NUOVO")));
        const qint64 office = spool.officeProcessId();
        EXPECT_GT(office, 0);

        // The office ends with its spool, as at the program's end.
        owner.reset();
        EXPECT_TRUE(FinisceEntro(office, 5000));
    }
}

// Stopped under the class's joined document, as a deadlocked office is (alive, using no processor),
// the office is found hung in seconds, with the limits the program has, not in the minutes a joined
// document of 25 may take at work; another converts the class, and every card comes out.
TEST_F(WarmSpool, AnOfficeStoppedUnderTheJoinedClassIsEndedInSecondsAndEveryCardComesOut)
{
    PrintSpool spool(settings);
    spool.startOffice();
    Breaker breaker(spool.temporaryFolder(), {SIGSTOP, 1, QByteArray(), 40});
    const QStringList cards = printClass(spool);
    const QList<Breaker::Broken> stopped = breaker.stop();
    ASSERT_EQ(cardsOf(stopped), QList<int>{25});
    std::printf("from the stop to the run's end: %.1f s\n", stopped[0].since.elapsed() / 1000.0);
    EXPECT_LT(stopped[0].since.elapsed(), 30000);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 1);
    EXPECT_EQ(TestoPdf(spool.delivered()[0]).simplified(), cards.join(QLatin1Char(' ')));
    EXPECT_TRUE(FinisceEntro(stopped[0].office, 5000));
}

// An office slowed down as a busy machine slows it, stopped again and again so that it runs a quarter of
// the time (for longer in all than a hung one is given), works: it converts the class in one piece,
// cards of several pages each, and is kept.
TEST_F(WarmSpool, AnOfficeSlowedDownConvertsTheClassInOnePiece)
{
    // Kept however large the long cards make it, so that the office at the end is the one that
    // converted them.
    settings.officeLimits.memoryMb = 0;
    PrintSpool spool(settings);
    spool.startOffice();
    const qint64 office = spool.officeProcessId();
    Breaker breaker(spool.temporaryFolder(), {SIGSTOP, 1, QByteArray(), 0, 1000});
    const QStringList cards = printClass(spool, schedaLunga);
    EXPECT_EQ(cardsOf(breaker.stop()), QList<int>{25});
    std::printf("the slowed office was stopped %.1f s in all\n", breaker.stoppedMs() / 1000.0);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 1);
    QStringList printed;
    QRegularExpressionMatchIterator heading =
        QRegularExpression(QStringLiteral("SCHEDA DI ALUNNO \\d\\d")).globalMatch(TestoPdf(spool.delivered()[0]));
    while (heading.hasNext())
        printed.append(heading.next().captured());
    EXPECT_EQ(printed, cards);
    EXPECT_EQ(spool.officeProcessId(), office);
}

// An office held back from the moment it appears, as the print window starts it. Stopped, as one held by
// its profile or by a dialog nobody sees: found hung in seconds with the limits the program has and
// ended, and the one-shot office prints the card. Slowed down as a very busy machine would, until it has
// been stopped for longer in all than a hung one is given: it connects and prints the card. Nothing is
// said either way.
TEST_F(WarmSpool, AnOfficeThatHangsAsItStartsIsEndedInSecondsAndOneSlowedDownConnects)
{
    // On a profile the office has made, so that each print starts one office: on a new one it ends once
    // by itself, to be started again.
    PrintSpool(settings).addDocument(rtf(QStringLiteral("PROFILO")), QStringLiteral("Pag1.doc"));
    struct Case {
        int slowedMs;
        QString oneShot; // the one-shot road's office, which must not hide a slowed start cut off
    };
    for (const Case &c : {Case{0, SpoolSettings().officeProgram},
                          Case{settings.officeLimits.idleMs + 2000, settings.officeProgram}}) {
        SCOPED_TRACE(c.slowedMs);
        dialogs->clear();
        settings.officeProgram = c.oneShot;
        PrintSpool spool(settings);
        UfficiTrattenuti held(profiles(), c.slowedMs);
        spool.startOffice();
        QElapsedTimer clock;
        clock.start();
        spool.addDocument(scheda(1), QStringLiteral("Pag1423_7QMEDIE.doc"));
        const qint64 took = clock.elapsed();
        const QList<qint64> offices = held.smetti();
        std::printf("an office held back as it starts (stopped %.1f s in all when slowed down): the card after "
                    "%.1f s\n",
                    held.fermiMs() / 1000.0, took / 1000.0);
        EXPECT_LT(took, 30000);
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        ASSERT_EQ(spool.delivered().size(), 1);
        EXPECT_EQ(TestoPdf(spool.delivered()[0]).simplified(), QStringLiteral("SCHEDA DI ALUNNO 01"));
        ASSERT_EQ(offices.size(), 1);
        if (c.slowedMs == 0) {
            EXPECT_TRUE(FinisceEntro(offices[0], 5000));
            EXPECT_EQ(UfficiSu(profiles()), QList<qint64>());
        } else {
            EXPECT_GE(held.fermiMs(), c.slowedMs);
            EXPECT_EQ(spool.officeProcessId(), offices[0]);
        }
    }
}

// An office started ahead of need and left waiting past its start limit converts the print: one
// started as the print window opens, and one started afresh after a delivery past its memory limit.
TEST_F(WarmSpool, AnOfficeWaitingPastItsStartLimitConvertsThePrint)
{
    // On profiles the office has made: on a new one it ends once by itself, to be started again.
    {
        PrintSpool first(settings);
        PrintSpool second(settings);
        first.addDocument(rtf(QStringLiteral("PROFILO")), QStringLiteral("Pag1.doc"));
        second.addDocument(rtf(QStringLiteral("PROFILO")), QStringLiteral("Pag1.doc"));
    }
    settings.officeLimits.startMs = 3000;
    const int wait = 5000;
    PrintSpool window(settings);
    window.startOffice();
    settings.officeLimits.memoryMb = 1;
    PrintSpool renewing(settings);
    renewing.startOffice();
    const qint64 office = window.officeProcessId();
    ASSERT_GT(office, 0);

    QThread::msleep(wait);
    window.addDocument(rtf(QStringLiteral("DOPO LA LETTURA")), QStringLiteral("Pag1.doc"));
    EXPECT_EQ(window.officeProcessId(), office);
    // Grown past its limit by the delivery: another starts at once, and waits.
    renewing.addDocument(rtf(QStringLiteral("PRIMA")), QStringLiteral("Pag1.doc"));
    const qint64 fresh = renewing.officeProcessId();
    ASSERT_GT(fresh, 0);

    QThread::msleep(wait);
    renewing.addDocument(rtf(QStringLiteral("DOPO IL RINNOVO")), QStringLiteral("Pag1.doc"));
    // It converted the print, and was then renewed in turn.
    EXPECT_TRUE(FinisceEntro(fresh, 5000));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(window.delivered().size(), 1);
    EXPECT_EQ(TestoPdf(window.delivered()[0]).simplified(), QStringLiteral("DOPO LA LETTURA"));
    ASSERT_EQ(renewing.delivered().size(), 2);
    EXPECT_EQ(TestoPdf(renewing.delivered()[1]).simplified(), QStringLiteral("DOPO IL RINNOVO"));
}

TEST_F(WarmSpool, ADocumentTheOfficeCannotLoadIsNamedAndTheOthersComeOut)
{
    PrintSpool spool(settings);
    // The office that serves, once it has served: on a profile no case used yet, its first start
    // ends by itself to be started again.
    spool.addDocument(rtf(QStringLiteral("PRIMA")), QStringLiteral("Pag1.doc"));
    const qint64 office = spool.officeProcessId();
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        spool.setPupil(alunno(1));
        spool.addDocument(scheda(1), QStringLiteral("Pag1.doc"));
        spool.setPupil(alunno(2));
        spool.addDocument(QByteArrayLiteral("PK\x03\x04 non un documento"), QStringLiteral("Pag1.doc"));
        spool.setPupil(alunno(3));
        spool.addDocument(scheda(3), QStringLiteral("Pag1.doc"));
    }
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Non è stato possibile convertire in PDF il documento "
                                                           "Pag1.doc.\nStampati per intero: 2 alunni su 3. Da "
                                                           "stampare di nuovo:\nAlunno 02: Pag1.doc")});
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_EQ(TestoPdf(spool.delivered()[1]).simplified(), QStringLiteral("SCHEDA DI ALUNNO 01 SCHEDA DI ALUNNO 03"));
    // The office that could not read it is still the one that serves.
    EXPECT_EQ(spool.officeProcessId(), office);
}

TEST_F(WarmSpool, OfficeSessionsLeaveNoPipeOrTemporaryFolderBehind)
{
    const OwnTemporaryFolder temporary;
    for (int session = 1; session <= 3; ++session) {
        auto spool = std::make_unique<PrintSpool>(settings);
        spool->addDocument(rtf(QStringLiteral("SESSIONE")), QStringLiteral("Pag1.doc"));
        qint64 office = spool->officeProcessId();
        QStringList pipes = pipesOf(office);
        // Its own pipe and the one the program reaches it by.
        EXPECT_EQ(pipes.size(), 2) << pipes.join(' ').toStdString();
        if (session == 2) {
            // Killed between two prints: the next one starts another and removes what it left,
            // but for the pipe the new office on the same profile makes again.
            ::kill(pid_t(office), SIGKILL);
            ASSERT_TRUE(FinisceEntro(office, 5000));
            spool->addDocument(rtf(QStringLiteral("SESSIONE")), QStringLiteral("Pag1.doc"));
            const qint64 next = spool->officeProcessId();
            const QStringList nextPipes = pipesOf(next);
            QStringList left = tracesOf(office, pipes, temporary);
            for (const QString &pipe : nextPipes)
                left.removeAll(pipe);
            EXPECT_EQ(left, QStringList());
            EXPECT_EQ(nextPipes.size(), 2);
            office = next;
            pipes = nextPipes;
        }
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        spool.reset();
        EXPECT_FALSE(ProcessoInVita(office));
        EXPECT_EQ(tracesOf(office, pipes, temporary), QStringList()) << session << " " << pipes.join(' ').toStdString();
    }
}

// A new profile is made ready before the office first starts on it, so that the office does not
// take itself for just updated and run its graphics self-tests (which leave their log in the
// profile) before the first print.
TEST_F(WarmSpool, ANewProfileSparesTheFirstPrintTheOfficesSelfTests)
{
    QTemporaryDir nuovi;
    settings.officeProfiles = nuovi.path();
    PrintSpool spool(settings);
    spool.addDocument(rtf(QStringLiteral("PRIMA STAMPA")), QStringLiteral("Pag1.doc"));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 1);
    const QDir user(QDir(nuovi.path()).filePath(QStringLiteral("profilo-1/user")));
    EXPECT_TRUE(user.exists(QStringLiteral("registrymodifications.xcu")));
    EXPECT_FALSE(user.exists(QStringLiteral("GraphicsRenderTests.log")));
}

// An office that has grown past its limit by the end of a delivery is ended, and another started
// for the next.
TEST_F(WarmSpool, AnOfficeGrownPastItsLimitIsStartedAfreshAfterTheDelivery)
{
    settings.officeLimits.memoryMb = 1;
    PrintSpool spool(settings);
    spool.startOffice();
    const qint64 grown = spool.officeProcessId();
    ASSERT_GT(grown, 0);
    spool.addDocument(rtf(QStringLiteral("UNO")), QStringLiteral("Pag1.doc"));
    const qint64 next = spool.officeProcessId();
    EXPECT_GT(next, 0);
    EXPECT_NE(next, grown);
    EXPECT_TRUE(FinisceEntro(grown, 5000));
    spool.addDocument(rtf(QStringLiteral("DUE")), QStringLiteral("Pag1.doc"));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_EQ(TestoPdf(spool.delivered()[1]).simplified(), QStringLiteral("DUE"));
}
