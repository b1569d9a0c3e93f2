/*
 * Checks the printer-page procedures against a recording printer, and the sheet builders that
 * return FoglioDisegnato lists of placed texts and judgements. Each test sets StatoStampa
 * positions and grade lists on the shared model m. It then either runs a page through esegui and
 * reads the recorded documents back with scritte, or calls a Foglio… function directly and
 * compares its voci. On the grade pages, expected positions are the stored values times 2.9, and
 * vicine absorbs the rounding. Refusals and named empty positions are checked through the
 * fixture's collected dialog texts.
 */
#include "print_fixture.h"

#include "platform/db/recordset.h"
#include "platform/printer/recording_device.h"
#include "print/print_loaders.h"
#include "print/printer_pages/cover_pages.h"
#include "print/printer_pages/grade_pages.h"
#include "print/printer_pages/mode_check.h"
#include "print/printer_pages/word_sheets.h"

#include <QDate>

using namespace print;

namespace {

// A drawn text and its position; the defaulted == compares the doubles exactly, so it is used
// where expected positions come out exact, and vicine elsewhere.
struct Scritta {
    QString testo;
    double x;
    double y;
    bool operator==(const Scritta &) const = default;
};

// Lets googletest print a Scritta as ("text", x, y) when an EXPECT_EQ on it fails.
void PrintTo(const Scritta &s, std::ostream *os)
{
    *os << "(\"" << s.testo.toStdString() << "\", " << s.x << ", " << s.y << ")";
}

// Positions compared to a hundredth of a millimetre.
bool vicine(const QList<Scritta> &a, const QList<Scritta> &b)
{
    // Lists of different length never match, so a missing or extra text fails even when the shared
    // prefix agrees.
    if (a.size() != b.size())
        return false;
    // Compares position by position, so the same texts drawn in another order fail.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].testo != b[i].testo || std::abs(a[i].x - b[i].x) > 0.01 || std::abs(a[i].y - b[i].y) > 0.01)
            return false;
    return true;
}

class PrinterPages : public PrintFixture {
protected:
    // stampante is built on dev, which is declared before it and so is already constructed;
    // swapping the two member declarations would hand the printer an unconstructed device.
    PrinterPages() : stampante(dev) {}

    // Runs a page procedure on the recording printer.
    void esegui(void (*pagina)(ContestoPagina &), const QString &giudizio = QString())
    {
        // vuote goes in by address, so empty positions gathered over several esegui calls
        // accumulate in the one fixture member.
        ContestoPagina c{m, s, stampante, giudizio, 0, &vuote};
        pagina(c);
        // Copies back the judgement text the page chose, which can differ from giudizio:
        // JudgementsOfEveryTerm passes "altro" and expects the stored "Secondo".
        Text1 = c.Text1;
    }
    // The texts of the last document, in the order drawn.
    QList<Scritta> scritte(qsizetype documento = -1) const
    {
        QList<Scritta> out;
        // With no document recorded the result is empty instead of indexing an empty list;
        // documento -1 picks the last document.
        if (dev.documents().isEmpty())
            return out;
        const auto &d = documento < 0 ? dev.documents().last() : dev.documents()[documento];
        // All pages of the document are concatenated into one list.
        for (const auto &p : d.pages)
            for (const auto &i : p.texts())
                out.append({i.text, i.x, i.y});
        return out;
    }
    static QList<Scritta> scritte(const FoglioDisegnato &f)
    {
        QList<Scritta> out;
        for (const VoceFoglio &v : f.voci)
            out.append({v.testo, v.x, v.y});
        return out;
    }
    // Every slot becomes "*" first, then the leading slots take valori in order, so rows without a
    // value print "*"; valori must not be longer than a.
    static void riempi(RigheScheda &a, const QStringList &valori)
    {
        a.fill(QStringLiteral("*"));
        for (int i = 0; i < valori.size(); ++i)
            a[i] = valori[i];
    }

    printer::RecordingDevice dev{1, 5};
    printer::Printer stampante;
    StatoStampa s;
    PosizioniVuote vuote;
    QString Text1;
};

} // namespace

