/*
 * Prints the class results board through documenti::StampaTabellone and the judgement copy through
 * CopiaGiudiziOld. Each test sets a site and class through the fixture and picks A4 or A3 with
 * FormatoA4Tabellone. It then checks the dialogs, the spooled PDFs and their text. The spool's
 * delivered list grows with every print, so a test's later print is read with last(). The
 * judgement copy goes to a recording device instead, so its printed lines can be compared in
 * order.
 */
#include "documents/documents_fixture.h"

#include "common/pdf_words.h"
#include "common/programs.h"
#include "documents/orientation_advice.h"
#include "documents/results_board.h"
#include "platform/db/recordset.h"
#include "platform/printer/recording_device.h"
#include "print/stampanti.h"

#include <QDate>
#include <QFile>

namespace {

const QString Primaria = "Scuola Primaria";
// This is the only dialog expected when the class has no rows to print.
const QString Messaggio =
    "Non è possibile stampare: probabilmente manca almeno un dato necessario alla stampa del tabellone.";

class BoardTest : public DocumentsTest {};

// This builds quanti pupils in section C of the given class. Surnames are zero-padded, so i=7
// gives Cognome07. Odd i is F and even i is M, and only pupil 2 is not admitted, all dated
// 10/06/2010.
QList<QVariantMap> alunni(int quanti, int classe)
{
    QList<QVariantMap> out;
    for (int i = 1; i <= quanti; ++i)
        out.append(alunno(QString("Cognome%1").arg(i, 2, 10, QChar('0')), QString("nome%1").arg(i), i % 2 ? "F" : "M", 2,
                          {{"classe", classe}, {"sezione", "C"}, {"ammesso", i == 2 ? "no" : "si"},
                           {"data", QDate(2010, 6, 10)}}));
    return out;
}

} // namespace

TEST_F(BoardTest, FivePupilsOnA4FillFiveRows)
{
    sede(Primaria, "QUADRIMESTRE", "Direzione Didattica");
    classe("4C_2009_10_Nord", alunni(5, 4), 2);
    // The record is placed on the fourth pupil, and after the print it must still be there.
    m.RstAlunni->move(3);
    m.FormatoA4Tabellone = true;
    documenti::StampaTabellone(m);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Cognome04");
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 1);
    const QString t = testi.first();
    for (const char *atteso : {"Scuola Primaria Scuola \"G. Rodari\"", "Via Roma 1", "2009_10", "Classe 4^ C",
                               "COGNOME01", "NOME01", "Ammessa alla classe quinta", "NON ammesso alla classe quinta",
                               "COGNOME05", "Firenze, 10/06/2010", "Maria Bianchi"})
        EXPECT_TRUE(t.contains(atteso)) << atteso << "\n" << qPrintable(t);
    // Pupil 1 gives "Ammessa", pupil 2 gives "NON ammesso", and the others are admitted. Each of
    // the five rows carries the phrase once.
    EXPECT_EQ(t.count("alla classe quinta"), 5);
    // A line holding only 6 shows that the first empty row after the five pupils keeps its printed
    // number.
    EXPECT_TRUE(t.contains(QRegularExpression("\\n\\s*6\\s*\\n"))) << qPrintable(t);
    EXPECT_EQ(PaginePdf(m.Stampa().spool().delivered().first()), 1);
}

TEST_F(BoardTest, FortyPupilsOnA3ComeOnTwoPagesInOneRun)
{
    sede("Scuola Secondaria di I grado", "TRIMESTRE");
    classe("3C_2009_10_Nord", alunni(40, 3), 2);
    m.FormatoA4Tabellone = false;
    documenti::StampaTabellone(m);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    // Forty rows on A3 take two pages but arrive as one delivered PDF.
    EXPECT_EQ(PaginePdf(pdf.first()), 2);
    const QString t = stampati().first();
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE(t.contains(QString("COGNOME%1").arg(i, 2, 10, QChar('0')))) << i;
    // The phrase appears once per pupil, including pupil 2, who is not admitted.
    EXPECT_EQ(t.count("all'esame di Stato"), 40);
    EXPECT_TRUE(t.contains("Istituto Comprensivo Via Roma 1")) << qPrintable(t);
    // The board is printed from the first pupil, and the record is left on it afterwards.
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Cognome01");
}

