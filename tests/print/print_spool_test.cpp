/*
 * Checks `PrintSpool` with scripted converters and test print servers in place of the office and a
 * real printer. It covers how a `PrintJob` becomes dated PDFs, when delivery happens (job end,
 * `deliver()`, before a message box, at once outside a job) and how PDFs reach the default
 * printer. It also covers what is done when conversion fails, hangs, burns processor time or is
 * cancelled, and how `RunReport` words the end-of-run message per pupil. The sides test drives
 * `beforePrompt` between a card's two sides. The fixture routes message boxes to
 * `WatchingDialogs`, which records how many files the output folder held at each box.
 */
#include "common/cups_server.h"
#include "common/programs.h"
#include "print_fixture.h"
#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/office_profile.h"
#include "print/spool/process_group.h"
#include "print/spool/print_spool.h"
#include "print/spool/run_report.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace print;

namespace {

// A dialog back end that notes what the output folder held when each box was shown.
class WatchingDialogs : public ui::ScriptedDialogs {
public:
    explicit WatchingDialogs(const QString &folder) : m_folder(folder) {}
    int message(const QString &text, ui::Buttons b, ui::Icon i, const QString &title) override
    {
        // Counts plain files only, at the moment the box is asked for and before the scripted
        // answer; this shows whether delivery happened first.
        filesWhenShown.append(int(QDir(m_folder).entryList(QDir::Files).size()));
        return ScriptedDialogs::message(text, b, i, title);
    }
    QList<int> filesWhenShown;

private:
    QString m_folder;
};

class Spool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The spool creates this folder only when it delivers; tests that print nothing expect it
        // never to exist.
        out = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
        // Needs `out` already set, since it watches that folder.
        dialogs = std::make_shared<WatchingDialogs>(out);
        ui::Dialogs::instance().setBackend(dialogs);
        settings.outputFolder = out;
    }
    // `endDoc` closes each drawn page, so each call adds one page to the spool.
    void drawPage(printer::Printer &p, const QString &text)
    {
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.print(text);
        p.endDoc();
    }
    // Names only, sorted, read from disk; `spool.delivered()` gives full paths in delivery order.
    QStringList delivered() const { return QDir(out).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString out;
    SpoolSettings settings;
    std::shared_ptr<WatchingDialogs> dialogs;
};

} // namespace

TEST_F(Spool, AJobIsOnePdfWithItsPagesInOrderAndNoTemporaryFileLeft)
{
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    {
        // The third argument is the class. The slash and space in it turn into underscores in the
        // file name, as the pattern below expects.
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A Sede/N"));
        drawPage(p, QStringLiteral("PRIMA"));
        drawPage(p, QStringLiteral("SECONDA"));
        drawPage(p, QStringLiteral("TERZA"));
        // Inside the job nothing is on disk yet: the three pages wait in the spool.
        EXPECT_TRUE(delivered().isEmpty());
        EXPECT_EQ(spool.pending(), 3);
    }
    ASSERT_EQ(spool.delivered().size(), 1);
    const QString pdf = spool.delivered()[0];
    // Date, time, job title and class, joined by underscores.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_Scheda_3A_Sede_N\\.pdf$"))
                    .match(QFileInfo(pdf).fileName()).hasMatch())
        << pdf.toStdString();
    EXPECT_EQ(PaginePdf(pdf), 3);
    // `-layout` is passed to the text extraction for each page.
    EXPECT_TRUE(TestoPaginaPdf(pdf, 1, {QStringLiteral("-layout")}).contains(QStringLiteral("PRIMA")));
    EXPECT_TRUE(TestoPaginaPdf(pdf, 2, {QStringLiteral("-layout")}).contains(QStringLiteral("SECONDA")));
    EXPECT_TRUE(TestoPaginaPdf(pdf, 3, {QStringLiteral("-layout")}).contains(QStringLiteral("TERZA")));
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(Spool, AMessageBoxDeliversWhatTheJobHoldsFirst)
{
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        drawPage(p, QStringLiteral("ESTERNO"));
        ui::MsgBox(QStringLiteral("Girare il foglio e premere OK"));
        drawPage(p, QStringLiteral("INTERNO"));
    }
    // The box came after one PDF was on disk: the page drawn before it had been delivered first.
    EXPECT_EQ(dialogs->filesWhenShown, QList<int>{1});
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_TRUE(TestoPdf(spool.delivered()[0], {QStringLiteral("-layout")}).contains(QStringLiteral("ESTERNO")));
    EXPECT_TRUE(TestoPdf(spool.delivered()[1], {QStringLiteral("-layout")}).contains(QStringLiteral("INTERNO")));
    // Two deliveries in the same second still get distinct files.
    EXPECT_NE(spool.delivered()[0], spool.delivered()[1]);
}

TEST_F(Spool, WhatIsPrintedOutsideAJobIsDeliveredAtOnce)
{
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    drawPage(p, QStringLiteral("Griglia"));
    ASSERT_EQ(delivered().size(), 1);
    // Without a job there is no title, and the name ends with "_Stampa".
    EXPECT_TRUE(delivered()[0].endsWith(QStringLiteral("_Stampa.pdf")));
}

