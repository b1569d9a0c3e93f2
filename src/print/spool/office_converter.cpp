/*
 * Converts a list of documents to PDF with one headless office process, which uses a profile
 * folder of its own. The process is started with every document at once. Progress is then read
 * from the PDFs that appear in the output folder. Each new PDF restarts the OfficeWatch budget,
 * sized for the largest joined document still left. A cancel or a hang ends the process group. The
 * result holds one PDF path per document, or "" for a document with no usable PDF.
 */
#include "print/spool/office_converter.h"

#include "print/spool/office_profile.h"
#include "print/spool/office_watch.h"
#include "print/spool/process_group.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <algorithm>

namespace print {

namespace {

// Bookmarks named in the PDF tell where each part of a joined document begins.
const QString PdfExport =
    QStringLiteral(R"(pdf:writer_pdf_Export:{"ExportBookmarksToPDFDestination":{"type":"boolean","value":"true"}})");

QString pdfOf(const QDir &out, const QString &document)
{
    // The PDF takes the full base name: "card.2.odt" becomes "card.2.pdf".
    return out.filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
}

// The documents out so far, and the most any of the others holds joined: the one under way is among
// them (those the office could not read are too), so that no joined document is ended before its time.
struct Ready {
    int done = 0;
    // Starting at 1 keeps the budget at one part at least, even when nothing is left.
    int largestLeft = 1;
};

Ready ready(const QDir &out, const QStringList &documents, const QList<int> &parts)
{
    Ready r;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (QFileInfo::exists(pdfOf(out, documents[i])))
            ++r.done;
        else
            r.largestLeft = std::max(r.largestLeft, parts.value(i, 1));
    }
    return r;
}

} // namespace

OfficeConverter::OfficeConverter(const QString &program, const OfficeLimits &limits)
    : m_program(program),
      m_limits(limits),
      m_profile(QDir::temp().filePath(profilePrefix(QCoreApplication::applicationPid()) + QStringLiteral("XXXXXX")))
{
}

QString OfficeConverter::profilePrefix(qint64 pid)
{
    // For process id 4321 this gives "schede-office-4321-".
    return QStringLiteral("schede-office-%1-").arg(pid);
}

ConversionResult OfficeConverter::convert(const QStringList &documents, const QString &outputFolder,
                                          ConversionProgress *progress, const QList<int> &parts)
{
    ConversionResult result;
    // An empty list returns no PDFs, no error, and failedAt left at -1.
    if (documents.isEmpty())
        return result;
    if (!m_profile.isValid()) {
        result.error = QStringLiteral("non è stato possibile creare la cartella temporanea di LibreOffice");
        return result;
    }

    // -env:UserInstallation takes a file URL, hence fromLocalFile rather than the plain path.
    QStringList args = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
        QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"), PdfExport,
        QStringLiteral("--outdir"), outputFolder};
    args += documents;

    QProcess process;
    // Merged channels let readAll below pick up the office's error output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    runOnProfile(process, m_profile.path(), m_program);
    // The office runs in a group of its own, which endGroup ends on a cancel or a hang.
    inOwnGroup(process);
    process.start(m_program, args);
    if (!process.waitForStarted()) {
        result.error = QStringLiteral("LibreOffice (%1) non si avvia: %2").arg(m_program, process.errorString());
        return result;
    }

    const QDir out(outputFolder);
    const int total = int(documents.size());
    int done = 0;
    // The office has its documents under way from its start, which it may spend time on besides.
    OfficeWatch watch(m_limits);
    // The first budget adds startMs, since the office starts and converts its first document in
    // one go.
    watch.documentStarted(process.processId(), ready(out, documents, parts).largestLeft, m_limits.startMs);
    // Polls every 50 ms until the process has exited.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(50)) {
        const Ready now = ready(out, documents, parts);
        // The watch restarts only when a new PDF appears, so a slow document keeps its clock
        // running.
        if (now.done != done) {
            done = now.done;
            watch.documentStarted(process.processId(), now.largestLeft);
        }
        if (progress && !progress->update(done, total)) {
            endGroup(process);
            result.cancelled = true;
            // A cancel returns at once with no PDFs listed, whatever was converted.
            return result;
        }
        if (watch.hung()) {
            endGroup(process);
            result.error = QStringLiteral("LibreOffice non ha terminato la conversione in tempo.");
            // After a hang the loop stops, but the PDFs already written are still collected below.
            break;
        }
    }
    // Checked only when there is no error yet, so the hang message is not replaced by the exit
    // that endGroup caused.
    if (result.error.isEmpty() && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)) {
        result.error = QStringLiteral("LibreOffice è terminato con un errore: %1")
                           .arg(QString::fromLocal8Bit(process.readAll()).trimmed());
    }

    for (const QString &doc : documents) {
        const QFileInfo info(pdfOf(out, doc));
        // A PDF that exists but is empty counts as failed and gives "".
        result.pdfs.append(info.exists() && info.size() > 0 ? info.filePath() : QString());
    }
    return result;
}

} // namespace print
