#include "print/spool/print_spool.h"

#include "platform/ui/dialogs.h"
#include "platform/word/rtf_join.h"
#include "print/spool/process_group.h"
#include "print/spool/progress_dialog.h"
#include "print/spool/warm_office.h"
#include "print/word_pages/significato_segnalibri.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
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

// The bookmark that marks where the document of item `i` begins in a joined document.
QByteArray partMark(qsizetype i)
{
    return "SchedeParte" + QByteArray::number(i);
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

// The sentence of a job sent that has not printed yet: the printer's name, and what keeps it.
QString notYetOut(const QString &printerName, const QString &words)
{
    return QStringLiteral("La stampa è stata inviata alla stampante %1, ma non è ancora uscita: %2").arg(printerName, words);
}

// A sentence about a delivery, with where its PDF was kept when it was.
QString withPdf(const QString &text, const QString &kept)
{
    return kept.isEmpty() ? text
                          : QStringLiteral("%1 Il documento è stato salvato in %2.").arg(text, QDir::toNativeSeparators(kept));
}

// A note's text, which follows the pupil's name ("Rossi Bo: la prima…"), or begins the sentence.
QString sentence(const QString &pupil, QString text)
{
    if (pupil.isEmpty() && !text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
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

void PrintSpool::beginJob(const QString &document, const QString &className, Sides sides)
{
    if (m_depth++ == 0) {
        m_document = document;
        m_class = className;
        m_sides = sides;
        m_runDeliveries = 0;
        m_runCancelled = false;
        m_printSystemSilent = false; // asked afresh, whatever the last run met
        m_notSentParts.clear();
        m_runPupils = 0;
        m_partAdded = m_partNotOut = m_partNotSent = false;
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
        m_sides = Sides::OneSided;
        m_pupil.clear();
        m_runCancelled = false;
        tellReport();
        tellFound();
    }
}

void PrintSpool::setPupil(const QString &pupil)
{
    m_pupil = pupil;
    ++m_part;
    ++m_runPupils;
    m_partAdded = m_partNotOut = m_partNotSent = false;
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
    m_partAdded = m_partAdded || item.part == m_part;
    m_items.append(item);
    if (!inJob())
        deliver();
}

void PrintSpool::addPdf(const QString &path)
{
    add({Item::Kind::Drawn, path, QString(), m_pupil, m_part});
}

void PrintSpool::addDocument(const QByteArray &rtf, const QString &templateName)
{
    const QString path = tempFile(QStringLiteral("d.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        file.remove();
        m_report.failure(QStringLiteral("Non è stato possibile preparare la stampa del documento %1.").arg(templateName));
        add({Item::Kind::Failed, QString(), templateName, m_pupil, m_part});
        return;
    }
    file.close();
    add({Item::Kind::Document, path, templateName, m_pupil, m_part});
}

void PrintSpool::valuesWithoutPlace(const QString &templateName, const QList<QPair<QString, QString>> &missing,
                                    const QList<QPair<QString, QString>> &written)
{
    const ValoriSenzaPosto lost = DescriviSenzaPosto(templateName, missing, written);
    if (!lost.isEmpty())
        m_report.noPlace(m_pupil, templateName, lost.segnalibri, lost.voci, false);
    if (!inJob())
        tellReport();
}

void PrintSpool::withheld(const QString &templateName, const QList<QPair<QString, QString>> &missing,
                          const QList<QPair<QString, QString>> &written)
{
    ValoriSenzaPosto lost = DescriviSenzaPosto(templateName, missing, written);
    // Bookmarks the shipped template has not either: a template of the school's own. Named with
    // their values, since the document did not print for them.
    if (lost.isEmpty())
        for (const auto &[bookmark, text] : missing) {
            lost.segnalibri << bookmark;
            lost.voci << QStringLiteral("«%1»").arg(word::firstWords(text));
        }
    m_report.noPlace(m_pupil, templateName, lost.segnalibri, lost.voci, true);
    add({Item::Kind::Failed, QString(), templateName, m_pupil, m_part});
}

void PrintSpool::templateFailed(const QString &templateName, const QString &message)
{
    m_report.failure(message);
    add({Item::Kind::Failed, QString(), templateName, m_pupil, m_part});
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

// Sends the PDF to the default printer as jobs of one paper each, once the printer said it can print
// them as asked; a print system that does not answer is asked no more in the run, so that nothing
// reaches the printer later than the user was told. After the last job, the queue and the job are
// looked at once; after a run's last job, a job that neither printed nor waits in a stopped queue or
// held is left to a watch (watchPrinter).
PrintSpool::Printed PrintSpool::sendToPrinter(const QString &pdf, const QString &title)
{
    const QString silent = QStringLiteral("il sistema di stampa non risponde.");
    if (m_printSystemSilent)
        return Printed::failed(silent);
    auto cups = std::make_unique<printer::PrintSystem>();
    switch (cups->findDefaultPrinter()) {
    case printer::PrintSystem::Reply::Ok:
        break;
    case printer::PrintSystem::Reply::NoAnswer:
        m_printSystemSilent = true;
        return Printed::failed(silent);
    default:
        return {Printed::Kind::NoPrinter};
    }
    QString why;
    const std::optional<PdfPages> pages = readPdfPages(m_settings.pdfinfoProgram, pdf, false, why);
    if (!pages)
        return Printed::failed(QStringLiteral("non è stato possibile contarne le pagine: %1").arg(why));
    const QList<PrinterJob> jobs = printerJobs(pages->sizes, m_sides);
    if (const QString lacks = lacking(*cups, jobs); !lacks.isEmpty())
        return Printed::failed(lacks);
    for (const PrinterJob &job : jobs) {
        QString part = pdf;
        if (jobs.size() > 1) {
            part = tempFile(QStringLiteral("s.pdf"));
            const ProgramRun parted = runProgram(m_settings.qpdfProgram,
                                                 qpdfPagesArguments({{pdf, job.first, job.count}}, part));
            if (!parted.ok) {
                QFile::remove(part);
                return Printed::failed(
                    QStringLiteral("non è stato possibile dividerla per formato di carta: %1").arg(parted.output));
            }
        }
        const printer::PrintSystem::Reply reply = cups->send(part, title, job.ticket);
        if (part != pdf)
            QFile::remove(part);
        if (reply == printer::PrintSystem::Reply::Ok)
            continue;
        m_printSystemSilent = cups->silent();
        const bool unconfirmed = reply == printer::PrintSystem::Reply::Unconfirmed;
        const int firstNotSent = unconfirmed ? job.first + job.count : job.first;
        const QString notSent =
            firstNotSent > 1 && firstNotSent <= pages->sizes.size()
                ? QStringLiteral(" Le pagine dalla %1 in poi non sono state inviate.").arg(firstNotSent)
                : QString();
        if (unconfirmed)
            return {Printed::Kind::ToPrinter, QString(),
                    QStringLiteral("La stampa è stata inviata alla stampante %1, ma il sistema di stampa ha smesso di "
                                   "rispondere prima di confermare di averla avviata: potrebbe uscire quando tornerà a "
                                   "rispondere; se non esce, stamparla di nuovo.%2")
                        .arg(cups->printerName(), notSent),
                    false};
        return Printed::failed((m_printSystemSilent ? silent : cups->why()) + notSent);
    }
    const std::optional<printer::QueueState> now = cups->lastJob();
    m_printSystemSilent = cups->silent();
    Printed printed{Printed::Kind::ToPrinter};
    // Started, and then not a word: whether it prints is not known.
    if (m_printSystemSilent) {
        printed.out = false;
        printed.held = QStringLiteral("La stampa è stata inviata alla stampante %1, ma il sistema di stampa ha smesso di "
                                      "rispondere subito dopo averla avviata: potrebbe uscire quando tornerà a "
                                      "rispondere; se non esce, stamparla di nuovo.")
                           .arg(cups->printerName());
        return printed;
    }
    if (!now)
        return printed;
    printed.out = !now->stopped;
    if (const QString words = printer::waitingWords(*now); !words.isEmpty())
        printed.held = notYetOut(cups->printerName(), words);
    else if (!inJob())
        printed.watch = std::move(cups);
    return printed;
}

// A message of its own for what the watch of a run's last job finds, naming the printer and the PDF:
// at once, or after the run under way then, so that it is never taken for that run's.
void PrintSpool::watchPrinter(std::unique_ptr<printer::PrintSystem> cups, const QString &kept)
{
    std::erase_if(m_watches, [](const std::unique_ptr<printer::PrinterWatch> &w) { return w->over(); });
    const QString name = cups->printerName();
    m_watches.push_back(std::make_unique<printer::PrinterWatch>(
        std::move(cups), printer::PrintSystem::PrinterWaitMs, [this, name, kept](const QString &words) {
            m_found.append(withPdf(notYetOut(name, words), kept));
            tellFound();
        }));
}

bool PrintSpool::watching() const
{
    return std::any_of(m_watches.begin(), m_watches.end(),
                       [](const std::unique_ptr<printer::PrinterWatch> &w) { return !w->over(); });
}

void PrintSpool::tellFound()
{
    if (inJob() || m_delivering)
        return;
    for (const QString &found : std::exchange(m_found, {}))
        ui::MsgBox(found, ui::Buttons::Ok, ui::Icon::Warning);
}

SheetsOut PrintSpool::beforePrompt(Prompt prompt)
{
    deliver();
    if (m_runCancelled)
        return SheetsOut::RunStops;
    const QString printerReady = QStringLiteral(" Stampare di nuovo quando la stampante sarà pronta.");
    // A classmate's pages that went with them: named for him.
    const QHash<int, QString> classmates = std::exchange(m_notSentParts, {});
    QList<int> parts = classmates.keys();
    std::sort(parts.begin(), parts.end());
    for (const int part : parts)
        addNote(classmates.value(part), QString(),
                sentence(classmates.value(part), QStringLiteral("le ultime pagine inviate alla stampante non ne sono "
                                                                "uscite.")
                                                     + printerReady));
    // The printer's side first: the next pupils' pages would not go out either.
    const bool printerFailed = !classmates.isEmpty() || (prompt != Prompt::NextCard && m_partNotSent);
    if (prompt == Prompt::NextCard || (!m_partNotSent && !m_partNotOut))
        return printerFailed ? SheetsOut::RunStops : SheetsOut::Out;
    const bool sheet = prompt == Prompt::SheetBack;
    const QString text =
        m_partNotSent
            ? (sheet ? QStringLiteral("la prima facciata del foglio non è uscita dalla stampante: per questo non è stato "
                                      "chiesto di rimettere il foglio nel cassetto, e l'altra facciata non è stata "
                                      "inviata.")
                     : QStringLiteral("le pagine 1 e 3 non sono uscite dalla stampante: per questo non è stato chiesto di "
                                      "rimettere i fogli nella stampante, e le pagine 2 e 4 non sono state inviate."))
                  + printerReady
            : (sheet ? QStringLiteral("la prima facciata del foglio non è stata stampata per intero: per questo non è "
                                      "stato chiesto di rimettere il foglio nel cassetto, e l'altra facciata non è stata "
                                      "stampata.")
                     : QStringLiteral("le pagine 1 e 3 non sono state stampate per intero: per questo non è stato chiesto "
                                      "di rimettere i fogli nella stampante, e le pagine 2 e 4 non sono state stampate."));
    addNote(m_pupil, QString(), sentence(m_pupil, text));
    return printerFailed ? SheetsOut::RunStops : SheetsOut::CardNotOut;
}

void PrintSpool::classRunStopped(const QStringList &following)
{
    if (m_runCancelled || m_runPupils == 0 || (m_runPupils == 1 && !m_partAdded))
        return;
    QStringList pupils = following;
    if (!m_partAdded && !m_pupil.isEmpty())
        pupils.prepend(m_pupil);
    m_report.notReached(pupils);
}

namespace {

// The progress of the documents the user printed, while the office converts them joined.
class PartsProgress : public ConversionProgress {
public:
    PartsProgress(ConversionProgress &shown, QList<int> finishedBefore, int total)
        : m_shown(shown), m_before(std::move(finishedBefore)), m_total(total)
    {
    }
    bool update(int done, int) override { return m_shown.update(m_before.value(done), m_total); }

private:
    ConversionProgress &m_shown;
    QList<int> m_before; // the documents finished before each unit, and after the last
    int m_total;
};

// The most documents a piece is joined from after `failed` failed: half as many, down to one.
int halfOf(const QList<qsizetype> &failed)
{
    return int((failed.size() + 1) / 2);
}

} // namespace

// Converts the units, of a delivery of `total` documents of which `finished` are done with.
ConversionResult PrintSpool::convert(const QList<Unit> &units, const QString &folder, ConversionProgress &shown,
                                     int finished, int total)
{
    QStringList documents;
    QList<int> parts;
    QList<int> before = {finished};
    for (const Unit &u : units) {
        documents.append(u.path);
        parts.append(int(u.items.size()));
        before.append(before.last() + parts.last());
    }
    PartsProgress progress(shown, before, total);
    if (m_warm) {
        if (std::optional<ConversionResult> r = m_warm->convert(documents, folder, progress, parts))
            return *r;
    }
    return m_converter.convert(documents, folder, &progress, parts);
}

// The documents (of the items) as the office is to convert them: each run of them joined into one as
// far as they join, at most `atMost`. Anything printed between two documents ends a run (drawn pages,
// documents converted already), so that the pages keep their order. With `markParts` each document
// after a joined one's first is marked where it begins (partMark), for its pages to be told.
QList<PrintSpool::Unit> PrintSpool::units(const QList<Item> &items, const QList<qsizetype> &documents, int atMost,
                                          bool markParts)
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
    qsizetype previous = -1;
    for (const qsizetype i : documents) {
        const bool apart = std::any_of(items.begin() + previous + 1, items.begin() + i,
                                       [](const Item &between) { return between.kind != Item::Kind::Failed; });
        previous = i;
        if (apart)
            endRun();
        // Not read when nothing is to be joined: "" joins nothing.
        QFile file(items[i].path);
        const QByteArray rtf = atMost > 1 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (run.size() >= atMost || (!run.isEmpty() && !join->add(rtf, markParts ? partMark(i) : QByteArray())))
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

// The PDFs of the items, in order, and which items they hold; nothing when the user cancelled.
//
// The documents go to the office in pieces of consecutive documents joined, at most `joinAtMost`.
// When a piece fails (the office died under it, took longer than its limit and was ended, or could
// not read it joined), that piece and every one after it not yet converted are cut again, at most
// half as large, down to one document alone, and go to an office started afresh if the last one
// failed: a failure costs no document. A document alone that the office fails under twice is
// missing, with why, as is one it cannot read; after two lost in a row to failures, with nothing
// converted between, the office is given up and the rest is missing. What came out is delivered,
// and the run's report names exactly what did not.
std::optional<PrintSpool::Converted> PrintSpool::pdfsOf(const QList<Item> &items, const QString &folder)
{
    QList<qsizetype> waiting; // the documents neither converted nor given up, in order
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].kind == Item::Kind::Document)
            waiting.append(i);
    }
    const int total = int(waiting.size());
    QHash<qsizetype, QString> pdfFrom; // a converted piece's PDF, by each of its items
    QSet<qsizetype> out;               // the items in those PDFs
    QHash<qsizetype, int> failedAlone; // how often the office failed under an item converted alone
    Converted result;
    int atMost = m_settings.joinAtMost;
    int lostInARow = 0;
    ProgressDialog shown;
    if (!waiting.isEmpty())
        QDir().mkpath(folder);
    while (!waiting.isEmpty()) {
        const QList<Unit> pieces = units(items, waiting, atMost, twoSided());
        const ConversionResult converted = convert(pieces, folder, shown, total - int(waiting.size()), total);
        for (const Unit &u : pieces) {
            if (u.items.size() > 1)
                QFile::remove(u.path);
        }
        if (converted.cancelled)
            return std::nullopt;
        const auto drop = [&](const Unit &u) {
            for (const qsizetype i : u.items)
                waiting.removeOne(i);
        };
        const bool failed = converted.failedAt >= 0;
        // A converter that gave up says why what it left is missing.
        const bool gaveUp = !failed && !converted.error.isEmpty();
        if (gaveUp)
            m_report.failure(converted.error);
        for (qsizetype k = 0; k < (failed ? converted.failedAt : pieces.size()); ++k) {
            const Unit &u = pieces[k];
            QString pdf = converted.pdfs.value(k);
            // A joined document whose parts cannot be told apart goes again as one that did not join.
            if (!pdf.isEmpty() && twoSided() && u.items.size() > 1 && !tellParts(u, pdf, result)) {
                QFile::remove(pdf);
                pdf.clear();
            }
            if (!pdf.isEmpty()) {
                for (const qsizetype i : u.items) {
                    pdfFrom.insert(i, pdf);
                    out.insert(i);
                }
                drop(u);
                lostInARow = 0;
            } else if (u.items.size() > 1 && !gaveUp) {
                atMost = std::min(atMost, halfOf(u.items)); // the office could not read them joined
            } else {
                if (!gaveUp)
                    m_report.failure(QStringLiteral("Non è stato possibile convertire in PDF il documento %1.")
                                         .arg(items[u.items.first()].name));
                drop(u);
            }
        }
        if (!failed)
            continue;
        const Unit &under = pieces[converted.failedAt];
        atMost = std::min(atMost, halfOf(under.items));
        if (under.items.size() > 1 || ++failedAlone[under.items.first()] < 2)
            continue;
        m_report.failure(QStringLiteral("%1, anche dopo essere stato riavviato.").arg(converted.error));
        drop(under);
        // An office that fails whatever it is given is not given the rest.
        if (++lostInARow == 2)
            waiting.clear();
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        const QString pdf = item.kind == Item::Kind::Drawn ? item.path : pdfFrom.value(i);
        // The items of a joined document are in its one PDF.
        if (!pdf.isEmpty() && (result.pdfs.isEmpty() || result.pdfs.last() != pdf))
            result.pdfs.append(pdf);
        result.itemPdfs.append(pdf);
        result.out.append(item.kind == Item::Kind::Drawn || out.contains(i));
    }
    return result;
}

void PrintSpool::unitingFailed(const QString &why)
{
    m_report.failure(QStringLiteral("Non è stato possibile unire le pagine da stampare: %1").arg(why));
}

// The PDFs as one, in a temporary file unless there is only one; "" when they cannot be joined.
QString PrintSpool::unite(const QStringList &pdfs)
{
    if (pdfs.size() <= 1)
        return pdfs.value(0);
    const QString united = tempFile(QStringLiteral("j.pdf"));
    const ProgramRun unite = runProgram(m_settings.pdfuniteProgram, QStringList(pdfs) << united);
    if (unite.ok)
        return united;
    QFile::remove(united);
    unitingFailed(unite.output);
    return QString();
}

bool PrintSpool::twoSided() const
{
    return m_sides == Sides::TwoSided;
}

// Reads from the PDF of a joined document the pages of each of its parts, by the marks they begin
// with; false, telling nothing, when a mark is missing or out of order.
bool PrintSpool::tellParts(const Unit &unit, const QString &pdf, Converted &converted)
{
    QString why;
    const std::optional<PdfPages> read = readPdfPages(m_settings.pdfinfoProgram, pdf, true, why);
    if (!read)
        return false;
    QList<int> firsts = {1};
    for (qsizetype k = 1; k < unit.items.size(); ++k) {
        const int first = read->destinations.value(QString::fromLatin1(partMark(unit.items[k])), 0);
        if (first <= firsts.last())
            return false;
        firsts.append(first);
    }
    const int total = int(read->sizes.size());
    if (firsts.last() > total)
        return false;
    firsts.append(total + 1);
    for (qsizetype k = 0; k < unit.items.size(); ++k)
        converted.pages.insert(unit.items[k], {pdf, firsts[k], firsts[k + 1] - firsts[k]});
    converted.read.insert(pdf, *read);
    return true;
}

// The delivery's pages for a printer that prints both sides of the sheet, in a temporary file: each
// pupil's part begins on the front of a sheet, a blank page after an odd number of pages; a part
// longer than the sheet is named in the report. "" when the pages cannot be laid out so.
QString PrintSpool::sheets(const QList<Item> &items, const Converted &converted)
{
    QHash<QString, PdfPages> read = converted.read;
    const auto pagesOf = [&](const QString &pdf) -> const PdfPages * {
        if (!read.contains(pdf)) {
            QString why;
            std::optional<PdfPages> p = readPdfPages(m_settings.pdfinfoProgram, pdf, false, why);
            if (!p) {
                m_report.failure(QStringLiteral("Non è stato possibile contare le pagine da stampare: %1").arg(why));
                return nullptr;
            }
            read.insert(pdf, *p);
        }
        return &read[pdf];
    };
    QList<PageRange> ranges;
    QHash<QString, QString> blanks; // a blank page's PDF by its size
    qsizetype i = 0;
    while (i < items.size()) {
        const int part = items[i].part;
        int count = 0;
        QSizeF last;
        QString document;
        for (; i < items.size() && items[i].part == part; ++i) {
            const QString &pdf = converted.itemPdfs[i];
            if (pdf.isEmpty())
                continue;
            const PdfPages *p = pagesOf(pdf);
            if (!p)
                return QString();
            const PageRange range = converted.pages.value(i, {pdf, 1, int(p->sizes.size())});
            if (range.count == 0)
                continue;
            ranges.append(range);
            count += range.count;
            last = p->sizes.value(range.first + range.count - 2);
            if (document.isEmpty())
                document = items[i].name;
        }
        if (count > 2)
            m_report.longerThanSheet(items[i - 1].pupil, count, document);
        if (count % 2 == 0)
            continue;
        const QString key = QStringLiteral("%1x%2").arg(last.width()).arg(last.height());
        if (!blanks.contains(key)) {
            const QString blank = tempFile(QStringLiteral("b.pdf"));
            if (!writeBlankPage(blank, last)) {
                m_report.failure(QStringLiteral("Non è stato possibile preparare le pagine bianche tra un alunno e l'altro."));
                return QString();
            }
            blanks.insert(key, blank);
        }
        ranges.append({blanks.value(key), 1, 1});
    }
    if (ranges.isEmpty())
        return QString(); // nothing came out, as the report says
    const QString united = tempFile(QStringLiteral("j.pdf"));
    const ProgramRun laid = runProgram(m_settings.qpdfProgram, qpdfPagesArguments(ranges, united));
    for (const QString &blank : blanks)
        QFile::remove(blank);
    if (laid.ok)
        return united;
    QFile::remove(united);
    unitingFailed(laid.output);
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
// or on paper, and (`wentOut`) whether they went where they should: to a printer that took them into
// a queue that is not stopped, or, with no printer to send them to, into the output folder. A folder
// that cannot keep it does not stop the printer.
bool PrintSpool::send(const QString &pdf, const QString &fallbackName, bool &wentOut)
{
    const QString folder = QDir::toNativeSeparators(m_settings.outputFolder);
    QString why;
    const QString kept = keep(pdf, fallbackName, why);
    if (!kept.isEmpty())
        m_delivered.append(kept);
    Printed printed{Printed::Kind::NoPrinter};
    if (m_settings.sendToPrinter)
        printed = sendToPrinter(kept.isEmpty() ? pdf : kept,
                                QFileInfo(kept.isEmpty() ? outputName(fallbackName) : kept).completeBaseName());
    wentOut = printed.out && (printed.kind == Printed::Kind::ToPrinter || !kept.isEmpty());
    if (!printed.held.isEmpty())
        m_report.failure(withPdf(printed.held, kept));
    if (printed.watch)
        watchPrinter(std::move(printed.watch), kept);
    if (kept.isEmpty()) {
        switch (printed.kind) {
        case Printed::Kind::ToPrinter:
            m_report.failure(QStringLiteral("La stampa è stata inviata alla stampante, ma non è stato possibile "
                                            "conservarne il PDF nella cartella %1: %2.")
                                 .arg(folder, why));
            break;
        case Printed::Kind::NoPrinter:
            m_report.failure(QStringLiteral("Non è stato possibile salvare la stampa nella cartella %1: %2; non c'è "
                                            "una stampante a cui inviarla.")
                                 .arg(folder, why));
            break;
        case Printed::Kind::Failed:
            m_report.failure(QStringLiteral("Non è stato possibile né salvare la stampa nella cartella %1 (%2), né "
                                            "inviarla alla stampante: %3")
                                 .arg(folder, why, printed.why));
            break;
        }
        return printed.kind == Printed::Kind::ToPrinter;
    }
    if (printed.kind == Printed::Kind::NoPrinter && m_settings.sendToPrinter)
        m_report.savedOnly(kept);
    if (printed.kind == Printed::Kind::Failed)
        m_report.failure(QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                                        "stampante: %2")
                             .arg(QDir::toNativeSeparators(kept), printed.why));
    return true;
}

void PrintSpool::deliver()
{
    if (m_delivering || m_items.isEmpty())
        return;
    m_delivering = true;
    deliver(std::exchange(m_items, {}));
    m_delivering = false;
    if (!inJob()) {
        m_printSystemSilent = false; // the run is over: the next asks again
        tellReport();
        tellFound();
    }
}

void PrintSpool::deliver(const QList<Item> &items)
{
    if (m_runCancelled) {
        // The user stopped this run: what it still prints is dropped.
        removeFiles(items);
        return;
    }

    const QString convertFolder = tempFile(QStringLiteral("c"));
    const std::optional<Converted> pdfs = pdfsOf(items, convertFolder);
    if (!pdfs) {
        QDir(convertFolder).removeRecursively();
        cancelled(items);
        return;
    }
    const QStringList &ready = pdfs->pdfs;
    const Item &first = items.first();
    const QString fallbackName = first.kind == Item::Kind::Drawn ? QStringLiteral("Stampa")
                                                                 : QFileInfo(first.name).completeBaseName();
    const QString united = twoSided() ? sheets(items, *pdfs) : unite(ready);
    bool wentOut = false;
    const bool out = !united.isEmpty() && send(united, fallbackName, wentOut);
    if (out)
        ++m_runDeliveries;
    // Pages that did not go out with their delivery, and documents that did not come out, by whose
    // they are: the pupil named last's, or a classmate's.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool notSent = pdfs->out[i] && !(out && wentOut);
        if (items[i].part == m_part) {
            m_partNotOut = m_partNotOut || !pdfs->out[i];
            m_partNotSent = m_partNotSent || notSent;
        } else if (notSent && inJob()) {
            m_notSentParts.insert(items[i].part, items[i].pupil);
        }
        if (out && pdfs->out[i])
            m_report.printed(items[i].pupil);
        else
            m_report.notPrinted(items[i].pupil, items[i].name);
    }

    removeFiles(items);
    if (!united.isEmpty() && !ready.contains(united))
        QFile::remove(united);
    QDir(convertFolder).removeRecursively();
}

} // namespace print
