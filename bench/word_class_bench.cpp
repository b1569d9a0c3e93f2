// Prints a whole class's report cards from the Word templates (mode 0, quadrimesters, 25 pupils,
// four one-page templates each, 8 + 8 subject rows) from the press of "Stampo in sequenza tutta la
// classe" to the one PDF, in two ways taken in turns, each turn a program of its own that has just
// started (the print panel starts the office, and is pressed at once):
//   - as the program prints: a delivery's documents joined into a few for the office, a new office
//     profile made ready before the office first starts, an office grown too large started afresh;
//   - as it printed before: every document converted alone, a new profile left for the office to
//     make, the office kept however large.
// Reported, medians of the runs with the slowest and the fastest:
//   - a class with the office's profile kept from an earlier run (the office starts at the panel);
//   - the next class in the same program (the office already running);
//   - the first print ever (a new profile);
//   - the office's memory after each of several classes printed one after another.
//
//   word_class_bench [runs] [classes]

#include "main/default_data.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "bench_common.h"
#include "platform/ui/dialogs.h"
#include "print/fimpostastampa.h"
#include "print/spool/print_spool.h"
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
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Pupils = 25;

// A class of the shipped site with its pupils, as a school fills it, in `dir`.
void MakeClass(Modscheda2 &m, const QTemporaryDir &dir, const QString &sorgenti)
{
    for (const QString &nome : {archivi::Valutazioni, archivi::Scuola, archivi::Indicatori, archivi::Obiettivi,
                                archivi::MediaVoti})
        db::createDatabase(dir.filePath(nome))->close();
    for (const QString &f : QDir(sorgenti).entryList({QStringLiteral("*.doc")}, QDir::Files))
        QFile::copy(sorgenti + f, dir.filePath(f));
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
    auto rs = m.DBValutazioni->openRecordset(m.NomeClasse);
    for (int i = 0; i < Pupils; ++i) {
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
    m.RstAlunni = m.DBValutazioni->openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteClassTable(m.NomeClasse)
                                                     + QStringLiteral(" WHERE quadrimestre = 1 ORDER BY cognome ASC"));
}

// One turn, as a program of its own: prints `classes` classes one after another and writes, for
// each, the seconds from the press to the PDF and the office's memory after it.
int Turn(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool before = QByteArray(argv[2]) == "before";
    const QString profiles = QString::fromLocal8Bit(argv[3]);
    const int classes = QByteArray(argv[4]).toInt();
    const QString sorgenti = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/perschedafine/"));
    auto dialogs = std::make_shared<ui::ScriptedDialogs>();
    ui::Dialogs::instance().setBackend(dialogs);

    QTemporaryDir dir;
    Modscheda2 m(dir.path());
    m.ImpostazioniSpool.outputFolder = dir.filePath(QStringLiteral("Stampe"));
    m.ImpostazioniSpool.warmOffice = true; // as the program prints
    m.ImpostazioniSpool.officeProfiles = profiles;
    if (before) {
        m.ImpostazioniSpool.joinAtMost = 1;
        m.ImpostazioniSpool.officeLimits.memoryMb = 0;
        // A profile not yet made, which the office makes itself: nothing recorded in it.
        const QString slot = QDir(profiles).filePath(QStringLiteral("profilo-1/user"));
        QFile settings(QDir(slot).filePath(QStringLiteral("registrymodifications.xcu")));
        if (!settings.exists() && QDir().mkpath(slot) && settings.open(QIODevice::WriteOnly))
            settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\"/>\n");
    }
    MakeClass(m, dir, sorgenti);

    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    QString times, memory;
    for (int c = 0; c < classes; ++c) {
        aperto(m.RstAlunni).moveFirst();
        QElapsedTimer timer;
        timer.start();
        w.ApriScheda();
        w.CmdStampaTutto_Click();
        const double seconds = timer.nsecsElapsed() / 1e9;
        for (const QString &t : dialogs->texts())
            if (!t.startsWith(QLatin1String("Stampo pag. ")))
                fail(QStringLiteral("unexpected message: ") + t);
        const QStringList pdf = m.Stampa().spool().delivered();
        if (pdf.size() != c + 1)
            fail(QStringLiteral("%1 PDFs delivered for %2 classes").arg(pdf.size()).arg(c + 1));
        if (pages(pdf.last()) != 4 * Pupils)
            fail(QStringLiteral("the PDF has %1 pages, not %2").arg(pages(pdf.last())).arg(4 * Pupils));
        times += QStringLiteral(" %1").arg(seconds, 0, 'f', 3);
        memory += QStringLiteral(" %1").arg(m.Stampa().spool().officeMemoryMb());
    }
    std::printf("%s |%s\n", qPrintable(times), qPrintable(memory));
    return 0;
}

