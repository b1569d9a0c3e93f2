/*
 * Checks which steps each print mode runs and when a mode is offered. `tabella` lists, by mode,
 * sides mode, term kind and term, the expected steps. `passi` flattens a `SequenzaStampa` into
 * tagged strings so it can be compared with a row. The first test runs `SequenzaModalita` on every
 * combination and also checks the scrutiny-date flag and the kind of each sheet prompt. The last
 * test registers pages in a `PagineStampa` step by step and expects `ModalitaOfferta` to offer
 * exactly the combinations whose pages are all registered.
 */
#include "print/print_modes.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace print;

namespace {

// Prompt shared by the non-separate rows of modes 0, 1 and 3; it stands between the third and the
// second page.
const QString P13 = QStringLiteral(
    "M:Inserisci nella stampante pag. 1 (sopra) e pag. 3 (sotto), per stampare, in successione, pag. 2 e 4.");
// Prompt shared by modes 4, 5, 11, 12 and 15; it comes after the sheet holding pages 1 and 4 and
// before pages 2 and 3.
const QString P14 = QStringLiteral(
    "M:Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto il foglio e clicca su OK per completare la stampa");
// Loader steps, written with the "L:" tag that `passi` gives a `Caricatore` step.
const QString Dati = QStringLiteral("L:caricaDATIscheda");
const QString Opz = QStringLiteral("L:CaricaOPZvoti");

// Renders each step as a one-letter tag and its text, so two sequences compare as string lists.
// `Messaggio` and `Fogli` both give "M:", so the table cannot tell them apart. The first test
// checks a `Fogli` step's prompt kind separately. A `DataScrutinio` step carries no text and is
// always just "D".
QStringList passi(const SequenzaStampa &s)
{
    QStringList r;
    for (const PassoStampa &p : s.passi) {
        switch (p.tipo) {
        case PassoStampa::Caricatore: r << "L:" + p.testo; break;
        case PassoStampa::Messaggio:
        case PassoStampa::Fogli: r << "M:" + p.testo; break;
        case PassoStampa::Pagina: r << "P:" + p.testo; break;
        case PassoStampa::DataScrutinio: r << "D"; break;
        case PassoStampa::Rifiuto: r << "R:" + p.testo; break;
        }
    }
    return r;
}

// One line of the table of the print modes: the sides modes, term kinds and terms it covers, and
// its steps in order.
struct Caso {
    // Matched exactly, unlike the other fields; modes with no row, such as 9, get an empty
    // expected list.
    int modo;
    QString lati;    // sides modes among "0134"
    QString tipi;    // "Q", "T" or both
    QString termini; // among "123"
    // The steps in the tagged form `passi` produces, compared in order.
    QStringList passi;
};

// Steps of modes 0 and 1, which differ only in the suffix of the inner pages and the name of page
// 4. With `separati` (sides mode 0) each page after the cover is announced in turn. Otherwise page
// 3 comes before page 2 with `P13` between them. Example: `(false, "_Q1", "WPag4Q")` gives
// `P:WPag1`, `M:Stampo pag. 3`, `P:WPag3_Q1`, `P13`, `P:WPag2_Q1`, `M:Stampo pag. 4`, `P:WPag4Q`.
QStringList zezezavoA4(bool separati, const QString &interne, const QString &pag4)
{
    if (separati)
        return {"P:WPag1", "M:Stampo pag. 2", "P:WPag2" + interne, "M:Stampo pag. 3", "P:WPag3" + interne,
                "M:Stampo pag. 4", "P:" + pag4};
    return {"P:WPag1", "M:Stampo pag. 3", "P:WPag3" + interne, P13, "P:WPag2" + interne, "M:Stampo pag. 4", "P:" + pag4};
}

// `attesi` takes the first matching row, so no two rows may cover the same combination. A
// combination that no row covers must give no steps at all. Examples: mode 4, 11 or 12 with sides
// 0 or 1; mode 12 with trimesters in term 1.
QList<Caso> tabella()
{
    // Used only by the mode 3 rows for sides 1, 3 and 4, where it comes before the cover.
    const QString inserisci22 = QStringLiteral("M:Inserisci nella stampante pag. 2 (sopra) e pag. 2 (sotto), per "
                                               "stampare, in successione, pag. 1 e 3.");
    return {
        {0, "0", "Q", "123", zezezavoA4(true, "_Q1", "WPag4Q")},
        {0, "134", "Q", "123", zezezavoA4(false, "_Q1", "WPag4Q")},
        {0, "0", "T", "123", zezezavoA4(true, "_T1", "WPag4T")},
        {0, "134", "T", "123", zezezavoA4(false, "_T1", "WPag4T")},
        {1, "0", "Q", "123", zezezavoA4(true, "_Q1e2", "WPag4Q")},
        {1, "134", "Q", "123", zezezavoA4(false, "_Q1e2", "WPag4Q")},
        {1, "0134", "T", "1", {"P:WPag1"}},
        {1, "0", "T", "2", zezezavoA4(true, "_T1e2", "WPag4T")},
        {1, "134", "T", "2", zezezavoA4(false, "_T1e2", "WPag4T")},
        {1, "0", "T", "3", zezezavoA4(true, "_T1e2e3", "WPag4T")},
        {1, "134", "T", "3", zezezavoA4(false, "_T1e2e3", "WPag4T")},
        {2, "0134", "QT", "123", {Dati, "P:A4Pag4"}},
        {3, "0", "Q", "123", {"D", Dati, Opz, "P:WPag1", "P:A4Pag2W", "P:A4Pag3W", "P:WPag4Q"}},
        {3, "0", "T", "123", {"D", Dati, Opz, "P:WPag1", "P:A4Pag2W", "P:A4Pag3W", "P:WPag4T"}},
        {3, "134", "Q", "123", {"D", Dati, Opz, inserisci22, "P:WPag1", "P:A4Pag3W", P13, "P:A4Pag2W", "P:WPag4Q"}},
        {3, "134", "T", "123", {"D", Dati, Opz, inserisci22, "P:WPag1", "P:A4Pag3W", P13, "P:A4Pag2W", "P:WPag4T"}},
        {4, "3", "Q", "123", {"P:WPag1e4Q", P14, "P:WPag2e3_Q1"}},
        {4, "3", "T", "123", {"P:WPag1e4T", P14, "P:WPag2e3_T1"}},
        {4, "4", "Q", "123", {"P:WA3RectoVerso_Q1"}},
        {4, "4", "T", "123", {"P:WA3RectoVerso_T1"}},
        {5, "0134", "QT", "123", {Dati, Opz, "P:A3Pag1e4", P14, "P:A3Pag2e3"}},
        {6, "0134", "QT", "123",
         {Dati, Opz, "P:A3Pag2e3",
          "M:Terminata la stampa di Pag. 2 e 3, rimetti nel cassetto il foglio e clicca su OK per stampare il giudizio "
          "globale",
          "P:A3Pag4"}},
        {7, "0134", "QT", "123", {Dati, "P:A3Pag4"}},
        {8, "0134", "QT", "123", {Dati, "P:A3Pag4Verticale"}},
        {10, "0134", "QT", "123",
         {Dati, Opz,
          "M:Inserisci nel cassetto, sopra, Pag. 2, sotto pag.3 e sotto, pag.4  poi clicca su OK per stampare le 3 "
          "pagine.",
          "P:A4Pag2", "P:A4Pag3", "P:A4Pag4"}},
        {11, "3", "Q", "123", {"P:WPag1e4Q", P14, "P:A3Pag2e3W"}},
        {11, "3", "T", "1", {Dati, Opz, "P:WPag1e4T"}},
        {11, "3", "T", "23", {Dati, Opz, "P:WPag1e4T", P14, "P:A3Pag2e3W"}},
        {11, "4", "Q", "123", {"P:WA3RectoVerso_Q2"}},
        {11, "4", "T", "123",
         {"R:Per chi adotta i trimestri, la Modalità di stampa 'Riutilizzo la scheda' NON è disponibile per stampanti "
          "recto-verso. Si scelga la modalità 3, cioè stampante NON recto-verso"}},
        {12, "3", "Q", "123", {"P:WPag1e4Q", P14, "P:WPag2e3_Q1e2"}},
        {12, "3", "T", "2", {"P:WPag1e4T", P14, "P:WPag2e3_T1e2"}},
        {12, "3", "T", "3", {"P:WPag1e4T", P14, "P:WPag2e3_T1e2e3"}},
        {12, "4", "Q", "123", {"P:WA3RectoVerso_Q1e2"}},
        {12, "4", "T", "2", {"P:WA3RectoVerso_T1e2"}},
        {12, "4", "T", "3", {"P:WA3RectoVerso_T1e2e3"}},
        {13, "0134", "QT", "123", {Dati, Opz, "P:A4Pag1", "P:A4Pag2", "P:A4Pag3", "P:A4Pag4"}},
        {14, "0134", "QT", "123",
         {Dati, Opz, "P:A4Pag1", "P:A4Pag2_12TQ3T", "P:A4Pag3_12TQ3T", "P:A4Pag4_1e2TQe3T"}},
        {15, "0134", "QT", "123", {Dati, Opz, "P:A3Pag1e4", P14, "P:A3Pag2e3_12TQ3T"}},
    };
}

// Each code is a single digit and `tipo` a single letter, so a substring search of a row's string
// is a membership test. Example: sides 3 matches "134" but not "0". An empty result means no steps
// are expected.
QStringList attesi(int modo, int lati, QChar tipo, int termine)
{
    // The table is rebuilt on every call, so each lookup costs a full construction.
    for (const Caso &c : tabella())
        if (c.modo == modo && c.lati.contains(QString::number(lati)) && c.tipi.contains(tipo)
            && c.termini.contains(QString::number(termine)))
            return c.passi;
    return {};
}

// The sides modes tried; 2 is not among them, so no row needs it.
const QList<int> Lati = {0, 1, 3, 4};

// Passes the term kind in the word form `SequenzaModalita` receives; any letter other than 'Q'
// becomes "TRIMESTRE".
QString trimQuad(QChar tipo)
{
    return tipo == 'Q' ? QStringLiteral("QUADRIMESTRE") : QStringLiteral("TRIMESTRE");
}

} // namespace

