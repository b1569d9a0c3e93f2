#include "print/spool/process_group.h"

#include <QProcess>
#include <csignal>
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

} // namespace print