TEST_F(Spool, SendsToTheDefaultPrinterOnlyWhenThereIsOneAndSaysWhereThePdfIsOtherwise)
{
    // Four print setups: a default printer, printers with no default, no print system at all, and
    // a printer that refuses jobs.
    enum class Stampanti { Predefinita, NessunaPredefinita, NessunSistema, Rifiuta };
    for (const Stampanti c : {Stampanti::Predefinita, Stampanti::NessunaPredefinita, Stampanti::NessunSistema,
                              Stampanti::Rifiuta}) {
        SCOPED_TRACE(int(c));
        dialogs->clear();
        settings.sendToPrinter = true;
        // Left empty for `NessunSistema`, so no print server runs in that case.
        std::optional<StampantiDiProva> stampanti;
        if (c != Stampanti::NessunSistema) {
            stampanti.emplace();
            ASSERT_TRUE(stampanti->pronte());
        }
        if (c == Stampanti::NessunaPredefinita)
            stampanti->nessunaPredefinita();
        if (c == Stampanti::Rifiuta)
            stampanti->rifiuta(StampantiDiProva::Ufficio);
        PrintSpool spool(settings);
        printer::PdfDevice device(spool);
        printer::Printer p(device);
        {
            // Two deliveries in one run; what became of them is told once, at the run's end.
            PrintJob job(spool, QStringLiteral("Scheda"));
            drawPage(p, QStringLiteral("x"));
            // Forces a delivery mid-job, so the run gives two PDFs.
            spool.deliver();
            // Nothing is said at a delivery inside a run; the single report waits for the job's
            // end.
            EXPECT_TRUE(dialogs->shown().isEmpty());
            drawPage(p, QStringLiteral("y"));
        }
        ASSERT_EQ(spool.delivered().size(), 2);
        if (stampanti) {
            // Each PDF becomes one job on the default printer; the other setups must send nothing
            // there.
            EXPECT_EQ(stampanti->lavori(StampantiDiProva::Ufficio),
                      c == Stampanti::Predefinita ? QStringList({"A4 1 lato x1", "A4 1 lato x1"}) : QStringList());
        }
        // Only a run that reached the default printer ends in silence.
        ASSERT_EQ(dialogs->shown().size(), c == Stampanti::Predefinita ? 0 : 1);
        if (c == Stampanti::Rifiuta) {
            // In the print system's words, for each PDF.
            EXPECT_EQ(dialogs->texts()[0].count(QStringLiteral("ma non è stato possibile inviarla alla stampante: ")), 2);
            EXPECT_TRUE(dialogs->texts()[0].contains(spool.delivered()[0]));
            EXPECT_TRUE(dialogs->texts()[0].contains(spool.delivered()[1]));
            EXPECT_TRUE(dialogs->texts()[0].contains(StampantiDiProva::Ufficio)) << dialogs->texts()[0].toStdString();
        }
        if (c == Stampanti::NessunaPredefinita || c == Stampanti::NessunSistema) {
            // Both paths in one sentence, joined by a comma and a line break, as information, not
            // as an error.
            EXPECT_EQ(dialogs->texts().last(), QStringLiteral("Il documento è stato salvato in %1,\n%2.")
                                                   .arg(spool.delivered()[0], spool.delivered()[1]));
            EXPECT_EQ(dialogs->shown().last().icon, ui::Icon::Information);
        }
    }
}

TEST_F(Spool, AFailedConversionIsReportedAndTheDrawnPagesStillComeOut)
{
    // A program path that does not exist, so every conversion fails.
    settings.officeProgram = QDir(dir.path()).filePath(QStringLiteral("manca-soffice"));
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        drawPage(p, QStringLiteral("DISEGNATA"));
        spool.addDocument("{\\rtf1 x}", QStringLiteral("Pag1.doc"));
    }
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("Pag1.doc")));
    EXPECT_EQ(dialogs->shown()[0].icon, ui::Icon::Critical);
    ASSERT_EQ(spool.delivered().size(), 1);
    // The drawn page still comes out alone, without the document that failed.
    EXPECT_EQ(PaginePdf(spool.delivered()[0]), 1);
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
}

TEST_F(Spool, AMissingTemplateGivesOneMessageNamingItAndPrintsNothing)
{
    // An empty data folder, so the template cannot be found.
    QTemporaryDir data;
    PrintSpool spool(settings);
    word::Application app(spool, data.path());
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        word::StampaModelloWord run(app);
        run.open(QStringLiteral("Pag1MEDIE.doc"));
        run.write(QStringLiteral("a1"), QStringLiteral("x"));
        run.print();
    }
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains(QStringLiteral("Pag1MEDIE.doc")));
    EXPECT_TRUE(spool.delivered().isEmpty());
    // With nothing to print, the output folder is not even created.
    EXPECT_FALSE(QDir(out).exists());
}

TEST_F(Spool, DrawnPagesAndConvertedDocumentsComeOutInTheOrderPrinted)
{
    // The converter knows only these three documents. The expected text shows it writes
    // "DOCUMENTO" before each name.
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A"), QStringLiteral("DOC-B"), QStringLiteral("DOC-C")});
    settings.officeProgram = converter.program;
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        // A document before the first drawn page, three around the second, and one repeated: the
        // PDF must follow exactly this order.
        spool.addDocument("{\\rtf1 DOC-B}", QStringLiteral("B.doc"));
        drawPage(p, QStringLiteral("DISEGNATA UNO"));
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("A.doc"));
        spool.addDocument("{\\rtf1 DOC-C}", QStringLiteral("C.doc"));
        drawPage(p, QStringLiteral("DISEGNATA DUE"));
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("A.doc"));
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 1);
    const QString pdf = spool.delivered()[0];
    const QStringList expected = {QStringLiteral("DOCUMENTO DOC-B"), QStringLiteral("DISEGNATA UNO"),
                                  QStringLiteral("DOCUMENTO DOC-A"), QStringLiteral("DOCUMENTO DOC-C"),
                                  QStringLiteral("DISEGNATA DUE"), QStringLiteral("DOCUMENTO DOC-A")};
    ASSERT_EQ(PaginePdf(pdf), expected.size());
    for (int page = 1; page <= expected.size(); ++page)
        EXPECT_TRUE(TestoPaginaPdf(pdf, page, {QStringLiteral("-layout")}).contains(expected[page - 1])) << page;
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
}

TEST_F(Spool, WithoutTheWarmOfficeTheOneShotConverterServesInSilence)
{
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A")});
    settings.officeProgram = converter.program;
    // A warm office is asked for, but its program path names a file never created. `startOffice`
    // then leaves no office running, and each delivery falls back to `officeProgram`.
    settings.warmOffice = true;
    settings.warmOfficeProgram = QDir(dir.path()).filePath(QStringLiteral("soffice.bin-rinominato"));
    settings.officeProfiles = QDir(dir.path()).filePath(QStringLiteral("profili"));
    PrintSpool spool(settings);
    spool.startOffice();
    // Outside a job, each call delivers its own PDF.
    for (int delivery = 0; delivery < 2; ++delivery)
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("A.doc"));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_TRUE(TestoPdf(spool.delivered()[1], {QStringLiteral("-layout")}).contains(QStringLiteral("DOCUMENTO DOC-A")));
    // An id of 0 means no warm office process is held.
    EXPECT_EQ(spool.officeProcessId(), 0);
}

