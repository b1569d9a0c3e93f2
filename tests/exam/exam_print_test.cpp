// The exam papers printed through LibreOffice into PDFs and read back: slow (seconds each).

#include "exam_fixture.h"

#include "common/pdf_words.h"
#include "common/programs.h"
#include "exam/fammissione.h"
#include "judgements/fschedarigid.h"
#include "platform/db/recordset.h"
#include "platform/word/rtf.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Shown between the two passes of a one-sided print. Tests count it to tell that path from the
// both-sides path.
const QString TraLeFacciate = QStringLiteral(
    "Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto il foglio e clicca su OK per completare la stampa");

// Where the first word `parola` lies on the first page, in millimetres from the top left.
QPointF posizione(const QString &pdf, const QString &parola)
{
    // The "-bbox" output of page 1 only, with each word's box in points.
    const QString html = TestoPdf(pdf, {"-bbox", "-f", "1", "-l", "1"});
    // Only a word whose whole text is `parola` matches. Its xMin and yMin are captured.
    const QRegularExpression re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(parola)
                                + "</word>");
    const auto trovato = re.match(html);
    // A missing word yields a point far off the page, so both the x > 0 check and the 1 mm
    // comparisons fail on it.
    if (!trovato.hasMatch())
        return QPointF(-1000, -1000);
    // 72 points per inch and 25.4 mm per inch, so an xMin of 72 gives 25.4 mm.
    const double mm = 25.4 / 72;
    return QPointF(trovato.captured(1).toDouble() * mm, trovato.captured(2).toDouble() * mm);
}

} // namespace

class ExamPrintTest : public ExamTest {
protected:
    FAmmissione &apri()
    {
        // The window is taken from m and returned by reference.
        FAmmissione &f = m.finestra<FAmmissione>();
        EXPECT_TRUE(f.ApriRSTammissione());
        f.MuoviRST9();
        return f;
    }
    // The window on Rossi Anna, option `opzione`, a president set.
    FAmmissione &suRossi(int opzione)
    {
        creaAlunni(TreCandidati());
        // An empty second language; CompleteModelOnAOneSidedPrinter expects it printed and stored
        // back as "*".
        scrivi("Rossi", "seclinstra", "");
        FAmmissione &f = apri();
        // One step forward from where apri() leaves the window reaches Rossi Anna;
        // BlankOverlaysItsModel relies on apri() alone sitting on Bianchi.
        f.CmdSucc->click();
        EXPECT_EQ(f.Label3->text(), "Rossi Anna");
        f.Option1[opzione]->click();
        return f;
    }
};

