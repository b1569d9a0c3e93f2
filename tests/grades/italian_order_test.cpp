/*
 * Checks that the grade grid window sorts a class's pupils by surname in Italian order: an
 * accented capital and a lower-case "d'" fall among the plain letters, and ò falls between a and
 * s. The class table and its term record set are set up directly rather than through the fixture's
 * classe.
 */
#include "grades/fgrigliavoti.h"
#include "grades_fixture.h"
#include "platform/db/database.h"
#include "shared/class_table.h"

#include <QTableWidget>

namespace {

class OrdineGrigliaTest : public GradesTest {};

TEST_F(OrdineGrigliaTest, TheGridListsPupilsInItalianOrder)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {"Comportamento"});
    QList<QVariantMap> alunni;
    // The surnames are given out of order, so only the grid's own sort can produce the expected
    // list.
    for (const char *cognome : {"Nicolosi", "d'Amico", "Nicolò", "Bianchi", "Àlberti", "Nicola"})
        alunni.append({{"cognome", QString::fromUtf8(cognome)}, {"nome", "Anna"}, {"sex", "F"}, {"classe", 2},
                       {"sezione", "C"}, {"anno", "2008_09"}, {"quadrimestre", 1}});
    creaClasse(m, "2C_2008_09_Nord", alunni);
    m.NrTriQua = 1;
    m.RstAlunni = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, 1);

    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    const QTableWidget &t = *g.MSFlexGrid1;
    QStringList cognomi;
    for (int r = 1; r < t.rowCount(); ++r)
        cognomi << t.item(r, 0)->text();
    EXPECT_EQ(cognomi, QStringList({"Àlberti", "Bianchi", "d'Amico", "Nicola", "Nicolò", "Nicolosi"}));
}

} // namespace
