/*
 * Checks the three-term (trimestre) certificate printers: the judgement blocks, the
 * lower-secondary front and closing, and the cover wording. It also checks that each Word template
 * holds exactly the bookmarks the printers write. The fixture gives one female pupil a row in each
 * trimester. Its `termine` sets both the absence flags and the RstPrimoTQ/RstSecondoTQ recordsets
 * that the printers read for earlier trimesters. Each test calls it first and sets other fields on
 * `m` afterwards, while the template test uses no fixture and parses the .doc files as RTF.
 */
#include "print_fixture.h"

#include "grades/sheet_model.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/word/rtf.h"
#include "print/certificates/attestati_trimestri.h"

#include <QDate>
#include <QFile>

namespace {

// One pupil with a row in each trimester: judgement "G<t>", scrutiny date the 10th of month t.
class AttestatiTrimestri : public PrintFixture {
protected:
    void SetUp() override
    {
        // Trimester t gets judgement "G<t>" and the date 10/t/2009, so its place-and-date text
        // ends in 10/01, 10/02 or 10/03/2009.
        QList<QVariantMap> righe;
        for (int t = 1; t <= 3; ++t)
            righe << QVariantMap{{"cognome", "Rossi"},      {"nome", "Ada"},       {"sex", "F"},
                                 {"quadrimestre", t},       {"classe", 3},         {"sezione", "B"},
                                 {"anno", "2008_09"},       {"natoa", "Prato"},    {"data_nascita", QDate(1999, 5, 3)},
                                 {"ammesso", "si"},         {"giudizio", QStringLiteral("G%1").arg(t)},
                                 {"data", QDate(2009, t, 10)}};
        creaClasseStampa(righe);
        m.RstScuola->edit();
        m.RstScuola->setValue("cittascuola", "Firenze");
        m.RstScuola->update();
        m.NomeAlunno = QStringLiteral("Rossi Ada");
        m.StampaFrequenza = QStringLiteral("si");
    }

    // RstAlunni at term `t`, the earlier rows as the look-ups leave them: a missing one has no row.
    void termine(int t, qint16 assente1 = RigaPresente, qint16 assente2 = RigaPresente)
    {
        apriTermine(t);
        // A present trimester opens its own row. A missing one queries quadrimestre 9, which no
        // row has, so the recordset is empty.
        const auto riga = [&](int q, qint16 assente) {
            return m.DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(m.NomeClasse)
                                                      + " WHERE quadrimestre = ?",
                                                  {assente == RigaPresente ? q : 9});
        };
        // The flags and the recordsets are set together, so each case describes one consistent
        // state of the earlier trimesters.
        m.AssenteTQ1 = assente1;
        m.AssenteTQ2 = assente2;
        m.RstPrimoTQ = riga(1, assente1);
        m.RstSecondoTQ = riga(2, assente2);
    }
};

} // namespace

// Each trimester's block up to the current one, from its row; later ones empty; an earlier
// trimester printed without its row shows "*" and no place and date.
TEST_F(AttestatiTrimestri, JudgementBlocksByTerm)
{
    // Each text is the city, three blanks, "il", then that trimester's row date.
    const QString d1 = "Firenze   il 10/01/2009", d2 = "Firenze   il 10/02/2009", d3 = "Firenze   il 10/03/2009";
    const struct {
        int termine;
        qint16 assente1, assente2;
        QStringList attesi; // az54, aa56, ax55, aa59, ax60, aa61
    } casi[] = {
        {1, RigaPresente, RigaPresente, {"G1", d1, "", "", "", ""}},
        {2, RigaPresente, RigaPresente, {"G1", d1, "G2", d2, "", ""}},
        {2, RigaMancanteProsegui, RigaPresente, {"*", "", "G2", d2, "", ""}},
        {3, RigaPresente, RigaPresente, {"G1", d1, "G2", d2, "G3", d3}},
        {3, RigaPresente, RigaMancanteProsegui, {"G1", d1, "*", "", "G3", d3}},
        {3, RigaMancanteProsegui, RigaMancanteProsegui, {"*", "", "*", "", "G3", d3}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.termine).arg(c.assente1).arg(c.assente2).toStdString());
        termine(c.termine, c.assente1, c.assente2);
        // For example, {3, RigaPresente, RigaMancanteProsegui} yields G1 and d1, then "*" with an
        // empty date for trimester 2, then G3 and d3 from the current row.
        const print::Segnalibri s = print::SegnalibriGiudiziTrimestri(m);
        QStringList nomi, valori;
        for (const auto &[n, v] : s) {
            nomi << n;
            valori << v.toString();
        }
        // The order is fixed: a judgement, then its place and date, for each trimester in turn.
        EXPECT_EQ(nomi, (QStringList{"az54", "aa56", "ax55", "aa59", "ax60", "aa61"}));
        EXPECT_EQ(valori, c.attesi);
    }
}

