/*
 * Tests the grade grid window: ScriviGrid fills a table with one heading row and then one row per
 * pupil of the class recordset. Each test first builds a site with sede and a class with classe
 * from the fixture, then opens the window through m.finestra. The checks cover short forms of
 * grades, the religion column and the values written back to the table, where the close buttons
 * leave the recordset, a landscape print onto a recording device, fitting the screen, and printing
 * through the program's spool into a PDF.
 */
#include "common/programs.h"
#include "common/screens.h"
#include "grades/fgrigliavoti.h"
#include "grades_fixture.h"
#include "platform/db/recordset.h"
#include "platform/printer/recording_device.h"
#include "platform/ui/screen.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Keeps the given fields but always overwrites the identity fields, so every pupil is Anna, class
// 2 section C, term 1, whatever class name the test opens.
QVariantMap alunno(const QString &cognome, QVariantMap campi)
{
    campi["cognome"] = cognome;
    campi["nome"] = "Anna";
    campi["sex"] = "F";
    campi["classe"] = 2;
    campi["sezione"] = "C";
    campi["anno"] = "2008_09";
    campi["quadrimestre"] = 1;
    return campi;
}

QStringList riga(const QTableWidget &g, int r)
{
    QStringList out;
    for (int c = 0; c < g.columnCount(); ++c)
        out << (g.item(r, c) ? g.item(r, c)->text() : QString("<none>"));
    return out;
}

class GradeGridTest : public GradesTest {};

// Traced expectations: Bianchi's AAIRC with "Buono" shows "B*", while Rossi's econ "no" and
// Verdi's missing econ show "*" and store "*" in rel. Words shorten ("Non Sufficiente" to NS,
// "Dieci" to 10, "Ottimo" to O), and a missing grade shows "*". Verdi's media 6.6666665 shows as
// "6,6", and Bianchi's missing media shows "0" and is stored as 0, not null.
TEST_F(GradeGridTest, ShortFormsReligionColumnAndTheRepairs)
{
    sede("Scuola Primaria", "TRIMESTRE", {"Italiano", "Matematica"}, {"(Opzionale 1)", "Comportamento"}, 1);
    ASSERT_EQ(m.Religio, "no");
    classe("2C_2008_09_Nord",
           {alunno("Bianchi", {{"econ", "AAIRC"}, {"rel", "Buono"}, {"ita", "Non Sufficiente"}, {"mat", "NV"},
                               {"nummatopz", 1}, {"nomeopz1", "Coro"}, {"opz1", "Ottimo"}}),
            alunno("Rossi", {{"econ", "no"}, {"rel", "Ottimo"}, {"ita", "Dieci"}, {"mat", "7"}, {"media", 10},
                             {"nummatopz", 0}, {"compor", "Distinto"}}),
            alunno("Verdi", {{"ita", "Sei"}, {"media", 6.6666665}, {"nummatopz", 1}, {"nomeopz1", "Teatro"}})},
           1);
    // The cursor starts on the last pupil so the check at the end of ScriviGrid shows it puts the
    // recordset back on the first record.
    m.RstAlunni->moveLast();

    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    const QTableWidget &t = *g.MSFlexGrid1;
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(riga(t, 0), QStringList({"1°Trim - 2008_09", "Classe 2^ C", "Italiano", "Matematica", "(Opzionale 1)",
                                       "Comportamento", "media", "Rel"}));
    EXPECT_EQ(riga(t, 1), QStringList({"Bianchi", "Anna", "NS", "NV", "O", "*", "0", "B*"}));
    EXPECT_EQ(riga(t, 2), QStringList({"Rossi", "Anna", "10", "7", "*", "D", "10", "*"}));
    EXPECT_EQ(riga(t, 3), QStringList({"Verdi", "Anna", "6", "*", "*", "*", "6,6", "*"}));
    EXPECT_EQ(campo("Rossi", 1, "rel").toString(), "*");
    EXPECT_EQ(campo("Verdi", 1, "rel").toString(), "*");
    EXPECT_EQ(campo("Bianchi", 1, "rel").toString(), "Buono");
    EXPECT_DOUBLE_EQ(campo("Bianchi", 1, "media").toDouble(), 0);
    EXPECT_FALSE(campo("Bianchi", 1, "media").isNull());
    EXPECT_EQ(m.RstAlunni->absolutePosition(), 0);
    EXPECT_EQ(t.columnWidth(0), 93);
    EXPECT_EQ(t.columnWidth(2), 33);
    EXPECT_EQ(t.item(1, 2)->textAlignment(), int(Qt::AlignCenter));

    // CmdTorno must re-enable the menus that DisabilitaMenu turned off, hide the window and again
    // return the recordset to the first pupil.
    DisabilitaMenu(m, &g);
    g.show();
    m.RstAlunni->moveLast();
    QTest::mouseClick(g.CmdTorno, Qt::LeftButton);
    EXPECT_TRUE(m.MenuAbilitati);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(m.RstAlunni->absolutePosition(), 0);

    m.RstAlunni->moveLast();
    // Answering No to the closing question keeps the application and its database open, with the
    // cursor still moved back to the first pupil.
    dialogs->answer(ui::No);
    QTest::mouseClick(g.CmdEsco, Qt::LeftButton);
    EXPECT_EQ(dialogs->texts().last(), "Vuoi chiudere l'applicazione?");
    EXPECT_EQ(m.RstAlunni->absolutePosition(), 0);
    EXPECT_TRUE(m.DBValutazioni->isOpen());
}

