#include "common/program_process.h"
#include "main/data_check.h"
#include "main/favvio.h"
#include "main/main_fixture.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString FileBlocco = QStringLiteral("programma-aperto.lock");

// Every file under a folder, with its bytes.
QMap<QString, QByteArray> contenuti(const QString &cartella)
{
    QMap<QString, QByteArray> file;
    for (QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        file.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illeggibile)"));
    }
    return file;
}

// The files that differ between two readings: added, removed or changed.
QStringList cambiati(const QMap<QString, QByteArray> &prima, const QMap<QString, QByteArray> &dopo)
{
    QStringList diversi;
    for (auto it = prima.cbegin(); it != prima.cend(); ++it)
        if (dopo.value(it.key(), QByteArray("(mancante)")) != it.value())
            diversi.append(it.key());
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
        if (!prima.contains(it.key()))
            diversi.append(it.key());
    return diversi;
}

QString utenteDelProcesso()
{
    const passwd *utente = ::getpwuid(::geteuid());
    return utente ? QString::fromLocal8Bit(utente->pw_name) : QString();
}

// The process a lock file names.
qint64 processoDelBlocco(const QString &blocco)
{
    QFile f(blocco);
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
}

class DataLockTest : public DatiAvvio {
protected:
    QString blocco() const { return QDir(dati).filePath(FileBlocco); }
};

// Two processes on one folder: the second start is refused, naming the computer and the user of
// the first, and changes no file; the first copy's lock counts however long it has been open.
// Once the first copy is killed, a start takes its lock over.
TEST_F(DataLockTest, ASecondCopyIsRefusedAndWritesNothingUntilTheFirstIsGone)
{
    copiaDati(dati);
    const std::unique_ptr<QProcess> prima = CopiaDelProgramma(dati);
    ASSERT_EQ(prima->state(), QProcess::Running) << prima->readAllStandardError().toStdString();
    EXPECT_EQ(processoDelBlocco(blocco()), prima->processId());
    {
        QFile f(blocco());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) &&
                    f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> datiPrima = contenuti(dati);
    const QMap<QString, QByteArray> backupPrima = contenuti(backup);
    ASSERT_TRUE(backupPrima.contains(QDir(backup).filePath("Valutazioni.mdb"))) << "the first copy made the first backup";

    avvia();
    EXPECT_FALSE(avviato);
    EXPECT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    const QString testo = dialogs->texts().value(0);
    EXPECT_TRUE(testo.startsWith("Il programma è già aperto su questa cartella, sul computer " +
                                 QSysInfo::machineHostName() + ", dall'utente " + utenteDelProcesso() + ":\n" + dati +
                                 "\n\n"))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains("elimina il file")) << "a copy on this computer that is gone gives its lock up";
    EXPECT_EQ(cambiati(datiPrima, contenuti(dati)), QStringList());
    EXPECT_EQ(cambiati(backupPrima, contenuti(backup)), QStringList());
    EXPECT_EQ(processoDelBlocco(blocco()), prima->processId());

    prima->kill();
    ASSERT_TRUE(prima->waitForFinished(60000));
    Favvio &f = riavvia();
    EXPECT_TRUE(avviato) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(processoDelBlocco(blocco()), QCoreApplication::applicationPid());

    // The backup closes the databases and opens them again: the folder stays this copy's.
    f.mnSicurezza->trigger();
    ASSERT_TRUE(m->DBValutazioni && m->DBValutazioni->isOpen());
    const std::unique_ptr<QProcess> terza = CopiaDelProgramma(dati);
    EXPECT_EQ(terza->exitCode(), 1);
    const QString detto = QString::fromUtf8(terza->readAllStandardError());
    EXPECT_TRUE(detto.contains("Il programma è già aperto su questa cartella")) << detto.toStdString();
}

// A folder shared between computers: the lock of a copy on another computer is kept, whatever its
// age, since whether that copy still runs cannot be told from here; the message says what to remove
// once it is known to be closed. Nothing is written.
TEST_F(DataLockTest, ACopyOnAnotherComputerKeepsTheFolder)
{
    copiaDati(dati);
    QDir().mkpath(backup);
    {
        QFile f(blocco());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4242\nschede\npc-segreteria\n");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime);
    }
    const QMap<QString, QByteArray> datiPrima = contenuti(dati);

    avvia();
    EXPECT_FALSE(avviato);
    ASSERT_EQ(dialogs->texts().size(), 1);
    const QString testo = dialogs->texts()[0];
    EXPECT_TRUE(testo.startsWith("Il programma è già aperto su questa cartella, sul computer pc-segreteria, dall'utente "))
        << testo.toStdString();
    EXPECT_TRUE(testo.endsWith("elimina il file " + blocco() + " e riavvia il programma.")) << testo.toStdString();
    EXPECT_EQ(cambiati(datiPrima, contenuti(dati)), QStringList());
}

