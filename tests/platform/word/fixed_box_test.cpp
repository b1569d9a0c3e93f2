#include "common/office.h"
#include "common/pdf_words.h"
#include "platform/word/document.h"
#include "platform/word/fixed_box.h"
#include "platform/word/rtf.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace word;

namespace {

// One line of Liberation Serif 11 as the office spaces it: 12.65 points.
constexpr double Riga11 = 12.65 * 25.4 / 72;

QByteArray documento(const QByteArray &corpo)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\n" + corpo + "}";
}

// A box of the shipped writer's kind: 170 mm wide with 1 mm of padding each side, `alta` twips
// high, holding the text in Times New Roman 11.
QByteArray riquadro(const QByteArray &testo, int alta = -1134)
{
    return documento("\\trowd\\trgaph57\\trleft0\\trrh" + QByteArray::number(alta) + "\\cellx9638\n"
                     "\\pard\\plain\\intbl\\sb0\\sa0\\f0\\fs22 {\\*\\bkmkstart G}" + testo + "{\\*\\bkmkend G}\\cell\\row\n");
}

class NoteRaccolte : public DocumentSink {
public:
    void addDocument(const QByteArray &, const QString &) override {}
    void note(const QString &, const QString &text) override { testi.append(text); }
    QStringList testi;
};

} // namespace

