#include "common/office.h"

#include "print/spool/warm_office.h"

#include <QCoreApplication>
#include <QTemporaryDir>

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
