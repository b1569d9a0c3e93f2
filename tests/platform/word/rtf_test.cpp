#include "platform/word/rtf.h"

#include <gtest/gtest.h>

using namespace word;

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
    };
    for (const Case &c : cases) {
        QByteArray doc(c.document);
        ASSERT_TRUE(rtf::replaceBookmarkText(doc, QString::fromLatin1(c.name), c.value)) << c.document;
        EXPECT_EQ(doc, QByteArray(c.result)) << c.document;
    }
}

TEST(Rtf, ValueIsTextEvenWhenItLooksLikeRtf)
{
    QByteArray doc("{\\rtf1 {\\*\\bkmkstart a}x{\\*\\bkmkend a} {\\*\\bkmkstart b}y{\\*\\bkmkend b}}");
    const QString hostile = QStringLiteral("}{\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}}{\\*\\bkmkend b}");
    ASSERT_TRUE(rtf::replaceBookmarkText(doc, QStringLiteral("a"), hostile));
    EXPECT_EQ(rtf::bookmarks(doc), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_TRUE(rtf::replaceBookmarkText(doc, QStringLiteral("b"), QStringLiteral("z")));
    EXPECT_TRUE(doc.endsWith("{\\*\\bkmkstart b}z{\\*\\bkmkend b}}"));
    // Writing the same value again gives the same document: nothing of it was read as RTF.
    QByteArray again = doc;
    ASSERT_TRUE(rtf::replaceBookmarkText(again, QStringLiteral("a"), hostile));
    EXPECT_EQ(again, doc);
}

TEST(Rtf, MissingBookmarkIsReported)
{
    QByteArray doc("{\\rtf1 {\\*\\bkmkstart a}x{\\*\\bkmkend a}{\\*\\bkmkstart open}y}");
    const QByteArray before = doc;
    EXPECT_FALSE(rtf::replaceBookmarkText(doc, QStringLiteral("b"), QStringLiteral("v")));
    EXPECT_FALSE(rtf::replaceBookmarkText(doc, QStringLiteral("open"), QStringLiteral("v")));
    EXPECT_EQ(doc, before);
    EXPECT_EQ(rtf::bookmarks(doc), QStringList{QStringLiteral("a")});
}