TEST_F(Spool, AConverterThatHangsShowsItsProgressAndAnnullaPrintsNothing)
{
    // A converter that never finishes; `CancelsThePreparation` answers the progress dialog and
    // records the texts it saw.
    settings.officeProgram = SleepingConverter(dir.path());
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    const CancelsThePreparation annulla;
    QElapsedTimer clock;
    clock.start();
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        drawPage(p, QStringLiteral("PRIMA"));
        spool.addDocument("{\\rtf1 x}", QStringLiteral("Pag1.doc"));
        spool.addDocument("{\\rtf1 y}", QStringLiteral("Pag2.doc"));
        // Waiting on the converter here puts up the progress dialog, which is then cancelled.
        spool.deliver();
        // Cancelled: the rest of the run is not printed either.
        drawPage(p, QStringLiteral("DOPO"));
    }
    // Cancelling must not wait for the converter to end by itself.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(annulla.seen,
              QStringList({QStringLiteral("Preparazione della stampa…"), QStringLiteral("Documenti pronti: 0 di 2")}));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Stampa annullata: non è stato stampato nulla.")});
    EXPECT_TRUE(spool.delivered().isEmpty());
    // Even the page drawn before the cancel is dropped; nothing reaches the output folder.
    EXPECT_FALSE(QDir(out).exists());
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
    QFile pid(settings.officeProgram + QStringLiteral(".pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // The converter writes its id to a `.pid` file beside it; after the cancel that process must
    // be gone.
    EXPECT_FALSE(ProcessoInVita(pid.readAll().trimmed().toLongLong()));
}

TEST_F(Spool, TemporaryFilesAndPipesOfProgramsNoLongerRunningAreRemovedAtStart)
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    // A process that has already exited, so its id names no running program.
    const qint64 gone = ended.processId();
    ended.waitForFinished();
    QProcess stillThere;
    stillThere.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(stillThere.waitForStarted());
    const QDir temp = QDir::temp();
    struct Case {
        QString name;
        bool removed;
    };
    // Folders named with the id of an ended program are removed, while those of a running one or
    // with no id are kept.
    const QList<Case> cases = {
        {QStringLiteral("schede-stampa-%1-TeSt01").arg(gone), true},
        {QStringLiteral("schede-office-%1-TeSt01").arg(gone), true},
        {QStringLiteral("schede-stampa-%1-TeSt01").arg(stillThere.processId()), false},
        {QStringLiteral("schede-stampa-TeSt01"), false}, // not named by a program
    };
    for (const Case &c : cases) {
        // Each folder gets a subfolder and a file, so removing it must be recursive.
        ASSERT_TRUE(temp.mkpath(c.name + QStringLiteral("/dentro")));
        QFile f(temp.filePath(c.name + QStringLiteral("/0001d.rtf")));
        f.open(QIODevice::WriteOnly);
    }
    // The pipes that offices killed with their program left.
    const QList<Case> pipes = {
        {QStringLiteral("/tmp/OSL_PIPE_%1_schede_%1_%2_1").arg(::getuid()).arg(gone), true},
        {QStringLiteral("/tmp/OSL_PIPE_%1_schede_%1_%2_1").arg(::getuid()).arg(stillThere.processId()), false},
    };
    for (const Case &c : pipes)
        ASSERT_EQ(::mkfifo(QFile::encodeName(c.name).constData(), 0600), 0) << c.name.toStdString();
    // Pipes and profiles are looked at only with the warm office on, so it is set here.
    settings.warmOffice = true;
    settings.officeProfiles = QDir(dir.path()).filePath(QStringLiteral("profili"));
    // Called before any spool exists, as at program start.
    PrintSpool::removeLeftOvers(settings);
    for (const Case &c : cases) {
        EXPECT_EQ(!temp.exists(c.name), c.removed) << c.name.toStdString();
        // Removes whatever stayed, so later runs start clean.
        QDir(temp.filePath(c.name)).removeRecursively();
    }
    for (const Case &c : pipes) {
        EXPECT_EQ(!QFileInfo::exists(c.name), c.removed) << c.name.toStdString();
        QFile::remove(c.name);
    }
    stillThere.kill();
    stillThere.waitForFinished();
}