// 34 pupils on A4: the further copy numbers its rows on from the first (33, 34) and leaves its
// empty rows without a number, the shipped template carrying its row numbers as bookmarks; a
// template that does not (a school's own) keeps its printed numbers, the board still prints whole and
// the run names the numbers that template has no place for.
TEST_F(BoardTest, AFurtherCopyNumbersOn)
{
    sede(Primaria, "QUADRIMESTRE");
    classe("4C_2009_10_Nord", alunni(34, 4), 2);
    m.FormatoA4Tabellone = true;
    documenti::StampaTabellone(m);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
    ASSERT_EQ(m.Stampa().spool().delivered().size(), 1);
    const QString pdf = m.Stampa().spool().delivered().first();
    ASSERT_EQ(PaginePdf(pdf), 2);
    // This captures the row number and the surname's number. toInt drops the padding, so "7
    // COGNOME07" becomes "7=7".
    const QRegularExpression numero("(?:^|\\n)\\s*(\\d+)\\s+COGNOME(\\d+)");
    const auto numeri = [&numero](const QString &testo) {
        QStringList out;
        for (const auto &trovato : numero.globalMatch(testo))
            out << trovato.captured(1) + "=" + QString::number(trovato.captured(2).toInt());
        return out;
    };
    QStringList primi;
    for (int i = 1; i <= 32; ++i)
        primi << QString("%1=%1").arg(i);
    // The first page holds rows 1 to 32 in order.
    EXPECT_EQ(numeri(TestoPaginaPdf(pdf, 1, {"-layout"})), primi);
    const QString seconda = TestoPaginaPdf(pdf, 2, {"-layout"});
    EXPECT_EQ(numeri(seconda), (QStringList{"33=33", "34=34"}));
    // The further copy starts its page with the heading, as the first does.
    EXPECT_TRUE(ParolePagine(pdf).value(1).startsWith("Ministero dell'istruzione e del merito"))
        << qPrintable(ParolePagine(pdf).value(1).left(200));
    // Neither number may stand alone on a line of the second page, because its empty rows print no
    // number.
    EXPECT_FALSE(seconda.contains(QRegularExpression("\\n\\s*(3|32)\\s*\\n"))) << qPrintable(seconda);

    // Each [NRn:x] marker in the template is replaced by its bare number x. That leaves the row
    // numbers as fixed text with no bookmark to receive 33 and 34.
    ASSERT_TRUE(ScriviModelloCambiato(dati.path(), "TabelloneA4.tpl", {{QRegularExpression("\\[NR\\d+:(\\d+)\\]"), "\\1"}}));
    documenti::StampaTabellone(m);
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Nel modello TabelloneA4.doc mancano i segnalibri NR1 e NR2, e quello che vi andava non è stato "
                          "stampato: la riga 1 (N. «33»); la riga 2 (N. «34»). Il "
                          "resto è stato stampato. Rimettere i segnalibri nel modello, oppure riprendere il modello "
                          "dall'installazione del programma."});
    // The second print adds a second PDF, which still has two pages and still includes pupil 34.
    ASSERT_EQ(m.Stampa().spool().delivered().size(), 2);
    EXPECT_EQ(PaginePdf(m.Stampa().spool().delivered().last()), 2);
    EXPECT_TRUE(TestoPaginaPdf(m.Stampa().spool().delivered().last(), 2, {"-layout"}).contains("COGNOME34"));
}

TEST_F(BoardTest, AMissingTemplateIsReportedOnce)
{
    sede(Primaria, "QUADRIMESTRE");
    classe("4C_2009_10_Nord", alunni(3, 4), 2);
    QFile::remove(dati.filePath("TabelloneA4.doc"));
    m.FormatoA4Tabellone = true;
    documenti::StampaTabellone(m);
    // Exactly one dialog appears, and it names the missing A4 template. No PDF is delivered.
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().contains("TabelloneA4.doc"));
    EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());
}

TEST_F(BoardTest, AClassWithoutRowsIsReported)
{
    sede(Primaria, "QUADRIMESTRE");
    classe("4C_2009_10_Nord", {}, 2);
    m.FormatoA4Tabellone = true;
    documenti::StampaTabellone(m);
    EXPECT_EQ(dialogs->texts(), QStringList{Messaggio});
    EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());
}

TEST_F(BoardTest, AllGlobalJudgementsOfTheTerm)
{
    sede(Primaria, "QUADRIMESTRE");
    // Only the period-1 rows are expected in the output. Rossi's padded names must come out
    // trimmed, and Neri's period-2 row must not appear.
    classe("4C_2009_10_Nord",
           {alunno(" Rossi ", "Anna ", "F", 1, {{"giudizio", "Brava."}}), alunno("Verdi", "Bruno", "M", 1),
            alunno("Neri", "Carlo", "M", 2, {{"giudizio", "Altro termine."}})},
           1);
    printer::RecordingDevice dev(1, 5);
    printer::Printer p(dev);
    documenti::CopiaGiudiziOld(m, &p);
    ASSERT_EQ(dev.documents().size(), 1);
    QStringList righe;
    for (const auto &i : dev.documents().first().pages.first().texts())
        righe.append(i.text);
    // Verdi has no judgement, so his name is followed only by empty lines.
    EXPECT_EQ(righe, (QStringList{"Rossi Anna", "Brava.", "", "Verdi Bruno", "", "", "", ""}));
    EXPECT_EQ(m.DimCarGiudizio, 12);

    // Period 3 has no rows, so only the message appears. The device still holds just the earlier
    // document.
    m.NrTriQua = 3;
    documenti::CopiaGiudiziOld(m, &p);
    EXPECT_EQ(dialogs->texts(), QStringList{"Nella classe non ci sono alunni per il periodo corrente."});
    EXPECT_EQ(dev.documents().size(), 1);
}
