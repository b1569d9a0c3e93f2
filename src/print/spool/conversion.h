#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>

namespace print {

// How long the office may go without bringing out a document before it is taken for hung and
// ended. It starts in a few seconds (more with a fresh profile on a busy machine) and converts a
// page in a fraction of one.
struct OfficeLimits {
    int startMs = 60000;    // to start, and (one-shot) to bring out its first document
    int documentMs = 30000; // for each document after that
    // An office that has grown past this (MB resident) by the end of a delivery is ended and started
    // afresh, ready for the next: it keeps some of every document it converts. 0 keeps it as it is.
    int memoryMb = 200;

    // The time of a document that holds `parts` documents joined: as long as each of them alone.
    qint64 documentLimitMs(int parts) const { return qint64(documentMs) * std::max(1, parts); }
};

// What turning a delivery's documents into PDF gave.
struct ConversionResult {
    QStringList pdfs;       // one per document, in order; "" where that document failed
    QString error;          // why the conversion stopped before its end, "" when it ran
    // The document under which the office failed (it died, or passed its time and was ended), when
    // another office may take it and those after it, which were not converted; `error` then says
    // what befell the office, without a full stop. -1 when the conversion ran to its end or the
    // converter gave up.
    int failedAt = -1;
    bool cancelled = false; // the user stopped it: nothing of it is to be printed
};

// Told how a conversion goes, often, on the program's own thread.
class ConversionProgress {
public:
    virtual ~ConversionProgress() = default;
    // Documents ready of all; false once the user asked to stop.
    virtual bool update(int done, int total) = 0;
};

} // namespace print