// 16 modes × 4 sides × 2 kinds × 3 terms = 384 sequences, each compared with its row.
TEST(PrintModes, EveryCombinationRunsTheStepsOfTheTable)
{
    for (int modo = 0; modo <= 15; ++modo)
        for (int lati : Lati)
            for (QChar tipo : {QChar('Q'), QChar('T')})
                for (int termine = 1; termine <= 3; ++termine) {
                    const SequenzaStampa s = SequenzaModalita(modo, lati, trimQuad(tipo), termine);
                    const QStringList atteso = attesi(modo, lati, tipo, termine);
                    // Labels any failure below with its combination, so a mismatch names the row
                    // to look at.
                    SCOPED_TRACE(QStringLiteral("modo %1 lati %2 %3 termine %4").arg(modo).arg(lati).arg(tipo).arg(termine).toStdString());
                    EXPECT_EQ(passi(s), atteso);
                    // The scrutiny date is asked in modes 0, 1, 3, 4, 11 and 12 before a sequence that prints.
                    const bool stampa = atteso.join('|').contains("P:");
                    const QList<int> conData = {0, 1, 3, 4, 11, 12};
                    // Mode 3 also lists an explicit "D" step. The flag itself is expected only
                    // when pages follow, so the refusal row of mode 11 sides 4 with trimesters
                    // must leave it false.
                    EXPECT_EQ(s.chiedeDataScrutinio, stampa && conData.contains(modo));
                    // A prompt before the card's first page puts its sheets in; after one, it asks them
                    // back: the A4 sheets of pages 1 and 3, or the one sheet.
                    bool pagine = false;
                    for (const PassoStampa &p : s.passi) {
                        pagine = pagine || p.tipo == PassoStampa::Pagina;
                        if (p.tipo == PassoStampa::Fogli) {
                            // A `Fogli` step before any page must be `NextCard`. One after a page
                            // must be `SheetsBack` when its text is `PromptPag1e3`, and
                            // `SheetBack` for any other text. Example: in mode 3 with sides 1,
                            // `inserisci22` comes before `WPag1`, so if it is a `Fogli` step it
                            // must carry `NextCard`.
                            EXPECT_EQ(p.fogli, !pagine                ? Prompt::NextCard
                                               : p.testo == PromptPag1e3 ? Prompt::SheetsBack
                                                                         : Prompt::SheetBack)
                                << p.testo.toStdString();
                        }
                    }
                }
}

