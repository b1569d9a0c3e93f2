/*
 * Tests the site functions: alias validation, listing and the duplicate check, the print-settings
 * row made for a new site, and deleting a site from the school, classes, averages and indicators
 * archives. SitesTest calls prepara() in its constructor, so each test starts from freshly
 * prepared data. Each test then adds sites with aggiungiSedeConClasse and counts the rows left
 * with righe. One test deletes a site in a forked child that is killed between the deletion's
 * commits, then restarts the program in the parent.
 */
#include "main/main_fixture.h"

#include "common/write_failures.h"
#include "main/password.h"
#include "main/sites.h"
#include "main/startup.h"
#include "platform/db/database.h"

#include <QFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Fixture whose constructor runs prepara(), so every TEST_F begins with the reserved site and its
// class already in place.
class SitesTest : public DatiAvvio {
protected:
    SitesTest() { prepara(); }
};

TEST(Sites, AliasRules)
{
    // The expected results show that surrounding blanks are ignored, that a non-breaking space
    // counts as a space, that accented letters pass, that an apostrophe or a semicolon is not
    // allowed, and that a 21-character alias is rejected.
    const QList<QPair<QString, ControlloAlias>> casi = {
        {"Nord", ControlloAlias::Valido},
        {"  Sede_N-2  ", ControlloAlias::Valido},
        {"Città", ControlloAlias::Valido},
        {"", ControlloAlias::Vuoto},
        {"   ", ControlloAlias::Vuoto},
        {"Sede Nord", ControlloAlias::ConSpazi},
        {QStringLiteral("Sede\u00A0Nord"), ControlloAlias::ConSpazi},
        {"Sant'Anna", ControlloAlias::NonValido},
        {"Nord;DROP", ControlloAlias::NonValido},
        {QString(21, 'a'), ControlloAlias::NonValido},
    };
    for (const auto &[alias, atteso] : casi)
        EXPECT_EQ(ControllaAlias(alias), atteso) << alias.toStdString();
}

TEST_F(SitesTest, ListAndDuplicateTestTakeTheReservedSiteAndCaseIntoAccount)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    // Only "Nord" is listed while NumeroSedi counts 2, so the reserved site is counted but never
    // listed.
    EXPECT_EQ(ListaScuole(*m->DBScuola), QStringList({"Nord"}));
    EXPECT_EQ(NumeroSedi(*m->DBScuola), 2);
    // ControllaSedi ignores case and surrounding blanks, and it matches whole names: "Nordest"
    // does not match "Nord", but the reserved name in lower case does.
    EXPECT_TRUE(ControllaSedi(*m->DBScuola, " NORD "));
    EXPECT_TRUE(ControllaSedi(*m->DBScuola, "scuoladiriserva"));
    EXPECT_FALSE(ControllaSedi(*m->DBScuola, "Nordest"));
}

TEST_F(SitesTest, NewSitesPrintRowCopiesTheFirstRowAfterItsKey)
{
    m->AliasSede = "Nord";
    // NuovoPosSTAMPA leaves RstStampa on the new row. Its field 0 stays null, and the loop below
    // skips fields 0 and 1, comparing every later field with the first Stampa row.
    NuovoPosSTAMPA(*m);
    ASSERT_FALSE(m->RstStampa->eof());
    EXPECT_EQ(m->RstStampa->text("aliasscuola"), "Nord");
    EXPECT_TRUE(m->RstStampa->value(0).isNull());
    const auto prima = m->DBScuola->openRecordset("select * from Stampa");
    for (int campo = 2; campo < prima->fieldCount(); ++campo)
        EXPECT_EQ(m->RstStampa->value(campo), prima->value(campo)) << campo;
}