TEST_F(GradeGridTest, ReligionInsideTheLayoutHasNoColumnOfItsOwn)
{
    // With religion among the layout's subjects it gets an ordinary column, "Distinto" shortened
    // to "D", and no separate "Rel" column.
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {"Religione Cattolica"});
    classe("2C_2008_09_Nord", {alunno("Bianchi", {{"rel", "Distinto"}, {"ita", "9"}})}, 1);
    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    EXPECT_EQ(riga(*g.MSFlexGrid1, 0), QStringList({"1°Quad - 2008_09", "Classe 2^ C", "Italiano",
                                                    "Religione Cattolica", "media"}));
    EXPECT_EQ(riga(*g.MSFlexGrid1, 1), QStringList({"Bianchi", "Anna", "9", "D", "0"}));
}

TEST_F(GradeGridTest, AClassWithoutPupilsShowsItsHeadings)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica"}, {"Musica"});
    // The pupil's row is term 1 but the class is opened for term 2, so no pupil matches. Only the
    // heading row appears, built from the class name (4^ D, 2009_10), and no dialog is raised.
    classe("4D_2009_10_Nord", {alunno("Bianchi", {})}, 2);
    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    ASSERT_EQ(g.MSFlexGrid1->rowCount(), 1);
    EXPECT_EQ(riga(*g.MSFlexGrid1, 0), QStringList({"2°Quad - 2009_10", "Classe 4^ D", "Italiano", "Matematica",
                                                    "Musica", "media", "Rel"}));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// The widest layout: eleven rows on each page.
const QStringList VentiDueMaterie = {"Italiano", "Storia", "Geografia", "Inglese", "Matematica", "Scienze",
                                     "Tecnologia", "Informatica", "Arte e Immagine", "Musica", "Comportamento",
                                     "Scienze motorie e sportive", "Ed. alla Convivenza civ.",
                                     "Educazione alla cittadinanza", "Educazione stradale", "Educazione ambientale",
                                     "Educazione alla salute", "Educazione alimentare", "Educazione all'affettività",
                                     "Cittadinanza e Costituzione", "Area linguistica", "Area motoria"};

