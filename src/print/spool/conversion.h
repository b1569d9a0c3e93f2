#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>

namespace print {

// When an office is taken for hung and ended. It starts in a few seconds (more with a fresh profile
// on a busy machine); while it starts, and while it has a document under way, it is watched
// (OfficeWatch).
struct OfficeLimits {
    // The warm office must answer within this (ms) of its start; the one-shot office, which converts
    // as it starts, may spend this much processor time on its start besides its first document's.
    int startMs = 60000;
    // An office starting, or with a document under way, that is stopped, or uses no processor time,
    // this long (ms) is hung, whatever it is doing.
    int idleMs = 10000;
    // The processor time (ms) an office at work may spend on a document alone, and on each document
    // more joined into it. Measured here: an office's first document, which pays for loading its
    // filters, 0.2 to 0.6 s; a card joined into a class's document 0.01 to 0.05 s, the largest
    // shipped template alone 0.25 s. Ten times that and more, for a machine ten times slower: a
    // joined document of 25 is given about a minute.
    int documentMs = 10000;
    int partMs = 2000;
    // An office that has grown past this (MB resident) by the end of a delivery is ended and started
    // afresh, ready for the next: it keeps some of every document it converts. 0 keeps it as it is.
    int memoryMb = 200;

    // The processor time a document that holds `parts` documents joined may take.
    qint64 documentLimitMs(int parts) const { return documentMs + qint64(partMs) * (std::max(1, parts) - 1); }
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
