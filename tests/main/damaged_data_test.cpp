#include "classes/class_frames.h"
#include "main/backup.h"
#include "main/password_frame.h"
#include "main/data_check.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/old_import.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "shared/class_table.h"
#include "shared/window_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString JetDiProva = QStringLiteral(SCHEDE_TESTDATA_DIR "/jet/DateTestDatabase.mdb");

enum class Guasto { Vuoto, Troncato, Casuale, Jet, PagineGuaste };

const QList<QPair<Guasto, QString>> Guasti = {
    {Guasto::Vuoto, "il file è vuoto"},
    {Guasto::Troncato, "è danneggiato"},
    {Guasto::Casuale, "non è un archivio di questo programma"},
    {Guasto::Jet, "è un file di Access (Jet)"},
    {Guasto::PagineGuaste, "è danneggiato"},
};

QByteArray leggiTutto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scriviTutto(const QString &file, const QByteArray &contenuto)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenuto);
}

void guasta(const QString &file, Guasto guasto)
{
    QByteArray contenuto = leggiTutto(file);
    switch (guasto) {
    case Guasto::Vuoto:
        contenuto.clear();
        break;
    case Guasto::Troncato:
        contenuto.truncate(contenuto.size() / 2);
        break;
    case Guasto::Casuale: {
        QRandomGenerator caso(14);
        for (char &c : contenuto)
            c = char(caso.bounded(256));
        break;
    }
    case Guasto::Jet:
        contenuto = leggiTutto(JetDiProva);
        break;
    case Guasto::PagineGuaste: {
        // The second page (the root of the first table) overwritten; the first page, with the
        // header and the list of tables, stays sound.
        const int pagina = (quint8(contenuto[16]) << 8) | quint8(contenuto[17]);
        ASSERT_GE(contenuto.size(), 2 * pagina);
        for (int i = pagina; i < 2 * pagina; ++i)
            contenuto[i] = char(0x5a);
        break;
    }
    }
    scriviTutto(file, contenuto);
}

// Damage as a failing disk makes it: the first page of a table overwritten, the file keeping its
// size, its time of change and its number, so that nothing but reading that page tells.
void guastaDiNascosto(const QString &file, const QString &tabella)
{
    int radice = 0;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "radice");
        c.setDatabaseName(file);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("SELECT rootpage FROM sqlite_master WHERE name = '" + tabella + "'") && q.next());
        radice = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("radice");
    struct stat prima {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    QByteArray contenuto = leggiTutto(file);
    const int pagina = (quint8(contenuto[16]) << 8) | quint8(contenuto[17]);
    ASSERT_GE(contenuto.size(), radice * pagina);
    for (int i = (radice - 1) * pagina; i < radice * pagina; ++i)
        contenuto[i] = char(0x5a);
    scriviTutto(file, contenuto);
    const timespec tempi[2] = {prima.st_atim, prima.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), tempi, 0), 0);
}

// A write the disk lost, as it leaves the list of tables: the root page of the schema loses its
// first child pointer, so that the tables on that child are no longer listed and reading the list
// gives no error. The file keeps its size.
void perdiPaginaDelloSchema(const QString &file)
{
    QByteArray contenuto = leggiTutto(file);
    ASSERT_EQ(quint8(contenuto[100]), 0x05) << "the list of tables must span several pages";
    const int celle = (quint8(contenuto[103]) << 8) | quint8(contenuto[104]);
    ASSERT_GE(celle, 1);
    // The cell pointers follow the interior page's 12-byte header.
    contenuto.remove(112, 2);
    contenuto.insert(112 + 2 * (celle - 1), QByteArray(2, '\0'));
    contenuto[103] = char((celle - 1) >> 8);
    contenuto[104] = char((celle - 1) & 0xff);
    scriviTutto(file, contenuto);
}