TEST_F(GradeGridTest, TheWholeGridPrintsOnOneLandscapeSheet)
{
    // Eleven subjects on each page plus surname, name, media and Rel give the 26 columns checked
    // below.
    sede("Scuola Primaria", "QUADRIMESTRE", VentiDueMaterie.mid(0, 11), VentiDueMaterie.mid(11));
    classe("5A_2008_09_Nord",
           {alunno("Bianchi", {{"econ", "AAIRC"}, {"rel", "Buono"}, {"ita", "Otto"}, {"efi", "Sette"}}),
            alunno("Rossi", {{"ita", "Sei"}})},
           1);
    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    ASSERT_EQ(g.MSFlexGrid1->columnCount(), 26);

    printer::RecordingDevice device;
    printer::Printer stampante(device);
    g.impostaStampante(&stampante);
    ASSERT_TRUE(g.CMDSTAMPA->isEnabled());
    g.show();
    QTest::mouseClick(g.CMDSTAMPA, Qt::LeftButton);

    ASSERT_EQ(device.documents().size(), 1);
    const auto &documento = device.documents()[0];
    EXPECT_EQ(documento.setup.paperSize, printer::PaperA4);
    EXPECT_EQ(documento.setup.orientation, printer::Landscape);
    ASSERT_EQ(documento.pages.size(), 1);
    // 1000 twips at 1440 per inch is about 17.64 mm, so the last box must end by about 279.36 mm
    // of the 297 mm A4 landscape width.
    const double margine = 1000 / 1440.0 * 25.4;
    double destra = 0;
    QStringList testi;
    QList<double> colonne;
    for (const auto &item : documento.pages[0].items) {
        if (item.kind == printer::RecordingDevice::Item::Box)
            destra = item.x2;
        if (item.kind == printer::RecordingDevice::Item::Text && !item.text.isEmpty()) {
            testi << item.text;
            // Each column prints its text at one x, so the count of distinct x positions of
            // non-empty text equals the number of columns on the page.
            if (!colonne.contains(item.x))
                colonne << item.x;
        }
    }
    EXPECT_LE(destra, 297 - margine + 1e-6);
    EXPECT_EQ(colonne.size(), 26); // no column lost
    EXPECT_TRUE(testi.contains("B*"));
    EXPECT_TRUE(testi.contains("8"));
    EXPECT_TRUE(testi.contains("Bianchi"));
    // Detaches the printer before stampante and device, which live on this stack, are destroyed.
    g.impostaStampante(nullptr);
}

TEST_F(GradeGridTest, AWideGridOfAWholeClassFitsTheScreen)
{
    sede("Scuola Primaria", "QUADRIMESTRE", VentiDueMaterie.mid(0, 11), VentiDueMaterie.mid(11));
    QList<QVariantMap> alunni;
    // Zero-padded surnames Cognome00 to Cognome27 keep their order, and with the heading they give
    // the 29 rows asserted.
    for (int i = 0; i < 28; ++i)
        alunni << alunno(QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')), {{"ita", "Otto"}});
    classe("5A_2008_09_Nord", alunni, 1);
    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    ASSERT_EQ(g.MSFlexGrid1->rowCount(), 29);
    EXPECT_EQ(g.windowTitle(), "Griglia delle valutazioni disciplinari");
    ControllaSchermo(g, "fgrigliavoti", [&g] { ui::OccupaSchermo(g, 600); });
}

TEST_F(GradeGridTest, PrintsThroughTheProgramSpoolIntoOnePdf)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica"}, {});
    // The surname carries an apostrophe. The PDF's name must carry the class name, while its text
    // shows the pupil's own class, 2^ C, from alunno, not the 5A of the class name.
    classe("5A_2008_09_Nord", {alunno("D'Angelo", {{"ita", "Otto"}, {"mat", "Sette"}})}, 1);
    FGrigliaVoti &g = m.finestra<FGrigliaVoti>();
    g.ScriviGrid();
    QTest::mouseClick(g.CMDSTAMPA, Qt::LeftButton);

    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf.first().contains("5A_2008_09_Nord"));
    const QString letto = TestoPdf(pdf.first(), {"-layout"});
    EXPECT_TRUE(letto.contains("D'Angelo")) << qPrintable(letto);
    EXPECT_TRUE(letto.contains("Classe 2^ C")) << qPrintable(letto);
    // A print through the spool must finish without a single dialog.
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join("|"));
}

} // namespace
