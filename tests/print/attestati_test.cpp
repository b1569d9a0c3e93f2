/*
 * Checks the bookmark values that the two-term (quadrimestre) certificate printers write into Word
 * templates. The test class is built on one male pupil in class 3 who has a term-1 row dated
 * 30/01/2009 and a term-2 row dated 12/06/2009. Each test first calls the fixture's `termine`,
 * then sets fields and recordsets on the shared model `m`, and then calls a print function. The
 * returned bookmark list is read through ValoreScritto, or walked in sequence where the order of
 * bookmarks is part of what is checked.
 */
#include "print_fixture.h"

#include "grades/sheet_model.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "print/certificates/attestati_quadrimestri.h"
#include "print/certificates/righe_attestato.h"

#include <QDate>

namespace {

// A sheet of `usate` rows "M0", "M1"... graded "v0", "v1"...
FoglioVoti foglio(int usate)
{
    // The header's head teacher becomes the one-page closing's aa56, and `giudizio` becomes aa54.
    FoglioVoti f;
    for (int j = 0; j < usate; ++j)
        f.righe[j] = {QStringLiteral("M%1").arg(j), QStringLiteral("v%1").arg(j), true, false};
    f.righeUsate = usate;
    f.giudizio = QStringLiteral("Giudizio sul foglio");
    f.intestazione.alunno = QStringLiteral("Rossi Luca");
    f.intestazione.dirigente = QStringLiteral("Maria Bianchi");
    return f;
}

// SetUp creates the pupil's two rows and turns attendance printing on. It also stores the school
// city, Firenze, which every place-and-date bookmark begins with.
class Attestati : public PrintFixture {
protected:
    void SetUp() override
    {
        creaClasseStampa({{{"cognome", "Rossi"}, {"nome", "Luca"}, {"sex", "M"}, {"classe", 3}, {"econ", "sì"},
                           {"natoa", "Prato"}, {"data_nascita", QDate(1999, 5, 3)}, {"ammesso", "si"},
                           {"data", QDate(2009, 1, 30)}, {"giudizio", "Primo periodo."}},
                          {{"cognome", "Rossi"}, {"nome", "Luca"}, {"sex", "M"}, {"classe", 3}, {"econ", "sì"},
                           {"quadrimestre", 2}, {"ammesso", "si"}, {"data", QDate(2009, 6, 12)},
                           {"giudizio", "Secondo periodo."}}});
        // The city is written through an edit/update cycle on RstScuola, and it is the only place
        // the tests set "Firenze".
        m.RstScuola->edit();
        m.RstScuola->setValue("cittascuola", "Firenze");
        m.RstScuola->update();
        m.NomeAlunno = QStringLiteral("Rossi Luca");
        m.StampaFrequenza = QStringLiteral("si");
    }

    // Fills all 21 term-1 sheet values with "p0" to "p20". A term-2 print with the term-1 row
    // present therefore shows "p<j>" in the first column. It also resets AssenteTQ1 to
    // RigaPresente, which a test may override afterwards.
    void termine(int t)
    {
        apriTermine(t);
        for (int i = 0; i < 21; ++i)
            m.VotiFoglioTQ1[i] = QStringLiteral("p%1").arg(i);
        m.AssenteTQ1 = RigaPresente;
    }
};

} // namespace

