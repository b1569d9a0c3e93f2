#pragma once

#include <QString>
#include <QStringList>

namespace printer {

// What CUPS tells of a queue and of a job sent to it, in its keywords and numbers.
struct QueueState {
    bool stopped = false;       // the queue prints nothing (printer-state stopped, or the job stopped)
    bool held = false;          // the job is held (job-state pending-held)
    QString holdUntil;          // until when ("indefinite", "night"…, its job-hold-until)
    QStringList printerReasons; // printer-state-reasons
    QStringList jobReasons;     // job-state-reasons
    bool unanswered = false;    // the printer, asked by the program, does not answer at its address
};

// What the print system's status codes and keywords mean, in the words a school reads; a printer's
// name is given as it is, a keyword with no Italian words after a general sentence. Never built
// from the print system's own text, which is English or translated.

// Why the print system refused a request (its IPP status), and what to do, as the end of a sentence
// ("la stampante Ufficio chiede una password per stampare. Per stamparla, …").
QString refusalWords(int status, const QString &printer);

// Why the job has not printed, and what becomes of it, as the end of a sentence ("la coda della
// stampante è ferma. La stampa attende nella coda e uscirà quando…"); "" when nothing says it waits.
QString waitingWords(const QueueState &state);

} // namespace printer
