#include "common/fixtures.h"
#include "common/office.h"
#include "common/pdf_words.h"
#include "platform/word/rtf.h"
#include "platform/word/rtf_tokens.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// A value with what RTF escapes, a tab, a line break and a character outside the Basic Multilingual
// Plane; and as it is written into a document. The tab ends its line, so that where the office puts
// it moves no word of the printed page.
const QString kSpeciale = QStringLiteral("Manzoni \\ {1} A\t\nB \U0001F600");
const QByteArray kSpecialeRtf = "{\\uc1 Manzoni \\\\ \\{1\\} A\\tab \\par B \\u-10179?\\u-8704?}";

// A header as the office writes it: once in the table of page styles, a group that readers skip,
// then again in the section.
QByteArray testata(const QByteArray &segnalibro)
{
    const QByteArray header = "{\\header\\pard\\plain \\s21\\ql{\\loch\nIntestazione }{\\loch\n" + segnalibro + "}\n\\par }";
    return "{\\rtf1 {\\*\\pgdsctbl\n{\\pgdsc0\\pgdscuse451" + header + "\\pgdscnxt0 Default Page Style;}}\n\\sectd\\sbknone" +
           header + "\\pard\\plain Corpo\\par }";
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
        QByteArray document;
        const char *name;
        QString value;
        QByteArray result;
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
        // Every copy of the name is filled, those that readers skip too: a header written twice, a
        // name held twice.
        {testata("{\\*\\bkmkstart Scuola}TESTA{\\*\\bkmkend Scuola}"), "scuola", kSpeciale,
         testata("{\\*\\bkmkstart Scuola}" + kSpecialeRtf + "{\\*\\bkmkend Scuola}")},
        {"{\\rtf1 {\\*\\bkmkstart a}uno{\\*\\bkmkend a}\\sect {\\*\\bkmkstart b}{\\*\\bkmkstart a}due{\\*\\bkmkend a}"
         "{\\*\\bkmkend b}\\sect {\\b {\\*\\bkmkstart A}tre{\\*\\bkmkend A}}}",
         "a", kSpeciale,
         "{\\rtf1 {\\*\\bkmkstart a}" + kSpecialeRtf + "{\\*\\bkmkend a}\\sect {\\*\\bkmkstart b}{\\*\\bkmkstart a}" +
             kSpecialeRtf + "{\\*\\bkmkend a}{\\*\\bkmkend b}\\sect {\\b {\\*\\bkmkstart A}" + kSpecialeRtf +
             "{\\*\\bkmkend A}}}"},
        // Copies at one place are one: the office writes a bookmark without text twice where it
        // stands, with nothing between or only formatting and other bookmarks' marks; the first that
        // shows takes the value, the others are emptied.
        {"{\\rtf1 \\intbl{\\*\\bkmkstart a}{\\*\\bkmkend a}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\cell\\row}", "a",
         QStringLiteral("Sei"), "{\\rtf1 \\intbl{\\*\\bkmkstart a}Sei{\\*\\bkmkend a}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\cell\\row}"},
        {"{\\rtf1 {\\b {\\*\\bkmkstart a}{\\*\\bkmkend a}}\\loch\n{\\*\\bkmkstart b}{\\*\\bkmkend b}{\\*\\bkmkstart a}vecchio"
         "{\\*\\bkmkend a}{\\*\\bkmkstart A}{\\*\\bkmkend A}\\par}",
         "a", QStringLiteral("Sei"),
         "{\\rtf1 {\\b {\\*\\bkmkstart a}Sei{\\*\\bkmkend a}}\\loch\n{\\*\\bkmkstart b}{\\*\\bkmkend b}{\\*\\bkmkstart a}"
         "{\\*\\bkmkend a}{\\*\\bkmkstart A}{\\*\\bkmkend A}\\par}"},
        {"{\\rtf1 {\\v {\\*\\bkmkstart a}{\\*\\bkmkend a}}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par}", "a", QStringLiteral("Sei"),
         "{\\rtf1 {\\v {\\*\\bkmkstart a}{\\*\\bkmkend a}}{\\*\\bkmkstart a}Sei{\\*\\bkmkend a}\\par}"},
        // Copies apart each take it: text, a blank, the end of a cell or a paragraph, a tab, a field or
        // a picture between them; a header and the body.
        {"{\\rtf1 {\\*\\bkmkstart a}{\\*\\bkmkend a}x{\\*\\bkmkstart a}{\\*\\bkmkend a} {\\*\\bkmkstart a}{\\*\\bkmkend a}\\cell "
         "{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par{\\*\\bkmkstart a}{\\*\\bkmkend a}\\tab{\\*\\bkmkstart a}{\\*\\bkmkend a}"
         "{\\field{\\*\\fldinst PAGE}{\\fldrslt }}{\\*\\bkmkstart a}{\\*\\bkmkend a}{\\*\\shppict{\\pict\\pngblip 00}}"
         "{\\*\\bkmkstart a}{\\*\\bkmkend a}}",
         "a", QStringLiteral("6"),
         "{\\rtf1 {\\*\\bkmkstart a}6{\\*\\bkmkend a}x{\\*\\bkmkstart a}6{\\*\\bkmkend a} {\\*\\bkmkstart a}6{\\*\\bkmkend a}\\cell "
         "{\\*\\bkmkstart a}6{\\*\\bkmkend a}\\par{\\*\\bkmkstart a}6{\\*\\bkmkend a}\\tab{\\*\\bkmkstart a}6{\\*\\bkmkend a}"
         "{\\field{\\*\\fldinst PAGE}{\\fldrslt }}{\\*\\bkmkstart a}6{\\*\\bkmkend a}{\\*\\shppict{\\pict\\pngblip 00}}"
         "{\\*\\bkmkstart a}6{\\*\\bkmkend a}}"},
        {"{\\rtf1 {\\header {\\*\\bkmkstart a}{\\*\\bkmkend a}}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par}", "a", QStringLiteral("6"),
         "{\\rtf1 {\\header {\\*\\bkmkstart a}6{\\*\\bkmkend a}}{\\*\\bkmkstart a}6{\\*\\bkmkend a}\\par}"},
        // Only hidden text or a group that readers skip between them: it may show, or not; written
        // once, and named.
        {"{\\rtf1 {\\*\\bkmkstart a}{\\*\\bkmkend a}{\\v x}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par}", "a", QStringLiteral("6"),
         "{\\rtf1 {\\*\\bkmkstart a}6{\\*\\bkmkend a}{\\v x}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par}", rtf::Filled::Once},
        {"{\\rtf1 {\\*\\bkmkstart a}{\\*\\bkmkend a}{\\*\\atnid x}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par}", "a",
         QStringLiteral("6"),
         "{\\rtf1 {\\*\\bkmkstart a}6{\\*\\bkmkend a}{\\*\\atnid x}{\\*\\bkmkstart a}{\\*\\bkmkend a}\\par}",
         rtf::Filled::Once},
        // A bookmark that starts in hidden text: the value takes the place and the formatting of its
        // first visible text, as the office writes it; with no visible text, the first place that
        // shows, inside a group of formatting when there is one; hidden text inside goes.
        {"{\\rtf1 Nato il {\\loch\\v\\loch\nnascosto }{\\loch\\v\\loch\n{\\*\\bkmkstart Nasc}celato }{\\loch\nDATA}"
         "{\\loch\n{\\*\\bkmkend Nasc} fine}\\par }",
         "Nasc", kSpeciale,
         "{\\rtf1 Nato il {\\loch\\v\\loch\nnascosto }{\\loch\\v\\loch\n{\\*\\bkmkstart Nasc}}{\\loch\n" + kSpecialeRtf +
             "}{\\loch\n{\\*\\bkmkend Nasc} fine}\\par }"},
        {"{\\rtf1 {\\v {\\*\\bkmkstart x}celato }{\\*\\bkmkend x} dopo}", "x", QStringLiteral("3"),
         "{\\rtf1 {\\v {\\*\\bkmkstart x}}3{\\*\\bkmkend x} dopo}"},
        {"{\\rtf1 {\\*\\bkmkstart x}{\\v celato}{\\i }{\\*\\bkmkend x} dopo}", "x", QStringLiteral("3"),
         "{\\rtf1 {\\*\\bkmkstart x}{\\v }{\\i 3}{\\*\\bkmkend x} dopo}"},
        {"{\\rtf1 {\\*\\bkmkstart x}\\v celato{\\*\\bkmkend x} dopo}", "x", QStringLiteral("3"),
         "{\\rtf1 {\\*\\bkmkstart x}3\\v {\\*\\bkmkend x} dopo}"},
        {"{\\rtf1 \\v {\\*\\bkmkstart x}celato \\plain\\b vecchio{\\*\\bkmkend x} dopo}", "x", QStringLiteral("3"),
         "{\\rtf1 \\v {\\*\\bkmkstart x}\\plain\\b 3{\\*\\bkmkend x} dopo}"},
        // A field's instruction is read by no reader: its result shows.
        {"{\\rtf1 {\\field{\\*\\fldinst {\\*\\bkmkstart f}SEQ}{\\fldrslt 1}}{\\*\\bkmkend f} dopo}", "f", QStringLiteral("3"),
         "{\\rtf1 {\\field{\\*\\fldinst {\\*\\bkmkstart f}}{\\fldrslt 3}}{\\*\\bkmkend f} dopo}"},
        // Where no page shows the bookmark, the value goes where its first text was, and the bookmark is
        // named: all of it hidden, or in a group that readers skip.
        {"{\\rtf1 {\\v nascosto {\\*\\bkmkstart x}{\\b celato}{\\*\\bkmkend x}}\\par dopo}", "x", QStringLiteral("3"),
         "{\\rtf1 {\\v nascosto {\\*\\bkmkstart x}{\\b 3}{\\*\\bkmkend x}}\\par dopo}", rtf::Filled::Unseen},
        {"{\\rtf1 {\\*\\pgdsctbl{\\pgdsc0{\\header {\\*\\bkmkstart x}TESTA{\\*\\bkmkend x}\\par}}}Corpo\\par }", "x",
         QStringLiteral("3"), "{\\rtf1 {\\*\\pgdsctbl{\\pgdsc0{\\header {\\*\\bkmkstart x}3{\\*\\bkmkend x}\\par}}}Corpo\\par }",
         rtf::Filled::Unseen},
    };
    for (const Case &c : cases) {
        QByteArray doc(c.document);
        EXPECT_EQ(rtf::replaceBookmarkText(doc, QString::fromLatin1(c.name), c.value), c.filled) << c.document.toStdString();
        EXPECT_EQ(doc, c.result) << c.document.toStdString();
        EXPECT_TRUE(balanced(doc)) << c.document.toStdString();
    }
}