TEST_F(ExamPrintTest, CompleteModelOnAOneSidedPrinter)
{
    FAmmissione &f = suRossi(4);
    // Queues the text that the dialog opened by Command3 will receive as the president's name.
    dialogs->type("Prof.ssa Maria Bruni");
    f.Command3->click();
    // Unsaved text in the box; the print takes it from the window, not from the row.
    f.Text1->setPlainText("Ammissione non ancora salvata.");
    // Answering No to the two-sided question selects one side at a time, which the next check sees
    // as RectoVersoVerbale 2.
    dialogs->answer(ui::No); // one side at a time
    f.CMDSTAMPA->click();
    EXPECT_EQ(f.RectoVersoVerbale, 2);
    EXPECT_TRUE(dialogs->texts().contains(TraLeFacciate));
    const QStringList stampati = pdf();
    // One side at a time makes two files: pages 1 and 4, then pages 2 and 3.
    ASSERT_EQ(stampati.size(), 2);
    // Line by line: the two pages of a side stand side by side.
    const QString lato14 = testoPdf(stampati[0], true);
    EXPECT_TRUE(lato14.contains("VERBALE DELL'ESAME DELLA CANDIDATA")) << lato14.toStdString();
    EXPECT_TRUE(lato14.contains("CANDIDATA Rossi Anna"));
    EXPECT_TRUE(lato14.contains("nata a Perugia il 04/03/1995"));
    EXPECT_TRUE(lato14.contains("licenziata"));
    EXPECT_TRUE(lato14.contains("Prof.ssa Maria Bruni"));
    EXPECT_TRUE(lato14.contains("Preparazione solida."));
    EXPECT_TRUE(lato14.contains("Anno scolastico 2008 - 2009"));
    EXPECT_TRUE(lato14.contains("Seconda lingua comunitaria: *"));
    // An empty second language prints as "*" and is also written back to the pupil's row.
    EXPECT_EQ(valore("Rossi", "seclinstra").toString(), "*");
    const QString lato23 = testoPdf(stampati[1]);
    EXPECT_TRUE(lato23.contains("Ammissione non ancora salvata.")) << lato23.toStdString();
    EXPECT_TRUE(lato23.contains("Liceo classico"));
    EXPECT_TRUE(lato23.contains("Colloquio sicuro e ben argomentato."));

    // Option 0 empties the four judgement places; the sides are not asked again.
    f.Option1[0]->click();
    // Only dialog texts after this count belong to the second print. The side choice is already
    // set, so the question must not reappear.
    const int domande = int(dialogs->texts().size());
    f.CMDSTAMPA->click();
    EXPECT_FALSE(dialogs->texts().mid(domande).contains(
        "Potrai stmpare solo in formato A3. Disponi di una stampante recto\\verso?"));
    // Two more files make four in all.
    ASSERT_EQ(pdf().size(), 4);
    const QString vuoto14 = testoPdf(pdf()[2]);
    const QString vuoto23 = testoPdf(pdf()[3]);
    EXPECT_FALSE(vuoto14.contains("Preparazione solida."));
    EXPECT_TRUE(vuoto14.contains("Rossi Anna"));
    for (const char *g : {"Ammissione non ancora salvata.", "Liceo classico", "Colloquio sicuro"})
        EXPECT_FALSE(vuoto23.contains(g)) << g;
}

