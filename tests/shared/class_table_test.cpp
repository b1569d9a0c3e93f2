/*
 * Checks the creation and naming of a class table. CreaTabellaClasse builds an empty table named
 * by m.NomeClasse in the evaluations database and records its definition in m.TabDefCorrente. For
 * a refused name it throws DbError and leaves the database as it was. Helper functions read the
 * year of course, the year code and the site alias out of the name by position, tell an older
 * layout by its field count, and register a class in TabClassi with one row per class.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/class_table.h"
#include "tables.h"

using namespace db;

namespace {

using ClassTableTest = SharedStateTest;

// The stored format of a class table, field by field: name, type letter, size of a text.
const char *const LayoutAtteso =
    "codice T50|cognome T50|nome T50|data_nascita D|natoa T40|sex T1|scuola T28|alias T50|classe I|sezione T5|"
    "anno T10|quadrimestre I|seclinstra T15|giudizio M|ita T15|sto T15|geo T15|mat T15|sci T15|ing T15|ls2 T15|"
    "ear T15|ete T15|info T15|efi T15|emu T15|rel T15|compor T15|nummatopz I|nomeopz1 T17|opz1 T15|nomeopz2 T17|"
    "opz2 T15|nomeopz3 T17|opz3 T15|nomeopz4 T17|opz4 T15|nomeopz5 T250|opz5 T15|matnuova1 T17|nuova1 T15|"
    "matnuova2 T17|nuova2 T15|matnuova3 T17|nuova3 T15|coci T15|econ T15|ecit T15|estr T15|eamb T15|esal T15|"
    "eali T15|eaff T15|media S|mediacompensata S|ammesso T5|frequenza T5|data D|indirizzo T200|residenza T50|"
    "assenze I|ambiti T100|oresett I|oreopzsett I|esame T30|ammissione M|trasver1 T20|trasver2 T20|trasver3 T20|"
    "trasver4 T20|colloquioesame M|finaleesame M|ident T20|orien T20|econv T20|itali T20|lstra T20|stoge T20|"
    "matem T20|scien T20|tecin T20|music T20|artis T20|fisic T20|dataesame D";

// Renders a field in the notation of LayoutAtteso. A type outside the five known ones prints "?"
// and so fails the comparison.
QString descrivi(const FieldDef &f)
{
    switch (f.type) {
    case FieldType::Text: return QStringLiteral("%1 T%2").arg(f.name).arg(f.size);
    case FieldType::Memo: return f.name + " M";
    case FieldType::Integer: return f.name + " I";
    case FieldType::Single: return f.name + " S";
    case FieldType::Date: return f.name + " D";
    default: return f.name + " ?";
    }
}

TEST_F(ClassTableTest, CreatesTheEightyFiveFieldsInOrderWithoutRows)
{
    m.NomeClasse = "3A_2000_01_Sede_N";
    CreaTabellaClasse(m);

    QStringList campi;
    // Fields come back in the stored order, so the joined text checks the order as well as the
    // names, types and sizes.
    for (const FieldDef &f : m.DBValutazioni->fields(m.NomeClasse))
        campi << descrivi(f);
    EXPECT_EQ(campi.size(), 85);
    EXPECT_EQ(campi.join('|'), QString(LayoutAtteso));
    EXPECT_EQ(m.DBValutazioni->openRecordset(m.NomeClasse)->recordCount(), 0);
    // The current table definition is set from the table just created.
    EXPECT_EQ(m.TabDefCorrente.nome, m.NomeClasse);
    EXPECT_EQ(m.TabDefCorrente.campi, m.DBValutazioni->fields(m.NomeClasse));
}

TEST_F(ClassTableTest, RefusedNamesLeaveTheDatabaseUnchanged)
{
    m.NomeClasse = "3A_2000_01_Sede_N";
    CreaTabellaClasse(m);
    // Refused names: the same name again, the same name in another case, an empty name, a name
    // with an apostrophe, and Alunni. Each one throws DbError.
    for (const QString nome : {"3A_2000_01_Sede_N", "3a_2000_01_sede_n", "", "3A_2000_01_Se'de", "Alunni"}) {
        m.NomeClasse = nome;
        EXPECT_THROW(CreaTabellaClasse(m), DbError) << nome.toStdString();
    }
    // After all the refusals, the first table is still the only one.
    EXPECT_EQ(m.DBValutazioni->tableNames(), QStringList{"3A_2000_01_Sede_N"});
}

TEST(ClassTableName, IsReadByPosition)
{
    struct Caso {
        QString nome;
        int anno;
        QString codice;
        QString alias;
    };
    // In "3A_2000_01_Sede_N" the digit 3 is the year of course, 2000_01 is the year code, and the
    // rest after the next underscore is the alias. An empty name gives 0 and empty texts.
    const Caso casi[] = {
        {"3A_2000_01_Sede_N", 3, "2000_01", "Sede_N"},
        {"5O_2026_27_X", 5, "2026_27", "X"},
        {"", 0, "", ""},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(AnnoCorsoDi(c.nome), c.anno) << c.nome.toStdString();
        EXPECT_EQ(CodiceAnnoDi(c.nome), c.codice) << c.nome.toStdString();
        EXPECT_EQ(AliasSedeDi(c.nome), c.alias) << c.nome.toStdString();
    }
    EXPECT_TRUE(SembraTabellaClasse("3A_2000_01_Sede_N"));
    EXPECT_FALSE(SembraTabellaClasse("TabClassi"));
    // A name holding only the class part is not taken for a class table.
    EXPECT_FALSE(SembraTabellaClasse("3A"));
}

TEST(ClassTableLayout, OlderVersionHasFewerThanEightyFourFields)
{
    // The boundary: 83 fields counts as older, while 84 and the current 85 do not.
    EXPECT_TRUE(ArchivioClasseVecchio(83));
    EXPECT_FALSE(ArchivioClasseVecchio(84));
    EXPECT_FALSE(ArchivioClasseVecchio(85));
}

TEST_F(ClassTableTest, RegisterKeepsOneRowPerClass)
{
    caricaTabelleScuola(*m.DBScuola);
    RegistraClasse(*m.DBScuola, "3A_2000_01_Sede_N", "Sede_N");
    // Registering the same class twice leaves one row, not two.
    RegistraClasse(*m.DBScuola, "3A_2000_01_Sede_N", "Sede_N");
    auto rs = m.DBScuola->openRecordset("SELECT * FROM TabClassi WHERE classe = ?", {"3A_2000_01_Sede_N"});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->text("alias"), "Sede_N");
    EXPECT_EQ(m.DBScuola->openRecordset("TabClassi")->recordCount(), 2); // the shipped class stays
}

} // namespace
