// Prints the report cards of a class of 25 pupils drawn on the printer (print mode 13, term 1: four
// A4 pages each) as one whole-class run through the print spool, without a printer; reports the
// seconds from the press of the button to the delivered PDF of 100 pages and the share of them
// spent joining the pages into one PDF.
//
//   printer_pages_bench [data folder sources]

#include "main/default_data.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "bench_common.h"
#include "platform/ui/dialogs.h"
#include "print/fimpostastampa.h"
#include "print/stampanti.h"
#include "shared/class_table.h"
#include "shared/print_layout.h"
#include "shared/state.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

// Builds a class of 25 pupils, prints their report cards twice through the window's whole-class
// button, and checks that each run delivers one PDF of 100 pages before printing its timings.
int main(int argc, char **argv)
{
    // The offscreen platform is used unless the caller chose one, so the window and the printer
    // can be made without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The default data path is taken from where this source file was compiled, not from the
    // working directory.
    const QString sorgenti = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                      : QFileInfo(QStringLiteral(__FILE__))
                                            .dir()
                                            .filePath(QStringLiteral("../data/perschedafine/defaults"));
    // The scripted backend collects every message the run would show; below, any collected text
    // ends the benchmark as a failure.
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);

    QTemporaryDir dir;
    // The databases are made from the sources inside the temporary folder, which is removed when
    // dir goes out of scope at the end of main.
    defaultdata::createMissingDatabases(sorgenti, dir.path());

    // pdfunite through a wrapper that adds up the time it takes.
    const QString tempi = QDir(dir.path()).filePath(QStringLiteral("unione.txt"));
    const QString unisci = QDir(dir.path()).filePath(QStringLiteral("unisci.sh"));
    {
        QFile f(unisci);
        if (!f.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write the wrapper"));
        // The wrapper appends one line "t0 t1" (seconds with nanoseconds) to unione.txt for each
        // pdfunite call and exits with pdfunite's status, so the spool sees the same result as
        // with pdfunite itself.
        f.write("#!/bin/sh\nt0=$(date +%s.%N)\npdfunite \"$@\"\nr=$?\nt1=$(date +%s.%N)\n"
                "echo \"$t0 $t1\" >> '" + tempi.toLocal8Bit() + "'\nexit $r\n");
        f.close();
        // The spool runs the wrapper as a program, so the owner needs the execute bit.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    Modscheda2 m(dir.path());
    m.ImpostazioniSpool.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
    // No printer is used, so the joined PDF stays in outputFolder for the page check.
    m.ImpostazioniSpool.sendToPrinter = false;
    m.ImpostazioniSpool.pdfuniteProgram = unisci;
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));

    ApriSedeDiRiserva(m);
    m.NrTriQua = 1;
    // Print mode 13 is written into the site's record and set in memory as well, so the stored
    // setting and the in-memory mode agree.
    m.RstScuola->edit();
    m.RstScuola->setValue(QStringLiteral("stampacome"), 13);
    m.RstScuola->update();
    m.ModalitaStampa = 13;

    m.NomeClasse = QStringLiteral("3A_2008_09_ScuolaDiRiserva");
    m.AnnoCorso = 3;
    // The class table is made from m.NomeClasse, so the name and the year are set first.
    CreaTabellaClasse(m);
    {
        const QStringList campi = {"ita", "ing", "sto", "geo", "mat", "sci", "emu", "ear", "efi", "ete", "rel", "compor"};
        const QStringList valori = {"6", "7", "8", "9", "10", "Buono", "Distinto", "Ottimo"};
        auto rs = m.DBValutazioni->openRecordset(m.NomeClasse);
        for (int i = 0; i < 25; ++i) {
            rs->addNew();
            rs->setValue(QStringLiteral("cognome"), QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')));
            rs->setValue(QStringLiteral("nome"), QStringLiteral("Nome"));
            rs->setValue(QStringLiteral("sex"), i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
            rs->setValue(QStringLiteral("quadrimestre"), 1);
            rs->setValue(QStringLiteral("anno"), QStringLiteral("2008_09"));
            rs->setValue(QStringLiteral("classe"), 3);
            rs->setValue(QStringLiteral("sezione"), QStringLiteral("A"));
            rs->setValue(QStringLiteral("natoa"), QStringLiteral("Città di Castello"));
            // Birth dates are 11 days apart, starting on 1 January 1999.
            rs->setValue(QStringLiteral("data_nascita"), QDate(1999, 1, 1).addDays(i * 11));
            rs->setValue(QStringLiteral("nummatopz"), 0);
            rs->setValue(QStringLiteral("giudizio"),
                         QStringLiteral("L'alunno partecipa con interesse alle attività proposte e si impegna con "
                                        "costanza. Ha acquisito un metodo di studio ordinato ed efficace.\r\n"
                                        "Ha raggiunto gli obiettivi previsti in modo sicuro."));
            // Marks rotate from pupil to pupil: subject k gets valori[(i + k) % 8]. Pupil 3, for
            // example, gets "9" in ita, "10" in ing and "Buono" in sto.
            for (int k = 0; k < campi.size(); ++k)
                rs->setValue(campi[k], valori[(i + k) % valori.size()]);
            rs->update();
        }
    }
    // Only term-1 rows are read. The surnames Cognome00 to Cognome24 are zero-padded, so the
    // alphabetical order matches the order in which the pupils were added.
    m.RstAlunni = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
                                                     + QStringLiteral(" WHERE quadrimestre = 1 ORDER BY cognome"));
    m.RstAlunni->moveFirst();

    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    // The printer and the spool are made at the first print: make them before the clock starts.
    m.Stampa();

    // The same run twice: the first of a session also loads the fonts.
    std::printf("pupils: 25, pages: 100 (print mode 13, term 1)\n");
    for (const char *corsa : {"first run of the session", "next run"}) {
        // The timing file is removed first, so unione sums only this run's joins.
        QFile::remove(tempi);
        // Rewinding the record set and the window makes the second run start from the same first
        // pupil as the first run.
        m.RstAlunni->moveFirst();
        w.MuoviRST();
        QElapsedTimer timer;
        timer.start();
        w.CmdStampaTutto_Click();
        const double secondi = timer.nsecsElapsed() / 1e9;

        if (!dialogs->texts().isEmpty())
            fail(dialogs->texts().join(QLatin1Char('\n')));
        // The last delivered file is taken as this run's PDF.
        const QStringList consegnati = m.Stampa().spool().delivered();
        if (consegnati.isEmpty() || pages(consegnati.last()) != 100)
            fail(QStringLiteral("the run did not deliver one PDF of 100 pages"));

        // If no timing file exists, the join time stays 0. Lines without exactly two fields, such
        // as the empty one after the final newline, are skipped. For example, "100.25 101.00" adds
        // 0.75 s.
        double unione = 0;
        QFile t(tempi);
        if (t.open(QIODevice::ReadOnly))
            for (const QByteArray &riga : t.readAll().split('\n'))
                if (const QList<QByteArray> v = riga.split(' '); v.size() == 2)
                    unione += v[1].toDouble() - v[0].toDouble();
        // The share is 100 * unione / secondi: for example, 0.75 s of a 3.0 s run prints 25%.
        std::printf("%s: press to delivered PDF %.3f s; joining the pages (pdfunite) %.3f s, %.0f%%\n", corsa,
                    secondi, unione, 100 * unione / secondi);
    }
    return 0;
}
