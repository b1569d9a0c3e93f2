#include "platform/word/rtf.h"
#include "platform/word/rtf_tokens.h"

#include <gtest/gtest.h>

using namespace word;

namespace {

// Every group closed, none closed that was not opened.
bool balanced(const QByteArray &document)
{
    int depth = 0;
    for (const rtf::Token &t : rtf::tokenize(document)) {
        depth += t.kind == rtf::Token::Open ? 1 : t.kind == rtf::Token::Close ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

TEST(Rtf, EscapesSpecialCharactersNonAsciiAndLineBreaks)
{
    struct Case {
        QString text;
        QByteArray rtf;
    };
    const Case cases[] = {
        {QStringLiteral("D'Angelo"), "D'Angelo"},
        {QStringLiteral("a\\b{c}"), "a\\\\b\\{c\\}"},
        {QStringLiteral("Città"), "{\\uc1 Citt\\u224?}"},
        {QStringLiteral("dell’anno 10°"), "{\\uc1 dell\\u8217?anno 10\\u176?}"},
        {QStringLiteral("uno\r\ndue\ntre"), "uno\\par due\\par tre"},
        {QStringLiteral("Voto:\t8"), "Voto:\\tab 8"},
        {QStringLiteral("riga\vsotto"), "riga\\line sotto"},
        {QStringLiteral("\U0001F600"), "{\\uc1 \\u-10179?\\u-8704?}"},
        {QString(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rtf::escape(c.text), c.rtf) << c.text.toStdString();
}

TEST(Rtf, ReplacesBookmarkTextKeepingItsFormatting)
{
    struct Case {
        const char *document;
        const char *name;
        QString value;
        const char *result;
        rtf::Filled filled = rtf::Filled::Whole;
    };
    const Case cases[] = {
        // plain text between the marks
        {"{\\rtf1 A{\\*\\bkmkstart a1}old{\\*\\bkmkend a1}B}", "a1", QStringLiteral("new"),
         "{\\rtf1 A{\\*\\bkmkstart a1}new{\\*\\bkmkend a1}B}"},
        // formatting group kept, value takes the first text's place; other text goes
        {"{\\rtf1 {\\*\\bkmkstart a6}{\\b\\fs30 Cognome} {\\i Nome}{\\*\\bkmkend a6}}", "A6",
         QStringLiteral("Rossi"), "{\\rtf1 {\\*\\bkmkstart a6}{\\b\\fs30 Rossi}{\\i }{\\*\\bkmkend a6}}"},
        // empty bookmark with a formatting group: the value goes inside it
        {"{\\rtf1 {\\*\\bkmkstart x}{\\b }{\\*\\bkmkend x}}", "x", QStringLiteral("v"),
         "{\\rtf1 {\\*\\bkmkstart x}{\\b v}{\\*\\bkmkend x}}"},
        // collapsed bookmark
        {"{\\rtf1 a{\\*\\bkmkstart x}{\\*\\bkmkend x}b}", "x", QStringLiteral("v"),
         "{\\rtf1 a{\\*\\bkmkstart x}v{\\*\\bkmkend x}b}"},
        // the empty text clears; escaped characters, \u with its fallback and \par are text
        {"{\\rtf1 {\\*\\bkmkstart x}\\b Citt\\u224?\\'e0\\par \\{x\\}{\\*\\bkmkend x}}", "x", QString(""),
         "{\\rtf1 {\\*\\bkmkstart x}\\b {\\*\\bkmkend x}}"},
        // a bare control word before the text keeps its meaning
        {"{\\rtf1 {\\*\\bkmkstart x}\\b.{\\*\\bkmkend x}}", "x", QStringLiteral("3^"),
         "{\\rtf1 {\\*\\bkmkstart x}\\b 3^{\\*\\bkmkend x}}"},
        // a nested bookmark stays; a field inside is content
        {"{\\rtf1 {\\*\\bkmkstart x}a{\\*\\bkmkstart y}{\\*\\bkmkend y}{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}{\\*\\bkmkend x}}",
         "x", QStringLiteral("v"),
         "{\\rtf1 {\\*\\bkmkstart x}v{\\*\\bkmkstart y}{\\*\\bkmkend y}{\\*\\bkmkend x}}"},
        // A bookmark that ends inside a group opened after its start. Formatting is read into; a
        // destination is hidden and stays whole as ever; a field, a note or a text box cannot be cut
        // where the bookmark ends: the text before it takes the value (or the value goes at the
        // start) and the group stays whole with everything after it, the bookmark filled in part.
        {"{\\rtf1 {\\*\\bkmkstart f}{\\b vecchio{\\*\\bkmkend f} resto}\\par Ultima riga}", "f",
         QStringLiteral("Rossi Mario"), "{\\rtf1 {\\*\\bkmkstart f}{\\b Rossi Mario{\\*\\bkmkend f} resto}\\par Ultima riga}"},
        {"{\\rtf1 A {\\*\\bkmkstart d}vecchio{\\*\\generator nascosto{\\*\\bkmkend d}}\\par Ultima riga}", "d",
         QStringLiteral("Rossi Mario"),
         "{\\rtf1 A {\\*\\bkmkstart d}Rossi Mario{\\*\\generator nascosto{\\*\\bkmkend d}}\\par Ultima riga}"},
        {"{\\rtf1 Nome: {\\*\\bkmkstart Nome}{\\field{\\*\\fldinst DATE}{\\fldrslt 16/12/2026{\\*\\bkmkend Nome}}}\\par "
         "Ultima riga}",
         "Nome", QStringLiteral("Rossi Mario"),
         "{\\rtf1 Nome: {\\*\\bkmkstart Nome}Rossi Mario{\\field{\\*\\fldinst DATE}{\\fldrslt 16/12/2026{\\*\\bkmkend Nome}}}"
         "\\par Ultima riga}",
         rtf::Filled::Partly},
        {"{\\rtf1 {\\*\\bkmkstart n}testo{\\super\\chftn}{\\footnote\\pard\\plain {\\super\\chftn} nota{\\*\\bkmkend n}}"
         "\\par Ultima riga}",
         "n", QStringLiteral("Rossi Mario"),
         "{\\rtf1 {\\*\\bkmkstart n}Rossi Mario{\\super\\chftn}{\\footnote\\pard\\plain {\\super\\chftn} "
         "nota{\\*\\bkmkend n}}\\par Ultima riga}",
         rtf::Filled::Partly},
        {"{\\rtf1 {\\*\\bkmkstart c}{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn fFilled}{\\sv 0}}{\\shptxt\\pard "
         "casella{\\*\\bkmkend c}\\par}}}\\par Ultima riga}",
         "c", QStringLiteral("Rossi Mario"),
         "{\\rtf1 {\\*\\bkmkstart c}Rossi Mario{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn fFilled}{\\sv 0}}"
         "{\\shptxt\\pard casella{\\*\\bkmkend c}\\par}}}\\par Ultima riga}",
         rtf::Filled::Partly},
        // in a field within formatting: the formatting's text takes the value
        {"{\\rtf1 {\\*\\bkmkstart g}{\\i prima {\\field{\\*\\fldinst PAGE}{\\fldrslt 1{\\*\\bkmkend g}}} dopo}\\par "
         "Ultima riga}",
         "g", QStringLiteral("Rossi Mario"),
         "{\\rtf1 {\\*\\bkmkstart g}{\\i Rossi Mario{\\field{\\*\\fldinst PAGE}{\\fldrslt 1{\\*\\bkmkend g}}} dopo}"
         "\\par Ultima riga}",
         rtf::Filled::Partly},
    };
    for (const Case &c : cases) {
        QByteArray doc(c.document);
        EXPECT_EQ(rtf::replaceBookmarkText(doc, QString::fromLatin1(c.name), c.value), c.filled) << c.document;
        EXPECT_EQ(doc, QByteArray(c.result)) << c.document;
        EXPECT_TRUE(balanced(doc)) << c.document;
    }
}

TEST(Rtf, ValueIsTextEvenWhenItLooksLikeRtf)
{
    QByteArray doc("{\\rtf1 {\\*\\bkmkstart a}x{\\*\\bkmkend a} {\\*\\bkmkstart b}y{\\*\\bkmkend b}}");
    const QString hostile = QStringLiteral("}{\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}}{\\*\\bkmkend b}");
    ASSERT_EQ(rtf::replaceBookmarkText(doc, QStringLiteral("a"), hostile), rtf::Filled::Whole);
    EXPECT_EQ(rtf::bookmarks(doc), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_EQ(rtf::replaceBookmarkText(doc, QStringLiteral("b"), QStringLiteral("z")), rtf::Filled::Whole);
    EXPECT_TRUE(doc.endsWith("{\\*\\bkmkstart b}z{\\*\\bkmkend b}}"));
    // Writing the same value again gives the same document: nothing of it was read as RTF.
    QByteArray again = doc;
    ASSERT_EQ(rtf::replaceBookmarkText(again, QStringLiteral("a"), hostile), rtf::Filled::Whole);
    EXPECT_EQ(again, doc);
}

TEST(Rtf, MissingBookmarkIsReported)
{
    QByteArray doc("{\\rtf1 {\\*\\bkmkstart a}x{\\*\\bkmkend a}{\\*\\bkmkstart open}y}");
    const QByteArray before = doc;
    EXPECT_EQ(rtf::replaceBookmarkText(doc, QStringLiteral("b"), QStringLiteral("v")), rtf::Filled::No);
    EXPECT_EQ(rtf::replaceBookmarkText(doc, QStringLiteral("open"), QStringLiteral("v")), rtf::Filled::No);
    EXPECT_EQ(doc, before);
    EXPECT_EQ(rtf::bookmarks(doc), QStringList{QStringLiteral("a")});
}
