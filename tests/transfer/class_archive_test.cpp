/*
 * Checks the archive that carries classes between computers. CreaArchivio stages the chosen
 * classes into a preparation database. EsportaSuSupporto then merges that staging into
 * dbEXPORT.mdb on the medium, and ImportaClassi brings an archive's classes back into the
 * evaluations database. Each test builds its classes in the fixture constructor, calls these steps
 * in that order, and reads back the files and the dialog texts the fixture records. The library
 * tests do the same for the descriptor database with EsportaLibreria and ImportaLibreria, checking
 * that a refused import leaves the current file byte for byte as it was.
 */
#include "transfer_fixture.h"

#include "common/printing.h"
#include "classes/open_class.h"
#include "platform/db/database.h"
#include "platform/db/jet_convert.h"
#include "shared/class_table.h"
#include "transfer/class_archive.h"
#include "transfer/transfer_common.h"

#include <QDir>
#include <QFile>

namespace {

// Three class tables of the same year and site. C is never in the medium's archive that
// archivioConAeB builds, so it is the class that merges without a question.
const QString A = QStringLiteral("3A_2026_27_Nord");
const QString B = QStringLiteral("3B_2026_27_Nord");
const QString C = QStringLiteral("4C_2026_27_Nord");

class ArchivioTest : public TrasferimentoTest {
protected:
    // Pupil counts of 2, 1 and 3 let the tests tell the classes apart by surnames and by row
    // count.
    ArchivioTest()
    {
        classe(A, {"Abate", "Bruni"});
        classe(B, {"Conti"});
        classe(C, {"Dini", "Esposito", "Fabbri"});
    }
    // Fixed file name of the export; the tests check that it is the only file on the medium after
    // both success and failure.
    QString archivioSupporto() const { return QDir(supporto).filePath("dbEXPORT.mdb"); }
    // The medium's archive holding A (one pupil "Vecchio") and B, as an earlier export left it.
    void archivioConAeB()
    {
        const db::DatabasePtr a = db::createDatabase(archivioSupporto());
        for (const QString &c : {A, B}) {
            a->createTable(c, CampiArchivioClasse());
            const auto r = a->openRecordset(c);
            r->addNew();
            r->setValue("cognome", "Vecchio");
            r->update();
        }
    }
};

TEST_F(ArchivioTest, ExportToAnEmptyFolderCarriesTheStagedClassesWhole)
{
    // A is named twice, yet the archive is expected to hold it once, in the order A then C.
    CreaArchivio(m, {A, C, A});
    EXPECT_TRUE(EsportaSuSupporto(m, supporto));
    EXPECT_EQ(dialogs->texts(), QStringList{"OK: è stato creato un archivio che potrà essere importato su altro PC."});
    const db::DatabasePtr a = db::openDatabase(archivioSupporto());
    EXPECT_EQ(a->tableNames(), (QStringList{A, C}));
    for (const QString &c : {A, C})
        EXPECT_EQ(a->fieldCount(c), 85);
    EXPECT_EQ(cognomi(*a, C), (QStringList{"Dini", "Esposito", "Fabbri"}));
    // Hidden files are listed too, so no other file of any kind may remain beside the archive.
    EXPECT_EQ(QDir(supporto).entryList(QDir::Files | QDir::Hidden), QStringList{"dbEXPORT.mdb"});
}

TEST_F(ArchivioTest, StagingThatFailsNamesTheClassAndKeepsThePreviousStaging)
{
    CreaArchivio(m, {A});
    // Byte snapshot of a good staging; every failing case below must leave it identical.
    const QByteArray prima = leggi(ArchivioDiPreparazione(m));
    const struct {
        QStringList classi;
        QString nominata;
    } casi[] = {{{C, "5Z_2026_27_Nord"}, "5Z_2026_27_Nord"}, {{"3a_2026_27_Nord"}, "3a_2026_27_Nord"}};
    for (const auto &caso : casi) {
        try {
            CreaArchivio(m, caso.classi);
            // Reached only when no exception was thrown; the message names the case that should
            // have failed.
            ADD_FAILURE() << caso.nominata.toStdString();
        } catch (const ErroreTrasferimento &e) {
            EXPECT_TRUE(e.messaggio().contains(caso.nominata)) << e.messaggio().toStdString();
        }
        EXPECT_EQ(leggi(ArchivioDiPreparazione(m)), prima);
    }
}

TEST_F(ArchivioTest, MergeAsksForEachClassTheArchiveHolds)
{
    // Answering No keeps the archive's A with its single pupil Vecchio and drops A from the
    // staging, leaving only C. Yes overwrites A with Abate and Bruni, and the staging keeps both
    // classes.
    const struct {
        int risposta;
        QStringList cognomiA;
        QStringList preparate;
    } casi[] = {
        {ui::No, {"Vecchio"}, {C}},
        {ui::Yes, {"Abate", "Bruni"}, {A, C}},
    };
    for (const auto &caso : casi) {
        // Each case starts from the same medium archive and a fresh staging, so one case's answers
        // do not carry into the next.
        QFile::remove(archivioSupporto());
        archivioConAeB();
        CreaArchivio(m, {A, C});
        dialogs->clear();
        dialogs->answer(caso.risposta);
        EXPECT_TRUE(EsportaSuSupporto(m, supporto));
        // Two texts: the question about A and the closing message. B, held only by the archive,
        // stays as it was.
        ASSERT_EQ(dialogs->texts().size(), 2);
        EXPECT_TRUE(dialogs->texts()[0].startsWith("Alt: la classe " + A + " esiste già nell'archivio esportazione"));
        const db::DatabasePtr a = db::openDatabase(archivioSupporto());
        EXPECT_EQ(cognomi(*a, A), caso.cognomiA);
        EXPECT_EQ(cognomi(*a, B), QStringList{"Vecchio"});
        EXPECT_EQ(cognomi(*a, C).size(), 3);
        EXPECT_EQ(db::openDatabase(ArchivioDiPreparazione(m))->tableNames(), caso.preparate);
    }
}

TEST_F(ArchivioTest, AFailureMidMergeLeavesTheMediumsArchiveAsItWas)
{
    archivioConAeB();
    const QByteArray prima = leggi(archivioSupporto());
    // A staging copy from an older version whose surname does not fit the layout's field.
    QFile::remove(ArchivioDiPreparazione(m));
    {
        // Widening the field to 255 lets the 80-character surname into the staging, so the failure
        // only comes when the merge writes into the medium's archive.
        const db::DatabasePtr s = db::createDatabase(ArchivioDiPreparazione(m));
        QList<db::FieldDef> campi = CampiArchivioClasse();
        campi[1] = db::TextField("cognome", 255);
        s->createTable(C, campi);
        const auto r = s->openRecordset(C);
        r->addNew();
        r->setValue("cognome", QString(80, 'x'));
        r->update();
    }
    // The merge throws rather than returning false, and the byte comparison shows that no row
    // written before the failure was kept.
    EXPECT_THROW(EsportaSuSupporto(m, supporto), db::DbError);
    EXPECT_EQ(leggi(archivioSupporto()), prima);
    EXPECT_EQ(QDir(supporto).entryList(QDir::Files | QDir::Hidden), QStringList{"dbEXPORT.mdb"});

    // A staged class without pupils is found before anything is written.
    CreaArchivio(m, {A});
    // B is emptied after A alone was staged, then both are staged again, so the empty class gets
    // past staging and reaches the export.
    m.DBValutazioni->execute("DELETE FROM [" + B + "]");
    CreaArchivio(m, {A, B});
    dialogs->clear();
    // An empty class makes the whole export return false, with a message naming it; the class is
    // not simply skipped.
    EXPECT_FALSE(EsportaSuSupporto(m, supporto));
    EXPECT_EQ(dialogs->texts(), QStringList{"non ci sono classi da esportare: la classe " + B + " non ha alunni."});
    EXPECT_EQ(leggi(archivioSupporto()), prima);
}

TEST_F(ArchivioTest, ImportAsksFirstAndRefusesTheOpenClass)
{
    CreaArchivio(m, {A, C});
    // The return value is not checked; this export only prepares the archive for the imports.
    EsportaSuSupporto(m, supporto);
    EXPECT_EQ(ClassiArchivio(supporto), (QStringList{A, C}));
    // Changed surnames show below which classes the import overwrote.
    m.DBValutazioni->execute("UPDATE [" + A + "] SET cognome = 'Cambiato'");
    m.DBValutazioni->execute("UPDATE [" + C + "] SET cognome = 'Cambiato'");

    // The open class: the 3211 message and nothing changed.
    m.NomeClasse = C;
    ApriCLASSE(m);
    dialogs->clear();
    // The refusal comes third, after the earlier dialogs, and A keeps its changed surnames: one
    // refused class stops the whole import.
    EXPECT_FALSE(ImportaClassi(m, supporto, {A, C}));
    ASSERT_EQ(dialogs->texts().size(), 3);
    EXPECT_TRUE(dialogs->texts()[2].startsWith("La classe " + C + " non può essere trasferita in archivio perché è la "
                                               "classe attualmente APERTA."));
    EXPECT_EQ(cognomi(*m.DBValutazioni, A), (QStringList{"Cambiato", "Cambiato"}));

    // Yes on another class: the archive's rows and one register row.
    m.NomeClasse = B;
    ApriCLASSE(m);
    dialogs->clear();
    // Answers are queued: Yes for A, then No for C, whose changed surnames stay.
    dialogs->answer(ui::Yes);
    dialogs->answer(ui::No);
    EXPECT_TRUE(ImportaClassi(m, supporto, {A, C, A}));
    EXPECT_EQ(dialogs->texts().last(), "OK: l'archivio PRINCIPALE è stato aggiornato.");
    EXPECT_EQ(cognomi(*m.DBValutazioni, A), (QStringList{"Abate", "Bruni"}));
    EXPECT_EQ(cognomi(*m.DBValutazioni, C).first(), "Cambiato");
    // A is named twice but is imported and registered once.
    EXPECT_EQ(registrate(A), 1);
}

TEST_F(ArchivioTest, ImportRefusesATableWithoutTheLayoutsFields)
{
    {
        const db::DatabasePtr a = db::createDatabase(archivioSupporto());
        QList<db::FieldDef> campi = CampiArchivioClasse();
        // Removing a single field of the layout is enough to refuse the table, and the message
        // names the missing field.
        campi.removeIf([](const db::FieldDef &f) { return f.name == "sezione"; });
        a->createTable("2D_2026_27_Sud", campi);
    }
    EXPECT_FALSE(ImportaClassi(m, supporto, {"2D_2026_27_Sud"}));
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains("non ha i campi sezione")) << dialogs->texts()[0].toStdString();
    // Nothing is created or registered for a refused table.
    EXPECT_FALSE(m.DBValutazioni->hasTable("2D_2026_27_Sud"));
    EXPECT_EQ(registrate("2D_2026_27_Sud"), 0);
}