struct Figures {
    QList<double> seconds;
    QList<double> memory;
};

// A turn in a program of its own.
Figures RunTurn(const char *self, const char *way, const QString &profiles, int classes)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(self),
            {QStringLiteral("--turn"), QString::fromLatin1(way), profiles, QString::number(classes)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        fail(QStringLiteral("a turn failed: ") + QString::fromLocal8Bit(p.readAllStandardError()));
    const QStringList halves = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(QLatin1Char('|'));
    Figures f;
    for (const QString &s : halves.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        f.seconds.append(s.toDouble());
    for (const QString &s : halves.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        f.memory.append(s.toDouble());
    return f;
}

double MedianOf(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QString Median(const QList<double> &v)
{
    const auto [least, most] = std::minmax_element(v.begin(), v.end());
    return QStringLiteral("%1 s (%2–%3)").arg(MedianOf(v), 0, 'f', 2).arg(*least, 0, 'f', 2).arg(*most, 0, 'f', 2);
}

QString List(const QList<double> &values)
{
    QStringList s;
    for (const double v : values)
        s << QString::number(v);
    return s.join(QLatin1Char(' '));
}

QString Load()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && QByteArray(argv[1]) == "--turn")
        return Turn(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    const int classes = argc > 2 ? QByteArray(argv[2]).toInt() : 16;
    const char *ways[] = {"now", "before"};
    QTemporaryDir dir;
    const QString loadBefore = Load();

    // Each way's office profile, kept from turn to turn once made.
    QString kept[2];
    for (int w = 0; w < 2; ++w) {
        kept[w] = dir.filePath(QStringLiteral("profili-%1").arg(QString::fromLatin1(ways[w])));
        RunTurn(argv[0], ways[w], kept[w], 1);
    }
    Figures warm[2], fresh[2];
    for (int r = 0; r < runs; ++r) {
        for (int w = 0; w < 2; ++w) {
            const Figures f = RunTurn(argv[0], ways[w], kept[w], 2);
            warm[w].seconds.append(f.seconds.value(0));
            warm[w].memory.append(f.seconds.value(1)); // the second class
            const QString profiles = dir.filePath(QStringLiteral("nuovo-%1-%2").arg(QString::fromLatin1(ways[w])).arg(r));
            fresh[w].seconds.append(RunTurn(argv[0], ways[w], profiles, 1).seconds.value(0));
        }
    }
    Figures memory[2];
    for (int w = 0; w < 2; ++w)
        memory[w] = RunTurn(argv[0], ways[w], kept[w], classes);

    std::printf("cores %d, load average %s before, %s after; %d runs each way, in turns\n",
                QThread::idealThreadCount(), qPrintable(loadBefore), qPrintable(Load()), runs);
    std::printf("%-44s %-22s %-22s %s\n", "class of 25 (100 pages), press to PDF", "now", "before", "ratio");
    const auto row = [](const char *what, const Figures *f, bool second) {
        const QList<double> &a = second ? f[0].memory : f[0].seconds;
        const QList<double> &b = second ? f[1].memory : f[1].seconds;
        std::printf("%-44s %-22s %-22s %.1fx\n", what, qPrintable(Median(a)), qPrintable(Median(b)),
                    MedianOf(b) / MedianOf(a));
    };
    row("profile kept, office started at the panel", warm, false);
    row("next class, office running", warm, true);
    row("first print ever (new profile)", fresh, false);
    std::printf("office memory (MB) after each of %d classes:\n  now    %s\n  before %s\n", classes,
                qPrintable(List(memory[0].memory)), qPrintable(List(memory[1].memory)));
    return 0;
}
