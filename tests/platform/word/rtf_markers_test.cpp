/*
 * Checks that visibleText reads RTF as plain text, one line per paragraph with escapes decoded and
 * destination groups left out, and that replaceVisibleText rewrites a span found by its offset in
 * that text. A replacement keeps the formatting group it falls in, escapes braces in the value and
 * may set the paragraph's alignment; an offset past the text returns false.
 */
#include "platform/word/rtf_markers.h"
#include "platform/word/template_source.h"

#include <gtest/gtest.h>

using namespace word::rtf;

namespace {

const QByteArray Modello = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\n"
                           "\\pard\\plain\\ql\\f0\\fs24 Titolo 1aa fine\\par\n"
                           "\\pard\\plain\\qj\\fs20 {\\b 38aa}\\par\n"
                           "\\pard\\plain Classe 8\\u176?\\'e8\\par}";

} // namespace

TEST(RtfMarkers, VisibleTextLeavesOutTablesAndDestinations)
{
    EXPECT_EQ(visibleText(Modello), QString::fromUtf8("Titolo 1aa fine\n38aa\nClasse 8°è\n"));
}

TEST(RtfMarkers, ReplacementKeepsTheFormatAndSetsTheParagraph)
{
    QByteArray doc = Modello;
    const QString testo = visibleText(doc);
    ASSERT_TRUE(replaceVisibleText(doc, testo.indexOf("38aa"), 4, "Rossi {Anna}", Alignment::Center));
    EXPECT_TRUE(doc.contains("{\\b Rossi \\{Anna\\}}")) << doc.constData();
    EXPECT_TRUE(doc.contains("\\pard\\qc\\plain\\fs20")) << doc.constData();
    // Offsets are read again from the changed document, since the first value changed the text's
    // length.
    ASSERT_TRUE(replaceVisibleText(doc, visibleText(doc).indexOf("Classe 8°"), 9, "Classe 3^"));
    EXPECT_EQ(visibleText(doc), QString::fromUtf8("Titolo 1aa fine\nRossi {Anna}\nClasse 3^è\n"));
    ASSERT_TRUE(replaceVisibleText(doc, visibleText(doc).indexOf("1aa"), 3, QString::fromUtf8("Città"), Alignment::Left));
    EXPECT_EQ(visibleText(doc), QString::fromUtf8("Titolo Città fine\nRossi {Anna}\nClasse 3^è\n"));
    EXPECT_FALSE(replaceVisibleText(doc, 200, 3, "x"));
}

// The markers of the generated model, text after a control word and all.
TEST(RtfMarkers, GeneratedParagraphsTakeAValueAfterTheirControlWords)
{
    QByteArray doc = word::buildTemplates("template M.rtf\npar center size 14 | 29aa\npar left | 54aa\n").first().rtf;
    const QString testo = visibleText(doc);
    ASSERT_TRUE(replaceVisibleText(doc, testo.indexOf("54aa"), 4, "uno\ndue", Alignment::Justify));
    // The offset taken before the first replacement still holds, because 29aa comes before 54aa
    // and no text ahead of it changed.
    ASSERT_TRUE(replaceVisibleText(doc, testo.indexOf("29aa"), 4, "all'alunna ", Alignment::Center));
    EXPECT_EQ(visibleText(doc), "all'alunna \nuno\ndue\n");
    EXPECT_TRUE(doc.contains("\\qj")) << doc.constData();
}
