#include "main/main_fixture.h"
#include "main/password.h"
#include "main/reconciliation.h"
#include "main/sites.h"
#include "platform/db/database.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"

namespace {

class ReconciliationTest : public DatiAvvio {
protected:
    ReconciliationTest() { prepara(); }

    QStringList colonna(const QString &sql, const QVariantList &parametri = {})
    {
        QStringList valori;
        const auto rs = m->DBScuola->openRecordset(sql, parametri);
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            valori.append(rs->value(0).toString());
        return valori;
    }

    void aggiungiRiga(const QString &tabella, const QVariantMap &valori)
    {
        const auto rs = m->DBScuola->openRecordset(tabella);
        rs->addNew();
        for (auto it = valori.cbegin(); it != valori.cend(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
    }
};

TEST_F(ReconciliationTest, RegisterAndSitesFollowTheClassTables)
{
    // A class table added by hand, whose first row names its site and grade.
    m->NomeClasse = "2B_2025_26_Nord";
    CreaTabellaClasse(*m);
    m->DBValutazioni->execute("INSERT INTO [2B_2025_26_Nord] (cognome, scuola, alias) VALUES ('Rossi', ?, 'Nord')",
                              {QStringLiteral("Scuola Secondaria di I grado")});
    // A site whose classes are registered under its alias in other capitals keeps its row.
    aggiungiSedeConClasse("sud", "1A_2024_25_Sud");
    m->DBScuola->execute("UPDATE TabClassi SET alias = 'Sud' WHERE alias = 'sud'");
    // A class whose table was deleted by hand: its register row, its site and its print rows go.
    aggiungiSedeConClasse("Via", "3C_2020_21_Via");
    m->DBValutazioni->dropTable("3C_2020_21_Via");
    aggiungiRiga("Stampa", {{"aliasscuola", "Via"}});
    aggiungiRiga("Stampa", {{"aliasscuola", "Via"}});
    aggiungiRiga("StampaVoti", {{"aliasscuola", "Via"}});
    aggiungiRiga("StampaVoti", {{"aliasscuola", "sud"}});

    ConfrontaArchivi(*m);

    EXPECT_EQ(colonna("SELECT classe FROM TabClassi"),
              QStringList({"1A_2026_27_ScuolaDiRiserva", "1A_2024_25_Sud", "2B_2025_26_Nord"}));
    EXPECT_EQ(colonna("SELECT alias FROM TabClassi"), QStringList({"ScuolaDiRiserva", "Sud", "Nord"}));
    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({"ScuolaDiRiserva", "sud", "Nord"}));
    EXPECT_EQ(colonna("SELECT nomesc FROM scuola WHERE aliassede = 'sud'"), QStringList({"SCUOLA SUD"}));
    EXPECT_EQ(colonna("SELECT aliasscuola FROM Stampa WHERE aliasscuola = 'Via'").size(), 1); // one per start
    EXPECT_EQ(colonna("SELECT aliasscuola FROM StampaVoti"), QStringList({"ScuolaDiRiserva", "sud"}));

    const auto nord = m->DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    for (const char *campo : {"titolosc", "nomesc", "indirizzosc", "cittascuola", "dirigentesc"})
        EXPECT_EQ(nord->text(campo), "*") << campo;
    EXPECT_EQ(nord->text("grado"), "Scuola Secondaria di I grado");
    EXPECT_EQ(nord->text("classe"), "2B_2025_26_Nord");
    EXPECT_EQ(nord->text("trimquad"), "QUADRIMESTRE");
    EXPECT_EQ(nord->value("nrtriqua").toInt(), 1);
    EXPECT_EQ(nord->value("stampacome").toInt(), 9);
    EXPECT_EQ(nord->value("qualita").toInt(), -1);
    EXPECT_EQ(nord->text("religio"), "si");
    EXPECT_TRUE(nord->value("ultimasede").isNull());
    EXPECT_TRUE(PasswordCorrisponde(nord->text("camponullo"), false, PasswordPredefinita(dati)));

    ConfrontaArchivi(*m); // the second stale Stampa row goes at the next start, and nothing else
    EXPECT_TRUE(colonna("SELECT aliasscuola FROM Stampa WHERE aliasscuola = 'Via'").isEmpty());
    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({"ScuolaDiRiserva", "sud", "Nord"}));
}

// Two sites told apart by letter case alone keep their own classes and rows; a third spelling
// without classes of its own is a site without classes, even though its name is theirs in other
// capitals.
TEST_F(ReconciliationTest, SitesToldApartByLetterCaseEachKeepTheirOwn)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    aggiungiSedeConClasse("NORD", "2B_2025_26_NORD");
    AggiungiSede(*m->DBScuola, {"*", "*", "*", "*", "*", "QUADRIMESTRE", "Scuola Primaria", "nOrd"}, {});
    for (const char *alias : {"Nord", "NORD", "nOrd"})
        aggiungiRiga("Stampa", {{"aliasscuola", alias}});

