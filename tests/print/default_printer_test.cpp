// What the default printer gets of a print run, read as the printer takes it from a print system the
// tests start: each job asks for the paper of its pages and the run's sides, whatever the printer's
// own defaults; a printer that says it cannot print them gets nothing and the run says why and what
// to do; what keeps a job from printing, why one was refused and a print system that does not
// answer are told, truly: a job told not sent never prints.

#include "common/cups_server.h"
#include "print_fixture.h"
#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "print/spool/print_spool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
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

// Once a run ended, the watch of its last job, to its end: what it finds is told then.
void FineDellaSorveglianza(const PrintSpool &spool)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !spool.watching(); }, 30000));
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

// What keeps a job from printing, as the queue and its printer tell it or as the printer, asked,
// does not answer at its address, and why the print system refused one, each told whole in Italian
// with what becomes of the job: the printer's name is the one word of its own, a keyword with no
// Italian words comes after a general sentence. A job that waits is in the queue; one refused is not
// left behind.
TEST_F(StampantePredefinita, WhatTheQueueAndThePrinterSayIsToldInItalian)
{
    const QString &ufficio = StampantiDiProva::Ufficio;
    const QString &diretta = StampantiDiProva::Diretta;
    const QString ferma = QStringLiteral("la coda della stampante è ferma. La stampa attende nella coda e uscirà "
                                         "quando la coda sarà riattivata.");
    const QString pronta = QStringLiteral(". La stampa attende nella coda e uscirà quando la stampante sarà pronta.");
    const QString nonRisponde =
        QStringLiteral("la stampante non risponde al suo indirizzo di rete (è spenta, è scollegata o il suo indirizzo "
                       "è cambiato). La stampa attende nella coda e uscirà quando la stampante risponderà; se non deve "
                       "più uscire, annullarla dalla coda.");
    struct Riga {
        const char *caso;
        std::function<void()> prepara;
        const QString &coda;
        QString attende; // why the job has not printed; "" when it is refused or nothing is said
        QString rifiutata; // why the print system refused it; "" when it took it
        bool dallaSorveglianza = false; // told by the watch after the run, not when it ends
        bool altraMacchina = false; // staged on a print server of another machine: this machine's network address
    };
    const Riga righe[] = {
        {"a queue stopped with a reason", [&] { stampanti.ferma(ufficio, QStringLiteral("Carta inceppata")); }, ufficio,
         ferma, {}},
        {"a queue stopped", [&] { stampanti.ferma(ufficio); }, ufficio, ferma, {}},
        {"a queue that holds its jobs for release", [&] { stampanti.trattieneFinoAlRilascio(ufficio); }, ufficio,
         QStringLiteral("la stampa attende di essere sbloccata alla stampante. Per farla uscire, sbloccarla alla "
                        "stampante."),
         {}},
        {"a printer at a name the network does not know", [&] { stampanti.senzaIndirizzo(ufficio); }, ufficio,
         nonRisponde, {}, true},
        {"a printer whose address refuses connections", [&] { stampanti.spenta(ufficio); }, ufficio, nonRisponde, {},
         true},
        // The printer's address is the print server's to reach: from another machine it is not asked.
        {"a printer whose address refuses connections, on a print server of another machine", [&] {
             stampanti.perRete(StampantiDiProva::Server::AltraMacchina);
             stampanti.spenta(ufficio);
         },
         ufficio, {}, {}, false, true},
        // A printer that holds the job, reports nothing wrong and answers when asked is not named.
        {"a driverless printer that answers and reports no trouble", [&] {
             stampanti.diretta();
             stampanti.riporta(diretta, QStringLiteral("toner-low-report"));
         },
         diretta, {}, {}},
        {"a printer that reports a state with no Italian words",
         [&] { stampanti.riporta(ufficio, QStringLiteral("fuser-over-temp-error")); }, ufficio,
         QStringLiteral("la stampante segnala un problema (fuser-over-temp-error)") + pronta, {}, true},
        {"a driverless printer out of paper", [&] {
             stampanti.diretta();
             stampanti.riporta(diretta, QStringLiteral("media-empty-error"));
         },
         diretta, QStringLiteral("la stampante è senza carta") + pronta, {}, true},
        {"a driverless printer with a cover open", [&] {
             stampanti.diretta();
             stampanti.riporta(diretta, QStringLiteral("cover-open-error"));
         },
         diretta, QStringLiteral("la stampante ha uno sportello aperto") + pronta, {}, true},
        {"a queue that refuses jobs", [&] { stampanti.rifiuta(ufficio); }, ufficio, {},
         QStringLiteral("la stampante Ufficio non accetta stampe: la sua coda le rifiuta. Per stamparla, chiedere a "
                        "chi gestisce le stampanti di riattivare la coda, oppure rendere predefinita un'altra "
                        "stampante.")},
        {"a queue that wants a password, over the network", [&] {
             stampanti.perRete();
             stampanti.conPassword(ufficio);
         },
         ufficio, {},
         QStringLiteral("la stampante Ufficio chiede una password per stampare. Per stamparla, aprire il documento "
                        "salvato e stamparlo da lì, dove si può inserire la password.")},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.caso);
        if (r.altraMacchina && !stampanti.conIndirizzoDiRete()) {
            std::cout << "Not tried, this machine having no network address but 127.0.0.1: " << r.caso << '\n';
            continue;
        }
        stampanti.azzera();
        r.prepara();
        dialogs->clear();
        QTemporaryDir uscita;
        settings.outputFolder = uscita.path();
        QElapsedTimer tempo;
        tempo.start();
        QStringList allaFine;
        {
            PrintSpool spool(settings);
            Stampa(spool, Pagine::A4, Sides::OneSided);
            allaFine = dialogs->texts();
            FineDellaSorveglianza(spool);
        }
        // The printer is watched once, a moment.
        EXPECT_LT(tempo.elapsed(), printer::PrintSystem::DefaultWaitMs + printer::PrintSystem::PrinterWaitMs);
        ASSERT_EQ(pdf().size(), 1);
        QStringList detti;
        if (!r.rifiutata.isEmpty())
            detti << NonInviata.arg(pdf()[0], r.rifiutata);
        else if (!r.attende.isEmpty())
            detti << QStringLiteral("La stampa è stata inviata alla stampante %1, ma non è ancora uscita: %2 Il "
                                    "documento è stato salvato in %3.")
                         .arg(r.coda, r.attende, pdf()[0]);
        EXPECT_EQ(allaFine, r.dallaSorveglianza ? QStringList() : detti);
        EXPECT_EQ(dialogs->texts(), detti);
        EXPECT_EQ(stampanti.trattenuti(r.coda), r.rifiutata.isEmpty() ? 1 : 0);
    }
}

