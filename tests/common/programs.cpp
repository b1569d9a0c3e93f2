#include "common/programs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

QString Esegui(const QString &programma, const QStringList &argomenti)
{
    return QString::fromUtf8(EseguiBinario(programma, argomenti));
}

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

QString TestoPaginaPdf(const QString &pdf, int pagina, const QStringList &opzioni)
{
    const QString n = QString::number(pagina);
    return TestoPdf(pdf, QStringList{QStringLiteral("-f"), n, QStringLiteral("-l"), n} + opzioni);
}

int PaginePdf(const QString &pdf)
{
    const QRegularExpressionMatch pagine =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Esegui(QStringLiteral("pdfinfo"), {pdf}));
    return pagine.hasMatch() ? pagine.captured(1).toInt() : -1;
}

bool ProcessoInVita(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 1).trimmed().startsWith('Z');
}

bool FinisceEntro(qint64 pid, int ms)
{
    QElapsedTimer orologio;
    orologio.start();
    while (ProcessoInVita(pid) && orologio.elapsed() < ms)
        QThread::msleep(20);
    return !ProcessoInVita(pid);
}
