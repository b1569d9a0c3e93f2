#include "platform/printer/print_system.h"

#include "platform/printer/device_probe.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <unistd.h>

namespace printer {

namespace {

// A job attribute of the program's own: while a job is being sent, who sends it ("pid@host"); once
// the print system has it whole and started, Sent. A held job still naming a sender that is gone
// was left by a run the print system stopped answering.
const char *const Sender = "schede-invio";
const char *const Sent = "inviato";

QString thisSender()
{
    return QStringLiteral("%1@%2").arg(::getpid()).arg(QSysInfo::machineHostName());
}

// Whether a job marked by that sender was left by it: sent from this machine by this program, which
// has no job under way, or by one that no longer runs.
bool leftBy(const QString &sender)
{
    const qsizetype at = sender.indexOf(QLatin1Char('@'));
    bool number = false;
    const pid_t pid = pid_t(sender.left(at).toInt(&number));
    if (at < 0 || !number || sender.mid(at + 1) != QSysInfo::machineHostName())
        return false;
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

QString text(ipp_t *attributes, const char *name)
{
    ipp_attribute_t *a = attributes ? ippFindAttribute(attributes, name, IPP_TAG_ZERO) : nullptr;
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)) : QString();
}

int integer(ipp_t *attributes, const char *name)
{
    ipp_attribute_t *a = attributes ? ippFindAttribute(attributes, name, IPP_TAG_ZERO) : nullptr;
    return a ? ippGetInteger(a, 0) : 0;
}

// The keywords of an attribute but "none".
QStringList keywords(ipp_t *attributes, const char *name)
{
    QStringList out;
    ipp_attribute_t *a = attributes ? ippFindAttribute(attributes, name, IPP_TAG_KEYWORD) : nullptr;
    for (int i = 0; a && i < ippGetCount(a); ++i)
        if (const QString k = QString::fromUtf8(ippGetString(a, i, nullptr)); k != QLatin1String("none"))
            out.append(k);
    return out;
}

std::optional<bool> contains(ipp_t *attributes, const char *name, const QString &value)
{
    ipp_attribute_t *a = attributes ? ippFindAttribute(attributes, name, IPP_TAG_ZERO) : nullptr;
    if (!a)
        return std::nullopt;
    return ippContainsString(a, value.toUtf8().constData()) != 0;
}

// The IPP status of a request refused over HTTP alone.
ipp_status_t httpRefusal(http_status_t status)
{
    switch (status) {
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
        return IPP_STATUS_ERROR_NOT_AUTHENTICATED;
    case HTTP_STATUS_FORBIDDEN:
        return IPP_STATUS_ERROR_FORBIDDEN;
    case HTTP_STATUS_NOT_FOUND:
        return IPP_STATUS_ERROR_NOT_FOUND;
    default:
        return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    }
}

void addJob(ipp_t *request, const QByteArray &printerUri, int job)
{
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
}

} // namespace

QString mediaOf(const QSizeF &points)
{
    // Hundredths of a millimetre, the narrow side first as the names have them.
    const int a = qRound(points.width() * 2540 / 72);
    const int b = qRound(points.height() * 2540 / 72);
    pwg_media_t *media = pwgMediaForSize(std::min(a, b), std::max(a, b));
    return media ? QString::fromLatin1(media->pwg) : QString();
}

QString paperName(const QString &media)
{
    pwg_media_t *m = pwgMediaForPWG(media.toLatin1().constData());
    return m && m->ppd ? QString::fromLatin1(m->ppd) : media;
}

PrintSystem::PrintSystem(int waitMs) : m_waitMs(waitMs) {}

PrintSystem::~PrintSystem()
{
    ippDelete(m_abilities);
    if (m_http)
        httpClose(m_http);
}

int PrintSystem::giveUp(http_t *, void *self)
{
    static_cast<PrintSystem *>(self)->m_noAnswer = true;
    return 0;
}

bool PrintSystem::connect()
{
    if (m_http)
        return !m_noAnswer;
    // A print system that wants a password is told none, never asked on a terminal nobody sees.
    cupsSetPasswordCB2(noPassword, nullptr);
    errno = 0;
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, m_waitMs, nullptr);
    if (!m_http) {
        m_noAnswer = errno == ETIMEDOUT;
        return false;
    }
    httpSetTimeout(m_http, m_waitMs / 1000.0, giveUp, this);
    m_local = httpAddrLocalhost(httpGetAddress(m_http)) != 0;
    return true;
}

