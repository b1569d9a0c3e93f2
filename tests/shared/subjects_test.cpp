/*
 * Tests the subject lookup. CercaVotoMateria takes MateriaCercata and NumMaterieOpz and sets
 * VotoMateria from the pupil's matching field and NomeMateria to the name to print, while its Rst1
 * and Rst2 variants read the first-term and second-term recordsets. SetUp loads the school tables,
 * adds site Nord with a StampaVoti layout, opens it, and makes class 3A_2000_01_Nord with one
 * pupil row opened at term 1.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/print_layout.h"
#include "shared/subjects.h"
#include "tables.h"

using namespace db;

namespace {

class SubjectsTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        caricaTabelleScuola(*m.DBScuola);
        aggiungiSede(*m.DBScuola, "Nord", "Scuola Primaria", "QUADRIMESTRE");
        // The layout's added subjects are Latino and Coro, which the cases below read from nuova1
        // ("6") and nuova2 ("5").
        scriviLayout(*m.DBScuola, "StampaVoti", "Nord", {{"Italiano"}, {"Storia"}, "2", 0, "Latino", "Coro"});
        apriSede(m, "Nord");
        CaricaImpostazioniStampa(m);
        creaClasse(m, "3A_2000_01_Nord",
                   {{{"cognome", "Rossi"}, {"quadrimestre", 1}, {"ita", "8"}, {"sto", " 7 "}, {"geo", " 6 "},
                     {"ing", "Distinto"}, {"ete", "9"}, {"efi", "10"}, {"rel", "Buono"}, {"econ", "AAIRC"},
                     {"compor", "Ottimo"}, {"seclinstra", "Francese"}, {"ls2", "7"}, {"opz3", "8"},
                     {"nomeopz3", "Teatro"}, {"nuova1", "6"}, {"nuova2", "5"}, {"nuova3", "9"}, {"coci", "NV"},
                     {"eaff", "Buono"}}});
        ApriTermine(m, 1);
    }

    // Both lookup inputs are set on the state before each search, since the lookup takes them from
    // there.
    void cerca(const QString &materia, int opzionali = 0)
    {
        m.MateriaCercata = materia;
        m.NumMaterieOpz = qint16(opzionali);
        CercaVotoMateria(m);
    }
};

TEST_F(SubjectsTest, NamesFindTheirFieldsAndPrintedNames)
{
    struct Caso {
        QString materia;
        int opzionali;
        QVariant voto;
        QString nome;
    };
    // Storia reads sto trimmed to "7" while the area name gives it untrimmed; Matematica has no
    // value, so the grade is null but the name still prints; (Opzionale 3) needs 3 optionals to
    // give opz3 "8" under nomeopz3 "Teatro"; names match exactly, so a lowercase or trailing-space
    // spelling, like an unknown name, gives "*" twice.
    const Caso casi[] = {
        {"Italiano", 0, "8", "Italiano"},
        {"Storia", 0, "7", "Storia"},
        {"Storia, Cittadinanza e Costituzione", 0, "7", "Storia, Cittadinanza e Costituzione"},
        {"Area storico-geografica", 0, " 7 ", "Area storico-geografica"},
        {"Geografia", 0, " 6 ", "Geografia"},
        {"Matematica", 0, QVariant(), "Matematica"},
        {"Tecnologia", 0, "9", "Tecnologia"},
        {"Tecnologia e Informatica", 0, "9", "Tecnologia e Informatica"},
        {"Area tecnico-pratica", 0, "9", "Area tecnico-pratica"},
        {"Attività fisica e sportiva", 0, "10", "Attività fisica e sportiva"},
        {"Scienze motorie e sportive", 0, "10", "Scienze motorie e sportive"},
        {"Area motoria", 0, "10", "Area motoria"},
        {"Comportamento", 0, "Ottimo", "Comportamento"},
        {"(Seconda lingua comunitaria)", 0, "7", "Francese"},
        {"(Opzionale 3)", 2, "*", "*"},
        {"(Opzionale 3)", 3, "8", "Teatro"},
        {"Ed. alla Convivenza civ.", 0, "NV", "Ed. alla Convivenza civ."},
        {"Educazione all'affettività", 0, "Buono", "Educazione all'affettività"},
        {"Latino", 0, "6", "Latino"},
        {"Coro", 0, "5", "Coro"},
        {"Cittadinanza e Costituzione", 0, "9", "Cittadinanza e Costituzione"},
        {"italiano", 0, "*", "*"},
        {"Italiano ", 0, "*", "*"},
        {"", 0, "*", "*"},
        {"*", 0, "*", "*"},
    };
    for (const Caso &c : casi) {
        cerca(c.materia, c.opzionali);
        EXPECT_EQ(m.VotoMateria, c.voto) << c.materia.toStdString() << " " << c.opzionali;
        EXPECT_EQ(m.NomeMateria.toString(), c.nome) << c.materia.toStdString() << " " << c.opzionali;
    }
}

TEST_F(SubjectsTest, ReligionIsNamedByTheReligionChoice)
{
    // Only "AAIRC" renames the subject; any other value, null included, keeps Religione Cattolica,
    // and the grade comes from rel each time.
    for (const auto &[econ, nome] : {std::pair<QVariant, QString>{"AAIRC", "Attività Alternativa alla R.C."},
                                     {QString("sì"), "Religione Cattolica"},
                                     {"no", "Religione Cattolica"},
                                     {QVariant(), "Religione Cattolica"}}) {
        // The choice is written into the current pupil row, so the lookup sees it through
        // RstAlunni.
        m.RstAlunni->edit();
        m.RstAlunni->setValue("econ", econ);
        m.RstAlunni->update();
        cerca("Religione Cattolica");
        EXPECT_EQ(m.VotoMateria.toString(), "Buono");
        EXPECT_EQ(m.NomeMateria.toString(), nome) << econ.toString().toStdString();
    }
}

TEST_F(SubjectsTest, FixedNamesComeBeforeTheSiteAddedSubjects)
{
    const auto nomiAggiunti = [&](const QVariant &primo, const QVariant &secondo) {
        m.RstStampaVoti->edit();
        m.RstStampaVoti->setValue("matnuova1", primo);
        m.RstStampaVoti->setValue("matnuova2", secondo);
        m.RstStampaVoti->update();
    };
    nomiAggiunti("Italiano", "Coro");
    // Named as an added subject too, Italiano still reads ita "8", not nuova1.
    cerca("Italiano");
    EXPECT_EQ(m.VotoMateria.toString(), "8");

    nomiAggiunti("Cittadinanza e Costituzione", "Coro");
    // Here the added name wins over the nuova3 reading "9" this name gets in the first test,
    // giving nuova1 "6".
    cerca("Cittadinanza e Costituzione");
    EXPECT_EQ(m.VotoMateria.toString(), "6");

    nomiAggiunti("Coro", "Coro");
    // With two equal added names the first, nuova1 "6", wins over nuova2 "5".
    cerca("Coro");
    EXPECT_EQ(m.VotoMateria.toString(), "6");

    // A layout without added subjects still lets the later rows and unknown names through.
    nomiAggiunti(QVariant(), "*");
    // With matnuova1 null a later name still finds its grade, and "*" stays unknown instead of
    // matching matnuova2's "*".
    cerca("Area linguistica");
    EXPECT_EQ(m.VotoMateria.toString(), "8");
    cerca("*");
    EXPECT_EQ(m.VotoMateria.toString(), "*");
}

TEST_F(SubjectsTest, EachLookupReadsItsOwnTermAndAnUnreadableFieldGivesNoValue)
{
    // The first-term recordset is the class table and the second an older table, so the same name
    // reads "8" in one and "4" in the other.
    m.RstPrimoTQ = m.DBValutazioni->openRecordset("SELECT * FROM [3A_2000_01_Nord]");
    m.DBValutazioni->createTable("vecchia", {TextField("ita", 15)});
    m.DBValutazioni->execute("INSERT INTO vecchia (ita) VALUES (?)", {"4"});
    m.RstSecondoTQ = m.DBValutazioni->openRecordset("vecchia");
    m.MateriaCercata = "Italiano";
    CercaVotoMateriaRst1(m);
    EXPECT_EQ(m.VotoMateria.toString(), "8");
    CercaVotoMateriaRst2(m);
    EXPECT_EQ(m.VotoMateria.toString(), "4");

    // The old table has no nuova3: no value, rather than the Italian grade read just before.
    m.MateriaCercata = "Cittadinanza e Costituzione";
    // vecchia lacks nuova3, so the grade is cleared rather than left at the "4" just read.
    CercaVotoMateriaRst2(m);
    EXPECT_TRUE(m.VotoMateria.isNull());
    EXPECT_EQ(m.NomeMateria.toString(), "Cittadinanza e Costituzione");

    // Without a pupil recordset the lookup does not throw: it clears the grade and leaves
    // NomeMateria as it was.
    m.RstAlunni.reset();
    m.MateriaCercata = "(Seconda lingua comunitaria)";
    m.NomeMateria = "prima";
    EXPECT_NO_THROW(CercaVotoMateria(m));
    EXPECT_TRUE(m.VotoMateria.isNull());
    EXPECT_EQ(m.NomeMateria.toString(), "prima");
}

} // namespace