// The names and contents of every file under a folder.
QByteArray impronte(const QString &cartella)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    QStringList file;
    for (QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        file.append(it.next());
    file.sort();
    for (const QString &f : file) {
        h.addData(f.toUtf8());
        h.addData(leggiTutto(f));
    }
    return h.result();
}

// Takes away the right to write a file or folder for as long as it lives: the permission bits for
// an ordinary user; for root, whom they do not stop, the file system's immutable flag.
class SolaLettura {
public:
    explicit SolaLettura(const QString &percorso) : m_percorso(percorso), m_permessi(QFile::permissions(percorso))
    {
        if (geteuid() != 0) {
            QFile::setPermissions(percorso, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);
            m_fatto = true;
            return;
        }
        m_flag = cambiaFlag(FS_IMMUTABLE_FL, true);
        m_fatto = m_flag;
    }
    ~SolaLettura()
    {
        if (m_flag)
            cambiaFlag(FS_IMMUTABLE_FL, false);
        else if (m_fatto)
            QFile::setPermissions(m_percorso, m_permessi);
    }
    bool fatto() const { return m_fatto; }

private:
    bool cambiaFlag(int flag, bool attivo)
    {
        const int fd = ::open(QFile::encodeName(m_percorso).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool riuscito = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = attivo ? (flags | flag) : (flags & ~flag);
        riuscito = riuscito && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return riuscito;
    }

    QString m_percorso;
    QFile::Permissions m_permessi;
    bool m_fatto = false;
    bool m_flag = false;
};

// A save stopped half-way leaves the file longer than its header says, beside its journal: the
// engine rolls it back on opening, so the check finds the database sound and as it was.
TEST(DataCheck, ASaveStoppedHalfWayIsRolledBackNotTakenForDamage)
{
    QTemporaryDir cartella;
    const QString archivio = cartella.filePath("MediaVoti.mdb"), fermo = cartella.filePath("fermo/MediaVoti.mdb");
    QDir().mkpath(cartella.filePath("fermo"));
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "fermata");
        c.setDatabaseName(archivio);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("CREATE TABLE Medie (aliasscuola TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO Medie VALUES ('Nord')"));
        ASSERT_TRUE(q.exec("PRAGMA cache_size = 1"));
        ASSERT_TRUE(q.exec("BEGIN"));
        for (int i = 0; i < 500; ++i)
            ASSERT_TRUE(q.exec("INSERT INTO Medie VALUES ('" + QString(400, 'y') + "')"));
        // What a killed program leaves: the file as it is now, and its journal.
        QFile::copy(archivio, fermo);
        QFile::copy(archivio + "-journal", fermo + "-journal");
        ASSERT_TRUE(q.exec("ROLLBACK"));
        c.close();
    }
    QSqlDatabase::removeDatabase("fermata");
    ASSERT_GT(QFileInfo(fermo).size(), QFileInfo(archivio).size());

    EXPECT_EQ(ProblemaArchivio(fermo, "MediaVoti.mdb"), "");
    EXPECT_EQ(QFileInfo(fermo).size(), QFileInfo(archivio).size());
    EXPECT_EQ(db::openDatabase(fermo)->openRecordset("Medie")->recordCount(), 1);
}

// A file another program holds locked is said to be in use, not damaged.
TEST(DataCheck, AFileLockedByAnotherProgramIsInUseNotDamaged)
{
    QTemporaryDir cartella;
    const QString archivio = cartella.filePath("obiettivi.mdb");
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "bloccata");
        c.setDatabaseName(archivio);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("CREATE TABLE obelemaffet (testo TEXT)"));
        ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
        ASSERT_TRUE(q.exec("INSERT INTO obelemaffet VALUES ('x')"));
        EXPECT_TRUE(ProblemaArchivio(archivio, "obiettivi.mdb").startsWith("è in uso da un altro programma"));
        ASSERT_TRUE(q.exec("ROLLBACK"));
        EXPECT_EQ(ProblemaArchivio(archivio, "obiettivi.mdb"), "");
        c.close();
    }
    QSqlDatabase::removeDatabase("bloccata");
}

