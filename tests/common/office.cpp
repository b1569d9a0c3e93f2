#include "common/office.h"

#include "print/spool/warm_office.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<print::WarmOffice> ufficio;

} // namespace

std::shared_ptr<print::WarmOffice> UfficioDeiTest()
{
    static QTemporaryDir profili;
    if (!ufficio) {
        ufficio = std::make_shared<print::WarmOffice>(print::WarmOffice::defaultProgram(), profili.path());
        // Ended while the application still stands: the office is a process of its.
        qAddPostRoutine([] { ufficio.reset(); });
    }
    return ufficio;
}

bool UfficioInstallato()
{
    bool installato = true;
    const QString caldo = print::WarmOffice::defaultProgram();
    if (!QFileInfo(caldo).isExecutable()) {
        ADD_FAILURE() << "LibreOffice is not installed: " << caldo.toStdString()
                      << " is missing (scripts/setup installs it)";
        installato = false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        ADD_FAILURE() << "LibreOffice is not installed: the program soffice is missing (scripts/setup installs it)";
        installato = false;
    }
    return installato;
}
