#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

typedef struct _http_s http_t;
typedef struct _ipp_s ipp_t;

namespace printer {

// The PWG name of the paper of pages of that size in points ("iso_a3_297x420mm"), whichever way
// they lie, and the name a user reads of it ("A3").
QString mediaOf(const QSizeF &points);
QString paperName(const QString &media);

// What a job asks the printer for: its paper and its sides ("one-sided", "two-sided-long-edge",
// "two-sided-short-edge"), both named as the print system names them.
struct JobTicket {
    QString media;
    QString sides;
    bool operator==(const JobTicket &) const = default;
};

// CUPS, the print system, as a print run meets it: its default printer (the one lp would print
// on), what that printer says it can do and whether it holds its jobs, and the jobs sent to it.
// Asked through libcups, whose answers are keywords and numbers, never translated text. Each request
// waits at most `waitMs` for an answer, so that a print system that does not answer costs seconds;
// after one request went unanswered the rest are not made. It never asks for a password.
class PrintSystem {
public:
    static constexpr int DefaultWaitMs = 5000;

    explicit PrintSystem(int waitMs = DefaultWaitMs);
    ~PrintSystem();
    PrintSystem(const PrintSystem &) = delete;
    PrintSystem &operator=(const PrintSystem &) = delete;

    enum class Reply {
        Ok,
        None,     // no print system on this machine, or it has no default printer
        Refused,  // the print system said no (why())
        NoAnswer, // it did not answer in time
    };

    // Finds the default printer and what it says it can do.
    Reply findDefaultPrinter();
    QString printerName() const { return m_name; }

    // Whether the printer takes that paper, prints those sides; nothing when it does not say.
    std::optional<bool> takesMedia(const QString &media) const;
    std::optional<bool> printsSides(const QString &sides) const;

    // Sends the PDF as one job, unscaled, with the ticket's paper and sides. The job is held until the
    // whole document is with the print system, so that one that stops answering meanwhile never prints
    // it later; a queue that holds every job until someone releases it (its default) keeps holding it.
    Reply send(const QString &pdf, const QString &title, const JobTicket &ticket);

    // Why the jobs sent wait without printing (the queue stopped or paused, or the job held), in the
    // print system's words; "" when they do not, or it does not say.
    QString holdingReason();

    // The print system's words on the last request refused.
    QString why() const { return m_why; }

private:
    bool connect();
    ipp_t *printerAttributes(const char *const *names, int count);
    Reply failed();
    static int giveUp(http_t *http, void *self);

    int m_waitMs;
    http_t *m_http = nullptr;
    bool m_noAnswer = false;
    QString m_name;
    QString m_uri;
    ipp_t *m_abilities = nullptr;
    bool m_defaultHold = false; // the queue holds every job by default
    int m_lastJob = 0;
    QString m_why;
};

} // namespace printer
