/*
 * Checks StampaGriglia and AdattaTesto against a recording device with fixed character and line
 * sizes. A table widget prints as one ruled A4 landscape page with a frame, a line between rows
 * and a separator between columns. Each cell's text is cut to fit its column. Positions here are
 * in twips and the device records millimetres, so the expectations convert with mm.
 */
#include "platform/printer/recording_device.h"
#include "shared/grid_print.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using printer::RecordingDevice;

namespace {

// 1440 twips per inch divided by 25.4 mm per inch.
const double TwipPerMm = 1440.0 / 25.4;
const double Carattere = 2.0; // mm per character on the recording device
const double Riga = 4.0;      // mm per line

// Builds a widget with one column per width, given in pixels. Cells beyond a row's texts stay
// without an item.
std::unique_ptr<QTableWidget> griglia(const QList<QStringList> &righe, const QList<int> &larghezzePixel)
{
    auto g = std::make_unique<QTableWidget>(int(righe.size()), int(larghezzePixel.size()));
    for (int c = 0; c < larghezzePixel.size(); ++c)
        g->setColumnWidth(c, larghezzePixel[c]);
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < righe[r].size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(righe[r][c]));
    return g;
}

QList<RecordingDevice::Item> elementi(const RecordingDevice &device, RecordingDevice::Item::Kind tipo)
{
    QList<RecordingDevice::Item> out;
    // QList::value returns an empty item for a missing index, so a run that printed nothing gives
    // an empty list here instead of failing.
    for (const RecordingDevice::Item &i : device.documents().value(0).pages.value(0).items)
        if (i.kind == tipo)
            out << i;
    return out;
}

double mm(double twip)
{
    return twip / TwipPerMm;
}

TEST(GridPrint, RuledTableWithFittedTextsOnOneLandscapeSheet)
{
    RecordingDevice device(Carattere, Riga);
    printer::Printer stampante(device);
    // Columns of 600, 450 and 0 twips: five characters fit in the first, three in the second.
    const auto g =
        griglia({{"Cognome", "Voto", "X"}, {"Rossi", "Ottimo", "Y"}, {"Bianchi Verdi", "8", ""}}, {40, 30, 0});
    // 1000, 1000 is the top-left corner in twips, where the frame starts.
    StampaGriglia(stampante, *g, 1000, 1000);

    ASSERT_EQ(device.documents().size(), 1);
    const auto &documento = device.documents()[0];
    EXPECT_EQ(documento.setup.paperSize, printer::PaperA4);
    EXPECT_EQ(documento.setup.orientation, printer::Landscape);
    EXPECT_EQ(documento.pages.size(), 1);
    EXPECT_FALSE(stampante.documentOpen());

    // A row is one printed line plus 120 twips.
    const double rigaTwip = Riga * TwipPerMm + 120;
    QList<RecordingDevice::Item> testi;
    QStringList scritti;
    for (const auto &t : elementi(device, RecordingDevice::Item::Text)) {
        // The zero-width column's texts fit no character and come out empty, as does the empty
        // cell, so they are skipped.
        if (t.text.isEmpty())
            continue;
        testi << t;
        scritti << t.text;
        EXPECT_EQ(t.font.name, "Arial");
        EXPECT_EQ(t.font.size, 8);
    }
    // Fitting: 5 characters take 10 mm and fit the 600-twip column (about 10.6 mm), while 6 would
    // take 12 mm. 3 characters take 6 mm in the 450-twip column (about 7.9 mm).
    EXPECT_EQ(scritti, QStringList({"Cogno", "Vot", "Rossi", "Ott", "Bianc", "8"}));
    // Text sits 60 twips after the left edge or after a column's separator.
    const double colonne[] = {1060, 1780, 1060, 1780, 1060, 1780};
    ASSERT_EQ(testi.size(), 6);
    for (int i = 0; i < testi.size(); ++i) {
        EXPECT_NEAR(testi[i].x, mm(colonne[i]), 1e-6) << i;
        EXPECT_NEAR(testi[i].y, mm(1060 + (i / 2) * rigaTwip), 1e-6) << i;
    }

    // Each column takes its width plus 120 twips (720, 570 and 120), after 60 from the left.
    const double destra = 1000 + 60 + 720 + 570 + 120;
    const double fondo = 1000 + 3 * rigaTwip;
    const auto cornici = elementi(device, RecordingDevice::Item::Box);
    ASSERT_EQ(cornici.size(), 1);
    EXPECT_NEAR(cornici[0].x, mm(1000), 1e-6);
    EXPECT_NEAR(cornici[0].y, mm(1000), 1e-6);
    EXPECT_NEAR(cornici[0].x2, mm(destra), 1e-6);
    EXPECT_NEAR(cornici[0].y2, mm(fondo), 1e-6);

    const auto linee = elementi(device, RecordingDevice::Item::Line);
    // The two horizontal lines come first, then the two column separators.
    ASSERT_EQ(linee.size(), 4);
    for (int r = 0; r < 2; ++r) { // between the rows
        EXPECT_NEAR(linee[r].x, mm(1000), 1e-6);
        EXPECT_NEAR(linee[r].x2, mm(destra), 1e-6);
        EXPECT_NEAR(linee[r].y, mm(1000 + (r + 1) * rigaTwip), 1e-6);
        EXPECT_NEAR(linee[r].y2, linee[r].y, 1e-9);
    }
    // These are 1000 + 720 and 1720 + 570.
    const double separatori[] = {1720, 2290};
    for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(linee[2 + c].x, mm(separatori[c]), 1e-6);
        EXPECT_NEAR(linee[2 + c].x2, mm(separatori[c]), 1e-6);
        EXPECT_NEAR(linee[2 + c].y, mm(1000), 1e-6);
        EXPECT_NEAR(linee[2 + c].y2, mm(fondo), 1e-6);
    }
}

TEST(GridPrint, OneRowOneColumnHasOnlyTheFrame)
{
    RecordingDevice device(Carattere, Riga);
    printer::Printer stampante(device);
    // A single cell needs no inner lines.
    StampaGriglia(stampante, *griglia({{"Media"}}, {100}), 1000, 1000);
    EXPECT_TRUE(elementi(device, RecordingDevice::Item::Line).isEmpty());
    EXPECT_EQ(elementi(device, RecordingDevice::Item::Box).size(), 1);
    const auto testi = elementi(device, RecordingDevice::Item::Text);
    ASSERT_FALSE(testi.isEmpty());
    EXPECT_EQ(testi[0].text, "Media");
}

TEST(GridPrint, FittingCutsTheEndUntilTheTextFits)
{
    RecordingDevice device(Carattere, Riga);
    printer::Printer stampante(device);
    // The width is in the device's millimetres, and a text fits when it is at most that width. 5
    // characters are 10 mm, 4 characters are 8 mm, under 9.9, and width 0 keeps nothing.
    EXPECT_EQ(AdattaTesto(stampante, "Distinto", 10), "Disti");
    EXPECT_EQ(AdattaTesto(stampante, "Distinto", 16), "Distinto");
    EXPECT_EQ(AdattaTesto(stampante, "Distinto", 9.9f), "Dist");
    EXPECT_EQ(AdattaTesto(stampante, "Distinto", 0), "");
}

} // namespace