// Row j prints only below the count and while the sheet uses it: the religion row the sheet adds
// after the subjects is left out by a layout without religion wherever it falls.
TEST_F(Attestati, OnePageRowsFollowTheCountAndTheSheet)
{
    struct Caso {
        // `stampate` below is how many leading rows must carry their subject and grade; every
        // later row must read empty.
        int materie;   // NrRigheVoti; the sheet adds religion after them
        int scelta;
        QString religio;
        QString econ;
        int stampate;
    };
    const Caso casi[] = {
        {12, UnaPaginaConReligione, "no", "sì", 13},    {12, UnaPaginaSenzaReligione, "no", "sì", 12},
        {8, UnaPaginaSenzaReligione, "no", "sì", 8},     {8, UnaPaginaConReligione, "no", "AAIRC", 9},
        {8, UnaPaginaConReligione, "no", "no", 8},       {8, UnaPaginaConReligione, "si", "sì", 8},
        {20, UnaPaginaConReligione, "no", "sì", 21},
    };
    termine(1);
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.materie).arg(c.scelta).arg(c.religio, c.econ).toStdString());
        m.NrRigheVoti = c.materie;
        m.SceltaAttestato = qint16(c.scelta);
        m.Religio = c.religio;
        m.RstAlunni->edit();
        m.RstAlunni->setValue("econ", c.econ);
        m.RstAlunni->update();
        // The sheet holds the religion row only when Religio is "no" and econ is anything but
        // "no". So {8, ..., "no", "AAIRC"} gives 9 sheet rows, and {8, ..., "si", "sì"} gives 8.
        const int usate = c.materie + (c.religio == "no" && c.econ != "no" ? 1 : 0);
        // The count always comes from RigheDaStampare with UnaPaginaConReligione, so only
        // SceltaAttestato changes it. For {12, UnaPaginaSenzaReligione, "no", "sì"} the count is
        // 12 while the sheet has 13 rows, so row 12 stays blank.
        const print::Segnalibri s =
            print::SegnalibriAttestatoUnaPagina(m, foglio(usate), print::RigheDaStampare(m, UnaPaginaConReligione));
        // Row j uses bookmarks a(10+2j)a and a(11+2j): row 0 is a10a/a11 and row 20 is a50a/a51.
        // All 21 rows are checked, so rows past the count must read as empty.
        for (int j = 0; j < 21; ++j) {
            const bool stampata = j < c.stampate;
            EXPECT_EQ(ValoreScritto(s, QStringLiteral("a%1a").arg(10 + 2 * j)), stampata ? QStringLiteral("M%1").arg(j) : "");
            EXPECT_EQ(ValoreScritto(s, QStringLiteral("a%1").arg(11 + 2 * j)), stampata ? QStringLiteral("v%1").arg(j) : "");
        }
    }
}

// The religion row counts only in the layouts that print it, for a pupil who takes it; the one
// page asks religion to be outside the report card's rows too.
TEST_F(Attestati, RowCountOfEachLayout)
{
    struct Caso {
        int scelta, conReligione;
        QString religio;
        QVariant econ;
        int righe;
    };
    // With 12 subjects the religion row adds one. On one page Religio must also be "no", since
    // "si" gives 12. The two-sided {FronteRetroConReligione, "si", "sì"} still gives 13, while a
    // null econ gives 12.
    const Caso casi[] = {
        {UnaPaginaConReligione, UnaPaginaConReligione, "no", "sì", 13},
        {UnaPaginaConReligione, UnaPaginaConReligione, "si", "sì", 12},
        {UnaPaginaSenzaReligione, UnaPaginaConReligione, "no", "sì", 12},
        {DuePagineConReligione, DuePagineConReligione, "no", "AAIRC", 13},
        {DuePagineConReligione, DuePagineConReligione, "no", "no", 12},
        {DuePagineSenzaReligione, DuePagineConReligione, "no", "sì", 12},
        {FronteRetroConReligione, FronteRetroConReligione, "si", "sì", 13},
        {FronteRetroConReligione, FronteRetroConReligione, "no", QVariant(), 12},
        {FronteRetroSenzaReligione, FronteRetroConReligione, "no", "sì", 12},
    };
    termine(1);
    m.NrRigheVoti = 12;
    for (const Caso &c : casi) {
        m.SceltaAttestato = qint16(c.scelta);
        m.Religio = c.religio;
        m.RstAlunni->edit();
        // `econ` is a QVariant so that one case can store a null value.
        m.RstAlunni->setValue("econ", c.econ);
        m.RstAlunni->update();
        EXPECT_EQ(print::RigheDaStampare(m, c.conReligione), c.righe)
            << c.scelta << " " << c.religio.toStdString() << " " << c.econ.toString().toStdString();
    }
}