// The record of a clean end holds only while Valutazioni.mdb stays as that end left it, and only
// for the next start.
TEST(DataCheck, TheCleanEndHoldsForTheFileAsItWasLeftAndOnce)
{
    QTemporaryDir cartella;
    const QString archivio = cartella.filePath("Valutazioni.mdb");
    db::createDatabase(archivio)->createTable("1A_2026_27_Nord", {db::MemoField("cognome")});
    EXPECT_FALSE(UltimaChiusuraRegolare(cartella.path())); // never recorded: a first start, or a killed run

    RegistraChiusuraRegolare(cartella.path());
    EXPECT_TRUE(UltimaChiusuraRegolare(cartella.path()));
    EXPECT_FALSE(UltimaChiusuraRegolare(cartella.path())); // used up by the start that read it

    const std::pair<const char *, std::function<void()>> cambi[] = {
        {"written", [&] { db::openDatabase(archivio)->execute("INSERT INTO [1A_2026_27_Nord] VALUES ('x')"); }},
        {"replaced", [&] {
             QFile::copy(archivio, archivio + ".copia");
             QFile::remove(archivio);
             QFile::rename(archivio + ".copia", archivio);
         }},
        {"a stopped save's journal beside it", [&] { scriviTutto(archivio + "-journal", "giornale"); }},
        {"written, its times set back", [&] {
             struct stat prima {};
             ::stat(QFile::encodeName(archivio).constData(), &prima);
             db::openDatabase(archivio)->execute("UPDATE [1A_2026_27_Nord] SET cognome = 'y'");
             const timespec tempi[2] = {prima.st_atim, prima.st_mtim};
             ::utimensat(AT_FDCWD, QFile::encodeName(archivio).constData(), tempi, 0);
         }},
    };
    for (const auto &[caso, cambia] : cambi) {
        RegistraChiusuraRegolare(cartella.path());
        cambia();
        EXPECT_FALSE(UltimaChiusuraRegolare(cartella.path())) << caso;
        QFile::remove(archivio + "-journal");
    }
}

class DamagedDataTest : public DatiAvvio {
protected:
    // A data folder as a school has it, with its good backup copy.
    void preparaConCopia()
    {
        copiaDati(dati);
        ASSERT_TRUE(CopiaDiSicurezza(dati, backup).riuscita());
    }
    // Starts the program on the data folder with a fresh state and window.
    Favvio &avviaDiNuovo()
    {
        return riavvia();
    }
    QString percorso(const QString &archivio) const { return db::resolveFile(dati, archivio); }
    // The bytes of each database of the data folder (none for one that is missing).
    QList<QByteArray> contenutoArchivi() const
    {
        QList<QByteArray> contenuti;
        for (const QString &archivio : ArchiviDelProgramma())
            contenuti.append(leggiTutto(percorso(archivio)));
        return contenuti;
    }
};

TEST_F(DamagedDataTest, EachDamagedDatabaseIsNamedAndNothingOnDiskChanges)
{
    preparaConCopia();
    const QString originaliDir = radice.filePath("originali");
    QDir().mkpath(originaliDir);
    for (const QString &archivio : ArchiviDelProgramma())
        QFile::copy(percorso(archivio), originaliDir + "/" + archivio);

    for (const QString &archivio : ArchiviDelProgramma()) {
        for (const auto &[guasto, motivo] : Guasti) {
            const std::string caso = archivio.toStdString() + " / " + motivo.toStdString();
            guasta(percorso(archivio), guasto);
            const QByteArray datiPrima = impronte(dati), backupPrima = impronte(backup);

            avviaDiNuovo();
            EXPECT_FALSE(avviato) << caso;
            ASSERT_EQ(dialogs->texts().size(), 1) << caso;
            const QString testo = dialogs->texts()[0];
            EXPECT_TRUE(testo.startsWith("Il programma non può partire")) << testo.toStdString();
            EXPECT_TRUE(testo.contains("- " + archivio + ": " + motivo)) << caso << "\n" << testo.toStdString();
            EXPECT_TRUE(testo.contains(backup)) << testo.toStdString();
            EXPECT_EQ(impronte(dati), datiPrima) << caso;
            EXPECT_EQ(impronte(backup), backupPrima) << caso;

            ChiudiArchivi(*m);
            QFile::remove(percorso(archivio));
            QFile::copy(originaliDir + "/" + archivio, percorso(archivio));
        }
    }
    avviaDiNuovo();
    EXPECT_TRUE(avviato) << dialogs->texts().join('\n').toStdString();
}