// Options 1, 2 and 3 on either printer. One side at a time, options 1 and 3 print pages 1 and 4,
// ask for the sheet back, then print pages 2 and 3; both sides at once, every option is one
// document of two pages, outer side then inner side, with no message between. Option 1 prints the
// whole model with the window's boxes, options 2 and 3 only their judgements onto minutes printed
// earlier.
TEST_F(ExamPrintTest, MinutesPrintEachOptionOnEitherPrinter)
{
    // `lato1` and `non1` are texts that must and must not appear on the outer side; `lato2` and
    // `non2` are the same for the inner side.
    struct Caso {
        bool fronteRetro;
        int opzione;
        QStringList lato1, non1, lato2, non2;
    };
    const QStringList modello = {"CANDIDATA Rossi Anna", "nata a Perugia il 04/03/1995", "Prof.ssa Maria Bruni"};
    const QStringList finestra = {"Ammissione non ancora salvata.", "Liceo classico"};
    const Caso casi[] = {
        {false, 1, modello, {"Preparazione solida."}, finestra, {"Colloquio sicuro"}},
        {false, 3, {"Preparazione solida."}, {"Rossi Anna"}, {"Colloquio sicuro e ben argomentato."}, finestra},
        {true, 1, modello, {"Preparazione solida."}, finestra, {"Colloquio sicuro"}},
        {true, 2, {}, {"Rossi Anna", "Preparazione solida."}, finestra, {"Colloquio sicuro"}},
        {true, 3, {"Preparazione solida."}, {"Rossi Anna"}, {"Colloquio sicuro e ben argomentato."}, finestra},
    };
    FAmmissione &f = suRossi(0);
    dialogs->type("Prof.ssa Maria Bruni");
    f.Command3->click();
    f.Text1->setPlainText("Ammissione non ancora salvata.");
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 sides, option %2").arg(c.fronteRetro ? 2 : 1).arg(c.opzione).toStdString());
        const qsizetype prima = pdf().size();
        // Cleared so that the side message is counted for this case alone.
        dialogs->clear();
        // Set directly, so the two-sided question is never asked.
        f.RectoVersoVerbale = c.fronteRetro ? 4 : 2;
        f.Option1[c.opzione]->click();
        f.CMDSTAMPA->click();
        EXPECT_EQ(dialogs->texts().count(TraLeFacciate), c.fronteRetro ? 0 : 1) << dialogs->texts().join('|').toStdString();
        // Relies on pdf() listing files oldest first.
        const QStringList stampati = pdf().mid(prima);
        ASSERT_EQ(stampati.size(), c.fronteRetro ? 1 : 2);
        // Line by line: the two pages of a side stand side by side.
        QStringList lati;
        for (int lato = 0; lato < 2; ++lato)
            lati << (c.fronteRetro ? TestoPaginaPdf(stampati[0], lato + 1, {"-layout"}) : TestoPdf(stampati[lato], {"-layout"}))
                        .simplified();
        // A one-sided file holds a single page with two pages of the minutes side by side.
        EXPECT_EQ(PaginePdf(stampati[0]), c.fronteRetro ? 2 : 1);
        // The headings tell the outer side from the inner one. The admission heading must appear
        // on the inner side only.
        EXPECT_TRUE(lati[0].contains("RISULTANZE DELL'ESAME") && lati[0].contains("Calendario delle prove")
                    && !lati[0].contains("AMMISSIONE ALL'ESAME"))
            << lati[0].toStdString();
        EXPECT_TRUE(lati[1].contains("AMMISSIONE ALL'ESAME") && lati[1].contains("PROVE D'ESAME")) << lati[1].toStdString();
        for (int lato = 0; lato < 2; ++lato) {
            for (const QString &t : lato == 0 ? c.lato1 : c.lato2)
                EXPECT_TRUE(lati[lato].contains(t)) << lato + 1 << " " << t.toStdString();
            for (const QString &t : lato == 0 ? c.non1 : c.non2)
                EXPECT_FALSE(lati[lato].contains(t)) << lato + 1 << " " << t.toStdString();
        }
    }
}

// An admission judgement composed after a move, printed by every option that prints the admission
// box: the stored text once, then the phrases.
TEST_F(ExamPrintTest, AnAdmissionComposedAfterAMovePrintsTheStoredTextOnce)
{
    creaAlunni(TreCandidati());
    creaFrasi();
    FAmmissione &f = apri();
    f.Combo1->setCurrentIndex(0);
    // Changing the index alone does not emit activated(), so the signal is sent by hand.
    emit f.Combo1->activated(0);
    // Command1 opens the phrase window used below, before the move to Rossi.
    f.Command1->click();
    // This is the move named in the test: CmdSucc goes forward one pupil, to Rossi Anna.
    f.CmdSucc->click();
    ASSERT_EQ(f.Label3->text(), "Rossi Anna");
    FschedaRIGID &r = m.finestra<FschedaRIGID>();
    // Row 0 is "Inserimento"; the expected text shows its "#" endings printed as "a" for this
    // girl.
    clicca(r.List1, 0);
    r.cmdmaiuscole->click();
    f.CmdSALVA->click();
    dialogs->type("Prof.ssa Maria Bruni");
    f.Command3->click();
    // Both sides at once, so each print adds exactly one file.
    f.RectoVersoVerbale = 4;
    for (int opzione : {1, 2, 4}) {
        SCOPED_TRACE(opzione);
        const qsizetype prima = pdf().size();
        f.Option1[opzione]->click();
        f.CMDSTAMPA->click();
        ASSERT_EQ(pdf().size(), prima + 1);
        // Page 2 is the inner side, which holds the admission box.
        const QString ammissione = TestoPaginaPdf(pdf().last(), 2).simplified();
        // The stored admission text must appear once, even though phrases were added to it after
        // the move.
        EXPECT_EQ(ammissione.count("Anna è ammessa."), 1) << ammissione.toStdString();
        EXPECT_TRUE(ammissione.contains("Anna è ammessa. L'alunna si è inserita bene.")) << ammissione.toStdString();
    }
}

