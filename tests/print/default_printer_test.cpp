// What the default printer gets of a print run, read as the printer takes it from a print system the
// tests start: each job asks for the paper of its pages and the run's sides, whatever the printer's
// own defaults; a printer that says it cannot print them gets nothing and the run says why and what
// to do; a queue that holds the job and a print system that does not answer are told.

#include "common/cups_server.h"
#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "print/spool/print_spool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace print;

namespace stampante_predefinita {

enum class Pagine { A4, A3, A3eA4 };

// A run of drawn pages: two A4 portrait ones (an A4 card's), two A3 landscape ones (a card's outer
// and inner side), or two of each, A3 first, for two pupils. A job of one page asks for no sides.
void Stampa(PrintSpool &spool, Pagine pagine, Sides lati)
{
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"), lati);
    const QList<bool> a3 = pagine == Pagine::A3eA4 ? QList<bool>{true, false} : QList<bool>{pagine == Pagine::A3};
    for (qsizetype alunno = 0; alunno < a3.size(); ++alunno) {
        spool.setPupil(QStringLiteral("Alunno %1").arg(alunno + 1));
        p.setPaperSize(a3[alunno] ? printer::PaperA3 : printer::PaperA4);
        p.setOrientation(a3[alunno] ? printer::Landscape : printer::Portrait);
        for (int pagina = 1; pagina <= 2; ++pagina) {
            if (pagina > 1)
                p.newPage();
            p.setCurrentX(20);
            p.setCurrentY(20);
            p.print(QStringLiteral("Pagina %1").arg(pagina));
        }
        p.endDoc();
    }
}

class StampantePredefinita : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Dialogs::instance().setBackend(dialogs);
        settings.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
        settings.sendToPrinter = true;
        ASSERT_TRUE(stampanti.pronte());
    }
    // The PDFs kept, oldest first.
    QStringList pdf() const
    {
        QStringList out;
        for (const QString &f : QDir(settings.outputFolder).entryList(QDir::Files, QDir::Name))
            out << QDir(settings.outputFolder).filePath(f);
        return out;
    }

    StampantiDiProva stampanti;
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    QTemporaryDir dir;
    SpoolSettings settings;
};

const QString NonInviata = QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla alla "
                                          "stampante: %2");

} // namespace stampante_predefinita

using namespace stampante_predefinita;

// Each paper the pages take, each run's sides, on a printer that takes A3 and both sides, on one of A4
// and one side only, and on one set to print both sides unless told otherwise.
TEST_F(StampantePredefinita, EachJobAsksForThePaperOfItsPagesAndTheRunsSidesOrNothingIsSent)
{
    struct Riga {
        Pagine pagine;
        Sides lati;
        const QString &coda;
        QStringList lavori;
        const char *manca; // what the printer lacks, nullptr when it prints the run
        const char *serve; // what a printer must print on
    };
    const QString &ufficio = StampantiDiProva::Ufficio;
    const QString &aula = StampantiDiProva::Aula;
    const QString &segreteria = StampantiDiProva::Segreteria;
    const Sides un = Sides::OneSided;
    const Sides due = Sides::TwoSided;
    const Riga righe[] = {
        {Pagine::A4, un, ufficio, {"A4 1 lato x2"}, nullptr, nullptr},
        {Pagine::A4, due, ufficio, {"A4 2 lati lungo x2"}, nullptr, nullptr},
        {Pagine::A3, un, ufficio, {"A3 1 lato x2"}, nullptr, nullptr},
        {Pagine::A3, due, ufficio, {"A3 2 lati corto x2"}, nullptr, nullptr},
        {Pagine::A3eA4, un, ufficio, {"A3 1 lato x2", "A4 1 lato x2"}, nullptr, nullptr},
        {Pagine::A3eA4, due, ufficio, {"A3 2 lati corto x2", "A4 2 lati lungo x2"}, nullptr, nullptr},
        {Pagine::A4, un, aula, {"A4 1 lato x2"}, nullptr, nullptr},
        {Pagine::A4, due, aula, {}, "su entrambe le facciate del foglio", "su carta A4 e su entrambe le facciate del foglio"},
        {Pagine::A3, un, aula, {}, "su carta A3", "su carta A3"},
        {Pagine::A3, due, aula, {}, "su carta A3 né su entrambe le facciate del foglio",
         "su carta A3 e su entrambe le facciate del foglio"},
        {Pagine::A3eA4, un, aula, {}, "su carta A3", "su carta A3 e A4"},
        {Pagine::A4, un, segreteria, {"A4 1 lato x2"}, nullptr, nullptr},
        {Pagine::A3, un, segreteria, {"A3 1 lato x2"}, nullptr, nullptr},
        {Pagine::A3, due, segreteria, {"A3 2 lati corto x2"}, nullptr, nullptr},
        {Pagine::A3eA4, un, segreteria, {"A3 1 lato x2", "A4 1 lato x2"}, nullptr, nullptr},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.coda.toStdString() + " pages " + std::to_string(int(r.pagine)) + " sides "
                     + std::to_string(int(r.lati)));
        stampanti.azzera();
        stampanti.predefinita(r.coda);
        dialogs->clear();
        QTemporaryDir uscita;
        settings.outputFolder = uscita.path();
        {
            PrintSpool spool(settings);
            Stampa(spool, r.pagine, r.lati);
        }
        ASSERT_EQ(pdf().size(), 1);
        EXPECT_EQ(stampanti.lavori(r.coda), r.lavori);
        const QStringList detti = dialogs->texts();
        if (!r.manca) {
            EXPECT_EQ(detti, QStringList());
            continue;
        }
        EXPECT_EQ(detti, QStringList{NonInviata.arg(pdf()[0],
                                                    QStringLiteral("la stampante predefinita %1 non stampa %2. Per "
                                                                   "stamparla, rendere predefinita una stampante che "
                                                                   "stampi %3, oppure scegliere un'altra modalità di "
                                                                   "stampa.")
                                                        .arg(r.coda, QString::fromUtf8(r.manca), QString::fromUtf8(r.serve)))});
    }
}

