#include "print/spool/print_spool.h"

#include "platform/ui/dialogs.h"
#include "platform/word/rtf_join.h"
#include "print/spool/process_group.h"
#include "print/spool/progress_dialog.h"
#include "print/spool/warm_office.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <utility>

namespace print {

namespace {

// A name that is safe as part of a file name.
QString fileNamePart(const QString &text)
{
    QString out;
    for (const QChar c : text.trimmed()) {
        const bool ok = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (ok)
            out += c;
        else if (!out.endsWith(QLatin1Char('_')))
            out += QLatin1Char('_');
    }
    while (out.endsWith(QLatin1Char('_')))
        out.chop(1);
    while (out.startsWith(QLatin1Char('_')))
        out.remove(0, 1);
    return out;
}

struct Run {
    bool ok = false;
    QString output;
};

Run run(const QString &program, const QStringList &args, bool cLocale = false)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (cLocale) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(env);
    }
    inOwnGroup(process);
    process.start(program, args);
    Run r;
    if (!process.waitForStarted()) {
        r.output = QStringLiteral("%1 non si avvia: %2").arg(program, process.errorString());
        return r;
    }
    if (!process.waitForFinished(60000)) {
        endGroup(process);
        r.output = QStringLiteral("%1 non ha risposto in tempo").arg(program);
        return r;
    }
    r.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    r.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return r;
}

// The temporary folder of the program `pid`: named so that a later start knows whose it was.
QString tempPrefix(qint64 pid)
{
    return QStringLiteral("schede-stampa-%1-").arg(pid);
}

