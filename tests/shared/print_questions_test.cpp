/*
 * Checks the questions asked before printing. ChiediFronteRetroA4 and ChiediFronteRetroA3 ask how
 * to print until an answer is accepted, then store it in m.RectoVerso and in the riga211 field of
 * the site layout. ImpostaDataScrutinio and ImpostaDataEsame ask for a date and write it into
 * every row of the open term. The scripted dialogs supply typed answers in order and record every
 * box shown.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/print_layout.h"
#include "shared/print_questions.h"
#include "tables.h"

using namespace db;

namespace {

class PrintQuestionsTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        caricaTabelleScuola(*m.DBScuola);
        aggiungiSede(*m.DBScuola, "Nord", "Scuola Primaria", "QUADRIMESTRE");
        scriviLayout(*m.DBScuola, "StampaVoti", "Nord", {{"Italiano"}, {"Storia"}});
        apriSede(m, "Nord");
        CaricaImpostazioniStampa(m);
        // Conti has a term-2 row and a term-1 row with its own date, to show that dates reach only
        // the open term.
        creaClasse(m, "5C_2009_10_Nord",
                   {{{"cognome", "Alberti"}, {"quadrimestre", 2}},
                    {{"cognome", "Bruni"}, {"quadrimestre", 2}},
                    {{"cognome", "Conti"}, {"quadrimestre", 2}},
                    {{"cognome", "Conti"}, {"quadrimestre", 1}, {"data", QDate(2010, 2, 1)}},
                    {{"cognome", "Dini"}, {"quadrimestre", 2}}});
        ApriTermine(m, 2);
    }

    QVariant riga211()
    {
        // riga211 of the layout row holds the stored sides answer.
        return m.DBScuola->openRecordset("SELECT riga211 FROM StampaVoti WHERE aliasscuola = 'Nord'")->value(0);
    }
};

TEST_F(PrintQuestionsTest, SidesAnswerGoesIntoTheStateAndTheLayout)
{
    dialogs->type("1");
    ChiediFronteRetroA4(m);
    EXPECT_EQ(m.RectoVerso, 1);
    EXPECT_EQ(riga211().toInt(), 1);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].title, "Formato A4 - Come intendi stampare");
    EXPECT_EQ(dialogs->shown()[0].text, "Scrivi 0 se intendi stampare su 4 fogli separati.\nScrivi 1 se vuoi stampare "
                                        "su 2 fogli (prima su un lato del foglio, poi sull'altro)");

    dialogs->clear();
    dialogs->type("4");
    // The A3 question accepts 4.
    ChiediFronteRetroA3(m);
    EXPECT_EQ(m.RectoVerso, 4);
    EXPECT_EQ(riga211().toInt(), 4);
    EXPECT_EQ(dialogs->shown()[0].title, "Formato A3 - Come intendi stampare");
}

TEST_F(PrintQuestionsTest, SidesQuestionRepeatsUntilAnAcceptedAnswer)
{
    // A leading space, 3 and an empty answer are each refused with a warning. After them the box's
    // own default is accepted.
    for (const QString risposta : {" 1", "3", ""})
        dialogs->type(risposta);
    // then the box's own default, "0"
    ChiediFronteRetroA4(m);
    EXPECT_EQ(dialogs->texts().filter("Attenzione"),
              QStringList({"Attenzione:  1 è un valore non valido. Ricominciare...",
                           "Attenzione: 3 è un valore non valido. Ricominciare...",
                           "Attenzione:  è un valore non valido. Ricominciare..."}));
    // Four questions and three warnings.
    EXPECT_EQ(dialogs->shown().size(), 7);
    EXPECT_EQ(m.RectoVerso, 0);
    EXPECT_EQ(riga211().toInt(), 0);
}

TEST_F(PrintQuestionsTest, DateGoesIntoEveryRowOfTheTermAndThePupilStaysCurrent)
{
    // Index 2 of term 2 is Conti, and the cursor must be back there after the rows are written.
    m.RstAlunni->move(2);
    ASSERT_EQ(m.RstAlunni->text("cognome"), "Conti");
    // 31 February is rejected with a message, and the question is asked again.
    dialogs->type("31 02 2010");
    dialogs->type("12 06 2010");
    ImpostaDataScrutinio(m);
    EXPECT_EQ(dialogs->texts(), QStringList({"Immettere la data dello scrutinio nel seguente formato: gg mm aaaa",
                                             "Il dato immesso non corrisponde ad una data corretta",
                                             "Immettere la data dello scrutinio nel seguente formato: gg mm aaaa"}));
    EXPECT_EQ(dialogs->shown()[0].title, "DATA");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Conti");
    for (const QString cognome : {"Alberti", "Bruni", "Conti", "Dini"})
        EXPECT_EQ(ValoreAlunno(m, cognome, 2, "data").toDate(), QDate(2010, 6, 12)) << cognome.toStdString();
    // The term-1 row keeps its own date.
    EXPECT_EQ(ValoreAlunno(m, "Conti", 1, "data").toDate(), QDate(2010, 2, 1));
}

TEST_F(PrintQuestionsTest, EmptyDateAnswerWritesNothing)
{
    m.RstAlunni->moveLast();
    // An empty answer ends the question with no warning and no write, and the cursor does not
    // move.
    dialogs->type("");
    ImpostaDataEsame(m);
    EXPECT_EQ(dialogs->shown()[0].title, "DATA esame");
    EXPECT_EQ(dialogs->texts(), QStringList{"Immettere la data dell'esame nel seguente formato: gg mm aaaa"});
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Dini");
    EXPECT_TRUE(ValoreAlunno(m, "Alberti", 2, "dataesame").isNull());

    // Slashes and a one-digit day and month are read day first, giving 3 July.
    dialogs->type("3/7/2010");
    ImpostaDataEsame(m);
    EXPECT_EQ(ValoreAlunno(m, "Alberti", 2, "dataesame").toDate(), QDate(2010, 7, 3));
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Dini");
}

} // namespace
