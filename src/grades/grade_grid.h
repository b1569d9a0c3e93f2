#pragma once

#include <QList>
#include <QStringList>

class Modscheda2;

// The grade grid of the current class and term: one row per pupil of RstAlunni, in its order, with
// the surname, the first name, the short form of each layout subject's grade, the stored mean and,
// when religion is outside the layout, the religion grade ("*" added for the alternative
// activity).
struct GrigliaVoti {
    QStringList intestazioni; // row 0 of the grid
    QList<QStringList> righe; // one per pupil
};

// Builds the grid: for each pupil the sheet's rows are laid out (as the sheet does, with its
// repairs), "*" is stored into rel for a pupil who takes neither religion nor the alternative
// activity or has no religion grade, and "0" into a missing mean. A class without pupils gives the
// headings alone, the first two named from the class table. RstAlunni stands on its first pupil
// afterwards. A failing read or write reaches the caller.
GrigliaVoti CompilaGriglia(Modscheda2 &m);

// Column widths of the grid in twips: 1400 for the names, 500 for every other column.
constexpr int LarghezzaNomiTwip = 1400;
constexpr int LarghezzaVotiTwip = 500;
constexpr int AltezzaRigaTwip = 500;

// Margins of the printed grid, in twips, and the width of the A4 landscape sheet.
constexpr double MargineGrigliaTwip = 1000;
constexpr double LarghezzaA4OrizzontaleTwip = 297.0 / 25.4 * 1440;

// The column widths (pixels) that fit the printed grid between the margins of the sheet: the
// widths as they are when they fit, otherwise all reduced in the same proportion, so that every
// column prints. Each printed column also takes spazioTwip of space around its text, and the table
// spazioTwip / 2 more.
QList<int> LarghezzeStampaGriglia(const QList<int> &pixel, double larghezzaUtileTwip, double spazioTwip = 120);
