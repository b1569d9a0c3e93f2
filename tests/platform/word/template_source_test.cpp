#include "platform/word/rtf.h"
#include "platform/word/template_source.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace word;

TEST(TemplateSource, FamilyAndLoopsMakeOneTemplatePerSizeWithNumberedBookmarks)
{
    const auto made = buildTemplates(QStringLiteral(
        "# a grade page in five sizes\n"
        "template Pag2_{N}Q1.doc for N 6 10\n"
        "page A3 landscape margins 10 10 10 10\n"
        "table 60 20 border\n"
        "for i 0 N-1\n"
        "row height {38 - N} exact\n"
        "cell bold middle | [B{5*i+1}]\n"
        "cell center | [B{5*i+2} size 9:*]\n"
        "endfor\n"
        "end\n"
        "par right | Pagina **due** di \\[quattro\\]\n"));
    ASSERT_EQ(made.size(), 5);
    EXPECT_EQ(made[0].fileName, QStringLiteral("Pag2_6Q1.doc"));
    EXPECT_EQ(made[4].fileName, QStringLiteral("Pag2_10Q1.doc"));
    const QStringList six = rtf::bookmarks(made[0].rtf);
    EXPECT_EQ(six.size(), 12);
    EXPECT_EQ(six.first(), QStringLiteral("B1"));
    EXPECT_EQ(six.last(), QStringLiteral("B27"));
    EXPECT_EQ(rtf::bookmarks(made[4].rtf).size(), 20);
    const QByteArray &rtf = made[0].rtf;
    EXPECT_TRUE(rtf.contains("\\paperw23811\\paperh16838")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\landscape"));
    EXPECT_TRUE(rtf.contains("\\trrh-1814"));
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart B2}{\\fs18 *}{\\*\\bkmkend B2}"));
    EXPECT_TRUE(rtf.contains("Pagina {\\b due} di [quattro]\\par"));
    EXPECT_EQ(rtf.count("\\row"), 6);
}

TEST(TemplateSource, BlankCopyKeepsItsBookmarksAndWhitensTheRest)
{
    const auto made = buildTemplates(QStringLiteral(
        "template Verbale.doc blank Verbaleblank.doc keep giudizio\n"
        "par bold | Candidato [nome:.....]\n"
        "table 100 border\n"
        "row height 40 exact\n"
        "cell top | [giudizio:]\n"
        "end\n"));
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0].fileName, QStringLiteral("Verbale.doc"));
    EXPECT_EQ(made[1].fileName, QStringLiteral("Verbaleblank.doc"));
    EXPECT_EQ(rtf::bookmarks(made[0].rtf), QStringList({"nome", "giudizio"}));
    EXPECT_FALSE(made[0].rtf.contains("\\cf1"));
    const QByteArray &blank = made[1].rtf;
    EXPECT_EQ(rtf::bookmarks(blank), QStringList({"giudizio"}));
    EXPECT_TRUE(blank.contains("{\\colortbl;\\red255\\green255\\blue255;}"));
    EXPECT_TRUE(blank.contains("\\b\\cf1 Candidato .....\\par")) << blank.constData();
    // A bookmark without text holds a blank, whose formatting the office keeps.
    EXPECT_TRUE(blank.contains("{\\*\\bkmkstart giudizio}{\\cf0  }{\\*\\bkmkend giudizio}"));
    EXPECT_TRUE(made[0].rtf.contains("\\fs24 {\\*\\bkmkstart giudizio} {\\*\\bkmkend giudizio}\\cell"))
        << made[0].rtf.constData();
    EXPECT_TRUE(blank.contains("\\trrh-2268"));
    EXPECT_TRUE(blank.contains("\\clbrdrt\\brdrs\\brdrw10\\brdrcf1"));
    EXPECT_THROW(buildTemplates(QStringLiteral("template A.doc blank B.doc\npar | x\n")), TemplateSourceError);
}