// A run ends once the printer has its last job, whether the printer prints it at once or, busy, takes
// seconds: the job is still at the printer when the run is over, and a printer that prints is never
// named, neither at the run's end nor by the watch after it, which the window does not wait for.
TEST_F(StampantePredefinita, ARunEndsOnceThePrinterHasTheJobAndAPrinterThatPrintsIsNotNamed)
{
    const QString &diretta = StampantiDiProva::Diretta;
    for (const int secondi : {0, 1, 5}) {
        SCOPED_TRACE(std::to_string(secondi) + " s to print the job");
        stampanti.azzera();
        stampanti.diretta();
        if (secondi > 0)
            stampanti.stampaPer(secondi);
        dialogs->clear();
        PrintSpool spool(settings);
        Stampa(spool, Pagine::A4, Sides::OneSided);
        if (secondi > 0) {
            EXPECT_EQ(stampanti.trattenuti(diretta), 1);
        }
        EXPECT_EQ(dialogs->texts(), QStringList());
        FineDellaSorveglianza(spool);
        EXPECT_EQ(dialogs->texts(), QStringList());
        if (secondi == 0) {
            EXPECT_EQ(stampanti.trattenuti(diretta), 0);
        }
    }
}

// The print server stops answering as it receives the document: the run says it was not sent, and
// so it is: nothing prints once the server answers again, and the next run cancels the job left held
// before it prints its own.
TEST_F(StampantePredefinita, AJobTheRunSaysWasNotSentNeverPrints)
{
    stampanti.perRete();
    stampanti.sospendiAlla(StampantiDiProva::Richiesta::Documento);
    QElapsedTimer tempo;
    tempo.start();
    {
        PrintSpool spool(settings);
        Stampa(spool, Pagine::A4, Sides::OneSided);
    }
    const qint64 attesa = tempo.elapsed();
    EXPECT_LT(attesa, 2 * printer::PrintSystem::DefaultWaitMs) << attesa << " ms";
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(dialogs->texts(), QStringList{NonInviata.arg(pdf()[0], QStringLiteral("il sistema di stampa non risponde."))});
    stampanti.riprendi();
    QThread::msleep(2000);
    EXPECT_EQ(stampanti.trattenuti(StampantiDiProva::Ufficio), 1);
    dialogs->clear();
    {
        PrintSpool spool(settings);
        Stampa(spool, Pagine::A4, Sides::OneSided);
    }
    EXPECT_EQ(dialogs->texts(), QStringList());
    EXPECT_EQ(stampanti.lavori(StampantiDiProva::Ufficio), QStringList{"A4 1 lato x2"});
}

// Held jobs the program left unfinished are cancelled when it prints again, if the program that left
// them no longer runs; those of a program still sending them, or of another machine, are kept.
TEST_F(StampantePredefinita, OnlyJobsLeftByAProgramThatNoLongerRunsAreCancelled)
{
    QProcess finito;
    finito.start(QStringLiteral("true"));
    ASSERT_TRUE(finito.waitForStarted());
    const qint64 andato = finito.processId();
    ASSERT_TRUE(finito.waitForFinished());
    QProcess vivo;
    vivo.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(vivo.waitForStarted());
    const QString qui = QSysInfo::machineHostName();
    stampanti.lasciato(StampantiDiProva::Ufficio, QStringLiteral("%1@%2").arg(andato).arg(qui));
    stampanti.lasciato(StampantiDiProva::Ufficio, QStringLiteral("%1@%2").arg(vivo.processId()).arg(qui));
    stampanti.lasciato(StampantiDiProva::Ufficio, QStringLiteral("%1@altro-%2").arg(andato).arg(qui));
    {
        PrintSpool spool(settings);
        Stampa(spool, Pagine::A4, Sides::OneSided);
        FineDellaSorveglianza(spool);
    }
    EXPECT_EQ(stampanti.trattenuti(StampantiDiProva::Ufficio), 2);
    vivo.kill();
    vivo.waitForFinished();
}

