#pragma once

class QProcess;

namespace print {

// The programs the spool starts (the office, lp, pdfunite) each run in a process group of their
// own: the office's launcher starts the office as its child, and a program that hangs is ended
// with all it started, not only the process we started.
//
// Sets `process` to start as the leader of a new group; with `endsWithProgram` the kernel also
// ends it when this program dies, however it dies.
void inOwnGroup(QProcess &process, bool endsWithProgram = false);

// Kills the group of a process started with inOwnGroup and waits for the process; nothing when it
// has already ended (its group may then belong to someone else).
void endGroup(QProcess &process);

} // namespace print
