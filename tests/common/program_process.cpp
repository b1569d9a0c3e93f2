/*
 * Lets a test run the program's start in a second process. The parent starts its own executable
 * with a marker option and the data folder. The tests' main passes those arguments to
 * EseguiCopiaDelProgramma, which runs the start and prints a line on standard output that the
 * parent waits for.
 */
#include "common/program_process.h"

#include "main/favvio.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char *const OpzioneCopia = "--copia-del-programma";
const QByteArray Avviata = "avviata\n";

} // namespace

std::unique_ptr<QProcess> CopiaDelProgramma(const QString &cartellaDati)
{
    auto copia = std::make_unique<QProcess>();
    copia->setProgram(QCoreApplication::applicationFilePath());
    copia->setArguments({QString::fromLatin1(OpzioneCopia), cartellaDati});
    copia->start();
    // A start on a loaded machine may take seconds; the limit only ends a copy that hangs.
    QByteArray letto;
    // Output is gathered until it ends with the marker line; a copy that exits, or stays silent
    // for 60 s, breaks the loop.
    while (!letto.endsWith(Avviata) && copia->waitForReadyRead(60000))
        letto += copia->readAllStandardOutput();
    // A copy that already ended, its start refused, is not a failure here: the caller reads its
    // exit code. Only one with no marker that is still running after one more second is killed.
    if (!letto.endsWith(Avviata) && copia->state() != QProcess::NotRunning && !copia->waitForFinished(1000)) {
        ADD_FAILURE() << "the copy of the program neither started nor ended";
        copia->kill();
        copia->waitForFinished();
    }
    return copia;
}

int EseguiCopiaDelProgramma(int argc, char **argv)
{
    // Exactly the option and a data folder are expected; anything else leaves main to run the
    // tests.
    if (argc != 3 || qstrcmp(argv[1], OpzioneCopia) != 0)
        return -1;
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);
    Modscheda2 m(QString::fromLocal8Bit(argv[2]));
    Favvio *favvio = AvviaProgramma(m);
    for (const QString &testo : dialogs->texts())
        std::fprintf(stderr, "%s\n", qPrintable(testo));
    if (!favvio)
        return 1;
    // Flushed at once because standard output is a pipe to the parent, hence buffered, and the
    // parent waits for this line.
    std::fputs(Avviata.constData(), stdout);
    std::fflush(stdout);
    return QApplication::exec();
}