TEST_F(Spool, WhatDidNotComeOutIsNamedByPupilInOneMessageAtTheRunsEnd)
{
    // The stand-in converter has no PDF for DOC-X, as an office that cannot convert a document.
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A"), QStringLiteral("DOC-B")});
    settings.officeProgram = converter.program;
    QTemporaryDir data;
    // Written as raw bytes; the expected message reports this template as unreadable and asks for
    // it to be saved again as RTF.
    QFile word97(QDir(data.path()).filePath(QStringLiteral("Pag4.doc")));
    ASSERT_TRUE(word97.open(QIODevice::WriteOnly));
    word97.write("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 salvato da Word 97");
    word97.close();
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    word::Application app(spool, data.path());
    // Opens and prints `Pag4.doc` with no values written, so only the unreadable template can
    // fail.
    const auto pagina4 = [&] {
        word::StampaModelloWord run(app);
        run.open(QStringLiteral("Pag4.doc"));
        run.print();
    };
    {
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
        // Documents and pages that follow belong to this pupil until the next `setPupil`.
        spool.setPupil(QStringLiteral("Rossi Mario"));
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("Pag1.doc"));
        drawPage(p, QStringLiteral("ROSSI"));
        spool.setPupil(QStringLiteral("Bianchi Anna"));
        spool.addDocument("{\\rtf1 DOC-X}", QStringLiteral("Pag1.doc"));
        drawPage(p, QStringLiteral("BIANCHI"));
        // A note for a pupil is reported at the run's end after the lists of what did not come
        // out.
        spool.addNote(QStringLiteral("Bianchi Anna"), QStringLiteral("Pag4.doc"),
                      QStringLiteral("il giudizio non entra nel suo riquadro."));
        // Delivers the first PDF: Rossi's document and both drawn pages. Bianchi's document failed
        // and is not in it.
        ui::MsgBox(QStringLiteral("Girare il foglio e premere OK"));
        spool.setPupil(QStringLiteral("Verdi Luca"));
        spool.addDocument("{\\rtf1 DOC-B}", QStringLiteral("Pag1.doc"));
        // Verdi's and Neri's `Pag4.doc` both fail, so only Rossi is counted as wholly printed: 1
        // of 4.
        pagina4();
        spool.setPupil(QStringLiteral("Neri Sara"));
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("Pag1.doc"));
        pagina4();
    }
    // The box itself and one report at the end; no report at the box.
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[0], QStringLiteral("Girare il foglio e premere OK"));
    EXPECT_EQ(dialogs->texts()[1],
              QStringLiteral("Non è stato possibile convertire in PDF il documento Pag1.doc.\n"
                             "Il modello di stampa %1 non si può leggere: va salvato di nuovo in formato RTF con lo "
                             "stesso nome Pag4.doc, oppure ripreso dall'installazione del programma.\n"
                             "Stampati per intero: 1 alunno su 4. Da stampare di nuovo:\n"
                             "Bianchi Anna: Pag1.doc\n"
                             "Verdi Luca: Pag4.doc\n"
                             "Neri Sara: Pag4.doc\n"
                             "Bianchi Anna, Pag4.doc: il giudizio non entra nel suo riquadro.")
                  .arg(word97.fileName()));
    EXPECT_EQ(dialogs->shown()[1].icon, ui::Icon::Critical);
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_EQ(TestoPdf(spool.delivered()[0]).simplified(), QStringLiteral("DOCUMENTO DOC-A ROSSI BIANCHI"));
    // Bianchi's drawn page went into the first PDF, and each pupil's converted `Pag1` came out.
    EXPECT_EQ(TestoPdf(spool.delivered()[1]).simplified(), QStringLiteral("DOCUMENTO DOC-B DOCUMENTO DOC-A"));
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());

    // The next run starts afresh, naming nobody.
    dialogs->clear();
    {
        PrintJob job(spool, QStringLiteral("Tabellone"));
        spool.addDocument("{\\rtf1 DOC-X}", QStringLiteral("Tabellone.doc"));
        spool.addDocument("{\\rtf1 DOC-B}", QStringLiteral("Tabellone.doc"));
    }
    // With no pupil set, the report counts documents instead of pupils and lists the template.
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Non è stato possibile convertire in PDF il documento "
                                                           "Tabellone.doc.\nStampati: 1 documento su 2. Da stampare "
                                                           "di nuovo:\nTabellone.doc")});
}

