/*
 * Tests of the class operations called directly, without the main window: creating a class, the
 * next-year rule per school grade, promotion to the next year and deletion. Each test checks the
 * class table in Valutazioni.mdb together with its register row in TabClassi of DBscuola.mdb,
 * since the two must change together. The fixture adds the sites Nord and SedeNord and makes Nord
 * current, so classes made with m.NomeClasse take Nord's school and alias.
 */
#include "classes_fixture.h"

#include "classes/delete_class.h"
#include "classes/new_class.h"
#include "classes/promotion.h"
#include "platform/db/database.h"

#include <QSqlQuery>

namespace {

class ModificheClassiTest : public ClassiTest {
protected:
    ModificheClassiTest()
    {
        sede("Nord", "QUADRIMESTRE", "Scuola Secondaria di I grado");
        // A name ending in SedeNord also ends in Nord, so this second site shows that counting and
        // deleting match the whole alias: in the deletion test NumeroClassiSede gives 1 for
        // SedeNord and 2 for Nord.
        sede("SedeNord");
        usa("Nord");
    }
};

TEST_F(ModificheClassiTest, NewClassGetsItsPlaceholderRowsAndItsRegisterRow)
{
    m.NomeClasse = "3A_2026_27_Nord";
    // Set to term 2 beforehand, so the check below shows that creating a class puts the state back
    // on term 1.
    m.NrTriQua = 2;
    CreaClasse(m, {"3", "A", "2026_27", 20});
    EXPECT_EQ(m.NrTriQua, 1);
    EXPECT_EQ(registrate("3A_2026_27_Nord"), 1);
    // The new table holds exactly the 20 placeholder pupils asked for; the row checked is the last
    // one the recordset reaches.
    const Rst classe = m.DBValutazioni->openRecordset("3A_2026_27_Nord");
    ASSERT_EQ(classe->recordCount(), 20);
    classe->moveLast();
    // Placeholders take the site's school and alias and term 1, get "Nessuna" in the
    // subject-choice fields, "*" in the judgement fields and null where no value exists, such as
    // birth date and average.
    const QVariantMap attesi = {
        {"codice", "ZZcodice20"}, {"cognome", "zzCOGNOME20"}, {"nome", "nome"}, {"sex", "F"},
        {"scuola", "Scuola Secondaria di I grado"}, {"alias", "Nord"}, {"classe", 3}, {"sezione", "A"},
        {"anno", "2026_27"}, {"quadrimestre", 1}, {"seclinstra", "Nessuna"}, {"matnuova2", "Nessuna"},
        {"nummatopz", 0}, {"oreopzsett", 0}, {"econ", "sì"}, {"frequenza", "si"}, {"giudizio", "*"},
        {"coci", "*"}, {"compor", "*"}, {"nuova3", "*"}, {"fisic", "*"}, {"ammissione", "*"},
        {"data_nascita", QVariant()}, {"ammesso", QVariant()}, {"media", QVariant()}, {"eaff", QVariant()},
    };
    for (auto it = attesi.begin(); it != attesi.end(); ++it)
        EXPECT_EQ(classe->value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(ModificheClassiTest, NewClassIsAllOrNothing)
{
    // With the register table renamed away, the TabClassi write fails; the class table must not be
    // left behind in Valutazioni.mdb.
    m.DBScuola->execute("ALTER TABLE TabClassi RENAME TO Registro");
    m.NomeClasse = "3A_2026_27_Nord";
    EXPECT_THROW(CreaClasse(m, {"3", "A", "2026_27", 20}), db::DbError);
    EXPECT_FALSE(m.DBValutazioni->hasTable("3A_2026_27_Nord"));
}

TEST_F(ModificheClassiTest, NextClassYearStopsAtTheLastOfTheGrade)
{
    // Each case gives a grade, a class and the next class year expected, or none when the class is
    // the grade's last year; only then is one message box shown.
    const struct {
        QString grado;
        QString classe;
        std::optional<int> attesa;
    } casi[] = {
        {"Scuola Secondaria di I grado", "2A_2026_27_Nord", 3},
        {"Scuola Secondaria di I grado", "3A_2026_27_Nord", std::nullopt},
        {"Scuola Primaria", "4B_2026_27_Nord", 5},
        {"Scuola Primaria", "5B_2026_27_Nord", std::nullopt},
    };
    for (const auto &caso : casi) {
        m.GradoScuola = caso.grado;
        // Cleared per case, so the box count belongs to that case alone.
        dialogs->clear();
        EXPECT_EQ(ClasseSuperiore(m, caso.classe), caso.attesa) << caso.classe.toStdString();
        EXPECT_EQ(dialogs->texts().size(), caso.attesa ? 0 : 1);
    }
    EXPECT_TRUE(StessoAnno("3A_2026_27_Nord", "2026_27"));
    EXPECT_FALSE(StessoAnno("3A_2026_27_Nord", "2027_28"));
}

TEST_F(ModificheClassiTest, PromotionCopiesTermOneRowsWithTheYearReset)
{
    // An empty class, so only the three rows below are in it: two in term 1 and one, "Solo", in
    // term 2.
    classe("2A_2026_27_Nord", 0);
    const QVariantMap pupillo = {
        {"codice", "K7"}, {"cognome", "Zeta"}, {"nome", "Zoe"}, {"data_nascita", "02/03/2014"}, {"natoa", "Roma"},
        {"sex", "F"}, {"classe", 2}, {"quadrimestre", 1}, {"seclinstra", "Francese"}, {"giudizio", "Brava"},
        {"ita", "9"}, {"coci", "8"}, {"nummatopz", 2}, {"nomeopz1", "Coro"}, {"nomeopz2", "Latino"},
        {"nomeopz5", "Liceo"}, {"matnuova1", "Teatro"}, {"econ", "AAIRC"}, {"indirizzo", "Via Po 1"},
        {"residenza", "Roma"}, {"assenze", 12}, {"ammesso", "no"}, {"frequenza", "si"}, {"media", 8.5},
        {"esame", "Dieci"}};
    riga("2A_2026_27_Nord", pupillo);
    riga("2A_2026_27_Nord", {{"cognome", "Alfa"}, {"nome", "Ada"}, {"quadrimestre", 1}});
    riga("2A_2026_27_Nord", {{"cognome", "Solo"}, {"nome", "Secondo"}, {"quadrimestre", 2}});

    // Term-1 rows by surname, so the last one is Zeta, the pupil with every field filled, kept to
    // compare with the copies.
    const Rst origine = righe("2A_2026_27_Nord", 1);
    origine->moveLast();
    ASSERT_EQ(origine->text("cognome"), "Zeta");
    // Two runs into two sections, without and with copying the optional subjects; each run copies
    // only the two term-1 rows, so SPOSTAclasse returns 2 and "Solo" is left out.
    for (const bool copiaOpzionali : {false, true}) {
        const QString nuova = copiaOpzionali ? "3B_2027_28_Nord" : "3A_2027_28_Nord";
        m.NomeClasse = nuova;
        EXPECT_EQ(SPOSTAclasse(m, "2A_2026_27_Nord", DatiDalNome(nuova, 0), copiaOpzionali), 2);
        EXPECT_EQ(registrate(nuova), 1);
        const Rst r = righe(nuova);
        ASSERT_EQ(r->recordCount(), 2);
        EXPECT_EQ(r->text("cognome"), "Alfa");
        r->moveLast();
        for (const char *campo : {"codice", "cognome", "nome", "data_nascita", "natoa", "sex", "seclinstra",
                                  "matnuova1", "econ", "indirizzo", "residenza", "frequenza", "ammesso"})
            EXPECT_EQ(r->value(campo), origine->value(campo)) << campo;
        // Marks become "*", absences 0, judgement, average and exam null; class, section and year
        // are the new class's. Without copying, the optional subjects are cleared; with it they
        // keep their values, and an unused slot stays null.
        const QVariantMap attesi = {
            {"classe", 3}, {"sezione", copiaOpzionali ? "B" : "A"}, {"anno", "2027_28"}, {"quadrimestre", 1},
            {"alias", "Nord"}, {"scuola", "Scuola Secondaria di I grado"}, {"ita", "*"}, {"coci", "*"},
            {"assenze", 0}, {"giudizio", QVariant()}, {"media", QVariant()}, {"esame", QVariant()},
            {"nummatopz", copiaOpzionali ? 2 : 0}, {"nomeopz1", copiaOpzionali ? "Coro" : "Nessuna"},
            {"nomeopz4", copiaOpzionali ? QVariant() : QVariant("Nessuna")},
            {"nomeopz5", copiaOpzionali ? "Liceo" : "*"}};
        for (auto it = attesi.begin(); it != attesi.end(); ++it)
            EXPECT_EQ(r->value(it.key()), it.value()) << it.key().toStdString() << copiaOpzionali;
    }
    // The source class still holds all three rows.
    EXPECT_EQ(righe("2A_2026_27_Nord")->recordCount(), 3);
}

TEST_F(ModificheClassiTest, DeletionTakesTableAndRegisterRowTogether)
{
    classe("1A_2026_27_Nord", 2);
    classe("1B_2026_27_Nord", 2);
    classe("1B_2026_27_SedeNord", 2);
    m.AliasSede = "SedeNord";
    EXPECT_EQ(NumeroClassiSede(m), 1);
    m.AliasSede = "Nord";
    EXPECT_EQ(NumeroClassiSede(m), 2);

    // A table in use cannot go: the register row stays with it, and the engine's error comes back.
    {
        // A read with a fetched row keeps the table in use, so dropping it fails inside this
        // block; the query ends with the block.
        QSqlQuery lettura(m.DBValutazioni->sqlConnection());
        ASSERT_TRUE(lettura.exec("SELECT * FROM [1B_2026_27_Nord]"));
        ASSERT_TRUE(lettura.next());
        EXPECT_THROW(EliminaClasse(m, "1B_2026_27_Nord"), db::DbError);
    }
    EXPECT_TRUE(m.DBValutazioni->hasTable("1B_2026_27_Nord"));
    EXPECT_EQ(registrate("1B_2026_27_Nord"), 1);

    // Once nothing reads it, the same call removes both the table and its register row, and the
    // SedeNord class is untouched.
    EliminaClasse(m, "1B_2026_27_Nord");
    EXPECT_FALSE(m.DBValutazioni->tableNames().contains("1B_2026_27_Nord"));
    EXPECT_EQ(registrate("1B_2026_27_Nord"), 0);
    EXPECT_TRUE(m.DBValutazioni->tableNames().contains("1B_2026_27_SedeNord"));
    EXPECT_EQ(registrate("1B_2026_27_SedeNord"), 1);
}

} // namespace
