/*
 * Checks the sheet's pure helpers without any window: grade normalizing and short forms, the
 * change test behind the save question, the keypad's labels and row walk, the two means, and the
 * grid's print widths. Each test builds its input in memory and compares the returned value.
 */
#include "grades/averages.h"
#include "grades/grade_grid.h"
#include "grades/grade_scale.h"
#include "grades/keypad.h"
#include "grades/sheet_model.h"

#include <gtest/gtest.h>

namespace {

TEST(GradeScale, SavedGradesAreInProperCaseButNV)
{
    const std::pair<QString, QString> casi[] = {
        {"sette", "Sette"}, {"non sufficiente", "Non Sufficiente"}, {"OTTIMO", "Ottimo"}, {"NV", "NV"},
        {"nv", "Nv"},       {"*", "*"},                             {"", ""},             {"10", "10"},
    };
    // Proper case applies word by word, except that the upper-case NV is kept. nv becomes Nv, and
    // non-words pass through unchanged.
    for (const auto &[scritto, salvato] : casi)
        EXPECT_EQ(NormalizzaVoto(scritto), salvato) << scritto.toStdString();
}

TEST(SheetChanges, OnlyAGradeTheSaveWouldStoreDifferentlyInARowInUseCounts)
{
    FoglioVoti foglio;
    foglio.righeUsate = 2;
    foglio.righe[0].voto = "Otto";
    foglio.righe[1].voto = "*";
    const VotiFoglio memorizzati = VotiDelFoglio(foglio);
    // A difference in letter case alone is no change, but any other difference is, including a
    // trailing space or an empty box.
    const std::pair<QString, bool> casi[] = {
        {"Otto", false}, {"otto", false}, {"OTTO", false}, {"Sette", true}, {"8", true}, {"", true}, {"Otto ", true},
    };
    for (const auto &[voto, cambiato] : casi) {
        foglio.righe[0].voto = voto;
        EXPECT_EQ(VotiModificati(foglio, memorizzati), cambiato) << voto.toStdString();
    }
    foglio.righe[0].voto = "Otto";
    foglio.righe[2].voto = "Nove"; // past the rows in use: never shown, never stored
    EXPECT_FALSE(VotiModificati(foglio, memorizzati));
}

TEST(GradeScale, ShortFormsAndMeansAsShown)
{
    // Only the exact stored spellings shorten; buono in lower case is returned as it is.
    const std::pair<QString, QString> brevi[] = {
        {"Dieci", "10"}, {"Uno", "1"}, {"Zero", "0"},  {"Ottimo", "O"},  {"Distinto", "D"}, {"Buono", "B"},
        {"Sufficiente", "S"}, {"Non Sufficiente", "NS"}, {"*", "*"}, {"NV", "NV"}, {"7", "7"}, {"buono", "buono"},
    };
    for (const auto &[voto, breve] : brevi)
        EXPECT_EQ(TrasformaVoti(voto), breve) << voto.toStdString();

    EXPECT_EQ(TestoMedia(6.666667), "6,6"); // a Single 6.6666665 as stored
    EXPECT_EQ(TestoMedia(7.45), "7,4");
    // The mean is cut to one decimal, not rounded, so 7.666… shows 7,6; a whole value shows no
    // decimal.
    EXPECT_EQ(TestoMedia(23.0 / 3), "7,6");
    EXPECT_EQ(TestoMedia(10.0), "10");
    EXPECT_EQ(TestoMedia(0.0), "0");
    // A null value gives empty text.
    EXPECT_EQ(TestoMedia(QVariant()), "");
}

TEST(Keypad, ModesDecideTheNumberKeysOnly)
{
    TastierinoVoti t;
    EXPECT_EQ(t.testo(0), "Dieci");
    EXPECT_EQ(t.testo(10), "Zero");
    t.impostaNumerico(true);
    // In digits, the number keys run from 10 down to 0, matching Dieci to Zero in words; keys 11
    // to 17 are the same in both modes.
    EXPECT_EQ(t.testo(0), "10");
    EXPECT_EQ(t.testo(10), "0");
    const QStringList altri = {"*", "NV", "Ottimo", "Distinto", "Buono", "Sufficiente", "Non Sufficiente"};
    for (bool numerico : {false, true}) {
        t.impostaNumerico(numerico);
        for (int i = 11; i < 18; ++i)
            EXPECT_EQ(t.testo(i), altri[i - 11]);
        EXPECT_EQ(t.didascalia(11), "Senza Voto (*)");
        EXPECT_EQ(t.didascalia(17), "NS");
    }
}

TEST(Keypad, WalksToTheLastRowShownAndNeverPastIt)
{
    TastierinoVoti t;
    EXPECT_FALSE(t.spostamentoBloccato());
    t.avvia();
    EXPECT_FALSE(t.spostamentoBloccato()); // no key yet: moving is allowed
    for (int riga = 0; riga < 2; ++riga) {
        // Each press before the row given as the second argument locks moving and does not end the
        // entry.
        const auto p = t.premi(2, 2);
        EXPECT_EQ(p.riga, riga);
        EXPECT_FALSE(p.ultima);
        EXPECT_TRUE(t.spostamentoBloccato());
    }
    const auto ultima = t.premi(3, 2);
    EXPECT_EQ(ultima.riga, 2);
    EXPECT_TRUE(ultima.ultima);
    EXPECT_FALSE(t.spostamentoBloccato());
    EXPECT_TRUE(t.riempita(0) && t.riempita(2));
    EXPECT_FALSE(t.riempita(3));

    // The sheet shrank under an entry: the key fills the last row shown and ends it.
    t.avvia();
    EXPECT_FALSE(t.riempita(0));
    // A row past the limit is clamped to the limit, 4 here, and ends the entry.
    t.RigaVoto = 9;
    const auto oltre = t.premi(0, 4);
    EXPECT_EQ(oltre.riga, 4);
    EXPECT_TRUE(oltre.ultima);
}

TEST(Means, OnlyIncludedGradesOnTheScaleCount)
{
    // The examples: 8, 6 and 7 included, Italian 8 and Maths 6.
    MedieAlunno medie = CalcolaMedie({{8, true}, {6, true}, {7, true}}, 8, 6);
    EXPECT_DOUBLE_EQ(medie.media, 7);
    EXPECT_DOUBLE_EQ(medie.compensata, 7);

    // The compensated mean adds twice Italian and twice Maths to the sum of the included grades,
    // and 4 to their count, so it is defined even when nothing is included.
    medie = CalcolaMedie({{8, false}, {6, false}, {7, false}}, 8, 6);
    EXPECT_DOUBLE_EQ(medie.media, 0);
    EXPECT_DOUBLE_EQ(medie.compensata, 7); // (16 + 12) / 4

    // A row off the scale ("*", empty) counts in neither the sum nor the divisor.
    medie = CalcolaMedie({{8, true}, {std::nullopt, true}, {6, true}}, 8, 6);
    EXPECT_DOUBLE_EQ(medie.media, 7);
    EXPECT_DOUBLE_EQ(medie.compensata, (14.0 + 16 + 12) / 6);

    // Italian off the scale: Maths alone weighs more.
    medie = CalcolaMedie({{6, true}, {9, true}}, std::nullopt, 6);
    // With Italian off the scale, only Maths is doubled and the divisor grows by 2.
    EXPECT_DOUBLE_EQ(medie.compensata, (15.0 + 12) / 4);

    // No grades at all give 0 for both means.
    medie = CalcolaMedie({}, std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(medie.media, 0);
    EXPECT_DOUBLE_EQ(medie.compensata, 0);
}

TEST(GridPrintWidths, ColumnsAreReducedOnlyWhenTheyDoNotFit)
{
    const QList<int> poche = {93, 93, 33, 33, 33};
    // Columns that already fit are returned unchanged.
    EXPECT_EQ(LarghezzeStampaGriglia(poche, 14838), poche);

    // Two name columns and 24 grade columns of an A4 landscape sheet: 17850 twips wide with the
    // cell spacing, so every column shrinks to 79.5 % and the whole fits within 14838.
    QList<int> molte = {93, 93};
    for (int i = 0; i < 24; ++i)
        molte << 33;
    // 73 and 26 are 93 and 33 multiplied by 0.795, with the fraction dropped.
    QList<int> attese = {73, 73};
    for (int i = 0; i < 24; ++i)
        attese << 26;
    EXPECT_EQ(LarghezzeStampaGriglia(molte, 14838), attese);
}

} // namespace
