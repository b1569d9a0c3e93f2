#include "print_fixture.h"
#include "grades/sheet_model.h"
#include "platform/db/recordset.h"
#include "print/certificates/righe_attestato.h"
#include "print/certificates/righe_trimestri.h"

namespace {

// A sheet whose first `usate` rows hold "M<j>" graded "v<j>", with the earlier terms' slots
// "p<j>" and "s<j>" in all 21 slots, those past the sheet's rows included.
struct Righe {
    FoglioVoti foglio;
    RigheFoglio tq1, tq2;
    explicit Righe(int usate)
    {
        for (int j = 0; j < usate; ++j)
            foglio.righe[j] = {QStringLiteral("M%1").arg(j), QStringLiteral("v%1").arg(j), true, false};
        foglio.righeUsate = usate;
        for (int j = 0; j < 21; ++j) {
            tq1[j] = QStringLiteral("p%1").arg(j);
            tq2[j] = QStringLiteral("s%1").arg(j);
        }
    }
};

QStringList riga(const print::Segnalibri &s, int j)
{
    QStringList celle;
    for (const QString &nome : {QStringLiteral("a%1a").arg(10 + 2 * j), QStringLiteral("a%1").arg(11 + 2 * j),
                                QStringLiteral("a%1sec").arg(11 + 2 * j), QStringLiteral("a%1tri").arg(11 + 2 * j)}) {
        celle << ValoreScritto(s, nome).toString();
    }
    return celle;
}

} // namespace

TEST(RigheTrimestri, EachTermTakesItsColumnsFromItsSources)
{
    const Righe r(13);
    const struct {
        qint16 termine;
        QStringList prima;
    } casi[] = {
        {1, {"M0", "v0", "", ""}},
        {2, {"M0", "p0", "v0", ""}},
        {3, {"M0", "p0", "s0", "v0"}},
    };
    for (const auto &c : casi) {
        const print::Segnalibri s = print::SegnalibriRigheTrimestri(r.foglio, r.tq1, r.tq2, c.termine, 13, 21);
        EXPECT_EQ(s.size(), 84) << c.termine;
        EXPECT_EQ(riga(s, 0), c.prima) << c.termine;
        EXPECT_EQ(riga(s, 12).first(), QStringLiteral("M12")) << c.termine;
        EXPECT_EQ(s.first().first, QStringLiteral("a10a"));
        EXPECT_EQ(s.last().first, QStringLiteral("a51tri"));
    }
    EXPECT_TRUE(print::SegnalibriRigheTrimestri(r.foglio, r.tq1, r.tq2, 0, 13, 21).isEmpty());
    EXPECT_TRUE(print::SegnalibriRigheTrimestri(r.foglio, r.tq1, r.tq2, 4, 13, 21).isEmpty());
}

// A row is filled only within the certificate's count and the sheet's rows in use; the rest are
// empty in every cell, stale earlier-term slots included.
TEST(RigheTrimestri, RowsPastTheCountOrTheSheetAreEmpty)
{
    const QStringList vuota = {"", "", "", ""};
    const struct {
        int usate, righeAttestato, righeModello;
        int ultimaPiena; // -1: none
        int scritte;
    } casi[] = {
        {13, 12, 21, 11, 84},  // the religion row of a layout without it
        {13, 13, 21, 12, 84},  // the religion row printed
        {9, 9, 21, 8, 84},     // fewer rows than the template's always-written ones
        {9, 10, 21, 8, 84},    // a count past the sheet's rows
        {20, 21, 18, 17, 72},  // a primary template ends at row 18
        {21, 21, 21, 20, 84},
        {0, 0, 18, -1, 72},
    };
    for (const auto &c : casi) {
        const Righe r(c.usate);
        const print::Segnalibri s = print::SegnalibriRigheTrimestri(r.foglio, r.tq1, r.tq2, 3, c.righeAttestato, c.righeModello);
        EXPECT_EQ(s.size(), c.scritte) << c.usate << " " << c.righeAttestato;
        if (c.ultimaPiena >= 0) {
            const int j = c.ultimaPiena;
            EXPECT_EQ(riga(s, j), QStringList({QStringLiteral("M%1").arg(j), QStringLiteral("p%1").arg(j),
                                               QStringLiteral("s%1").arg(j), QStringLiteral("v%1").arg(j)}))
                << c.usate << " " << c.righeAttestato;
        }
        for (int j = c.ultimaPiena + 1; j < c.righeModello; ++j)
            EXPECT_EQ(riga(s, j), vuota) << c.usate << " " << c.righeAttestato << " row " << j;
    }
}

class RigheAttestatoTrimestri : public SharedStateTest {};

// The layouts with the religion grade of the trimester certificates: 0 on one page, 4 on two
// sides, 2 on two sheets.
TEST_F(RigheAttestatoTrimestri, OneMoreRowForReligionOutsideTheLayoutWhenTheLayoutPrintsIt)
{
    // One pupil per religion choice, by surname.
    creaClasse(m, QStringLiteral("3A_2008_09_Sede"),
               {{{"cognome", "Si"}, {"quadrimestre", 3}, {"econ", "sì"}},
                {{"cognome", "Alt"}, {"quadrimestre", 3}, {"econ", "AAIRC"}},
                {{"cognome", "No"}, {"quadrimestre", 3}, {"econ", "no"}},
                {{"cognome", "Vuoto"}, {"quadrimestre", 3}}});
    m.NrRigheVoti = 12;
    const struct {
        const char *religio;
        qint16 scelta, conReligione;
        const char *cognome;
        int righe;
    } casi[] = {
        {"no", 0, 0, "Si", 13}, {"no", 0, 0, "Alt", 13}, {"no", 0, 0, "No", 12}, {"no", 0, 0, "Vuoto", 12},
        {"no", 1, 0, "Si", 12}, {"si", 0, 0, "Si", 12},  {"no", 4, 4, "Si", 13}, {"no", 5, 4, "Si", 12},
        {"no", 2, 2, "Alt", 13}, {"no", 3, 2, "Alt", 12},
    };
    for (const auto &c : casi) {
        m.RstAlunni = m.DBValutazioni->openRecordset(
            QStringLiteral("SELECT * FROM [3A_2008_09_Sede] WHERE cognome = '%1'").arg(QLatin1String(c.cognome)));
        m.Religio = QString::fromLatin1(c.religio);
        m.SceltaAttestato = c.scelta;
        EXPECT_EQ(print::RigheDaStampare(m, c.conReligione), c.righe) << c.religio << " " << c.scelta << " " << c.cognome;
    }
}
