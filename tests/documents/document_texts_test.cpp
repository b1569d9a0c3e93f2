/*
 * Tests the pure text helpers that the documents use. They turn a date into Italian words, with
 * digits kept for years outside 2001–2099. They build the admission sentence from outcome, sex,
 * class and grade. They tell whether a title opens with the word "Istituto", pick the objectives
 * table for a grade and year, and give the fixed list of board row codes. Each test runs a table
 * of cases against exact strings and streams the case into the failure message.
 */
#include "documents/document_texts.h"

#include <gtest/gtest.h>

using namespace documenti;

TEST(CifreLettere, DayMonthAndYearInWords)
{
    struct Caso {
        QDate data;
        const char *giorno, *mese, *anno;
    };
    // The cases include day 1, which reads "primo" rather than a plain number word, and year 2000,
    // which is "Duemila" with no "e" tail, unlike every later year.
    for (const Caso &c : {Caso{{2010, 7, 2}, "due", "Luglio", "Duemilaedieci"},
                          Caso{{2021, 6, 1}, "primo", "Giugno", "Duemilaeventuno"},
                          Caso{{2011, 6, 23}, "ventitre", "Giugno", "Duemilaeundici"},
                          Caso{{2012, 5, 31}, "trentuno", "Maggio", "Duemilaedodici"},
                          Caso{{2008, 12, 18}, "diciotto", "Dicembre", "Duemilaeotto"},
                          Caso{{2000, 1, 10}, "dieci", "Gennaio", "Duemila"}}) {
        const DataInLettere d = CifreLettere(c.data);
        // The date is streamed so that a failing case can be told apart from the others in the
        // loop.
        EXPECT_EQ(d.giorno, c.giorno) << c.data.toString().toStdString();
        EXPECT_EQ(d.mese, c.mese);
        EXPECT_EQ(d.anno, c.anno);
    }
}

TEST(CifreLettere, EveryYearOfTheCentury)
{
    // The years cover vowel elision before "uno" and "otto": 2028 gives "Duemilaeventotto" and
    // 2041 gives "Duemilaequarantuno". 1999 and 2100 lie outside the century, and the expected
    // result for them is their plain digits.
    const QList<QPair<int, const char *>> casi = {
        {2001, "Duemilaeuno"},          {2009, "Duemilaenove"},        {2019, "Duemilaediciannove"},
        {2020, "Duemilaeventi"},        {2028, "Duemilaeventotto"},    {2031, "Duemilaetrentuno"},
        {2038, "Duemilaetrentotto"},    {2040, "Duemilaequaranta"},    {2041, "Duemilaequarantuno"},
        {2077, "Duemilaesettantasette"}, {2099, "Duemilaenovantanove"}, {1999, "1999"},
        {2100, "2100"}};
    for (const auto &[anno, parole] : casi)
        EXPECT_EQ(AnnoInLettere(anno), parole) << anno;
}

TEST(SeAmmessoOno, StartEndingAndTail)
{
    const QString secondaria = "Scuola Secondaria di I grado";
    const QString primaria = "Scuola Primaria";
    struct Caso {
        QVariant ammesso, sesso, classe;
        QString grado;
        const char *atteso;
    };
    for (const Caso &c : {
             // Only lowercase "si" counts as admitted; "SI", "sì" and a null outcome all give the
             // "NON ammesso" form. Class 3 of the secondary grade leads to the state exam, and
             // class 5 leads to the secondary school. A class of 7 or a null class keeps only the
             // opening with its trailing space. With a lowercase "f" or a null sex, the expected
             // text joins the stem straight to "alla".
             Caso{"si", "F", 1, primaria, "Ammessa alla classe seconda"},
             Caso{"si", "M", 2, primaria, "Ammesso alla classe terza"},
             Caso{"si", "M", 3, secondaria, "Ammesso all'esame di Stato"},
             Caso{"si", "F", 3, primaria, "Ammessa alla classe quarta"},
             Caso{"no", "M", 4, primaria, "NON ammesso alla classe quinta"},
             Caso{"si", "F", 5, secondaria, "Ammessa alla Scuola Sec. di I grado"},
             Caso{"SI", "M", 1, primaria, "NON ammesso alla classe seconda"},
             Caso{"sì", "M", 1, primaria, "NON ammesso alla classe seconda"},
             Caso{QVariant(), "M", 1, primaria, "NON ammesso alla classe seconda"},
             Caso{"si", "M", 7, primaria, "Ammesso "},
             Caso{"si", "M", QVariant(), primaria, "Ammesso "},
             Caso{"si", "f", 2, primaria, "Ammessalla classe terza"},
             Caso{"no", QVariant(), 2, primaria, "NON ammessalla classe terza"},
         })
        EXPECT_EQ(SeAmmessoOno(c.ammesso, c.sesso, c.classe, c.grado), c.atteso) << c.atteso;
}

TEST(TitoloIstituto, TheWordOpensTheTitle)
{
    // The word must open the title and stand alone, in any case. One leading space is accepted,
    // but two are not. A letter or digit glued to the word, another title, or an empty string
    // gives false.
    for (const char *t : {"Istituto Comprensivo", "ISTITUTO", " istituto X", "Istituto"})
        EXPECT_TRUE(TitoloIstituto(t)) << t;
    for (const char *t : {"Istituto2 Comprensivo", "IstitutoX", "  Istituto X", "Direzione Didattica", ""})
        EXPECT_FALSE(TitoloIstituto(t)) << t;
}

TEST(TabellaObiettiviSelezionati, ByGradeAndYear)
{
    // Primary has distinct tables for year 1, year 3 and year 5, and the secondary grade has
    // distinct ones for years 2 and 3. Secondary year 4 and a null grade both give an empty name.
    EXPECT_EQ(TabellaObiettiviSelezionati("Scuola Primaria", 1), "obiettiviselelemprima");
    EXPECT_EQ(TabellaObiettiviSelezionati("Scuola Primaria", 3), "obiettiviselelempri");
    EXPECT_EQ(TabellaObiettiviSelezionati("Scuola Primaria", 5), "obiettiviselelemsec");
    EXPECT_EQ(TabellaObiettiviSelezionati("Scuola Secondaria di I grado", 2), "obiettiviselmedie12");
    EXPECT_EQ(TabellaObiettiviSelezionati("Scuola Secondaria di I grado", 3), "obiettiviselmedie3");
    EXPECT_EQ(TabellaObiettiviSelezionati("Scuola Secondaria di I grado", 4), "");
    EXPECT_EQ(TabellaObiettiviSelezionati(QString(), 1), "");
}

TEST(CodiciRigheTabellone, ThirtyThreeDistinctCodes)
{
    // Spot checks fix the order at the ends and at two inner positions. The set size at the end
    // proves that none of the 33 codes repeats.
    const QStringList &c = CodiciRigheTabellone();
    ASSERT_EQ(c.size(), 33);
    EXPECT_EQ(c.first(), "Abc");
    EXPECT_EQ(c.at(8), "Cbd");
    EXPECT_EQ(c.at(31), "Bnm");
    EXPECT_EQ(c.last(), "Klm");
    EXPECT_EQ(QSet<QString>(c.begin(), c.end()).size(), 33);
}
