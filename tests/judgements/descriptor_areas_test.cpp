/*
 * Checks how phrase tables are read for the judgement windows. LeggiTitoli collects the titles of
 * the titled rows in group order. ApriAreaIndicatori opens one area by a zero-based index that
 * stands for group index+1. LeggiAreaIndicatori and LeggiAreaDescrittori turn an opened area into
 * its phrases, their numbers, the opening words and the first row that lacks its phrase.
 */
#include "judgement_fixtures.h"
#include "judgements/descriptor_areas.h"
#include "platform/db/database.h"

using namespace giudizi;

namespace {

class DescriptorAreas : public SharedStateTest {};

TEST_F(DescriptorAreas, TitlesAreTheTitledRowsInOrderAndStandForTipoOneTwoThree)
{
    // Groups numbered 1, 2, 4: the third title stands for group 3, which has no rows.
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq1",
                          {{4, 0, "Quarta", {}, "mai offerta"},
                           {1, 1, {}, {}, "uno b"},
                           {1, 0, "Prima", "Apertura", "uno a"},
                           {2, 0, "Seconda", {}, "due a"}});
    // righe counts all four rows, while titoli holds only the three titled ones, ordered by group
    // 1, 2, 4.
    const std::optional<TitoliTabella> t = LeggiTitoli(*m.DBIndicatori, "classeAq1");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->righe, 4);
    EXPECT_EQ(t->titoli, QStringList({"Prima", "Seconda", "Quarta"}));

    // Area 0 reads group 1, with its phrases ordered by row number whatever order they were
    // inserted in.
    const AreaLetta prima = LeggiAreaIndicatori(ApriAreaIndicatori(*m.DBIndicatori, "classeAq1", 0));
    EXPECT_EQ(prima.frasi, QStringList({"uno a", "uno b"}));
    EXPECT_EQ(prima.numeri, QStringList({"0", "1"}));
    EXPECT_EQ(prima.inizio, QString("Apertura"));
    EXPECT_EQ(prima.numIndicatori, 2);
    EXPECT_FALSE(prima.rigaMancante.has_value());

    // Index 2 reads group 3, not the third title's group 4, so the area is empty: no phrases,
    // rigaMancante 0 and no opening words.
    const AreaLetta terza = LeggiAreaIndicatori(ApriAreaIndicatori(*m.DBIndicatori, "classeAq1", 2));
    EXPECT_TRUE(terza.frasi.isEmpty());
    EXPECT_EQ(terza.rigaMancante, 0);
    EXPECT_FALSE(terza.inizio.has_value());

    // An index up to 20 opens an area even when that group has no rows; 21 opens none.
    EXPECT_EQ(ApriAreaIndicatori(*m.DBIndicatori, "classeAq1", 21), nullptr);
    EXPECT_NE(ApriAreaIndicatori(*m.DBIndicatori, "classeAq1", 20), nullptr);

    // A table without rows gives no titles, while a table that does not exist throws.
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq2", {});
    EXPECT_FALSE(LeggiTitoli(*m.DBIndicatori, "classeAq2").has_value());
    EXPECT_THROW(LeggiTitoli(*m.DBIndicatori, "classeAq3"), db::DbError);
}

TEST_F(DescriptorAreas, ReadingStopsAtARowWithoutItsPhrase)
{
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq1",
                          {{1, 0, "Prima", {}, "a"}, {1, 1, {}, {}, "b"}, {1, 2, {}, {}, "c"}, {1, 3, {}, {}, {}},
                           {1, 4, {}, {}, "e"}});
    // Row 3 has no phrase, so reading stops there and row 4's "e" is never read, though
    // numIndicatori still counts all five rows. An area with rows but no opening words gives an
    // empty string, unlike the empty area of the test above.
    const AreaLetta area = LeggiAreaIndicatori(ApriAreaIndicatori(*m.DBIndicatori, "classeAq1", 0));
    EXPECT_EQ(area.frasi, QStringList({"a", "b", "c"}));
    EXPECT_EQ(area.rigaMancante, 3);
    EXPECT_EQ(area.numIndicatori, 5);
    EXPECT_EQ(area.inizio, QString(""));
    EXPECT_EQ(MessaggioRigaMancante(3),
              "Attenzione: la lista degli indicatori non è completa perché, in fase di aggiornamento, è stata lasciata "
              "vuota la riga 3. Bisogna tornare al menù Gestione DESCRITTORI e correggere l'errore");

    // Descriptor rows are read by number: 0, 1, 1, then 3 without a phrase stops the read. The 250
    // row is never reached, so three phrases remain.
    creaTabellaDescrittori(*m.DBIndicatori, "socioaffettiv1",
                           {{250, "riservata"}, {1, "uno"}, {1, "uno bis"}, {3, {}}, {0, "zero"}});
    const AreaLetta flessibile = LeggiAreaDescrittori(ApriDescrittoriFlessibili(*m.DBIndicatori, "socioaffettiv1"));
    EXPECT_EQ(flessibile.frasi.mid(0, 1), QStringList({"zero"}));
    EXPECT_EQ(flessibile.frasi.size(), 3);
    EXPECT_EQ(flessibile.numeri, QStringList({"0", "1", "1"}));
    EXPECT_EQ(flessibile.rigaMancante, 3);

    creaTabellaDescrittori(*m.DBIndicatori, "socioaffettiv2", {});
    // An empty table and a null handle both report rigaMancante 0.
    EXPECT_EQ(LeggiAreaDescrittori(ApriDescrittoriFlessibili(*m.DBIndicatori, "socioaffettiv2")).rigaMancante, 0);
    EXPECT_EQ(LeggiAreaDescrittori(nullptr).rigaMancante, 0);
}

} // namespace
