#include "print/spool/print_spool.h"

#include "platform/ui/dialogs.h"
#include "print/spool/progress_dialog.h"
#include "print/spool/warm_office.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    process.start(program, args);
    Run r;
    if (!process.waitForStarted()) {
        r.output = QStringLiteral("%1 non si avvia: %2").arg(program, process.errorString());
        return r;
    }
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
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
      m_converter(settings.officeProgram)
{
    if (settings.office)
        m_warm = settings.office;
    else if (settings.warmOffice)
        m_warm = std::make_shared<WarmOffice>(orDefault(settings.warmOfficeProgram, WarmOffice::defaultProgram()),
                                              orDefault(settings.officeProfiles, WarmOffice::defaultProfileRoot()));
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

PrintSpool::~PrintSpool()
{
    ui::Dialogs::instance().removeBeforeShowListener(m_listener);
    deliver();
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
        m_runCancelled = false;
        tellWhereSaved();
    }
}

void PrintSpool::tellWhereSaved()
{
    if (m_notPrinted.isEmpty())
        return;
    QStringList paths;
    for (const QString &pdf : std::exchange(m_notPrinted, {}))
        paths.append(QDir::toNativeSeparators(pdf));
    ui::MsgBox(QStringLiteral("Il documento è stato salvato in %1.").arg(paths.join(QStringLiteral(",\n"))),
               ui::Buttons::Ok, ui::Icon::Information);
}

QString PrintSpool::tempFile(const QString &suffix)
{
    return QDir(m_temp.path()).filePath(QStringLiteral("%1%2").arg(++m_counter, 4, 10, QLatin1Char('0')).arg(suffix));
}

QString PrintSpool::newPdfPath()
{
    return tempFile(QStringLiteral("p.pdf"));
}

void PrintSpool::addPdf(const QString &path)
{
    m_items.append({path, true, QString()});
    if (!inJob())
        deliver();
}

void PrintSpool::addDocument(const QByteArray &rtf, const QString &templateName)
{
    const QString path = tempFile(QStringLiteral("d.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        file.remove();
        ui::MsgBox(QStringLiteral("Non è stato possibile preparare la stampa del documento %1.")
                       .arg(templateName),
                   ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    file.close();
    m_items.append({path, false, templateName});
    if (!inJob())
        deliver();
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

QString PrintSpool::sendToPrinter(const QString &pdf, const QString &title, bool &noPrinter)
{
    const Run lpstat = run(m_settings.lpstatProgram, {QStringLiteral("-d")}, true);
    noPrinter = !lpstat.ok || !lpstat.output.contains(QLatin1String("system default destination:"))
                || lpstat.output.startsWith(QLatin1String("no "));
    if (noPrinter)
        return QString();
    QStringList args = {QStringLiteral("-t"), title};
    for (const QString &option : m_printerOptions)
        args << QStringLiteral("-o") << option;
    const Run lp = run(m_settings.lpProgram, args << QStringLiteral("--") << pdf);
    if (lp.ok)
        return QString();
    return QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                          "stampante: %2")
        .arg(QDir::toNativeSeparators(pdf), lp.output);
}

ConversionResult PrintSpool::convert(const QStringList &documents, const QString &folder)
{
    ProgressDialog progress;
    if (m_warm) {
        if (std::optional<ConversionResult> r = m_warm->convert(documents, folder, progress))
            return *r;
    }
    return m_converter.convert(documents, folder, &progress);
}

void PrintSpool::cancelled(const QStringList &files)
{
    for (const QString &f : files)
        QFile::remove(f);
    m_runCancelled = inJob();
    ui::MsgBox(!inJob() || m_runDeliveries == 0 ? QStringLiteral("Stampa annullata: non è stato stampato nulla.")
                                    : QStringLiteral("Stampa annullata: il resto della stampa non è stato stampato."),
               ui::Buttons::Ok, ui::Icon::Information);
}

void PrintSpool::deliver()
{
    if (m_delivering || m_items.isEmpty())
        return;
    m_delivering = true;
    const QList<Item> items = std::exchange(m_items, {});
    QStringList errors;
    QStringList remove;
    if (m_runCancelled) {
        // The user stopped this run: what it still prints is dropped.
        for (const Item &i : items)
            QFile::remove(i.path);
        m_delivering = false;
        return;
    }

    // The documents of the batch go through one LibreOffice process.
    QStringList documents;
    for (const Item &i : items) {
        remove.append(i.path);
        if (!i.isPdf)
            documents.append(i.path);
    }
    QStringList converted;
    const QString convertFolder = tempFile(QStringLiteral("c"));
    if (!documents.isEmpty()) {
        QDir().mkpath(convertFolder);
        const ConversionResult r = convert(documents, convertFolder);
        if (r.cancelled) {
            QDir(convertFolder).removeRecursively();
            cancelled(remove);
            m_delivering = false;
            return;
        }
        converted = r.pdfs;
        if (!r.error.isEmpty())
            errors.append(r.error);
    }

    QStringList pdfs;
    QString fallbackName;
    qsizetype doc = 0;
    for (const Item &i : items) {
        if (fallbackName.isEmpty())
            fallbackName = i.isPdf ? QStringLiteral("Stampa") : QFileInfo(i.name).completeBaseName();
        if (i.isPdf) {
            pdfs.append(i.path);
            continue;
        }
        const QString pdf = converted.value(doc++);
        if (pdf.isEmpty())
            errors.append(QStringLiteral("Non è stato possibile convertire in PDF il documento %1.").arg(i.name));
        else
            pdfs.append(pdf);
    }

    QString joined;
    if (pdfs.size() == 1) {
        joined = pdfs.first();
    } else if (pdfs.size() > 1) {
        joined = tempFile(QStringLiteral("j.pdf"));
        remove.append(joined);
        const Run unite = run(m_settings.pdfuniteProgram, QStringList(pdfs) << joined);
        if (!unite.ok) {
            errors.append(QStringLiteral("Non è stato possibile unire le pagine da stampare: %1").arg(unite.output));
            joined.clear();
        }
    }

    if (!joined.isEmpty()) {
        const QString target = outputName(fallbackName);
        if (!QDir().mkpath(m_settings.outputFolder) || !QFile::copy(joined, target)) {
            errors.append(QStringLiteral("Non è stato possibile salvare la stampa nella cartella %1.")
                              .arg(QDir::toNativeSeparators(m_settings.outputFolder)));
        } else {
            m_delivered.append(target);
            ++m_runDeliveries;
            if (m_settings.sendToPrinter) {
                bool noPrinter = false;
                const QString failure = sendToPrinter(target, QFileInfo(target).completeBaseName(), noPrinter);
                if (!failure.isEmpty())
                    errors.append(failure);
                if (noPrinter)
                    m_notPrinted.append(target);
            }
        }
    }

    for (const QString &f : remove)
        QFile::remove(f);
    QDir(convertFolder).removeRecursively();

    if (!errors.isEmpty())
        ui::MsgBox(errors.join(QLatin1Char('\n')), ui::Buttons::Ok, ui::Icon::Critical);
    m_delivering = false;
    if (!inJob())
        tellWhereSaved();
}

} // namespace print
