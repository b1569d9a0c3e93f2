#pragma once

#include "platform/printer/print_system.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace print {

// The sides a print run is printed on.
enum class Sides { OneSided, TwoSided };

// One job for the printer: consecutive pages of a delivery's PDF (from 1), and the paper and sides it
// asks for.
struct PrinterJob {
    int first = 1;
    int count = 0;
    printer::JobTicket ticket;
};

// The jobs the pages of a delivery (their sizes, in points) go to the printer as, in order: each of
// pages of one paper, so that the printer's own paper never takes their place. A run printed on both
// sides turns landscape sheets, which fold in the middle, on their short edge and portrait ones on
// their long edge, so that the back reads the right way up; a job is of pages that lie one way.
QList<PrinterJob> printerJobs(const QList<QSizeF> &sizes, Sides sides);

// What the printer says it cannot do of the jobs, with what to do, as the end of a sentence the user
// reads ("la stampante predefinita Aula non stampa su carta A3. Per stamparla, ..."); "" when it
// says it can do them all, or does not say.
QString lacking(const printer::PrintSystem &printer, const QList<PrinterJob> &jobs);

} // namespace print
