/*
 * Checks the library databases as a first start creates them: the suite copies the initial data
 * into a temporary directory once, opens the indicators and objectives databases, and every test
 * only reads them, so they share one copy. Tests compare table names and field layouts, in order,
 * with lists built here, then walk the rows to check numbering, titles, phrase shape, where the
 * '#' mark stands and the single template rows. The databases are released before the directory
 * that holds their files.
 */
#include "common/fixtures.h"
#include "library_tables.h"
#include "platform/db/database.h"
#include "shared/state.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Order matters in these lists, since tableNames() is compared as a sequence.
const QStringList TabelleRigide = {"classeAq1", "classeAq2", "classeAq3", "classeBq1", "classeBq2", "classeBq3"};
const QStringList TabelleFlessibili = {
    "socioaffettiv1", "socioaffettiv2", "socioaffettiv3", "responsabilit1", "responsabilit2", "responsabilit3",
    "cognitivA1",     "cognitivA2",     "cognitivA3",     "cognitivB1",     "cognitivB2",     "cognitivB3"};
// Each of these holds exactly one row, checked in ObjectiveListsAndSelectionRows.
const QStringList TabelleSelezione = {"obiettiviselelemprima", "obiettiviselelempri", "obiettiviselelemsec",
                                      "obiettiviselmedie12", "obiettiviselmedie3"};

// Builds the expected objective table names in database order: 4 levels by 11 subjects gives 44
// names (for example "obelempri" + "ita" gives "obelemprita"), then 3 single names, then 2
// prefixes by 6 themes gives 12, 59 in all.
QStringList listeObiettivi()
{
    QStringList l;
    for (const char *livello : {"obelempri", "obelemsec", "obmedie12", "obmedie3"})
        for (const char *materia : {"ita", "ing", "sto", "geo", "mat", "sci", "tec", "mus", "art", "fis", "rel"})
            l.append(QLatin1String(livello) + QLatin1String(materia));
    l << "obmedie122lc" << "obelemcomp" << "obmediecomp";
    for (const char *prefisso : {"obelem", "obmedie"})
        for (const char *tema : {"affet", "alime", "ambie", "citta", "salut", "strad"})
            l.append(QLatin1String(prefisso) + QLatin1String(tema));
    return l;
}

// The layout shared by the rigid tables and the two exam tables.
const QList<db::FieldDef> RigaIndicatore = {db::LongField("ID"),         db::IntegerField("tipo"),
                                            db::IntegerField("ordine"),   db::TextField("area", 50),
                                            db::TextField("inizio", 100), db::MemoField("indicatore")};

// dbindicatori.mdb and obiettivi.mdb as a first start creates them from the shipped sources.
class LibraryDefaults : public ::testing::Test {
protected:
    // Runs once for the whole suite; no test writes, so one copy serves them all.
    static void SetUpTestSuite()
    {
        dati = std::make_unique<QTemporaryDir>();
        CopiaDatiIniziali(dati->path());
        indicatori = db::openDatabase(dati->filePath(archivi::Indicatori));
        obiettivi = db::openDatabase(dati->filePath(archivi::Obiettivi));
    }
    // The databases go before the directory, since their files live in it.
    static void TearDownTestSuite()
    {
        indicatori.reset();
        obiettivi.reset();
        dati.reset();
    }

    // Rows in area order, by group then position; the table name goes straight into the SQL text.
    static std::unique_ptr<db::Recordset> perArea(const QString &tabella)
    {
        return indicatori->openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY tipo, ordine").arg(tabella));
    }

    static inline std::unique_ptr<QTemporaryDir> dati;
    static inline db::DatabasePtr indicatori, obiettivi;
};

TEST_F(LibraryDefaults, EveryTableHasItsFieldsInOrder)
{
    // Expected order: rigid tables, the two exam tables, flexible tables, then TabTrasvers last.
    QStringList attese = TabelleRigide + QStringList{"colloquioesame", "finaleesame"} + TabelleFlessibili;
    attese << "TabTrasvers";
    EXPECT_EQ(indicatori->tableNames(), attese);
    for (const QString &t : TabelleRigide + QStringList{"colloquioesame", "finaleesame"})
        EXPECT_EQ(indicatori->fields(t), RigaIndicatore) << t.toStdString();
    for (const QString &t : TabelleFlessibili)
        EXPECT_EQ(indicatori->fields(t),
                  QList<db::FieldDef>({db::IntegerField("ordine"), db::TextField("descrittori", 200)}))
            << t.toStdString();

    // Builds the 23 fields of TabTrasvers: alias, trasvers1 to 4, siono, three txtopz/opzsiono
    // pairs, txttrasv0 to 8 at 150 characters, then txtopz4 and opz4siono.
    QList<db::FieldDef> trasvers = {db::TextField("alias", 80)};
    for (int i = 1; i <= 4; ++i)
        trasvers.append(db::TextField(QStringLiteral("trasvers%1").arg(i), 80));
    trasvers.append(db::YesNoField("siono"));
    for (int i = 1; i <= 3; ++i)
        trasvers << db::TextField(QStringLiteral("txtopz%1").arg(i), 80)
                 << db::YesNoField(QStringLiteral("opz%1siono").arg(i));
    for (int i = 0; i <= 8; ++i)
        trasvers.append(db::TextField(QStringLiteral("txttrasv%1").arg(i), 150));
    trasvers << db::TextField("txtopz4", 150) << db::YesNoField("opz4siono");
    EXPECT_EQ(indicatori->fields("TabTrasvers"), trasvers);

    EXPECT_EQ(obiettivi->tableNames(), TabelleSelezione + listeObiettivi());
    for (const QString &t : TabelleSelezione) {
        // ID first, then one Memo field per column that colonneSelezione gives for the table.
        QList<db::FieldDef> campi = {db::LongField("ID")};
        for (const QString &c : colonneSelezione(t))
            campi.append(db::MemoField(c));
        EXPECT_EQ(obiettivi->fields(t), campi) << t.toStdString();
    }
    for (const QString &t : listeObiettivi())
        EXPECT_EQ(obiettivi->fields(t), QList<db::FieldDef>({db::LongField("ID"), db::MemoField("obiettivi")}))
            << t.toStdString();
}

