// Prints N filled one-page templates (default 100) through the print spool, which converts a
// job's documents in one LibreOffice process, and the same documents with one LibreOffice process
// each; reports seconds per page for both and their ratio.
//
//   spool_bench [N] [data folder]

#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class Collect : public word::DocumentSink {
public:
    void addDocument(const QByteArray &rtf, const QString &templateName) override
    {
        documents.append({rtf, templateName});
    }
    QList<QPair<QByteArray, QString>> documents;
};

int pages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1String("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

void fail(const char *what)
{
    std::fprintf(stderr, "spool_bench: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const QString data = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/perschedafine"));
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);

    // The documents: the report-card cover filled for n pupils.
    Collect filled;
    word::Application engine(filled, data);
    for (int i = 0; i < n; ++i) {
        word::StampaModelloWord run(engine);
        if (!run.open(QStringLiteral("Pag1.doc")))
            fail("Pag1.doc missing");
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

    // Both converters get a warm profile first: creating one costs seconds once per program run.
    print::PrintSpool spool(settings);
    {
        print::PrintJob warm(spool, QStringLiteral("riscaldamento"));
        spool.addDocument(filled.documents[0].first, filled.documents[0].second);
    }
    print::OfficeConverter single;
    const QString singleFolder = QDir(dir.path()).filePath(QStringLiteral("uno"));
    QDir().mkpath(singleFolder);
    {
        const QString doc = QDir(singleFolder).filePath(QStringLiteral("riscaldamento.rtf"));
        QFile f(doc);
        f.open(QIODevice::WriteOnly);
        f.write(filled.documents[0].first);
        f.close();
        single.convert({doc}, singleFolder);
    }

    QElapsedTimer timer;
    timer.start();
    {
        print::PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
        for (const auto &d : filled.documents)
            spool.addDocument(d.first, d.second);
    }
    const double spoolSeconds = timer.nsecsElapsed() / 1e9;
    if (!dialogs->texts().isEmpty())
        fail(dialogs->texts().join(QLatin1Char('\n')).toLocal8Bit().constData());
    if (spool.delivered().size() != 2 || pages(spool.delivered().last()) != n)
        fail("the spool did not deliver one PDF of n pages");

    timer.restart();
    QStringList pdfs;
    for (int i = 0; i < n; ++i) {
        const QString doc = QDir(singleFolder).filePath(QStringLiteral("d%1.rtf").arg(i));
        QFile f(doc);
        f.open(QIODevice::WriteOnly);
        f.write(filled.documents[i].first);
        f.close();
        const auto r = single.convert({doc}, singleFolder);
        if (r.pdfs.value(0).isEmpty())
            fail("a conversion failed");
        pdfs.append(r.pdfs[0]);
    }
    const QString joined = QDir(singleFolder).filePath(QStringLiteral("tutto.pdf"));
    if (QProcess::execute(QStringLiteral("pdfunite"), QStringList(pdfs) << joined) != 0 || pages(joined) != n)
        fail("joining the single conversions failed");
    const double singleSeconds = timer.nsecsElapsed() / 1e9;

    std::printf("pages: %d\n", n);
    std::printf("spool, one LibreOffice process per job:  %.3f s/page (%.1f s)\n", spoolSeconds / n, spoolSeconds);
    std::printf("one LibreOffice process per document:    %.3f s/page (%.1f s)\n", singleSeconds / n, singleSeconds);
    std::printf("ratio: %.1f\n", singleSeconds / spoolSeconds);
    return 0;
}
