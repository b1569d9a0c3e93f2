/*
 * Drives the office suite for the tests in three ways: a warm office shared by the whole test
 * program converts documents to PDF, a one-shot headless soffice saves documents in another format
 * on a throwaway profile, and a Python script on the system's UNO bridge edits shipped templates.
 * The rest watches /proc. UfficiSu finds the offices started on a profile folder from their
 * command lines, and UfficiTrattenuti's own thread stops or throttles them with SIGSTOP and
 * SIGCONT until smetti() raises the flag and joins it. Failures are reported through gtest, and
 * the functions still return, with empty entries where output is missing.
 */
#include "common/office.h"

#include "common/programs.h"
#include "print/spool/office_profile.h"
#include "print/spool/process_group.h"
#include "print/spool/warm_office.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The warm office for the whole test program, made on the first call to UfficioDeiTest and reset
// by the post routine registered there.
std::shared_ptr<print::WarmOffice> ufficio;

// A progress sink whose update answers true whatever counts it is given, handed to convert so a
// test supplies no progress of its own.
class SenzaAttese : public print::ConversionProgress {
public:
    bool update(int, int) override { return true; }
};

} // namespace

std::shared_ptr<print::WarmOffice> UfficioDeiTest()
{
    // A function-local static, so the profiles folder outlives every conversion and is removed
    // only when statics are destroyed at program exit.
    static QTemporaryDir profili;
    // Made only on the first call; every later call returns the same pointer, so all tests share
    // one running office.
    if (!ufficio) {
        ufficio = std::make_shared<print::WarmOffice>(print::WarmOffice::defaultProgram(), profili.path());
        // Ended while the application still stands: the office is a process of its.
        qAddPostRoutine([] { ufficio.reset(); });
    }
    return ufficio;
}

// Both checks always run, even after the first fails, so a single run names each missing program.
bool UfficioInstallato()
{
    bool installato = true;
    const QString caldo = print::WarmOffice::defaultProgram();
    if (!QFileInfo(caldo).isExecutable()) {
        ADD_FAILURE() << "LibreOffice is not installed: " << caldo.toStdString()
                      << " is missing (scripts/setup installs it)";
        installato = false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        ADD_FAILURE() << "LibreOffice is not installed: the program soffice is missing (scripts/setup installs it)";
        installato = false;
    }
    return installato;
}

// An empty optional fails the test and gives an empty list. Otherwise the list is the office's own
// pdfs, and a count different from the documents fails the test while printing the office's error
// text.
QStringList ConvertitiDallUfficio(const QStringList &documenti, const QString &cartella)
{
    SenzaAttese avanzamento;
    const std::optional<print::ConversionResult> pdf = UfficioDeiTest()->convert(documenti, cartella, avanzamento);
    EXPECT_TRUE(pdf.has_value());
    if (pdf) {
        EXPECT_EQ(pdf->pdfs.size(), documenti.size()) << pdf->error.toStdString();
    }
    return pdf ? pdf->pdfs : QStringList();
}