TEST(TemplateSource, APairIsOneDescriptionWithItsOwnValuesBranchesAndIncludedPieces)
{
    const QHash<QString, QString> pezzi = {
        {"righe.tpi", "table 60 20 border\nfor i 0 RIGHE-1\nrow\ncell | [a{10+2*i}a]\ncell | [a{11+2*i}]\nendfor\nend\n"},
        {"ciclo.tpi", "include ciclo.tpi\n"},
        {"testata.tpi", "par size {CORPO} | {SCUOLA}\nif GRADO\npar | {GRADO}\nendif\n"},
    };
    const IncludeReader leggi = [&](const QString &nome) -> std::optional<QString> {
        if (!pezzi.contains(nome))
            return std::nullopt;
        return pezzi.value(nome);
    };
    const auto made = buildTemplates(QStringLiteral("template Elem.doc with RIGHE 2 PRIMARIA 1\n"
                                                    "template Medie.doc with RIGHE 3 PRIMARIA 0\n"
                                                    "if PRIMARIA\n"
                                                    "par | Scuola Primaria\n"
                                                    "else\n"
                                                    "par | Scuola Secondaria\n"
                                                    "endif\n"
                                                    "include righe.tpi\n"
                                                    "if RIGHE - 2\n"
                                                    "par | [nota]\n"
                                                    "endif\n"),
                                     leggi);
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0].fileName, QStringLiteral("Elem.doc"));
    EXPECT_EQ(rtf::bookmarks(made[0].rtf), QStringList({"a10a", "a11", "a12a", "a13"}));
    EXPECT_TRUE(made[0].rtf.contains("Scuola Primaria"));
    EXPECT_FALSE(made[0].rtf.contains("Secondaria"));
    EXPECT_EQ(made[1].fileName, QStringLiteral("Medie.doc"));
    EXPECT_EQ(rtf::bookmarks(made[1].rtf), QStringList({"a10a", "a11", "a12a", "a13", "a14a", "a15", "nota"}));
    EXPECT_TRUE(made[1].rtf.contains("Scuola Secondaria"));

    // A piece's own values: numbers and expressions of the file's variables, or texts put in place
    // as they are; a text holds for `if`, 0 does not.
    const auto testate = buildTemplates(QStringLiteral("template T.doc with N 2\n"
                                                       "include testata.tpi with CORPO {N+9} SCUOLA \"[ab2:Scuola]\" GRADO [aa99]\n"
                                                       "include testata.tpi with CORPO 10 SCUOLA [d2] GRADO 0\n"),
                                        leggi);
    EXPECT_EQ(rtf::bookmarks(testate[0].rtf), QStringList({"ab2", "aa99", "d2"}));
    EXPECT_TRUE(testate[0].rtf.contains("\\fs22 {\\*\\bkmkstart ab2}Scuola")) << testate[0].rtf.constData();
    EXPECT_THROW(buildTemplates(QStringLiteral("template T.doc\ninclude testata.tpi with CORPO [a1] SCUOLA x GRADO 0\n"), leggi),
                 TemplateSourceError);

    // A piece that is missing, that includes itself, or any include without a reader is refused
    // at the include's line.
    for (const char *source : {"template A.doc\npar | x\ninclude altro.tpi\n",
                               "template A.doc\npar | x\ninclude ciclo.tpi\n"}) {
        try {
            buildTemplates(QString::fromUtf8(source), leggi);
            ADD_FAILURE() << "accepted: " << source;
        } catch (const TemplateSourceError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("riga 3:"))) << e.what();
        }
    }
    EXPECT_THROW(buildTemplates(QStringLiteral("template A.doc\ninclude righe.tpi\n")), TemplateSourceError);
}

