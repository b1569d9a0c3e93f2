#pragma once

#include "platform/printer/pdf_device.h"
#include "platform/printer/printer_watch.h"
#include "platform/word/document.h"
#include "print/spool/office_converter.h"
#include "print/spool/pdf_pages.h"
#include "print/spool/printer_jobs.h"
#include "print/spool/run_report.h"
#include "print/spool/sheet_prompts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <list>
#include <memory>
#include <optional>

namespace print {

class WarmOffice;

struct SpoolSettings {
    QString outputFolder;        // where each delivery's PDF is kept: ~/Stampe in the program
    bool sendToPrinter = false;  // also send it to CUPS's default printer; without one, say where it is
    QString officeProgram = QStringLiteral("soffice"); // the one-shot converter
    bool warmOffice = false;     // keep one office running for the documents (the program does)
    QString warmOfficeProgram;   // "": soffice.bin of the office the program was built against
    QString officeProfiles;      // "": the warm office's profiles go under the user's cache folder
    OfficeLimits officeLimits;   // past these an office is taken for hung (a shared office has its own)
    // Consecutive documents of a delivery joined into one for the office, at most: it opens one
    // where it opened many, which is most of its time. 1 converts each document alone.
    int joinAtMost = 25;
    // A warm office shared with other spools, used instead of one of this spool's own (the tests keep
    // one for all the states of a test program).
    std::shared_ptr<WarmOffice> office;
    QString pdfuniteProgram = QStringLiteral("pdfunite");
    // What counts the pages and lays them out (a run printed on both sides of the sheet) or parts them
    // (a printer's jobs of one paper each).
    QString pdfinfoProgram = QStringLiteral("pdfinfo");
    QString qpdfProgram = QStringLiteral("qpdf");
};

// Collects what one print run prints, drawn pages and filled documents in order, and delivers it
// as one PDF in the output folder and to the default printer, asking the printer for the paper of
// the pages and the run's sides once it said it can print them. Before every message box it
// delivers what it holds, so that the sheets are out when the message says they are; the rest goes
// when the run ends. Something printed outside a run is delivered at once. What the user must know
// of a run (what did not come out and why, by pupil, the notes the print paths add, where the PDF
// is when no printer got it, why the printer did not take it or what keeps it from printing as the
// queue shows it once it has the job) is told in one message when the run ends; a print system that
// did not answer is not asked again in the run. The run ends once the printer has its last job: the
// printer is then watched a moment without holding the window, and what keeps that job from printing
// is told in a message of its own when it is found. In a run printed on both sides of the sheet, each
// pupil's pages begin on the front of a sheet: a blank page follows an odd number of them, and pages
// past a sheet's two are named in the report. A delivery that takes more than a moment shows its
// progress; cancelled, nothing more of the run is printed.
// The temporary files, which hold pupils' data, go as soon as they are delivered.
class PrintSpool : public printer::DocumentSink, public word::DocumentSink {
public:
    explicit PrintSpool(const SpoolSettings &settings);
    ~PrintSpool() override;
    PrintSpool(const PrintSpool &) = delete;
    PrintSpool &operator=(const PrintSpool &) = delete;

    // ~/Stampe
    static QString defaultOutputFolder();
    // Temporary files and offices that programs killed before their end left behind.
    static void removeLeftOvers(const SpoolSettings &settings);

    // Starts the warm office ahead of need (a print window opens); returns at once.
    void startOffice();
    // The warm office's process, 0 when none runs.
    qint64 officeProcessId() const;
    // The memory it holds (MB), 0 when none runs.
    qint64 officeMemoryMb() const;

    // A print run, named by the document and the class it prints, with the sides it is printed on.
    // Runs may nest: the outermost names the job and gives the sides, and its end delivers and tells
    // the run's report.
    void beginJob(const QString &document, const QString &className = QString(), Sides sides = Sides::OneSided);
    void endJob();
    bool inJob() const { return m_depth > 0; }

    // Whom what is added from now on is for (a pupil's name), until another is named or the run
    // ends: a run that prints pupil after pupil names each as it starts, and the run's report then
    // names the pupils whose pages did not come out. Each call starts a part of its own, which a run
    // printed on both sides begins on a sheet of its own.
    void setPupil(const QString &pupil);
    // A line for the run's report about a pupil's document ("" for either when it is about none),
    // shown with the rest when the run ends, at once outside a run.
    void addNote(const QString &pupil, const QString &document, const QString &text);

    // Delivers what the spool holds now.
    void deliver();
    // Before a prompt between two passes of a card: delivers what the spool holds, and tells what became
    // of the pages the prompt is about, those of the pupil named last added since his card began (none
    // before his card's first pages): whether they came out, and whether they went out (see send: to a
    // printer that took them into a queue that is not stopped and confirmed their start, or, with no
    // printer, into the output folder). Pages of a classmate's delivered since the last prompt that did
    // not go out stop the run as well, the printer taking none, and are named for him. What did not
    // come out or go out is named in the run's report, in words that fit the prompt and the cause; the
    // caller shows the prompt only when they went out.
    SheetsOut beforePrompt(Prompt prompt);
    // A class run the program stops before the class's end: the run's report names the pupils it did
    // not reach, `following` (the class's pupils after the one named last) and him too when nothing of
    // his was added. Nothing is said of a run the user cancelled, nor of one that stopped at its first
    // pupil before anything came of it.
    void classRunStopped(const QStringList &following);
    // Whether the printer is still watched after a run's last job.
    bool watching() const;

