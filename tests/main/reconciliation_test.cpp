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
    EXPECT_EQ(colonna("SELECT alias FROM TabClassi"), QStringList({"ScuolaDiRiserva", "sud", "Nord"}));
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

// Older data the reconciliation cannot tell from rows a site left behind: a register or print row
// spelt in other capitals than its site, a register row with no alias, another site's or a site's
// that went, a class registered under two sites, a class left by a site that went beside another
// spelt in other capitals, a class named and registered in the capitals of neither of two sites told
// apart by them. Every site that a class's register row or name names keeps its row and its print
// rows, no site is made, and each class is the site's its register row names: the answer is written
// into its register rows, spelt as the site's row, once, so that a site made later under any name a
// row or the class carried takes no class.
struct DatiVecchi {
    const char *nome;
    QStringList sql;
    QStringList registro;                   // the register's aliases then, in its order
    QStringList diSud = {"1A_2025_26_Sud"}; // the classes Sud holds then
};

void PrintTo(const DatiVecchi &d, std::ostream *os)
{
    *os << d.nome;
}

class DatiPiuVecchi : public ReconciliationTest, public ::testing::WithParamInterface<DatiVecchi> {
protected:
    // Every row of the tables the reconciliation may change, every field, but the register's aliases.
    QStringList tutto()
    {
        QStringList righe;
        for (const char *tabella : {"scuola", "Stampa", "StampaVoti", "TabClassi"}) {
            const QString campi = QLatin1String(tabella) == "TabClassi" ? "rowid, classe" : "*";
            const auto rs = m->DBScuola->openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(campi, tabella));
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                QStringList valori{tabella};
                for (int i = 0; i < rs->fieldCount(); ++i)
                    valori << (rs->value(i).isNull() ? "Null" : rs->value(i).toString());
                righe << valori.join('|');
            }
        }
        return righe;
    }
};

TEST_P(DatiPiuVecchi, CostNoSiteAndMakeNone)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    aggiungiSedeConClasse("Sud", "1A_2025_26_Sud");
    aggiungiSedeConClasse("NORD", "2B_2025_26_NORD");
    for (const char *alias : {"Nord", "Sud", "NORD"}) {
        aggiungiRiga("Stampa", {{"aliasscuola", alias}});
        aggiungiRiga("StampaVoti", {{"aliasscuola", alias}});
    }
    for (const QString &sql : GetParam().sql)
        m->DBScuola->execute(sql);
    const QStringList prima = tutto();
    const QStringList registroPrima = colonna("SELECT alias FROM TabClassi ORDER BY rowid");
    const QStringList registroDopo = QStringList{ScuolaDiRiserva} + GetParam().registro;

    // Files not known sound take none of the register's writes: the check comes before the first.
    m->DBScuola->setWriteGuard([] { throw std::runtime_error("not known sound"); });
    if (registroPrima == registroDopo)
        EXPECT_NO_THROW(ConfrontaArchivi(*m));
    else
        EXPECT_THROW(ConfrontaArchivi(*m), std::runtime_error);
    m->DBScuola->setWriteGuard({});
    EXPECT_EQ(colonna("SELECT alias FROM TabClassi ORDER BY rowid"), registroPrima);

    ConfrontaArchivi(*m);
    EXPECT_EQ(tutto(), prima);
    EXPECT_EQ(colonna("SELECT alias FROM TabClassi ORDER BY rowid"), registroDopo);
    // Settled once: the next start writes nothing.
    m->DBScuola->setWriteGuard([] { throw std::runtime_error("written again"); });
    EXPECT_NO_THROW(ConfrontaArchivi(*m));
    m->DBScuola->setWriteGuard({});

    // Sites made later under every name the rows or the classes carried take no class.
    for (const char *alias : {"Ovest", "SUD", "nord"})
        AggiungiSede(*m->DBScuola, {"*", "*", "*", "*", "*", "QUADRIMESTRE", "Scuola Primaria", alias}, {});
    EXPECT_EQ(ClassiRegistrateDellaSede(*m->DBScuola, "Sud"), GetParam().diSud);
    EXPECT_EQ(ClassiRegistrateDellaSede(*m->DBScuola, "Nord").value(0), "1A_2025_26_Nord");
    for (const char *alias : {"Ovest", "SUD", "nord"})
        EXPECT_EQ(ClassiRegistrateDellaSede(*m->DBScuola, alias), QStringList()) << alias;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DatiPiuVecchi,
    ::testing::Values(
        DatiVecchi{"RegisterRowInCapitals",
                   {"UPDATE TabClassi SET alias = 'SUD' WHERE alias = 'Sud'"},
                   {"Nord", "Sud", "NORD"}},
        DatiVecchi{"PrintRowsInCapitals",
                   {"UPDATE Stampa SET aliasscuola = 'SUD' WHERE aliasscuola = 'Sud'",
                    "UPDATE StampaVoti SET aliasscuola = 'SUD' WHERE aliasscuola = 'Sud'"},
                   {"Nord", "Sud", "NORD"}},
        DatiVecchi{"RegisterRowWithoutAlias",
                   {"UPDATE TabClassi SET alias = NULL WHERE alias = 'Sud'"},
                   {"Nord", "Sud", "NORD"}},
        DatiVecchi{"RegisterRowWithAnEmptyAlias",
                   {"UPDATE TabClassi SET alias = '' WHERE alias = 'Sud'"},
                   {"Nord", "Sud", "NORD"}},
        DatiVecchi{"RegisterRowOfASiteThatWent",
                   {"UPDATE TabClassi SET alias = 'Ovest' WHERE alias = 'Sud'"},
                   {"Nord", "Sud", "NORD"}},
        DatiVecchi{"RegisterRowOfAnotherSite",
                   {"UPDATE TabClassi SET alias = 'Nord' WHERE alias = 'Sud'"},
                   {"Nord", "Nord", "NORD"},
                   {}},
        DatiVecchi{"ClassInTheCapitalsOfNeitherTwin",
                   {"UPDATE TabClassi SET classe = '2B_2025_26_nord', alias = 'nord' WHERE alias = 'NORD' COLLATE BINARY"},
                   {"Nord", "Sud", "Nord"}},
        DatiVecchi{"ClassRegisteredUnderTwoSites",
                   {"INSERT INTO TabClassi (classe, alias) VALUES ('1A_2025_26_Nord', 'Sud')"},
                   {"Nord", "Sud", "NORD", "Nord"}},
        DatiVecchi{"ClassOfASiteThatWentBesideItsTwin",
                   {"DELETE FROM scuola WHERE aliassede = 'NORD' COLLATE BINARY"},
                   {"Nord", "Sud", "Nord"}}),
    [](const ::testing::TestParamInfo<DatiVecchi> &info) { return std::string(info.param.nome); });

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