TEST(RunReport, SaysWhatCameOutInTheUsersWords)
{
    struct Case {
        std::function<void(RunReport &)> run;
        QString text;
        ui::Icon icon;
    };
    const QList<Case> cases = {
        {[](RunReport &r) { r.printed(QStringLiteral("Rossi Mario")); }, QString(), ui::Icon::None},
        {[](RunReport &r) {
             r.failure(QStringLiteral("LibreOffice non si avvia."));
             r.notPrinted(QStringLiteral("Rossi Mario"), QStringLiteral("Pag1.doc"));
             r.notPrinted(QStringLiteral("Rossi Mario"), QString());
         },
         QStringLiteral("LibreOffice non si avvia.\nNon è stato stampato nulla."), ui::Icon::Critical},
        {[](RunReport &r) {
             r.printed(QStringLiteral("Rossi Mario"));
             r.notPrinted(QStringLiteral("Rossi Mario"), QString());
             r.printed(QStringLiteral("Verdi Luca"));
         },
         QStringLiteral("Stampati per intero: 1 alunno su 2. Da stampare di nuovo:\n"
                        "Rossi Mario: pagine composte dal programma"),
         ui::Icon::Critical},
        {[](RunReport &r) {
             r.note(QStringLiteral("Rossi Mario"), QStringLiteral("Pag4.doc"), QStringLiteral("testo tagliato."));
             r.savedOnly(QStringLiteral("/home/a/Stampe/x.pdf"));
         },
         QStringLiteral("Rossi Mario, Pag4.doc: testo tagliato.\nIl documento è stato salvato in /home/a/Stampe/x.pdf."),
         ui::Icon::Warning},
        {[](RunReport &r) { r.savedOnly(QStringLiteral("/home/a/Stampe/x.pdf")); },
         QStringLiteral("Il documento è stato salvato in /home/a/Stampe/x.pdf."), ui::Icon::Information},
        // What is said the same of several pupils is said once, naming them; what differs, apart.
        {[](RunReport &r) {
             const QString nascosto = QStringLiteral("il segnalibro «D1» è in un testo nascosto.");
             r.note(QStringLiteral("Rossi Mario"), QStringLiteral("Pag4Q.doc"), nascosto);
             r.longerThanSheet(QStringLiteral("Rossi Mario"), 3, QStringLiteral("Pag1423_8Q.doc"));
             r.note(QStringLiteral("Verdi Luca"), QStringLiteral("Pag4Q.doc"), QStringLiteral("testo tagliato."));
             r.longerThanSheet(QStringLiteral("Verdi Luca"), 3, QStringLiteral("Pag1423_8Q.doc"));
             r.note(QStringLiteral("Verdi Luca"), QStringLiteral("Pag4Q.doc"), nascosto);
             r.longerThanSheet(QStringLiteral("Bruni Ada"), 4, QStringLiteral("Pag1423_8Q.doc"));
             r.note(QStringLiteral("Rossi Mario"), QStringLiteral("Pag4T.doc"), nascosto);
         },
         QStringLiteral("2 alunni (Rossi Mario, Verdi Luca), Pag4Q.doc: il segnalibro «D1» è in un testo nascosto.\n"
                        "La stampa di 2 alunni (Rossi Mario, Verdi Luca) occupa 3 pagine invece di 2: il modello "
                        "Pag1423_8Q.doc è più lungo del foglio, e le pagine in più sono state stampate su un altro "
                        "foglio. Accorciare il modello (meno righe, caratteri più piccoli) perché stia sulle due "
                        "facciate.\n"
                        "Verdi Luca, Pag4Q.doc: testo tagliato.\n"
                        "La stampa di Bruni Ada occupa 4 pagine invece di 2: il modello Pag1423_8Q.doc è più lungo del "
                        "foglio, e le pagine in più sono state stampate su un altro foglio. Accorciare il modello (meno "
                        "righe, caratteri più piccoli) perché stia sulle due facciate.\n"
                        "Rossi Mario, Pag4T.doc: il segnalibro «D1» è in un testo nascosto."),
         ui::Icon::Warning},
        // What copies of a template had no place for, once a template: no names when every pupil lost
        // the same, by pupil when they lost different values.
        {[](RunReport &r) {
             const QStringList scheda = {QStringLiteral("Musica (il nome della disciplina e il voto del 1° quadrimestre)"),
                                         QStringLiteral("il giudizio globale del 2° quadrimestre")};
             const QString decima = QStringLiteral("la riga 10 (I quadrimestre «%1: 8»)");
             for (const char *alunno : {"Rossi Mario", "Verdi Luca", "Bruni Ada"}) {
                 const QString chi = QLatin1String(alunno);
                 r.printed(chi);
                 r.noPlace(chi, QStringLiteral("Pag1423_8Q.doc"), {"B29", "B31", "D3"}, scheda, false);
                 r.noPlace(chi, QStringLiteral("libronecompleto.doc"), {"Mus1"},
                           {decima.arg(chi == QLatin1String("Rossi Mario") ? "Arte" : "Tecnologia")}, false);
             }
         },
         QStringLiteral("Nel modello Pag1423_8Q.doc mancano i segnalibri B29, B31 e D3, e quello che vi andava non è "
                        "stato stampato: Musica (il nome della disciplina e il voto del 1° quadrimestre); il giudizio "
                        "globale del 2° quadrimestre. Il resto è stato stampato. Rimettere i segnalibri nel modello, "
                        "oppure riprendere il modello dall'installazione del programma.\n"
                        "Nel modello libronecompleto.doc manca il segnalibro Mus1, e quello che vi andava non è stato "
                        "stampato:\nRossi Mario: la riga 10 (I quadrimestre «Arte: 8»);\n2 alunni (Verdi Luca, Bruni "
                        "Ada): la riga 10 (I quadrimestre «Tecnologia: 8»).\nIl resto è stato stampato. Rimettere il "
                        "segnalibro nel modello, oppure riprendere il modello dall'installazione del programma."),
         ui::Icon::Warning},
        // A copy withheld: the pupils whose document did not print are named, and nothing is said to be
        // printed; a document for nobody in particular names none.
        {[](RunReport &r) {
             for (const char *alunno : {"Rossi Mario", "Verdi Luca"}) {
                 r.noPlace(QLatin1String(alunno), QStringLiteral("MOdattestato.doc"), {"a10a", "a11"},
                           {QStringLiteral("Italiano (Valutazione «8»)")}, true);
                 r.notPrinted(QLatin1String(alunno), QStringLiteral("MOdattestato.doc"));
             }
             r.noPlace(QString(), QStringLiteral("TabelloneA4.doc"), {"Bca1"}, {QStringLiteral("la riga 3 (Cognome «VERDI»)")},
                       true);
             // An empty pupil name marks a document for nobody in particular; its sentence ends
             // without naming pupils.
             r.notPrinted(QString(), QStringLiteral("TabelloneA4.doc"));
         },
         QStringLiteral("Non è stato stampato nulla.\n"
                        "Nel modello MOdattestato.doc mancano i segnalibri a10a e a11, che servono a stampare: Italiano "
                        "(Valutazione «8»). I dati della classe sono completi, ma il modello non ha più posto per questi "
                        "valori: per questo il documento non è stato stampato per 2 alunni (Rossi Mario, Verdi Luca). "
                        "Rimettere i segnalibri nel modello, oppure riprendere il modello dall'installazione del "
                        "programma.\n"
                        "Nel modello TabelloneA4.doc manca il segnalibro Bca1, che serve a stampare: la riga 3 (Cognome "
                        "«VERDI»). I dati della classe sono completi, ma il modello non ha più posto per questi valori: "
                        "per questo il documento non è stato stampato. Rimettere il segnalibro nel modello, oppure "
                        "riprendere il modello dall'installazione del programma."),
         ui::Icon::Critical},
    };
    for (const Case &c : cases) {
        RunReport report;
        c.run(report);
        EXPECT_EQ(report.isEmpty(), c.text.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(report.text(), c.text);
        // An empty report's icon is not compared.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(report.icon(), c.icon) << c.text.toStdString();
        }
    }
}