TEST_F(PrinterPages, CurrentTermGradesOnTheOwnCard)
{
    s.ColonnaTQPag2 = 50;
    s.ColonnaTQPag3 = 120;
    s.RigheVoti[0] = 30;
    s.RigheVoti[1] = 40;
    s.RigheVoti[2] = 50;
    s.RigheVotiPag3[0] = 30;
    s.RigheVotiPag3[1] = 35;
    s.RigheVotiPag3[2] = 45;
    s.NumRighePag1 = 2;
    riempi(m.VotiP2, {"8", "10"});
    riempi(m.VotiP3, {"Ottimo"});

    // Worked example: column 50 and row 30 give 50 × 2.9 = 145 mm and 30 × 2.9 = 87 mm. Each value
    // is right-aligned to 145 + 18 = 163 mm, so at one millimetre a character "8" starts at 162
    // and "10" at 161.
    esegui(A4Pag2);
    const auto &d = dev.documents();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].setup.paperSize, printer::PaperA4);
    EXPECT_EQ(d[0].setup.orientation, printer::Portrait);
    const auto font = d[0].pages[0].texts()[0].font;
    EXPECT_EQ(font, (printer::Font{"Arial", 10, false}));
    // Rows 0 to 2 print although page 2 has two rows; each value ends 18 mm right of the column.
    EXPECT_TRUE(vicine(scritte(), {{"8", 162, 87}, {"10", 161, 116}, {"*", 162, 145}})) << testing::PrintToString(scritte());

    // Page 3 alone keeps page 2's column and rows.
    esegui(A4Pag3);
    EXPECT_TRUE(vicine(scritte(), {{"Ottimo", 157, 87}, {"*", 162, 116}, {"*", 162, 145}}));

    // The A3 inner side: both pages on one sheet, values on the column line, page 3 on its own.
    stampante.setFontBold(true);
    // Page 2 values sit on 145 mm with no right-align offset; page 3's column is 120 × 2.9 = 348,
    // and its rows 35 and 45 give 101.5 and 130.5 mm.
    esegui(A3Pag2e3);
    ASSERT_EQ(dev.documents().size(), 3);
    EXPECT_EQ(dev.documents()[2].setup.paperSize, printer::PaperA3);
    EXPECT_EQ(dev.documents()[2].setup.orientation, printer::Landscape);
    EXPECT_EQ(dev.documents()[2].pages[0].texts()[0].font.size, 12);
    EXPECT_TRUE(vicine(scritte(), {{"8", 145, 87}, {"10", 145, 116}, {"*", 145, 145},
                                   {"Ottimo", 348, 87}, {"*", 348, 101.5}, {"*", 348, 130.5}}));
    // No stored position was null, so nothing was named.
    EXPECT_TRUE(vuote.campi().isEmpty());
}

TEST_F(PrinterPages, AnEmptyPositionLeavesItsValueOutAndIsNamed)
{
    s.ColonnaTQPag2 = 50;
    s.ColonnaTQPag3 = 120;
    for (int i = 0; i < 10; ++i)
        s.RigheVoti[i] = s.RigheVotiPag3[i] = 30 + 10 * i;
    // A null row position: only that row's value on page 2 is dropped, while page 3 at the same
    // index still prints.
    s.RigheVoti[3] = QVariant();
    s.NumRighePag1 = 5;
    riempi(m.VotiP2, {"1", "2", "3", "4", "5"});
    riempi(m.VotiP3, {"6", "7", "8", "9", "0"});
    esegui(A3Pag2e3);
    QStringList testi;
    for (const Scritta &x : scritte())
        testi << x.testo;
    // "4", the value at index 3, is the only one missing.
    EXPECT_EQ(testi, (QStringList{"1", "2", "3", "5", "6", "7", "8", "9", "0"}));
    esegui(A4Pag2);
    // vuote is shared by the A3 and A4 runs, yet riga13 is listed once.
    EXPECT_EQ(vuote.campi(), QStringList{"riga13"});

    dialogs->clear();
    // avvisa reports the named positions in one dialog; the second call shows nothing more.
    vuote.avvisa(m);
    EXPECT_EQ(dialogs->texts(), QStringList{TestoPosizioniVuote({"riga13"})});
    EXPECT_TRUE(dialogs->texts().first().contains("riga13"));
    vuote.avvisa(m);
    EXPECT_EQ(dialogs->texts().size(), 1);
}

