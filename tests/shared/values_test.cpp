/*
 * Checks the value helpers: reading a leading number, converting to a 16-bit integer, trimming,
 * the asterisk for a missing value, and reading day-month-year dates.
 */
#include "shared/dates.h"
#include "shared/values.h"

#include <gtest/gtest.h>

namespace {

TEST(Values, NumbersAtTheStartOfATextAndSixteenBitReadings)
{
    EXPECT_EQ(NumeroIniziale("2"), 2);
    EXPECT_EQ(NumeroIniziale("  2 opzionali"), 2);
    EXPECT_EQ(NumeroIniziale("2.5x"), 2.5);
    EXPECT_EQ(NumeroIniziale("x2"), 0);
    EXPECT_EQ(NumeroIniziale(""), 0);

    EXPECT_EQ(Intero16(QVariant()), 0);
    EXPECT_EQ(Intero16("3"), 3);
    // Halves round to even, 2.5 to 2 and 3.5 to 4, and 70000 clamps to 32767.
    EXPECT_EQ(Intero16(2.5), 2);
    EXPECT_EQ(Intero16(3.5), 4);
    EXPECT_EQ(Intero16(70000), 32767);

    EXPECT_EQ(Rifila("  Rossi "), "Rossi");
    EXPECT_TRUE(Rifila(QString()).isNull());
    // Only null becomes "*"; an empty text stays empty.
    EXPECT_EQ(TestoOAsterisco(QVariant()), "*");
    EXPECT_EQ(TestoOAsterisco(""), "");
}

TEST(Values, DatesAreReadDayMonthYear)
{
    struct Caso {
        QString testo;
        QDate data;
    };
    // Two-digit years land in 2010 and 1995; an impossible day, year-first order or a month word
    // gives no date.
    const Caso casi[] = {
        {"12 06 2010", {2010, 6, 12}}, {"12/06/2010", {2010, 6, 12}}, {"1-6-2010", {2010, 6, 1}},
        {" 3 4 10 ", {2010, 4, 3}},    {"3 4 95", {1995, 4, 3}},      {"31 02 2010", {}},
        {"2010 06 12", {}},            {"12 giugno 2010", {}},        {"", {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(LeggiData(c.testo).value_or(QDate()), c.data) << c.testo.toStdString();
}

} // namespace
