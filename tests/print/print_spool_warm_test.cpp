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
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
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

bool endsWithin(qint64 pid, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (ProcessoInVita(pid) && clock.elapsed() < ms)
        QThread::msleep(20);
    return !ProcessoInVita(pid);
}

QByteArrayList commandLine(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    f.open(QIODevice::ReadOnly);
    return f.readAll().split('\0');
}

// The offices running on a profile under `root`.
QList<qint64> officesUnder(const QString &root)
{
    const QByteArray prefix = (QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(root).toString()).toLocal8Bit();
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || !ProcessoInVita(pid))
            continue;
        for (const QByteArray &arg : commandLine(pid)) {
            if (arg.startsWith(prefix))
                found.append(pid);
        }
    }
    return found;
}

int convertedSoFar(const QString &folder)
{
    int n = 0;
    QDirIterator it(folder, {QStringLiteral("*d.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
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
    const QByteArrayList a = commandLine(ours);
    const QByteArrayList b = commandLine(theirs);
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
    EXPECT_TRUE(endsWithin(theirs, 5000));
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

TEST_F(WarmSpool, AnOfficeThatDiesAgainAfterItsRestartFailsTheDeliveryOnceAndTheNextPrintWorks)
{
    auto owner = std::make_unique<PrintSpool>(settings);
    PrintSpool &spool = *owner;
    spool.startOffice();
    std::atomic<bool> stop{false};
    std::atomic<int> kills{0};
    // Kills the office once it has converted a document, and its restarted successor likewise. The
    // next office is looked for while it starts, so that the kill comes at once.
    std::thread killer([&, office = spool.officeProcessId()]() mutable {
        int seen = 0;
        QList<qint64> killed;
        while (!stop && kills < 2) {
            if (office == 0) {
                for (const qint64 pid : officesUnder(profiles()))
                    office = killed.contains(pid) ? office : pid;
            }
            // The second waits for two more: the first may have finished one as it died.
            const int converted = convertedSoFar(spool.temporaryFolder());
            if (office != 0 && converted >= seen + (kills == 0 ? 1 : 2)) {
                ::kill(pid_t(office), SIGKILL);
                killed.append(office);
                office = 0;
                seen = converted;
                ++kills;
            }
            QThread::msleep(2);
        }
    });
    const int documents = 40;
    {
        PrintJob job(spool, QStringLiteral("Attestati"));
        for (int i = 1; i <= documents; ++i)
            spool.addDocument(rtf(QStringLiteral("ALUNNO %1").arg(i)), QStringLiteral("Attestato%1.doc").arg(i));
    }
    stop = true;
    killer.join();
    ASSERT_EQ(kills, 2);
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    const QString message = dialogs->texts()[0];
    EXPECT_TRUE(message.contains(QStringLiteral("anche dopo essere stato riavviato"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Attestato%1.doc").arg(documents))) << message.toStdString();
    // What was converted before the second failure is delivered, and only that.
    const int named = int(message.count(QStringLiteral("Non è stato possibile convertire in PDF")));
    if (named < documents) {
        ASSERT_EQ(spool.delivered().size(), 1);
        EXPECT_EQ(PaginePdf(spool.delivered()[0]), documents - named);
    }

    dialogs->clear();
    const qint64 before = spool.officeProcessId();
    spool.addDocument(rtf(QStringLiteral("DI NUOVO")), QStringLiteral("Pag1.doc"));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(TestoPdf(spool.delivered().last()).simplified().contains(QStringLiteral("DI NUOVO")));
    const qint64 office = spool.officeProcessId();
    EXPECT_GT(office, 0);
    EXPECT_NE(office, before);

    // The office ends with its spool, as at the program's end.
    owner.reset();
    EXPECT_TRUE(endsWithin(office, 5000));
}