namespace {

// While it lasts, rights stop this thread's writes even as root, as they stop a user's: root's
// capability to override them is dropped from the thread's effective set.
class RightsHold {
public:
    // Only for root: other users are already held by rights. Capabilities apply per thread, and
    // the raw syscalls touch only this thread (pid 0 in the header).
    RightsHold()
    {
        if (::geteuid() != 0)
            return;
        ::syscall(SYS_capget, &m_header, m_saved);
        // Version 3 keeps capabilities in two 32-bit words; `CAP_DAC_OVERRIDE` is in the first.
        __user_cap_data_struct dropped[2] = {m_saved[0], m_saved[1]};
        dropped[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        // Records success, so the destructor restores only what was actually changed.
        m_dropped = ::syscall(SYS_capset, &m_header, dropped) == 0;
    }
    ~RightsHold()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // Not copyable, so the saved set is restored once.
    RightsHold(const RightsHold &) = delete;
    RightsHold &operator=(const RightsHold &) = delete;

private:
    // Version 3 with pid 0: calls refer to the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

} // namespace

// A class run printed a side at a time: each pupil's outer side, the question to put the sheet back
// once it went out, his inner side. A card whose outer side does not come out (the office cannot read
// its document, or the school's template has no place for a value of it) costs that card alone: the
// sheet is not asked back, its inner side not printed, and the run goes on. A classmate's inner side
// that does not come out, delivered with the next pupil's outer side, is named for him, and the next
// pupil is asked as any other. No printer is blamed: none was involved.
TEST_F(Spool, AtTheQuestionBetweenTheSidesACardThatDidNotComeOutCostsThatCardAlone)
{
    // Only DOC-A converts; DOC-X stands for a document the office cannot read.
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A")});
    settings.officeProgram = converter.program;
    // A marker: a side with this text is withheld for a value with no place instead of being
    // converted.
    const QString Trattenuto = QStringLiteral("TRATTENUTO"); // withheld for a value without place
    const QString rimetti = QStringLiteral("Rimetti il foglio nel cassetto");
    const QString nonUscita = QStringLiteral(
        "%1: la prima facciata del foglio non è stata stampata per intero: per questo non è stato chiesto di rimettere "
        "il foglio nel cassetto, e l'altra facciata non è stata stampata.");
    const QString senzaPosto = QStringLiteral(
        "Nel modello %1 manca il segnalibro voto, che serve a stampare:\n%2: «Dieci».\nI dati della classe sono "
        "completi, ma il modello non ha più posto per questi valori: per questo il documento non è stato stampato per "
        "%2. Rimettere il segnalibro nel modello, oppure riprendere il modello dall'installazione del programma.");
    // One case: six sides (outer then inner per pupil), who is expected to be asked, and the final
    // report.
    struct Riga {
        const char *caso;
        QStringList facciate; // each pupil's outer and inner side, in turn: a document the office reads or not
        QStringList chiesti;  // the pupils asked to put the sheet back
        QString detto;        // the run's report
        // `SheetsBack` is used where the outer side is pages 1 and 3 on A4 sheets.
        Prompt invito = Prompt::SheetBack;
    };
    const QStringList alunni = {QStringLiteral("Rossi Mario"), QStringLiteral("Bianchi Anna"), QStringLiteral("Verdi Luca")};
    const Riga righe[] = {
        {"the second pupil's outer side unreadable",
         {"DOC-A", "DOC-A", "DOC-X", "DOC-A", "DOC-A", "DOC-A"},
         {alunni[0], alunni[2]},
         "Non è stato possibile convertire in PDF il documento Pag1e4.doc.\nStampati per intero: 2 alunni su 3. Da "
         "stampare di nuovo:\nBianchi Anna: Pag1e4.doc\n" + nonUscita.arg(alunni[1])},
        {"the second pupil's outer side withheld",
         {"DOC-A", "DOC-A", Trattenuto, "DOC-A", "DOC-A", "DOC-A"},
         {alunni[0], alunni[2]},
         "Stampati per intero: 2 alunni su 3. Da stampare di nuovo:\nBianchi Anna: Pag1e4.doc\n"
             + senzaPosto.arg("Pag1e4.doc", alunni[1]) + "\n" + nonUscita.arg(alunni[1])},
        {"only the first pupil's inner side unreadable",
         {"DOC-A", "DOC-X", "DOC-A", "DOC-A", "DOC-A", "DOC-A"},
         alunni,
         "Non è stato possibile convertire in PDF il documento Pag2e3.doc.\nStampati per intero: 2 alunni su 3. Da "
         "stampare di nuovo:\nRossi Mario: Pag2e3.doc"},
        {"the second pupil's pages 1 and 3 unreadable, on A4 sheets",
         {"DOC-A", "DOC-A", "DOC-X", "DOC-A", "DOC-A", "DOC-A"},
         {alunni[0], alunni[2]},
         "Non è stato possibile convertire in PDF il documento Pag1e4.doc.\nStampati per intero: 2 alunni su 3. Da "
         "stampare di nuovo:\nBianchi Anna: Pag1e4.doc\nBianchi Anna: le pagine 1 e 3 non sono state stampate per "
         "intero: per questo non è stato chiesto di rimettere i fogli nella stampante, e le pagine 2 e 4 non sono "
         "state stampate.",
         Prompt::SheetsBack},
        {"only the first pupil's inner side withheld",
         {"DOC-A", Trattenuto, "DOC-A", "DOC-A", "DOC-A", "DOC-A"},
         alunni,
         "Stampati per intero: 2 alunni su 3. Da stampare di nuovo:\nRossi Mario: Pag2e3.doc\n"
             + senzaPosto.arg("Pag2e3.doc", alunni[0])},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.caso);
        dialogs->clear();
        PrintSpool spool(settings);
        QStringList chiesti;
        {
            PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
            const auto facciata = [&](const QString &testo, const QString &modello) {
                if (testo == Trattenuto)
                    spool.withheld(modello, {{QStringLiteral("voto"), QStringLiteral("Dieci")}}, {});
                else
                    spool.addDocument("{\\rtf1 " + testo.toUtf8() + "}", modello);
            };
            for (qsizetype i = 0; i < alunni.size(); ++i) {
                spool.setPupil(alunni[i]);
                // Outer side at index 2i, inner at 2i+1.
                facciata(r.facciate[2 * i], QStringLiteral("Pag1e4.doc"));
                // Delivers what the run holds before the question and says whether this pupil's
                // outer side came out.
                const SheetsOut uscita = spool.beforePrompt(r.invito);
                // No case here stops the whole run; only the card concerned is affected.
                ASSERT_NE(uscita, SheetsOut::RunStops);
                if (uscita == SheetsOut::CardNotOut)
                    continue;
                chiesti << alunni[i];
                ui::MsgBox(rimetti);
                facciata(r.facciate[2 * i + 1], QStringLiteral("Pag2e3.doc"));
            }
        }
        EXPECT_EQ(chiesti, r.chiesti);
        // One "rimetti" box for each pupil asked, then the run's report as the last text.
        QStringList atteso(r.chiesti.size(), rimetti);
        atteso << r.detto;
        EXPECT_EQ(dialogs->texts(), atteso);
        // Put back "nella stampante", never kept from coming out by it.
        EXPECT_FALSE(dialogs->texts().last().contains(QStringLiteral("dalla stampante")));
        // The report speaks of putting sheets back, never of the printer holding anything back.
        EXPECT_FALSE(dialogs->texts().last().contains(QStringLiteral("sarà pronta")));
    }
}

TEST_F(Spool, AnOutputFolderThatCannotKeepThePdfStillLetsThePrinterPrint)
{
    settings.sendToPrinter = true;
    StampantiDiProva stampanti;
    ASSERT_TRUE(stampanti.pronte());
    struct Case {
        QString name;
        std::function<void(const QString &)> make;
        QString why;
    };
    // Never created, so a link to it points at nothing.
    const QString missingDrive = QDir(dir.path()).filePath(QStringLiteral("chiavetta/Stampe"));
    const QList<Case> cases = {
        {QStringLiteral("a file"),
         [](const QString &out) {
             QFile f(out);
             f.open(QIODevice::WriteOnly);
         },
         QStringLiteral("è un file, non una cartella")},
        {QStringLiteral("a link to a drive not there"),
         [&](const QString &out) { QFile::link(missingDrive, out); },
         QStringLiteral("è un collegamento a %1, che non si trova").arg(missingDrive)},
        {QStringLiteral("a read-only folder"),
         [](const QString &out) {
             QDir().mkpath(out);
             // Owner read and enter only; `RightsHold` makes this bind even when the tests run as
             // root.
             QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner);
         },
         QStringLiteral("non vi si può scrivere")},
    };
    // Each way the folder fails is tried with a default printer and without one.
    for (const bool printer : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name.toStdString() + (printer ? ", with a printer" : ", without a printer"));
            dialogs->clear();
            QFile::remove(out);
            // Clears both the file and the folder a previous case may have left at `out`.
            QDir(out).removeRecursively();
            c.make(out);
            if (printer)
                stampanti.predefinita(StampantiDiProva::Ufficio);
            else
                stampanti.nessunaPredefinita();
            // Jobs already queued by earlier cases are skipped in the comparison below.
            const qsizetype primaDi = stampanti.lavori(StampantiDiProva::Ufficio).size();
            PrintSpool spool(settings);
            printer::PdfDevice device(spool);
            printer::Printer p(device);
            {
                // Declared before the job, so it is destroyed after it: rights still bind during
                // the job's delivery.
                const RightsHold rights;
                PrintJob job(spool, QStringLiteral("Scheda"));
                drawPage(p, QStringLiteral("PER LA STAMPANTE"));
            }
            // No PDF could be kept, so none is listed as delivered.
            EXPECT_TRUE(spool.delivered().isEmpty());
            EXPECT_EQ(stampanti.lavori(StampantiDiProva::Ufficio).mid(primaDi),
                      printer ? QStringList{QStringLiteral("A4 1 lato x1")} : QStringList());
            EXPECT_EQ(dialogs->texts(),
                      QStringList{printer ? QStringLiteral("La stampa è stata inviata alla stampante, ma non è stato "
                                                           "possibile conservarne il PDF nella cartella %1: %2.")
                                                .arg(out, c.why)
                                          : QStringLiteral("Non è stato possibile salvare la stampa nella cartella "
                                                           "%1: %2; non c'è una stampante a cui inviarla.\nNon è "
                                                           "stato stampato nulla.")
                                                .arg(out, c.why)});
            EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
            // Gives write access back so the next case and the temporary directory can remove the
            // folder.
            QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
}

