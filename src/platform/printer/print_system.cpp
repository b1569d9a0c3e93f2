#include "platform/printer/print_system.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cups/cups.h>

namespace printer {

namespace {

const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

QString text(ipp_t *attributes, const char *name)
{
    ipp_attribute_t *a = ippFindAttribute(attributes, name, IPP_TAG_ZERO);
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)) : QString();
}

// The keywords of an attribute but "none".
QStringList keywords(ipp_t *attributes, const char *name)
{
    QStringList out;
    ipp_attribute_t *a = ippFindAttribute(attributes, name, IPP_TAG_KEYWORD);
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
    return true;
}

PrintSystem::Reply PrintSystem::failed()
{
    if (m_noAnswer)
        return Reply::NoAnswer;
    m_why = QString::fromUtf8(cupsLastErrorString());
    return Reply::Refused;
}

ipp_t *PrintSystem::printerAttributes(const char *const *names, int count)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, m_uri.toUtf8().constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, names);
    ipp_t *response = cupsDoRequest(m_http, request, "/");
    if (response && ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

PrintSystem::Reply PrintSystem::findDefaultPrinter()
{
    if (!connect())
        return m_noAnswer ? Reply::NoAnswer : Reply::None;
    cups_dest_t *dest = cupsGetNamedDest(m_http, nullptr, nullptr);
    if (!dest)
        return m_noAnswer ? Reply::NoAnswer : Reply::None;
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
    static const char *const wanted[] = {"media-supported", "sides-supported", "job-hold-until-default"};
    m_abilities = printerAttributes(wanted, 3);
    if (m_noAnswer)
        return Reply::NoAnswer;
    const QString hold = text(m_abilities, "job-hold-until-default");
    m_defaultHold = !hold.isEmpty() && hold != QLatin1String("no-hold");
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
    if (!file.open(QIODevice::ReadOnly)) {
        m_why = file.errorString();
        return Reply::Refused;
    }
    const QByteArray name = m_name.toUtf8();
    const QByteArray jobName = title.toUtf8();
    cups_option_t *options = nullptr;
    int count = cupsAddOption("media", ticket.media.toUtf8().constData(), 0, &options);
    count = cupsAddOption("sides", ticket.sides.toUtf8().constData(), count, &options);
    count = cupsAddOption("print-scaling", "none", count, &options);
    if (!m_defaultHold)
        count = cupsAddOption("job-hold-until", "indefinite", count, &options);
    const int job = cupsCreateJob(m_http, name.constData(), jobName.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0)
        return failed();

    const bool started = cupsStartDocument(m_http, name.constData(), job, jobName.constData(), CUPS_FORMAT_PDF, 1)
                         == HTTP_STATUS_CONTINUE;
    bool read = true;
    bool ok = started;
    while (ok && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        read = !chunk.isEmpty();
        ok = read && cupsWriteRequestData(m_http, chunk.constData(), size_t(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    ok = started && cupsFinishDocument(m_http, name.constData()) <= IPP_STATUS_OK_CONFLICTING && ok;
    if (ok && !m_defaultHold) {
        ipp_t *request = ippNewRequest(IPP_OP_RELEASE_JOB);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, m_uri.toUtf8().constData());
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippDelete(cupsDoRequest(m_http, request, "/jobs/"));
        ok = cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    }
    if (ok && !m_noAnswer) {
        m_lastJob = job;
        return Reply::Ok;
    }
    const Reply reply = failed();
    if (!read)
        m_why = file.errorString();
    // A job that is not wholly there is not left behind: held, it would never print.
    if (reply != Reply::NoAnswer)
        cupsCancelJob2(m_http, name.constData(), job, 0);
    return reply;
}

QString PrintSystem::holdingReason()
{
    if (!m_http || m_noAnswer || m_lastJob == 0)
        return QString();
    static const char *const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons"};
    ipp_t *printer = printerAttributes(wanted, 3);
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, m_uri.toUtf8().constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", m_lastJob);
    static const char *const jobWanted[] = {"job-state", "job-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, jobWanted);
    ipp_t *job = cupsDoRequest(m_http, request, "/");
    const auto integer = [](ipp_t *attributes, const char *name) {
        ipp_attribute_t *a = attributes ? ippFindAttribute(attributes, name, IPP_TAG_ENUM) : nullptr;
        return a ? ippGetInteger(a, 0) : 0;
    };
    const bool stopped = integer(printer, "printer-state") == IPP_PSTATE_STOPPED;
    const bool held = integer(job, "job-state") == IPP_JSTATE_HELD;
    QString reason;
    if (stopped || held) {
        reason = text(printer, "printer-state-message");
        if (reason.isEmpty())
            reason = (stopped ? keywords(printer, "printer-state-reasons") : keywords(job, "job-state-reasons"))
                         .join(QStringLiteral(", "));
        if (reason.isEmpty())
            reason = stopped ? QStringLiteral("stopped") : QStringLiteral("held");
    }
    ippDelete(printer);
    ippDelete(job);
    return reason;
}

} // namespace printer
