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

class RecordingSink : public DocumentSink {
public:
    void addDocument(const QByteArray &rtf, const QString &templateName) override
    {
        printed.append({templateName, rtf});
    }
    void note(const QString &templateName, const QString &text) override { notes.append({templateName, text}); }
    QList<QPair<QString, QByteArray>> printed;
    QList<QPair<QString, QString>> notes;
};

const QByteArray kTemplate =
    "{\\rtf1\\ansi {\\*\\bkmkstart Nome}{\\b Cognome}{\\*\\bkmkend Nome} nato a "
    "{\\*\\bkmkstart luogo}luogo{\\*\\bkmkend luogo} il {\\*\\bkmkstart data}data{\\*\\bkmkend data}}";

class DocumentEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_shared<ui::ScriptedDialogs>();
        ui::Dialogs::instance().setBackend(dialogs);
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
    EXPECT_EQ(at(out, "data"), QByteArray("09/03/2001"));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("PAG1_Q2_T3.doc")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kTemplate);
}

TEST_F(DocumentEngine, ValueText)
{
    EXPECT_EQ(valueText(QDate(2010, 6, 12)), QStringLiteral("12/06/2010"));
    EXPECT_EQ(valueText(7.5), QStringLiteral("7,5"));
    EXPECT_EQ(valueText(1234.0), QStringLiteral("1234"));
    EXPECT_EQ(valueText(3), QStringLiteral("3"));
}

TEST_F(DocumentEngine, SkipRegimeLeavesFailedWritesOutAndPrints)
{
    Application app(sink, dir.path());
    StampaModelloWord run(app, Regime::Skip);
    ASSERT_TRUE(run.open(QStringLiteral("Pag1_Q2_T3.doc")));
    EXPECT_FALSE(run.write(QStringLiteral("manca"), QStringLiteral("x")));
    EXPECT_FALSE(run.write(QStringLiteral("luogo"), QVariant())); // null: template text stays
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
    EXPECT_FALSE(run.write(QStringLiteral("luogo"), QVariant()));
    EXPECT_TRUE(run.stopped());
    EXPECT_FALSE(run.write(QStringLiteral("data"), QStringLiteral("x")));
    EXPECT_FALSE(run.print());
    EXPECT_TRUE(sink.printed.isEmpty());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, message);
    EXPECT_EQ(dialogs->shown()[0].icon, ui::Icon::Critical);
}

TEST_F(DocumentEngine, PassOnRegimeThrowsToTheCaller)
{
    Application app(sink, dir.path());
    StampaModelloWord run(app, Regime::PassOn);
    ASSERT_TRUE(run.open(QStringLiteral("Pag1_Q2_T3.doc")));
    try {
        run.write(QStringLiteral("manca"), QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const WordError &e) {
        EXPECT_EQ(e.number(), err::NoSuchBookmark);
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(DocumentEngine, MissingOrUnreadableTemplateIsNamedOnceAndNothingPrints)
{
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
                EXPECT_FALSE(run.open(name));
                EXPECT_FALSE(run.write(QStringLiteral("a1"), QStringLiteral("x")));
                EXPECT_FALSE(run.print());
            } catch (const WordError &) {
                thrown = true;
            }
            EXPECT_EQ(thrown, regime == Regime::PassOn);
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
        EXPECT_TRUE(run.write(QStringLiteral("Nome"), QStringLiteral("Rossi Maria")));
        EXPECT_TRUE(run.write(QStringLiteral("luogo"), QStringLiteral("Roma")));
        EXPECT_TRUE(run.write(QStringLiteral("voto"), QStringLiteral("9")));
        EXPECT_TRUE(run.write(QStringLiteral("VOTO"), QStringLiteral("10")));
        EXPECT_TRUE(run.write(QStringLiteral("classe"), QStringLiteral("3A")));
        EXPECT_TRUE(run.print());
    }
    ASSERT_EQ(sink.printed.size(), 1);
    const QByteArray &out = sink.printed[0].second;
    EXPECT_TRUE(out.contains("{\\*\\bkmkstart Nome}Rossi Maria{\\field")) << out.toStdString();
    EXPECT_EQ(at(out, "luogo"), QByteArray("Roma"));
    EXPECT_EQ(at(out, "voto"), QByteArray("10"));
    EXPECT_EQ(out.count("3A"), 1) << out.toStdString();
    EXPECT_TRUE(out.endsWith("\\par Ultima riga}")) << out.toStdString();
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
