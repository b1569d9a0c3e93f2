/*
 * Checks the phrase tables copied in on a first start: each of the six rigid modes, every flexible
 * mode and area, and both exam modes load and compose. SetUp copies the initial data into a
 * temporary folder, points DBIndicatori at its indicator file, moves to Rossi Anna and loads her
 * data, so the girl's endings apply.
 */
#include "judgement_fixtures.h"
#include "judgements/descriptor_areas.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace giudizi;

namespace {

// The phrase tables that ship with the program, as a first start creates them.
class ShippedTables : public JudgementTest {
protected:
    // The order matters: the folder must exist before the copy, and DBIndicatori must be replaced
    // before the pupil's data is loaded.
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        CopiaDatiIniziali(cartella.path());
        m.DBIndicatori = db::openDatabase(db::resolveFile(cartella.path(), archivi::Indicatori));
        m.RstAlunni->moveNext(); // Rossi Anna
        CaricaDatiAlunno(m);
    }

    // Kept for the fixture's lifetime, so the copied files outlive SetUp.
    QTemporaryDir cartella;
};

TEST_F(ShippedTables, EveryRigidVariantComposesAJudgementWithTheGirlsEndings)
{
    FschedaRIGID &f = m.finestra<FschedaRIGID>();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (qint16 modo = 1; modo <= 6; ++modo) {
        // Each mode starts from an empty text and reloads its own table and titles before any
        // click.
        MostraAlunnoSchedaRigid(m);
        f.MostraGiudizio("");
        f.CaricaIndicatori(modo, 0);
        f.Titoli();
        ASSERT_GT(f.NumAree, 0) << modo;
        // One click on the first phrase of every area, letting the advance walk through all of
        // them.
        for (int area = 0; area < f.NumAree; ++area) {
            ASSERT_TRUE(f.List1->isEnabled()) << modo << " " << area;
            cliccaRiga(f.List1, 0);
        }
        f.cmdmaiuscole->click();
        const QString giudizio = f.RTextB1->toPlainText();
        // After saving, no "#" may be left from the third character on, and the stored row must
        // match the shown text.
        EXPECT_FALSE(giudizio.mid(2).contains('#')) << modo;
        EXPECT_EQ(valore("Rossi", 1, "giudizio").toString(), giudizio) << modo;
    }
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join("\n").toStdString();
}

TEST_F(ShippedTables, EveryFlexibleAreaAndTheExamTablesLoad)
{
    Fscheda2 &f = m.finestra<Fscheda2>();
    for (qint16 modo = 1; modo <= 3; ++modo)
        for (qint16 area = 0; area <= 3; ++area) {
            f.CaricaIndicatori2(modo, area);
            EXPECT_GT(f.List1->count(), 0) << modo << " " << area;
        }
    MostraAlunnoScheda(m);
    // Uses the first phrase of the last list loaded, mode 3 area 3, to check that the save starts
    // the stored text with a capital.
    f.MostraGiudizio(righe(f.List1).first() + ".");
    f.cmdmaiuscole->click();
    EXPECT_TRUE(valore("Rossi", 1, "giudizio").toString().at(0).isUpper());

    apriTermine(2);
    Fesame &e = m.finestra<Fesame>();
    // Mode 1 of the exam tables has six areas and mode 2 seven, each showing opening words for its
    // first area.
    for (qint16 modo = 1; modo <= 2; ++modo) {
        e.CaricaIndicatori(modo, 1);
        e.Titoli();
        e.ApriRSTesami();
        e.MuoviRSTesami();
        EXPECT_EQ(e.NumAree, modo == 1 ? 6 : 7);
        EXPECT_FALSE(e.LabINIZIO->text().isEmpty());
    }
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->texts().join("\n").toStdString();
}

} // namespace