// On a printer that prints both sides the written-test minutes are one document: the candidates
// on the outer side, the tests on the inner side, no message.
TEST_F(ExamPrintTest, WrittenTestsOnBothSidesAtOnce)
{
    creaAlunni(TreCandidati());
    // true prints both sides at once; the check that follows expects no dialog at all.
    m.finestra<FAmmissione>().StampaVerbaleProveScritte(true);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    ASSERT_EQ(pdf().size(), 1);
    ASSERT_EQ(PaginePdf(pdf()[0]), 2);
    const QString fuori = TestoPaginaPdf(pdf()[0], 1, {"-layout"}).simplified();
    // Bianchi is numbered 1 although Rossi comes first in TreCandidati.
    EXPECT_TRUE(fuori.contains("1. Bianchi Luca") && fuori.contains("CHIUSURA DELLE OPERAZIONI")) << fuori.toStdString();
    EXPECT_FALSE(fuori.contains("PROVA SCRITTA DI ITALIANO"));
    EXPECT_TRUE(TestoPaginaPdf(pdf()[0], 2).contains("PROVA SCRITTA DI ITALIANO"));
}

TEST_F(ExamPrintTest, ChecksStopThePrint)
{
    FAmmissione &f = suRossi(0);
    // Queues Yes for any question the print asks.
    dialogs->answer(ui::Yes);
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().last(),
              "Non hai indicato il nome del Presidente. (Pulsante in basso a sinistra). Stampa interrotta....");
    // The test expects 4 after the stopped print, the value the two-sided cases set.
    EXPECT_EQ(f.RectoVersoVerbale, 4);
    // Verdi's advice is "*", so option 2 stops on the missing guidance judgement.
    f.CmdSucc->click(); // Verdi Carla, advice "*"
    f.Option1[2]->click();
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().last(), "Attenzione: manca il giudizio orientativo... Stampa interrotta");
    // Neither stopped print writes a file.
    EXPECT_TRUE(pdf().isEmpty());
}

TEST_F(ExamPrintTest, BlankOverlaysItsModel)
{
    // "%1" becomes a marker word such as "Parola1", followed by 12 copies of a long sentence that
    // fill the box.
    const QString lungo = QString("Parola%1 ") + QString("Il candidato ha mostrato interesse e impegno costanti. ").repeated(12);
    creaAlunni(TreCandidati());
    // Bianchi's interview judgement; the window opened by apri() is on Bianchi.
    scrivi("Bianchi", "colloquioesame", lungo.arg(3));
    FAmmissione &f = apri();
    f.Text1->setPlainText(lungo.arg(1));
    f.Text2->setText(QString("Parola2 consiglio"));
    // The print methods are called directly with their settings, so no checks or questions run.
    // Option 4 prints the model, and options 2 and 3 print the blanks over it.
    f.RectoVersoVerbale = 2;
    f.SceltaVerbale = 4;
    f.PresidenteCommissione = "Prof. Neri";
    f.StampaModVerbale2e3();
    f.SceltaVerbale = 2;
    f.CompletaVerbale2e3();
    f.SceltaVerbale = 3;
    f.CompletaVerbale2e3();
    ASSERT_EQ(pdf().size(), 3);
    const QStringList p = pdf();
    // Each pair gives a marker and the index of the blank file that holds it. The marker must lie
    // within 1 mm of its place on the model, on both axes.
    for (const auto &[parola, blank] : {std::pair{"Parola1", 1}, {"Parola2", 1}, {"Parola3", 2}}) {
        const QPointF modello = posizione(p[0], parola);
        const QPointF sopra = posizione(p[blank], parola);
        // Rules out the off-page point that posizione returns for a missing word.
        EXPECT_GT(modello.x(), 0) << parola;
        EXPECT_NEAR(modello.x(), sopra.x(), 1.0) << parola;
        EXPECT_NEAR(modello.y(), sopra.y(), 1.0) << parola;
    }
    // Option 3 prints only the interview judgement there: nothing from the admission boxes.
    EXPECT_FALSE(testoPdf(p[2]).contains("Parola1"));

    // The blank with nothing to write prints nothing at all.
    f.SceltaVerbale = 2;
    f.Text1->clear();
    f.Text2->clear();
    f.CompletaVerbale2e3();
    ASSERT_EQ(pdf().size(), 4);
    // Renders the empty blank at 20 dpi in grey as PGM bytes. The header ends with the maximum
    // value "255\n".
    const QByteArray pgm = EseguiBinario("pdftoppm", {"-r", "20", "-gray", pdf()[3]});
    const qsizetype inizio = pgm.indexOf("255\n") + 4;
    // A found header puts the pixel data past byte 4; a failed search gives -1 + 4 = 3.
    ASSERT_GT(inizio, 4);
    // Every pixel byte must be 255, white.
    EXPECT_EQ(pgm.mid(inizio).count(char(255)), pgm.size() - inizio);
}

