// Prints filled one-page templates through the print spool, once with the warm office (one
// LibreOffice kept running, driven through its component interface) and once with the one-shot
// converter (one LibreOffice process per delivery), and reports both:
//   - one job of N documents, N = 5, 25, 100 (a class's certificates in one go);
//   - 25 deliveries of one document each (a run that asks before every pupil).
// Both converters are warmed first (office started, profile made); the warm office's first
// delivery, which starts it, is reported apart.
//
//   spool_bench [data folder]

#include "bench_common.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

class Collect : public word::DocumentSink {
public:
    void addDocument(const QByteArray &rtf, const QString &templateName) override
    {
        documents.append({rtf, templateName});
    }
    QList<QPair<QByteArray, QString>> documents;
};

// Seconds for `jobs` jobs of `perJob` documents each; checks every job came out whole.
double timeJobs(print::PrintSpool &spool, const Collect &filled, int jobs, int perJob,
                const std::shared_ptr<ui::ScriptedDialogs> &dialogs)
{
    const qsizetype before = spool.delivered().size();
    QElapsedTimer timer;
    timer.start();
    for (int j = 0; j < jobs; ++j) {
        print::PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
        for (int i = 0; i < perJob; ++i) {
            const auto &d = filled.documents[(j * perJob + i) % filled.documents.size()];
            spool.addDocument(d.first, d.second);
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!dialogs->texts().isEmpty())
        fail(dialogs->texts().join(QLatin1Char('\n')));
    if (spool.delivered().size() != before + jobs)
        fail(QStringLiteral("%1 jobs gave %2 PDFs").arg(jobs).arg(spool.delivered().size() - before));
    for (qsizetype k = before; k < spool.delivered().size(); ++k) {
        if (pages(spool.delivered()[k]) != perJob)
            fail(QStringLiteral("a job of %1 documents gave %2 pages").arg(perJob).arg(pages(spool.delivered()[k])));
    }
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString data = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/perschedafine"));
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);

    // The documents: the report-card cover filled for 100 pupils.
    Collect filled;
    word::Application engine(filled, data);
    for (int i = 0; i < 100; ++i) {
        word::StampaModelloWord run(engine);
        if (!run.open(QStringLiteral("Pag1.doc")))
            fail(QStringLiteral("Pag1.doc missing"));
        run.write(QStringLiteral("a1"), QStringLiteral("ISTITUTO COMPRENSIVO STATALE"));
        run.write(QStringLiteral("a2"), QStringLiteral("“Giovanni Pascoli”"));
        run.write(QStringLiteral("a5"), QStringLiteral("2008 - 2009"));
        run.write(QStringLiteral("a6"), QStringLiteral("Alunno Numero %1").arg(i + 1));
        run.write(QStringLiteral("a8"), QStringLiteral("Città di Castello"));
        run.write(QStringLiteral("a9"), QDate(2000, 1, 1).addDays(i));
        run.write(QStringLiteral("a11"), QStringLiteral("3^"));
        run.write(QStringLiteral("a12"), QStringLiteral("A"));
        run.print();
    }

    QTemporaryDir dir;
    print::SpoolSettings settings;
    settings.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
    print::PrintSpool oneShot(settings);
    settings.warmOffice = true;
    settings.officeProfiles = QDir(dir.path()).filePath(QStringLiteral("profili"));
    auto warmSpool = std::make_unique<print::PrintSpool>(settings);

    // Warming: the one-shot converter's profile, and the warm office's start with a fresh profile
    // and then once more with the profile made (as in any run of the program after its first).
    const double freshStart = timeJobs(*warmSpool, filled, 1, 1, dialogs);
    warmSpool.reset();
    warmSpool = std::make_unique<print::PrintSpool>(settings);
    print::PrintSpool &warm = *warmSpool;
    const double start = timeJobs(warm, filled, 1, 1, dialogs);
    if (warm.officeProcessId() == 0)
        fail(QStringLiteral("the warm office did not start"));
    const double oneShotFirst = timeJobs(oneShot, filled, 1, 1, dialogs);
    std::printf("first delivery (starts the office): warm %.2f s (%.2f s with a fresh profile), one-shot %.2f s\n",
                start, freshStart, oneShotFirst);

    std::printf("%-28s %10s %10s %8s\n", "", "warm", "one-shot", "ratio");
    for (const int n : {5, 25, 100}) {
        const double w = timeJobs(warm, filled, 1, n, dialogs);
        const double o = timeJobs(oneShot, filled, 1, n, dialogs);
        std::printf("one job of %3d documents     %8.2f s %8.2f s %7.1fx   (%.3f s/page warm)\n", n, w, o, o / w, w / n);
    }
    const double w = timeJobs(warm, filled, 25, 1, dialogs);
    const double o = timeJobs(oneShot, filled, 25, 1, dialogs);
    std::printf("25 deliveries of 1 document  %8.2f s %8.2f s %7.1fx   (%.3f s/delivery warm)\n", w, o, o / w, w / 25);
    return 0;
}
