/*
 * Drives whole print runs through the installed office program. Drawn pages from
 * `printer::Printer` over a `printer::PdfDevice` and filled templates from
 * `word::StampaModelloWord` feed one `PrintSpool`. What a `PrintJob` gathers comes out as PDFs the
 * tests read back page by page. The fixture routes message boxes to `ScriptedDialogs` and points
 * the output folder into a temporary directory. The tests check page order and filled text, that a
 * one-shot office that hangs is ended with nothing left running, and that joining documents
 * (`JoinedDocument`, `joinAtMost`) yields the same pages as converting each alone.
 */
#include "common/fixtures.h"
#include "common/office.h"
#include "common/programs.h"
#include "platform/printer/pdf_device.h"
#include "platform/ui/dialogs.h"
#include "platform/word/rtf_join.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <gtest/gtest.h>

// Through LibreOffice: slow (seconds), so one run covers the whole road.

using namespace print;

namespace {

// SHA-256 of the whole file. The open result is not checked, so a file that cannot be read hashes
// as empty input.
QByteArray hash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class SpoolThroughLibreOffice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test here needs the office; without it the fixture stops each test at once.
        ASSERT_TRUE(UfficioInstallato());
        // Message boxes are recorded, not shown, so `dialogs->texts()` holds everything the run
        // said.
        ui::Dialogs::instance().setBackend(dialogs);
        // A subfolder that does not exist yet inside the temporary directory.
        settings.outputFolder = QDir(dir.path()).filePath(QStringLiteral("Stampe"));
    }
    // Shared with the dialog singleton, which keeps it as its back end.
    std::shared_ptr<ui::ScriptedDialogs> dialogs = std::make_shared<ui::ScriptedDialogs>();
    QTemporaryDir dir;
    SpoolSettings settings;
};

} // namespace