TEST_F(PrinterPages, EveryTermSoFarOnTheA4Pages)
{
    // Trimesters, term 3: the worked examples of pages 2 and 3.
    m.TrimQuad = "TRIMESTRE";
    m.NrTriQua = 3;
    for (int k = 0; k < 6; ++k)
        s.ColonneVoti[k] = QList<double>{40, 55, 70, 110, 125, 140}[k];
    s.ColonnaTQPag2 = 70;
    s.ColonnaTQPag3 = 140;
    s.RigheVoti[0] = s.RigheVotiPag3[0] = 30;
    s.RigheVoti[1] = s.RigheVotiPag3[1] = 36;
    s.RigheVoti[2] = s.RigheVotiPag3[2] = 40;
    s.NumRighePag1 = 2;
    riempi(m.VotiP2, {"9", "8"});
    riempi(m.Voti1P2, {"7", "6"});
    riempi(m.Voti2P2, {"5", "4"});
    riempi(m.VotiP3, {"a"});
    riempi(m.Voti1P3, {"b"});
    riempi(m.Voti2P3, {"c"});
    // Worked example: "9", the current term, sits at ColonnaTQPag2, 70 × 2.9 = 203; "7" at 40 ×
    // 2.9 = 116 and "5" at 55 × 2.9 = 159.5; row 36 gives 104.4. No right-align offset here.
    EXPECT_TRUE(vicine(scritte(FoglioA4Pag2_12TQ3T(m, s)),
                       {{"9", 203, 87}, {"7", 116, 87}, {"5", 159.5, 87},
                        {"8", 203, 104.4}, {"6", 116, 104.4}, {"4", 159.5, 104.4},
                        {"*", 203, 116}, {"*", 116, 116}, {"*", 159.5, 116}}));
    const auto pag3 = scritte(FoglioA4Pag3_12TQ3T(m, s));
    ASSERT_EQ(pag3.size(), 9);
    // Page 3 x values are the column times 2.9 less 210: 140 gives 196, 110 gives 109, 125 gives
    // 152.5.
    EXPECT_TRUE(vicine(pag3.mid(0, 3), {{"a", 196, 87}, {"b", 109, 87}, {"c", 152.5, 87}}));

    // Trimesters in term 2 and quadrimesters: two columns, page 3 of the quadrimesters moved too.
    m.NrTriQua = 2;
    s.ColonnaTQPag2 = 55;
    s.ColonnaTQPag3 = 125;
    s.NumRighePag1 = 7;
    for (int i = 3; i < 10; ++i)
        s.RigheVoti[i] = s.RigheVotiPag3[i] = 40 + 10 * i;
    // Seven rows of two values give 14 entries.
    EXPECT_EQ(FoglioA4Pag2_12TQ3T(m, s).voci.size(), 14);
    m.TrimQuad = "QUADRIMESTRE";
    // Quadrimesters read page 3's earlier term from entry 2 instead of 3: 100 × 2.9 − 210 = 80.
    s.ColonneVoti[2] = 100;
    const auto q3 = scritte(FoglioA4Pag3_12TQ3T(m, s));
    ASSERT_EQ(q3.size(), 14);
    EXPECT_TRUE(vicine(q3.mid(0, 2), {{"a", 125 * 2.9 - 210, 87}, {"b", 80, 87}}));
    // Another spelling of the term kind prints nothing, but the page is still set up.
    m.TrimQuad = "Quadrimestre";
    EXPECT_TRUE(FoglioA4Pag2_12TQ3T(m, s).voci.isEmpty());
}

