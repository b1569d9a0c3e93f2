#pragma once

#include <QString>
#include <QStringList>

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
};

// What turning a delivery's documents into PDF gave.
struct ConversionResult {
    QStringList pdfs;       // one per document, in order; "" where that document failed
    QString error;          // why the conversion as a whole failed, "" when it ran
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