// Which copies are one place is read from the template, before any value is written: the office
// writes two bookmarks without text at one point with their marks interleaved, twice, so that the
// value written into one stands between the other's copies.
TEST(Rtf, PlacesAreReadFromTheTemplateBeforeAnyValueIsWritten)
{
    const QByteArray modello = "{\\rtf1 \\intbl{\\*\\bkmkstart pl33}{\\*\\bkmkstart Xhh}{\\*\\bkmkend pl33}{\\*\\bkmkend Xhh}"
                               "{\\*\\bkmkstart pl33}{\\*\\bkmkstart Xhh}{\\*\\bkmkend pl33}{\\*\\bkmkend Xhh}\\cell\\row}";
    const rtf::BookmarkPlaces posti(modello);
    for (const QStringList &ordine : {QStringList{"Xhh", "pl33"}, QStringList{"pl33", "Xhh"}}) {
        QByteArray doc = modello;
        for (const QString &segnalibro : ordine)
            EXPECT_EQ(rtf::replaceBookmarkText(doc, segnalibro, QStringLiteral("Valore") + segnalibro, &posti),
                      rtf::Filled::Whole);
        EXPECT_EQ(doc.count("ValoreXhh"), 1) << doc.toStdString();
        EXPECT_EQ(doc.count("Valorepl33"), 1) << doc.toStdString();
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

namespace {

// A text document as the office keeps it, whose page style "Standard" has a header and a footer
// that hold a bookmark each; a page of the style "Altra" between two of "Standard" makes the office
// write them again for the third.
QByteArray testoUfficio(const QByteArray &corpo)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
 <style:style style:name="Nascosto" style:family="text"><style:text-properties text:display="none"/></style:style>
 <style:style style:name="PaginaAltra" style:family="paragraph" style:master-page-name="Altra"/>
 <style:style style:name="PaginaStandard" style:family="paragraph" style:master-page-name="Standard"/>
 <style:page-layout style:name="A4"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"
  fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/>
  <style:header-style/><style:footer-style/></style:page-layout>
</office:automatic-styles>
<office:master-styles>
 <style:master-page style:name="Standard" style:page-layout-name="A4">
  <style:header><text:p>Intestazione <text:bookmark-start text:name="Scuola"/>TESTA<text:bookmark-end text:name="Scuola"/></text:p></style:header>
  <style:footer><text:p>Piede <text:bookmark-start text:name="Anno"/>PIEDE<text:bookmark-end text:name="Anno"/></text:p></style:footer>
 </style:master-page>
 <style:master-page style:name="Altra" style:page-layout-name="A4"/>
</office:master-styles>
<office:body><office:text>)" + corpo + "</office:text></office:body></office:document>\n";
}

} // namespace