// A two-page document made of two descriptions: each keeps its own margins and columns within the
// page setup they share, and the family's variable reaches the included lines.
TEST(TemplateSource, IncludedDescriptionsMakeTheSectionsOfOneDocument)
{
    const QHash<QString, QString> altre = {
        {"Fuori.tpl", "template Fuori.doc\npage A3 landscape margins 20 20 12 8\ncolumns 2 gap 40\npar | [D1:Giudizio]\n"},
        {"Dentro.tpl", "template Dentro_{N}.doc for N 6 10\npage A3 landscape margins 15 15 12 3\ncolumns 2 gap 30\n"
                       "table 50 border\nfor r 0 N-1\nrow height 20 exact\ncell | [B{r+1}]\nendfor\nend\n"},
        {"Rotta.tpl", "template Rotta.doc\npar | {M}\n"},
    };
    const IncludeReader leggi = [&altre](const QString &nome) -> std::optional<QString> {
        if (!altre.contains(nome))
            return std::nullopt;
        return altre.value(nome);
    };
    const auto made = buildTemplates(QStringLiteral("template Carta_{N}.doc for N 6 7 blank Carta_{N}B.doc keep all\n"
                                                    "include Fuori.tpl\nsection\ninclude Dentro.tpl\n"),
                                     leggi);
    ASSERT_EQ(made.size(), 4);
    EXPECT_EQ(made[2].fileName, QStringLiteral("Carta_7.doc"));
    EXPECT_EQ(made[3].fileName, QStringLiteral("Carta_7B.doc"));
    const QStringList sette = {"D1", "B1", "B2", "B3", "B4", "B5", "B6", "B7"};
    EXPECT_EQ(rtf::bookmarks(made[2].rtf), sette);
    EXPECT_EQ(rtf::bookmarks(made[3].rtf), sette); // the blank copy keeps every bookmark
    const QByteArray &rtf = made[2].rtf;
    EXPECT_EQ(made[2].pages, 2);
    EXPECT_EQ(rtf.count("\\sectd"), 1);
    EXPECT_TRUE(rtf.contains("\\marglsxn850\\margrsxn850\\margtsxn680\\margbsxn170\\cols2\\colsx1701\n")) << rtf.constData();
    const qsizetype taglio = rtf.indexOf("\\pagebb");
    ASSERT_GT(taglio, rtf.indexOf("bkmkend D1"));
    EXPECT_TRUE(rtf.left(taglio).contains("\\li284\\ri284")); // the outer side within its own margins
    EXPECT_TRUE(rtf.mid(taglio).contains("bkmkstart B1"));

    struct Caso {
        const char *source;
        const char *inizio;
    };
    const Caso sbagliati[] = {
        {"template A.doc\ninclude Manca.tpl\n", "riga 2: parte mancante: Manca.tpl"},
        {"template A.doc\ninclude Rotta.tpl\n", "riga 2: Rotta.tpl, riga 2: espressione non valida"},
        {"template A.doc\ntable 10\nsection\nend\n", "riga 3:"},
    };
    for (const Caso &c : sbagliati) {
        try {
            buildTemplates(QString::fromUtf8(c.source), leggi);
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const TemplateSourceError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(c.inizio))) << e.what();
        }
    }
}

// The office, saving a document again, keeps one page setup for all its pages: the sections share
// one, whose columns span each section's, and each section's text is set in to its own columns, so
// that it prints where a section of its own would print it.
TEST(TemplateSource, SectionsShareOnePageSetupEachSetInToItsOwnColumns)
{
    const auto made = buildTemplates(QStringLiteral("template Carta.doc\n"
                                                    "page A3 landscape margins 20 20 12 8\n"
                                                    "columns 2 gap 40\n"
                                                    "par indent 5 tab 30 | a\\tb\n"
                                                    "columnbreak\n"
                                                    "table 170\nrow\ncell | c\nend\n"
                                                    "section\n"
                                                    "page A3 landscape margins 13 24 12 3\n"
                                                    "columns 2 gap 37\n"
                                                    "par | d\n"
                                                    "columnbreak\n"
                                                    "par center | e\n"));
    ASSERT_EQ(made.size(), 1);
    const QByteArray &rtf = made[0].rtf;
    EXPECT_EQ(made[0].pages, 2);
    // Columns [13, 190] and [223, 400] mm: the first side's from 20, the second's to 186 and 396.
    EXPECT_EQ(rtf.count("\\sectd"), 1);
    EXPECT_FALSE(rtf.contains("\\sect\n"));
    EXPECT_TRUE(rtf.contains("\\margl737\\margr1134\\margt680\\margb170\\landscape"));
    EXPECT_TRUE(rtf.contains("\\marglsxn737\\margrsxn1134\\margtsxn680\\margbsxn170\\cols2\\colsx1871\n"));
    // Set in by 7 mm (397 twips) on the left of each column; tab stops count from the column's edge.
    EXPECT_TRUE(rtf.contains("\\li680\\tx2098\\f0\\fs24 a\\tab b\\par")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\trleft397\\cellx10035\n"));
    // By 4 mm (227 twips) on the right; the second side begins on a page of its own, after a thin
    // paragraph that ends the table.
    EXPECT_TRUE(rtf.contains("\\row\n\\pard\\plain\\sl-57\\slmult0\\sb0\\sa0\\fs2\\par\n"
                             "\\pard\\plain\\pagebb\\ql\\sb0\\sa0\\ri227\\f0\\fs24 d\\par"));
    EXPECT_TRUE(rtf.contains("\\column\n\\pard\\plain\\qc\\sb0\\sa0\\ri227\\f0\\fs24 e\\par"));

    // A second section on other paper, with other columns or another top margin, or whose columns
    // would span unequal widths, is refused at its line.
    const char *prima = "template A.doc\npage A3 landscape margins 20 20 12 8\ncolumns 2 gap 40\npar | a\nsection\n";
    const char *seconde[] = {
        "page A4 landscape margins 20 20 12 8\ncolumns 2 gap 40\n",
        "page A3 portrait margins 20 20 12 8\ncolumns 2 gap 40\n",
        "page A3 landscape margins 20 20 12 8\n",
        "page A3 landscape margins 20 20 15 8\ncolumns 2 gap 40\n",
        "page A3 landscape margins 10 20 12 8\ncolumns 2 gap 50\n", // [10, 190] and [230, 400]
    };
    for (const char *seconda : seconde) {
        const QString source = QString::fromUtf8(prima) + QString::fromUtf8(seconda) + QStringLiteral("par | b\n");
        try {
            buildTemplates(source);
            ADD_FAILURE() << "accepted: " << seconda;
        } catch (const TemplateSourceError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("riga 5:"))) << seconda << " -> " << e.what();
        }
    }
}