TEST_F(Spool, AOneShotConverterThatHangsIsEndedWithWhatItStartedAndTheRestIsNamed)
{
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A")});
    // After the first document it waits for a child of its own that never ends.
    const QString hanging = QDir(dir.path()).filePath(QStringLiteral("soffice-appeso"));
    QFile script(hanging);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes its own id, runs the real converter with its arguments, then starts a long sleep in
    // the background, adds that child's id and waits for it. So it never exits after converting.
    script.write(QStringLiteral("#!/bin/sh\necho $$ > \"$0.pid\"\n\"%1\" \"$@\"\nsleep 600 &\necho $! >> \"$0.pid\"\nwait\n")
                     .arg(converter.program)
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    settings.officeProgram = hanging;
    // An office that does nothing this long is hung: a second here.
    settings.officeLimits.idleMs = 1000;
    // Each document converted alone, so that the first is out when the converter hangs.
    settings.joinAtMost = 1;
    // With `idleMs` at 1000 and one document per conversion, the first document is out before the
    // converter stops answering.
    PrintSpool spool(settings);
    QElapsedTimer clock;
    clock.start();
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        spool.setPupil(QStringLiteral("Rossi Mario"));
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("Pag1.doc"));
        spool.setPupil(QStringLiteral("Verdi Luca"));
        spool.addDocument("{\\rtf1 DOC-Z}", QStringLiteral("Pag1.doc"));
    }
    // The hang must be noticed after about a second idle, not after the sleep.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("LibreOffice non ha terminato la conversione in tempo.\n"
                                                           "Stampati per intero: 1 alunno su 2. Da stampare di nuovo:\n"
                                                           "Verdi Luca: Pag1.doc")});
    ASSERT_EQ(spool.delivered().size(), 1);
    QFile pids(hanging + QStringLiteral(".pid"));
    ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
    // The launcher's id and its child's; a trailing line break leaves an empty last entry, skipped
    // below.
    const QList<QByteArray> started = pids.readAll().split('\n');
    ASSERT_GE(started.size(), 2);
    // Killed, the child left to init goes when the kernel gets to it, which on a busy machine may
    // be a moment after the spool is done.
    for (const QByteArray &pid : started) {
        if (!pid.trimmed().isEmpty()) {
            // Both the launcher and its background child are ended, so the whole group went, not
            // just the launcher.
            EXPECT_TRUE(FinisceEntro(pid.trimmed().toLongLong(), 5000)) << pid.toStdString();
        }
    }
}