QString orDefault(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

bool running(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

PrintSpool::PrintSpool(const SpoolSettings &settings)
    : m_settings(settings),
      m_temp(QDir::temp().filePath(tempPrefix(QCoreApplication::applicationPid()) + QStringLiteral("XXXXXX"))),
      m_converter(settings.officeProgram, settings.officeLimits)
{
    if (settings.office)
        m_warm = settings.office;
    else if (settings.warmOffice)
        m_warm = std::make_shared<WarmOffice>(orDefault(settings.warmOfficeProgram, WarmOffice::defaultProgram()),
                                              orDefault(settings.officeProfiles, WarmOffice::defaultProfileRoot()),
                                              settings.officeLimits);
    m_listener = ui::Dialogs::instance().addBeforeShowListener([this] { deliver(); });
}

void PrintSpool::removeLeftOvers(const SpoolSettings &settings)
{
    const QDir temp = QDir::temp();
    const QStringList kinds = {QStringLiteral("schede-stampa-*"), QStringLiteral("schede-office-*")};
    // Only our own real folders: the temporary folder is shared with other users.
    for (const QFileInfo &folder : temp.entryInfoList(kinds, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        bool isPid = false;
        const qint64 pid = folder.fileName().section(QLatin1Char('-'), 2, 2).toLongLong(&isPid);
        if (isPid && pid > 0 && folder.ownerId() == ::getuid() && !running(pid))
            QDir(folder.filePath()).removeRecursively();
    }
    if (settings.warmOffice)
        WarmOffice::endLeftOvers(orDefault(settings.officeProfiles, WarmOffice::defaultProfileRoot()));
}

void PrintSpool::startOffice()
{
    if (m_warm)
        m_warm->start();
}

qint64 PrintSpool::officeProcessId() const
{
    return m_warm ? m_warm->processId() : 0;
}

qint64 PrintSpool::officeMemoryMb() const
{
    return m_warm ? m_warm->memoryMb() : 0;
}

PrintSpool::~PrintSpool()
{
    ui::Dialogs::instance().removeBeforeShowListener(m_listener);
    deliver();
    tellReport();
}

QString PrintSpool::defaultOutputFolder()
{
    return QDir::home().filePath(QStringLiteral("Stampe"));
}

void PrintSpool::beginJob(const QString &document, const QString &className, const QStringList &printerOptions)
{
    if (m_depth++ == 0) {
        m_document = document;
        m_class = className;
        m_printerOptions = printerOptions;
        m_runDeliveries = 0;
        m_runCancelled = false;
    }
}

void PrintSpool::endJob()
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0) {
        deliver();
        m_document.clear();
        m_class.clear();
        m_printerOptions.clear();
        m_pupil.clear();
        m_runCancelled = false;
        tellReport();
    }
}

void PrintSpool::setPupil(const QString &pupil)
{
    m_pupil = pupil;
}

void PrintSpool::addNote(const QString &pupil, const QString &document, const QString &text)
{
    m_report.note(pupil, document, text);
    if (!inJob())
        tellReport();
}

void PrintSpool::tellReport()
{
    const RunReport report = std::exchange(m_report, {});
    if (!report.isEmpty())
        ui::MsgBox(report.text(), ui::Buttons::Ok, report.icon());
}

QString PrintSpool::tempFile(const QString &suffix)
{
    return QDir(m_temp.path()).filePath(QStringLiteral("%1%2").arg(++m_counter, 4, 10, QLatin1Char('0')).arg(suffix));
}

QString PrintSpool::newPdfPath()
{
    return tempFile(QStringLiteral("p.pdf"));
}

void PrintSpool::add(const Item &item)
{
    m_items.append(item);
    if (!inJob())
        deliver();
}

void PrintSpool::addPdf(const QString &path)
{
    add({Item::Kind::Drawn, path, QString(), m_pupil});
}

void PrintSpool::addDocument(const QByteArray &rtf, const QString &templateName)
{
    const QString path = tempFile(QStringLiteral("d.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        file.remove();
        m_report.failure(QStringLiteral("Non è stato possibile preparare la stampa del documento %1.").arg(templateName));
        add({Item::Kind::Failed, QString(), templateName, m_pupil});
        return;
    }
    file.close();
    add({Item::Kind::Document, path, templateName, m_pupil});
}

void PrintSpool::templateFailed(const QString &templateName, const QString &message)
{
    m_report.failure(message);
    add({Item::Kind::Failed, QString(), templateName, m_pupil});
}

QString PrintSpool::outputName(const QString &fallback) const
{
    QStringList parts = {QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"))};
    const QString document = fileNamePart(m_document.isEmpty() ? fallback : m_document);
    if (!document.isEmpty())
        parts.append(document);
    const QString cls = fileNamePart(m_class);
    if (!cls.isEmpty())
        parts.append(cls);
    const QString base = parts.join(QLatin1Char('_'));
    const QDir out(m_settings.outputFolder);
    QString name = base + QStringLiteral(".pdf");
    for (int n = 2; out.exists(name); ++n)
        name = QStringLiteral("%1_%2.pdf").arg(base).arg(n);
    return out.filePath(name);
}

PrintSpool::Sent PrintSpool::sendToPrinter(const QString &pdf, const QString &title, QString &failure)
{
    const Run lpstat = run(m_settings.lpstatProgram, {QStringLiteral("-d")}, true);
    if (!lpstat.ok || !lpstat.output.contains(QLatin1String("system default destination:"))
        || lpstat.output.startsWith(QLatin1String("no ")))
        return Sent::NoPrinter;
    QStringList args = {QStringLiteral("-t"), title};
    for (const QString &option : m_printerOptions)
        args << QStringLiteral("-o") << option;
    const Run lp = run(m_settings.lpProgram, args << QStringLiteral("--") << pdf);
    failure = lp.ok ? QString() : lp.output;
    return lp.ok ? Sent::ToPrinter : Sent::Failed;
}

namespace {

// The progress of the documents the user printed, while the office converts them joined.
class PartsProgress : public ConversionProgress {
public:
    PartsProgress(ConversionProgress &shown, QList<int> partsBefore) : m_shown(shown), m_before(std::move(partsBefore)) {}
    bool update(int done, int) override { return m_shown.update(m_before.value(done), m_before.last()); }

private:
    ConversionProgress &m_shown;
    QList<int> m_before; // the documents in the units before each, and all of them last
};

} // namespace

ConversionResult PrintSpool::convert(const QList<Unit> &units, const QString &folder)
{
    QStringList documents;
    QList<int> before = {0};
    for (const Unit &u : units) {
        documents.append(u.path);
        before.append(before.last() + int(u.items.size()));
    }
    ProgressDialog shown;
    PartsProgress progress(shown, before);
    if (m_warm) {
        if (std::optional<ConversionResult> r = m_warm->convert(documents, folder, progress))
            return *r;
    }
    return m_converter.convert(documents, folder, &progress);
}

// The documents of the items as the office is to convert them: each run of documents joined into
// one as far as they join (drawn pages between them end a run, so that the pages keep their order).
QList<PrintSpool::Unit> PrintSpool::units(const QList<Item> &items)
{
    QList<Unit> units;
    auto join = std::make_unique<word::rtf::JoinedDocument>();
    QList<qsizetype> run;
    const auto endRun = [&] {
        if (run.size() > 1) {
            const QString path = tempFile(QStringLiteral("d.rtf"));
            QFile file(path);
            const QByteArray joined = join->document();
            if (file.open(QIODevice::WriteOnly) && file.write(joined) == joined.size()) {
                units.append({path, run});
            } else {
                // Not written: each alone, as without joining.
                file.remove();
                for (const qsizetype i : run)
                    units.append({items[i].path, {i}});
            }
        } else if (run.size() == 1) {
            units.append({items[run[0]].path, run});
        }
        run.clear();
        join = std::make_unique<word::rtf::JoinedDocument>();
    };
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].kind == Item::Kind::Drawn)
            endRun();
        if (items[i].kind != Item::Kind::Document)
            continue;
        // Not read when nothing is to be joined: "" joins nothing.
        QFile file(items[i].path);
        const QByteArray rtf = m_settings.joinAtMost > 1 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (run.size() >= m_settings.joinAtMost || (!run.isEmpty() && !join->add(rtf)))
            endRun();
        if (run.isEmpty() && !join->add(rtf)) {
            units.append({items[i].path, {i}});
            continue;
        }
        run.append(i);
    }
    endRun();
    return units;
}

