/*
 * Checks the descriptor-table routines against small tables that each test builds:
 * ControllaIndicatori renumbers each group's rows and fills missing titles, TestoGrigliaIndicatori
 * turns a table into its printed list, and TestoStampaFlessibile prints the four areas of a
 * flexible variant. Rows are written as tipo, ordine, area, inizio frase, indicatore.
 * righeIndicatori reads them back as "tipo ordine area|inizio|indicatore", with "-" for an empty
 * field. The routines read only what is stored, so each test writes its tables before calling
 * them.
 */
#include "common/fixtures.h"
#include "libraries/descriptor_tables.h"
#include "libraries/flexible_tables.h"
#include "library_tables.h"

using namespace libraries;

namespace {

class DescriptorTablesTest : public SharedStateTest {
protected:
    // Builds classeAq1 from the given rows, runs the check over the recordset of QueryDescrittori,
    // then reads the table back, so each test sees what the check stored rather than what the
    // recordset held.
    QStringList controlla(const QList<QVariantList> &righe)
    {
        creaTabellaIndicatori(*m.DBIndicatori, "classeAq1", righe);
        auto rst = m.DBIndicatori->openRecordset(QueryDescrittori("classeAq1"));
        ControllaIndicatori(*rst);
        return righeIndicatori(*m.DBIndicatori, "classeAq1");
    }
};

TEST_F(DescriptorTablesTest, CheckRenumbersAGroupAndTitlesItsFirstRow)
{
    // Group 2 numbered 5, 5, 9 (stored out of order; the two 5s come in either order); an area on a
    // row that does not begin the group stays.
    QStringList righe = controlla({{1, 0, "Uno", "Inizio", "a"},
                                   {1, 1, {}, {}, "b"},
                                   {2, 9, "resta", {}, "e"},
                                   {2, 5, {}, {}, "pari"},
                                   {2, 5, {}, {}, "pari"}});
    // The rows come back in the order they were read, which the test does not fix; sorting the
    // strings compares the contents alone.
    righe.sort();
    EXPECT_EQ(righe, QStringList({"1 0 Uno|Inizio|a", "1 1 -|-|b", "2 0 INSERIRE TITOLO1|-|pari", "2 1 -|-|pari",
                                  "2 2 resta|-|e"}));
}

TEST_F(DescriptorTablesTest, CheckSplitsAFirstGroupThatIsNotGroupOne)
{
    // Group 3 comes first, so its lowest row (ordine 2) moves to group 1 with ordine 0 and a bare
    // placeholder title. The rest of group 3 become 0 and 1, and group 20's only row becomes 0
    // with a title of its own.
    EXPECT_EQ(controlla({{3, 2, "", {}, "a"}, {3, 4, {}, {}, "b"}, {3, 7, {}, {}, "c"}, {20, 3, {}, {}, "z"}}),
              QStringList({"1 0 INSERIRE TITOLO|-|a", "3 0 INSERIRE TITOLO0|-|b", "3 1 -|-|c",
                           "20 0 INSERIRE TITOLO2|-|z"}));
}

TEST_F(DescriptorTablesTest, CheckOfAnEmptyTableDoesNothing)
{
    // With no rows the check stores nothing, and the table reads back empty.
    EXPECT_EQ(controlla({}), QStringList());
}

TEST_F(DescriptorTablesTest, PrintedListHasTitlesOpeningWordsAndNumberedPhrases)
{
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq1",
                          {{2, 0, "Impegno", {}, "costante."},
                           {1, 1, {}, {}, "vivace."},
                           {1, 0, "Comportamento", "L'alunn# è", "corrett#."},
                           {20, 0, "Riservata", "", "nascosta."},
                           {2, 1, {}, {}, {}}});
    auto rst = m.DBIndicatori->openRecordset(QueryDescrittori("classeAq1"));
    // Groups print in tipo order whatever the stored order. The title line is indented five
    // spaces. Each group opens with a blank line and its area plus a dot, then its opening phrase,
    // when not empty, indented and followed by "...". Each row prints as its ordine and phrase, so
    // a Null phrase leaves "1 ". Group 20 is printed too.
    EXPECT_EQ(TestoGrigliaIndicatori(*rst, "del Livello 1 Modo 1"),
              "     Griglia del Livello 1 Modo 1\r\n"
              "\r\nComportamento.\r\n     L'alunn# è...\r\n0 corrett#.\r\n1 vivace.\r\n"
              "\r\nImpegno.\r\n0 costante.\r\n1 \r\n"
              "\r\nRiservata.\r\n0 nascosta.\r\n");
}

TEST_F(DescriptorTablesTest, ExamTablesHaveTitlesOfTheirOwn)
{
    QStringList titoli;
    for (const TabellaIndicatori &t : TabelleIndicatori())
        titoli.append(t.titolo);
    // Eight titles, in the order TabelleIndicatori gives them; the last two belong to the exam
    // tables.
    EXPECT_EQ(titoli, QStringList({"del Livello 1 Modo 1", "del Livello 1 Modo 2", "del Livello 1 Modo 3",
                                   "del Livello 2 Modo 1", "del Livello 2 Modo 2", "del Livello 2 Modo 3",
                                   "del colloquio d'esame", "del giudizio finale d'esame"}));
}

class FlexiblePrintTest : public SharedStateTest {
protected:
    // The four areas of Modo 1 with the given phrases; ordine 0, 1, ... unless given.
    void crea(const QList<QList<QVariantList>> &aree)
    {
        // Area a of Modo 1 for a from 0 to 3, so aree must hold four lists.
        for (int a = 0; a < 4; ++a)
            creaTabellaDescrittori(*m.DBIndicatori, TabellaDescrittori(a, 1), aree[a]);
    }
};

TEST_F(FlexiblePrintTest, AreasFollowTheTitleThreeEmptyLinesApart)
{
    crea({{{7, "bene"}, {250, "riservata"}, {3, "con cura"}}, {{0, {}}}, {{0, "x"}}, {{0, "y"}}});
    // Area 0, stored as 7, 250 and 3, prints in ordine order renumbered 0, 1, 2, and the row
    // numbered 250 is printed. Each later area follows three empty lines, and a Null phrase prints
    // as "0 ".
    EXPECT_EQ(TestoStampaFlessibile(*m.DBIndicatori, 1),
              "Griglia del primo trimestre-quadrimestre\r\n\r\n"
              "0 con cura\r\n1 bene\r\n2 riservata\r\n"
              "\r\n\r\n\r\n0 \r\n"
              "\r\n\r\n\r\n0 x\r\n"
              "\r\n\r\n\r\n0 y\r\n");
}

TEST_F(FlexiblePrintTest, AnEmptyAreaPrintsAsEmpty)
{
    crea({{{0, "a"}, {1, "b"}}, {{0, "c"}}, {}, {{0, "d"}, {1, "e"}, {2, "f"}}});
    EXPECT_EQ(TestoStampaFlessibile(*m.DBIndicatori, 1),
              "Griglia del primo trimestre-quadrimestre\r\n\r\n0 a\r\n1 b\r\n\r\n\r\n\r\n0 c\r\n\r\n\r\n\r\n"
              "\r\n\r\n\r\n0 d\r\n1 e\r\n2 f\r\n");
    // crea made only the Modo 1 tables, so the test expects printing variant 2 to throw
    // db::DbError rather than print empty areas.
    EXPECT_THROW(TestoStampaFlessibile(*m.DBIndicatori, 2), db::DbError);
}

} // namespace