// After a clean end the pages of Valutazioni.mdb are checked beside the password frame: a file a
// failing disk damaged since is refused then, and nothing is ever written into it.
TEST_F(DamagedDataTest, PagesCheckedAfterTheStartRefuseADamagedFileBeforeAnyWrite)
{
    preparaConCopia();
    const QString valutazioni = percorso(archivi::Valutazioni);
    db::openDatabase(valutazioni)->execute("CREATE TABLE [2A_2026_27_ScuolaDiRiserva] AS SELECT * FROM "
                                           "[1A_2026_27_ScuolaDiRiserva]");
    db::openDatabase(percorso(archivi::Scuola))
        ->execute("INSERT INTO TabClassi (classe, alias) VALUES ('2A_2026_27_ScuolaDiRiserva', 'ScuolaDiRiserva')");
    guastaDiNascosto(valutazioni, "2A_2026_27_ScuolaDiRiserva"); // a class the start does not open
    RegistraChiusuraRegolare(dati); // as a write the disk lost leaves it: the file as the run left it
    const QByteArray prima = leggiTutto(valutazioni);

    Favvio &f = avviaDiNuovo();
    ASSERT_TRUE(avviato) << dialogs->texts().join('\n').toStdString(); // the start did not read the pages
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    // A write that comes before the answer waits for it, and is refused.
    EXPECT_THROW(m->DBValutazioni->execute("DELETE FROM [1A_2026_27_ScuolaDiRiserva]"), db::DbError);

    f.Frame3->TXTpassword->setText("zuvoxa");
    PremiPulsante(*f.Frame3->CmdEntra);
    ASSERT_EQ(dialogs->texts().size(), 1);
    const QString testo = dialogs->texts()[0];
    EXPECT_TRUE(testo.startsWith("Il programma deve chiudersi: nella cartella dei dati " + dati +
                                 " questi archivi non si possono usare:\n- Valutazioni.mdb: è danneggiato"))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("In questi archivi non è stato scritto nulla. Un archivio danneggiato si rimette a "
                               "posto a programma chiuso, prendendolo dalla copia di sicurezza nella cartella " +
                               backup))
        << testo.toStdString();
    EXPECT_FALSE(f.menuPrincipale("mnFile")->menuAction()->isEnabled());
    QCoreApplication::processEvents(); // the check's own answer says nothing more
    EXPECT_EQ(dialogs->texts().size(), 1);
    f.FineRegolare();
    EXPECT_EQ(leggiTutto(valutazioni), prima);
    EXPECT_FALSE(UltimaChiusuraRegolare(dati)); // the next start checks the pages first, and refuses
    avviaDiNuovo();
    EXPECT_FALSE(avviato);
}

