#pragma once

#include <QString>
#include <QStringList>

namespace print {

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