// The lower-secondary front comes from the sheet's header but for the birth line; the closing
// gives the admission and attendance sentences in the third trimester only.
TEST_F(AttestatiTrimestri, LowerSecondaryFrontAndClosing)
{
    FoglioVoti foglio;
    // The front reorders these fields: aa4 takes the 7th, a5a the 8th and a6a the 6th. The 5th
    // field, the head teacher, appears only in the closing as aa56.
    foglio.intestazione = {"Istituto Comprensivo", "Dante", "Via Roma 1", "Scuola Secondaria di I grado", "Anna Neri",
                           "TRIMESTRE", "2008 - 2009", "3°", "Rossi Ada", "3", "B"};
    termine(3);
    m.GradoScuola = QStringLiteral("Scuola Secondaria di I grado");
    print::Segnalibri s = print::SegnalibriFronteMedieT(m, foglio);
    QStringList nomi, valori;
    for (const auto &[n, v] : s) {
        nomi << n;
        valori << v.toString();
    }
    EXPECT_EQ(nomi, (QStringList{"ab1", "ab2", "ab3", "aa99", "aa4", "a5a", "a6a", "a7b", "aa58", "a8a", "a9a"}));
    // aa58 is built from the pupil's row (female, born in Prato on 03/05/1999) and not from the
    // header.
    EXPECT_EQ(valori, (QStringList{"Istituto Comprensivo", "Dante", "Via Roma 1", "Scuola Secondaria di I grado",
                                   "2008 - 2009", "3°", "TRIMESTRE", "Rossi Ada", "nata a Prato il 03/05/1999", "3",
                                   "B"}));

    m.StampaFrequenza = QStringLiteral("no");
    s = print::SegnalibriChiusuraMedieT(m, foglio);
    // The closing date comes from the third-trimester row.
    EXPECT_EQ(ValoreScritto(s, "aa59"), "Firenze   il 10/03/2009");
    EXPECT_EQ(ValoreScritto(s, "aa56"), "Anna Neri");
    ASSERT_FALSE(m.TestoAmmissione.isEmpty());
    EXPECT_EQ(ValoreScritto(s, "aa57"), m.TestoAmmissione
                                     + " Ai fini della validità dell’anno, l'alunna NON ha conseguito una frequenza di "
                                       "almeno tre quarti dell’orario annuale personalizzato.");
    // Before the third trimester, aa57 is empty.
    termine(2);
    EXPECT_EQ(ValoreScritto(print::SegnalibriChiusuraMedieT(m, foglio), "aa57"), "");
}

// Each template carries exactly the bookmarks its certificate writes.
TEST(ModelliAttestatiTrimestri, CarryTheirBookmarkGroups)
{
    // Each row has four bookmarks: a(10+2j)a, then a(11+2j) and its "sec" and "tri" variants. Row
    // 17, for example, gives a44a, a45, a45sec and a45tri.
    const auto righe = [](int n) {
        QStringList s;
        for (int j = 0; j < n; ++j)
            s << QStringLiteral("a%1a").arg(10 + 2 * j) << QStringLiteral("a%1").arg(11 + 2 * j)
              << QStringLiteral("a%1sec").arg(11 + 2 * j) << QStringLiteral("a%1tri").arg(11 + 2 * j);
        return s;
    };
    const QStringList copertina = {"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "zx11", "zx12"};
    const QStringList giudizi = {"az54", "aa56", "ax55", "aa59", "ax60", "aa61"};
    const QStringList chiusura = {"zx13", "zx15", "zx16", "zx17", "zx18"};
    const struct {
        const char *modello;
        QStringList segnalibri;
    } casi[] = {
        {"MOdattestatoMedieT.doc",
         QStringList{"ab1", "ab2", "ab3", "aa99", "aa4", "a5a", "a6a", "a7b", "aa58", "a8a", "a9a", "aa59", "aa56", "aa57"}
             + righe(21)},
        {"MOdattestatoRV-TrimElem.doc", copertina + giudizi + righe(18) + chiusura},
        {"MOdattestatoTrimPag1.doc", copertina + giudizi},
        {"MOdattestatoTrimPag2.doc", righe(18) + chiusura},
    };
    for (const auto &c : casi) {
        // Templates are read from data/perschedafine under SCHEDE_SOURCE_DIR, which must be
        // defined as a string literal for this to compile.
        QFile file(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/") + QLatin1String(c.modello));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.modello;
        QStringList trovati = word::rtf::bookmarks(file.readAll());
        QStringList attesi = c.segnalibri;
        // Both lists are sorted, so the comparison covers which bookmarks exist and how many, not
        // their order in the document.
        trovati.sort();
        attesi.sort();
        EXPECT_EQ(trovati, attesi) << c.modello;
    }
}

// Only "F" is feminine; a title with two blanks before "Istituto" names no school grade.
TEST_F(AttestatiTrimestri, CoverWordingBySexAndTitle)
{
    termine(1);
    m.GradoScuola = QStringLiteral("Scuola Primaria");
    const struct {
        QVariant sex;
        const char *titolo;
        QStringList attesi; // a4, a7, a10, a20, the birth line's opening
    } casi[] = {
        {"F", "Istituto Comprensivo", {"dell'alunna", "a", "a", "Scuola Primaria", "nata a "}},
        {"f", " istituto", {"dell'alunno", "o", "o", "Scuola Primaria", "nato a "}},
        {QVariant(), "  Istituto", {"dell'alunno", "o", "o", "", "nato a "}},
        {"M", "Istitutore", {"dell'alunno", "o", "o", "", "nato a "}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.titolo);
        m.RstAlunni->edit();
        m.RstAlunni->setValue("sex", c.sex);
        m.RstAlunni->update();
        m.RstScuola->edit();
        m.RstScuola->setValue("titolosc", QString::fromLatin1(c.titolo));
        m.RstScuola->update();
        const print::Segnalibri s = print::SegnalibriCopertinaTrimestri(m);
        // The birth line is taken from the lower-secondary front with an empty sheet. Its first 7
        // characters, "nata a " or "nato a ", show that it follows the same sex rule as the cover.
        EXPECT_EQ((QStringList{ValoreScritto(s, "a4").toString(), ValoreScritto(s, "a7").toString(), ValoreScritto(s, "a10").toString(),
                               ValoreScritto(s, "a20").toString(),
                               ValoreScritto(print::SegnalibriFronteMedieT(m, FoglioVoti()), "aa58").toString().left(7)}),
                  c.attesi);
        // The class number with "^" does not depend on sex or title.
        EXPECT_EQ(ValoreScritto(s, "zx11"), "3^");
    }
}