    QString newPdfPath() override;
    void addPdf(const QString &path) override;
    void addDocument(const QByteArray &rtf, const QString &templateName) override;
    void templateFailed(const QString &templateName, const QString &message) override;
    // Told in the run's report, once a template, in the words of the page: the values of bookmarks the
    // shipped template has.
    void valuesWithoutPlace(const QString &templateName, const QList<QPair<QString, QString>> &missing,
                            const QList<QPair<QString, QString>> &written) override;
    // The pupil's document is not printed: the report names him with what had no place.
    void withheld(const QString &templateName, const QList<QPair<QString, QString>> &missing,
                  const QList<QPair<QString, QString>> &written) override;
    void note(const QString &templateName, const QString &text) override { addNote(m_pupil, templateName, text); }

    // Files written into the output folder, oldest first.
    const QStringList &delivered() const { return m_delivered; }
    // Where the pages wait for delivery.
    QString temporaryFolder() const { return m_temp.path(); }
    qsizetype pending() const { return m_items.size(); }

private:
    struct Item {
        enum class Kind { Drawn, Document, Failed };
        Kind kind;
        QString path;  // "" for a document that could not be prepared
        QString name;  // the template's name; "" for drawn pages
        QString pupil;
        int part = 0; // whose pages they are: one pupil's, from one setPupil to the next
    };
    // A piece of a delivery that the office converts as one document: one of the items' or several
    // joined into one.
    struct Unit {
        QString path;
        QList<qsizetype> items;
    };
    // What became of a delivery's items: the PDFs to unite in order, and which items are in them.
    struct Converted {
        QStringList pdfs;
        QList<bool> out;
        QStringList itemPdfs; // by item: the PDF its pages are in, "" when none came out
        // The pages of each item of a joined document, where they had to be told (two-sided runs),
        // and what was read of those documents' PDFs.
        QHash<qsizetype, PageRange> pages;
        QHash<QString, PdfPages> read;
    };
    void add(const Item &item);
    QString tempFile(const QString &suffix);
    QString outputName(const QString &fallback) const;
    // What became of a delivery at the printer.
    struct Printed {
        enum class Kind { ToPrinter, NoPrinter, Failed };
        Printed(Kind k, QString w = {}, QString h = {}, bool o = true)
            : kind(k), why(std::move(w)), held(std::move(h)), out(o)
        {
        }
        static Printed failed(const QString &why) { return {Kind::Failed, why, {}, false}; }
        Kind kind;
        QString why;  // Failed: why, as the end of a sentence
        QString held; // ToPrinter: the printer, and what keeps the job from coming out, when something does
        bool out;     // not refused, not left in a stopped queue, its start not left unconfirmed
        std::unique_ptr<printer::PrintSystem> watch; // the print system to watch the run's last job on
    };
    Printed sendToPrinter(const QString &pdf, const QString &title);
    void watchPrinter(std::unique_ptr<printer::PrintSystem> cups, const QString &kept);
    void tellFound();
    QList<Unit> units(const QList<Item> &items, const QList<qsizetype> &documents, int atMost, bool markParts);
    bool twoSided() const;
    bool tellParts(const Unit &unit, const QString &pdf, Converted &converted);
    QString sheets(const QList<Item> &items, const Converted &converted);
    ConversionResult convert(const QList<Unit> &units, const QString &folder, ConversionProgress &shown, int finished,
                             int total);
    std::optional<Converted> pdfsOf(const QList<Item> &items, const QString &folder);
    QString unite(const QStringList &pdfs);
    void unitingFailed(const QString &why);
    QString keep(const QString &pdf, const QString &fallbackName, QString &why);
    bool send(const QString &pdf, const QString &fallbackName, bool &wentOut);
    // Converts, keeps and sends the items as one delivery, and records what became of them.
    void deliver(const QList<Item> &items);
    static void removeFiles(const QList<Item> &items);
    void cancelled(const QList<Item> &items);
    void tellReport();

    SpoolSettings m_settings;
    QTemporaryDir m_temp;
    OfficeConverter m_converter;
    std::shared_ptr<WarmOffice> m_warm;
    QList<Item> m_items;
    QStringList m_delivered;
    RunReport m_report;
    QString m_pupil;
    int m_part = 0;
    int m_runDeliveries = 0;
    bool m_runCancelled = false;
    QString m_document;
    QString m_class;
    Sides m_sides = Sides::OneSided;
    bool m_printSystemSilent = false; // it did not answer in this run
    // Earlier parts of the run whose pages did not go out since the last prompt, with their pupils.
    QHash<int, QString> m_notSentParts;
    int m_runPupils = 0;               // the pupils the run named
    // What became of the pupil named last, since his card began.
    bool m_partAdded = false;  // something was added for him
    bool m_partNotOut = false; // a document of his did not come out
    bool m_partNotSent = false; // pages of his did not go out, with the delivery that held them
    std::list<std::unique_ptr<printer::PrinterWatch>> m_watches;
    QStringList m_found; // what the watches found, to tell once no run is under way
    int m_depth = 0;
    int m_counter = 0;
    int m_listener = 0;
    bool m_delivering = false;
};

// A print run for as long as it lives.
class PrintJob {
public:
    PrintJob(PrintSpool &spool, const QString &document, const QString &className = QString(),
             Sides sides = Sides::OneSided)
        : m_spool(spool)
    {
        m_spool.beginJob(document, className, sides);
    }
    ~PrintJob() { m_spool.endJob(); }
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

private:
    PrintSpool &m_spool;
};

} // namespace print
