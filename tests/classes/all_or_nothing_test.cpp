#include "classes_fixture.h"

#include "classes/delete_class.h"
#include "classes/later_terms.h"
#include "classes/new_class.h"
#include "classes/open_class.h"
#include "classes/promotion.h"
#include "classes/transactions.h"
#include "common/write_failures.h"
#include "main/reconciliation.h"
#include "main/sites.h"
#include "platform/db/database.h"

#include <QRegularExpression>
#include <functional>

namespace {

struct Caso {
    const char *operazione;
    bool scuola; // the failing table is in DBscuola.mdb, else in Valutazioni.mdb
    bool dueArchivi; // it writes both databases, else only the one of the failing table
    const char *tabella;
    int ennesima;
    std::function<void(Modscheda2 &)> prepara;
    std::function<void(Modscheda2 &)> esegui;
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.operazione;
}

void apri2A(Modscheda2 &m)
{
    m.NomeClasse = "2A_2026_27_Nord";
    m.NrTriQua = 1;
    ApriCLASSE(m);
}

const Caso Casi[] = {
    {"term copy", false, false, "2A_2026_27_Nord", 2, apri2A, CreaTerminiClasse},
    {"promotion", true, true, "TabClassi", 1, {},
     [](Modscheda2 &m) {
         m.NomeClasse = "3A_2027_28_Nord";
         SPOSTAclasse(m, "2A_2026_27_Nord", {"3", "A", "2027_28", 0}, false);
     }},
    {"class creation", true, true, "TabClassi", 1, {},
     [](Modscheda2 &m) {
         m.NomeClasse = "3B_2026_27_Nord";
         CreaClasse(m, {"3", "B", "2026_27", 20});
     }},
    {"class deletion", true, true, "TabClassi", 1, {},
     [](Modscheda2 &m) { EliminaClasse(m, "2A_2026_27_Nord"); }},
    {"site deletion", true, true, "Stampa", 1, {}, [](Modscheda2 &m) { EliminaSede(m, "Sud"); }},
    {"reconciliation", true, false, "scuola", 1,
     [](Modscheda2 &m) { m.DBScuola->execute("DELETE FROM scuola WHERE aliassede = 'Sud'"); },
     [](Modscheda2 &m) { ConfrontaArchivi(m); }},
};

// The operations that promise to write all or nothing, each made to fail inside the engine half
// way: afterwards both databases hold exactly what they held before.
class TuttoONienteTest : public ClassiTest, public ::testing::WithParamInterface<Caso> {
protected:
    TuttoONienteTest()
    {
        sede("Nord", "TRIMESTRE", "Scuola Secondaria di I grado");
        sede("Sud");
        usa("Nord");
        classe("2A_2026_27_Nord", 3);
        classe("1A_2026_27_Sud", 2);
    }
    QStringList contenuto() { return ContenutoDatabase(*m.DBValutazioni) + ContenutoDatabase(*m.DBScuola); }

    // Runs the operation with the failure made on one database: it reaches the caller, and both
    // databases hold exactly what they held before.
    void fallisce(db::Database &guasto, const std::function<void(db::Database &)> &guasta)
    {
        const Caso &c = GetParam();
        if (c.prepara)
            c.prepara(m);
        const QStringList prima = contenuto();
        guasta(guasto);
        EXPECT_THROW(c.esegui(m), db::DbError);
        RiparaScrittura(guasto);
        const QStringList dopo = contenuto();
        for (const QString &riga : prima)
            EXPECT_TRUE(dopo.contains(riga)) << "lost: " << riga.left(120).toStdString();
        for (const QString &riga : dopo)
            EXPECT_TRUE(prima.contains(riga)) << "added: " << riga.left(120).toStdString();
    }
};

TEST_P(TuttoONienteTest, AFailureHalfWayLeavesBothDatabasesAsTheyWere)
{
    const Caso &c = GetParam();
    fallisce(c.scuola ? *m.DBScuola : *m.DBValutazioni, [&](db::Database &guasto) {
        GuastaScrittura(guasto, QString::fromLatin1(c.tabella), c.ennesima);
    });
}

// The commit of either database refused, once the work is all written: the one that committed
// first is put back.
TEST_P(TuttoONienteTest, AFailedCommitOfEitherDatabaseLeavesBothAsTheyWere)
{
    for (const bool scuola : {true, false}) {
        SCOPED_TRACE(scuola ? "DBscuola.mdb" : "Valutazioni.mdb");
        db::Database &guasto = scuola ? *m.DBScuola : *m.DBValutazioni;
        if (GetParam().scuola != scuola && !GetParam().dueArchivi)
            continue;
        fallisce(guasto, [](db::Database &archivio) { GuastaConferma(archivio); });
    }
}

// Another program on the same folder commits to DBscuola.mdb after this one copied it, before this
// one's commit of Valutazioni.mdb fails: putting the copy back would erase that commit, so the file
// keeps both and the error says so.
TEST_F(ClassiTest, ACopyIsNotPutBackOverAnotherProgramsCommit)
{
    sede("Nord");
    const db::DatabasePtr altroProgramma = db::openDatabase(m.DBScuola->path());
    const auto scriveAltroProgramma = [&] {
        altroProgramma->execute("INSERT INTO StampaVoti (aliasscuola) VALUES ('Altro')");
    };
    for (const bool mentreAttende : {true, false}) {
        SCOPED_TRACE(mentreAttende ? "while the second commit waits" : "before this work writes");
        altroProgramma->execute("DELETE FROM StampaVoti WHERE aliasscuola IN ('Altro', 'Nord')");
        GuastaConferma(*m.DBValutazioni, mentreAttende ? std::function<void()>(scriveAltroProgramma) : nullptr);
        try {
            InTransazione({m.DBScuola.get(), m.DBValutazioni.get()}, [&] {
                if (!mentreAttende)
                    scriveAltroProgramma();
                m.DBScuola->execute("INSERT INTO StampaVoti (aliasscuola) VALUES ('Nord')");
                m.DBValutazioni->execute("DELETE FROM [1A_2026_27_ScuolaDiRiserva]");
            });
            ADD_FAILURE() << "the refused commit did not reach the caller";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.message().contains("non è stato rimesso com'era: dopo la copia presa prima di questo "
                                             "lavoro un altro programma vi ha scritto"))
                << e.message().toStdString();
        }
        RiparaScrittura(*m.DBValutazioni);
        const auto altro = altroProgramma->openRecordset("SELECT * FROM StampaVoti WHERE aliasscuola = 'Altro'");
        EXPECT_EQ(altro->recordCount(), 1);
        const auto nord = altroProgramma->openRecordset("SELECT * FROM StampaVoti WHERE aliasscuola = 'Nord'");
        EXPECT_EQ(nord->recordCount(), 1); // this work's part, left where it committed
    }
}

INSTANTIATE_TEST_SUITE_P(Operazioni, TuttoONienteTest, ::testing::ValuesIn(Casi),
                         [](const ::testing::TestParamInfo<Caso> &info) {
                             return QString::fromLatin1(info.param.operazione)
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString())
                                 .toStdString();
                         });

} // namespace