void PrintSpool::removeFiles(const QList<Item> &items)
{
    for (const Item &i : items) {
        if (!i.path.isEmpty())
            QFile::remove(i.path);
    }
}

void PrintSpool::cancelled(const QList<Item> &items)
{
    removeFiles(items);
    m_runCancelled = inJob();
    ui::MsgBox(!inJob() || m_runDeliveries == 0 ? QStringLiteral("Stampa annullata: non è stato stampato nulla.")
                                    : QStringLiteral("Stampa annullata: il resto della stampa non è stato stampato."),
               ui::Buttons::Ok, ui::Icon::Information);
}

// The PDFs of the items, in order, and which items they hold; the documents of the batch go through
// one conversion. A joined document that the office cannot convert is converted again document by
// document, so that what is missing is named exactly. Nothing when the user cancelled it.
std::optional<PrintSpool::Converted> PrintSpool::pdfsOf(const QList<Item> &items, const QString &folder)
{
    const QList<Unit> joined = this->units(items);
    QList<Unit> units = joined;
    QStringList unitPdfs;
    QList<bool> explained; // a failure of the conversion as a whole says why a unit's PDF is missing
    // Converts the units from `first` on; false when the user cancelled.
    const auto convertFrom = [&](qsizetype first) {
        QDir().mkpath(folder);
        const ConversionResult converted = convert(units.mid(first), folder);
        if (converted.cancelled)
            return false;
        if (!converted.error.isEmpty())
            m_report.failure(converted.error);
        for (qsizetype k = first; k < units.size(); ++k) {
            unitPdfs.append(converted.pdfs.value(k - first));
            explained.append(!converted.error.isEmpty());
        }
        return true;
    };
    bool cancelled = !units.isEmpty() && !convertFrom(0);
    if (!cancelled) {
        for (qsizetype u = 0; u < joined.size(); ++u) {
            if (joined[u].items.size() > 1 && unitPdfs[u].isEmpty() && !explained[u]) {
                for (const qsizetype i : joined[u].items)
                    units.append({items[i].path, {i}});
            }
        }
        cancelled = units.size() > joined.size() && !convertFrom(joined.size());
    }
    for (const Unit &u : joined) {
        if (u.items.size() > 1)
            QFile::remove(u.path);
    }
    if (cancelled)
        return std::nullopt;
    // Each item's own unit: the last that holds it, the one converted alone after a failed join.
    QHash<qsizetype, qsizetype> unitOf;
    for (qsizetype u = 0; u < units.size(); ++u) {
        for (const qsizetype i : units[u].items)
            unitOf.insert(i, u);
    }
    Converted result;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        switch (item.kind) {
        case Item::Kind::Drawn:
            result.pdfs.append(item.path);
            result.out.append(true);
            break;
        case Item::Kind::Failed:
            result.out.append(false);
            break;
        case Item::Kind::Document: {
            const qsizetype u = unitOf.value(i);
            const QString &pdf = unitPdfs[u];
            // Without a reason for the whole batch, this document's own.
            if (pdf.isEmpty() && !explained[u])
                m_report.failure(QStringLiteral("Non è stato possibile convertire in PDF il documento %1.").arg(item.name));
            if (!pdf.isEmpty() && units[u].items.first() == i)
                result.pdfs.append(pdf);
            result.out.append(!pdf.isEmpty());
            break;
        }
        }
    }
    return result;
}

// The PDFs as one, in a temporary file unless there is only one; "" when they cannot be joined.
QString PrintSpool::unite(const QStringList &pdfs)
{
    if (pdfs.size() <= 1)
        return pdfs.value(0);
    const QString united = tempFile(QStringLiteral("j.pdf"));
    const Run unite = run(m_settings.pdfuniteProgram, QStringList(pdfs) << united);
    if (unite.ok)
        return united;
    QFile::remove(united);
    m_report.failure(QStringLiteral("Non è stato possibile unire le pagine da stampare: %1").arg(unite.output));
    return QString();
}

