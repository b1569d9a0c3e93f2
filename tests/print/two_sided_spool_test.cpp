// A run printed on both sides of the sheet: each pupil's pages begin on the front of a sheet, and a
// pupil's document longer than the sheet is named; a run printed on one side has no blank pages.

#include "common/office.h"
#include "common/pdf_words.h"
#include "common/programs.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "print/spool/print_spool.h"
#include "print_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace print;

namespace fronte_retro {

// A document of `pages` pages, each saying whose it is and which page it is.
QByteArray documento(const QString &chi, int pages)
{
    QByteArray body;
    for (int p = 1; p <= pages; ++p)
        body += (p > 1 ? "\\page " : "") + QStringLiteral("%1 pagina%2").arg(chi).arg(p).toLatin1() + "\\par ";
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\paperw23811\\paperh16838"
           "\\landscape\\margl850\\margr850\\margt850\\margb850\\widowctrl\\sectd\\pard\\plain\\f0\\fs24 "
         + body + "}";
}

// One page drawn by the program.
void disegnata(PrintSpool &spool, const QString &chi)
{
    const QString path = spool.newPdfPath();
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.drawText(QPointF(200, 400), chi + QStringLiteral(" pagina1"));
    }
    spool.addPdf(path);
}

// Who each page of the PDF is for ("" for a blank page), by its words "<pupil> paginaN".
QStringList Chi(const QString &pdf)
{
    QStringList out;
    for (const QString &page : ParolePagine(pdf)) {
        const QStringList words = page.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList who;
        for (qsizetype i = 0; i + 1 < words.size(); ++i)
            if (words[i + 1].startsWith(QLatin1String("pagina")) && !who.contains(words[i]))
                who << words[i];
        out << who.join(QLatin1Char('+'));
    }
    return out;
}

// A two-sided run of two pupils, a one-page document each, which the stand-in converter knows.
void DueAlunniFronteRetro(const SpoolSettings &settings)
{
    PrintSpool spool(settings);
    PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"), Sides::TwoSided);
    spool.setPupil(QStringLiteral("Aldo Rossi"));
    spool.addDocument("{\\rtf1\\ansi DOC-A\\par}", QStringLiteral("a.doc"));
    spool.setPupil(QStringLiteral("Bice Rossi"));
    spool.addDocument("{\\rtf1\\ansi DOC-B\\par}", QStringLiteral("b.doc"));
}

class FronteRetro : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Dialogs::instance().setBackend(dialogs);
        settings.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
    }
    // The run's PDF and its one message.
    QString pdf() const
    {
        const QStringList files = QDir(settings.outputFolder).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1);
        return files.isEmpty() ? QString() : QDir(settings.outputFolder).filePath(files.first());
    }
    QString messaggio() const
    {
        EXPECT_LE(dialogs->shown().size(), 1);
        return dialogs->shown().isEmpty() ? QString() : dialogs->shown().first().text;
    }

    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    QTemporaryDir dir;
    SpoolSettings settings;
};

} // namespace fronte_retro

using namespace fronte_retro;

// Pupils of one, two and three pages, drawn pages, a missing template among them; joined into one
// document for the office, and each alone; printed on both sides of the sheet and on one.
TEST_F(FronteRetro, EachPupilBeginsOnTheFrontOfASheetAndALongerDocumentIsNamedOnce)
{
    if (!UfficioInstallato())
        return;
    settings.office = UfficioDeiTest();
    struct Caso {
        int joinAtMost;
        bool dueFacciate;
        QStringList pagine;
    };
    const QStringList fronteRetro = {"Aldo", "", "Bice", "Bice", "Ciro", "Ciro", "Ciro", "", "Dina", "Dina",
                                     "Ezio", "", "Gino", "Gino"};
    const QStringList unaFacciata = {"Aldo", "Bice", "Bice", "Ciro", "Ciro", "Ciro", "Dina", "Dina", "Ezio", "Gino",
                                     "Gino"};
    const Caso casi[] = {
        {25, true, fronteRetro},
        {1, true, fronteRetro},
        {25, false, unaFacciata},
    };
    for (const Caso &c : casi) {
        const std::string quale = "joined at most " + std::to_string(c.joinAtMost) + (c.dueFacciate ? ", two-sided" : ", one side");
        QTemporaryDir uscita;
        settings.outputFolder = uscita.path();
        settings.joinAtMost = c.joinAtMost;
        dialogs->clear();
        {
            PrintSpool spool(settings);
            PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"),
                         c.dueFacciate ? Sides::TwoSided : Sides::OneSided);
            const std::pair<const char *, int> alunni[] = {{"Aldo", 1}, {"Bice", 2}, {"Ciro", 3}, {"Dina", 2}};
            for (const auto &[nome, pagine] : alunni) {
                spool.setPupil(QString::fromLatin1(nome) + QStringLiteral(" Rossi"));
                spool.addDocument(documento(QString::fromLatin1(nome), pagine), QStringLiteral("Pag1423_8Q.doc"));
            }
            spool.setPupil(QStringLiteral("Ezio Rossi"));
            disegnata(spool, QStringLiteral("Ezio"));
            spool.setPupil(QStringLiteral("Fede Rossi"));
            spool.templateFailed(QStringLiteral("Pag1423_8Q.doc"), QStringLiteral("Manca il modello Pag1423_8Q.doc."));
            spool.setPupil(QStringLiteral("Gino Rossi"));
            spool.addDocument(documento(QStringLiteral("Gino"), 2), QStringLiteral("Pag1423_8Q.doc"));
        }
        EXPECT_EQ(Chi(pdf()), c.pagine) << quale;
        const QString testo = messaggio();
        EXPECT_TRUE(testo.contains(QStringLiteral("Manca il modello Pag1423_8Q.doc."))) << quale;
        EXPECT_EQ(testo.count(QStringLiteral("occupa")), c.dueFacciate ? 1 : 0) << quale << ": " << testo.toStdString();
        if (c.dueFacciate) {
            EXPECT_TRUE(testo.contains(QStringLiteral("La stampa di Ciro Rossi occupa 3 pagine invece di 2: il modello "
                                                      "Pag1423_8Q.doc è più lungo del foglio")))
                << quale << ": " << testo.toStdString();
        }
    }
}

