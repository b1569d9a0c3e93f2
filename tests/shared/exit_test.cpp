/*
 * Checks what is saved when leaving. SalvaSituazione writes the open class, term system, term
 * count, grade and religion into the site row of scuola. It derives the year code and year of
 * course from the class name and records the site in ultsede. ChiudiProgramma asks first and, on
 * Yes, saves and closes the four databases.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/exit.h"
#include "tables.h"

using namespace db;

namespace {

class ExitTest : public SharedStateTest {
protected:
    // The site is stored with TRIMESTRE while the state says QUADRIMESTRE, so a saved value can be
    // told apart from the stored one.
    void SetUp() override
    {
        caricaTabelleScuola(*m.DBScuola);
        aggiungiSede(*m.DBScuola, "Sede_N", "Scuola Primaria", "TRIMESTRE");
        apriSede(m, "Sede_N");
        m.NomeClasse = "3A_2000_01_Sede_N";
        m.TrimQuad = "QUADRIMESTRE";
        m.NrTriQua = 2;
        m.Religio = "si";
    }

    QVariant sede(const QString &campo)
    {
        return m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Sede_N'")->value(campo);
    }
    // ultsede is read through its first row.
    QVariant ultima(const QString &campo) { return m.DBScuola->openRecordset("ultsede")->value(campo); }
};

TEST_F(ExitTest, SelectionIsSavedIntoTheSiteRowAndTheLastSite)
{
    SalvaSituazione(m);
    EXPECT_EQ(sede("classe").toString(), "3A_2000_01_Sede_N");
    EXPECT_EQ(sede("trimquad").toString(), "QUADRIMESTRE");
    EXPECT_EQ(sede("nrtriqua").toInt(), 2);
    EXPECT_EQ(sede("grado").toString(), "Scuola Primaria");
    EXPECT_EQ(sede("religio").toString(), "si");
    // The site row's ultimasede gets the year code, while ultsede's ultimasede gets the site
    // alias.
    EXPECT_EQ(sede("ultimasede").toString(), "2000_01");
    EXPECT_EQ(m.CodiceAnno, "2000_01");
    EXPECT_EQ(m.AnnoCorso, 3);
    EXPECT_EQ(ultima("ultimasede").toString(), "Sede_N");
    EXPECT_EQ(ultima("vecchiaonuova").toString(), "vecchia");

    // An empty class name gives an empty code and year 0, and it empties the site's ultimasede
    // too.
    m.NomeClasse = "";
    SalvaSituazione(m);
    EXPECT_EQ(m.CodiceAnno, "");
    EXPECT_EQ(m.AnnoCorso, 0);
    EXPECT_EQ(sede("ultimasede").toString(), "");
    EXPECT_EQ(ultima("vecchiaonuova").toString(), "vecchia");
}

TEST_F(ExitTest, AValueThatCannotBeWrittenIsSkipped)
{
    // A value too long for its field is skipped while the others are still written. A null
    // religion is stored as null.
    m.TrimQuad = "UN TESTO TROPPO LUNGO PER IL CAMPO";
    m.Religio = QString();
    SalvaSituazione(m);
    EXPECT_EQ(sede("trimquad").toString(), "TRIMESTRE");
    EXPECT_EQ(sede("classe").toString(), "3A_2000_01_Sede_N");
    EXPECT_TRUE(sede("religio").isNull());

    // Without the site recordset the site row is not written, but ultsede still takes the alias
    // and nothing throws.
    m.RstScuola.reset();
    m.AliasSede = "Altra";
    EXPECT_NO_THROW(SalvaSituazione(m));
    EXPECT_EQ(ultima("ultimasede").toString(), "Altra");
}

TEST_F(ExitTest, LeavingAsksAndOnNoChangesNothing)
{
    dialogs->answer(ui::No);
    EXPECT_FALSE(ChiudiProgramma(m));
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi chiudere l'applicazione?"});
    EXPECT_EQ(dialogs->shown().first().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(m.Risposta, ui::No);
    EXPECT_TRUE(sede("classe").isNull());
    EXPECT_TRUE(m.DBScuola->isOpen());

    // On Yes the saved class is read back from the file after the close, so the save happens
    // before the databases close.
    dialogs->answer(ui::Yes);
    EXPECT_TRUE(ChiudiProgramma(m));
    EXPECT_EQ(m.Risposta, ui::Yes);
    for (const DatabasePtr &archivio : {m.DBScuola, m.DBIndicatori, m.DBValutazioni, m.DBObiettivi})
        EXPECT_FALSE(archivio->isOpen());
    EXPECT_EQ(openDatabase(dati.filePath("DBscuola.mdb"))
                  ->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Sede_N'")
                  ->text("classe"),
              "3A_2000_01_Sede_N");
}

} // namespace