namespace {

// Why the output folder cannot take the PDF, as the user can put it right.
QString whyUnusable(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("è un collegamento a %1, che non si trova").arg(QDir::toNativeSeparators(info.symLinkTarget()));
    if (info.exists() && !info.isDir())
        return QStringLiteral("è un file, non una cartella");
    if (!info.exists())
        return QStringLiteral("non è stato possibile crearla");
    return QStringLiteral("non vi si può scrivere");
}

} // namespace

// Copies the PDF into the output folder under a name of its own; the path there, or "" with why not.
QString PrintSpool::keep(const QString &pdf, const QString &fallbackName, QString &why)
{
    if (QDir().mkpath(m_settings.outputFolder)) {
        for (int tries = 0; tries < 10; ++tries) {
            const QString target = outputName(fallbackName);
            if (QFile::copy(pdf, target))
                return target;
            // Taken meanwhile by another program printing in the same second: the next name.
            if (!QFileInfo::exists(target))
                break;
        }
    }
    why = whyUnusable(m_settings.outputFolder);
    return QString();
}

// Keeps the delivery's PDF and sends it to the printer; whether its sheets came out, as a PDF kept
// or on paper. A folder that cannot keep it does not stop the printer.
bool PrintSpool::send(const QString &pdf, const QString &fallbackName)
{
    const QString folder = QDir::toNativeSeparators(m_settings.outputFolder);
    QString why;
    const QString kept = keep(pdf, fallbackName, why);
    if (!kept.isEmpty())
        m_delivered.append(kept);
    Sent sent = Sent::NoPrinter;
    QString failure;
    if (m_settings.sendToPrinter)
        sent = sendToPrinter(kept.isEmpty() ? pdf : kept,
                             QFileInfo(kept.isEmpty() ? outputName(fallbackName) : kept).completeBaseName(), failure);
    if (kept.isEmpty()) {
        switch (sent) {
        case Sent::ToPrinter:
            m_report.failure(QStringLiteral("La stampa è stata inviata alla stampante, ma non è stato possibile "
                                            "conservarne il PDF nella cartella %1: %2.")
                                 .arg(folder, why));
            break;
        case Sent::NoPrinter:
            m_report.failure(QStringLiteral("Non è stato possibile salvare la stampa nella cartella %1: %2; non c'è "
                                            "una stampante a cui inviarla.")
                                 .arg(folder, why));
            break;
        case Sent::Failed:
            m_report.failure(QStringLiteral("Non è stato possibile né salvare la stampa nella cartella %1 (%2), né "
                                            "inviarla alla stampante: %3")
                                 .arg(folder, why, failure));
            break;
        }
        return sent == Sent::ToPrinter;
    }
    if (sent == Sent::NoPrinter && m_settings.sendToPrinter)
        m_report.savedOnly(kept);
    if (sent == Sent::Failed)
        m_report.failure(QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                                        "stampante: %2")
                             .arg(QDir::toNativeSeparators(kept), failure));
    return true;
}

void PrintSpool::deliver()
{
    if (m_delivering || m_items.isEmpty())
        return;
    m_delivering = true;
    const QList<Item> items = std::exchange(m_items, {});
    if (m_runCancelled) {
        // The user stopped this run: what it still prints is dropped.
        removeFiles(items);
        m_delivering = false;
        return;
    }

    const QString convertFolder = tempFile(QStringLiteral("c"));
    const std::optional<Converted> pdfs = pdfsOf(items, convertFolder);
    if (!pdfs) {
        QDir(convertFolder).removeRecursively();
        cancelled(items);
        m_delivering = false;
        return;
    }
    const QStringList &ready = pdfs->pdfs;
    const Item &first = items.first();
    const QString fallbackName = first.kind == Item::Kind::Drawn ? QStringLiteral("Stampa")
                                                                 : QFileInfo(first.name).completeBaseName();
    const QString united = unite(ready);
    const bool out = !united.isEmpty() && send(united, fallbackName);
    if (out)
        ++m_runDeliveries;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (out && pdfs->out[i])
            m_report.printed(items[i].pupil);
        else
            m_report.notPrinted(items[i].pupil, items[i].name);
    }

    removeFiles(items);
    if (ready.size() > 1)
        QFile::remove(united);
    QDir(convertFolder).removeRecursively();
    m_delivering = false;
    if (!inJob())
        tellReport();
}

} // namespace print
