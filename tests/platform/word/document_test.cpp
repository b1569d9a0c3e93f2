/*
 * Tests the engine that prints from Word templates. An Application is built over a DocumentSink
 * and a template folder. A StampaModelloWord run on it opens one template, writes values into its
 * bookmarks and, on print, hands the filled RTF to the sink. The Regime decides what a failure
 * does: Skip leaves the value out and goes on, Report shows the run's message and stops, and
 * PassOn throws WordError or DocumentWithheld. Each test starts from a fresh temporary folder
 * holding kTemplate as PAG1_Q2_T3.doc, with scripted dialogs. RecordingSink keeps what reaches the
 * sink, and at() reads back a bookmark's text.
 */
#include "platform/ui/dialogs.h"
#include "platform/word/document.h"
#include "platform/word/rtf.h"
#include "platform/word/stampa_modello_word.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace word;

namespace {

// Records what reaches the sink so the tests can check it after the run.
class RecordingSink : public DocumentSink {
public:
    void addDocument(const QByteArray &rtf, const QString &templateName) override
    {
        // Each printed copy is kept as the pair of template name and filled RTF, in print order.
        printed.append({templateName, rtf});
    }
    void note(const QString &templateName, const QString &text) override { notes.append({templateName, text}); }
    // Only the list of unplaced values is kept; the other arguments are ignored.
    void valuesWithoutPlace(const QString &, const QList<QPair<QString, QString>> &missing,
                            const QList<QPair<QString, QString>> &) override
    {
        lost.append(missing);
    }
    void withheld(const QString &, const QList<QPair<QString, QString>> &missing,
                  const QList<QPair<QString, QString>> &) override
    {
        // Filled only for copies withheld at print, so lost and kept together tell whether a copy
        // with unplaced values printed.
        kept.append(missing);
    }
    QList<QPair<QString, QByteArray>> printed;
    QList<QPair<QString, QString>> notes;
    QList<QList<QPair<QString, QString>>> lost; // what printed copies had no place for
    QList<QList<QPair<QString, QString>>> kept; // what withheld copies had no place for
};

// The bookmark Nome wraps a bold group, and luogo and data wrap placeholder text. The bookmark
// names differ in case from the names the tests write.
const QByteArray kTemplate =
    "{\\rtf1\\ansi {\\*\\bkmkstart Nome}{\\b Cognome}{\\*\\bkmkend Nome} nato a "
    "{\\*\\bkmkstart luogo}luogo{\\*\\bkmkend luogo} il {\\*\\bkmkstart data}data{\\*\\bkmkend data}}";

class DocumentEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_shared<ui::ScriptedDialogs>();
        ui::Dialogs::instance().setBackend(dialogs);
        // The name on disk is upper case, so lookups under other cases test that case is ignored.
        QFile f(QDir(dir.path()).filePath(QStringLiteral("PAG1_Q2_T3.doc")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTemplate);
    }
    // The text between a bookmark's marks.
    static QByteArray at(const QByteArray &rtf, const char *name)
    {
        const QByteArray start = QByteArray("{\\*\\bkmkstart ") + name + "}";
        const qsizetype b = rtf.indexOf(start) + start.size();
        return rtf.mid(b, rtf.indexOf(QByteArray("{\\*\\bkmkend ") + name + "}") - b);
    }

    QTemporaryDir dir;
    RecordingSink sink;
    std::shared_ptr<ui::ScriptedDialogs> dialogs;
};

} // namespace