// Each call starts its own soffice on a profile in a fresh temporary folder, so nothing it does
// reaches the warm office or another call; the folder and its output are removed on return, after
// the bytes are read.
QList<QByteArray> SalvatiDallUfficio(const QStringList &documenti, const QString &formato)
{
    QTemporaryDir cartella;
    const QString programma = QStringLiteral("soffice");
    const QString profilo = cartella.filePath(QStringLiteral("profilo"));
    const QDir uscita(cartella.filePath(QStringLiteral("uscita")));
    QProcess ufficio;
    ufficio.setProcessChannelMode(QProcess::MergedChannels);
    print::runOnProfile(ufficio, profilo, programma);
    print::inOwnGroup(ufficio, true);
    ufficio.start(programma, QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo).toString(),
                                         QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                                         QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"), formato,
                                         QStringLiteral("--outdir"), uscita.path()}
                                 + documenti);
    // 120000 ms is the two minutes the message names; on a timeout the test fails and endGroup is
    // called on the process before the outputs are looked for.
    if (!ufficio.waitForFinished(120000)) {
        ADD_FAILURE() << "the office did not save the documents in two minutes";
        print::endGroup(ufficio);
    }
    QList<QByteArray> salvati;
    for (const QString &documento : documenti) {
        // The expected output is the input's completeBaseName plus the format, which keeps every
        // dot but the last: "/tmp/x/a.b.rtf" with formato "odt" is read as "uscita/a.b.odt".
        QFile file(uscita.filePath(QFileInfo(documento).completeBaseName() + QLatin1Char('.') + formato));
        // A file that cannot be opened still adds an entry, because readAll on an unopened QFile
        // gives an empty array, so the result stays index-aligned with documenti; the office's
        // merged output goes into the failure.
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "the office did not save " << documento.toStdString() << ": "
                          << QString::fromLocal8Bit(ufficio.readAll()).toStdString();
        salvati.append(file.readAll());
    }
    return salvati;
}