TEST_F(SitesTest, DeletingASiteClearsEveryTableOfItAndOnlyOfIt)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    aggiungiSedeConClasse("Nord", "2A_2025_26_Nord");
    // Each alias gets a print row, a StampaVoti row, an indicators row and its averages rows, so
    // every archive holds rows for both "Nord" and "NORD".
    aggiungiSedeConClasse("NORD", "2B_2025_26_NORD"); // older data: another site, told by case
    for (const QString &alias : QStringList{"Nord", "NORD"}) {
        m->AliasSede = alias;
        NuovoPosSTAMPA(*m);
        m->DBScuola->execute("INSERT INTO StampaVoti (aliasscuola) VALUES (?)", {alias});
        m->DBIndicatori->execute("INSERT INTO TabTrasvers (alias) VALUES (?)", {alias});
        AggiungiMedieSede(*ArchivioMedie(m->percorsoDati(archivi::MediaVoti)), alias);
    }
    // "Nord" counts once here, so righe compares case-sensitively; the checks after the deletion
    // depend on this.
    EXPECT_EQ(righe(archivi::MediaVoti, "Medie", "aliasscuola", "Nord"), 1);

    EliminaSede(*m, "Nord");

    const QList<QPair<QString, QString>> tabelle = {
        {"scuola", "aliassede"}, {"TabClassi", "alias"}, {"Stampa", "aliasscuola"}, {"StampaVoti", "aliasscuola"}};
    for (const auto &[tabella, campo] : tabelle) {
        EXPECT_EQ(righe(archivi::Scuola, tabella, campo, "Nord"), 0) << tabella.toStdString();
        EXPECT_EQ(righe(archivi::Scuola, tabella, campo, "NORD"), 1) << tabella.toStdString();
    }
    for (const auto &[archivio, tabella, campo] : {std::tuple{archivi::MediaVoti, "Medie", "aliasscuola"},
                                                   std::tuple{archivi::Indicatori, "TabTrasvers", "alias"}}) {
        EXPECT_EQ(righe(archivio, tabella, campo, "Nord"), 0) << tabella;
        EXPECT_EQ(righe(archivio, tabella, campo, "NORD"), 1) << tabella;
    }
    // Both class tables of "Nord" are dropped, while the reserved class and the class of "NORD"
    // remain.
    EXPECT_EQ(m->DBValutazioni->tableNames(), QStringList({"1A_2026_27_ScuolaDiRiserva", "2B_2025_26_NORD"}));
}

// The program killed between the deletion's two commits, in a process of its own: the next start
// finds what one commit left without the other, and no site is left that the shipped password
// opens but the reserved one, which ships with it.
TEST_F(SitesTest, ADeletionKilledBetweenItsCommitsLeavesNoSiteUnderTheShippedPassword)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    aggiungiSedeConClasse("Nord", "2A_2025_26_Nord");
    // The parent's connections are closed before the fork, so the child opens its own connections
    // to the same files.
    ChiudiArchivi(*m);
    const pid_t figlio = ::fork();
    ASSERT_NE(figlio, -1);
    if (figlio == 0) {
        Modscheda2 altro(dati);
        altro.DBScuola = db::openDatabase(altro.percorsoDati(archivi::Scuola));
        altro.DBValutazioni = db::openDatabase(altro.percorsoDati(archivi::Valutazioni));
        // Arms a kill on the child's two connections with the count 2. The parent below requires
        // that the child ended by SIGKILL.
        UccidiAllaConferma({altro.DBScuola.get(), altro.DBValutazioni.get()}, 2);
        // An exception and a normal return both reach _exit(0), which also skips the test
        // framework's exit handlers in the child, so only the kill gives the signalled status the
        // parent requires.
        try {
            EliminaSede(altro, "Nord");
        } catch (...) {
        }
        ::_exit(0);
    }
    int esito = 0;
    ASSERT_EQ(::waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(esito) && WTERMSIG(esito) == SIGKILL) << "the deletion was not stopped between its commits";

    // The restart must succeed over whatever the killed deletion left. Then every non-reserved
    // site row still present must fail to match the default password.
    riavvia();
    ASSERT_TRUE(avviato) << dialogs->texts().join('\n').toStdString();
    const auto sedi = m->DBScuola->openRecordset("SELECT aliassede, camponullo FROM scuola");
    for (sedi->moveFirst(); !sedi->eof(); sedi->moveNext()) {
        if (sedi->text("aliassede") != ScuolaDiRiserva) {
            EXPECT_FALSE(PasswordCorrisponde(sedi->text("camponullo"), false, PasswordPredefinita(dati)))
                << sedi->text("aliassede").toStdString();
        }
    }
    // Whichever commit landed, "Nord" is gone from the site table and from the class register.
    for (const auto &[tabella, campo] : {std::pair{"scuola", "aliassede"}, std::pair{"TabClassi", "alias"}})
        EXPECT_EQ(righe(archivi::Scuola, tabella, campo, "Nord"), 0) << tabella;
}

TEST_F(SitesTest, DeletionWithoutAveragesDatabaseStillDeletesTheSite)
{
    aggiungiSedeConClasse("Nord", "1A_2025_26_Nord");
    // With the averages file removed, the deletion must still remove the site row.
    ASSERT_TRUE(QFile::remove(m->percorsoDati(archivi::MediaVoti)));
    EliminaSede(*m, "Nord");
    EXPECT_EQ(righe(archivi::Scuola, "scuola", "aliassede", "Nord"), 0);
}

} // namespace
