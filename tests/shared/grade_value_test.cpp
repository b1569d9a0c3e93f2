/*
 * Checks ValoreVoto, which gives a grade text its 0 to 10 value only on an exact match, case and
 * spaces included, and no value otherwise: "dieci", " 8" and "11" are off the scale.
 */
#include "shared/grade_value.h"

#include <gtest/gtest.h>

namespace {

TEST(GradeScale, ExactTextsHaveTheirValuesAndEverythingElseIsOffTheScale)
{
    const std::pair<QString, std::optional<int>> casi[] = {
        {"Dieci", 10},     {"10", 10},          {"Sei", 6},           {"0", 0},        {"Zero", 0},
        {"NV", 0},         {"Ottimo", 10},      {"Distinto", 8},      {"Buono", 7},    {"Sufficiente", 6},
        {"Non Sufficiente", 4}, {"dieci", {}},  {"Non sufficiente", {}}, {"*", {}},    {"", {}},
        {" 8", {}},        {"11", {}},
    };
    for (const auto &[voto, valore] : casi)
        EXPECT_EQ(ValoreVoto(voto), valore) << voto.toStdString();
}

} // namespace