TEST_F(LibraryDefaults, ExamTablesHoldTheirDefaultRows)
{
    // gruppi holds how many rows each group has; titoli holds the title on each group's first row.
    const struct {
        const char *tabella;
        QList<int> gruppi;
        QStringList titoli;
        QList<int> frasiIntere; // groups whose opening words are "-"
    } esami[] = {
        {"colloquioesame",
         {4, 3, 7, 9, 7, 5},
         {"Sicurezza", "Autocontrollo", "Preparazione", "Esposizione", "Lessico", "Collegamenti"},
         {6}},
        {"finaleesame",
         {5, 5, 7, 7, 13, 8, 2},
         {"Lavoro nel triennio", "Lavoro nel triennio", "esame: rielaborazione", "esame: organizzazione",
          "esame: preparazione", "esame: maturità", "Consiglio orient."},
         {3, 7}},
    };
    for (const auto &e : esami) {
        SCOPED_TRACE(e.tabella);
        auto rs = perArea(e.tabella);
        // ID runs on across groups: in colloquioesame group 1 holds IDs 0 to 3 and group 2 starts
        // at 4.
        int id = 0;
        for (int g = 0; g < e.gruppi.size(); ++g)
            for (int ordine = 0; ordine < e.gruppi[g]; ++ordine, ++id, rs->moveNext()) {
                ASSERT_FALSE(rs->eof());
                EXPECT_EQ(rs->value("ID").toInt(), id);
                EXPECT_EQ(rs->value("tipo").toInt(), g + 1);
                EXPECT_EQ(rs->value("ordine").toInt(), ordine);
                EXPECT_FALSE(rs->text("indicatore").isEmpty()) << "ID " << id;
                if (ordine == 0) {
                    EXPECT_EQ(rs->text("area"), e.titoli[g]);
                    // Only the groups listed in frasiIntere, counted from 1, open with "-".
                    EXPECT_EQ(rs->text("inizio") == "-", e.frasiIntere.contains(g + 1)) << "group " << g + 1;
                } else {
                    EXPECT_TRUE(rs->value("area").isNull() && rs->value("inizio").isNull()) << "ID " << id;
                }
            }
        // No rows beyond the ones the groups account for.
        EXPECT_TRUE(rs->eof());
    }

    auto colloquio = perArea("colloquioesame");
    EXPECT_EQ(colloquio->text("inizio"), "Il\\La candidato\\a ha affrontato il colloquio");
    // Position 33 lies in the last group, "Collegamenti", which holds IDs 30 to 34.
    colloquio->setAbsolutePosition(33);
    EXPECT_EQ(colloquio->text("indicatore"), "Ha saputo effettuare collegamenti interdisciplinari solo se guidat#.");
    auto finale = perArea("finaleesame");
    finale->moveLast();
    EXPECT_EQ(finale->text("indicatore"), "Tenuto conto dei risultati e delle prove d'esame, si modifica il consiglio "
                                          "orientativo: si consiglia l'iscrizione");
}

// Every area is numbered in turn and opens with its title row; its phrases complete the opening
// words into a sentence, so that the areas chain into a paragraph whichever are chosen.
TEST_F(LibraryDefaults, RigidTablesFollowTheAreaRules)
{
    for (const QString &t : TabelleRigide) {
        SCOPED_TRACE(t.toStdString());
        auto rs = perArea(t);
        // tipo starts at 0, so the first group must be 1 and every later one must be exactly one
        // higher.
        int tipo = 0, ordine = 0, titoli = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const int id = rs->value("ID").toInt();
            if (rs->value("tipo").toInt() != tipo) {
                EXPECT_EQ(rs->value("tipo").toInt(), tipo + 1) << "ID " << id;
                tipo = rs->value("tipo").toInt();
                ordine = 0;
            }
            EXPECT_EQ(rs->value("ordine").toInt(), ordine++) << "ID " << id;
            const bool titolo = !rs->text("area").isEmpty();
            titoli += titolo;
            // A row carries an area title exactly when it opens its group.
            EXPECT_EQ(titolo, rs->value("ordine").toInt() == 0) << "ID " << id;
            if (titolo) {
                // A title row's opening words are either empty or start with a capital.
                EXPECT_TRUE(rs->text("inizio").isEmpty() || rs->text("inizio").at(0).isUpper()) << "ID " << id;
            } else {
                EXPECT_TRUE(rs->value("inizio").isNull()) << "ID " << id;
            }
            const QString frase = rs->text("indicatore");
            EXPECT_TRUE(frase.endsWith('.')) << "ID " << id << ": " << frase.toStdString();
        }
        EXPECT_GE(tipo, 5);
        EXPECT_LT(tipo, 20); // every area loadable, none in the editor's hidden group
        // One title per area: with groups 1 to N, titoli must equal N.
        EXPECT_EQ(titoli, tipo);
    }
}