TEST_F(DocumentEngine, FindsTemplatesWithoutRegardToLetterCaseAndNeverChangesThem)
{
    Application app(sink, dir.path());
    // The lookup returns the name as it is on disk, not as asked.
    EXPECT_TRUE(app.findTemplate(QStringLiteral("Pag1_Q2_T3.doc")).endsWith(QStringLiteral("PAG1_Q2_T3.doc")));
    {
        StampaModelloWord run(app);
        ASSERT_TRUE(run.open(QStringLiteral("pag1_q2_t3.DOC")));
        EXPECT_TRUE(run.write(QStringLiteral("nome"), QStringLiteral("D'Angelo Niccolò")));
        EXPECT_TRUE(run.write(QStringLiteral("data"), QDate(2001, 3, 9)));
        EXPECT_TRUE(run.print());
    }
    ASSERT_EQ(sink.printed.size(), 1);
    const QByteArray &out = sink.printed[0].second;
    EXPECT_EQ(at(out, "Nome"), QByteArray("{\\b {\\uc1 D'Angelo Niccol\\u242?}}"));
    // A QDate is written as day/month/year with two-digit day and month.
    EXPECT_EQ(at(out, "data"), QByteArray("09/03/2001"));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("PAG1_Q2_T3.doc")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Filling works on a copy: the template file stays byte for byte as written.
    EXPECT_EQ(f.readAll(), kTemplate);
}

TEST_F(DocumentEngine, ValueText)
{
    EXPECT_EQ(valueText(QDate(2010, 6, 12)), QStringLiteral("12/06/2010"));
    // Doubles take a decimal comma, and a whole double has no decimals.
    EXPECT_EQ(valueText(7.5), QStringLiteral("7,5"));
    EXPECT_EQ(valueText(1234.0), QStringLiteral("1234"));
    EXPECT_EQ(valueText(3), QStringLiteral("3"));
}

TEST_F(DocumentEngine, SkipRegimeLeavesFailedWritesOutAndPrints)
{
    Application app(sink, dir.path());
    StampaModelloWord run(app, Regime::Skip);
    ASSERT_TRUE(run.open(QStringLiteral("Pag1_Q2_T3.doc")));
    // A bookmark the template lacks fails the write, but Skip lets the run go on.
    EXPECT_FALSE(run.write(QStringLiteral("manca"), QStringLiteral("x")));
    EXPECT_FALSE(run.write(QStringLiteral("luogo"), QVariant())); // null: template text stays
    // An empty string, unlike a null value, succeeds and leaves the bookmark empty.
    EXPECT_TRUE(run.write(QStringLiteral("data"), QStringLiteral(""))); // "" clears
    EXPECT_TRUE(run.print());
    ASSERT_EQ(sink.printed.size(), 1);
    EXPECT_EQ(at(sink.printed[0].second, "luogo"), QByteArray("luogo"));
    EXPECT_EQ(at(sink.printed[0].second, "data"), QByteArray());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(DocumentEngine, ReportRegimeShowsItsMessageOnceAndPrintsNothing)
{
    Application app(sink, dir.path());
    const QString message = QStringLiteral("Non è possibile stampare: probabilmente manca almeno un dato "
                                           "necessario nell'archivio dell'alunno.");
    StampaModelloWord run(app, Regime::Report, message);
    ASSERT_TRUE(run.open(QStringLiteral("Pag1_Q2_T3.doc")));
    // A null value under Report stops the run at once: the next write and the print fail, and the
    // message is shown only once.
    EXPECT_FALSE(run.write(QStringLiteral("luogo"), QVariant()));
    EXPECT_TRUE(run.stopped());
    EXPECT_FALSE(run.write(QStringLiteral("data"), QStringLiteral("x")));
    EXPECT_FALSE(run.print());
    EXPECT_TRUE(sink.printed.isEmpty());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, message);
    EXPECT_EQ(dialogs->shown()[0].icon, ui::Icon::Critical);
}

