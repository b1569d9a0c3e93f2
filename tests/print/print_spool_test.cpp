#include "common/programs.h"
#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace print;

namespace {

// A dialog back end that notes what the output folder held when each box was shown.
class WatchingDialogs : public ui::ScriptedDialogs {
public:
    explicit WatchingDialogs(const QString &folder) : m_folder(folder) {}
    int message(const QString &text, ui::Buttons b, ui::Icon i, const QString &title) override
    {
        filesWhenShown.append(int(QDir(m_folder).entryList(QDir::Files).size()));
        return ScriptedDialogs::message(text, b, i, title);
    }
    QList<int> filesWhenShown;

private:
    QString m_folder;
};

// A program in the test's folder that writes its arguments to a file and prints a text.
QString fakeProgram(const QString &folder, const QString &name, const QString &output, int exitCode)
{
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1.args\"\necho '%2'\nexit %3\n")
                .arg(path, output).arg(exitCode).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

class Spool : public ::testing::Test {
protected:
    void SetUp() override
    {
        out = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
        dialogs = std::make_shared<WatchingDialogs>(out);
        ui::Dialogs::instance().setBackend(dialogs);
        settings.outputFolder = out;
    }
    void drawPage(printer::Printer &p, const QString &text)
    {
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.print(text);
        p.endDoc();
    }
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
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A Sede/N"));
        drawPage(p, QStringLiteral("PRIMA"));
        drawPage(p, QStringLiteral("SECONDA"));
        drawPage(p, QStringLiteral("TERZA"));
        EXPECT_TRUE(delivered().isEmpty());
        EXPECT_EQ(spool.pending(), 3);
    }
    ASSERT_EQ(spool.delivered().size(), 1);
    const QString pdf = spool.delivered()[0];
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_Scheda_3A_Sede_N\\.pdf$"))
                    .match(QFileInfo(pdf).fileName()).hasMatch())
        << pdf.toStdString();
    EXPECT_EQ(PaginePdf(pdf), 3);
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
    EXPECT_EQ(dialogs->filesWhenShown, QList<int>{1});
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_TRUE(TestoPdf(spool.delivered()[0], {QStringLiteral("-layout")}).contains(QStringLiteral("ESTERNO")));
    EXPECT_TRUE(TestoPdf(spool.delivered()[1], {QStringLiteral("-layout")}).contains(QStringLiteral("INTERNO")));
    EXPECT_NE(spool.delivered()[0], spool.delivered()[1]);
}

TEST_F(Spool, WhatIsPrintedOutsideAJobIsDeliveredAtOnce)
{
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    drawPage(p, QStringLiteral("Griglia"));
    ASSERT_EQ(delivered().size(), 1);
    EXPECT_TRUE(delivered()[0].endsWith(QStringLiteral("_Stampa.pdf")));
}

TEST_F(Spool, SendsToTheDefaultPrinterOnlyWhenThereIsOneAndSaysWhereThePdfIsOtherwise)
{
    struct Case {
        const char *lpstat; // nullptr: no lpstat at all
        int lpExit;
        bool sent;
        bool reported;      // the failure of lp
        bool toldWhere;     // "Il documento è stato salvato in …"
    };
    const Case cases[] = {
        {"system default destination: Aula", 0, true, false, false},
        {"no system default destination", 0, false, false, true},
        {nullptr, 0, false, false, true},
        {"system default destination: Aula", 1, true, true, false},
    };
    for (const Case &c : cases) {
        dialogs->clear();
        settings.sendToPrinter = true;
        settings.lpstatProgram = c.lpstat ? fakeProgram(dir.path(), QStringLiteral("lpstat"), QString::fromLatin1(c.lpstat), 0)
                                          : QDir(dir.path()).filePath(QStringLiteral("manca-lpstat"));
        settings.lpProgram = fakeProgram(dir.path(), QStringLiteral("lp"), QStringLiteral("lp: errore"), c.lpExit);
        QFile::remove(settings.lpProgram + QStringLiteral(".args"));
        PrintSpool spool(settings);
        printer::PdfDevice device(spool);
        printer::Printer p(device);
        {
            // Two deliveries in one run; where they are is told once, at the run's end.
            PrintJob job(spool, QStringLiteral("Scheda"));
            drawPage(p, QStringLiteral("x"));
            spool.deliver();
            EXPECT_TRUE(dialogs->shown().size() == (c.reported ? 1 : 0)) << c.lpstat;
            drawPage(p, QStringLiteral("y"));
        }
        ASSERT_EQ(spool.delivered().size(), 2);
        QFile args(settings.lpProgram + QStringLiteral(".args"));
        EXPECT_EQ(args.exists(), c.sent) << c.lpstat;
        if (c.sent) {
            args.open(QIODevice::ReadOnly);
            EXPECT_TRUE(QString::fromUtf8(args.readAll()).endsWith(QStringLiteral("--\n") + spool.delivered()[1] + QLatin1Char('\n')));
        }
        ASSERT_EQ(dialogs->shown().size(), (c.reported ? 2 : 0) + (c.toldWhere ? 1 : 0)) << c.lpstat;
        if (c.reported) {
            EXPECT_TRUE(dialogs->texts()[0].contains(spool.delivered()[0]));
        }
        if (c.toldWhere) {
            EXPECT_EQ(dialogs->texts().last(), QStringLiteral("Il documento è stato salvato in %1,\n%2.")
                                                   .arg(spool.delivered()[0], spool.delivered()[1]));
            EXPECT_EQ(dialogs->shown().last().icon, ui::Icon::Information);
        }
    }
}

