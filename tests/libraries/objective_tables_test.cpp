/*
 * Tests of the objective-table helpers: how a school grade and class year map to a level, how a
 * level maps to its selection table and a subject or topic to its list table, how mode names map
 * to selection columns, the print titles, the display names of subject codes and lists, and the
 * texts printed for a whole level or for one page. The plain TEST cases call free functions
 * directly. The ObjectiveNamesTest cases use the SharedStateTest fixture's m: NomiMaterie reads
 * MateriaCercata and writes NomeMateria, and its databases hold the tables that
 * creaTabellaSelezione builds.
 */
#include "common/fixtures.h"
#include "libraries/objective_tables.h"
#include "library_tables.h"

#include <QVariantMap>

using namespace libraries;

namespace {

TEST(ObjectiveTables, LevelOfAClass)
{
    // An empty optional expects no level, as for year 6 of the primary school, year 4 of the lower
    // secondary school or an empty grade name.
    const struct {
        const char *grado;
        int anno;
        std::optional<int> livello;
    } casi[] = {
        {"Scuola Primaria", 1, 0},  {"Scuola Primaria", 2, 1},  {"Scuola Primaria", 3, 1},  {"Scuola Primaria", 4, 2},
        {"Scuola Primaria", 6, {}}, {"Scuola Secondaria di I grado", 2, 3},
        {"Scuola Secondaria di I grado", 3, 4}, {"Scuola Secondaria di I grado", 4, {}}, {"", 1, {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(LivelloClasse(c.grado, c.anno), c.livello) << c.grado << " " << c.anno;
    // Levels 0 and 4 are the two ends of the range the cases above produce.
    EXPECT_EQ(TabellaSelezione(0), "obiettiviselelemprima");
    EXPECT_EQ(TabellaSelezione(4), "obiettiviselmedie3");
}

TEST(ObjectiveTables, ListsOfSubjectsAndTopics)
{
    EXPECT_EQ(ListaMateria(1, 0), "obelempriita");
    EXPECT_EQ(ListaMateria(2, 8), "obelemsecmus");
    EXPECT_EQ(ListaMateria(3, 3), "obmedie12geo");
    EXPECT_EQ(ListaMateria(4, 11), "obmedie3rel");
    // Levels 3 and 4 share one second-language list, obmedie122lc.
    EXPECT_EQ(ListaMateria(3, 4), "obmedie122lc");
    EXPECT_EQ(ListaMateria(4, 4), "obmedie122lc");
    // Subject 12 maps to one comp list per school, whatever the level's year.
    EXPECT_EQ(ListaMateria(2, 12), "obelemcomp");
    EXPECT_EQ(ListaMateria(3, 12), "obmediecomp");
    EXPECT_EQ(ListaTema(1, Temi().at(0)), "obelemaffet");
    EXPECT_EQ(ListaTema(4, Temi().at(5)), "obmediestrad");
    EXPECT_EQ(ColonnaModo("convi"), "coci");
    EXPECT_EQ(ColonnaModo("opzionale3"), "opz3");
    EXPECT_EQ(ColonnaModo("oralt"), "oralt");
    // A name with no matching column yields nullopt.
    EXPECT_EQ(ColonnaModo("Scheda"), std::nullopt);
}

TEST(ObjectiveTables, PrintTitles)
{
    EXPECT_EQ(TitoloStampaObiettivi(0, "obelempriita", "Italiano"), "Obiettivi della Scuola Primaria - Classe PRIMA ");
    EXPECT_EQ(TitoloStampaObiettivi(1, "obelempriita", "Italiano"),
              "Obiettivi della Scuola Primaria - Classi 2° e 3° ");
    EXPECT_EQ(TitoloStampaObiettivi(4, "obmedie3geo", "Geografia"),
              "Obiettivi della Scuola Secondaria di I gardo - Class2 3° ");
    // A topic list's title is its heading alone, with no level prefix.
    EXPECT_EQ(TitoloStampaObiettivi(2, "obelemaffet", "Educazione all'affettività"), "Educazione all'affettività");
}

class ObjectiveNamesTest : public SharedStateTest {};

TEST_F(ObjectiveNamesTest, DisplayNamesOfColumnsAndListHeadings)
{
    const struct {
        const char *codice;
        QVariant nome;
    } casi[] = {{"ita", "Italiano"}, {"2lc", "Seconda lingua comunitaria"}, {"eaf", "Educazione all'affettività"},
                {"coci", "Ed. alla Convivenza civ."}, {"nuova3", "prima"}, {"oraalt", "prima"}, {"ITA", "prima"},
                {"opz2", "prima"}};
    for (const auto &c : casi) {
        // NomeMateria is reset before each case, so a code that is not mapped leaves "prima". The
        // match is case-sensitive, so ITA stays unmapped, as do nuova3, oraalt and, with no pupil
        // record yet, opz2.
        m.NomeMateria = "prima";
        m.MateriaCercata = c.codice;
        NomiMaterie(m);
        EXPECT_EQ(m.NomeMateria, c.nome) << c.codice;
    }

    // opz2 takes its name from the nomeopz2 field of the current pupil record, so a table with
    // that field is opened as RstAlunni.
    m.DBValutazioni->createTable("classe", {db::TextField("nomeopz2", 17)});
    m.DBValutazioni->execute("INSERT INTO classe VALUES ('Teatro')");
    m.RstAlunni = m.DBValutazioni->openRecordset("classe");
    m.MateriaCercata = "opz2";
    NomiMaterie(m);
    EXPECT_EQ(m.NomeMateria, QVariant("Teatro"));

    m.NomeMateria = "titolo";
    NomiMaterie2(m, "obmedie122lc");
    EXPECT_EQ(m.NomeMateria, QVariant("Seconda Lingua Comunitaria"));
    NomiMaterie2(m, "obmediecomp");
    EXPECT_EQ(m.NomeMateria, QVariant("COMPORTAMENTO"));
    m.NomeMateria = "titolo";
    // NomiMaterie2 leaves NomeMateria unchanged for a list it has no heading for.
    NomiMaterie2(m, "obelemsalut");
    EXPECT_EQ(m.NomeMateria, QVariant("titolo"));
}

TEST_F(ObjectiveNamesTest, WholeLevelPrintSkipsColumnsWithoutObjectives)
{
    // ing holds "*" and sto is empty, so both are skipped; nuova3 and oraalt have no display name,
    // so their blocks carry an empty heading line.
    creaTabellaSelezione(*m.DBObiettivi, "obiettiviselmedie3",
                         {{"ita", "Leggere.\r\nScrivere."}, {"ing", "*"}, {"sto", ""}, {"2lc", "Parlare."},
                          {"nuova3", "Costituzione."}, {"oraalt", "Attività."}});
    auto rst = m.DBObiettivi->openRecordset("obiettiviselmedie3");
    EXPECT_EQ(TestoStampaLivello(m, "Titolo ", *rst),
              "Titolo \r\n\r\n\r\nItaliano\r\nLeggere.\r\nScrivere."
              "\r\n\r\n\r\nSeconda lingua comunitaria\r\nParlare."
              "\r\n\r\n\r\n\r\nCostituzione."
              "\r\n\r\n\r\n\r\nAttività.");

    // When every column is "*", empty or Null, the text is the title alone.
    creaTabellaSelezione(*m.DBObiettivi, "obiettiviselmedie12", {{"ita", "*"}, {"mat", ""}});
    EXPECT_EQ(TestoStampaLivello(m, "Solo il titolo", *m.DBObiettivi->openRecordset("obiettiviselmedie12")),
              "Solo il titolo");
}

TEST(ObjectiveTables, PagePrint)
{
    // The expected text is the title, then the line naming the subject with the selected text,
    // then each national objective followed by a blank line.
    EXPECT_EQ(TestoStampaPagina("Titolo ", "ITALIANO", " Leggere. Scrivere.", {"Leggere.", "Scrivere."}),
              "Titolo \r\n\r\n - Obiettivi che verranno stampati sulla scheda per: ITALIANO\r\n Leggere. Scrivere.\r\n"
              "\r\n - Obiettivi dei programmi nazionali:\r\nLeggere.\r\n\r\nScrivere.\r\n\r\n");
}

} // namespace