// A value written to a bookmark the copy lacks: nothing is lost when it shows nothing, whatever the
// regime; otherwise the regimes that stop a document stop it at its print, once every value was
// written, without the run's own message: the sink is told all it had no place for.
TEST_F(DocumentEngine, AValueWithoutPlaceStopsTheDocumentOnlyWhereTheRunStopsDocumentsAndOnlyWhenItShowsSomething)
{
    Application app(sink, dir.path());
    for (Regime regime : {Regime::Skip, Regime::Report, Regime::PassOn})
        for (const char *valore : {"", " - ", "*", "x"}) {
            const std::string caso = std::to_string(int(regime)) + " \"" + valore + "\"";
            // Sink and dialogs are reset so each regime and value pair is checked alone.
            sink = RecordingSink();
            dialogs->clear();
            // Only "x" counts as showing something; "", " - " and "*" are written without stopping
            // anything.
            const bool perso = QLatin1String(valore) == QLatin1String("x");
            StampaModelloWord run(app, regime, QStringLiteral("messaggio della procedura"));
            ASSERT_TRUE(run.open(QStringLiteral("Pag1_Q2_T3.doc")));
            EXPECT_FALSE(run.write(QStringLiteral("manca"), QString::fromLatin1(valore))) << caso;
            EXPECT_FALSE(run.stopped()) << caso;
            // The second missing bookmark gets "y" only in the lost case, so both unplaced values
            // reach the sink together.
            EXPECT_FALSE(run.write(QStringLiteral("mancaAnche"), perso ? QStringLiteral("y") : QString())) << caso;
            EXPECT_TRUE(run.write(QStringLiteral("data"), QStringLiteral("12/06/2010"))) << caso;
            bool fermato = false;
            bool stampato = false;
            try {
                stampato = run.print();
            } catch (const DocumentWithheld &e) {
                fermato = true;
                EXPECT_TRUE(e.message().contains(QStringLiteral("Pag1_Q2_T3.doc"))) << caso;
            }
            // A copy is withheld only when a value that shows is lost and the regime is not Skip.
            // Report returns false from print, while PassOn throws DocumentWithheld naming the
            // template.
            const bool trattenuto = perso && regime != Regime::Skip;
            EXPECT_EQ(stampato, !trattenuto) << caso;
            EXPECT_EQ(fermato, trattenuto && regime == Regime::PassOn) << caso;
            EXPECT_EQ(run.stopped(), trattenuto) << caso;
            EXPECT_EQ(sink.printed.size(), trattenuto ? 0 : 1) << caso;
            using Mancanti = QList<QPair<QString, QString>>;
            // One list per copy, holding both unplaced pairs in the order they were written.
            const QList<Mancanti> mancanti = {{{"manca", "x"}, {"mancaAnche", "y"}}};
            EXPECT_EQ(sink.kept, trattenuto ? mancanti : QList<Mancanti>()) << caso;
            EXPECT_EQ(sink.lost, perso && !trattenuto ? mancanti : QList<Mancanti>()) << caso;
            EXPECT_TRUE(dialogs->shown().isEmpty()) << caso;
        }
}

TEST_F(DocumentEngine, MissingOrUnreadableTemplateIsNamedOnceAndNothingPrints)
{
    // A file whose content is not RTF, to test a template that exists but cannot be read.
    QFile binary(QDir(dir.path()).filePath(QStringLiteral("Vecchio.doc")));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    binary.write("\xD0\xCF\x11\xE0 not rtf");
    binary.close();
    Application app(sink, dir.path());
    for (Regime regime : {Regime::Skip, Regime::Report, Regime::PassOn}) {
        for (const QString &name : {QStringLiteral("Pag1MEDIE.doc"), QStringLiteral("Vecchio.doc")}) {
            dialogs->clear();
            StampaModelloWord run(app, regime, QStringLiteral("messaggio della procedura"));
            bool thrown = false;
            try {
                // Under PassOn open throws, so the write and print after it never run.
                EXPECT_FALSE(run.open(name));
                EXPECT_FALSE(run.write(QStringLiteral("a1"), QStringLiteral("x")));
                EXPECT_FALSE(run.print());
            } catch (const WordError &) {
                thrown = true;
            }
            EXPECT_EQ(thrown, regime == Regime::PassOn);
            // Every regime, Skip included, shows exactly one message, and it names the template.
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_TRUE(dialogs->texts()[0].contains(name)) << dialogs->texts()[0].toStdString();
        }
    }
    EXPECT_TRUE(sink.printed.isEmpty());
}

