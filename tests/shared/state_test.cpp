/*
 * Checks the shared state Modscheda2: the windows it makes on first request and destroys with
 * itself, the empty values it starts with, how it resolves data file names, and the final term of
 * each term system.
 */
#include "common/fixtures.h"
#include "platform/db/dberror.h"

#include <QLabel>

namespace {

struct Finestra : QWidget {
    // vive counts live instances, so the test can see the window go when the state's scope ends.
    explicit Finestra(Modscheda2 &stato) : stato(stato) { ++vive; }
    ~Finestra() override { --vive; }
    Modscheda2 &stato;
    QLabel Label2{this};
    static inline int vive = 0;
};

TEST(SharedState, EachWindowIsMadeOnceOnFirstUseAndGoesWithTheState)
{
    {
        Modscheda2 m("/nessuna");
        EXPECT_EQ(m.finestraSeCreata<Finestra>(), nullptr);
        Finestra &prima = m.finestra<Finestra>();
        prima.Label2.setText("Rossi Anna");
        EXPECT_EQ(&m.finestra<Finestra>(), &prima);
        EXPECT_EQ(m.finestraSeCreata<Finestra>()->Label2.text(), "Rossi Anna");
        EXPECT_EQ(&prima.stato, &m);
        EXPECT_FALSE(prima.isVisible());
        EXPECT_EQ(Finestra::vive, 1);
    }
    EXPECT_EQ(Finestra::vive, 0);
}

TEST(SharedState, StartsEmptyAndFindsItsFilesInTheDataFolder)
{
    TempDataFolder dati;
    Modscheda2 m(dati.path());
    EXPECT_TRUE(m.NomeClasse.isEmpty());
    EXPECT_EQ(m.NrTriQua, 0);
    EXPECT_FALSE(m.FlagComune);
    EXPECT_TRUE(m.VotoMateria.isNull());
    EXPECT_EQ(m.RstAlunni, nullptr);
    // Asked for in capitals, the path comes back with the spelling DBscuola.mdb.
    EXPECT_EQ(m.percorsoDati("DBSCUOLA.MDB"), dati.filePath("DBscuola.mdb"));
    // Nothing is open yet, so aperto on the null RstAlunni throws DbError.
    EXPECT_THROW(aperto(m.RstAlunni), db::DbError);
}

TEST(SharedState, FinalTermFollowsTheTermSystem)
{
    EXPECT_EQ(PeriodoFinale("TRIMESTRE"), 3);
    EXPECT_EQ(PeriodoFinale("QUADRIMESTRE"), 2);
    // Only the exact capitalised names count; any other spelling gives 0.
    EXPECT_EQ(PeriodoFinale("Quadrimestre"), 0);
}

} // namespace