TEST_F(Attestati, OnePageHeadingAndClosing)
{
    termine(1);
    m.NrRigheVoti = 2;
    m.SceltaAttestato = UnaPaginaSenzaReligione;
    print::Segnalibri s = print::SegnalibriAttestatoUnaPagina(m, foglio(2), 2);
    QStringList ordine;
    for (const auto &[nome, v] : s)
        ordine << nome;
    // The first 11 bookmarks are the heading. Next come 2 per row for all 21 rows (42 bookmarks),
    // even though NrRigheVoti is 2, and the closing four start at index 53.
    EXPECT_EQ(ordine.mid(0, 11),
              (QStringList{"ab1", "ab2", "ab3", "aa99", "aa4", "a5a", "a6a", "a7b", "aa58", "a8a", "a9a"}));
    EXPECT_EQ(ordine.mid(11 + 42), (QStringList{"aa54", "aa59", "aa56", "aa57"}));
    // The masculine "nato" follows the pupil's sex "M", and the birth date is written as
    // dd/MM/yyyy.
    EXPECT_EQ(ValoreScritto(s, "aa58"), "nato a Prato il 03/05/1999");
    EXPECT_EQ(ValoreScritto(s, "aa54"), "Giudizio sul foglio");
    // The place and date are the city, three blanks, "il", then the date of the term-1 row.
    EXPECT_EQ(ValoreScritto(s, "aa59"), "Firenze   il 30/01/2009");
    EXPECT_EQ(ValoreScritto(s, "aa56"), "Maria Bianchi");
    EXPECT_EQ(ValoreScritto(s, "aa57"), ""); // term 1 closes nothing

    termine(2);
    // In term 2 with StampaFrequenza "no", aa57 joins the admission text to the sentence saying
    // the pupil did NOT reach three quarters attendance.
    m.StampaFrequenza = QStringLiteral("no");
    s = print::SegnalibriAttestatoUnaPagina(m, foglio(2), 2);
    ASSERT_FALSE(m.TestoAmmissione.isEmpty());
    EXPECT_EQ(ValoreScritto(s, "aa57"),
              m.TestoAmmissione + " Ai fini della validità dell’anno, l'alunno NON ha conseguito una frequenza di almeno "
                                  "tre quarti dell’orario annuale personalizzato.");

    // The template is chosen by exact match on the grade text, so a lower-case grade gets no
    // template.
    EXPECT_EQ(print::ModelloAttestatoUnaPagina("Scuola Primaria"), "MOdattestato.doc");
    EXPECT_EQ(print::ModelloAttestatoUnaPagina("Scuola Secondaria di I grado"), "MOdattestatoMEDIE.doc");
    EXPECT_TRUE(print::ModelloAttestatoUnaPagina("scuola primaria").isEmpty());
}