// A lost page of the list of tables after a clean end: the file opens and lists fewer classes. The
// start would drop their register rows and their sites from DBscuola.mdb, or make a missing
// DBscuola.mdb from the classes left: it waits for the check instead, and nothing is written.
TEST_F(DamagedDataTest, ATableListThatLostAPageAfterACleanEndChangesNoDatabase)
{
    for (const bool senzaScuola : {false, true}) {
        SCOPED_TRACE(senzaScuola ? "DBscuola.mdb missing" : "DBscuola.mdb there");
        prepara();
        ASSERT_TRUE(CopiaDiSicurezza(dati, backup).riuscita());
        for (int sede = 0; sede < 3; ++sede)
            for (int classe = 1; classe <= 5; ++classe)
                aggiungiSedeConClasse(QStringLiteral("Sede%1").arg(sede),
                                      QStringLiteral("%1A_2026_27_Sede%2").arg(classe).arg(sede));
        ChiudiArchivi(*m);
        const QString valutazioni = percorso(archivi::Valutazioni);
        const qint64 lunghezza = QFileInfo(valutazioni).size();
        perdiPaginaDelloSchema(valutazioni);
        ASSERT_EQ(QFileInfo(valutazioni).size(), lunghezza);
        ASSERT_FALSE(db::openDatabase(valutazioni)->hasTable("1A_2026_27_ScuolaDiRiserva")); // a site's only class
        if (senzaScuola) {
            ASSERT_TRUE(QFile::remove(percorso(archivi::Scuola)));
        }
        RegistraChiusuraRegolare(dati);
        const QList<QByteArray> prima = contenutoArchivi();

        avviaDiNuovo();
        EXPECT_FALSE(avviato);
        ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
        const QString testo = dialogs->texts()[0];
        EXPECT_TRUE(testo.contains("questi archivi non si possono usare:\n- Valutazioni.mdb: è danneggiato"))
            << testo.toStdString();
        EXPECT_TRUE(testo.contains("In questi archivi non è stato scritto nulla.")) << testo.toStdString();
        ChiudiArchivi(*m);
        EXPECT_TRUE(contenutoArchivi() == prima);
        EXPECT_EQ(QFileInfo::exists(percorso(archivi::Scuola)), !senzaScuola);
        QDir(dati).removeRecursively();
        QDir(backup).removeRecursively();
    }
}

// A copy that keeps times, or a tool that sets them back, leaves a changed file with the time of
// modification recorded at the clean end: the pages are checked first, before anything is written.
TEST_F(DamagedDataTest, AChangedFileWithItsTimesSetBackIsCheckedBeforeTheStart)
{
    preparaConCopia();
    const QString valutazioni = percorso(archivi::Valutazioni);
    ChiudiArchivi(*m);
    RegistraChiusuraRegolare(dati);
    guastaDiNascosto(valutazioni, "1A_2026_27_ScuolaDiRiserva");
    const QList<QByteArray> prima = contenutoArchivi();

    avviaDiNuovo();
    EXPECT_FALSE(avviato);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Il programma non può partire"));
    EXPECT_TRUE(dialogs->texts()[0].contains("- Valutazioni.mdb: è danneggiato"));
    EXPECT_TRUE(dialogs->texts()[0].contains("Non è stato cambiato nulla."));
    ChiudiArchivi(*m);
    EXPECT_TRUE(contenutoArchivi() == prima);
}

// When the start itself reads a damaged page, the check is made there and then, and its answer is
// the one message.
TEST_F(DamagedDataTest, PagesLeftForLaterAreCheckedAtOnceWhenTheStartMeetsTheDamage)
{
    preparaConCopia();
    const QString valutazioni = percorso(archivi::Valutazioni);
    guastaDiNascosto(valutazioni, "1A_2026_27_ScuolaDiRiserva");
    RegistraChiusuraRegolare(dati);
    const QByteArray prima = leggiTutto(valutazioni);

    avviaDiNuovo();
    EXPECT_FALSE(avviato);
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Il programma deve chiudersi: nella cartella dei dati " + dati +
                                               " questi archivi non si possono usare:\n- Valutazioni.mdb: è "
                                               "danneggiato"))
        << dialogs->texts()[0].toStdString();
    EXPECT_EQ(leggiTutto(valutazioni), prima);
}