TEST_F(Spool, AFailedConversionIsReportedAndTheDrawnPagesStillComeOut)
{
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
    EXPECT_EQ(PaginePdf(spool.delivered()[0]), 1);
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
}

TEST_F(Spool, AMissingTemplateGivesOneMessageNamingItAndPrintsNothing)
{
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
    EXPECT_FALSE(QDir(out).exists());
}

namespace {

// A stand-in for the one-shot converter: for every document it writes into --outdir the PDF that
// the test prepared for the marker ("DOC-A" …) the document holds.
class StandInConverter {
public:
    StandInConverter(const QString &folder, const QStringList &markers) : m_folder(folder)
    {
        for (const QString &m : markers) {
            QPdfWriter writer(QDir(folder).filePath(m + QStringLiteral(".pdf")));
            QPainter painter(&writer);
            painter.drawText(QPointF(200, 400), QStringLiteral("DOCUMENTO ") + m);
        }
        program = QDir(folder).filePath(QStringLiteral("soffice-finto"));
        QFile f(program);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\n"
                               "out=''; next=''; docs=''\n"
                               "for a in \"$@\"; do\n"
                               "  if [ -n \"$next\" ]; then out=\"$a\"; next=''; continue; fi\n"
                               "  case \"$a\" in --outdir) next=1 ;; *.rtf) docs=\"$docs $a\" ;; esac\n"
                               "done\n"
                               "for f in $docs; do\n"
                               "  m=$(grep -o 'DOC-[A-Z]*' \"$f\" | head -n 1)\n"
                               "  cp \"%1/$m.pdf\" \"$out/$(basename \"$f\" .rtf).pdf\"\n"
                               "done\n")
                    .arg(folder)
                    .toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString program;

private:
    QString m_folder;
};

// A converter that never ends; it leaves its process id beside it.
QString sleepingConverter(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("soffice-fermo"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\necho $$ > \"%1.pid\"\nexec sleep 600\n").arg(path).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST_F(Spool, DrawnPagesAndConvertedDocumentsComeOutInTheOrderPrinted)
{
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A"), QStringLiteral("DOC-B"), QStringLiteral("DOC-C")});
    settings.officeProgram = converter.program;
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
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
    settings.warmOffice = true;
    settings.warmOfficeProgram = QDir(dir.path()).filePath(QStringLiteral("soffice.bin-rinominato"));
    settings.officeProfiles = QDir(dir.path()).filePath(QStringLiteral("profili"));
    PrintSpool spool(settings);
    spool.startOffice();
    for (int delivery = 0; delivery < 2; ++delivery)
        spool.addDocument("{\\rtf1 DOC-A}", QStringLiteral("A.doc"));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_TRUE(TestoPdf(spool.delivered()[1], {QStringLiteral("-layout")}).contains(QStringLiteral("DOCUMENTO DOC-A")));
    EXPECT_EQ(spool.officeProcessId(), 0);
}

TEST_F(Spool, AConverterThatHangsShowsItsProgressAndAnnullaPrintsNothing)
{
    settings.officeProgram = sleepingConverter(dir.path());
    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    QStringList seen;
    QTimer annulla;
    QObject::connect(&annulla, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("PreparazioneStampa") || !w->isVisible())
                continue;
            seen.append(w->windowTitle());
            seen.append(w->findChild<QLabel *>(QStringLiteral("LblDocumenti"))->text());
            w->findChild<QPushButton *>(QStringLiteral("CmdAnnulla"))->click();
        }
    });
    annulla.start(50);
    QElapsedTimer clock;
    clock.start();
    {
        PrintJob job(spool, QStringLiteral("Scheda"));
        drawPage(p, QStringLiteral("PRIMA"));
        spool.addDocument("{\\rtf1 x}", QStringLiteral("Pag1.doc"));
        spool.addDocument("{\\rtf1 y}", QStringLiteral("Pag2.doc"));
        spool.deliver();
        // Cancelled: the rest of the run is not printed either.
        drawPage(p, QStringLiteral("DOPO"));
    }
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(seen, QStringList({QStringLiteral("Preparazione della stampa…"), QStringLiteral("Documenti pronti: 0 di 2")}));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Stampa annullata: non è stato stampato nulla.")});
    EXPECT_TRUE(spool.delivered().isEmpty());
    EXPECT_FALSE(QDir(out).exists());
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
    QFile pid(settings.officeProgram + QStringLiteral(".pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ProcessoInVita(pid.readAll().trimmed().toLongLong()));
}

TEST_F(Spool, TemporaryFilesAndPipesOfProgramsNoLongerRunningAreRemovedAtStart)
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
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
    const QList<Case> cases = {
        {QStringLiteral("schede-stampa-%1-TeSt01").arg(gone), true},
        {QStringLiteral("schede-office-%1-TeSt01").arg(gone), true},
        {QStringLiteral("schede-stampa-%1-TeSt01").arg(stillThere.processId()), false},
        {QStringLiteral("schede-stampa-TeSt01"), false}, // not named by a program
    };
    for (const Case &c : cases) {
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
    settings.warmOffice = true;
    settings.officeProfiles = QDir(dir.path()).filePath(QStringLiteral("profili"));
    PrintSpool::removeLeftOvers(settings);
    for (const Case &c : cases) {
        EXPECT_EQ(!temp.exists(c.name), c.removed) << c.name.toStdString();
        QDir(temp.filePath(c.name)).removeRecursively();
    }
    for (const Case &c : pipes) {
        EXPECT_EQ(!QFileInfo::exists(c.name), c.removed) << c.name.toStdString();
        QFile::remove(c.name);
    }
    stillThere.kill();
    stillThere.waitForFinished();
}