// Sends a request, with the document when there is one, and reads the answer, each step once, so
// that nothing is sent again on a connection that did not answer (as the library's own requests
// may). Null when it was refused (m_refusal) or not answered; after one that was not, no request
// is made.
ipp_t *PrintSystem::ask(ipp_t *request, const char *resource, const QByteArray *document)
{
    ipp_t *answer = nullptr;
    http_status_t status = HTTP_STATUS_ERROR;
    m_asked.start();
    if (!m_noAnswer) {
        const size_t length = ippLength(request) + (document ? size_t(document->size()) : 0);
        status = cupsSendRequest(m_http, request, resource, length);
        for (qsizetype at = 0; status == HTTP_STATUS_CONTINUE && document && at < document->size(); at += 64 * 1024) {
            const qsizetype size = std::min<qsizetype>(64 * 1024, document->size() - at);
            status = cupsWriteRequestData(m_http, document->constData() + at, size_t(size));
        }
        if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK) {
            answer = cupsGetResponse(m_http, resource);
            status = answer ? HTTP_STATUS_OK : httpGetStatus(m_http);
        }
    }
    ippDelete(request);
    if (answer && ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING) {
        m_refusal = ippGetStatusCode(answer);
        ippDelete(answer);
        return nullptr;
    }
    if (!answer && !m_noAnswer) {
        if (status >= HTTP_STATUS_MULTIPLE_CHOICES)
            m_refusal = httpRefusal(status);
        else
            m_noAnswer = true;
    }
    return answer;
}

ipp_t *PrintSystem::printerAttributes(const char *const *names, int count)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, m_uri.toUtf8().constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, names);
    return ask(request, "/");
}

ipp_t *PrintSystem::jobAttributes(int job, const char *const *names, int count)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    addJob(request, m_uri.toUtf8(), job);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, names);
    return ask(request, "/");
}

void PrintSystem::cancel(int job)
{
    ipp_t *request = ippNewRequest(IPP_OP_CANCEL_JOB);
    addJob(request, m_uri.toUtf8(), job);
    ippDelete(ask(request, "/jobs/"));
}

void PrintSystem::cancelLeftJobs()
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    static const char *const wanted[] = {"job-id", "job-state", Sender};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t *jobs = ask(request, "/");
    QList<int> left;
    int id = 0;
    int state = 0;
    QString sender;
    // The jobs come one after another, each closed by an attribute without a name.
    for (ipp_attribute_t *a = ippFirstAttribute(jobs);; a = ippNextAttribute(jobs)) {
        const char *name = a ? ippGetName(a) : nullptr;
        if (!name) {
            if (id > 0 && state == IPP_JSTATE_HELD && leftBy(sender))
                left.append(id);
            id = state = 0;
            sender.clear();
            if (!a)
                break;
        } else if (!strcmp(name, "job-id")) {
            id = ippGetInteger(a, 0);
        } else if (!strcmp(name, "job-state")) {
            state = ippGetInteger(a, 0);
        } else if (!strcmp(name, Sender)) {
            sender = QString::fromUtf8(ippGetString(a, 0, nullptr));
        }
    }
    ippDelete(jobs);
    for (const int job : left)
        cancel(job);
}

PrintSystem::Reply PrintSystem::refused()
{
    m_why = refusalWords(m_refusal, m_name);
    return Reply::Refused;
}

PrintSystem::Reply PrintSystem::findDefaultPrinter()
{
    if (!connect())
        return m_noAnswer ? Reply::NoAnswer : Reply::None;
    cups_dest_t *dest = cupsGetNamedDest(m_http, nullptr, nullptr);
    if (m_noAnswer || httpGetStatus(m_http) == HTTP_STATUS_ERROR) {
        m_noAnswer = true;
        cupsFreeDests(dest ? 1 : 0, dest);
        return Reply::NoAnswer;
    }
    if (!dest)
        return Reply::None;
    m_name = QString::fromUtf8(dest->name);
    if (const char *uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options)) {
        m_uri = QString::fromUtf8(uri);
    } else {
        char assembled[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr, "localhost", 0,
                         "/printers/%s", dest->name);
        m_uri = QString::fromUtf8(assembled);
    }
    cupsFreeDests(1, dest);
    cancelLeftJobs();
    static const char *const wanted[] = {"media-supported", "sides-supported", "job-hold-until-default"};
    m_abilities = printerAttributes(wanted, 3);
    if (m_noAnswer)
        return Reply::NoAnswer;
    if (const QString hold = text(m_abilities, "job-hold-until-default"); !hold.isEmpty())
        m_holdDefault = hold;
    return Reply::Ok;
}

std::optional<bool> PrintSystem::takesMedia(const QString &media) const
{
    return contains(m_abilities, "media-supported", media);
}

std::optional<bool> PrintSystem::printsSides(const QString &sides) const
{
    return contains(m_abilities, "sides-supported", sides);
}