// The same way on a sound file: the answer comes by itself, writes go through, and a normal end
// leaves the record for the next start.
TEST_F(DamagedDataTest, PagesCheckedAfterTheStartLetASoundFileWork)
{
    preparaConCopia();
    RegistraChiusuraRegolare(dati);
    Favvio &f = avviaDiNuovo();
    ASSERT_TRUE(avviato);
    EXPECT_TRUE(f.PagineControllate());
    m->DBValutazioni->execute("UPDATE [1A_2026_27_ScuolaDiRiserva] SET nome = 'Anna'");
    f.Frame3->TXTpassword->setText("zuvoxa");
    PremiPulsante(*f.Frame3->CmdEntra);
    EXPECT_TRUE(f.menuPrincipale("mnFile")->menuAction()->isEnabled());
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    f.FineRegolare();
    EXPECT_FALSE(m->DBValutazioni);
    EXPECT_TRUE(UltimaChiusuraRegolare(dati));
}

TEST_F(DamagedDataTest, MissingDatabasesAreMadeAgainAndNamedOutsideTheFirstStart)
{
    preparaConCopia();
    for (const QString &archivio : {archivi::Scuola, archivi::Indicatori, archivi::Obiettivi, archivi::MediaVoti}) {
        ChiudiArchivi(*m);
        ASSERT_TRUE(QFile::remove(percorso(archivio)));
        const QByteArray backupPrima = impronte(backup);

        avviaDiNuovo();
        EXPECT_TRUE(avviato) << archivio.toStdString();
        ASSERT_EQ(dialogs->texts().size(), 1) << archivio.toStdString();
        const QString testo = dialogs->texts()[0];
        EXPECT_TRUE(testo.startsWith("Nella cartella dei dati " + dati + " mancavano questi archivi")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("\n- " + archivio + "\n")) << testo.toStdString();
        EXPECT_TRUE(testo.contains("è nella cartella " + backup + ":")) << testo.toStdString();
        EXPECT_TRUE(QFileInfo::exists(percorso(archivio)));
        EXPECT_EQ(impronte(backup), backupPrima);
    }

    // A missing Valutazioni.mdb beside DBscuola.mdb is never made again: the sites would go with it.
    stato.reset(); // the program ends, and gives its data folder up
    ASSERT_TRUE(QFile::remove(percorso(archivi::Valutazioni)));
    const QByteArray datiPrima = impronte(dati);
    avviaDiNuovo();
    EXPECT_FALSE(avviato);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains("manca l'archivio delle classi Valutazioni.mdb"));
    EXPECT_TRUE(dialogs->texts()[0].contains(backup));
    EXPECT_EQ(impronte(dati), datiPrima);
}

TEST_F(DamagedDataTest, DataThatCannotBeWrittenStopsTheStart)
{
    copiaDati(dati);
    QDir().mkpath(backup);
    for (const QString &bloccato : {dati, percorso(archivi::Valutazioni)}) {
        const QByteArray prima = impronte(dati);
        {
            SolaLettura sola(bloccato);
            if (!sola.fatto())
                GTEST_SKIP() << "this file system cannot take the right to write away";
            avviaDiNuovo();
        }
        EXPECT_FALSE(avviato);
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_TRUE(dialogs->texts()[0].startsWith("Il programma non può partire: non ha il permesso di leggere e scrivere qui:\n- " +
                                                   bloccato + "\n"))
            << dialogs->texts()[0].toStdString();
        EXPECT_EQ(impronte(dati), prima);
    }
}

