#include "platform/db/database.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Older data with two sites told apart by letter case alone ("Nord" before "NORD"), and rows keyed
// in every spelling.
class RigheDelleSedi : public ::testing::Test {
protected:
    RigheDelleSedi()
        : scuola(db::createDatabase(QDir(cartella.path()).filePath("DBscuola.mdb")))
    {
        scuola->createTable("scuola", {db::TextField("aliassede", 50)});
        scuola->createTable("TabClassi", CampiTabClassi());
        scuola->createTable("Stampa", {db::TextField("aliasscuola", 50), db::TextField("riga", 10)});
        for (const char *alias : {"ScuolaDiRiserva", "Nord", "NORD", "Sud"})
            scuola->execute("INSERT INTO scuola (aliassede) VALUES (?)", {alias});
        for (const char *alias : {"Nord", "NORD", "nord", "Sud", "SUD", "Est"})
            scuola->execute("INSERT INTO Stampa (aliasscuola, riga) VALUES (?, ?)", {alias, alias});
        for (const auto &[classe, alias] : {std::pair{"1A_2026_27_Nord", "Nord"}, {"2B_2026_27_NORD", "NORD"},
                                            {"3C_2026_27_Nord", "nord"}, {"1A_2026_27_2026_27_Nord", "Nord"}})
            RegistraClasse(*scuola, classe, alias);
        sedi = AliasSedi(*scuola);
    }

    QStringList righe(const QString &sede)
    {
        const CondizioneSede c = RigheDellaSede(sedi, sede, "aliasscuola");
        QStringList trovate;
        for (const auto r = scuola->openRecordset("SELECT riga FROM Stampa WHERE " + c.sql, c.valori); !r->eof();
             r->moveNext())
            trovate << r->text("riga");
        return trovate;
    }

    QTemporaryDir cartella;
    db::DatabasePtr scuola;
    QStringList sedi;
};

TEST_F(RigheDelleSedi, ANameStandsForTheRowSpeltSoElseForTheFirstOfItsCase)
{
    EXPECT_EQ(sedi, QStringList({"ScuolaDiRiserva", "Nord", "NORD", "Sud"}));
    const QList<QPair<QString, QString>> casi = {
        {"Nord", "Nord"}, {"NORD", "NORD"}, {"nord", "Nord"}, {"sud", "Sud"}, {"Est", ""}, {"", ""},
    };
    for (const auto &[nome, sede] : casi)
        EXPECT_EQ(SedeTra(sedi, nome), sede) << nome.toStdString();
    // Letter case is folded as the databases fold it: A to Z only.
    EXPECT_EQ(SedeTra({"Città"}, "CITTà"), "Città");
    EXPECT_EQ(SedeTra({"Città"}, "CITTÀ"), "");

    EXPECT_EQ(ApriRigaSede(*scuola, "nord")->text("aliassede"), "Nord");
    EXPECT_EQ(ApriRigaSede(*scuola, "NORD")->text("aliassede"), "NORD");
    EXPECT_TRUE(ApriRigaSede(*scuola, "Est")->eof());
}

TEST_F(RigheDelleSedi, EachSiteHasItsOwnRowsAndThoseNoOtherSiteIsSpeltAs)
{
    EXPECT_EQ(righe("Nord"), QStringList({"Nord", "nord"}));
    EXPECT_EQ(righe("NORD"), QStringList({"NORD"}));
    EXPECT_EQ(righe("Sud"), QStringList({"Sud", "SUD"}));
    EXPECT_EQ(righe("ScuolaDiRiserva"), QStringList());

    EXPECT_EQ(ClassiRegistrateDellaSede(*scuola, "Nord"),
              QStringList({"1A_2026_27_Nord", "3C_2026_27_Nord", "1A_2026_27_2026_27_Nord"}));
    EXPECT_EQ(ClassiRegistrateDellaSede(*scuola, "NORD"), QStringList({"2B_2026_27_NORD"}));
}

// A site reads its own row, spelt as it, before one spelt otherwise that comes earlier in the table
// (left by a site of that spelling that went).
TEST_F(RigheDelleSedi, ASiteReadsItsOwnRowFirst)
{
    scuola->execute("DELETE FROM Stampa");
    for (const char *alias : {"SUD", "Sud"})
        scuola->execute("INSERT INTO Stampa (aliasscuola, riga) VALUES (?, ?)", {alias, alias});
    const auto riga = ApriRigheDellaSede(*scuola, "Stampa", "aliasscuola", *scuola, "Sud");
    EXPECT_EQ(riga->text("riga"), "Sud");
    riga->moveNext();
    EXPECT_EQ(riga->text("riga"), "SUD");
}

// A class is the site's its register row names, so that a site made later, whose alias its name
// carries, never takes it; the name decides only among the sites its rows name, and alone when no
// row names a site here.
TEST_F(RigheDelleSedi, AClassIsTheSiteItsRegisterRowNamesElseItsNames)
{
    scuola->execute("INSERT INTO TabClassi (classe, alias) VALUES ('4D_2026_27_Sud', NULL), ('5E_2026_27_Sud', ''), "
                    "('1B_2026_27_Sud', 'Nord'), ('5A_2026_27_Nord', 'Sud'), ('5A_2026_27_Nord', 'Nord'), "
                    "('3A_2026_27_Est', 'Sud'), ('1C_2026_27_NORD', 'nord')");
    const QList<QPair<QString, QString>> casi = {
        {"1A_2026_27_2026_27_Nord", "Nord"}, // its name's site part names no site
        {"2B_2026_27_NORD", "NORD"},
        {"3C_2026_27_Nord", "Nord"},         // registered as "nord"
        {"4C_2026_27_sud", "Sud"},           // not registered
        {"5E_2026_27_Est", ""},              // of a site this installation does not have
        {"4D_2026_27_Sud", "Sud"},           // registered with no alias
        {"5E_2026_27_Sud", "Sud"},           // registered with an empty alias
        {"1B_2026_27_Sud", "Nord"},          // registered under another site
        {"5A_2026_27_Nord", "Nord"},         // registered under two sites
        {"3A_2026_27_Est", "Sud"},           // its name's site part names no site here
        {"1C_2026_27_NORD", "NORD"},         // registered as "nord": its name tells which
    };
    for (const auto &[classe, sede] : casi)
        EXPECT_EQ(SedeDellaClasse(*scuola, sedi, classe), sede) << classe.toStdString();
    EXPECT_EQ(ClassiRegistrateDellaSede(*scuola, "Sud"),
              QStringList({"4D_2026_27_Sud", "5E_2026_27_Sud", "3A_2026_27_Est"}));
    EXPECT_EQ(ClassiRegistrateDellaSede(*scuola, "Nord"),
              QStringList({"1A_2026_27_Nord", "3C_2026_27_Nord", "1A_2026_27_2026_27_Nord", "1B_2026_27_Sud",
                           "5A_2026_27_Nord"}));
}

TEST_F(RigheDelleSedi, AClassIsNamedAfterTheSiteItIsMadeFor)
{
    EXPECT_EQ(NomeFuoriSede(sedi, "1A_2026_27_Nord", "Nord"), "");
    EXPECT_EQ(NomeFuoriSede(sedi, "1A_2026_27_nord", "Nord"), "");
    for (const char *nome : {"1A_2026_27_2026_27_Nord", "1A_2026_27_NORD", "1A_2026_27_Sud"})
        EXPECT_TRUE(NomeFuoriSede(sedi, nome, "Nord").startsWith(QStringLiteral("La classe %1 non è stata creata").arg(nome)))
            << nome;
}

} // namespace
