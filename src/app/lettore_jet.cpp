// schede-lettore-jet FILE: reads a Jet file and writes its tables on standard output, for the
// program, which runs it in a child process with time and memory limits. Ends with 0 when the
// whole catalog was read, 1 when the file is not a readable Jet file, 2 when used wrongly.
#include "platform/db/dberror.h"
#include "platform/db/jet_reader.h"

#include <QFile>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("uso: schede-lettore-jet FILE\n", stderr);
        return 2;
    }
    // libmdb may print on standard output: that goes to standard error, the data to the real one.
    const int data = dup(STDOUT_FILENO);
    if (data < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 2;
    QFile out;
    if (!out.open(data, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return 2;
    try {
        db::JetContentsWriter writer(&out);
        db::readJetFile(QFile::decodeName(argv[1]), writer);
        return writer.finish() && out.flush() ? 0 : 1;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