TEST_F(DamagedDataTest, BackupOverAGoodCopyWhileADatabaseIsDamagedKeepsTheCopy)
{
    preparaConCopia();
    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    const QByteArray copiaPrima = impronte(backup);

    guasta(percorso(archivi::Valutazioni), Guasto::PagineGuaste);
    dialogs->clear();
    f.mnSicurezza->trigger();
    ASSERT_EQ(dialogs->texts().size(), 1);
    const QString testo = dialogs->texts()[0];
    EXPECT_TRUE(testo.startsWith("La copia di sicurezza nella cartella " + backup + " non è riuscita:\nValutazioni.mdb: "
                                 "è danneggiato"))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("la copia di sicurezza precedente è rimasta com'era"));
    EXPECT_EQ(impronte(backup), copiaPrima);
    EXPECT_TRUE(m->DBScuola->isOpen()); // the program goes on

    const EsitoCopiaSicurezza esito = CopiaDiSicurezza(dati, backup);
    EXPECT_FALSE(esito.riuscita());
    EXPECT_EQ(impronte(backup), copiaPrima);
}

TEST_F(DamagedDataTest, LeftOversOfAStoppedRunGoAtTheNextStart)
{
    preparaConCopia();

    // An import stopped after DBscuola.mdb was replaced and while Valutazioni.mdb was set aside.
    const QString importazione = dati + "/importazione-Ab12Cd";
    QDir().mkpath(importazione);
    ASSERT_TRUE(QFile::rename(percorso(archivi::Valutazioni), importazione + "/Valutazioni.mdb.attuale"));
    ASSERT_TRUE(QFile::rename(percorso(archivi::Scuola), importazione + "/DBscuola.mdb.attuale"));
    QFile::copy(importazione + "/DBscuola.mdb.attuale", dati + "/DBscuola.mdb");
    db::openDatabase(dati + "/DBscuola.mdb")->execute("UPDATE scuola SET nomesc = 'IMPORTATA'");
    scriviTutto(importazione + "/obiettivi.mdb", "preparato");
    // One that had finished: what it put in place stays.
    QDir().mkpath(dati + "/importazione-fatta");
    scriviTutto(dati + "/importazione-fatta/completata", "");
    QFile::copy(importazione + "/Valutazioni.mdb.attuale", dati + "/importazione-fatta/obiettivi.mdb.attuale");
    const QByteArray obiettivi = leggiTutto(percorso(archivi::Obiettivi));
    QDir().mkpath(dati + "/importazione-vuota");
    scriviTutto(dati + "/MediaVoti.mdb.parziale", "mezzo");
    // A backup killed while it copied a template, and one killed while the engine copied a database;
    // files of the user's own in the backup folder stay.
    scriviTutto(backup + "/Pag1.doc.nuova", "mezzo");
    scriviTutto(backup + "/Valutazioni.mdb.nuova.parziale", "mezzo");
    const QStringList dellUtente = {"appunti.nuova", "vecchio.mdb.parziale", "Pag1.doc.nuova.bak"};
    for (const QString &nome : dellUtente)
        scriviTutto(backup + "/" + nome, "mio");
    QDir().mkpath(backup + ".parziale");

    avviaDiNuovo();
    EXPECT_TRUE(avviato) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(QDir(dati).entryList({"importazione-*", "*.parziale"}, QDir::AllEntries).isEmpty());
    QStringList rimasti = QDir(backup).entryList({"*.nuova*", "*.parziale"}, QDir::Files);
    rimasti.sort();
    EXPECT_EQ(rimasti, QStringList({"Pag1.doc.nuova.bak", "appunti.nuova", "vecchio.mdb.parziale"}));
    EXPECT_FALSE(QFileInfo::exists(backup + ".parziale"));
    // The data is as it was before the import.
    EXPECT_EQ(righe(archivi::Scuola, "scuola", "nomesc", "SCUOLA DI ESEMPIO"), 1);
    EXPECT_TRUE(m->DBValutazioni->hasTable("1A_2026_27_ScuolaDiRiserva"));
    EXPECT_EQ(leggiTutto(percorso(archivi::Obiettivi)), obiettivi);
}

