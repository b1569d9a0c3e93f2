#include "print/spool/process_group.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace print {

void inOwnGroup(QProcess &process, bool endsWithProgram)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent, endsWithProgram] {
        ::setpgid(0, 0);
        if (endsWithProgram) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(1);
        }
    });
}

void endGroup(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Not yet reaped: the group still holds the process, so its number is still ours.
    if (::kill(-pid_t(process.processId()), SIGKILL) != 0)
        process.kill(); // still starting, not yet a group of its own
    process.waitForFinished(5000);
}

qint64 groupProcessorMs(qint64 group)
{
    static const qint64 ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    qint64 ticks = 0;
    // Every process is looked at: the kernel lists no group's members. Plain reads, as this is
    // asked several times a second while a document is under way.
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return 0;
    while (const dirent *entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        char path[sizeof entry->d_name + 16];
        std::snprintf(path, sizeof path, "/proc/%s/stat", entry->d_name);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue; // ended meanwhile
        char text[1024];
        const ssize_t size = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (size <= 0)
            continue;
        text[size] = '\0';
        // After the program's name, which may hold blanks and parentheses: the state, the parent,
        // the group, ..., and from the twelfth field on the processor time in user and in system
        // mode, its own and then its ended children's.
        const char *name = std::strrchr(text, ')');
        long long itsGroup = 0, user = 0, system = 0, childrenUser = 0, childrenSystem = 0;
        if (!name
            || std::sscanf(name + 1, " %*c %*s %lld %*s %*s %*s %*s %*s %*s %*s %*s %lld %lld %lld %lld", &itsGroup,
                           &user, &system, &childrenUser, &childrenSystem)
                   != 5
            || itsGroup != group)
            continue;
        ticks += user + system + childrenUser + childrenSystem;
    }
    ::closedir(proc);
    return ticks * 1000 / ticksPerSecond;
}

ProgramRun runProgram(const QString &program, const QStringList &args, bool cLocale)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (cLocale) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(env);
    }
    inOwnGroup(process);
    process.start(program, args);
    ProgramRun r;
    if (!process.waitForStarted()) {
        r.output = QStringLiteral("%1 non si avvia: %2").arg(program, process.errorString());
        return r;
    }
    if (!process.waitForFinished(60000)) {
        endGroup(process);
        r.output = QStringLiteral("%1 non ha risposto in tempo").arg(program);
        return r;
    }
    r.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    r.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return r;
}

} // namespace print
