/*
 * Tests the exam module's text helpers with fixed inputs and no database. These are the outcome
 * words of the results board, the gendered words and birth line of the exam minutes, and which
 * judgements each minutes option fills. Also covered are the check that stops a print when a
 * stored judgement is "*", and the split of written-test candidates into listed and overflow
 * names.
 */
#include "exam/exam_texts.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace esame;

TEST(EsitoTabellone, WordsForEveryVoteAndSex)
{
    struct Caso {
        QVariant esame;
        QVariant sesso;
        const char *atteso;
    };
    // The vote word is matched with its exact letter case, and "*" or a null vote gives an empty
    // string. "LICENZIAT" takes an ending only for exactly "F" or "M", while the "PROMOSSO" line
    // falls back to the masculine for any other sex, "X" included.
    const QList<Caso> casi = {
        {"Sei", "F", "LICENZIATA"},
        {"Dieci", "M", "LICENZIATO"},
        {"Non licenziato", "M", "NON LICENZIATO"},
        {"Quattro", "F", "NON LICENZIATA"},
        {"Cinque", "f", "NON LICENZIAT"}, // a sex in lower case: no ending
        {"Sette", QVariant(), "LICENZIAT"},  // no sex: no ending, no failure
        {"Promosso in classe terza", "F", "PROMOSSA IN CLASSE TERZA"},
        {"Promosso in classe terza", "M", "PROMOSSO IN CLASSE TERZA"},
        {"Ammesso alla classe terza", "M", "PROMOSSO IN CLASSE TERZA"},
        {"Ammesso alla classe terza", "F", "PROMOSSA IN CLASSE TERZA"},
        {"Ammesso alla classe terza", "X", "PROMOSSO IN CLASSE TERZA"},
        {"*", "F", ""},
        {"sei", "M", ""}, // another letter case is another word
        {QVariant(), "M", ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ParoleEsito(c.esame, c.sesso), QString::fromUtf8(c.atteso))
            << c.esame.toString().toStdString() << "/" << c.sesso.toString().toStdString();
}

TEST(VerbaleEsame, GenderFormsAndBirthLine)
{
    EXPECT_EQ(FormaGenere("F", "ammessa", "ammesso"), "ammessa");
    // Only an upper-case "F" picks the feminine. Lower case, empty and null sexes all fall to the
    // masculine form.
    for (const QVariant &s : {QVariant("f"), QVariant("M"), QVariant(""), QVariant()})
        EXPECT_EQ(FormaGenere(s, "ammessa", "ammesso"), "ammesso");
    // Nine spaces always follow the place, whatever its length: "Roma" (4 characters) and an empty
    // place both get nine. The date is written dd/MM/yyyy, so 1995-03-04 prints as 04/03/1995.
    EXPECT_EQ(RigaNascita("F", "Roma", QDate(1995, 3, 4)), "nata a Roma         il 04/03/1995");
    EXPECT_EQ(RigaNascita("M", QVariant(), QDate(1995, 3, 4)), "nato a          il 04/03/1995");
    // A null date leaves nothing after "il ", and a null sex reads as male.
    EXPECT_EQ(RigaNascita(QVariant(), "Roma", QVariant()), "nato a Roma         il ");
}

// Every gendered word of the three outcome lines, the third line's "licenziat" too, takes the
// candidate's form.
TEST(VerbaleEsame, OutcomeLinesInTheCandidatesForm)
{
    // The seven bookmark names must come back in this exact order for every sex.
    const QStringList segnalibri = {"dichiaraUNO", "licenziatUNO", "dichiaraDUE", "licenziatDUE",
                                    "dichiaraTRE", "licenziatTRE", "ammessUNO"};
    const QStringList femminili = {"dichiarata", "licenziata", "dichiarata", "licenziata",
                                   "dichiarata", "licenziata", "ammessa"};
    for (const QVariant &s : {QVariant("F"), QVariant("M"), QVariant()}) {
        QStringList nomi, parole;
        for (const auto &[segnalibro, parola] : ParoleEsitiVerbale(s)) {
            nomi << segnalibro;
            parole << parola;
        }
        EXPECT_EQ(nomi, segnalibri);
        QStringList attese = femminili;
        // The masculine expectation is built by turning each word's final "a" into "o", so a null
        // sex must give the male forms.
        if (s != QVariant("F"))
            attese.replaceInStrings(QRegularExpression("a$"), "o");
        EXPECT_EQ(parole, attese) << s.toString().toStdString();
    }
}

TEST(VerbaleEsame, JudgementPlacesByOption)
{
    struct Caso {
        qint16 opzione;
        GiudiziVerbale atteso;
    };
    // The arguments "amm", "ori", "col" and "fin" land in global2, orient2, giudiziocolloquio and
    // finaledesame. Both admission options fill only the first two, IntegraEsame only the exam
    // pair, and ModelloCompleto all four.
    const QList<Caso> casi = {
        {SoloModello, {"", "", "", ""}},
        {ModelloAmmissione, {"", "amm", "ori", ""}},
        {IntegraAmmissione, {"", "amm", "ori", ""}},
        {IntegraEsame, {"fin", "", "", "col"}},
        {ModelloCompleto, {"fin", "amm", "ori", "col"}},
    };
    for (const Caso &c : casi) {
        const GiudiziVerbale v = ValoriGiudizi(c.opzione, "amm", "ori", "col", "fin");
        EXPECT_EQ(v.finaledesame, c.atteso.finaledesame) << c.opzione;
        EXPECT_EQ(v.global2, c.atteso.global2) << c.opzione;
        EXPECT_EQ(v.orient2, c.atteso.orient2) << c.opzione;
        EXPECT_EQ(v.giudiziocolloquio, c.atteso.giudiziocolloquio) << c.opzione;
    }
}

TEST(VerbaleEsame, CompletionNeedsTheStoredJudgements)
{
    // Only "*" counts as missing: the null values at the next check pass.
    EXPECT_EQ(ControlloCompletamento(IntegraAmmissione, "*", "colloquio", "finale"),
              "Attenzione: manca il giudizio orientativo... Stampa interrotta");
    EXPECT_EQ(ControlloCompletamento(IntegraAmmissione, "Liceo", QVariant(), QVariant()), "");
    // With both exam judgements "*", the colloquium is reported first, so it is checked before the
    // final judgement.
    EXPECT_EQ(ControlloCompletamento(IntegraEsame, "*", "*", "*"),
              "Attenzione: manca il giudizio sul colloquio d'esame... Stampa interrotta");
    EXPECT_EQ(ControlloCompletamento(IntegraEsame, "*", "Buono", "*"),
              "Attenzione: manca il giudizio finale d'esame... Stampa interrotta");
    EXPECT_EQ(ControlloCompletamento(IntegraEsame, QVariant(), "Buono", "Ottimo"), "");
}

TEST(ProveScritte, ListsTheAdmittedAndNamesTheOverflow)
{
    // Only a lower-case "no" leaves a pupil out. "si", null and "No" are all listed, as "surname
    // name" in input order.
    const QList<RigaCandidato> righe = {
        {"Alfa", "A", "no"}, {"Beta", "B", "no"}, {"Gamma", "C", "si"}, {"Delta", "D", "no"},
        {"Eta", "E", QVariant()}, {"Zeta", "F", "No"},
    };
    const ElencoCandidati e = CandidatiProveScritte(righe);
    EXPECT_EQ(e.elencati, QStringList({"Gamma C", "Eta E", "Zeta F"}));
    EXPECT_TRUE(e.esclusi.isEmpty());

    QList<RigaCandidato> molti;
    for (int i = 1; i <= 45; ++i)
        molti.append({QStringLiteral("Alunno%1").arg(i, 2, 10, QLatin1Char('0')), " Nome ", "si"});
    const ElencoCandidati f = CandidatiProveScritte(molti);
    // At most 40 names are listed. Candidates 41 to 45 go to esclusi in their original order.
    EXPECT_EQ(f.elencati.size(), 40);
    EXPECT_EQ(f.elencati.first(), "Alunno01 Nome");
    EXPECT_EQ(f.esclusi, QStringList({"Alunno41 Nome", "Alunno42 Nome", "Alunno43 Nome", "Alunno44 Nome",
                                      "Alunno45 Nome"}));
}
