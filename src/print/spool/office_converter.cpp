#include "print/spool/office_converter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace print {

namespace {

// LibreOffice starts in seconds and converts a page in a fraction of one.
int timeoutMs(qsizetype documents)
{
    return int(120000 + 5000 * documents);
}

} // namespace

OfficeConverter::OfficeConverter(const QString &program)
    : m_program(program), m_profile(QDir::temp().filePath(QStringLiteral("schede-office-XXXXXX")))
{
}

OfficeConverter::Result OfficeConverter::convert(const QStringList &documents, const QString &outputFolder)
{
    Result result;
    if (documents.isEmpty())
        return result;
    if (!m_profile.isValid()) {
        result.error = QStringLiteral("non è stato possibile creare la cartella temporanea di LibreOffice");
        return result;
    }

    QStringList args = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
        QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"), QStringLiteral("pdf:writer_pdf_Export"),
        QStringLiteral("--outdir"), outputFolder};
    args += documents;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_program, args);
    if (!process.waitForStarted()) {
        result.error = QStringLiteral("LibreOffice (%1) non si avvia: %2").arg(m_program, process.errorString());
        return result;
    }
    if (!process.waitForFinished(timeoutMs(documents.size()))) {
        process.kill();
        process.waitForFinished();
        result.error = QStringLiteral("LibreOffice non ha terminato la conversione in tempo");
    } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.error = QStringLiteral("LibreOffice è terminato con un errore: %1")
                           .arg(QString::fromLocal8Bit(process.readAll()).trimmed());
    }

    const QDir out(outputFolder);
    for (const QString &doc : documents) {
        const QString pdf = out.filePath(QFileInfo(doc).completeBaseName() + QStringLiteral(".pdf"));
        const QFileInfo info(pdf);
        result.pdfs.append(info.exists() && info.size() > 0 ? pdf : QString());
    }
    return result;
}

} // namespace print
