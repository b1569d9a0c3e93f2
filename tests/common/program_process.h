#pragma once

#include <QString>
#include <memory>

class QProcess;

// Another copy of the program, in a process of its own: this test program started again, running
// the program's own start (AvviaProgramma) on a data folder with the environment of the test (its
// HOME included). Returns once that start is over, the copy then waiting in its event loop, as a
// copy left open does, until it is killed; or once the copy has ended, its start refused (exit
// code 1). The boxes it showed, each answered with its default, are on its error output.
std::unique_ptr<QProcess> CopiaDelProgramma(const QString &cartellaDati);

// The copy's side, called by the tests' main() before anything else: when the arguments ask for a
// copy, runs it and returns its exit code; otherwise -1.
int EseguiCopiaDelProgramma(int argc, char **argv);