    ConfrontaArchivi(*m);
    ConfrontaArchivi(*m);

    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({"ScuolaDiRiserva", "Nord", "NORD"}));
    EXPECT_EQ(colonna("SELECT alias FROM TabClassi"), QStringList({"ScuolaDiRiserva", "Nord", "NORD"}));
    EXPECT_EQ(colonna("SELECT aliasscuola FROM Stampa"), QStringList({"ScuolaDiRiserva", "Nord", "NORD"}));
}

// A site that went (the last site of the start, spelt so by no row) stands for no site beside another
// spelt in other capitals: its class gets a site of its own again, as it would alone, and its print
// row, once it has no class, goes; the other site keeps its own classes and rows.
TEST_F(ReconciliationTest, ASiteThatWentLeavesNothingToItsTwinInOtherCapitals)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    aggiungiSedeConClasse("NORD", "2B_2025_26_NORD");
    aggiungiRiga("Stampa", {{"aliasscuola", "NORD"}});
    aggiungiRiga("Stampa", {{"aliasscuola", "Nord"}});
    m->DBScuola->execute("DELETE FROM scuola WHERE aliassede = 'NORD' COLLATE BINARY");

    ConfrontaArchivi(*m, "NORD");
    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({"ScuolaDiRiserva", "Nord", "NORD"}));
    EXPECT_EQ(ClassiRegistrateDellaSede(*m->DBScuola, "Nord"), QStringList{"1A_2025_26_Nord"});
    EXPECT_EQ(ClassiRegistrateDellaSede(*m->DBScuola, "NORD"), QStringList{"2B_2025_26_NORD"});
    const QStringList password = colonna("SELECT camponullo FROM scuola WHERE aliassede = 'NORD' COLLATE BINARY");
    ASSERT_EQ(password.size(), 1);
    EXPECT_TRUE(PasswordCorrisponde(password.first(), false, PasswordPredefinita(dati)));

    // Gone with its class: its print row goes, Nord's stays.
    m->DBScuola->execute("DELETE FROM scuola WHERE aliassede = 'NORD' COLLATE BINARY");
    m->DBScuola->execute("DELETE FROM TabClassi WHERE alias = 'NORD' COLLATE BINARY");
    m->DBValutazioni->dropTable("2B_2025_26_NORD");
    ConfrontaArchivi(*m, "NORD");
    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({"ScuolaDiRiserva", "Nord"}));
    EXPECT_EQ(colonna("SELECT aliasscuola FROM Stampa WHERE aliasscuola LIKE 'nord'"), QStringList{"Nord"});
}

// Older data: a register row spelt otherwise than its class table in the capitals of A to Z is that
// table's, and nothing changes; spelt otherwise in another letter ("Ù" for "ù"), as the database
// itself tells the names apart, it names no table: the row goes, and the table is registered under
// its own name's site, which is made.
TEST_F(ReconciliationTest, ARegisterRowIsItsTableOnlyAsTheDatabaseMatchesNames)
{
    aggiungiSedeConClasse("Sud", "2A_2024_25_SUD");
    m->DBScuola->execute("UPDATE TabClassi SET classe = '2A_2024_25_Sud' WHERE alias = 'Sud'");
    aggiungiSedeConClasse("Cantù", "1A_2024_25_Cantù");
    m->NomeClasse = "3C_2024_25_CANTÙ";
    CreaTabellaClasse(*m);
    RegistraClasse(*m->DBScuola, "3C_2024_25_Cantù", "Cantù");

    ConfrontaArchivi(*m);

    EXPECT_EQ(colonna("SELECT classe FROM TabClassi"),
              QStringList({"1A_2026_27_ScuolaDiRiserva", "2A_2024_25_Sud", "1A_2024_25_Cantù", "3C_2024_25_CANTÙ"}));
    EXPECT_EQ(colonna("SELECT alias FROM TabClassi"), QStringList({"ScuolaDiRiserva", "Sud", "Cantù", "CANTÙ"}));
    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({"ScuolaDiRiserva", "Sud", "Cantù", "CANTÙ"}));
}

TEST_F(ReconciliationTest, EmptyRegisterDropsNoSite)
{
    m->DBValutazioni->dropTable("1A_2026_27_ScuolaDiRiserva");
    ConfrontaArchivi(*m);
    EXPECT_TRUE(colonna("SELECT classe FROM TabClassi").isEmpty());
    EXPECT_EQ(colonna("SELECT aliassede FROM scuola"), QStringList({ScuolaDiRiserva}));
    EXPECT_EQ(colonna("SELECT aliasscuola FROM Stampa"), QStringList({ScuolaDiRiserva}));
}

} // namespace