TEST(PrintModes, OtherTermKindsAndModes)
{
    // A term kind other than the two: modes 0 and 1 print only the cover, mode 3 ends with WPag4T.
    EXPECT_EQ(passi(SequenzaModalita(0, 0, "trimestre", 1)), QStringList{"P:WPag1"});
    EXPECT_EQ(passi(SequenzaModalita(1, 1, "", 2)), QStringList{"P:WPag1"});
    // `pagine()` gives page names without the "P:" tag.
    EXPECT_EQ(SequenzaModalita(3, 0, "X", 2).pagine().last(), "WPag4T");
    // Mode 9 and modes outside 0 to 15 print nothing.
    for (int modo : {9, -1, 16})
        EXPECT_TRUE(SequenzaModalita(modo, 0, "QUADRIMESTRE", 1).passi.isEmpty());
    // Pages are listed once each, in order.
    EXPECT_EQ(SequenzaModalita(3, 1, "QUADRIMESTRE", 2).pagine(),
              (QStringList{"WPag1", "A4Pag3W", "A4Pag2W", "WPag4Q"}));
}

TEST(PrintModes, OfferedOnlyWhenEveryPageIsBuilt)
{
    // Starts with no page registered, so at first no mode may be offered.
    PagineStampa pagine;
    // Captures `pagine` by reference, so each call sees the pages registered up to then. It scans
    // modes -1 to 16 so that out-of-range modes are checked as well.
    const auto offerte = [&pagine] {
        QSet<QString> r;
        for (int modo = -1; modo <= 16; ++modo)
            for (int lati : Lati)
                for (QChar tipo : {QChar('Q'), QChar('T')})
                    for (int termine = 1; termine <= 3; ++termine)
                        if (ModalitaOfferta(pagine, modo, lati, trimQuad(tipo), termine))
                            r << QStringLiteral("%1/%2/%3/%4").arg(modo).arg(lati).arg(tipo).arg(termine);
        return r;
    };
    // With no pages, every combination is refused, including those whose table row has pages.
    EXPECT_TRUE(offerte().isEmpty());

    // The pages drawn on the printer.
    for (const char *nome : {"A4Pag4", "A3Pag4", "A3Pag4Verticale", "A3Pag1e4", "A3Pag2e3", "A4Pag2", "A4Pag3",
                             "A4Pag1", "A4Pag2_12TQ3T", "A4Pag3_12TQ3T", "A4Pag4_1e2TQe3T", "A3Pag2e3_12TQ3T",
                             "A4Pag2W", "A4Pag3W", "A3Pag2e3W"})
        pagine.registra(nome, [] {});
    // Modes that got at least one offer, taken from the first field of the
    // "modo/lati/tipo/termine" key.
    QSet<int> modi;
    for (const QString &o : offerte())
        modi << o.section('/', 0, 0).toInt();
    // These are the modes whose rows cover sides "0134", kinds "QT" and terms "123". Their pages
    // are all among those just registered.
    EXPECT_EQ(modi, (QSet<int>{2, 5, 6, 7, 8, 10, 13, 14, 15}));
    // Each of the nine modes is offered for every combination: 9 × 4 sides × 2 kinds × 3 terms =
    // 216.
    EXPECT_EQ(offerte().size(), 9 * 4 * 2 * 3);

    // Every page: exactly the combinations of the table that print something.
    for (const Caso &c : tabella())
        for (const QString &p : c.passi)
            if (p.startsWith("P:"))
                pagine.registra(p.mid(2), [] {});
    // The combinations whose row has at least one page, in the same key form as `offerte`.
    QSet<QString> attese;
    for (int modo = 0; modo <= 15; ++modo)
        for (int lati : Lati)
            for (QChar tipo : {QChar('Q'), QChar('T')})
                for (int termine = 1; termine <= 3; ++termine)
                    if (attesi(modo, lati, tipo, termine).join('|').contains("P:"))
                        attese << QStringLiteral("%1/%2/%3/%4").arg(modo).arg(lati).arg(tipo).arg(termine);
    EXPECT_EQ(offerte(), attese);
    // Modes 4, 11 and 12 with sides 0 or 1, and mode 11 on a duplex printer with trimesters, never.
    for (int modo : {4, 11, 12})
        for (int lati : {0, 1})
            EXPECT_FALSE(ModalitaOfferta(pagine, modo, lati, "QUADRIMESTRE", 2));
    // Its only row is a refusal with no page.
    EXPECT_FALSE(ModalitaOfferta(pagine, 11, 4, "TRIMESTRE", 2));
    EXPECT_FALSE(ModalitaOfferta(pagine, 9, 0, "QUADRIMESTRE", 2));
}
