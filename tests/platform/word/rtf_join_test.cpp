#include "platform/word/rtf_join.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using word::rtf::JoinedDocument;

namespace {

// A document of the program's own templates' kind: one font, A4, its own section.
QByteArray ours(const QByteArray &text, const QByteArray &setup = "\\paperw11906\\paperh16838\\margl1134\\margr1134"
                                                                  "\\margt680\\margb454\\widowctrl\n")
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1\n{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}\n"
         + setup + "\\sectd\\pard\\plain\\f0\\fs24 " + text + "\\par\n}";
}

QByteArray joined(const QList<QByteArray> &documents)
{
    JoinedDocument join;
    for (const QByteArray &d : documents)
        EXPECT_TRUE(join.add(d)) << d.toStdString();
    return join.document();
}

} // namespace

TEST(RtfJoin, EachPartStartsAPageOfItsOwnPaperMarginsAndPageNumbers)
{
    // Saved by a word processor: landscape A3 in the document's settings, which it repeats after
    // settings of the whole document; two sections, the second running on (\sbknone).
    const QByteArray saved = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1{\\fonttbl{\\f0\\froman\\fcharset0 Times New "
                             "Roman;}}{\\*\\generator Word;}\\paperw23811\\paperh16838\\landscape\\margl850\\margr850\\margt850"
                             "\\margb850\\sectd\\sbknone\\widowctrl\\pard\\plain PRIMA {\\field{\\*\\fldinst PAGE}"
                             "{\\fldrslt 1}}\\par\\sect\\sectd\\sbknone\\pard\\plain SECONDA\\par}";
    JoinedDocument join;
    EXPECT_TRUE(join.add(ours("UNO")));
    EXPECT_EQ(join.document(), ours("UNO")); // alone, as it is
    EXPECT_TRUE(join.add(saved));
    EXPECT_TRUE(join.add("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1{\\fonttbl{\\f0\\froman\\fcharset0 Times New "
                         "Roman;}}\\widowctrl\\pard TRE\\par}"));
    EXPECT_EQ(join.parts(), 3);
    const QByteArray page = "\\pgwsxn23811\\pghsxn16838\\marglsxn850\\margrsxn850\\margtsxn850\\margbsxn850\\lndscpsxn";
    // The page settings of a document that gives none are the office's own (Letter, an inch).
    const QByteArray letter = "\\pgwsxn12240\\pghsxn15840\\marglsxn1440\\margrsxn1440\\margtsxn1440\\margbsxn1440";
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1\n{\\fonttbl{\\f0 \\froman\\fcharset0 Times New Roman;}}"
        "{\\colortbl;}\n\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt680\\margb454\\widowctrl\n"
        "\\sectd\\pard\\plain\\f0\\fs24 UNO\\par\n"
        "\\sect\\sectd" + page + "\\pgnrestart\\pard\\plain\\uc1 \\sectd" + page + "\\pgnrestart"
        "\\pard\\plain PRIMA {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par"
        "\\sect\\sectd" + page + "\\sbknone\\pard\\plain SECONDA\\par"
        "\\sect\\sectd" + letter + "\\pgnrestart\\pard\\plain\\uc1 \\pard TRE\\par}";
    EXPECT_EQ(join.document(), expected);

    // A table that ends a part is followed by the smallest paragraph, which ends its section: the
    // paragraph after the table that the office drops at the end of a document would not fit a
    // page the table fills.
    const QByteArray table = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1{\\fonttbl{\\f0\\froman\\fcharset0 "
                             "Times New Roman;}}\\widowctrl\\trowd\\cellx500\\pard\\intbl T\\cell\\row\n}";
    EXPECT_TRUE(joined({table, ours("DOPO")}).contains("\\row\n\\pard\\plain\\sl-1\\slmult0\\sb0\\sa0\\fs2\\par\\sect\\sectd"));
    EXPECT_TRUE(joined({ours("PRIMA"), table}).endsWith("\\row\n}"));
    // Also when its last row is in a group of its own.
    const QByteArray grouped = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1{\\fonttbl{\\f0\\froman\\fcharset0 "
                               "Times New Roman;}}\\widowctrl{\\trowd\\cellx500\\pard\\intbl T\\cell\\row}\n}";
    EXPECT_TRUE(joined({grouped, ours("DOPO")}).contains("\\row}\n\\pard\\plain\\sl-1\\slmult0\\sb0\\sa0\\fs2\\par\\sect\\sectd"));
}

// The office does not start a page, nor take the section's paper, for a section that starts with a
// table in a document that starts with one: such a section of a part after the first gets a hidden
// paragraph before its table, which takes no room; a table after a paragraph gets none.
TEST(RtfJoin, APartThatStartsWithATableStartsWithAHiddenParagraph)
{
    const QByteArray hidden = "{\\pard\\plain\\v\\par}";
    const QByteArray row = "\\trowd\\cellx500\\pard\\intbl T\\cell\\row\n";
    struct Case {
        const char *what;
        QByteArray text;
        QByteArray around; // the hidden paragraph ("H") where it stands, "" for none
    };
    const QList<Case> cases = {
        {"a row", row, "\\uc1 H\\sectd\\pgwsxn"},
        {"a bookmark and a row", "{\\*\\bkmkstart a}{\\*\\bkmkend a}" + row, "\\uc1 H\\sectd\\pgwsxn"},
        {"a cell's paragraph before its row's definition", "\\pard\\intbl T\\cell{\\trowd\\cellx500\\row}",
         "\\uc1 H\\sectd\\pgwsxn"},
        {"a paragraph, then a row", "P\\par " + row, ""},
        {"a paragraph, then a section of a row", "P\\par\\sect\\sectd " + row, "P\\par\\sectH\\sectd"},
        {"a row's definition, then a paragraph", "\\trowd\\cellx500\\pard\\plain P\\par", ""},
    };
    for (const Case &c : cases) {
        const QByteArray document = joined({ours("PRIMA"), ours(c.text)});
        if (c.around.isEmpty()) {
            EXPECT_FALSE(document.contains(hidden)) << c.what;
            continue;
        }
        EXPECT_EQ(document.count(hidden), 1) << c.what;
        QByteArray around = c.around;
        EXPECT_TRUE(document.contains(around.replace("H", hidden))) << c.what << ": " << document.toStdString();
    }
    // The first part is as it is alone.
    const QByteArray twice = joined({ours(row), ours(row)});
    EXPECT_EQ(twice.count(hidden), 1);
    EXPECT_GT(twice.indexOf(hidden), twice.indexOf("\\sect\\sectd"));
}

TEST(RtfJoin, GathersFontsColoursAndStylesAndRenumbersEachPartsUses)
{
    const QByteArray first = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\n"
                             "{\\colortbl;\\red255\\green0\\blue0;}\n"
                             "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\f1\\fs32 Titolo;}}\n"
                             "\\pard\\plain\\s1\\b\\f1\\fs32 A\\par\\pard\\plain {\\f1 B}{\\cf1 C}\\par}";
    // The same fonts and styles under other numbers, and some the first has not; the fonts' table
    // without groups, as some word processors write it.
    const QByteArray second = "{\\rtf1\\ansi\\deff1{\\fonttbl\\f0\\fmodern Courier New;\\f1\\froman Times New Roman;"
                              "\\f2\\fswiss Arial;}\n"
                              "{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\n"
                              "{\\stylesheet{\\s0 Normal;}{\\s3\\b\\f2\\fs32 Titolo;}{\\s4\\sbasedon3\\qc\\f0\\cf1 Centro;}}\n"
                              "\\pard\\plain\\s3\\b\\f2\\fs32 D\\par\\pard\\plain\\s4\\qc\\f0\\cf1 E {\\f1 F}{\\cf2 G}"
                              "\\trowd\\clcbpat1\\cellx500\\pard\\intbl H\\cell\\row}";
    EXPECT_EQ(joined({first, second}),
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 \\froman Times New Roman;}{\\f1 \\fswiss Arial;}"
              "{\\f2 \\fmodern Courier New;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
              "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\f1\\fs32 Titolo;}{\\s2\\sbasedon1\\qc\\f2\\cf2 Centro;}}\n\n\n"
              "\\pard\\plain\\s1\\b\\f1\\fs32 A\\par\\pard\\plain {\\f1 B}{\\cf1 C}\\par"
              "\\sect\\sectd\\pgwsxn12240\\pghsxn15840\\marglsxn1440\\margrsxn1440\\margtsxn1440\\margbsxn1440"
              "\\pgnrestart\\pard\\plain\\uc1 \\pard\\plain\\s1\\b\\f1\\fs32 D\\par\\pard\\plain\\s2\\qc\\f2\\cf2 E "
              "{\\f0 F}{\\cf1 G}\\trowd\\clcbpat2\\cellx500\\pard\\intbl H\\cell\\row}");
}

TEST(RtfJoin, RefusesADocumentThatWouldPrintOtherwiseJoinedAndLeavesTheJoinAsItWas)
{
    const QByteArray header = "{\\header\\pard\\plain INTESTAZIONE\\par}";
    // The text of a document of ours, to be ended as each case ends it.
    const QByteArray text = ours("").chopped(QByteArray("\\par\n}").size());
    const QByteArray lists = "{\\*\\listtable{\\list\\listid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
    // A document of ours with more fonts.
    const auto fonts = [](const QByteArray &more, const QByteArray &text) {
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1\n{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}" + more
             + "}\n\\widowctrl\n\\sectd\\pard\\plain\\f0\\fs24 " + text + "\\par\n}";
    };
    struct Case {
        const char *what;
        QByteArray first;
        QByteArray second;
        bool joins;
    };
    const QList<Case> cases = {
        {"another code page", ours("A"),
         "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1040\\uc1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}"
         "\\widowctrl\\pard B\\par}",
         false},
        {"another default font", ours("A"),
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\widowctrl"
         "\\pard B\\par}",
         false},
        {"another default tab", ours("A"), ours("B", "\\deftab709\\widowctrl\n"), false},
        {"another zoom", ours("A", "\\viewscale100\\widowctrl\n"), ours("B", "\\viewscale120\\widowctrl\n"), true},
        {"another default formatting", ours("A"), ours("B", "{\\*\\defchp\\fs22}\\widowctrl\n"), false},
        {"a normal style of its own", ours("A"), ours("B", "{\\stylesheet{\\s0\\sa200 Normal;}}\\widowctrl\n"), false},
        {"a style of the same name defined otherwise",
         ours("A", "{\\stylesheet{\\s1\\b Titolo;}}\\widowctrl\n"), ours("B", "{\\stylesheet{\\s1\\i Titolo;}}\\widowctrl\n"),
         false},
        {"the header of the part before it", ours(header + "A"), ours("B"), false},
        {"a header of its own after one", ours(header + "A"), ours(header + "B"), true},
        {"a header of its own after none", ours("A"), ours(header + "B"), true},
        {"a numbered list", ours("A"), ours("\\ls1 B", lists + "\\widowctrl\n"), false},
        {"the lists' tables unused", ours("A"), ours("B", lists + "\\widowctrl\n"), true},
        {"a numbered style", ours("A"), ours("\\s1 B", lists + "{\\stylesheet{\\s1\\ls1 Elenco;}}\\widowctrl\n"), false},
        {"a style of its own", ours("A"), ours("\\s1 B", "{\\stylesheet{\\s1\\b Forte;}}\\widowctrl\n"), true},
        {"a footnote", ours("A"), ours("B{\\super\\chftn}{\\footnote\\pard\\plain NOTA}"), false},
        {"the number of pages", ours("A"), ours("B {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}"), false},
        {"after the number of pages", ours("A {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}"), ours("B"), false},
        {"the page number and the date", ours("A"),
         ours("B {\\field{\\*\\fldinst { PAGE }}{\\fldrslt 1}} {\\field{\\*\\fldinst DATE \\\\@ \"dd/MM/yyyy\"}}"), true},
        {"a font its table lacks", ours("A"), ours("\\f3 B"), false},
        {"a colour its table lacks", ours("A"), ours("\\cf2 B"), false},
        {"a colour table without its empty first entry", ours("A"),
         ours("\\cf1 B", "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\\widowctrl\n"), false},
        {"a colour table with its empty first entry", ours("A"),
         ours("\\cf1 B", "{\\colortbl;\\red255\\green0\\blue0;}\\widowctrl\n"), true},
        {"a row not finished at its end", ours("A"), text + "\\trowd\\cellx500\\pard\\intbl B\\cell}", false},
        {"a row not finished before a paragraph", ours("A"), text + "\\trowd\\cellx500\\pard\\intbl B\\cell\\pard C\\par}",
         false},
        {"after a row not finished", text + "\\trowd\\cellx500\\pard\\intbl A\\cell}", ours("B"), false},
        {"a section break at its end", ours("A"), text + "B\\par\\sect\\sectd\\pard\\plain}", false},
        {"a section break, then a paragraph", ours("A"), text + "B\\par\\sect\\sectd\\pard C\\par}", true},
        {"a row's definition before a section break, as the office writes", ours("A"),
         text + "B\\par\\trowd\\cellx500\\sect\\sectd\\pard\\intbl C\\cell\\row\\pard D\\par}", true},
        {"a section that starts with a table after one that does", ours("A"),
         text + "\\trowd\\cellx500\\pard\\intbl B\\cell\\row\\pard C\\par\\sect\\sectd"
                "\\trowd\\cellx500\\pard\\intbl D\\cell\\row\\pard E\\par}",
         false},
        // New numbers past the largest integer would wrap onto others.
        {"a new font after one numbered the largest integer",
         fonts("{\\f2147483646\\fswiss Arial;}{\\f2147483647\\fmodern Courier New;}", "A"),
         fonts("{\\f2147483646\\froman Symbol;}", "\\f2147483646 B"), false},
        {"new styles after one numbered next to the largest integer",
         ours("A", "{\\stylesheet{\\s2147483646\\b Titolo;}}\\widowctrl\n"),
         ours("\\s1 B\\par\\s2 C", "{\\stylesheet{\\s1\\b Forte;}{\\s2\\i Corsivo;}}\\widowctrl\n"), false},
        {"not RTF", ours("A"), "PK\x03\x04 non un documento", false},
        {"a group not closed", ours("A"), ours("{\\b B"), false},
        {"text after its end", ours("A"), ours("B") + "C", false},
    };
    for (const Case &c : cases) {
        JoinedDocument join;
        ASSERT_TRUE(join.add(c.first)) << c.what;
        EXPECT_EQ(join.add(c.second), c.joins) << c.what;
        EXPECT_EQ(join.parts(), c.joins ? 2 : 1) << c.what;
        if (!c.joins) {
            EXPECT_EQ(join.document(), c.first) << c.what;
        }
    }
}

// What follows \binN is data, not RTF: copied as it is, whatever it looks like.
TEST(RtfJoin, CopiesBinaryDataAsItIs)
{
    const QByteArray first = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\\pard A\\par}";
    const QByteArray data = "\\f1\\cf1}{\\'"; // a font, a colour, two groups and a character cut short
    const QByteArray second = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fmodern Courier New;}}"
                              "\\pard {\\f1 B}{\\*\\shppict{\\pict\\wmetafile8\\bin" + QByteArray::number(data.size()) + " " +
                              data + "}}\\par}";
    const QByteArray document = joined({first, second});
    EXPECT_TRUE(document.contains("{\\f2 B}")) << document.toStdString();
    EXPECT_TRUE(document.contains("\\bin11 " + data + "}}\\par}")) << document.toStdString();
}

TEST(RtfJoin, EveryShippedTemplateJoinsTheOthers)
{
    const QDir data(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
    const QStringList names = data.entryList({QStringLiteral("*.doc"), QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    ASSERT_GT(names.size(), 100);
    JoinedDocument join;
    for (const QString &name : names) {
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(join.add(file.readAll())) << name.toStdString();
    }
}
