/*
 * Splits a delivery's pages into printer jobs by paper and sides, and words what the default
 * printer refuses of them. printerJobs groups runs of consecutive pages that share one ticket;
 * lacking checks each job's ticket against the printer and builds the sentence that is shown to
 * the user.
 */
#include "print/spool/printer_jobs.h"

#include <QStringList>

namespace print {

namespace {

const QString OneSided = QStringLiteral("one-sided");

void addOnce(QStringList &list, const QString &item)
{
    if (!list.contains(item))
        list.append(item);
}

} // namespace

QList<PrinterJob> printerJobs(const QList<QSizeF> &sizes, Sides sides)
{
    QList<PrinterJob> jobs;
    for (int p = 0; p < sizes.size(); ++p) {
        const QSizeF &size = sizes[p];
        // Only used when two-sided: a page wider than it is tall turns on its short edge.
        const QString turned = size.width() > size.height() ? QStringLiteral("two-sided-short-edge")
                                                            : QStringLiteral("two-sided-long-edge");
        const printer::JobTicket ticket{printer::mediaOf(size), sides == Sides::TwoSided ? turned : OneSided};
        // A new job starts whenever the ticket changes. Pages 1–2 portrait and page 3 landscape in
        // a two-sided run give {first 1, count 2} and {first 3, count 1}.
        if (jobs.isEmpty() || jobs.last().ticket != ticket)
            jobs.append({p + 1, 0, ticket});
        ++jobs.last().count;
    }
    return jobs;
}

QString lacking(const printer::PrintSystem &printer, const QList<PrinterJob> &jobs)
{
    QStringList papers;
    QStringList missing;
    bool twoSided = false;
    bool oneSidedOnly = false;
    for (const PrinterJob &job : jobs) {
        const QString paper = printer::paperName(job.ticket.media);
        addOnce(papers, paper);
        // Compared with false so that only a plain no counts as missing; a printer that does not
        // say adds nothing.
        if (printer.takesMedia(job.ticket.media) == false)
            addOnce(missing, paper);
        if (job.ticket.sides != OneSided) {
            twoSided = true;
            oneSidedOnly = oneSidedOnly || printer.printsSides(job.ticket.sides) == false;
        }
    }
    // Nothing is refused, so there is nothing to tell.
    if (missing.isEmpty() && !oneSidedOnly)
        return QString();
    const QString bothSides = QStringLiteral("su entrambe le facciate del foglio");
    QStringList lacks;
    if (!missing.isEmpty())
        lacks << QStringLiteral("su carta ") + missing.join(QStringLiteral(" e "));
    if (oneSidedOnly)
        lacks << bothSides;
    // What is needed lists every paper of the jobs, not only the refused ones, so that the printer
    // to choose can print all of them.
    QStringList needs = {QStringLiteral("su carta ") + papers.join(QStringLiteral(" e "))};
    if (twoSided)
        needs << bothSides;
    return QStringLiteral("la stampante predefinita %1 non stampa %2. Per stamparla, rendere predefinita una stampante "
                          "che stampi %3, oppure scegliere un'altra modalità di stampa.")
        .arg(printer.printerName(), lacks.join(QStringLiteral(" né ")), needs.join(QStringLiteral(" e ")));
}

} // namespace print