TEST_F(ArchivioTest, LibraryImportTakesOnlyADatabaseOfItsKind)
{
    const QString attuale = m.DBIndicatori->path();
    const QByteArray prima = leggi(attuale);
    const struct {
        QByteArray contenuto;
        bool jet;
    } casi[] = {{"non sono un database\n", false}, {{}, true}};
    for (const auto &caso : casi) {
        QFile::remove(QDir(supporto).filePath("DBindicatori.mdb"));
        if (caso.jet)
            QFile::copy(FileJet("nwind.mdb"), QDir(supporto).filePath("DBindicatori.mdb"));
        else
            scrivi("DBindicatori.mdb", caso.contenuto);
        EXPECT_THROW(ImportaLibreria(m, Libreria::Descrittori, supporto), ErroreTrasferimento);
        EXPECT_EQ(leggi(attuale), prima);
        EXPECT_TRUE(m.DBIndicatori->isOpen());
        // Exactly one indicatori file remains in the data folder, so a refused import leaves no
        // dated copy behind.
        EXPECT_EQ(QDir(dati).entryList({"*indicatori*"}, QDir::Files | QDir::Hidden).size(), 1);
    }

    // A library of its kind replaces the current one, which stays as a dated copy.
    EXPECT_EQ(EsportaLibreria(m, Libreria::Descrittori, supporto), EsitoCopia::Eseguita);
    ImportaLibreria(m, Libreria::Descrittori, supporto);
    // The replaced library remains as a second file beside the new one.
    EXPECT_EQ(QDir(dati).entryList({"*indicatori*"}, QDir::Files).size(), 2);
    // DBIndicatori answers from the imported file right after the call, without the test reopening
    // it.
    EXPECT_TRUE(m.DBIndicatori->hasTable("classeAq1"));

    // To the medium: an existing file, whatever its case, is replaced only after Yes.
    QFile::rename(QDir(supporto).filePath("DBindicatori.mdb"), QDir(supporto).filePath("dbindicatori.mdb"));
    const QByteArray sulSupporto = leggi(QDir(supporto).filePath("dbindicatori.mdb"));
    dialogs->clear();
    dialogs->answer(ui::No);
    EXPECT_EQ(EsportaLibreria(m, Libreria::Descrittori, supporto), EsitoCopia::Rifiutata);
    EXPECT_EQ(leggi(QDir(supporto).filePath("dbindicatori.mdb")), sulSupporto);
    // Only the question was shown: No gives Rifiutata and no further message.
    EXPECT_EQ(dialogs->texts().size(), 1);
}