PrintSystem::Reply PrintSystem::send(const QString &pdf, const QString &title, const JobTicket &ticket)
{
    if (!connect())
        return m_noAnswer ? Reply::NoAnswer : Reply::None;
    QFile file(pdf);
    const QByteArray document = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        m_why = file.errorString();
        return Reply::Refused;
    }
    const QByteArray uri = m_uri.toUtf8();
    const QByteArray resource = "/printers/" + m_name.toUtf8();
    const QByteArray jobName = title.toUtf8();

    // Held until the print system has the whole document, and marked as being sent.
    ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.constData());
    cups_option_t *options = nullptr;
    int count = cupsAddOption("media", ticket.media.toUtf8().constData(), 0, &options);
    count = cupsAddOption("sides", ticket.sides.toUtf8().constData(), count, &options);
    count = cupsAddOption("print-scaling", "none", count, &options);
    count = cupsAddOption("job-hold-until", "indefinite", count, &options);
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);
    ippAddString(request, IPP_TAG_JOB, IPP_TAG_NAME, Sender, nullptr, thisSender().toUtf8().constData());
    ipp_t *created = ask(request, resource.constData());
    const int job = created ? integer(created, "job-id") : 0;
    ippDelete(created);
    if (job == 0)
        return m_noAnswer ? Reply::NoAnswer : refused();

    request = ippNewRequest(IPP_OP_SEND_DOCUMENT);
    addJob(request, uri, job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, jobName.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    ippAddBoolean(request, IPP_TAG_OPERATION, "last-document", 1);
    ipp_t *received = ask(request, resource.constData(), &document);
    const bool whole = received != nullptr;
    ippDelete(received);

    // Started as the queue starts any job: at once, or held as it holds them all by default; and no
    // longer marked, so that a job held later for another reason is never taken for one left.
    if (whole) {
        request = ippNewRequest(IPP_OP_SET_JOB_ATTRIBUTES);
        addJob(request, uri, job);
        ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr,
                     m_holdDefault.toUtf8().constData());
        ippAddString(request, IPP_TAG_JOB, IPP_TAG_NAME, Sender, nullptr, Sent);
        if (ipp_t *started = ask(request, "/jobs/")) {
            ippDelete(started);
            m_lastJob = job;
            return Reply::Ok;
        }
        if (m_noAnswer)
            return Reply::Unconfirmed;
    }
    // Unanswered, it stays held and marked; refused, it is not left behind.
    if (m_noAnswer)
        return Reply::NoAnswer;
    const Reply reply = refused();
    cancel(job);
    return reply;
}

namespace {

// A job done, or one the print system no longer tells of, waits for nothing.
bool over(int jobState)
{
    return jobState == 0 || jobState >= IPP_JSTATE_CANCELED;
}

} // namespace

PrintSystem::Look PrintSystem::look(bool printerReasons)
{
    static const char *const printerWanted[] = {"printer-state", "printer-state-reasons", "device-uri"};
    ipp_t *printer = printerAttributes(printerWanted, 3);
    static const char *const jobWanted[] = {"job-state", "job-state-reasons", "job-hold-until"};
    ipp_t *job = jobAttributes(m_lastJob, jobWanted, 3);
    Look now;
    now.job = m_noAnswer ? 0 : integer(job, "job-state");
    now.state.stopped = integer(printer, "printer-state") == IPP_PSTATE_STOPPED || now.job == IPP_JSTATE_STOPPED;
    now.state.held = now.job == IPP_JSTATE_HELD;
    now.state.holdUntil = text(job, "job-hold-until");
    now.state.jobReasons = keywords(job, "job-state-reasons");
    if (printerReasons) {
        now.state.printerReasons = keywords(printer, "printer-state-reasons");
        // Where the printer is, as the print system reaches it: only to ask it, never shown.
        if (m_local)
            now.device = text(printer, "device-uri");
    }
    ippDelete(printer);
    ippDelete(job);
    return now;
}

std::optional<QueueState> PrintSystem::lastJob()
{
    if (m_lastJob == 0 || m_noAnswer)
        return std::nullopt;
    const Look now = look(false);
    if (over(now.job))
        return std::nullopt;
    return now.state;
}

void PrintSystem::stop()
{
    std::atomic_ref<int>(m_stop).store(1);
}

bool PrintSystem::stopped()
{
    return std::atomic_ref<int>(m_stop).load() != 0;
}

// A request of the watch waits in slices, so that stop() ends it at once.
int PrintSystem::giveUpWatching(http_t *, void *self)
{
    auto *cups = static_cast<PrintSystem *>(self);
    if (!cups->stopped() && cups->m_asked.elapsed() < cups->m_waitMs)
        return 1;
    cups->m_noAnswer = true;
    return 0;
}

QString PrintSystem::watch(int waitMs)
{
    if (m_lastJob == 0 || m_noAnswer)
        return QString();
    // The password callback is the thread's own: this one is told none as well.
    cupsSetPasswordCB2(noPassword, nullptr);
    httpSetTimeout(m_http, 0.1, giveUpWatching, this);
    QElapsedTimer watched;
    watched.start();
    for (;;) {
        // The look lastJob() made just before is not made again at once.
        for (int slept = 0; slept < 200 && !stopped(); slept += 20)
            QThread::msleep(20);
        if (stopped())
            return QString();
        const bool atEnd = watched.elapsed() >= waitMs;
        Look now = look(atEnd);
        if (m_noAnswer || over(now.job))
            return QString();
        if (!atEnd && !now.state.stopped && !now.state.held)
            continue;
        QString words = waitingWords(now.state);
        if (words.isEmpty() && !now.device.isEmpty()) {
            now.state.unanswered = silentAt(now.device, ProbeWaitMs, &m_stop);
            words = stopped() ? QString() : waitingWords(now.state);
        }
        return words;
    }
}

} // namespace printer