TEST(TemplateSource, MistakesNameTheirLine)
{
    struct Case {
        const char *source;
        int line;
    };
    const Case bad[] = {
        {"par | x\n", 1},                                         // no template line
        {"template A.doc\npar bold x\n", 2},                      // no |
        {"template A.doc\n\npar | [a b c: x]\n", 3},              // unknown option
        {"template A.doc\nfor i 1 3\npar | x\n", 3},              // for without endfor: found at the end
        {"template A.doc\ntable 10 10\nrow\ncell | x\nend\n", 5}, // one cell for two columns
        {"template A.doc\n# note\npar | {k}\n", 3},              // unknown variable
        {"template A.doc\npar | **x\n", 2},                       // unclosed bold
        {"template A.doc\nif 1\npar | x\n", 3},                   // if without endif: found at the end
        {"template A.doc\npar | x\nelse\n", 3},                   // else without if
        {"template A.doc with N\npar | x\n", 1},                   // a variable without its value
        {"template A.doc\ntable 100 71\n", 2},                     // wider than the 170 mm of A4 text
        {"template A.doc\npage A3 landscape margins 15 15 15 15\ncolumns 2 gap 30\ntable 170 indent 11\n", 4}, // than a column
        {"template A.doc\ninclude x.tpi with A\n", 2},            // a piece's variable without its value
    };
    for (const Case &c : bad) {
        try {
            buildTemplates(QString::fromUtf8(c.source));
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const TemplateSourceError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("riga %1:").arg(c.line)))
                << c.source << " -> " << e.what();
        }
    }
}

// The pages a description is meant to fill: one, and one more at each page break, section and
// column break past the last column.
TEST(TemplateSource, CountsThePagesItBreaksInto)
{
    struct Caso {
        const char *source;
        int pages;
    };
    const Caso casi[] = {
        {"template A.doc\npar | x\n", 1},
        {"template A.doc\npar | x\npagebreak\npar | y\n", 2},
        {"template A.doc\ncolumns 2\npar | x\ncolumnbreak\npar | y\n", 1},
        {"template A.doc\ncolumns 2\ncolumnbreak\ncolumnbreak\npar | y\n", 2},
        {"template A.doc\ncolumns 2\ncolumnbreak\nsection\ncolumns 2\ncolumnbreak\npagebreak\npar | z\n", 3},
        {"template A.doc blank B.doc keep all\npar | [x]\nsection\npar | y\n", 2},
    };
    for (const Caso &c : casi)
        for (const GeneratedTemplate &t : buildTemplates(QString::fromUtf8(c.source)))
            EXPECT_EQ(t.pages, c.pages) << c.source << t.fileName.toStdString();
}