TEST_F(SpoolThroughLibreOffice, CoverFilledBetweenTwoDrawnPagesComesOutInOrder)
{
    // `SCHEDE_SOURCE_DIR` is pasted in as a string literal, joined with the path at compile time.
    const QString data = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine");
    // Taken before filling; the check at the end expects the template file on disk unchanged.
    const QByteArray before = hash(data + QStringLiteral("/Pag1.doc"));
    // An RTF field passed as a plain value. The cover check expects it verbatim after "sezione",
    // so a value's braces and backslashes are printed as text, not run as RTF.
    const QString field = QStringLiteral("{\\field{\\*\\fldinst PAGE}}");

    PrintSpool spool(settings);
    printer::PdfDevice device(spool);
    printer::Printer p(device);
    // Filled templates go into the same spool as the drawn pages, so both share the job's order.
    word::Application app(spool, data);
    {
        // The job delivers when it goes out of scope, so every check on the PDF comes after this
        // block.
        PrintJob job(spool, QStringLiteral("Scheda"), QStringLiteral("3A"));
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.print(QStringLiteral("PAGINA DISEGNATA UNO"));
        // Ends the first drawn page; the filled template must come after it.
        p.endDoc();

        word::StampaModelloWord run(app);
        // The name differs in case from `Pag1.doc` on disk, and opening must still succeed.
        ASSERT_TRUE(run.open(QStringLiteral("PAG1.DOC")));
        // Bookmark name and value pairs. The date `a9` is expected as 03/05/2000 in the cover.
        // `a17` with a null `QVariant` keeps the template's text.
        const QList<QPair<QString, QVariant>> values = {
            {"a1", QStringLiteral("ISTITUTO COMPRENSIVO STATALE")},
            {"a2", QStringLiteral("“Giovanni Pascoli”")},
            {"a20", QStringLiteral("Scuola Primaria")},
            {"a3", QStringLiteral("Via Roma, 1 - Città di Castello")},
            {"a4", QStringLiteral("dell'alunno")},
            {"a5", QStringLiteral("2008 - 2009")},
            {"a6", QStringLiteral("D'Angelo Niccolò")},
            {"a7", QStringLiteral("o")},
            {"a8", QStringLiteral("Città di Castello")},
            {"a9", QDate(2000, 5, 3)},
            {"a10", QStringLiteral("o")},
            {"a11", QStringLiteral("3^")},
            {"a12", field},
            {"a13", QStringLiteral("L'alunno è stato ammesso alla classe successiva.")},
            {"a15", QStringLiteral("Città di Castello")},
            {"a16", QStringLiteral("lì  12/06/2009")},
            {"a17", QVariant()}, // no value: the template's own text stays
            {"a18", QStringLiteral(" Ai fini della validità dell’anno, l'alunno ha conseguito una frequenza "
                                   "di almeno tre quarti dell’orario annuale personalizzato.")},
        };
        for (const auto &v : values)
            run.write(v.first, v.second);
        // Hands the filled document to the spool between the two drawn pages.
        EXPECT_TRUE(run.print());
        run.close();

        p.print(QStringLiteral("PAGINA DISEGNATA TRE"));
        p.endDoc();
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    // Drawn and converted pages of one job come out as a single PDF.
    ASSERT_EQ(spool.delivered().size(), 1);
    const QString pdf = spool.delivered()[0];
    EXPECT_TRUE(TestoPaginaPdf(pdf, 1).simplified().contains(QStringLiteral("PAGINA DISEGNATA UNO")));
    const QString cover = TestoPaginaPdf(pdf, 2).simplified();
    for (const QString &expected :
         {QStringLiteral("ISTITUTO COMPRENSIVO STATALE"), QStringLiteral("DOCUMENTO DI VALUTAZIONE"),
          QStringLiteral("dell'alunno"), QStringLiteral("Anno scolastico 2008 - 2009"),
          QStringLiteral("Cognome e nome: D'Angelo Niccolò"), QStringLiteral("Nato a Città di Castello il 03/05/2000"),
          QStringLiteral("Iscritto alla classe 3^ sezione ") + field,
          QStringLiteral("Città di Castello lì 12/06/2009"), QStringLiteral("Il Dirigente Scolastico"),
          QStringLiteral("validità dell’anno, l'alunno ha conseguito")})
        EXPECT_TRUE(cover.contains(expected)) << expected.toStdString() << "\n in: " << cover.toStdString();
    EXPECT_TRUE(TestoPaginaPdf(pdf, 3).simplified().contains(QStringLiteral("PAGINA DISEGNATA TRE")));
    // A fourth page is expected, holding no text.
    EXPECT_TRUE(TestoPaginaPdf(pdf, 4).simplified().isEmpty());
    EXPECT_EQ(hash(data + QStringLiteral("/Pag1.doc")), before);
    // The spool's own working files are gone once the job has delivered.
    EXPECT_TRUE(QDir(spool.temporaryFolder()).isEmpty());
}

// With the limits the program has: an office that does nothing is found in seconds, even before it has
// brought out a document.
TEST_F(SpoolThroughLibreOffice, AOneShotOfficeThatHangsIsEndedWithItsLauncherAndNothingIsLeft)
{
    // The office started for conversion must be ended by the spool itself, so `UfficiTrattenuti`
    // and `FinisceEntro` can then check it.
    PrintSpool spool(settings);
    // The office the launcher starts is stopped as soon as it appears, as one that hangs.
    const QString ours = QDir::temp().filePath(OfficeConverter::profilePrefix(QCoreApplication::applicationPid()));
    // Stops each matching office as it appears; `smetti` gives back the ids of those it stopped.
    UfficiTrattenuti stopper(ours);
    QElapsedTimer clock;
    clock.start();
    // Outside any job the document is converted and delivered within this call, so the clock
    // measures the whole wait.
    spool.addDocument("{\\rtf1 x}", QStringLiteral("Pag1.doc"));
    std::printf("the one-shot office stopped: %.1f s\n", clock.elapsed() / 1000.0);
    // Thirty seconds: an office that never answers must be given up on well before that.
    EXPECT_LT(clock.elapsed(), 30000);
    const QList<qint64> stopped = stopper.smetti();
    // Exactly one office was started for the one document.
    ASSERT_EQ(stopped.size(), 1);
    // The user is told the conversion did not finish in time and that nothing was printed.
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("LibreOffice non ha terminato la conversione in tempo.\n"
                                                           "Non è stato stampato nulla.")});
    // The stopped office must actually end within five seconds of the spool giving up, and no
    // process with our profile prefix may remain.
    EXPECT_TRUE(FinisceEntro(stopped[0], 5000));
    EXPECT_EQ(UfficiSu(ours), QList<qint64>());
}

