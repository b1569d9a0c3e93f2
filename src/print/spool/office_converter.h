#pragma once

#include "print/spool/conversion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace print {

// Turns word-processor documents into PDF with one LibreOffice process per call, run headless as
// our own process with a private profile, never attached to an office program the user has open.
// The road when the warm office cannot serve.
class OfficeConverter {
public:
    explicit OfficeConverter(const QString &program = QStringLiteral("soffice"), const OfficeLimits &limits = {});

    // Converts every document in one process, into the output folder. A process that hangs
    // (OfficeWatch) is ended with all it started: the processor time it is given follows the
    // documents, not the whole, and grows with the documents each holds joined (`parts`; none: one
    // each).
    ConversionResult convert(const QStringList &documents, const QString &outputFolder,
                             ConversionProgress *progress = nullptr, const QList<int> &parts = {});

    // The name of the profile folder, under the temporary folder, of the program `pid`.
    static QString profilePrefix(qint64 pid);

private:
    QString m_program;
    OfficeLimits m_limits;
    QTemporaryDir m_profile; // kept for the converter's life: a fresh profile costs seconds
};

} // namespace print
