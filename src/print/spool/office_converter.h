#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace print {

// Turns word-processor documents into PDF with LibreOffice run headless as our own process, with
// a private profile, never attached to an office program the user has open.
class OfficeConverter {
public:
    explicit OfficeConverter(const QString &program = QStringLiteral("soffice"));

    struct Result {
        QStringList pdfs;   // one per document, in order; "" where that document failed
        QString error;      // why the process failed, "" when it ran
    };
    // Converts every document in one process, into the output folder.
    Result convert(const QStringList &documents, const QString &outputFolder);

private:
    QString m_program;
    QTemporaryDir m_profile; // kept for the converter's life: a fresh profile costs seconds
};

} // namespace print