// The grade page: term 1 puts the sheet in the first column, term 2 the term-1 values there and
// the sheet in the second; the primary school stops at row 18 and adds the two judgements.
TEST_F(Attestati, GradePageRowsAndJudgements)
{
    struct Caso {
        int termine;
        QString grado;
        qint16 assente;
        // t1Riga0 and t2Riga0 are row 0's first-column and second-column values.
        QString t1Riga0, t2Riga0;
        QVariant az54, ax55, aa59, aa56;
    };
    // NonScritto marks a bookmark the printer does not write at all, which differs from one
    // written empty.
    const QVariant no = NonScritto;
    const Caso casi[] = {
        {1, "Scuola Primaria", RigaPresente, "v0", "", "Primo periodo.", "", "", "Firenze   il 30/01/2009"},
        {2, "Scuola Primaria", RigaPresente, "p0", "v0", "Primo periodo.", "Secondo periodo.",
         "Firenze   il 12/06/2009", "Firenze   il 30/01/2009"},
        {2, "Scuola Primaria", RigaMancanteProsegui, "*", "v0", "*", "Secondo periodo.", "Firenze   il 12/06/2009", ""},
        {2, "Scuola Secondaria di I grado", RigaPresente, "p0", "v0", no, no, "Firenze   il 12/06/2009",
         "Firenze   il 30/01/2009"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.termine).arg(c.grado).arg(c.assente).toStdString());
        termine(c.termine);
        m.GradoScuola = c.grado;
        m.AssenteTQ1 = c.assente;
        // A missing term-1 row is modelled by querying quadrimestre 9, which matches no row, so
        // RstPrimoTQ is empty. In the primary case this prints "*" for both the first-column grade
        // and the term-1 judgement, and leaves aa56 empty.
        m.RstPrimoTQ = m.DBValutazioni->openRecordset(
            "SELECT * FROM " + db::quoteClassTable(m.NomeClasse) + " WHERE quadrimestre = ?", {c.assente == RigaPresente ? 1 : 9});
        // A 21-row sheet is printed with a count of 12. Each row has three bookmarks: subject,
        // first column and the "sec" second column. That gives 18 rows (54 bookmarks) for primary
        // and 21 rows (63 bookmarks) otherwise.
        const print::Segnalibri s = print::SegnalibriRigheAttestato(m, foglio(21), 12);
        const int righe = c.grado == "Scuola Primaria" ? 18 : 21;
        ASSERT_EQ(s.size(), 3 * righe);
        EXPECT_EQ(ValoreScritto(s, "a10a"), "M0");
        EXPECT_EQ(ValoreScritto(s, "a11"), c.t1Riga0);
        EXPECT_EQ(ValoreScritto(s, "a11sec"), c.t2Riga0);
        // Row 11 is the last row within the count, since 10 + 2*11 = 32.
        EXPECT_EQ(ValoreScritto(s, "a32a"), "M11");
        for (const char *vuoto : {"a34a", "a35", "a35sec"})
            EXPECT_EQ(ValoreScritto(s, vuoto), "") << vuoto; // row 12, past the count
        // az54 and ax55 carry the term-1 and term-2 judgements and are left unwritten outside
        // primary. aa56 holds the term-1 place and date, and aa59 the term-2 one.
        const print::Segnalibri g = print::SegnalibriGiudiziAttestato(m);
        EXPECT_EQ(ValoreScritto(g, "az54"), c.az54);
        EXPECT_EQ(ValoreScritto(g, "ax55"), c.ax55);
        EXPECT_EQ(ValoreScritto(g, "aa59"), c.aa59);
        EXPECT_EQ(ValoreScritto(g, "aa56"), c.aa56);
    }
}

TEST_F(Attestati, FrontOfTheTwoSidedCertificate)
{
    termine(2);
    m.TrimQuad = QStringLiteral("QUADRIMESTRE");
    print::Segnalibri s = print::SegnalibriFronteAttestato(m);
    QStringList ordine;
    for (const auto &[nome, v] : s)
        ordine << nome;
    // Eighteen front bookmarks appear in this fixed order, and zx14 is not among them.
    EXPECT_EQ(ordine, (QStringList{"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "zx11", "zx12",
                                   "zx13", "zx15", "zx16", "zx17", "zx18"}));
    // zx11 is the class number with "^" appended. zx16 is "lì", two blanks, then the date of the
    // term-2 row.
    EXPECT_EQ(ValoreScritto(s, "zx11"), "3^");
    EXPECT_EQ(ValoreScritto(s, "zx16"), "lì  12/06/2009");
    EXPECT_TRUE(ValoreScritto(s, "zx18").toString().startsWith(" Ai fini della validità dell’anno, l'alunno ha"));
    // In term 1 all five closing bookmarks are written empty.
    termine(1);
    s = print::SegnalibriFronteAttestato(m);
    for (const char *vuoto : {"zx13", "zx15", "zx16", "zx17", "zx18"})
        EXPECT_EQ(ValoreScritto(s, vuoto), "") << vuoto;
}