// A queue stopped, as CUPS leaves it after a printer's error or as a user pauses it: the job is taken
// and held; the run says so, with the printer, the reason CUPS gives and where the PDF is.
TEST_F(StampantePredefinita, AQueueThatHoldsTheJobIsTold)
{
    for (const QString &motivo : {QStringLiteral("Carta inceppata nel cassetto 2"), QString()}) {
        stampanti.azzera();
        stampanti.ferma(StampantiDiProva::Ufficio, motivo);
        dialogs->clear();
        QTemporaryDir uscita;
        settings.outputFolder = uscita.path();
        {
            PrintSpool spool(settings);
            Stampa(spool, Pagine::A4, Sides::OneSided);
        }
        ASSERT_EQ(pdf().size(), 1);
        EXPECT_EQ(stampanti.trattenuti(StampantiDiProva::Ufficio), 1);
        ASSERT_EQ(dialogs->texts().size(), 1);
        const QString detto = dialogs->texts()[0];
        const QString atteso = QStringLiteral("La stampa è stata inviata alla stampante Ufficio, che però la trattiene "
                                              "(%1): non è ancora uscito nulla. Il documento è stato salvato in %2.");
        if (motivo.isEmpty()) {
            // The words CUPS has for a queue stopped without a reason.
            EXPECT_TRUE(detto.startsWith(atteso.section(QLatin1Char('('), 0, 0) + QLatin1Char('(')));
            EXPECT_TRUE(detto.endsWith(atteso.section(QLatin1Char(')'), 1).arg(pdf()[0]))) << detto.toStdString();
        } else {
            EXPECT_EQ(detto, atteso.arg(motivo, pdf()[0]));
        }
    }
}

// A print system that does not answer costs a few seconds, once in a run: the deliveries after the
// first are not sent, the run says so, and nothing reaches the printer once it answers again.
TEST_F(StampantePredefinita, APrintSystemThatStopsAnsweringDuringARunCostsSecondsAndPrintsNothingLater)
{
    QElapsedTimer tempo;
    {
        PrintSpool spool(settings);
        printer::PdfDevice device(spool);
        printer::Printer p(device);
        PrintJob job(spool, QStringLiteral("Verbale"));
        const auto pagina = [&](const QString &testo) {
            p.setCurrentX(20);
            p.setCurrentY(20);
            p.print(testo);
            p.endDoc();
        };
        pagina(QStringLiteral("Pagine 1 e 4"));
        ui::MsgBox(QStringLiteral("Rimetti il foglio nel cassetto"));
        stampanti.sospendi();
        tempo.start();
        pagina(QStringLiteral("Pagine 2 e 3"));
        ui::MsgBox(QStringLiteral("Rimetti il foglio nel cassetto"));
        pagina(QStringLiteral("Allegato"));
    }
    const qint64 attesa = tempo.elapsed();
    EXPECT_LT(attesa, 2 * printer::PrintSystem::DefaultWaitMs) << attesa << " ms";
    ASSERT_EQ(pdf().size(), 3);
    const QString nonRisponde = QStringLiteral("il sistema di stampa non risponde.");
    EXPECT_EQ(dialogs->texts().last(), NonInviata.arg(pdf()[1], nonRisponde) + QLatin1Char('\n')
                                           + NonInviata.arg(pdf()[2], nonRisponde));
    stampanti.riprendi();
    QThread::msleep(1000);
    EXPECT_EQ(stampanti.lavori(StampantiDiProva::Ufficio), QStringList{"A4 1 lato x1"});
    EXPECT_EQ(stampanti.trattenuti(StampantiDiProva::Ufficio), 0);
    // The next run asks again.
    dialogs->clear();
    {
        PrintSpool spool(settings);
        Stampa(spool, Pagine::A4, Sides::OneSided);
    }
    EXPECT_EQ(dialogs->texts(), QStringList());
    EXPECT_EQ(stampanti.lavori(StampantiDiProva::Ufficio), QStringList({"A4 1 lato x1", "A4 1 lato x2"}));
}