// A descriptor library copied in brings its descriptors, but the sites' rows of TabTrasvers (their
// certificate's wording and switches) stay as this computer has them: the table's definition and
// rows in order, its first row standing for a site without its own. With no such table here, none
// comes in: its rows would be another installation's sites'. The closing message says so when the
// library held other rows.
TEST_F(ArchivioTest, LibraryImportKeepsTheSitesRowsOfTabTrasvers)
{
    // A row for the site Nord that the medium's copies will change or lose, so finding it
    // unchanged shows that this computer's rows win.
    m.DBIndicatori->execute("INSERT INTO TabTrasvers (alias, trasvers1, siono) VALUES ('Nord', 'nostra', 1)");
    // Fields and rows, as stored; nothing without the table.
    const auto trasversali = [](db::Database &d) {
        QStringList testo;
        const QString tabella = d.tableName("TabTrasvers");
        if (tabella.isEmpty())
            return testo;
        for (const db::FieldDef &f : d.fields(tabella))
            testo << f.name + ":" + db::fieldTypeName(f.type) + QString::number(f.size);
        // ORDER BY rowid makes the comparison depend on row order, including which row comes
        // first.
        for (const auto r = d.openSnapshot("SELECT * FROM " + tabella + " ORDER BY rowid"); !r->eof(); r->moveNext())
            for (int i = 0; i < r->fieldCount(); ++i)
                testo << r->value(i).toString() + "/" + r->value(i).typeName();
        return testo;
    };
    const QStringList qui = trasversali(*m.DBIndicatori);
    const QString tenute = "OK, importazione eseguita...\n\nLe impostazioni del certificato delle competenze di ogni "
                           "sede sono rimaste quelle di questo computer, non quelle dell'archivio copiato.";
    const struct {
        const char *nome;
        QStringList sql; // on the medium's library, a copy of the one in use
        bool nessunaQui;
        QString detto;
    } casi[] = {
        {"the same rows", {}, false, "OK, importazione eseguita..."},
        {"changed at home", {"UPDATE TabTrasvers SET trasvers1 = 'a casa', siono = 0"}, false, tenute},
        {"another school's, made otherwise",
         {"DROP TABLE TabTrasvers", "CREATE TABLE tabtrasvers (alias TEXT, trasvers1 TEXT)",
          "INSERT INTO tabtrasvers VALUES ('Centro', 'altra')", "INSERT INTO tabtrasvers VALUES ('Nord', 'altra')"},
         false, tenute},
        {"without a site's row", {"DELETE FROM TabTrasvers WHERE alias = 'Nord'"}, false, tenute},
        {"none here", {}, true, tenute},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString libreria = QDir(supporto).filePath("DBindicatori.mdb");
        QFile::remove(libreria);
        // Each case copies the library in use, then writes the case name into classeAq1's first
        // row, so the import can be seen to have brought the descriptors in.
        db::copyDatabase(m.DBIndicatori->path(), libreria);
        {
            const db::DatabasePtr l = db::openDatabase(libreria);
            l->execute("UPDATE classeAq1 SET area = ? WHERE rowid = 1", {caso.nome});
            for (const QString &sql : caso.sql)
                l->execute(sql);
        }
        if (caso.nessunaQui)
            m.DBIndicatori->dropTable("TabTrasvers");
        // Dated copies left by earlier cases are removed before each import.
        for (const QString &copia : QDir(dati).entryList({"DBindicatori_*"}, QDir::Files))
            QFile::remove(QDir(dati).filePath(copia));
        dialogs->clear();
        ImportaLibreria(m, Libreria::Descrittori, supporto);
        // Only the first case, whose rows match, ends with the short message; every other case
        // also gets the note on kept settings.
        EXPECT_EQ(dialogs->texts(), QStringList{caso.detto});
        EXPECT_EQ(m.DBIndicatori->openRecordset("SELECT area FROM classeAq1 WHERE rowid = 1")->text("area"), caso.nome);
        // With none here, the table is still absent after the import, so none came in.
        EXPECT_EQ(trasversali(*m.DBIndicatori), caso.nessunaQui ? QStringList() : qui);
    }
}

} // namespace