TEST_F(ExamPrintTest, WrittenTestsListTheAdmittedAndNameTheOverflow)
{
    // Only Gamma is admitted, so only Gamma is listed, as number 1.
    creaAlunni({{{"cognome", "Alfa"}, {"nome", "A"}, {"ammesso", "no"}},
                {{"cognome", "Beta"}, {"nome", "B"}, {"ammesso", "no"}},
                {{"cognome", "Gamma"}, {"nome", "C"}, {"ammesso", "si"}},
                {{"cognome", "Delta"}, {"nome", "D"}, {"ammesso", "no"}}});
    FAmmissione &f = m.finestra<FAmmissione>();
    // false prints one side at a time, which gives two files and the message between them.
    f.StampaVerbaleProveScritte(false);
    ASSERT_EQ(pdf().size(), 2);
    const QString lato14 = testoPdf(pdf()[0]);
    EXPECT_TRUE(lato14.contains("1. Gamma C")) << lato14.toStdString();
    EXPECT_FALSE(lato14.contains("Alfa"));
    // "A" is the sezione creaAlunni fills in by default.
    EXPECT_TRUE(lato14.contains("Classe III sezione A"));
    EXPECT_TRUE(dialogs->texts().contains(TraLeFacciate));
    EXPECT_TRUE(testoPdf(pdf()[1]).contains("PROVA SCRITTA DI ITALIANO"));
}

TEST_F(ExamPrintTest, WrittenTestsOfFortyFiveCandidates)
{
    QList<QVariantMap> alunni;
    for (int i = 1; i <= 45; ++i)
        alunni.append({{"cognome", QString("Alunno%1").arg(i, 2, 10, QChar('0'))}, {"nome", "N"}, {"ammesso", "si"}});
    creaAlunni(alunni);
    m.finestra<FAmmissione>().StampaVerbaleProveScritte(true);
    ASSERT_EQ(pdf().size(), 1);
    const QString testo = testoPdf(pdf()[0]);
    // The template has 40 candidate bookmarks, CN1 to CN40, so 40 names fit. The last dialog must
    // name the five that do not fit, 41 to 45.
    EXPECT_TRUE(testo.contains("Alunno40 N"));
    EXPECT_FALSE(testo.contains("Alunno41"));
    const QString avviso = dialogs->texts().last();
    for (int i = 41; i <= 45; ++i)
        EXPECT_TRUE(avviso.contains(QString("Alunno%1 N").arg(i))) << avviso.toStdString();
    EXPECT_FALSE(avviso.contains("Alunno40"));
}

