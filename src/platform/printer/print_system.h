#pragma once

#include "platform/printer/print_system_words.h"

#include <QByteArray>
#include <QElapsedTimer>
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
// Asked through libcups, whose answers are keywords and numbers, never translated text; what it
// says reaches the user in Italian words (print_system_words.h). Each request waits at most
// `waitMs` for an answer, so that a print system that does not answer costs seconds; after one
// request went unanswered no other is made, as the print system may still carry it out when it
// wakes. It never asks for a password.
class PrintSystem {
public:
    static constexpr int DefaultWaitMs = 5000;
    // How long the state of the printer is watched once a run's last job is sent.
    static constexpr int PrinterWaitMs = 3000;
    // How long a network printer is given to answer at its address, when the watch ends with CUPS
    // telling nothing.
    static constexpr int ProbeWaitMs = 2000;

    explicit PrintSystem(int waitMs = DefaultWaitMs);
    ~PrintSystem();
    PrintSystem(const PrintSystem &) = delete;
    PrintSystem &operator=(const PrintSystem &) = delete;

    enum class Reply {
        Ok,
        None,        // no print system on this machine, or it has no default printer
        Refused,     // the print system said no (why())
        NoAnswer,    // it did not answer in time
        Unconfirmed, // the job was wholly sent, but the print system did not answer when asked to start it
    };

    // Finds the default printer and what it says it can do. Jobs that the program left held and
    // unfinished, in an earlier run the print system stopped answering, are cancelled first.
    Reply findDefaultPrinter();
    QString printerName() const { return m_name; }

    // Whether the printer takes that paper, prints those sides; nothing when it does not say.
    std::optional<bool> takesMedia(const QString &media) const;
    std::optional<bool> printsSides(const QString &sides) const;

    // Sends the PDF as one job, unscaled, with the ticket's paper and sides. The job is created held
    // and started only once the print system said it has the whole document, so that one that stops
    // answering meanwhile never prints it; a queue that holds every job until someone releases it
    // (its default) keeps holding it. A job left unfinished is marked as the program's own, for the
    // next findDefaultPrinter to cancel it.
    Reply send(const QString &pdf, const QString &title, const JobTicket &ticket);

    // The last job sent as the print system tells it now, in one look: the queue stopped or the job
    // held show at once (waitingWords); nothing when the job is done, the print system no longer tells
    // of it, or does not answer.
    std::optional<QueueState> lastJob();

    // Why the last job sent has not printed, in Italian ("la stampante è senza carta…"), after
    // watching it (after lastJob, every 200 ms) until it is done, for at most `waitMs`; "" when it printed or nothing says why it
    // waits. Made to run off the window's thread, with the connection this made: a printer that is
    // printing when the job comes may take minutes, and the window goes on answering meanwhile. The
    // problems the printer reports count at the end of the wait (not at once: a printer's backend
    // reports some for a moment, looking up the printer's address, and others are left from the job
    // before). When it reports none, a network printer is asked whether it answers at its address,
    // for at most ProbeWaitMs more (CUPS tells one that does not only in its own text): only when the
    // print system runs on this machine, as the printer's address is the print system's to reach.
    QString watch(int waitMs);
    // Ends a watch under way within a tenth of a second, from any thread; it then tells nothing.
    void stop();

    // Why the last request was refused, in Italian.
    QString why() const { return m_why; }
    // Whether a request went unanswered: nothing more is asked.
    bool silent() const { return m_noAnswer; }

private:
    bool connect();
    ipp_t *ask(ipp_t *request, const char *resource, const QByteArray *document = nullptr);
    ipp_t *printerAttributes(const char *const *names, int count);
    ipp_t *jobAttributes(int job, const char *const *names, int count);
    void cancel(int job);
    void cancelLeftJobs();
    Reply refused();
    struct Look {
        int job = 0; // its job-state; 0 when the print system does not tell it
        QueueState state;
        QString device;
    };
    Look look(bool printerReasons);
    bool stopped();
    static int giveUp(http_t *http, void *self);
    static int giveUpWatching(http_t *http, void *self);

    int m_waitMs;
    http_t *m_http = nullptr;
    QElapsedTimer m_asked; // since the request under way was made
    int m_stop = 0;        // set by stop(), read by the watch and by libcups as its cancel flag
    bool m_noAnswer = false;
    bool m_local = false; // the print system runs on this machine
    QString m_name;
    QString m_uri;
    ipp_t *m_abilities = nullptr;
    QString m_holdDefault = QStringLiteral("no-hold"); // until when the queue holds a job by default
    int m_lastJob = 0;
    int m_refusal = 0; // the IPP status of the last request refused
    QString m_why;
};

} // namespace printer
