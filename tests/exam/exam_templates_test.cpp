/*
 * Checks that each exam template shipped in the source tree holds exactly the bookmarks its print
 * fills. The one-sided, two-sided and blank minutes and the boards are each compared as sorted
 * lists, so bookmark order in a file does not matter. The blank copies hold only what they
 * overlay: the judgements and finaledesame.
 */
#include "platform/word/rtf.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList segnalibri(const QString &modello)
{
    // Reads from the source tree, not from a test's copy.
    QFile f(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/") + modello);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << modello.toStdString();
    QStringList s = word::rtf::bookmarks(f.readAll());
    // Sorted so the comparisons ignore bookmark order in the file.
    s.sort();
    return s;
}

QStringList ordinati(QStringList s)
{
    s.sort();
    return s;
}

QStringList numerati(const QString &prefisso, int da, int a)
{
    QStringList s;
    for (int k = da; k <= a; ++k)
        s.append(prefisso + QString::number(k));
    return s;
}

} // namespace

// Every template carries the bookmarks its print writes, and the blank copies carry nothing else.
TEST(ExamTemplates, CarryTheirBookmarks)
{
    const QStringList dati = {"d1",   "d2",    "d3",    "ANNOSCDUE",  "SEZ2",           "DELCANDIDATO",
                              "CANDIDATDUE", "COGNOMENOMEDUE", "NATOAILDUE", "DATA5", "DATA4", "DATA3",
                              "DATA2", "DATA1", "SECLINSTRA", "Dove2", "NomePresidente", "finaledesame"};
    // The outcome bookmarks appear only in the one-sided pages 1 and 4; the two-sided template has
    // the other data but none of these.
    const QStringList esiti = {"candidatUNO", "dichiaraUNO", "licenziatUNO", "dichiaraDUE",
                               "licenziatDUE", "dichiaraTRE", "licenziatTRE", "ammessUNO"};
    const QStringList pag23 = {"global2", "orient2", "giudiziocolloquio"};
    EXPECT_EQ(segnalibri("verbale_esame1e4.doc"), ordinati(dati + esiti));
    EXPECT_EQ(segnalibri("verbale_esame2e3.doc"), ordinati(pag23));
    EXPECT_EQ(segnalibri("verbale_esameRV2.doc"), ordinati(dati + pag23));
    // The blank outer side overlays only the final judgement.
    EXPECT_EQ(segnalibri("verbale_esame1e4blank.doc"), QStringList{"finaledesame"});
    EXPECT_EQ(segnalibri("verbale_esame2e3blank.doc"), ordinati(pag23));
    EXPECT_EQ(segnalibri("verbale_esameRV2blank.doc"), ordinati(pag23 + QStringList{"finaledesame"}));

    const QStringList proveScritte =
        QStringList{"d1", "d2", "d3", "ANNOSC", "SEZ", "LUOGO"} + numerati("CN", 1, 40);
    EXPECT_EQ(segnalibri("Verbale_prove_scritte1e4.doc"), ordinati(proveScritte));
    EXPECT_EQ(segnalibri("Verbale_prove_scritteRV2.doc"), ordinati(proveScritte));
    // Pages 2 and 3 of the written-test minutes are filled by nothing.
    EXPECT_TRUE(segnalibri("Verbale_prove_scritte2e3.doc").isEmpty());

    for (const auto &[modello, righe] : {std::pair{"TabelloneesameA4.doc", 32}, std::pair{"TabelloneesameA3.doc", 33}}) {
        const QStringList tabellone = QStringList{"d1", "d2", "d3", "sez", "annosc", "DOVEQUANDO", "NOMEPRESIDENTE"}
            + numerati("CN", 1, righe) + numerati("RS", 1, righe) + numerati("NR", 1, righe);
        EXPECT_EQ(segnalibri(modello), ordinati(tabellone)) << modello;
    }
}