// The texts are written as 0.rtf, 1.rtf… named by index, so equal texts never collide. Each QFile
// is closed as the loop iteration ends, before the office reads it, and the folder lasts until the
// bytes are back.
QList<QByteArray> SalvatiDallUfficio(const QByteArrayList &testi, const QString &formato)
{
    QTemporaryDir cartella;
    QStringList documenti;
    for (qsizetype i = 0; i < testi.size(); ++i) {
        QFile file(cartella.filePath(QStringLiteral("%1.rtf").arg(i)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testi[i]);
        documenti << file.fileName();
    }
    return SalvatiDallUfficio(documenti, formato);
}

QList<QByteArray> ModificatiNellUfficio(const QList<std::pair<QString, QStringList>> &modifiche)
{
    // The system's Python, which has the office's UNO bridge (python3-uno), whatever python3 is first
    // on the path.
    const QString python = QStringLiteral("/usr/bin/python3");
    QTemporaryDir cartella;
    // One command line serves every template: the script, a shared profile, then per template its
    // source path, its output i.rtf and its edits, groups separated by "--";
    // {("a.rtf",{"riga:B29"}),("b.rtf",{})} gives … a.rtf <tmp>/0.rtf riga:B29 -- … b.rtf
    // <tmp>/1.rtf.
    QStringList argomenti = {QStringLiteral(SCHEDE_SOURCE_DIR "/tests/common/modifica_nell_ufficio.py"),
                             cartella.filePath(QStringLiteral("profilo"))};
    QStringList modelli;
    for (qsizetype i = 0; i < modifiche.size(); ++i) {
        if (i > 0)
            argomenti << QStringLiteral("--");
        argomenti << QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/") + modifiche[i].first
                  << cartella.filePath(QStringLiteral("%1.rtf").arg(i)) << modifiche[i].second;
        modelli << modifiche[i].first;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    print::inOwnGroup(p, true);
    p.start(python, argomenti);
    // 180000 ms is three minutes, more than the two given to a plain save, since the script also
    // edits.
    if (!p.waitForFinished(180000)) {
        ADD_FAILURE() << "the office did not edit " << modelli.join(' ').toStdString() << " in three minutes";
        print::endGroup(p);
    }
    QList<QByteArray> out;
    for (qsizetype i = 0; i < modifiche.size(); ++i) {
        QFile file(cartella.filePath(QStringLiteral("%1.rtf").arg(i)));
        // The script runs as one process, so a nonzero exit code fails every template, even those
        // whose file was written; each failure adds an empty entry to keep the result in step with
        // modifiche.
        if (p.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the office did not edit " << modelli[i].toStdString()
                          << " (scripts/setup installs python3-uno): " << QString::fromLocal8Bit(p.readAll()).toStdString();
            out << QByteArray();
            continue;
        }
        out << file.readAll();
    }
    return out;
}

QByteArray ModificatoNellUfficio(const QString &modello, const QStringList &modifiche)
{
    // ModificatiNellUfficio returns one entry per template, so value(0) is the single template's
    // bytes.
    return ModificatiNellUfficio({{modello, modifiche}}).value(0);
}

// /proc/<pid>/cmdline holds the arguments separated and ended by NUL bytes, so the split ends with
// an empty element; a process that is gone or unreadable yields a list of one empty array.
QByteArrayList RigaDiComando(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    f.open(QIODevice::ReadOnly);
    return f.readAll().split('\0');
}

QList<qint64> UfficiSu(const QString &profili)
{
    const QByteArray prefisso =
        (QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profili).toString()).toLocal8Bit();
    QList<qint64> trovati;
    // Each all-digit entry of /proc is a process; ProcessoInVita skips those already gone and
    // zombies.
    for (const QString &voce : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const qint64 pid = voce.toLongLong(&numero);
        if (!numero || !ProcessoInVita(pid))
            continue;
        for (const QByteArray &argomento : RigaDiComando(pid)) {
            if (argomento.startsWith(prefisso))
                trovati.append(pid);
        }
    }
    return trovati;
}

// After the join the loop has ended, and when slowing it has already sent SIGCONT to every office,
// so the returned list is no longer written. The destructor calls this again, and the join is then
// skipped because the thread is no longer joinable.
const QList<qint64> &UfficiTrattenuti::smetti()
{
    m_smetti = true;
    if (m_thread.joinable())
        m_thread.join();
    return m_uffici;
}

// Runs on m_thread, polling /proc every 5 ms. Without rallentaMs each new soffice.bin is stopped
// and never continued here. With rallentaMs the offices alternate 2000 ms stopped and 25 ms
// running, each stopped phase added to m_fermiMs. With rallentaMs 5000, the phases add 2000, then
// 4000, then about 6000, and the loop ends there.
void UfficiTrattenuti::trattieni(const QString &profili, int rallentaMs)
{
    // Slowed down, the offices keep one pace, from the first held back.
    constexpr qint64 FermiMs = 2000;
    constexpr qint64 ViaMs = 25;
    QElapsedTimer passo; // since they were last stopped, or let go
    bool fermi = false;
    while (!m_smetti && (rallentaMs == 0 || m_fermiMs < rallentaMs)) {
        for (const qint64 pid : UfficiSu(profili)) {
            // A launcher carries the same profile argument, but its first argument does not end in
            // soffice.bin, so only the office itself is stopped; the contains check keeps a pid
            // from being stopped and listed twice.
            if (m_uffici.contains(pid) || !RigaDiComando(pid).value(0).endsWith("soffice.bin"))
                continue;
            ::kill(pid_t(pid), SIGSTOP);
            m_uffici.append(pid);
            // The first office found starts the timer in the stopped phase; later ones join
            // whatever phase is running.
            if (!passo.isValid()) {
                passo.start();
                fermi = true;
            }
        }
        // A stopped phase lasts FermiMs and a running one ViaMs; only the stopped time is added,
        // before fermi flips and every held office gets the new signal.
        if (rallentaMs > 0 && passo.isValid() && passo.elapsed() >= (fermi ? FermiMs : ViaMs)) {
            if (fermi)
                m_fermiMs += passo.elapsed();
            fermi = !fermi;
            for (const qint64 pid : m_uffici)
                ::kill(pid_t(pid), fermi ? SIGSTOP : SIGCONT);
            passo.start();
        }
        QThread::msleep(5);
    }
    // On the way out, the stopped time of an unfinished phase is still counted, and every office
    // is continued. Without rallentaMs nothing is sent, so those offices stay stopped.
    if (rallentaMs > 0) {
        if (fermi)
            m_fermiMs += passo.elapsed();
        for (const qint64 pid : m_uffici)
            ::kill(pid_t(pid), SIGCONT);
    }
}