TEST(FixedBoxes, AreTheCellsOfRowsOfExactHeightThatHoldABookmark)
{
    struct Caso {
        const char *cosa;
        QByteArray rtf;
        QList<FixedBox> riquadri; // width, height and bookmarks only
    };
    const Caso casi[] = {
        {"the second cell of a row of exact height",
         documento("\\trowd\\trgaph57\\trleft0\\trrh-567\\cellx4819\\cellx9638\n"
                   "\\pard\\plain\\intbl\\f0\\fs22 {\\*\\bkmkstart A}a{\\*\\bkmkend A}\\cell"
                   "\\pard\\plain\\intbl\\f0\\fs22 {\\*\\bkmkstart B}b{\\*\\bkmkend B}\\cell\\row\n"),
         {{83, 10, {}, {"A"}}, {83, 10, {}, {"B"}}}},
        {"as a word processor saves it: padding given, the row's definition again before \\row",
         documento("\\trowd\\trgaph108\\trleft-108\\trrh-1134\\trpaddl108\\trpaddr108\\trpaddt57\\trpaddfl3\\trpaddfr3"
                   "\\cellx5562\\pard\\plain\\intbl\\f1\\fs20 uno {\\*\\bkmkstart C}c{\\*\\bkmkend C}\\cell"
                   "\\pard\\plain\\intbl{\\trowd\\trgaph108\\trleft-108\\trrh-1134\\cellx5562\\row}\n"),
         {{96.2, 19, {}, {"C"}}}},
        {"as the office saves it: padding on each cell, under Word's swapped names for left and top; a cell with "
         "none of its own takes the row's",
         documento("\\trowd\\trql\\trleft-57\\trrh-1134\\trpaddft3\\trpaddt0\\trpaddfl3\\trpaddl0\\trpaddfb3\\trpaddb0"
                   "\\trpaddfr3\\trpaddr0\\clpadfl3\\clpadl57\\clpadft3\\clpadt113\\clpadfr3\\clpadr57\\cellx9580\\cellx11000"
                   "\\pard\\plain\\intbl\\f0 {\\*\\bkmkstart J}{\\*\\bkmkend J}{\\*\\bkmkstart J}{\\*\\bkmkend J}\\cell"
                   "\\pard\\plain\\intbl\\f0 {\\*\\bkmkstart K}{\\*\\bkmkend K}\\cell\\row\\pard\\par\n"),
         {{167, 19, {}, {"J", "J"}}, {25.05, 20, {}, {"K"}}}},
        {"a row at least as high grows with its text",
         documento("\\trowd\\trgaph57\\trrh567\\cellx9638\\pard\\intbl {\\*\\bkmkstart D}d{\\*\\bkmkend D}\\cell\\row\n"), {}},
        {"a row of no given height grows too",
         documento("\\trowd\\trgaph57\\cellx9638\\pard\\intbl {\\*\\bkmkstart E}e{\\*\\bkmkend E}\\cell\\row\n"), {}},
        {"a bookmark outside the table",
         documento("\\trowd\\trgaph57\\trrh-567\\cellx9638\\pard\\intbl x\\cell\\row\n"
                   "\\pard\\plain {\\*\\bkmkstart F}f{\\*\\bkmkend F}\\par\n"), {}},
        {"cells merged with others",
         documento("\\trowd\\trgaph57\\trrh-567\\clvmgf\\cellx4819\\clmgf\\cellx9638\\pard\\intbl {\\*\\bkmkstart H}h{\\*\\bkmkend H}\\cell"
                   "\\pard\\intbl {\\*\\bkmkstart I}i{\\*\\bkmkend I}\\cell\\row\n"), {}},
        {"a cell without a bookmark",
         documento("\\trowd\\trgaph57\\trrh-567\\cellx9638\\pard\\intbl testo\\cell\\row\n"), {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        const QList<FixedBox> letti = fixedBoxes(c.rtf);
        ASSERT_EQ(letti.size(), c.riquadri.size());
        for (qsizetype i = 0; i < letti.size(); ++i) {
            EXPECT_NEAR(letti[i].width, c.riquadri[i].width, 0.05);
            EXPECT_NEAR(letti[i].height, c.riquadri[i].height, 0.05);
            EXPECT_EQ(letti[i].bookmarks, c.riquadri[i].bookmarks);
        }
    }
    // The text keeps its fonts, sizes and weights, the template's text before the bookmark with it.
    const QList<FixedBox> b = fixedBoxes(casi[1].rtf);
    ASSERT_EQ(b[0].paragraphs.size(), 1);
    ASSERT_EQ(b[0].paragraphs[0].runs.size(), 1);
    EXPECT_EQ(b[0].paragraphs[0].runs[0].text, "uno c");
    EXPECT_EQ(b[0].paragraphs[0].runs[0].font.family(), "Liberation Sans");
    EXPECT_EQ(b[0].paragraphs[0].runs[0].font.pointSizeF(), 10);
    const QList<FixedBox> g = fixedBoxes(riquadro("{\\b Citt\\'e0} {\\uc1 d\\u8217?Italia}"));
    ASSERT_EQ(g[0].paragraphs[0].runs.size(), 2);
    EXPECT_EQ(g[0].paragraphs[0].runs[0].text, QString::fromUtf8("Città"));
    EXPECT_TRUE(g[0].paragraphs[0].runs[0].font.bold());
    EXPECT_EQ(g[0].paragraphs[0].runs[1].text, QString::fromUtf8(" d’Italia"));
    EXPECT_EQ(g[0].paragraphs[0].runs[1].font.family(), "Liberation Serif");
}

// Lines are counted as the office breaks them and spaced as it spaces them; what ends the box's
// text is its last line with text.
TEST(FixedBoxes, TextHeightLineByLine)
{
    struct Caso {
        const char *cosa;
        QByteArray testo;
        double altezza; // mm
    };
    const QByteArray lungo = QByteArray("parola ").repeated(40); // 15 to a line
    const Caso casi[] = {
        {"nothing", "", 0},
        {"one line", "Giudizio.", Riga11},
        {"paragraphs and a line break", "uno\\par due\\line tre", 3 * Riga11},
        {"empty paragraphs at the end end no text", "uno\\par\\par\\par ", Riga11},
        {"words wrapped at the box's width", lungo, 3 * Riga11},
        {"a word longer than the line starts a line and is broken where it ends", "ab " + QByteArray(60, 'm'), 3 * Riga11},
        {"spacing before and after a paragraph", "uno\\par\\sb283\\sa567 due", 2 * Riga11 + 5},
        {"exact line spacing", "\\sl-340\\slmult0 uno\\par due", 12},
        {"one and a half lines", "\\sl360\\slmult1 uno", 1.5 * Riga11},
    };
    for (const Caso &c : casi) {
        const QList<FixedBox> b = fixedBoxes(riquadro(c.testo));
        ASSERT_EQ(b.size(), 1) << c.cosa;
        EXPECT_NEAR(textHeight(b[0]), c.altezza, 0.01) << c.cosa;
    }
}

// A box whose indents leave no room, filling its width (up to the rounding of their millimetres) or
// passing it, is named with any text written into it; a first line indented past the width leaves
// the text to the next lines. Numbers past any size an office writes are taken as they stand,
// none wrapping around. The layout runs on the window's thread: each case must end.
TEST(FixedBoxes, ABoxWithoutRoomForTextIsNamed)
{
    struct Caso {
        const char *cosa;
        QByteArray riga;
        bool nominato;
    };
    const Caso casi[] = {
        {"indents that fill the cell", "\\trrh-600\\cellx100\\pard\\intbl\\li13\\ri87", true},
        {"indents past the cell", "\\trrh-600\\cellx100\\pard\\intbl\\li200", true},
        {"a first line indented past the cell", "\\trrh-600\\cellx2000\\pard\\intbl\\fi3000", false},
        {"an absurd font size in a box a twip wide", "\\trrh-600\\cellx100\\pard\\intbl\\ri99\\fs2147483647", true},
        {"a row of the largest height", "\\trrh-2147483648\\cellx2000\\pard\\intbl", false},
        {"cell edges at the largest integers", "\\trrh-600\\trleft-2147483647\\cellx2147483647\\pard\\intbl", false},
        {"padding of the largest integer", "\\trrh-600\\trpaddt2147483647\\trpaddb2147483647\\cellx2000\\pard\\intbl",
         true},
        {"exact line spacing of the largest height", "\\trrh-600\\cellx2000\\pard\\intbl\\sl-2147483648\\slmult0", true},
    };
    for (const Caso &c : casi) {
        std::promise<QStringList> esito;
        std::future<QStringList> note = esito.get_future();
        // On a thread of its own, so that a layout that never ends fails the test instead of hanging it.
        std::thread([rtf = documento("\\trowd" + c.riga + " {\\*\\bkmkstart G}{\\*\\bkmkend G}\\cell\\row\n"),
                     esito = std::move(esito)]() mutable {
            Document d(QStringLiteral("Prova.doc"), rtf);
            d.setBookmark(QStringLiteral("G"), QStringLiteral("10"));
            NoteRaccolte raccolte;
            d.printOut(raccolte);
            esito.set_value(raccolte.testi);
        }).detach();
        ASSERT_EQ(note.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.cosa << ": the layout does not end";
        EXPECT_EQ(note.get().size(), c.nominato ? 1 : 0) << c.cosa;
    }
}

// The estimate against the office: in the judgement box of the shipped back page (78 mm, Times New
// Roman 11, justified) and in the certificate's (26 mm, 10 points), as shipped and as the office
// saves them again (its own padding on each cell, other fonts where the box is empty), the longest
// text the estimate lets fit and the next word more are laid out by the office in a row let grow;
// the first stands within the box, the second does not.
TEST(FixedBoxes, TheEstimateIsWhereTheOfficeCuts)
{
    if (!UfficioInstallato())
        return;
    const QStringList parole = QString::fromUtf8(
        "partecipa con interesse alle attività proposte e si impegna in modo costante; ha acquisito un metodo di "
        "studio efficace e organizza il lavoro in autonomia. Nelle relazioni con i compagni è collaborativo e "
        "rispettoso delle regole della convivenza.").split(QLatin1Char(' '));
    const auto testo = [&](int n) {
        QStringList t = {QStringLiteral("INIZIO")};
        for (int i = 0; i < n; ++i)
            t << parole[i % parole.size()];
        return t.join(QLatin1Char(' ')) + QStringLiteral(" FINE");
    };
    struct Caso {
        QString modello, segnalibro;
        QByteArray rtf;
    };
    QList<Caso> casi = {{"Pag4QMEDIE.doc", "D1", {}}, {"MOdattestato.doc", "aa54", {}}};
    QStringList spediti;
    for (Caso &c : casi) {
        spediti << QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/") + c.modello;
        QFile f(spediti.last());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        c.rtf = f.readAll();
    }
    const QList<QByteArray> salvati = SalvatiDallUfficio(spediti, QStringLiteral("rtf"));
    ASSERT_EQ(salvati.size(), 2);
    casi += {{"Pag4QMEDIE.doc", "D1", salvati[0]}, {"MOdattestato.doc", "aa54", salvati[1]}};
    QTemporaryDir cartella;
    QStringList documenti;
    QList<double> altezze;
    for (const Caso &c : casi) {
        const QByteArray &modello = c.rtf;
        const auto riempito = [&](int n) {
            QByteArray rtf = modello;
            EXPECT_EQ(rtf::replaceBookmarkText(rtf, c.segnalibro, testo(n)), rtf::Filled::Whole);
            return rtf;
        };
        const auto stima = [&](const QByteArray &rtf) {
            for (const FixedBox &b : fixedBoxes(rtf))
                if (b.bookmarks.contains(c.segnalibro))
                    return std::pair(textHeight(b), b.height);
            ADD_FAILURE() << c.segnalibro.toStdString() << " is in no box";
            return std::pair(0.0, 0.0);
        };
        // The most words the estimate lets fit.
        int entra = 0, esce = 4000;
        while (esce - entra > 1) {
            const int n = (entra + esce) / 2;
            const auto [testoAlto, riquadroAlto] = stima(riempito(n));
            (testoAlto <= riquadroAlto ? entra : esce) = n;
        }
        altezze << stima(riempito(entra)).second;
        for (const int n : {entra, esce}) {
            QByteArray rtf = riempito(n);
            // The same row at least as high: the office shows every line.
            const qsizetype riga = rtf.lastIndexOf("\\trrh-", rtf.indexOf("bkmkstart " + c.segnalibro.toLatin1()));
            rtf.remove(riga + 5, 1);
            QFile uscita(cartella.filePath(QStringLiteral("%1_%2_%3.rtf").arg(documenti.size()).arg(c.segnalibro).arg(n)));
            ASSERT_TRUE(uscita.open(QIODevice::WriteOnly));
            uscita.write(rtf);
            documenti << uscita.fileName();
        }
    }
    const QStringList pdf = ConvertitiDallUfficio(documenti, cartella.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(pdf.size(), documenti.size());
    for (qsizetype i = 0; i < documenti.size(); ++i) {
        // How high the office's lines stand: from the top of the first to the top of the last,
        // and one line more.
        QList<double> righe;
        bool dentro = false;
        for (const Parola &p : ::parole(pdf[i])) {
            dentro = dentro || p.testo == "INIZIO";
            if (dentro && !righe.contains(p.y))
                righe << p.y;
            if (p.testo == "FINE")
                break;
        }
        ASSERT_GE(righe.size(), 2) << documenti[i].toStdString();
        const double passo = (righe.last() - righe.first()) / (righe.size() - 1);
        const double alto = righe.last() - righe.first() + passo;
        if (i % 2 == 0)
            EXPECT_LE(alto, altezze[i / 2]) << documenti[i].toStdString() << ": " << righe.size() << " lines";
        else
            EXPECT_GT(alto, altezze[i / 2]) << documenti[i].toStdString() << ": " << righe.size() << " lines";
    }
}

// A short value in any box of fixed size of the shipped templates fits: nothing is named that the
// office does not cut.
TEST(FixedBoxes, AShortValueFitsEveryShippedBox)
{
    const QDir dati(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
    int riquadri = 0;
    for (const QString &nome : dati.entryList({QStringLiteral("*.doc"), QStringLiteral("*.rtf")}, QDir::Files)) {
        QFile f(dati.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray rtf = f.readAll();
        for (const QString &b : rtf::bookmarks(rtf))
            rtf::replaceBookmarkText(rtf, b, QStringLiteral("10"));
        for (const FixedBox &b : fixedBoxes(rtf)) {
            ++riquadri;
            EXPECT_LE(textHeight(b), b.height) << nome.toStdString() << " " << b.bookmarks.join(',').toStdString();
        }
    }
    EXPECT_GT(riquadri, 1000);
}
