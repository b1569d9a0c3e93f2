#include "print/spool/print_spool.h"

#include "platform/ui/dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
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

} // namespace

PrintSpool::PrintSpool(const SpoolSettings &settings)
    : m_settings(settings),
      m_temp(QDir::temp().filePath(QStringLiteral("schede-stampa-XXXXXX"))),
      m_converter(settings.officeProgram)
{
    m_listener = ui::Dialogs::instance().addBeforeShowListener([this] { deliver(); });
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

void PrintSpool::beginJob(const QString &document, const QString &className)
{
    if (m_depth++ == 0) {
        m_document = document;
        m_class = className;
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
    }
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

QString PrintSpool::sendToPrinter(const QString &pdf, const QString &title)
{
    const Run lpstat = run(m_settings.lpstatProgram, {QStringLiteral("-d")}, true);
    if (!lpstat.ok || !lpstat.output.contains(QLatin1String("system default destination:"))
        || lpstat.output.startsWith(QLatin1String("no ")))
        return QString();
    const Run lp = run(m_settings.lpProgram, {QStringLiteral("-t"), title, QStringLiteral("--"), pdf});
    if (lp.ok)
        return QString();
    return QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                          "stampante: %2")
        .arg(QDir::toNativeSeparators(pdf), lp.output);
}

void PrintSpool::deliver()
{
    if (m_delivering || m_items.isEmpty())
        return;
    m_delivering = true;
    const QList<Item> items = std::exchange(m_items, {});
    QStringList errors;
    QStringList remove;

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
        const OfficeConverter::Result r = m_converter.convert(documents, convertFolder);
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
            if (m_settings.sendToPrinter) {
                const QString failure = sendToPrinter(target, QFileInfo(target).completeBaseName());
                if (!failure.isEmpty())
                    errors.append(failure);
            }
        }
    }

    for (const QString &f : remove)
        QFile::remove(f);
    QDir(convertFolder).removeRecursively();

    if (!errors.isEmpty())
        ui::MsgBox(errors.join(QLatin1Char('\n')), ui::Buttons::Ok, ui::Icon::Critical);
    m_delivering = false;
}

} // namespace print
