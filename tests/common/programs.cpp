/*
 * Runs the command-line tools the tests rely on (pdftotext, pdfinfo, pdftoppm) and reads /proc,
 * failing the test with a hint when a tool is missing or hangs. StessePagine compares two PDFs
 * page by page, by layout text and by a coarse greyscale rendering.
 */
#include "common/programs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

QString Esegui(const QString &programma, const QStringList &argomenti)
{
    return QString::fromUtf8(EseguiBinario(programma, argomenti));
}

// Returns standard output only; a missing program fails the test and gives empty bytes, and one
// still running after 60 s is killed, with whatever it had written still returned.
QByteArray EseguiBinario(const QString &programma, const QStringList &argomenti)
{
    if (QStandardPaths::findExecutable(programma).isEmpty()) {
        ADD_FAILURE() << "the program " << programma.toStdString() << " is not installed (scripts/setup installs it)";
        return QByteArray();
    }
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << programma.toStdString() << " did not end";
        p.kill();
        p.waitForFinished();
    }
    return p.readAllStandardOutput();
}

QString TestoPdf(const QString &pdf, const QStringList &opzioni)
{
    return Esegui(QStringLiteral("pdftotext"), opzioni + QStringList{pdf, QStringLiteral("-")});
}

// The same number after -f and -l limits pdftotext to that one page.
QString TestoPaginaPdf(const QString &pdf, int pagina, const QStringList &opzioni)
{
    const QString n = QString::number(pagina);
    return TestoPdf(pdf, QStringList{QStringLiteral("-f"), n, QStringLiteral("-l"), n} + opzioni);
}

int PaginePdf(const QString &pdf)
{
    const QRegularExpressionMatch pagine =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Esegui(QStringLiteral("pdfinfo"), {pdf}));
    // -1 when pdfinfo prints no "Pages:" line, for instance for a file it cannot read.
    return pagine.hasMatch() ? pagine.captured(1).toInt() : -1;
}

QStringList FormatiPagine(const QString &pdf)
{
    const QString pagine = QString::number(PaginePdf(pdf));
    QStringList formati;
    static const QRegularExpression riga(QStringLiteral("Page +\\d+ size: +(.*)"));
    // Given a first and last page, pdfinfo prints one size line per page; "Page    1 size: 595.276
    // x 841.89 pts (A4)" yields "595.276 x 841.89 pts (A4)".
    for (const QString &r : Esegui(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), pagine, pdf})
                                .split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = riga.match(r);
        if (m.hasMatch())
            formati.append(m.captured(1).trimmed());
    }
    return formati;
}

void StessePagine(const QString &pdf, const QString &riferimento)
{
    const QStringList formati = FormatiPagine(pdf);
    // ASSERT stops here when the page counts or sizes differ, so the loop below never asks for a
    // page one of the files lacks.
    ASSERT_EQ(formati, FormatiPagine(riferimento));
    for (int pagina = 1; pagina <= formati.size(); ++pagina) {
        SCOPED_TRACE("page " + std::to_string(pagina));
        EXPECT_EQ(TestoPaginaPdf(pdf, pagina, {QStringLiteral("-layout")}),
                  TestoPaginaPdf(riferimento, pagina, {QStringLiteral("-layout")}));
        const auto disegno = [pagina](const QString &file) {
            const QString n = QString::number(pagina);
            // No output root is given, so pdftoppm writes the page to standard output as a
            // greyscale image at 30 dpi, which QImage reads from memory.
            return QImage::fromData(EseguiBinario(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"),
                                                                               QStringLiteral("-gray"), QStringLiteral("-f"),
                                                                               n, QStringLiteral("-l"), n, file}));
        };
        const QImage a = disegno(pdf);
        const QImage b = disegno(riferimento);
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(a.size(), b.size());
        int diversi = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                diversi += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 32 ? 1 : 0;
        EXPECT_EQ(diversi, 0);
    }
}

bool ProcessoInVita(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The state letter is read after the last ')', since the command name in parentheses may
    // itself hold spaces or ')'; a zombie ('Z') or an unreadable file counts as ended.
    return !text.mid(text.lastIndexOf(')') + 1).trimmed().startsWith('Z');
}

bool FinisceEntro(qint64 pid, int ms)
{
    QElapsedTimer orologio;
    orologio.start();
    // Polls every 20 ms and checks once more after the loop, so a process that ends right at the
    // limit still counts as ended.
    while (ProcessoInVita(pid) && orologio.elapsed() < ms)
        QThread::msleep(20);
    return !ProcessoInVita(pid);
}
