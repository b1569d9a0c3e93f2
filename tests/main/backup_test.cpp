/*
 * Tests the safety copy of the data folder and the import of archives from an earlier
 * installation, on a fixture whose data folder holds the program's open databases. The backup
 * tests check the list of files to copy, that a copy taken during an open transaction holds only
 * committed data, that a second copy replaces the first, and that a failed first copy leaves no
 * folder behind. The Jet test converts a sample database and compares its tables, fields and rows.
 * The import tests build an old-installation folder from the current archives, record their
 * SHA-256 digests, and check that nothing changes until SostituisciArchivi replaces the archives
 * together.
 */
#include "main/backup.h"
#include "main/main_fixture.h"
#include "main/old_import.h"
#include "main/startup.h"
#include "platform/db/database.h"
#include "platform/db/jet_convert.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

namespace {

const QString DateTest = QStringLiteral(SCHEDE_TESTDATA_DIR "/jet/DateTestDatabase.mdb");

// Hashes the whole file with SHA-256, or returns an empty array when the file cannot be opened, so
// two unreadable files give equal digests.
QByteArray impronta(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class BackupTest : public DatiAvvio {
protected:
    // Writes a small RTF Pag1.doc so that one document of the list exists to be copied, while
    // CertificazioneCompetenze.doc is never created and stays missing.
    BackupTest()
    {
        prepara();
        QFile modello(dati + "/Pag1.doc");
        EXPECT_TRUE(modello.open(QIODevice::WriteOnly));
        modello.write("{\\rtf1 Pagina 1}");
    }

    // Lists files and subfolders sorted by name, without . and .., so two listings are equal only
    // when they hold exactly the same entries.
    QStringList fileIn(const QString &cartella) const
    {
        return QDir(cartella).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST(Backup, ListHasTheDatabasesFirstAndNoRepeats)
{
    // The list must hold 106 distinct names and begin with the five databases.
    const QStringList &nomi = FileDiSicurezza();
    EXPECT_EQ(nomi.size(), 106);
    EXPECT_EQ(QSet<QString>(nomi.begin(), nomi.end()).size(), 106);
    EXPECT_EQ(nomi.mid(0, 5),
              QStringList({"Valutazioni.mdb", "DBindicatori.mdb", "obiettivi.mdb", "DBscuola.mdb", "MediaVoti.mdb"}));
    EXPECT_TRUE(nomi.contains("CertificazioneCompetenze.doc"));
    EXPECT_EQ(CartellaBackupPredefinita(), QDir::homePath() + "/TEMP/ZadizoreBackUp");
}

TEST_F(BackupTest, CopyOfDatabasesInUseIsConsistentAndNamesWhatIsMissing)
{
    // A change still in progress on an open database is not part of the copy.
    m->DBScuola->beginTransaction();
    m->DBScuola->execute("DELETE FROM scuola");

    EsitoCopiaSicurezza esito = CopiaDiSicurezza(dati, backup);
    m->DBScuola->rollback();
    ASSERT_TRUE(esito.riuscita()) << esito.errori.join('\n').toStdString();
    const QStringList copiati = fileIn(backup);
    // Each of the 106 names is either copied or reported missing, never both and never neither.
    EXPECT_EQ(copiati.size() + esito.mancanti.size(), 106);
    EXPECT_TRUE(copiati.contains("DBindicatori.mdb")); // the list's name, whatever the data folder's case
    EXPECT_TRUE(copiati.contains("Pag1.doc"));
    EXPECT_TRUE(esito.mancanti.contains("CertificazioneCompetenze.doc"));
    EXPECT_EQ(db::openDatabase(backup + "/DBscuola.mdb")->openRecordset("scuola")->recordCount(), 1);
    EXPECT_EQ(impronta(backup + "/Pag1.doc"), impronta(dati + "/Pag1.doc"));

    const QString messaggio = MessaggioCopiaSicurezza(esito, dati, backup);
    EXPECT_TRUE(messaggio.startsWith("Copia di sicurezza creata nella cartella " + backup + "."));
    EXPECT_TRUE(messaggio.contains("CertificazioneCompetenze.doc"));

    // A second copy replaces the first and leaves nothing else behind.
    m->DBScuola->execute("DELETE FROM ultsede");
    esito = CopiaDiSicurezza(dati, backup);
    EXPECT_TRUE(esito.riuscita());
    // The second copy must produce exactly the first copy's entries, with no leftovers.
    EXPECT_EQ(fileIn(backup), copiati);
    EXPECT_EQ(db::openDatabase(backup + "/DBscuola.mdb")->openRecordset("ultsede")->recordCount(), 0);
    // Only the backup folder may remain under TEMP, so no working folder survives the replacement.
    EXPECT_EQ(fileIn(radice.path() + "/TEMP"), QStringList({"ZadizoreBackUp"}));
}

TEST_F(BackupTest, FailedFirstCopyLeavesNoBackupFolder)
{
    // Removing one required database makes the copy fail with exactly one error naming it.
    ASSERT_TRUE(QFile::remove(m->percorsoDati(archivi::MediaVoti)));
    const EsitoCopiaSicurezza esito = CopiaDiSicurezza(dati, backup);
    EXPECT_FALSE(esito.riuscita());
    EXPECT_EQ(esito.errori, QStringList({"MediaVoti.mdb: manca nella cartella dei dati"}));
    // TEMP stays empty, so a failed first copy leaves no partial backup folder.
    EXPECT_TRUE(fileIn(radice.path() + "/TEMP").isEmpty());
    EXPECT_TRUE(MessaggioCopiaSicurezza(esito, dati, backup).startsWith("La copia di sicurezza nella cartella"));
}

TEST(JetConversion, CopiesTablesFieldsAndRowsIntoTheProgramsFormat)
{
    QTemporaryDir cartella;
    const QString copia = cartella.filePath("copia.mdb");
    db::convertJetDatabase(DateTest, copia, [](const QString &, const db::FieldDef &f) {
        return f.name == "ShortTextCol" ? db::TextField(f.name, 300) : f;
    });
    const db::DatabasePtr jet = db::openDatabase(DateTest);
    const db::DatabasePtr nostra = db::openDatabase(copia);
    EXPECT_FALSE(nostra->readOnly());
    ASSERT_EQ(nostra->tableNames(), jet->tableNames());
    QList<db::FieldDef> attesi = jet->fields("DateTest");
    attesi.last().size = 300;
    EXPECT_EQ(nostra->fields("DateTest"), attesi);
    const auto da = jet->openRecordset("DateTest");
    const auto a = nostra->openRecordset("DateTest");
    ASSERT_EQ(a->recordCount(), da->recordCount());
    // Both recordsets advance together, and each column is compared by index, which is printed on
    // failure.
    for (; !da->eof(); da->moveNext(), a->moveNext())
        for (int i = 0; i < da->fieldCount(); ++i)
            EXPECT_EQ(a->value(i), da->value(i)) << i;
    // The target now exists, so a second conversion onto it must throw DbError.
    EXPECT_THROW(db::convertJetDatabase(DateTest, copia), db::DbError); // never over an existing file
}

class ImportTest : public BackupTest {
protected:
    // Copies each archive of the earlier version into the old folder, then stores the data
    // folder's digests in the same order, which attuali repeats so the two lists can be compared
    // directly.
    ImportTest()
    {
        QDir().mkpath(vecchia);
        for (const QString &nome : ArchiviVersionePrecedente())
            QFile::copy(db::resolveFile(dati, nome), vecchia + "/" + nome);
        for (const QString &nome : ArchiviVersionePrecedente())
            prima.append(impronta(db::resolveFile(dati, nome)));
    }

    QList<QByteArray> attuali() const
    {
        QList<QByteArray> out;
        for (const QString &nome : ArchiviVersionePrecedente())
            out.append(impronta(db::resolveFile(dati, nome)));
        return out;
    }

    const QString vecchia = radice.filePath("Programmi/Zezezavo/perschedafine");
    QList<QByteArray> prima;
};

TEST_F(ImportTest, UnusableFilesChangeNothingAndAreNamed)
{
    // Sets up three kinds of failure: a file that is not a database, a missing file, and a
    // database missing the ultsede table.
    QFile guasto(vecchia + "/DBindicatori.mdb");
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    guasto.write("questo non è un database");
    guasto.close();
    QFile::remove(vecchia + "/obiettivi.mdb");
    db::openDatabase(vecchia + "/DBscuola.mdb")->dropTable("ultsede");

    const ArchiviPreparati preparati = PreparaArchiviPrecedenti(vecchia, dati);
    ASSERT_EQ(preparati.problemi.size(), 3) << preparati.problemi.join('\n').toStdString();
    EXPECT_TRUE(preparati.problemi[0].contains("DBindicatori.mdb: non è un archivio leggibile"));
    EXPECT_TRUE(preparati.problemi[1].contains("obiettivi.mdb: il file non c'è"));
    EXPECT_TRUE(preparati.problemi[2].endsWith("DBscuola.mdb: non è l'archivio atteso (mancano le tabelle ultsede)."));
    // The problems are reported, yet the current archives keep their digests.
    EXPECT_EQ(attuali(), prima);

    // An empty source path yields one message and no per-file problems.
    EXPECT_EQ(PreparaArchiviPrecedenti("", dati).problemi,
              QStringList({"Non è stata indicata la cartella da cui importare."}));
}

// A damaged Jet file that used to crash the reader inside the program: it is named, nothing is
// replaced and no working folder is left behind.
TEST_F(ImportTest, ADamagedJetFileIsNamedAndChangesNothing)
{
    // Replaces Valutazioni.mdb with a lower-case copy of the Jet sample, makes it writable, and
    // overwrites one byte so the reader finds it damaged.
    QFile::remove(vecchia + "/Valutazioni.mdb");
    QFile::copy(DateTest, vecchia + "/valutazioni.mdb");
    {
        QFile f(vecchia + "/valutazioni.mdb");
        ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::WriteOwner) && f.open(QIODevice::ReadWrite));
        f.seek(8247);
        f.write(QByteArray(1, char(0xff)));
    }
    {
        const ArchiviPreparati preparati = PreparaArchiviPrecedenti(vecchia, dati);
        ASSERT_EQ(preparati.problemi.size(), 1);
        EXPECT_TRUE(preparati.problemi[0].contains("danneggiato e non può essere letto"))
            << preparati.problemi[0].toStdString();
    }
    EXPECT_EQ(attuali(), prima);
    // No importazione-* working folder may remain in the data folder.
    EXPECT_TRUE(QDir(dati).entryList({"importazione-*"}, QDir::Dirs).isEmpty());
}

TEST_F(ImportTest, JetAndOwnFilesReplaceTheCurrentOnesTogether)
{
    QFile::remove(vecchia + "/Valutazioni.mdb");
    QFile::copy(DateTest, vecchia + "/valutazioni.mdb"); // an older installation's Jet file
    db::openDatabase(vecchia + "/DBscuola.mdb")->execute("UPDATE scuola SET nomesc = 'VECCHIA'");

    {
        const ArchiviPreparati preparati = PreparaArchiviPrecedenti(vecchia, dati);
        ASSERT_TRUE(preparati.problemi.isEmpty()) << preparati.problemi.join('\n').toStdString();
        // Preparation alone must leave all current archives untouched.
        EXPECT_EQ(attuali(), prima); // nothing replaced before all four are ready
        // The program's open archives are closed before the replacement is made.
        ChiudiArchivi(*m);
        SostituisciArchivi(preparati, dati);
    }

    const db::DatabasePtr valutazioni = db::openDatabase(m->percorsoDati(archivi::Valutazioni));
    EXPECT_FALSE(valutazioni->readOnly());
    // The imported Valutazioni archive holds only the converted Jet table and can be written.
    EXPECT_EQ(valutazioni->tableNames(), QStringList({"DateTest"}));
    EXPECT_EQ(db::openDatabase(m->percorsoDati(archivi::Scuola))->openRecordset("scuola")->text("nomesc"), "VECCHIA");
    QStringList file = QDir(dati).entryList(QDir::Files);
    file.sort(Qt::CaseInsensitive);
    EXPECT_EQ(file, QStringList({"dbindicatori.mdb", "DBscuola.mdb", "MediaVoti.mdb", "obiettivi.mdb", "Pag1.doc",
                                 "Valutazioni.mdb"}));
    EXPECT_TRUE(QDir(dati).entryList({"importazione-*"}, QDir::Dirs).isEmpty());
}

} // namespace
