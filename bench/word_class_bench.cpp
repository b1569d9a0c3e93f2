// Prints a whole class's report cards from the Word templates (mode 0, quadrimesters, 25 pupils,
// 8 + 8 subject rows, every question answered OK) from the press of "Stampo in sequenza tutta la
// classe" to the one PDF, and converts a sample of the same pages with one LibreOffice process
// each, as a print with a fresh converter per page would; reports seconds per page and the ratio.
// No office runs before the print panel opens, which starts it as in the program; the panel is
// opened and pressed at once. The office's profile is the program's own, kept between runs: the
// very first run on a machine also pays the making of that profile.
//
//   word_class_bench [pupils]

#include "main/default_data.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "bench_common.h"
#include "platform/ui/dialogs.h"
#include "print/fimpostastampa.h"
#include "print/spool/office_converter.h"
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
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int alunni = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 25;
    const QString sorgenti = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/perschedafine/"));
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);

    QTemporaryDir dir;
    for (const QString &nome : {archivi::Valutazioni, archivi::Scuola, archivi::Indicatori, archivi::Obiettivi,
                                archivi::MediaVoti})
        db::createDatabase(dir.filePath(nome))->close();
    for (const QString &f : QDir(sorgenti).entryList({QStringLiteral("*.doc")}, QDir::Files))
        QFile::copy(sorgenti + f, dir.filePath(f));

    Modscheda2 m(dir.path());
    m.ImpostazioniSpool.outputFolder = dir.filePath(QStringLiteral("Stampe"));
    m.ImpostazioniSpool.warmOffice = true; // as the program prints
    m.DBValutazioni = db::openDatabase(m.percorsoDati(archivi::Valutazioni));
    m.DBScuola = db::openDatabase(m.percorsoDati(archivi::Scuola));
    m.DBIndicatori = db::openDatabase(m.percorsoDati(archivi::Indicatori));
    m.DBObiettivi = db::openDatabase(m.percorsoDati(archivi::Obiettivi));
    for (const QString tabella : {"scuola", "Stampa", "StampaVoti", "datibase"}) {
        const auto t = defaultdata::readTableSource(sorgenti + QStringLiteral("defaults/DBscuola/") + tabella
                                                        + QStringLiteral(".csv"),
                                                    tabella);
        m.DBScuola->createTable(tabella, t.fields);
        auto rs = m.DBScuola->openRecordset(tabella);
        for (const QVariantList &riga : t.rows) {
            rs->addNew();
            for (int i = 0; i < riga.size(); ++i)
                rs->setValue(i, riga[i]);
            rs->update();
        }
    }
    m.DBScuola->execute(QStringLiteral("UPDATE StampaVoti SET numrighepag1 = 8, numrighepag2 = 8, p2r6 = 'Informatica', "
                                       "p2r7 = 'Educazione stradale', p3r6 = 'Educazione ambientale', "
                                       "p3r7 = 'Educazione alimentare'"));
    m.DBScuola->execute(QStringLiteral("UPDATE scuola SET stampacome = 0"));
    ApriSedeDiRiserva(m);
    m.ModalitaStampa = 0;
    m.RectoVerso = 0;
    m.NrTriQua = 1;
    m.NomeClasse = QStringLiteral("3A_2008_09_ScuolaDiRiserva");
    CreaTabellaClasse(m);
    {
        auto rs = m.DBValutazioni->openRecordset(m.NomeClasse);
        for (int i = 0; i < alunni; ++i) {
            rs->addNew();
            rs->setValue(QStringLiteral("cognome"), QStringLiteral("Alunno%1").arg(i + 10));
            rs->setValue(QStringLiteral("nome"), QStringLiteral("Nome"));
            rs->setValue(QStringLiteral("sex"), i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
            rs->setValue(QStringLiteral("quadrimestre"), 1);
            rs->setValue(QStringLiteral("classe"), 3);
            rs->setValue(QStringLiteral("sezione"), QStringLiteral("A"));
            rs->setValue(QStringLiteral("anno"), QStringLiteral("2008_09"));
            rs->setValue(QStringLiteral("data"), QDate(2009, 1, 30));
            rs->setValue(QStringLiteral("giudizio"), QStringLiteral("Giudizio dell'alunno %1.").arg(i + 1));
            rs->setValue(QStringLiteral("nummatopz"), 0);
            rs->setValue(QStringLiteral("ita"), QStringLiteral("8"));
            rs->update();
        }
    }
    m.RstAlunni = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
                                                     + QStringLiteral(" WHERE quadrimestre = 1 ORDER BY cognome ASC"));
    m.RstAlunni->moveFirst();

    // The panel opens and is pressed at once, in a program that has just started: the office's
    // whole start is counted.
    QElapsedTimer timer;
    timer.start();
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    w.CmdStampaTutto_Click();
    const double classe = timer.nsecsElapsed() / 1e9;
    const QStringList pdf = m.Stampa().spool().delivered();
    for (const QString &t : dialogs->texts())
        if (!t.startsWith(QLatin1String("Stampo pag. ")))
            fail(QStringLiteral("unexpected message: ") + t);
    if (pdf.size() != 1)
        fail(QStringLiteral("%1 PDFs delivered, not one").arg(pdf.size()));
    const int pagine = 4 * alunni;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf[0]});
    info.waitForFinished();
    const QRegularExpression contate(QStringLiteral("Pages:\\s+%1\\n").arg(pagine));
    if (!QString::fromUtf8(info.readAllStandardOutput()).contains(contate))
        fail(QStringLiteral("the PDF has not %1 pages").arg(pagine));

    // A sample of 10 pages, one LibreOffice process each with its own fresh profile.
    const QStringList modelli = {QStringLiteral("Pag1.doc"), QStringLiteral("Pag2_8Q1e2.doc"),
                                 QStringLiteral("Pag3_8Q1e2.doc"), QStringLiteral("Pag4Q.doc")};
    const QString uno = dir.filePath(QStringLiteral("uno"));
    QDir().mkpath(uno);
    timer.restart();
    for (int i = 0; i < 10; ++i) {
        const QString doc = QDir(uno).filePath(QStringLiteral("p%1.rtf").arg(i));
        QFile::copy(dir.filePath(modelli[i % 4]), doc);
        print::OfficeConverter nuovo;
        if (!nuovo.convert({doc}, uno).error.isEmpty())
            fail(QStringLiteral("the single conversion failed"));
    }
    const double singola = timer.nsecsElapsed() / 1e9 / 10;
    const double perPagina = classe / pagine;
    std::printf("cores %d\nclass: %d pages in %.2f s from the press to the PDF, %.3f s a page\n"
                "one LibreOffice process a page: %.2f s a page (sample of 10)\nratio %.1f\n",
                QThread::idealThreadCount(), pagine, classe, perPagina, singola, singola / perPagina);
    return 0;
}
