#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QProcess;

namespace print {

// The programs the spool starts (the office, pdfunite, pdfinfo, qpdf) each run in a process
// group of their own: the office's launcher starts the office as its child, and a program that
// hangs is ended with all it started, not only the process we started.
//
// Sets `process` to start as the leader of a new group; with `endsWithProgram` the kernel also
// ends it when this program dies, however it dies.
void inOwnGroup(QProcess &process, bool endsWithProgram = false);

// Kills the group of a process started with inOwnGroup and waits for the process; nothing when it
// has already ended (its group may then belong to someone else).
void endGroup(QProcess &process);

// The processor time (ms) the processes of a group have used, with that of their children that have
// ended, as the kernel tells it (/proc/<pid>/stat). The group of a process started with inOwnGroup is
// its process id. A stopped process, or one that waits, uses none.
qint64 groupProcessorMs(qint64 group);

// A small program run to its end (pdfunite, qpdf, ...): whether it ended well, and what it wrote, or
// why it could not run. One that takes over a minute is ended. `cLocale` runs it in the C locale, for
// output that is parsed.
struct ProgramRun {
    bool ok = false;
    QString output;
};
ProgramRun runProgram(const QString &program, const QStringList &args, bool cLocale = false);

} // namespace print