// Templates that the office itself saved as RTF, as a school's edit is saved: the value shows on the
// page wherever the page shows its bookmark, in a header or a footer (which the office writes twice,
// and again for a later section of the same page style), in a bookmark that starts in hidden text.
TEST(Rtf, OfficeSavedBookmarksShowTheirValueOnThePage)
{
    if (!UfficioInstallato())
        return;
    const QByteArray unaPagina = "<text:p>Corpo della pagina</text:p>";
    const QByteArray trePagine = "<text:p>Pagina uno</text:p><text:p text:style-name=\"PaginaAltra\">Pagina due</text:p>"
                                 "<text:p text:style-name=\"PaginaStandard\">Pagina tre</text:p>";
    const QByteArray nascosto = "<text:p>Nato il <text:span text:style-name=\"Nascosto\">nascosto <text:bookmark-start "
                                "text:name=\"Nasc\"/>celato </text:span>DATA<text:bookmark-end text:name=\"Nasc\"/> fine</text:p>"
                                "<text:p>Ultima riga</text:p>";
    struct Caso {
        const char *cosa;
        QByteArray corpo;
        const char *segnalibro;
        QString valore;
        QStringList pagine; // the words of each page, "@" where the value's stand
    };
    const QList<Caso> casi = {
        {"a header", unaPagina, "Scuola", QStringLiteral("Scuola Manzoni"),
         {QStringLiteral("Intestazione @ Corpo della pagina Piede PIEDE")}},
        {"a footer", unaPagina, "Anno", QStringLiteral("Anno 2026/27"),
         {QStringLiteral("Intestazione TESTA Corpo della pagina Piede @")}},
        {"a header written again for a later section", trePagine, "Scuola", QStringLiteral("Scuola Manzoni"),
         {QStringLiteral("Intestazione @ Pagina uno Piede PIEDE"), QStringLiteral("Intestazione @ Pagina due Piede PIEDE"),
          QStringLiteral("Intestazione @ Pagina tre Piede PIEDE")}},
        {"a start in hidden text", nascosto, "Nasc", QStringLiteral("12/03/2015"),
         {QStringLiteral("Intestazione TESTA Nato il @ fine Ultima riga Piede PIEDE")}},
    };
    QTemporaryDir cartella;
    QStringList sorgenti;
    for (const Caso &c : casi) {
        QFile file(cartella.filePath(QStringLiteral("modello%1.fodt").arg(sorgenti.size())));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testoUfficio(c.corpo));
        sorgenti << file.fileName();
    }
    const QList<QByteArray> modelli = SalvatiDallUfficio(sorgenti, QStringLiteral("rtf"));
    ASSERT_EQ(modelli.size(), casi.size());
    QStringList riempiti;
    QList<std::pair<const Caso *, QString>> prove;
    for (qsizetype i = 0; i < casi.size(); ++i) {
        for (const QString &valore : {casi[i].valore, kSpeciale}) {
            QByteArray rtf = modelli[i];
            EXPECT_EQ(rtf::replaceBookmarkText(rtf, QString::fromLatin1(casi[i].segnalibro), valore), rtf::Filled::Whole)
                << casi[i].cosa;
            EXPECT_TRUE(balanced(rtf)) << casi[i].cosa;
            QFile file(cartella.filePath(QStringLiteral("riempito%1.rtf").arg(riempiti.size())));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(rtf);
            riempiti << file.fileName();
            prove.append({&casi[i], valore});
        }
    }
    const QStringList pdf = ConvertitiDallUfficio(riempiti, cartella.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(pdf.size(), riempiti.size());
    ConservaPdf(pdf);
    for (qsizetype i = 0; i < pdf.size(); ++i) {
        const auto &[caso, valore] = prove[i];
        QStringList attese;
        for (const QString &pagina : caso->pagine)
            attese << QString(pagina).replace(QLatin1Char('@'), valore.simplified());
        EXPECT_EQ(ParolePagine(pdf[i]).join(QStringLiteral(" | ")).toStdString(), attese.join(QStringLiteral(" | ")).toStdString())
            << caso->cosa;
    }
}
