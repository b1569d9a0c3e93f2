#include "print/spool/office_watch.h"
#include "print/spool/process_group.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

using namespace print;

namespace {

// A stand-in office: a launcher whose child keeps the processor busy, in a group of its own as the
// spool starts the office; the child's process id is in `worker`.
struct BusyOffice {
    QTemporaryDir dir;
    QProcess launcher;
    qint64 worker = 0;

    BusyOffice()
    {
        const QString pid = dir.filePath(QStringLiteral("worker"));
        inOwnGroup(launcher);
        launcher.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                               QStringLiteral("(while :; do :; done) & echo $! > '%1'; wait").arg(pid)});
        EXPECT_TRUE(launcher.waitForStarted());
        QFile file(pid);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && file.size() == 0)
            QThread::msleep(10);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        worker = file.readAll().trimmed().toLongLong();
        EXPECT_GT(worker, 0);
    }
    ~BusyOffice()
    {
        ::kill(pid_t(worker), SIGCONT);
        endGroup(launcher);
    }
    qint64 group() const { return launcher.processId(); }
};

// Asks the watch, doing `meanwhile` between, until it says the office is hung: how long it took, or -1
// when it did not within `ms`.
qint64 untilHung(OfficeWatch &watch, qint64 ms, const std::function<void(qint64)> &meanwhile = {})
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (watch.hung())
            return clock.elapsed();
        if (meanwhile)
            meanwhile(clock.elapsed());
        QThread::msleep(5);
    }
    return -1;
}

} // namespace

// The office is what its launcher started too: the processor time of the whole group is its work.
// At work, it is given the processor time of the document under way, as many documents as it holds.
// Starting, it is given no processor time of its own: a slow machine's start may need much, and the
// start is bounded by the clock.
TEST(OfficeWatch, AnOfficeAtWorkIsGivenTheProcessorTimeOfItsDocument)
{
    OfficeLimits limits;
    limits.documentMs = 400;
    limits.partMs = 300;
    BusyOffice office;
    OfficeWatch watch(limits);
    const qint64 before = groupProcessorMs(office.group());
    watch.documentStarted(office.group(), 3);
    ASSERT_GT(untilHung(watch, 30000), 0);
    const qint64 used = groupProcessorMs(office.group()) - before;
    EXPECT_GE(used, limits.documentLimitMs(3));
    EXPECT_LT(used, limits.documentLimitMs(3) + 600);
    watch.starting(office.group());
    EXPECT_EQ(untilHung(watch, 2 * limits.documentLimitMs(3)), -1);
}

// Stopped, or using no processor time, for idleMs: hung, whatever its document may take, and while it
// starts. Stopped again and again but running between, for longer than that in all: at work. Waiting for
// us, with no document under way: never hung.
TEST(OfficeWatch, AnOfficeThatDoesNothingIsHungAndOneSlowedDownIsNot)
{
    OfficeLimits limits;
    limits.idleMs = 1000;
    for (const bool starting : {false, true}) {
        SCOPED_TRACE(starting);
        BusyOffice office;
        OfficeWatch watch(limits);
        if (starting)
            watch.starting(office.group());
        else
            watch.documentStarted(office.group(), 25);
        ::kill(pid_t(office.worker), SIGSTOP);
        const qint64 took = untilHung(watch, 30000);
        EXPECT_GE(took, limits.idleMs);
        EXPECT_LT(took, limits.idleMs + 3000);
        watch.documentEnded();
        EXPECT_EQ(untilHung(watch, 2 * limits.idleMs), -1);
    }
    {
        BusyOffice office;
        OfficeWatch watch(limits);
        watch.documentStarted(office.group(), 25);
        // A quarter of every 200 ms running: 2.25 s stopped in 3 s.
        EXPECT_EQ(untilHung(watch, 3000,
                            [&](qint64 ms) { ::kill(pid_t(office.worker), ms % 200 < 150 ? SIGSTOP : SIGCONT); }),
                  -1);
    }
}