TEST_F(ExamPrintTest, BoardOnA4)
{
    QList<QVariantMap> alunni = {
        {{"cognome", "Aaa"}, {"nome", "Sei"}, {"sex", "F"}, {"esame", "Sei"}},
        {{"cognome", "Aab"}, {"nome", "Quattro"}, {"sex", "F"}, {"esame", "Quattro"}},
        {{"cognome", "Aac"}, {"nome", "Terza"}, {"sex", "M"}, {"esame", "Ammesso alla classe terza"}},
        {{"cognome", "Aad"}, {"nome", "Stella"}, {"sex", "M"}, {"esame", "*"}},
        {{"cognome", "Aae"}, {"nome", "Senza"}, {"esame", "Otto"}},
    };
    for (int i = 6; i <= 33; ++i)
        alunni.append({{"cognome", QString("Zeta%1").arg(i)}, {"nome", "N"}, {"sex", "M"}, {"esame", "Sette"}});
    creaAlunni(alunni);
    FAmmissione &f = m.finestra<FAmmissione>();
    f.PresidenteCommissione = "Prof. Neri";
    m.FormatoA4Tabellone = true;
    // The date typed in the dialog is stored as dataesame on every row; the first and last rows
    // are checked.
    dialogs->type("20 06 2009");
    f.StampaTabelloneEsame();
    EXPECT_EQ(dialogs->texts().count("Immettere la data dell'esame nel seguente formato: gg mm aaaa"), 1);
    EXPECT_EQ(valore("Zeta33", "dataesame").toDate(), QDate(2009, 6, 20));
    EXPECT_EQ(valore("Aaa", "dataesame").toDate(), QDate(2009, 6, 20));
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(PaginePdf(pdf()[0]), 2);
    // The further copy starts its page with the heading, as the first does.
    EXPECT_TRUE(ParolePagine(pdf()[0]).value(1).startsWith("Ministero dell'istruzione e del merito"))
        << ParolePagine(pdf()[0]).value(1).left(200).toStdString();
    const QString testo = testoPdf(pdf()[0], true);
    EXPECT_TRUE(testo.contains("Aaa Sei LICENZIATA")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Aab Quattro NON LICENZIATA"));
    EXPECT_TRUE(testo.contains("Aac Terza PROMOSSO IN CLASSE TERZA"));
    EXPECT_TRUE(testo.contains("Aad Stella 5"));
    // Aae has no sex, so the outcome word is printed without an ending.
    EXPECT_TRUE(testo.contains("Aae Senza LICENZIAT"));
    // Surnames sort as strings: Zeta10 … Zeta33, then Zeta6 … Zeta9. Zeta9 is therefore last, row
    // 33.
    EXPECT_TRUE(testo.contains("33 Zeta9 N LICENZIATO"));
    EXPECT_TRUE(testo.contains("Città di Castello, lì 20/06/2009"));
}

// A girl's minutes read every outcome line in her form, the third line's "licenziata" too: the
// template carries that word as a bookmark as it does the others.
TEST_F(ExamPrintTest, OutcomeLinesInTheCandidatesForm)
{
    FAmmissione &f = suRossi(4);
    dialogs->type("Prof.ssa Maria Bruni");
    f.Command3->click();
    dialogs->answer(ui::No); // one side at a time
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 2);
    const QString lato14 = testoPdf(pdf()[0]);
    for (const char *riga : {"dichiarata licenziata con la valutazione", "dichiarata non licenziata;",
                             "dichiarata non licenziata e ammessa a ripetere la classe terza."})
        EXPECT_TRUE(lato14.contains(riga)) << riga << "\n" << lato14.toStdString();
    // No masculine form may appear on the girl's side.
    EXPECT_FALSE(lato14.contains("licenziato")) << lato14.toStdString();
}