// A bookmark that a school's word processor ended inside a field's result is written at its start;
// one it hid is written where it does not show. The page prints whole, and the run's report names
// each bookmark and its template, once.
TEST_F(DocumentEngine, BookmarksFilledInPartHiddenOrOnceForCopiesThatMayBeTwoAreNamedWithTheirTemplate)
{
    // Nome ends inside a field's result, voto lies in hidden text, and classe is marked twice at
    // the same point with hidden text between.
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Attestato.doc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi Nome: {\\*\\bkmkstart Nome}{\\field{\\*\\fldinst DATE}{\\fldrslt 16/12/2026{\\*\\bkmkend Nome}}}"
            "\\par {\\*\\bkmkstart luogo}luogo{\\*\\bkmkend luogo}\\par Voto: {\\v {\\*\\bkmkstart voto}8{\\*\\bkmkend voto}}"
            "\\par Classe {\\*\\bkmkstart classe}{\\*\\bkmkend classe}{\\v nascosto}{\\*\\bkmkstart classe}"
            "{\\*\\bkmkend classe}\\par Ultima riga}");
    f.close();
    Application app(sink, dir.path());
    {
        StampaModelloWord run(app, Regime::PassOn);
        ASSERT_TRUE(run.open(QStringLiteral("Attestato.doc")));
        EXPECT_TRUE(run.write(QStringLiteral("nome"), QStringLiteral("Rossi Mario")));
        // This writes the same bookmark as "nome", since case is ignored; the later value wins.
        EXPECT_TRUE(run.write(QStringLiteral("Nome"), QStringLiteral("Rossi Maria")));
        EXPECT_TRUE(run.write(QStringLiteral("luogo"), QStringLiteral("Roma")));
        EXPECT_TRUE(run.write(QStringLiteral("voto"), QStringLiteral("9")));
        EXPECT_TRUE(run.write(QStringLiteral("VOTO"), QStringLiteral("10")));
        EXPECT_TRUE(run.write(QStringLiteral("classe"), QStringLiteral("3A")));
        EXPECT_TRUE(run.print());
    }
    ASSERT_EQ(sink.printed.size(), 1);
    const QByteArray &out = sink.printed[0].second;
    // The value stands at the bookmark's start, before the field, which is kept.
    EXPECT_TRUE(out.contains("{\\*\\bkmkstart Nome}Rossi Maria{\\field")) << out.toStdString();
    EXPECT_EQ(at(out, "luogo"), QByteArray("Roma"));
    EXPECT_EQ(at(out, "voto"), QByteArray("10"));
    // Though classe is marked twice, its value is written only once.
    EXPECT_EQ(out.count("3A"), 1) << out.toStdString();
    EXPECT_TRUE(out.endsWith("\\par Ultima riga}")) << out.toStdString();
    // One note per bookmark, although nome and voto were each written twice.
    ASSERT_EQ(sink.notes.size(), 3);
    EXPECT_EQ(sink.notes[0].first, QStringLiteral("Attestato.doc"));
    EXPECT_TRUE(sink.notes[0].second.contains(QStringLiteral("«nome» finisce dentro un campo")))
        << sink.notes[0].second.toStdString();
    EXPECT_EQ(sink.notes[1].first, QStringLiteral("Attestato.doc"));
    EXPECT_TRUE(sink.notes[1].second.contains(QStringLiteral("«voto» è in un testo nascosto")))
        << sink.notes[1].second.toStdString();
    EXPECT_TRUE(sink.notes[2].second.contains(QStringLiteral("«classe» è ripetuto nello stesso punto")))
        << sink.notes[2].second.toStdString();
}