TEST_F(PrinterPages, EveryTermSoFarOnTheA3InnerSide)
{
    // Stored rows rounded by the loader on page 3 only.
    scriviLayout("numrighepag1", 10);
    // Page 2 keeps 35.5 and 34.5 as they are (102.95 and 100.05 mm), while page 3 gets them
    // rounded to 36 and 34, halves going to the even neighbour: 104.4 and 98.6 mm.
    scriviLayout("riga10", 35.5);
    scriviLayout("riga11", 34.5);
    scriviLayout("riga20", 35.5);
    scriviLayout("riga21", 34.5);
    m.NrTriQua = 2;
    CaricaOpzVoti(m, s);
    riempi(m.VotiP2, {});
    riempi(m.Voti1P2, {});
    riempi(m.VotiP3, {});
    riempi(m.Voti1P3, {});
    const FoglioDisegnato f = FoglioA3Pag2e3_12TQ3T(m, s);
    // Forty entries, two per row: page 2's come first and page 3's start at index 20.
    ASSERT_EQ(f.voci.size(), 40);
    EXPECT_NEAR(f.voci[0].y, 102.95, 0.001);
    EXPECT_NEAR(f.voci[2].y, 100.05, 0.001);
    EXPECT_NEAR(f.voci[20].y, 104.4, 0.001);
    EXPECT_NEAR(f.voci[22].y, 98.6, 0.001);
    // col1, col0 on page 2; col3 rounded, col2 on page 3.
    EXPECT_NEAR(f.voci[0].x, 50 * 2.9, 0.001);
    EXPECT_NEAR(f.voci[1].x, 30 * 2.9, 0.001);
    EXPECT_NEAR(f.voci[20].x, 122 * 2.9, 0.001);
    EXPECT_NEAR(f.voci[21].x, 102 * 2.9, 0.001);

    m.TrimQuad = "TRIMESTRE";
    m.NrTriQua = 3;
    CaricaOpzVoti(m, s);
    riempi(m.Voti2P2, {});
    riempi(m.Voti2P3, {});
    // A third term adds a value per row on each page: 60 entries.
    EXPECT_EQ(FoglioA3Pag2e3_12TQ3T(m, s).voci.size(), 60);
}

TEST_F(PrinterPages, AllTermsPagesRefuseTheFirstTerm)
{
    m.NrTriQua = 1;
    // Each all-terms page runs in turn; clearing the dialogs first makes each show exactly its own
    // refusal.
    for (auto pagina : {A4Pag2_12TQ3T, A4Pag3_12TQ3T, A3Pag2e3_12TQ3T}) {
        dialogs->clear();
        esegui(pagina);
        EXPECT_EQ(dialogs->texts(), QStringList{TestoNonSeiNelSecondoPeriodo});
    }
    // Refused pages record no document and leave none open.
    EXPECT_TRUE(dev.documents().isEmpty());
    EXPECT_FALSE(stampante.documentOpen());
}