// A lock file that names no holder (left empty by a computer switched off right after a start, or
// damaged) is taken over by a start in a process of its own; an empty one of the last seconds is
// the file of a copy starting, which has not written its holder yet: that start is refused, naming
// the file to remove and when, and changes nothing.
TEST_F(DataLockTest, ALockFileNamingNoHolderIsTakenOverUnlessACopyIsStarting)
{
    copiaDati(dati);
    QDir().mkpath(backup);
    struct Caso {
        const char *descrizione;
        QByteArray contenuto;
        int secondi; // the file's time of change, from now
        bool preso;
    };
    const Caso casi[] = {
        {"empty, two minutes old", "", -120, true},
        {"empty, just created", "", 0, false},
        {"empty, two minutes ahead of this computer's clock", "", 120, true},
        {"junk bytes, just written", QByteArray("\0\0\0\x8f\xff\x13sync\n\n", 11), 0, true},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        {
            QFile f(blocco());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(caso.contenuto);
            f.flush();
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(caso.secondi),
                                      QFileDevice::FileModificationTime));
        }
        const QMap<QString, QByteArray> datiPrima = contenuti(dati);
        // Killed as it goes, at the end of the turn.
        const std::unique_ptr<QProcess> copia = CopiaDelProgramma(dati);
        const QString detto = QString::fromUtf8(copia->readAllStandardError());
        if (caso.preso) {
            EXPECT_EQ(copia->state(), QProcess::Running) << detto.toStdString();
            EXPECT_EQ(processoDelBlocco(blocco()), copia->processId());
        } else {
            EXPECT_EQ(copia->exitCode(), 1);
            EXPECT_TRUE(detto.contains("Un'altra copia del programma si sta aprendo su questa cartella, dall'utente " +
                                         utenteDelProcesso() + ":\n" + dati + "\n\n"))
                << detto.toStdString();
            EXPECT_TRUE(detto.contains("\n\nSe fra qualche secondo il programma non risulta aperto su nessun computer, "
                                       "elimina il file " + blocco() + " e riavvia il programma."))
                << detto.toStdString();
            EXPECT_EQ(cambiati(datiPrima, contenuti(dati)), QStringList());
        }
    }
}

// Two starts on one abandoned lock file: while one takes it over, the other is refused, without
// removing the lock the first is making, and told which file to remove if no copy opens.
TEST_F(DataLockTest, OneStartAtATimeTakesAnAbandonedLockFileOver)
{
    copiaDati(dati);
    QDir().mkpath(backup);
    {
        QFile f(blocco());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
    {
        QLockFile presaInCorso(blocco() + ".rmlock");
        ASSERT_TRUE(presaInCorso.tryLock(0));
        const QMap<QString, QByteArray> datiPrima = contenuti(dati);
        const std::unique_ptr<QProcess> copia = CopiaDelProgramma(dati);
        EXPECT_EQ(copia->exitCode(), 1);
        const QString detto = QString::fromUtf8(copia->readAllStandardError());
        EXPECT_TRUE(detto.contains("Il programma risulta già aperto su questa cartella, ma non si sa su quale "
                                     "computer:\n" + dati + "\n\n"))
            << detto.toStdString();
        EXPECT_TRUE(detto.contains("\n\nSe il programma non è aperto su nessun computer, elimina il file " + blocco() +
                                   " e riavvia il programma."))
            << detto.toStdString();
        EXPECT_EQ(cambiati(datiPrima, contenuti(dati)), QStringList());
    }
    const std::unique_ptr<QProcess> copia = CopiaDelProgramma(dati);
    EXPECT_EQ(copia->state(), QProcess::Running) << copia->readAllStandardError().toStdString();
    EXPECT_EQ(processoDelBlocco(blocco()), copia->processId());
}

// A database held by another program stops the start without advising to put the backup in its
// place, which would erase that program's work; a damaged one beside it still gets that advice.
TEST_F(DataLockTest, ADatabaseInUseIsNotToBeTakenFromTheBackup)
{
    copiaDati(dati);
    QDir().mkpath(backup);
    QSqlDatabase altro = QSqlDatabase::addDatabase("QSQLITE", "altro-programma");
    altro.setDatabaseName(QDir(dati).filePath("obiettivi.mdb"));
    ASSERT_TRUE(altro.open());
    {
        QSqlQuery q(altro);
        ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
        const QMap<QString, QByteArray> datiPrima = contenuti(dati);

        avvia();
        EXPECT_FALSE(avviato);
        ASSERT_EQ(dialogs->texts().size(), 1);
        const QString testo = dialogs->texts()[0];
        EXPECT_TRUE(testo.contains("\n- obiettivi.mdb: " + MotivoInUso() + "\n")) << testo.toStdString();
        EXPECT_FALSE(testo.contains("copia di sicurezza nella cartella")) << testo.toStdString();
        EXPECT_TRUE(testo.endsWith("non va preso dalla copia di sicurezza, che cancellerebbe il lavoro di quel "
                                   "programma: chiudi quel programma, poi riavvia questo."))
            << testo.toStdString();
        EXPECT_EQ(cambiati(datiPrima, contenuti(dati)), QStringList());

        QFile::resize(QDir(dati).filePath("MediaVoti.mdb"), 0);
        riavvia();
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_TRUE(dialogs->texts()[0].contains("non va preso dalla copia di sicurezza"));
        EXPECT_TRUE(dialogs->texts()[0].contains("Un archivio danneggiato si rimette a posto a programma chiuso, "
                                                 "prendendolo dalla copia di sicurezza nella cartella " + backup));
        ASSERT_TRUE(q.exec("ROLLBACK"));
    }
    altro.close();
    altro = QSqlDatabase();
    QSqlDatabase::removeDatabase("altro-programma");
}

} // namespace