// Older versions registered such tables: the site whose current class is one opens its first class,
// a site with no other class has none, and the one box names the tables.
TEST_F(DamagedDataTest, TablesOutsideTheClassRuleRegisteredEarlierAreOnlyNamed)
{
    prepara();
    aggiungiSedeConClasse("Nord", "3B_2025_26_Nord");
    const QStringList strane = {"3a_2026_27_ScuolaDiRiserva", "3a_2026_27_Nord", "4a_2025_26_Nord"};
    for (const QString &nome : strane) {
        m->DBValutazioni->execute("CREATE TABLE \"" + nome + "\" AS SELECT * FROM \"1A_2026_27_ScuolaDiRiserva\"");
        m->DBScuola->execute("INSERT INTO TabClassi (classe, alias) VALUES (?, ?)", {nome, nome.mid(11)});
    }
    m->DBScuola->execute("UPDATE scuola SET classe = ? WHERE aliassede = 'ScuolaDiRiserva'", {strane[0]});
    m->DBScuola->execute("UPDATE scuola SET classe = ? WHERE aliassede = 'Nord'", {strane[1]});
    ChiudiArchivi(*m);
    QDir().mkpath(backup);

    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join("\n").toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Nell'archivio Valutazioni.mdb ci sono tabelle il cui nome non è "
                                               "quello di una classe"));
    EXPECT_EQ(m->NomeClasse, "1A_2026_27_ScuolaDiRiserva");
    EXPECT_EQ(f.Frame2->Frame8->ComboCLASSI->count(), 1);

    // Nord left with only such classes has no class to open.
    m->DBScuola->execute("DELETE FROM TabClassi WHERE classe = '3B_2025_26_Nord'");
    m->DBValutazioni->dropTable("3B_2025_26_Nord");
    m->DBScuola->execute("UPDATE ultsede SET ultimasede = 'Nord'");
    ChiudiArchivi(*m);
    Favvio &g = riavvia();
    ASSERT_TRUE(avviato);
    EXPECT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join("\n").toStdString();
    EXPECT_EQ(m->AliasSede, "Nord");
    EXPECT_TRUE(m->NomeClasse.isEmpty());
    EXPECT_EQ(g.Frame2->Frame8->ComboCLASSI->count(), 0);
}

TEST_F(DamagedDataTest, TablesOutsideTheClassRuleAreNamedOnceAtEachStartAndNeverRegistered)
{
    prepara();
    const QStringList strane = {"3a_2026_27_Nord", "3A_2026_27_Sant'Anna", "3A_2026_27_" + QString(300, 'x')};
    for (const QString &nome : strane) {
        QString sql = nome;
        sql.replace('"', "\"\"");
        m->DBValutazioni->execute("CREATE TABLE \"" + sql + "\" (cognome TEXT)");
    }
    ChiudiArchivi(*m);
    QDir().mkpath(backup);

    Favvio &f = avvia();
    ASSERT_TRUE(avviato);
    ASSERT_EQ(dialogs->texts().size(), 1);
    const QString testo = dialogs->texts()[0];
    EXPECT_TRUE(testo.startsWith("Nell'archivio Valutazioni.mdb ci sono tabelle il cui nome non è quello di una "
                                 "classe"))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("\n- 3a_2026_27_Nord"));
    EXPECT_TRUE(testo.contains("\n- 3A_2026_27_Sant'Anna"));
    EXPECT_TRUE(testo.contains("\n- 3A_2026_27_" + QString(49, 'x') + QChar(0x2026)));
    for (const QString &nome : strane)
        EXPECT_EQ(righe(archivi::Scuola, "TabClassi", "classe", nome), 0) << nome.left(20).toStdString();

    dialogs->clear();
    f.mnSicurezza->trigger(); // the start-up sequence runs again, without the message
    EXPECT_EQ(dialogs->texts().size(), 1);
    avviaDiNuovo();
    EXPECT_EQ(dialogs->texts().size(), 1);
}

} // namespace
