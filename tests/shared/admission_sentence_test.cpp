/*
 * Checks the admission sentence built for the current pupil row. componi writes the grade,
 * admission, sex, class and mean into the row the fixture opened, then calls
 * ComponiTestoAmmissione. That call returns an outcome and leaves the sentence in
 * m.TestoAmmissione. The tables fix the exact wording, spacing included, for each combination.
 * They also fix the rounded exam vote that follows a mean, the cases where a zero mean gives no
 * vote, and the rows that give no sentence at all.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/admission_sentence.h"
#include "shared/subjects.h"

namespace {

const char *const Primaria = "Scuola Primaria";
const char *const Secondaria = "Scuola Secondaria di I grado";

class AdmissionTest : public SharedStateTest {
protected:
    // A single pupil row in term 2, opened by ApriTermine, is the row that every componi call
    // edits. The sentence names the pupil by NomeAlunno as written here.
    void SetUp() override
    {
        creaClasse(m, "1A_2010_11_Nord", {{{"cognome", "Neri"}, {"quadrimestre", 2}}});
        ApriTermine(m, 2);
        m.NomeAlunno = "Neri Ada";
    }

    // All four fields are written on every call, and the mean is null by default, so nothing from
    // an earlier case stays in the row. GradoScuola is kept in the state, not in the row.
    EsitoAmmissione componi(const QString &grado, const QVariant &ammesso, const QVariant &sesso,
                            const QVariant &classe, const QVariant &media = QVariant())
    {
        m.GradoScuola = grado;
        m.RstAlunni->edit();
        m.RstAlunni->setValue("ammesso", ammesso);
        m.RstAlunni->setValue("sex", sesso);
        m.RstAlunni->setValue("classe", classe);
        m.RstAlunni->setValue("media", media);
        m.RstAlunni->update();
        return ComponiTestoAmmissione(m);
    }
};

TEST_F(AdmissionTest, SentenceBySexClassGradeAndAdmission)
{
    struct Caso {
        const char *grado;
        const char *ammesso;
        const char *sesso;
        int classe;
        QString coda;
    };
    // Only Primaria sentences of non-admission carry this prefix, placed between the name and the
    // verb.
    const QString motivata = ",  su decisione motivata dei docenti della classe,";
    // Cases differ by one or two leading spaces before the verb, and EXPECT_EQ compares exactly,
    // so each case fixes the spacing the composer gives it. Secondaria class 3 not admitted speaks
    // of the exam instead of a class. Primaria class 5 names the next grade.
    const Caso casi[] = {
        {Primaria, "si", "F", 1, "  è stata ammessa alla classe seconda."},
        {Secondaria, "si", "M", 1, "  è stato ammesso alla classe seconda."},
        {Primaria, "si", "M", 2, "  è stato ammesso alla classe terza."},
        {Secondaria, "si", "F", 2, "  è stata ammessa alla classe terza."},
        {Primaria, "si", "F", 3, "  è stata ammessa alla classe quarta."},
        {Primaria, "si", "M", 3, " è stato ammesso alla classe quarta."},
        {Primaria, "si", "F", 4, " è stata ammessa alla classe quinta."},
        {Primaria, "si", "M", 4, " è stato ammesso alla classe quinta."},
        {Primaria, "si", "F", 5, " è stata ammessa alla classe prima della Scuola Secondaria di I grado."},
        {Primaria, "si", "M", 5, " è stato ammesso alla classe prima della Scuola Secondaria di I grado."},
        {Secondaria, "no", "F", 1, "  NON è stata ammessa alla classe seconda."},
        {Primaria, "no", "F", 1, motivata + "  NON è stata ammessa alla classe seconda."},
        {Secondaria, "no", "M", 2, "  NON è stato ammesso alla classe terza."},
        {Primaria, "no", "M", 2, motivata + "  NON è stato ammesso alla classe terza."},
        {Secondaria, "no", "F", 3, "  NON è stata ammessa all'esame di Stato."},
        {Secondaria, "no", "M", 3, "  NON è stato ammesso all'esame di Stato."},
        {Primaria, "no", "M", 3, motivata + "  NON è stato ammesso alla classe quarta."},
        {Primaria, "no", "F", 4, motivata + " NON è stata ammessa alla classe quinta."},
        {Primaria, "no", "M", 4, motivata + "  NON è stato ammesso alla classe quinta."},
        {Primaria, "no", "F", 5, motivata + "  NON è stata ammessa alla classe prima della " + Secondaria + "."},
        {Primaria, "no", "M", 5, motivata + "  NON è stato ammesso alla classe prima della " + Secondaria + "."},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(componi(c.grado, c.ammesso, c.sesso, c.classe), EsitoAmmissione::Composta);
        // Sex F picks the feminine article; every other case in the table is M.
        const QString inizio = QString(c.sesso) == "F" ? "l'alunna Neri Ada" : "l'alunno Neri Ada";
        EXPECT_EQ(m.TestoAmmissione, inizio + c.coda) << c.grado << " " << c.ammesso << c.sesso << c.classe;
    }
}

TEST_F(AdmissionTest, ExamVoteRoundsTheTenthsToEven)
{
    // Examples of the rounding: 7.45 gives 7 but 7.55 gives 8, 7.5 gives 8, 6.96 gives 7 and 7.4
    // gives 7.
    for (const auto &[media, voto] : {std::pair{7.45f, 7}, {7.55f, 8}, {6.96f, 7}, {8.0f, 8}, {7.5f, 8}, {7.4f, 7}})
        EXPECT_EQ(VotoEsame(media), voto) << media;

    // A pupil admitted to the exam with a mean gets the vote added to the sentence, which then
    // ends with a period and a space.
    EXPECT_EQ(componi(Secondaria, "si", "M", 3, 7.55), EsitoAmmissione::Composta);
    EXPECT_EQ(m.TestoAmmissione, "l'alunno Neri Ada  è stato ammesso all'esame di Stato con il seguente voto: 8. ");
    EXPECT_EQ(componi(Secondaria, "si", "F", 3, 7.45), EsitoAmmissione::Composta);
    EXPECT_EQ(m.TestoAmmissione, "l'alunna Neri Ada  è stata ammessa all'esame di Stato con il seguente voto: 7. ");
}

TEST_F(AdmissionTest, NoMeanGivesTheSentenceWithoutAVote)
{
    // A null mean gives SenzaVoto: the same wording with no vote, ending with the period alone.
    EXPECT_EQ(componi(Secondaria, "si", "F", 3), EsitoAmmissione::SenzaVoto);
    EXPECT_EQ(m.TestoAmmissione, "l'alunna Neri Ada  è stata ammessa all'esame di Stato.");
}

// A stored mean of 0 is a vote only when a grade worth 0 may have gone into it: any other grade
// counted would have made it more.
TEST_F(AdmissionTest, AMeanOfZeroWithoutAGradeWorthZeroGivesNoVote)
{
    struct Caso {
        QVariant media;
        QVariantMap voti;
        QString coda;
    };
    const QString senzaVoto = "  è stata ammessa all'esame di Stato.";
    const QString voto = "  è stata ammessa all'esame di Stato con il seguente voto: %1. ";
    // A zero mean gives no vote in three cases: with no grades, with grades that are "*" or empty,
    // or with judgement words only in rel and compor. NV, Zero and 0 are worth 0 on the grade
    // scale, so with any of them the 0 counts as a vote. A nonzero mean counts as a vote whatever
    // the grades.
    const Caso casi[] = {
        {0.0, {}, senzaVoto},
        {0.0, {{"ita", "*"}, {"mat", ""}}, senzaVoto},
        {0.0, {{"rel", "Ottimo"}, {"compor", "Distinto"}}, senzaVoto}, // grades the criteria kept out
        {0.0, {{"ita", "NV"}, {"mat", "*"}}, voto.arg(0)},
        {0.0, {{"opz1", "Zero"}}, voto.arg(0)},
        {0.0, {{"nuova3", "0"}, {"rel", "Buono"}}, voto.arg(0)},
        {7.0, {}, voto.arg(7)},
    };
    for (const Caso &c : casi) {
        m.RstAlunni->edit();
        // Every grade field is written in each case, null when the map lacks it, so grades from
        // the previous case do not linger.
        for (const QString &campo : CampiVoto())
            m.RstAlunni->setValue(campo, c.voti.value(campo));
        m.RstAlunni->update();
        componi(Secondaria, "si", "F", 3, c.media);
        EXPECT_EQ(m.TestoAmmissione, "l'alunna Neri Ada" + c.coda) << c.voti.keys().join(' ').toStdString();
    }
}

TEST_F(AdmissionTest, ARowThatFitsNoCaseLeavesNoSentence)
{
    struct Caso {
        QVariant ammesso, sesso, classe;
    };
    // Each case breaks one rule: a null or capitalised admission, a lowercase or null sex, class 0
    // or 6, or a null class.
    const Caso casi[] = {{QVariant(), "F", 1}, {"Si", "F", 1}, {"si", "f", 1}, {"si", QVariant(), 1},
                         {"no", "M", 0}, {"no", "M", 6}, {"si", "M", QVariant()}};
    for (const Caso &c : casi) {
        // A valid sentence is composed first, so the next check proves that a failing row clears
        // the text instead of leaving the old one.
        componi(Primaria, "si", "F", 1);
        ASSERT_FALSE(m.TestoAmmissione.isEmpty());
        EXPECT_EQ(componi(Primaria, c.ammesso, c.sesso, c.classe), EsitoAmmissione::Nessuna);
        EXPECT_EQ(m.TestoAmmissione, "");
    }
}

} // namespace