// A converter whose PDF names no bookmark: the documents joined cannot be told apart, so they go
// again each alone, and each still begins on the front of a sheet.
TEST_F(FronteRetro, ADocumentWhosePartsCannotBeToldApartGoesAgainEachAlone)
{
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A"), QStringLiteral("DOC-B")});
    settings.officeProgram = converter.program;
    DueAlunniFronteRetro(settings);
    EXPECT_EQ(ParolePagine(pdf()), QStringList({"DOCUMENTO DOC-A", "", "DOCUMENTO DOC-B", ""}));
    EXPECT_EQ(messaggio(), QString());
}

// Pages that cannot be counted or laid out for both sides are not printed one after another, where
// a sheet would carry two pupils: the run says why, and that nothing came out.
TEST_F(FronteRetro, PagesThatCannotBeLaidOutForBothSidesAreNotPrintedAndTheRunSaysSo)
{
    const StandInConverter converter(dir.path(), {QStringLiteral("DOC-A"), QStringLiteral("DOC-B")});
    settings.officeProgram = converter.program;
    const struct {
        const char *program;
        const char *said;
    } casi[] = {
        {"pdfinfo", "Non è stato possibile contare le pagine da stampare: pdfinfo: errore"},
        {"qpdf", "Non è stato possibile unire le pagine da stampare: qpdf: errore"},
    };
    for (const auto &c : casi) {
        const QString program = QString::fromLatin1(c.program);
        SpoolSettings s = settings;
        (program == QLatin1String("qpdf") ? s.qpdfProgram : s.pdfinfoProgram) =
            fakeProgram(dir.path(), program, program + QStringLiteral(": errore"), 1);
        dialogs->clear();
        DueAlunniFronteRetro(s);
        EXPECT_TRUE(QDir(settings.outputFolder).entryList(QDir::Files).isEmpty()) << c.program;
        EXPECT_EQ(messaggio(), QString::fromUtf8(c.said) + QStringLiteral("\nNon è stato stampato nulla."));
    }
}

// A class of 25 whose template is a page longer than the sheet: one note names them all, in a box that
// fits a 1366 × 768 screen with its button in view.
TEST_F(FronteRetro, AWholeClassLongerThanTheSheetIsToldOnceInABoxThatFitsTheScreen)
{
    if (!UfficioInstallato())
        return;
    settings.office = UfficioDeiTest();
    QStringList alunni;
    {
        PrintSpool spool(settings);
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"), Sides::TwoSided);
        for (int i = 1; i <= 25; ++i) {
            alunni << QStringLiteral("Alunno%1 Rossi").arg(i);
            spool.setPupil(alunni.last());
            spool.addDocument(documento(QStringLiteral("Alunno%1").arg(i), 3), QStringLiteral("Pag1423_8Q.doc"));
        }
    }
    EXPECT_EQ(PaginePdf(pdf()), 100);
    const QString testo = messaggio();
    EXPECT_EQ(testo, QStringLiteral("La stampa di 25 alunni (%1) occupa 3 pagine invece di 2: il modello Pag1423_8Q.doc è "
                                    "più lungo del foglio, e le pagine in più sono state stampate su un altro foglio. "
                                    "Accorciare il modello (meno righe, caratteri più piccoli) perché stia sulle due "
                                    "facciate.")
                         .arg(alunni.join(QStringLiteral(", "))));
    const QRect area(0, 0, 1366, 768);
    ui::SimulaSchermo(area);
    const std::unique_ptr<QDialog> box = ui::FinestraMessaggio(testo, ui::Buttons::Ok, ui::Icon::Warning, QString());
    box->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(box->frameGeometry()));
    const auto *ok = box->findChild<QAbstractButton *>();
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint(0, 0)), ok->size())));
    ui::SimulaSchermo(QRect());
}