TEST_F(PrinterPages, SharedSplitOfTheWordGradePages)
{
    struct Caso {
        QVariant p1, p2;
        DivisioneRighe atteso;
    };
    // Worked cases: 4 and 3 give 6, 4, 3; 12 and 2 give 10, 10, 2; two nulls give 6, 0, 0.
    const Caso casi[] = {
        {6, 6, {6, 6, 6}},  {6, 5, {6, 6, 5}},    {7, 4, {7, 7, 4}},     {4, 3, {6, 4, 3}},
        {10, 9, {10, 10, 9}}, {10, 10, {10, 10, 10}}, {QVariant(), QVariant(), {6, 0, 0}}, {12, 2, {10, 10, 2}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(DividiRighe(c.p1, c.p2), c.atteso) << c.p1.toString().toStdString() << "+" << c.p2.toString().toStdString();

    // PosRigheWord gives the row heights for a sheet of the given row count; they are not evenly
    // spaced (76 to 156 over three rows, 156 to 206 over two).
    const auto nove = PosRigheWord(9);
    EXPECT_EQ(nove[1], 76);
    EXPECT_EQ(nove[4], 156);
    EXPECT_EQ(nove[6], 206);
    EXPECT_EQ(PosRigheWord(10)[0], 47);
    EXPECT_EQ(PosRigheWord(7)[6], 248);
    EXPECT_EQ(PosRigheWord(6)[5], 240);
    EXPECT_EQ(PosRigheWord(8)[7], 260);
}

TEST_F(PrinterPages, GradesOnSheetsPrintedFromTheWordModel)
{
    m.TrimQuad = "QUADRIMESTRE";
    m.NrTriQua = 2;
    scriviLayout("numrighepag1", 9);
    scriviLayout("numrighepag2", 8);
    riempi(m.VotiP2, {"8", "10", "7", "6", "5", "4", "9"});
    riempi(m.VotiP3, {"Buono"});
    stampante.setFontName("Arial");
    // Nine values print, seven given and two "*", each ending at 160 mm: "8" starts at 159, "10"
    // at 158.
    esegui(A4Pag2W);
    const auto pag2 = scritte();
    ASSERT_EQ(pag2.size(), 9);
    EXPECT_EQ(pag2[0], (Scritta{"8", 159, 50}));
    EXPECT_EQ(pag2[1], (Scritta{"10", 158, 76}));
    EXPECT_EQ(pag2[6], (Scritta{"9", 159, 206}));
    // The page draws in its own Times New Roman 12 bold, whatever font the run had.
    EXPECT_EQ(dev.documents()[0].pages[0].texts()[0].font, (printer::Font{"Times New Roman", 12, true}));
    // The run's font is given back.
    EXPECT_EQ(stampante.fontName(), "Arial");
    EXPECT_FALSE(stampante.fontBold());

    // Page 3 fills its own rows only, at the same heights.
    esegui(A4Pag3W);
    const auto pag3 = scritte();
    ASSERT_EQ(pag3.size(), 8);
    EXPECT_EQ(pag3[0], (Scritta{"Buono", 155, 50}));
    // Page 3's last row lies at 236 mm, with "*" ending at 160 like the page 2 values.
    EXPECT_EQ(pag3[7], (Scritta{"*", 159, 236}));

    // Seven rows on page 2 and four on page 3: seven-row sheets, four values on page 3.
    scriviLayout("numrighepag1", 7);
    scriviLayout("numrighepag2", 4);
    // The seventh entry's y is PosRigheWord(7)[6], 248. The eighth is page 3's first, at 351 + 18
    // − 5 = 364, so "Buono" ends at 369.
    const FoglioDisegnato a3 = FoglioA3Pag2e3W(m);
    ASSERT_EQ(a3.voci.size(), 11);
    EXPECT_EQ(a3.voci[6].y, 248);
    EXPECT_EQ(scritte(a3)[7], (Scritta{"Buono", 351 + 18 - 5, 50}));
    EXPECT_EQ(a3.carta, printer::PaperA3);

    // Trimesters, term 3: "*" at 372 on the A3 page 3, 162 on page 2.
    m.TrimQuad = "TRIMESTRE";
    // Trimester term 3 ends page 3's "*" at 373. In term 2, page 2's values end at 118 and page
    // 3's at 328.
    m.NrTriQua = 3;
    riempi(m.VotiP3, {});
    const auto t3 = scritte(FoglioA3Pag2e3W(m));
    EXPECT_EQ(t3[7], (Scritta{"*", 372, 50}));
    m.NrTriQua = 2;
    EXPECT_EQ(scritte(FoglioA4Pag2W(m))[0], (Scritta{"8", 117, 50}));
    EXPECT_EQ(scritte(FoglioA3Pag2e3W(m))[7], (Scritta{"*", 327, 50}));
}

TEST_F(PrinterPages, ModeCheckAgainstTheTerm)
{
    // Every mode 0–15 against terms 1–3: modes 0 and 4 are refused after term 1, modes 1, 3, 11,
    // 12, 14 and 15 in term 1, the others never.
    for (int modo = 0; modo <= 15; ++modo)
        for (int termine = 1; termine <= 3; ++termine) {
            std::optional<QString> atteso;
            if ((modo == 0 || modo == 4) && termine > 1)
                atteso = TestoModalitaPrimoPeriodo;
            if (QList<int>{1, 3, 11, 12, 14, 15}.contains(modo) && termine == 1)
                atteso = TestoModalitaPeriodiSuccessivi;
            EXPECT_EQ(RifiutoModalitaStampa(modo, termine), atteso) << modo << " " << termine;

            dialogs->clear();
            m.ModalitaStampa = qint16(modo);
            m.NrTriQua = qint16(termine);
            m.FlagComune = false;
            // ControllaModalitaStampa returns true exactly when RifiutoModalitaStampa gives no
            // text, and shows that text as its only dialog.
            EXPECT_EQ(ControllaModalitaStampa(m), !atteso.has_value());
            // The shared flag belongs to the windows that set it: the check leaves it alone.
            EXPECT_FALSE(m.FlagComune);
            EXPECT_EQ(dialogs->texts(), atteso ? QStringList{*atteso} : QStringList{});
        }
    EXPECT_EQ(TestoModalitaPrimoPeriodo,
              "La modalità di stampa attualmente selezionata NON è adeguata (è propria del 1° T/Q); vai al menù "
              "'Opzioni STAMPA' --> 'Modalità di stampa' e modifica la scelta");
    // A FlagComune already set stays set after an accepted check.
    m.ModalitaStampa = 13;
    m.FlagComune = true;
    EXPECT_TRUE(ControllaModalitaStampa(m));
    EXPECT_TRUE(m.FlagComune);
}

TEST_F(PrinterPages, AdmissionSentences)
{
    const QString P = "Scuola Primaria", S = "Scuola Secondaria di I grado";
    struct Caso {
        QString ammesso, sesso, grado;
        int classe;
        std::optional<QString> frase;
    };
    // Only exact "si" and "no" give a sentence; "Si" and "" give none. Only "F" gives the feminine
    // forms. Primary class 5 leads to the secondary school's first class and secondary class 3 to
    // the exam; the other cases go to class + 1.
    const Caso casi[] = {
        {"si", "F", P, 2, "Rossi Ada è stata ammessa alla classe 3"},
        {"si", "M", P, 2, "Rossi Ada è stato ammesso alla classe 3"},
        {"no", "F", P, 2, "Rossi Ada non è stata ammessa alla classe 3"},
        {"no", "", P, 2, "Rossi Ada non è stato ammesso alla classe 3"},
        {"si", "F", P, 5, "Rossi Ada è stata ammessa alla classe prima della Scuola Secondaria di I grado"},
        {"no", "M", P, 5, "Rossi Ada non è stato ammesso alla classe prima della Scuola Secondaria di I grado"},
        {"si", "F", S, 3, "Rossi Ada è stata ammessa all'esame di Licenza "},
        {"no", "M", S, 3, "Rossi Ada non è stato ammesso all'esame di Licenza "},
        {"si", "M", S, 2, "Rossi Ada è stato ammesso alla classe 3"},
        {"si", "F", P, 3, "Rossi Ada è stata ammessa alla classe 4"},
        {"Si", "F", P, 3, std::nullopt},
        {"", "F", P, 3, std::nullopt},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FraseAmmissione("Rossi Ada", c.ammesso, c.sesso, c.grado, c.classe), c.frase)
            << c.ammesso.toStdString() << c.sesso.toStdString() << c.classe;
}

TEST_F(PrinterPages, CoverItemsWhereTheEditorPutsThem)
{
    creaClasseStampa({{{"cognome", "Rossi"}, {"nome", "Ada"}, {"sex", "F"}, {"giudizio", "Brava"},
                       {"anno", "2008_09"}, {"classe", 2}, {"sezione", "B"}, {"natoa", "Lecce"},
                       {"data_nascita", QDate(2000, 3, 4)}, {"quadrimestre", 2}}});
    apriTermine(2);
    m.NomeAlunno = "Rossi Ada";
    m.AnnoCorso = 2;
    m.StampaAmmesso = "si";
    const auto testi = [](const FoglioDisegnato &f) {
        QStringList t;
        for (const VoceFoglio &v : f.voci)
            t << v.testo;
        return t;
    };
    // The sheet's texts in drawing order, with the admission sentence last because term 2 and "si"
    // are set.
    FoglioDisegnato a3 = FoglioA3Pag1e4(m, s, "x", 0);
    EXPECT_EQ(testi(a3), (QStringList{"ISTITUTO COMPRENSIVO SCUOLA DI ESEMPIO", "Città (PROV) da inserire",
                                      "SCUOLA DI ESEMPIO", "Indirizzo da inserire (via, CAP e città)", "2008 - 2009",
                                      "Rossi Ada", "04/03/2000", "Lecce", "2", "B",
                                      "Rossi Ada è stata ammessa alla classe 3"}));
    // istsin 367, istal 734: 239 mm and 58 mm on the A3 sheet, 29 mm from the left on A4.
    EXPECT_NEAR(a3.voci[0].x, 239, 0.001);
    EXPECT_NEAR(a3.voci[0].y, 58, 0.001);
    // The A3 x is the A4 one plus 210: 29 + 210 = 239.
    EXPECT_NEAR(FoglioA4Pag1(m).voci[0].x, 29, 0.001);

    // Switched off, at the left edge, without a value: nothing at its place, the rest prints.
    scriviStampa("gradosin", 1);
    scriviStampa("istsin", 0);
    scriviStampa("promosin", 1);
    m.RstAlunni->edit();
    m.RstAlunni->setValue("natoa", QVariant());
    m.RstAlunni->setValue("data_nascita", QVariant());
    m.RstAlunni->update();
    a3 = FoglioA3Pag1e4(m, s, "x", 0);
    EXPECT_EQ(testi(a3), (QStringList{"ISTITUTO COMPRENSIVO SCUOLA DI ESEMPIO", "Città (PROV) da inserire",
                                      "Indirizzo da inserire (via, CAP e città)", "2008 - 2009", "Rossi Ada", "2",
                                      "B"}));
    // istsin 0 still prints its item, at 0 + 210 on A3.
    EXPECT_EQ(a3.voci[0].x, 210);
    // Switched-off items, an item at the left edge and null stored values are not named as empty
    // positions.
    EXPECT_TRUE(a3.posizioniVuote.isEmpty());

    // Not the final term: no sentence, whatever promosin holds.
    scriviStampa("promosin", 367);
    EXPECT_EQ(testi(FoglioA4Pag1(m)).size(), 8);
    m.NrTriQua = 1;
    EXPECT_EQ(testi(FoglioA4Pag1(m)).size(), 7);
    // An empty position is named.
    scriviStampa("cittaal", QVariant());
    // A null stored position is named, unlike istsin set to 0.
    EXPECT_EQ(FoglioA4Pag1(m).posizioniVuote, QStringList{"cittaal"});
}

TEST_F(PrinterPages, JudgementsOfEveryTerm)
{
    creaClasseStampa({{{"cognome", "Rossi"}, {"nome", "Ada"}, {"giudizio", "Primo"}, {"quadrimestre", 1}},
                      {{"cognome", "Rossi"}, {"nome", "Ada"}, {"giudizio", "Secondo"}, {"quadrimestre", 2}}});
    apriTermine(2);
    m.MargineSin = 20;
    m.MargineDes = 20;
    m.ModalitaStampa = 15;
    scriviStampa("al", 200);
    scriviStampa("al2", 1330);
    ApriMIORST1(m);
    // Mode 15 prints both terms' judgements, the current one at the height from al2: 1330 gives
    // 100, and 1320 below gives 99.
    FoglioDisegnato f = FoglioA3Pag1e4(m, s, "quello del riquadro", 0);
    ASSERT_EQ(f.giudizi.size(), 2);
    EXPECT_EQ(f.giudizi[0].text, "Primo");
    EXPECT_EQ(f.giudizi[0].AltoTesto, 15);
    EXPECT_EQ(f.giudizi[1].text, "Secondo");
    EXPECT_EQ(f.giudizi[1].AltoTesto, 100);
    EXPECT_EQ(f.giudizi[1].MargineSin, 20);
    EXPECT_EQ(f.giudizi[1].DimCarGiudizio, 12);
    scriviStampa("al2", 1320);
    EXPECT_EQ(FoglioA3Pag1e4(m, s, "", 0).giudizi[1].AltoTesto, 99);

    // Mode 5: the judgement box's text at the current area only.
    m.ModalitaStampa = 5;
    s.AltoTesto = 125;
    // Mode 5 uses the passed text and s.AltoTesto in place of stored judgements.
    f = FoglioA3Pag1e4(m, s, "quello del riquadro", 0);
    ASSERT_EQ(f.giudizi.size(), 1);
    EXPECT_EQ(f.giudizi[0].text, "quello del riquadro");
    EXPECT_EQ(f.giudizi[0].AltoTesto, 125);

    // A Null earlier judgement prints nothing there; a row missing after OK prints "*".
    m.RstPrimoTQ->edit();
    m.RstPrimoTQ->setValue("giudizio", QVariant());
    m.RstPrimoTQ->update();
    // ApriMIORST1 runs again after the earlier term's row is edited, before the sheet is built.
    ApriMIORST1(m);
    f = FoglioA4Pag4_1e2TQe3T(m, 0);
    ASSERT_EQ(f.giudizi.size(), 1);
    EXPECT_EQ(f.giudizi[0].text, "Secondo");
    // With the earlier row marked missing but accepted, "*" takes its place.
    m.AssenteTQ1 = RigaMancanteProsegui;
    f = FoglioA4Pag4_1e2TQe3T(m, 0);
    ASSERT_EQ(f.giudizi.size(), 2);
    EXPECT_EQ(f.giudizi[0].text, "*");

    // The page then shows the current term's stored judgement.
    m.ModalitaStampa = 15;
    m.AssenteTQ1 = RigaPresente;
    // The page replaces the passed "altro" with the stored current judgement and writes its height
    // back into s.AltoTesto: 99, from al2 1320.
    esegui(A3Pag1e4, "altro");
    EXPECT_EQ(Text1, "Secondo");
    EXPECT_EQ(s.AltoTesto, 99);
    ASSERT_EQ(dev.documents().size(), 1);
    EXPECT_EQ(dev.documents()[0].setup.paperSize, printer::PaperA3);
}

TEST_F(PrinterPages, JudgementOnlyPagesAreTheSameOnA3)
{
    m.MargineSin = 20;
    m.MargineDes = 48;
    s.AltoTesto = 148;
    // Thirty words, 209 characters once trimmed: more than one line on either paper.
    const QString testo = QString("parola ").repeated(30).trimmed();
    m.ModalitaStampa = 7;
    esegui(A3Pag4, testo);
    m.ModalitaStampa = 8;
    esegui(A3Pag4Verticale, testo);
    m.ModalitaStampa = 2;
    esegui(A4Pag4, testo);
    ASSERT_EQ(dev.documents().size(), 3);
    // Modes 7 and 8 record identical texts and positions.
    EXPECT_EQ(scritte(0), scritte(1));
    EXPECT_EQ(dev.documents()[0].setup.paperSize, printer::PaperA3);
    EXPECT_EQ(dev.documents()[2].setup.paperSize, printer::PaperA4);
    // Mode 7's lines use half of (420 − 20 − 48) mm, mode 2's the whole of 210 − 20 − 48 (1 mm a
    // character here).
    EXPECT_EQ(scritte(0).first().testo.size(), 175);
    EXPECT_EQ(scritte(2).first().testo.size(), 140);
    EXPECT_EQ(scritte(0).size(), 2);
    EXPECT_EQ(scritte(2).size(), 2);
    // The first line starts at AltoTesto 148 and at MargineSin 20.
    EXPECT_EQ(scritte(0).first().y, 148);
    EXPECT_EQ(scritte(0).first().x, 20);
}

// A judgement whose text runs below the paper's edge, or into the next judgement down the sheet,
// is named; every sheet prints all its lines as before, wherever they fall (1 mm a character, 5 mm
// a line, A4 portrait: 297 mm).
TEST_F(PrinterPages, AJudgementPastItsRoomIsNamedAndPrintsAsBefore)
{
    // righe(n) joins n "riga" lines with newlines, so n lines of 5 mm each.
    const auto righe = [](int n) { return QStringList(n, QStringLiteral("riga")).join('\n'); };
    struct Giudizio {
        QString testo;
        double alto;
    };
    struct Caso {
        const char *cosa;
        QList<Giudizio> giudizi;
        QStringList nominati;
        int scritte;
    };
    // Worked case: ten lines from 100 mm reach 100 + 10 × 5 = 150, so a next judgement at 140 is
    // overlapped and one at 150 is not; one above, at 20, sets no bound.
    const Caso casi[] = {
        {"fits", {{"uno due", 100}}, {}, 1},
        {"its last line ends on the edge", {{righe(39), 100}}, {}, 39},
        {"one line more runs off the paper", {{righe(40), 100}}, {righe(40)}, 40},
        {"empty lines past the edge are no text", {{righe(39) + "\n\n\n", 100}}, {}, 42},
        {"into the next judgement", {{righe(10), 100}, {"dopo", 140}}, {righe(10)}, 11},
        {"up to the next judgement", {{righe(10), 100}, {"dopo", 150}}, {}, 11},
        {"the next judgement above does not bound it", {{righe(10), 100}, {"prima", 20}}, {}, 11},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        FoglioDisegnato f;
        for (const Giudizio &g : c.giudizi) {
            PrintTextInput in;
            in.text = g.testo;
            in.AltoTesto = g.alto;
            in.MargineSin = 20;
            in.MargineDes = 20;
            f.giudizi << in;
        }
        // DisegnaFoglio returns the texts of the named judgements and still draws every line,
        // trailing empty lines included, which is how 39 lines plus three empty ones give 42.
        EXPECT_EQ(DisegnaFoglio(stampante, f), c.nominati);
        // scritte() reads the last recorded document, the one this case drew.
        EXPECT_EQ(scritte().size(), c.scritte);
    }
}