// An office at work that does not come to the end of a document, as one caught in a loop, is given the
// processor time the limits the program has allow the piece under way, two documents joined: no less,
// though the one before it was a document alone, and no more. A class's joined document of 25 has about
// a minute.
TEST_F(Spool, AOneShotOfficeBusyPastItsPiecesLimitIsEnded)
{
    // `documentLimitMs` grows with the number of documents in a piece; 25 must stay within a
    // minute.
    EXPECT_LE(OfficeLimits().documentLimitMs(25), 60000);
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A")});
    // Brings out the first document, then keeps the processor busy in a child, as an office's launcher.
    const QString busy = QDir(dir.path()).filePath(QStringLiteral("soffice-occupato"));
    QFile script(busy);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Converts, then leaves a child looping on the processor while the launcher waits for it.
    script.write(QStringLiteral("#!/bin/sh\necho $$ > \"$0.pid\"\n\"%1\" \"$@\"\n(while :; do :; done) &\nwait\n")
                     .arg(converter.program)
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    settings.officeProgram = busy;
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    // The processor time the stand-in and its child have used, last seen while they ran.
    std::atomic<bool> done{false};
    // Written by the watcher thread and read here after `join`, hence atomic.
    std::atomic<qint64> used{0};
    std::thread watcher([&] {
        // The launcher creates its file before it writes its number in it.
        qint64 group = 0;
        // The file may exist before it holds the id, so it is read again until a nonzero number
        // comes.
        while (!done && group == 0) {
            QFile pid(busy + QStringLiteral(".pid"));
            if (pid.open(QIODevice::ReadOnly))
                group = pid.readAll().trimmed().toLongLong();
            QThread::msleep(10);
        }
        while (!done) {
            if (ProcessoInVita(group))
                used = std::max(qint64(used), groupProcessorMs(group));
            QThread::msleep(20);
        }
    });
    QElapsedTimer clock;
    clock.start();
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        spool.setPupil(QStringLiteral("Rossi Mario"));
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("Pag1.doc"));
        drawPage(p, QStringLiteral("DISEGNATA"));
        spool.setPupil(QStringLiteral("Verdi Luca"));
        // The drawn page closes Rossi's piece. Verdi's two documents form the next piece, so the
        // limit is the one for two documents.
        spool.addDocument("{\\rtf1 DOC-Z}", QStringLiteral("Pag1.doc"));
        spool.addDocument("{\\rtf1 DOC-Z}", QStringLiteral("Pag2.doc"));
    }
    done = true;
    watcher.join();
    const qint64 limit = OfficeLimits().documentLimitMs(2);
    std::printf("a busy one-shot office: ended after %.1f s of processor time (limit %.1f s), %.1f s\n",
                used / 1000.0, limit / 1000.0, clock.elapsed() / 1000.0);
    // Ended no earlier than its limit, and within 1.5 s of processor time after it.
    EXPECT_GE(used, limit);
    EXPECT_LT(used, limit + 1500);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("LibreOffice non ha terminato la conversione in tempo.\n"
                                                           "Stampati per intero: 1 alunno su 2. Da stampare di nuovo:\n"
                                                           "Verdi Luca: Pag1.doc, Pag2.doc")});
    ASSERT_EQ(spool.delivered().size(), 1);
    // Rossi's document and the drawn page; both of Verdi's documents are named for printing again.
    EXPECT_EQ(PaginePdf(spool.delivered()[0]), 2);
}

// A profile the office has not made yet records the version of the office's installation, as
// the office records it after its first start; one already made, or an installation whose
// version cannot be read, is left alone.
TEST_F(Spool, ANewOfficeProfileRecordsTheInstalledOfficesVersion)
{
    const QDir installazione(dir.filePath(QStringLiteral("ufficio")));
    ASSERT_TRUE(installazione.mkpath(QStringLiteral("program")) && installazione.mkpath(QStringLiteral("share/registry")));
    const QString programma = installazione.filePath(QStringLiteral("program/soffice.bin"));
    // An empty file: only its place in the installation matters.
    QFile(programma).open(QIODevice::WriteOnly);
    QFile impostazioni(installazione.filePath(QStringLiteral("share/registry/main.xcd")));
    ASSERT_TRUE(impostazioni.open(QIODevice::WriteOnly));
    // An `ooSetupVersion` prop with no value comes before the one inside the `Product` node. The
    // expected 7.4 comes from the one inside `Product`.
    impostazioni.write("<oor:data><prop oor:name=\"ooSetupVersion\" oor:type=\"xs:string\"/>\n<node oor:name=\"Product\">"
                       "<prop oor:name=\"ooSetupVersion\">\n<value>7.4</value>\n</prop></node></oor:data>");
    impostazioni.close();
    const auto registro = [](const QString &profilo) {
        QFile f(QDir(profilo).filePath(QStringLiteral("user/registrymodifications.xcu")));
        // An empty result when the profile has no such file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    const QString nuovo = dir.filePath(QStringLiteral("nuovo"));
    // A profile folder that does not exist yet gets the version recorded as the last one, fused
    // into Product.
    print::prepareOfficeProfile(nuovo, programma);
    EXPECT_TRUE(registro(nuovo).contains("<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\""
                                         "ooSetupLastVersion\" oor:op=\"fuse\"><value>7.4</value></prop></item>"))
        << registro(nuovo).toStdString();

    const QString fatto = dir.filePath(QStringLiteral("fatto"));
    QDir().mkpath(fatto + QStringLiteral("/user"));
    QFile gia(fatto + QStringLiteral("/user/registrymodifications.xcu"));
    ASSERT_TRUE(gia.open(QIODevice::WriteOnly));
    gia.write("<oor:items/>");
    gia.close();
    // A profile with its own registry file keeps it byte for byte.
    print::prepareOfficeProfile(fatto, programma);
    EXPECT_EQ(registro(fatto), QByteArray("<oor:items/>"));

    // With no version to read, a new profile gets no registry file at all.
    QFile::remove(impostazioni.fileName());
    const QString senza = dir.filePath(QStringLiteral("senza"));
    print::prepareOfficeProfile(senza, programma);
    EXPECT_FALSE(QFileInfo::exists(senza + QStringLiteral("/user/registrymodifications.xcu")));
}
