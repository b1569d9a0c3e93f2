#include "common/cups_server.h"
#include "common/program_process.h"
#include "main/password.h"
#include "platform/printer/printer_watch.h"
#include "platform/ui/application.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// No printer watch of a test outlives it. Its spool stopped it as the test ended, but a watch caught
// in a look-up of the printer's name goes on until the look-up ends, reading the environment that the
// next test may be setting (its home folder, its print server).
class WatchesEndWithTheirTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &test) override
    {
        QElapsedTimer waited;
        waited.start();
        while (printer::PrinterWatch::threads() > 0 && waited.elapsed() < 60000)
            QThread::msleep(5);
        if (printer::PrinterWatch::threads() > 0)
            std::fprintf(stderr, "%s.%s: a printer watch is still running 60 s after the test ended\n",
                         test.test_suite_name(), test.name());
    }
};

} // namespace

int main(int argc, char **argv)
{
    SenzaSistemaDiStampa();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ui::Applicazione app(argc, argv);
    ui::CaricaTraduzioneItaliana(app);
    ui::TestoSempliceOvunque(app);
    if (const int esito = EseguiCopiaDelProgramma(argc, argv); esito >= 0)
        return esito;
    // Password hashing at its real cost is checked by its own test; elsewhere it only slows.
    ImpostaCostoHash(CostoHash::Minimo);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchesEndWithTheirTest);
    const int esito = RUN_ALL_TESTS();
    ChiudiStampantiDiProva();
    return esito;
}
