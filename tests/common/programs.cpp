#include "common/programs.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

QString Esegui(const QString &programma, const QStringList &argomenti)
{
    if (QStandardPaths::findExecutable(programma).isEmpty()) {
        ADD_FAILURE() << "the program " << programma.toStdString() << " is not installed (scripts/setup installs it)";
        return QString();
    }
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << programma.toStdString() << " did not end";
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TestoPdf(const QString &pdf, const QStringList &opzioni)
{
    return Esegui(QStringLiteral("pdftotext"), opzioni + QStringList{pdf, QStringLiteral("-")});
}
