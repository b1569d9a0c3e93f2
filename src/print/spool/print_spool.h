#pragma once

#include "platform/printer/pdf_device.h"
#include "platform/word/document.h"
#include "print/spool/office_converter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace print {

struct SpoolSettings {
    QString outputFolder;        // where each delivery's PDF is kept: ~/Stampe in the program
    bool sendToPrinter = false;  // also send it with lp when CUPS has a default printer
    QString officeProgram = QStringLiteral("soffice");
    QString pdfuniteProgram = QStringLiteral("pdfunite");
    QString lpProgram = QStringLiteral("lp");
    QString lpstatProgram = QStringLiteral("lpstat");
};

// Collects what one print run prints, drawn pages and filled documents in order, and delivers it
// as one PDF in the output folder (and to the default printer). Before every message box it
// delivers what it holds, so that the sheets are out when the message says they are; the rest goes
// when the run ends. Something printed outside a run is delivered at once. Failures are shown to
// the user. The temporary files, which hold pupils' data, go as soon as they are delivered.
class PrintSpool : public printer::DocumentSink, public word::DocumentSink {
public:
    explicit PrintSpool(const SpoolSettings &settings);
    ~PrintSpool() override;
    PrintSpool(const PrintSpool &) = delete;
    PrintSpool &operator=(const PrintSpool &) = delete;

    // ~/Stampe
    static QString defaultOutputFolder();

    // A print run, named by the document and the class it prints. Runs may nest: the outermost
    // names the job, and its end delivers.
    void beginJob(const QString &document, const QString &className = QString());
    void endJob();
    bool inJob() const { return m_depth > 0; }

    // Delivers what the spool holds now.
    void deliver();

    QString newPdfPath() override;
    void addPdf(const QString &path) override;
    void addDocument(const QByteArray &rtf, const QString &templateName) override;

    // Files written into the output folder, oldest first.
    const QStringList &delivered() const { return m_delivered; }
    // Where the pages wait for delivery.
    QString temporaryFolder() const { return m_temp.path(); }
    qsizetype pending() const { return m_items.size(); }

private:
    struct Item {
        QString path;
        bool isPdf;
        QString name; // template name for documents
    };
    QString tempFile(const QString &suffix);
    QString outputName(const QString &fallback) const;
    QString sendToPrinter(const QString &pdf, const QString &title);

    SpoolSettings m_settings;
    QTemporaryDir m_temp;
    OfficeConverter m_converter;
    QList<Item> m_items;
    QStringList m_delivered;
    QString m_document;
    QString m_class;
    int m_depth = 0;
    int m_counter = 0;
    int m_listener = 0;
    bool m_delivering = false;
};

// A print run for as long as it lives.
class PrintJob {
public:
    PrintJob(PrintSpool &spool, const QString &document, const QString &className = QString())
        : m_spool(spool)
    {
        m_spool.beginJob(document, className);
    }
    ~PrintJob() { m_spool.endJob(); }
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

private:
    PrintSpool &m_spool;
};

} // namespace print
