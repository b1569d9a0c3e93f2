/*
 * Tests that DescriviAnnoScolastico rewrites a code such as "2099_00" into the label "2099 -
 * 2100", and leaves any other text as it was.
 */
#include "shared/school_year.h"
#include "shared/state.h"

#include <gtest/gtest.h>

namespace {

TEST(SchoolYear, WellFormedCodesBecomeLabels)
{
    struct Caso {
        QString codice, etichetta;
    };
    // "2026_28" stays as given, because its second year does not follow the first.
    const Caso casi[] = {
        {"2006_07", "2006 - 2007"}, {"2008_09", "2008 - 2009"}, {"2018_19", "2018 - 2019"},
        {"2019_20", "2019 - 2020"}, {"2026_27", "2026 - 2027"}, {"2099_00", "2099 - 2100"},
        {"2026_28", "2026_28"},     {"", ""},                   {" 2008_09", " 2008_09"},
        {"2008-09", "2008-09"},     {"2008 - 2009", "2008 - 2009"},
    };
    Modscheda2 m("/nessuna");
    for (const Caso &c : casi) {
        m.AnnoScolastico = c.codice;
        DescriviAnnoScolastico(m);
        EXPECT_EQ(m.AnnoScolastico, c.etichetta);
        // A second call must leave an existing label unchanged.
        DescriviAnnoScolastico(m);
        EXPECT_EQ(m.AnnoScolastico, c.etichetta);
    }
}

} // namespace
