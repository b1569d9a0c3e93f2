/*
 * Checks how a site gets its print layout. CaricaImpostazioniStampa picks a template from datibase
 * by the site's grade and term system and copies it once into StampaVoti under the site alias.
 * From that stored row it loads the subject counts, the optional count, the recto-verso value and
 * whether religion is among the used rows. It also stores the religion answer in the site's scuola
 * row.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/print_layout.h"
#include "tables.h"

using namespace db;

namespace {

class PrintLayoutTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        caricaTabelleScuola(*m.DBScuola);
        // Templates told apart by their first subjects and counts; medquad is left without one.
        m.DBScuola->execute("DELETE FROM datibase");
        // As the tests below read them, the third and fourth values become NrMaxMatOpz and
        // RectoVerso, so "2 opz." gives 2.
        scriviLayout(*m.DBScuola, "datibase", "elemtrim", {{"Italiano"}, {"Storia"}, "1", 0});
        scriviLayout(*m.DBScuola, "datibase", "elemquad",
                     {{"Italiano", "Storia", "Geografia", "Matematica", "Scienze", "Inglese", "Musica",
                       "Comportamento"},
                      {"Tecnologia", "Arte e Immagine", "(Opzionale 1)", "(Opzionale 2)"},
                      "2 opz.",
                      1,
                      "Latino"});
        scriviLayout(*m.DBScuola, "datibase", "medtrim", {{"Matematica"}, {"Scienze"}, "3", 3});
    }

    QVariantList rigaLayout(const QString &alias)
    {
        // Returns all values of the site's layout row in field order, so whole rows can be
        // compared.
        auto rs = m.DBScuola->openRecordset("SELECT * FROM StampaVoti WHERE aliasscuola = ?", {alias});
        QVariantList valori;
        for (int i = 0; i < rs->fieldCount(); ++i)
            valori << rs->value(i);
        return valori;
    }
};

TEST_F(PrintLayoutTest, NewSiteGetsItsTemplateOnceAndTheCountsFollow)
{
    aggiungiSede(*m.DBScuola, "Nord", "Scuola Primaria", "QUADRIMESTRE");
    apriSede(m, "Nord");
    CaricaImpostazioniStampa(m);

    QVariantList attesa;
    auto modello = m.DBScuola->openRecordset("SELECT * FROM datibase WHERE tiposcuola = ?", {"elemquad"});
    for (int i = 0; i < modello->fieldCount(); ++i)
        attesa << modello->value(i);
    // The copy differs from the template only in its first field, the site alias.
    attesa[0] = "Nord";
    const QVariantList creata = rigaLayout("Nord");
    EXPECT_EQ(creata, attesa);
    EXPECT_EQ(m.RstStampaVoti->text("aliasscuola"), "Nord");
    EXPECT_EQ(m.NrMaxMatOpz, 2);
    // 8 names on page 2 and 4 on page 3 make 12 subjects.
    EXPECT_EQ(m.NumMaterieP2, 8);
    EXPECT_EQ(m.NumMaterieP3, 4);
    EXPECT_EQ(m.NrMaterie, 12);
    EXPECT_EQ(m.RectoVerso, 1);

    // A changed state value is overwritten by the stored row on the next load, and the template is
    // not copied again.
    m.RectoVerso = 0;
    CaricaImpostazioniStampa(m);
    EXPECT_EQ(rigaLayout("Nord"), creata);
    EXPECT_EQ(m.DBScuola->openRecordset("SELECT * FROM StampaVoti WHERE aliasscuola = 'Nord'")->recordCount(), 1);
    EXPECT_EQ(m.RectoVerso, 1);
}

TEST_F(PrintLayoutTest, TemplateFollowsGradeAndTermSystem)
{
    aggiungiSede(*m.DBScuola, "Sud", "Scuola Secondaria di I grado", "TRIMESTRE");
    apriSede(m, "Sud");
    CaricaImpostazioniStampa(m);
    EXPECT_EQ(m.RstStampaVoti->text("p2r0"), "Matematica");
    EXPECT_EQ(m.NrMaxMatOpz, 3);
    EXPECT_EQ(m.RectoVerso, 3);

    // The grade must match exactly; a lowercase or null grade has no template type.
    EXPECT_EQ(TipoScuolaModello("Scuola Primaria", "TRIMESTRE"), "elemtrim");
    EXPECT_EQ(TipoScuolaModello("Scuola Secondaria di I grado", "QUADRIMESTRE"), "medquad");
    EXPECT_EQ(TipoScuolaModello("scuola primaria", "TRIMESTRE"), "");
    EXPECT_EQ(TipoScuolaModello(QString(), "TRIMESTRE"), "");
}

TEST_F(PrintLayoutTest, MissingTemplateCreatesNothing)
{
    aggiungiSede(*m.DBScuola, "Est", "Scuola Secondaria di I grado", "QUADRIMESTRE");
    apriSede(m, "Est");
    // medquad has no template, so loading throws and no row is added.
    EXPECT_THROW(CaricaImpostazioniStampa(m), DbError);
    EXPECT_EQ(m.DBScuola->openRecordset("StampaVoti")->recordCount(), 1); // the shipped site's only
}

TEST_F(PrintLayoutTest, ReligionCountsOnlyAmongTheUsedRowsWithItsExactName)
{
    struct Caso {
        Layout layout;
        QString religio;
    };
    // Religion counts on either page, but only under its exact name.
    const Caso casi[] = {
        {{{"Italiano"}, {"Storia", "Religione Cattolica"}}, "si"},
        {{{"Religione Cattolica", "Storia"}, {"Storia"}}, "si"},
        {{{"religione cattolica"}, {"Storia"}}, "no"},
        {{{"Italiano"}, {"Storia"}}, "no"},
    };
    aggiungiSede(*m.DBScuola, "Ovest", "Scuola Primaria", "TRIMESTRE");
    for (const Caso &c : casi) {
        // Each case leaves a single layout row for Ovest, and reopening the site reloads it.
        m.DBScuola->execute("DELETE FROM StampaVoti");
        scriviLayout(*m.DBScuola, "StampaVoti", "Ovest", c.layout);
        apriSede(m, "Ovest");
        CaricaImpostazioniStampa(m);
        EXPECT_EQ(m.Religio, c.religio) << c.layout.pagina3.join(',').toStdString();
        // FlagComune follows Religio.
        EXPECT_EQ(m.FlagComune, c.religio == "si");
        EXPECT_EQ(m.DBScuola->openRecordset("SELECT religio FROM scuola WHERE aliassede = 'Ovest'")->text("religio"),
                  c.religio);
    }

    // A name beyond the page's row count is not a row.
    m.RstStampaVoti->edit();
    // The last case has one row per page, so index 1 on either page lies past the row count.
    m.RstStampaVoti->setValue("p3r1", "Religione Cattolica");
    m.RstStampaVoti->setValue("p2r1", "Religione Cattolica");
    m.RstStampaVoti->update();
    CaricaImpostazioniStampa(m);
    EXPECT_EQ(m.Religio, "no");
}

} // namespace
