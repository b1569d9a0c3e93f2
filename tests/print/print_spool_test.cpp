#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace print;

namespace {

QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << QStringLiteral("-layout") << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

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
    EXPECT_EQ(pdfPages(pdf), 3);
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("PRIMA")));
    EXPECT_TRUE(pdfText(pdf, 2).contains(QStringLiteral("SECONDA")));
    EXPECT_TRUE(pdfText(pdf, 3).contains(QStringLiteral("TERZA")));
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
    EXPECT_TRUE(pdfText(spool.delivered()[0]).contains(QStringLiteral("ESTERNO")));
    EXPECT_TRUE(pdfText(spool.delivered()[1]).contains(QStringLiteral("INTERNO")));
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

TEST_F(Spool, SendsToTheDefaultPrinterOnlyWhenThereIsOneAndReportsItsFailure)
{
    struct Case {
        const char *lpstat;
        int lpExit;
        bool sent;
        bool reported;
    };
    const Case cases[] = {
        {"system default destination: Aula", 0, true, false},
        {"no system default destination", 0, false, false},
        {"system default destination: Aula", 1, true, true},
    };
    for (const Case &c : cases) {
        dialogs->clear();
        settings.sendToPrinter = true;
        settings.lpstatProgram = fakeProgram(dir.path(), QStringLiteral("lpstat"), QString::fromLatin1(c.lpstat), 0);
        settings.lpProgram = fakeProgram(dir.path(), QStringLiteral("lp"), QStringLiteral("lp: errore"), c.lpExit);
        QFile::remove(settings.lpProgram + QStringLiteral(".args"));
        PrintSpool spool(settings);
        printer::PdfDevice device(spool);
        printer::Printer p(device);
        drawPage(p, QStringLiteral("x"));
        ASSERT_EQ(spool.delivered().size(), 1);
        QFile args(settings.lpProgram + QStringLiteral(".args"));
        EXPECT_EQ(args.exists(), c.sent) << c.lpstat;
        if (c.sent) {
            args.open(QIODevice::ReadOnly);
            EXPECT_TRUE(QString::fromUtf8(args.readAll()).endsWith(QStringLiteral("--\n") + spool.delivered()[0] + QLatin1Char('\n')));
        }
        ASSERT_EQ(dialogs->shown().size(), c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_TRUE(dialogs->texts()[0].contains(spool.delivered()[0]));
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
    EXPECT_EQ(pdfPages(spool.delivered()[0]), 1);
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