// The print server stops answering as it is asked to start a job it has whole, or as it is asked about
// the job it just started: the job may print once it answers again, and the run says so.
TEST_F(StampantePredefinita, AJobWhoseStartWentUnansweredMayPrintAndTheRunSaysSo)
{
    const QString detto = QStringLiteral("La stampa è stata inviata alla stampante Ufficio, ma il sistema di stampa ha "
                                         "smesso di rispondere %1: potrebbe uscire quando tornerà a rispondere; se non "
                                         "esce, stamparla di nuovo. Il documento è stato salvato in %2.");
    for (const auto &[quando, parole] :
         {std::pair(StampantiDiProva::Richiesta::DopoIlDocumento, "prima di confermare di averla avviata"),
          std::pair(StampantiDiProva::Richiesta::DopoLAvvio, "subito dopo averla avviata")}) {
        SCOPED_TRACE(parole);
        stampanti.azzera();
        dialogs->clear();
        QDir(settings.outputFolder).removeRecursively();
        stampanti.perRete();
        stampanti.sospendiAlla(quando);
        {
            PrintSpool spool(settings);
            Stampa(spool, Pagine::A4, Sides::OneSided);
        }
        ASSERT_EQ(pdf().size(), 1);
        EXPECT_EQ(dialogs->texts(), QStringList{detto.arg(QLatin1String(parole), pdf()[0])});
        stampanti.riprendi();
        EXPECT_EQ(stampanti.lavori(StampantiDiProva::Ufficio), QStringList{"A4 1 lato x2"});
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

// What the watch after a run finds is told in a message of its own, naming that run's PDF: never
// while another run is under way, nor in that run's report, but once it ended; the other run's own
// job is watched and told apart.
TEST_F(StampantePredefinita, WhatTheWatchFindsIsToldApartFromTheRunsThatFollow)
{
    stampanti.diretta();
    stampanti.riporta(StampantiDiProva::Diretta, QStringLiteral("media-empty-error"));
    const auto senzaCarta = [](const QString &pdf) {
        return QStringLiteral("La stampa è stata inviata alla stampante Diretta, ma non è ancora uscita: la stampante è "
                              "senza carta. La stampa attende nella coda e uscirà quando la stampante sarà pronta. Il "
                              "documento è stato salvato in %1.")
            .arg(pdf);
    };
    PrintSpool spool(settings);
    Stampa(spool, Pagine::A4, Sides::OneSided);
    {
        printer::PdfDevice device(spool);
        printer::Printer p(device);
        PrintJob job(spool, QStringLiteral("Verbale"));
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.print(QStringLiteral("Verbale"));
        // The first run's watch ends while this run is under way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !spool.watching(); }, 30000));
        EXPECT_EQ(dialogs->texts(), QStringList());
        p.endDoc();
    }
    ASSERT_EQ(spool.delivered().size(), 2);
    EXPECT_EQ(dialogs->texts(), QStringList{senzaCarta(spool.delivered()[0])});
    FineDellaSorveglianza(spool);
    EXPECT_EQ(dialogs->texts(), QStringList({senzaCarta(spool.delivered()[0]), senzaCarta(spool.delivered()[1])}));
}

// What the watch after a run finds while a print outside a run is being prepared is told once that
// print ends, also when the user cancels it.
TEST_F(StampantePredefinita, WhatTheWatchFindsIsToldWhenAPrintOutsideARunIsCancelled)
{
    stampanti.diretta();
    stampanti.riporta(StampantiDiProva::Diretta, QStringLiteral("media-empty-error"));
    settings.officeProgram = SleepingConverter(dir.path());
    PrintSpool spool(settings);
    Stampa(spool, Pagine::A4, Sides::OneSided);
    ASSERT_TRUE(spool.watching());
    const CancelsThePreparation annulla([&] { return !spool.watching(); });
    spool.addDocument("{\\rtf1 x}", QStringLiteral("Pag1.doc"));
    ASSERT_EQ(spool.delivered().size(), 1);
    EXPECT_EQ(dialogs->texts(),
              QStringList({QStringLiteral("Stampa annullata: non è stato stampato nulla."),
                           QStringLiteral("La stampa è stata inviata alla stampante Diretta, ma non è ancora uscita: la "
                                          "stampante è senza carta. La stampa attende nella coda e uscirà quando la "
                                          "stampante sarà pronta. Il documento è stato salvato in %1.")
                               .arg(spool.delivered()[0])}));
}
