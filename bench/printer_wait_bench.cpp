// How long a print run keeps the user once the printer has the run's last job, and the longest pause
// of the window's event loop from then on, on the tests' own print system (tests/common/cups_server.h)
// with its driverless printer: one that finishes each job at once, and one that takes 15 s to print
// it, as an office printer still busy with a class's cards. The handover is the moment the print
// system starts the job, seen by a thread that asks it every 2 ms; the window's pauses are the gaps
// between the ticks of a 5 ms timer, watched for 6 s after the run, while the printer is watched.
//
//   printer_wait_bench [runs, 3 by default]

#include "bench_common.h"
#include "common/cups_server.h"
#include "platform/printer/pdf_device.h"
#include "platform/printer/printer.h"
#include "platform/ui/dialogs.h"
#include "print/spool/print_spool.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

struct Measure {
    double toEnd = 0;   // ms from the handover to the run's end
    double pause = 0;   // ms, the longest the event loop did not turn after the handover
};

Measure run(StampantiDiProva &stampanti, const print::SpoolSettings &settings)
{
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> handover{-1};
    std::atomic<bool> looking{true};
    std::thread watcher([&] {
        while (looking && handover < 0) {
            if (stampanti.inStampa(StampantiDiProva::Diretta) > 0)
                handover = clock.nsecsElapsed();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QList<qint64> ticks;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ticks.append(clock.nsecsElapsed()); });
    heartbeat.start(5);
    qint64 end = -1;
    print::PrintSpool spool(settings);
    QTimer::singleShot(0, [&] {
        {
            printer::PdfDevice device(spool);
            printer::Printer p(device);
            print::PrintJob job(spool, QStringLiteral("Certificato"), QStringLiteral("3A"));
            p.setCurrentX(20);
            p.setCurrentY(20);
            p.print(QStringLiteral("Certificato"));
            p.endDoc();
        }
        end = clock.nsecsElapsed();
    });
    while (end < 0 || clock.nsecsElapsed() < end + 6'000'000'000LL)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    looking = false;
    watcher.join();
    if (handover < 0)
        fail(QStringLiteral("the printer never got the job"));
    Measure m;
    m.toEnd = (end - handover) / 1e6;
    qint64 last = handover;
    for (const qint64 t : ticks) {
        if (t > handover) {
            m.pause = std::max(m.pause, (t - last) / 1e6);
            last = t;
        }
    }
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);
    SenzaSistemaDiStampa();
    {
        StampantiDiProva stampanti;
        if (!stampanti.pronte())
            fail(QStringLiteral("the tests' print system does not start"));
        QTemporaryDir folder;
        print::SpoolSettings settings;
        settings.outputFolder = folder.path();
        settings.sendToPrinter = true;
        for (const int seconds : {0, 15}) {
            for (int i = 0; i < runs; ++i) {
                stampanti.azzera();
                stampanti.diretta();
                if (seconds > 0)
                    stampanti.stampaPer(seconds);
                dialogs->clear();
                const Measure m = run(stampanti, settings);
                if (!dialogs->texts().isEmpty())
                    fail(dialogs->texts().join(QLatin1Char('\n')));
                std::printf("printer printing %2d s: handover to the run's end %7.1f ms, longest pause after the "
                            "handover %7.1f ms\n",
                            seconds, m.toEnd, m.pause);
            }
        }
    }
    ChiudiStampantiDiProva();
    return 0;
}