TEST_F(LibraryDefaults, FlexibleTablesHoldOrdinaryPhrases)
{
    for (const QString &t : TabelleFlessibili) {
        SCOPED_TRACE(t.toStdString());
        auto rs = indicatori->openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY ordine").arg(t));
        // At least 10 phrases per table, with ordine counting from 0 without gaps.
        EXPECT_GE(rs->recordCount(), 10);
        for (int n = 0; !rs->eof(); rs->moveNext(), ++n) {
            EXPECT_EQ(rs->value("ordine").toInt(), n);
            const QString frase = rs->text("descrittori");
            // The window adds capitals and punctuation.
            EXPECT_TRUE(!frase.isEmpty() && frase.at(0).isLower() && (frase.back().isLetter() || frase.back() == '#'))
                << frase.toStdString();
        }
    }
}

TEST_F(LibraryDefaults, GenderMarkStandsOnlyAtWordEnds)
{
    // A '#' counts as out of place when no letter precedes it or a letter follows it: "guidat#."
    // passes, "#a" fails.
    static const QRegularExpression fuoriPosto(QStringLiteral("(?<!\\p{L})#|#(?=\\p{L})"));
    int segni = 0;
    // Adds up every '#' seen across all tables, so that the final count can show the check did not
    // pass on empty text.
    const auto controlla = [&](const QString &tabella, const QStringList &campi) {
        for (auto rs = indicatori->openRecordset(tabella); !rs->eof(); rs->moveNext())
            for (const QString &campo : campi) {
                const QString testo = rs->text(campo);
                segni += int(testo.count('#'));
                EXPECT_FALSE(fuoriPosto.match(testo).hasMatch())
                    << tabella.toStdString() << ": " << testo.toStdString();
            }
    };
    for (const QString &t : TabelleRigide + QStringList{"colloquioesame", "finaleesame"})
        controlla(t, {"inizio", "indicatore"});
    for (const QString &t : TabelleFlessibili)
        controlla(t, {"descrittori"});
    // More than 100 marks, so the pattern was really tried.
    EXPECT_GT(segni, 100);
}

TEST_F(LibraryDefaults, ObjectiveListsAndSelectionRows)
{
    for (const QString &t : listeObiettivi()) {
        // Every objective list holds at least 5 rows and none of them is empty.
        auto rs = obiettivi->openRecordset(t);
        EXPECT_GE(rs->recordCount(), 5) << t.toStdString();
        for (; !rs->eof(); rs->moveNext())
            EXPECT_FALSE(rs->text("obiettivi").isEmpty()) << t.toStdString();
    }

    // One row each: the class-1 table with the placeholder in every column, the others never stored.
    for (const QString &t : TabelleSelezione) {
        SCOPED_TRACE(t.toStdString());
        auto rs = obiettivi->openRecordset(t);
        ASSERT_EQ(rs->recordCount(), 1);
        EXPECT_EQ(rs->value("ID").toInt(), 1);
        // Starts at 1 to skip ID; only obiettiviselelemprima holds the placeholder text, the other
        // tables hold Null in every column.
        for (int i = 1; i < rs->fieldCount(); ++i)
            EXPECT_EQ(rs->value(i), t == "obiettiviselelemprima" ? QVariant("Scrivere qui gli obiettivi") : QVariant())
                << rs->field(i).name.toStdString();
    }
}

TEST_F(LibraryDefaults, CompetenceTemplateRowBelongsToTheReservedSite)
{
    // A single template row, with "-" in each trasvers field and every yes/no field false.
    auto rs = indicatori->openRecordset("TabTrasvers");
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->text("alias"), "ScuolaDiRiserva");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(rs->text(QStringLiteral("trasvers%1").arg(i)), "-");
    for (const char *s : {"siono", "opz1siono", "opz2siono", "opz3siono", "opz4siono"})
        EXPECT_EQ(rs->value(s), QVariant(false)) << s;
    EXPECT_EQ(rs->text("txtopz3"), "Competenze per (opzionale3): ");
    EXPECT_EQ(rs->text("txttrasv0"), "Competenze in lingua italiana");
    EXPECT_EQ(rs->text("txttrasv8"), "Competenze motorie");
}

} // namespace
