#pragma once

#include "platform/printer/print_system.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace printer {

// The last job of a print system watched after the run that sent it ended (PrintSystem::watch), on
// a thread of its own, so that the run ends once the printer has the job and the window goes on
// answering while the printer prints. What keeps the job from printing is handed to `found` on the
// thread that made the watch, when the watch finds it; nothing is handed when the job printed or
// nothing says why it waits. Destroyed, the watch ends within a moment and hands nothing more: the
// program's end never waits for a printer.
class PrinterWatch {
public:
    using Found = std::function<void(const QString &words)>;
    PrinterWatch(std::unique_ptr<PrintSystem> cups, int waitMs, Found found);
    ~PrinterWatch();
    PrinterWatch(const PrinterWatch &) = delete;
    PrinterWatch &operator=(const PrinterWatch &) = delete;

    // Whether it ended, and `found` returned.
    bool over() const { return m_over; }
    // The watches' threads that have not ended, those of watches destroyed meanwhile included.
    static int threads();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QObject m_receiver; // lives on the thread that made the watch
    Found m_found;
    bool m_over = false;
};

} // namespace printer