TEST_F(ExamPrintTest, MissingBoardTemplateIsNamed)
{
    creaAlunni(TreCandidati());
    // Removed from this test's copy of the templates only.
    QFile::remove(dati.filePath("TabelloneesameA3.doc"));
    scrivi("Rossi", "dataesame", QDate(2009, 6, 20));
    // Every pupil has a date, and the test expects one dialog only: the one naming the missing
    // file.
    for (const char *c : {"Bianchi", "Verdi"})
        scrivi(c, "dataesame", QDate(2009, 6, 20));
    FAmmissione &f = m.finestra<FAmmissione>();
    f.PresidenteCommissione = "Prof. Neri";
    // false selects the A3 board, whose template was just removed.
    m.FormatoA4Tabellone = false;
    dialogs->clear();
    f.StampaTabelloneEsame();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().contains("TabelloneesameA3.doc")) << dialogs->texts().first().toStdString();
    EXPECT_TRUE(pdf().isEmpty());
}

// Filled with the same values, each side of the two-sided minutes prints as its one-sided twin:
// word for word, or where the wording differs (page 4 of the exam minutes names no candidate),
// every bookmark where the twin has it, the outcome bookmarks it leaves out aside.
TEST_F(ExamPrintTest, TwoSidedMinutesPrintEachSideAsItsTwin)
{
    // Two one-sided templates, their two-sided twin, and whether each side is compared word for
    // word.
    struct Gruppo {
        QString lati[2];
        QString fronteRetro;
        bool stesseParole[2];
    };
    const Gruppo gruppi[] = {
        {{"verbale_esame1e4.doc", "verbale_esame2e3.doc"}, "verbale_esameRV2.doc", {false, true}},
        {{"verbale_esame1e4blank.doc", "verbale_esame2e3blank.doc"}, "verbale_esameRV2blank.doc", {false, true}},
        {{"Verbale_prove_scritte1e4.doc", "Verbale_prove_scritte2e3.doc"}, "Verbale_prove_scritteRV2.doc", {true, true}},
    };
    const auto segnalibri = [this](const QString &modello) {
        QFile f(dati.filePath(modello));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << modello.toStdString();
        // Bookmarks are read from the test's copy of the template.
        return word::rtf::bookmarks(f.readAll());
    };
    {
        // One job around all nine prints yields one file. Each group adds 1 + 1 + 2 = 4 pages, 12
        // in all.
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Prova"));
        for (const Gruppo &g : gruppi)
            for (const QString &modello : {g.lati[0], g.lati[1], g.fronteRetro}) {
                word::StampaModelloWord run(m.Stampa().word());
                ASSERT_TRUE(run.open(modello));
                for (const QString &b : segnalibri(modello))
                    run.write(b, "x" + b + " ");
                run.print();
            }
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    ASSERT_EQ(pdf().size(), 1);
    ASSERT_EQ(PaginePdf(pdf()[0]), 12);
    const QList<Parola> tutte = parole(pdf()[0]);
    const QRegularExpression segno(QStringLiteral("^x([A-Za-z]\\w*)$"));
    int pagina = 1;
    for (const Gruppo &g : gruppi) {
        const QStringList doppio = segnalibri(g.fronteRetro);
        for (int lato = 0; lato < 2; ++lato) {
            // The marker pattern is used where the wording differs; word-for-word sides use an
            // empty pattern.
            const QRegularExpression chiave = g.stesseParole[lato] ? QRegularExpression() : segno;
            QMap<QString, Parola> gemello = PosizioniPagina(tutte, pagina + lato, chiave);
            if (!g.stesseParole[lato])
                gemello.removeIf([&doppio](auto it) { return !doppio.contains(it.key()); });
            EXPECT_FALSE(gemello.isEmpty()) << g.lati[lato].toStdString();
            // Page `pagina + lato` is the one-sided twin, and pages `pagina + 2` and `pagina + 3`
            // are the two-sided template's sides.
            StessePosizioni(PosizioniPagina(tutte, pagina + 2 + lato, chiave), gemello, 1.0,
                            g.fronteRetro.toStdString() + " side " + std::to_string(lato + 1));
        }
        pagina += 4;
    }
}