namespace {

// What a run prints, in order: a filled document, or a page drawn with its text.
struct Stampato {
    // The RTF text; for a drawn page it holds the text to draw instead.
    QByteArray rtf;
    QString nome; // the template's name; "" for a drawn page
};

// The documents the word engine fills, kept.
class Raccolta : public word::DocumentSink {
public:
    // Keeps each filled document with its template name instead of converting it, so the test can
    // replay them in its own order.
    void addDocument(const QByteArray &rtf, const QString &templateName) override { fatti.append({rtf, templateName}); }
    QList<Stampato> fatti;
};

// A failed open is reported but not fatal; the empty result then fails the later comparisons.
QByteArray Leggi(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

} // namespace

// A delivery that mixes papers and word processors comes out joined as it does document by
// document: A4 and A3, portrait and landscape, drawn pages between, a blank form whose text is
// white, documents saved by word processors with other fonts, colours and styles, headers.
TEST_F(SpoolThroughLibreOffice, AMixedDeliveryComesOutJoinedPageForPageAsDocumentByDocument)
{
    const QString data = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine");
    Raccolta riempiti;
    word::Application app(riempiti, data);
    // An `ASSERT` inside the lambda ends only the lambda, not the test. The return value of
    // `print()` is ignored here.
    const auto riempi = [&](const QString &modello, const QList<QPair<QString, QString>> &valori) {
        word::StampaModelloWord run(app);
        ASSERT_TRUE(run.open(modello));
        for (const auto &[segnalibro, valore] : valori)
            run.write(segnalibro, valore);
        run.print();
    };
    // Four templates filled in order; they become the first four entries of the delivery.
    riempi(QStringLiteral("Pag1.doc"), {{"a1", "ISTITUTO COMPRENSIVO STATALE"}, {"a6", "D'Angelo Niccolò"}});
    riempi(QStringLiteral("Pag1423_7Q2.doc"), {{"D1", "Bravo."}});
    riempi(QStringLiteral("verbale_esame1e4blank.doc"), {{"finaledesame", "SOLO QUESTO SI VEDE"}});
    riempi(QStringLiteral("Pag4Q.doc"), {});
    // Written by hand as other word processors write: the second with other numbers for the same
    // fonts, colours and styles, landscape, and a section that runs on.
    const QByteArray primo = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\n"
                             "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}{\\s1\\sb240\\b\\f1\\fs32 Titolo;}}\n"
                             "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\deftab709\n"
                             "\\sectd\\pard\\plain\\s1\\sb240\\b\\f1\\fs32 TITOLO A\\par\\pard\\plain ROMAN {\\f1 ARIAL} {\\cf1 ROSSO}\\par}";
    const QByteArray secondo = "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\fmodern Courier New;}{\\f1\\froman Times New "
                               "Roman;}{\\f2\\fswiss Arial;}}\n{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\n"
                               "{\\stylesheet{\\s0 Normal;}{\\s3\\sb240\\b\\f2\\fs32 Titolo;}{\\s4\\qc\\i\\f0\\fs28 Centro;}}\n"
                               "\\paperw16838\\paperh11906\\landscape\\margl567\\margr567\\margt567\\margb567\\deftab709\n"
                               "\\sectd\\sbknone\\pard\\plain\\s3\\sb240\\b\\f2\\fs32 TITOLO B\\par\n"
                               "\\pard\\plain ROMAN {\\f2 ARIAL} {\\f0 COURIER} {\\cf1 BLU} {\\cf2 ROSSO}\\par\n"
                               "\\pard\\plain\\s4\\qc\\i\\f0\\fs28 CENTRO\\par\\sect\\sectd\\sbknone\\pard\\plain CONTINUA\\par}";
    // A header with the page number, counted from 1 in each document, which a document without
    // one must not take over.
    const auto intestato = [](const QByteArray &testo) -> QByteArray {
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\sectd{\\header\\pard\\plain INTESTAZIONE "
               "pagina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\\pard\\plain "
            + testo + "\\par}";
    };
    const QByteArray salvata = Leggi(QStringLiteral(SCHEDE_TESTDATA_DIR "/rtf/Pag2_salvata_da_un_word_processor.rtf"));
    // Has neither a header nor a paper size of its own.
    const QByteArray senza = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\pard SENZA INTESTAZIONE\\par}";
    QList<Stampato> consegna = riempiti.fatti;
    // An entry with an empty name is a drawn page; its `rtf` holds the page's text.
    consegna.insert(1, {"PAGINA DISEGNATA", QString()});
    // Twelve entries: four filled templates, one drawn page, then seven hand-written or saved
    // documents.
    consegna += {{salvata, "Pag2.doc"},
                 {salvata, "Pag2.doc"},
                 {primo, "A.rtf"},
                 {secondo, "B.rtf"},
                 {intestato("UNO\\page DUE"), "C.rtf"},
                 {intestato("TRE"), "D.rtf"},
                 {senza, "E.rtf"}};

    // Which of them the office gets joined: each run of them that prints as it would alone.
    QList<int> uniti;
    // Mirrors how the spool groups documents. A drawn page, or a document `JoinedDocument::add`
    // refuses, closes the current group and starts a new one. The refused document heads the new
    // group.
    auto unione = std::make_unique<word::rtf::JoinedDocument>();
    for (const Stampato &s : consegna) {
        if (!s.nome.isEmpty() && unione->add(s.rtf))
            continue;
        // A drawn page first in the list would record an empty group as 0; here the first entry is
        // a document.
        uniti.append(unione->parts());
        unione = std::make_unique<word::rtf::JoinedDocument>();
        if (!s.nome.isEmpty()) {
            EXPECT_TRUE(unione->add(s.rtf)) << s.nome.toStdString();
        }
    }
    uniti.append(unione->parts());
    // `Pag1` alone before the drawn page. Then the next three templates together, the two saved
    // copies, `primo` with `secondo`, the two documents with headers, and `senza` alone at the
    // end.
    EXPECT_EQ(uniti, QList<int>({1, 3, 2, 2, 2, 1}));

    QStringList pdf;
    // The first pass joins up to the spool's default; the second converts each document alone.
    // `StessePagine` then compares the two PDFs.
    for (const int insieme : {SpoolSettings().joinAtMost, 1}) {
        settings.joinAtMost = insieme;
        PrintSpool spool(settings);
        printer::PdfDevice device(spool);
        printer::Printer p(device);
        {
            PrintJob job(spool, QStringLiteral("Misto"));
            for (const Stampato &s : consegna) {
                if (s.nome.isEmpty()) {
                    p.setCurrentX(20);
                    p.setCurrentY(20);
                    // The drawn text is stored as bytes and read back as Latin-1.
                    p.print(QString::fromLatin1(s.rtf));
                    p.endDoc();
                } else {
                    spool.addDocument(s.rtf, s.nome);
                }
            }
        }
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        ASSERT_EQ(spool.delivered().size(), 1);
        pdf.append(spool.delivered()[0]);
    }
    StessePagine(pdf[0], pdf[1]);
    // Page formats as `FormatiPagine` reports them. The drawn page's A4 is rounded differently
    // from the office's, so it gets its own string.
    const QString A4 = QStringLiteral("595.304 x 841.89 pts (A4)");
    const QString A4orizzontale = QStringLiteral("841.89 x 595.304 pts (A4)");
    const QString A3 = QStringLiteral("1190.55 x 841.89 pts (A3)");
    const QString lettera = QStringLiteral("612 x 792 pts (letter)");
    const QString disegnata = QStringLiteral("595 x 842 pts (A4)");
    // The last four are letter size. C gives two pages because of its `\page`, D and E one each,
    // and none of them set a paper size.
    EXPECT_EQ(FormatiPagine(pdf[0]), QStringList({A4, disegnata, A3, A3, A3, A4, A4, A4, A4, A4orizzontale, lettera,
                                                  lettera, lettera, lettera}));
    // Page 13 is D's only page. Its header counts from 1 though it follows C's two pages in the
    // joined output.
    EXPECT_EQ(TestoPaginaPdf(pdf[0], 13).simplified(), QStringLiteral("INTESTAZIONE pagina 1 TRE"));
    // E must not take the header of the document before it.
    EXPECT_EQ(TestoPaginaPdf(pdf[0], 14).simplified(), QStringLiteral("SENZA INTESTAZIONE"));
    EXPECT_TRUE(TestoPaginaPdf(pdf[0], 5).contains(QStringLiteral("SOLO QUESTO SI VEDE")));
    ConservaPdf(pdf);
}
