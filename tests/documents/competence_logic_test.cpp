/*
 * Tests the window's logic in competenze with no window at all. Avanza is the walk of level clicks
 * over rows 0 to 16; cammino drives it to its end and checks what each step must hold. Other tests
 * cover the caption scales, the vote words and buttons, the appended areas, the optional subject's
 * description, the template chosen, and the bookmarks of a certificate. Each TEST compares results
 * with fixed lists or values.
 */
#include "documents/competence_fixture.h"
#include "documents/competence_logic.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace competenze;

namespace {

// All four transversal names are present; the cases change one of them to "-" to make it missing.
const std::array<QString, 4> TuttiINomi = {"Imparare a imparare", "Spirito di iniziativa", "Consapevolezza", "Sociali"};

// The rows the walk writes, one level click after another, until it ends (at most 17 clicks).
QList<int> cammino(bool siono, bool opz1siono, int n, const std::array<QString, 4> &nomi)
{
    QList<int> scritte;
    Cammino ora;
    for (int click = 0; click < 17; ++click) {
        // Each step returns the row written, the state after, the row marked and framed, and
        // whether the walk has ended.
        const PassoCammino p = Avanza(ora, siono, opz1siono, n, nomi);
        scritte.append(p.rigaScritta);
        ora = p.dopo;
        // At the end the walk is back on row 0 with no offset and no marked row.
        if (p.fine) {
            EXPECT_EQ(p.rigaCornice, 0);
            EXPECT_EQ(ora.rigaCorrente, 0);
            EXPECT_EQ(ora.scarto, 0);
            EXPECT_EQ(p.rigaSegnata, -1);
            return scritte;
        }
        // Before the end, the marked row is the current row plus the offset, and the frame sits on
        // it.
        EXPECT_EQ(p.rigaSegnata, ora.rigaCorrente + ora.scarto);
        EXPECT_EQ(p.rigaCornice, p.rigaSegnata);
    }
    // The rows are 0 to 16, so 17 clicks reach the end of any walk that visits each row once.
    ADD_FAILURE() << "the walk does not end";
    return scritte;
}

QList<int> righe(int da, int a)
{
    // Both ends are included: righe(13, 16) gives 13, 14, 15, 16.
    QList<int> r;
    for (int i = da; i <= a; ++i)
        r.append(i);
    return r;
}

TEST(CompetenceWalk, VisitsTheRowsTheSiteAndThePupilUse)
{
    std::array<QString, 4> secondoMancante = TuttiINomi;
    secondoMancante[1] = "-";
    std::array<QString, 4> primoMancante = TuttiINomi;
    primoMancante[0] = "-";
    struct Caso {
        const char *nome;
        bool siono, opz1siono;
        int n;
        std::array<QString, 4> nomi;
        QList<int> attese;
    };
    // Rows 0 to 8 are always visited. The optional rows 9 to 12 are visited, n of them, only when
    // opz1siono is set. The transversal rows 13 to 16 are visited only when siono is set, and they
    // stop before the first "-" name. With n 2, rows 9 and 10 are visited; a "-" first name leaves
    // no transversal row.
    const QList<Caso> casi = {
        {"no switches", false, false, 0, TuttiINomi, righe(0, 8)},
        {"optional off, n 3", false, false, 3, TuttiINomi, righe(0, 8)},
        {"optional on, n 2, transversal on", true, true, 2, TuttiINomi, righe(0, 10) + righe(13, 16)},
        {"optional on, n 0, transversal on", true, true, 0, TuttiINomi, righe(0, 8) + righe(13, 16)},
        {"optional on, n 0, transversal off", false, true, 0, TuttiINomi, righe(0, 8)},
        {"optional on, n 4, transversal off", false, true, 4, TuttiINomi, righe(0, 12)},
        {"second name missing", true, false, 0, secondoMancante, righe(0, 8) + QList<int>{13}},
        {"first name missing", true, true, 1, primoMancante, righe(0, 9)},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cammino(c.siono, c.opz1siono, c.n, c.nomi), c.attese) << c.nome;
}

TEST(CompetenceWalk, EmptiesTheOptionalLevelsThePupilLacksOnLeavingTheSubjects)
{
    // n 2, optional on, transversal on: leaving row 10 for row 13 empties rows 11 and 12.
    const PassoCammino p = Avanza({10, 0}, true, true, 2, TuttiINomi);
    EXPECT_EQ(p.rigaScritta, 10);
    EXPECT_EQ(p.dopo.rigaCorrente, 12);
    EXPECT_EQ(p.dopo.scarto, 1);
    EXPECT_EQ(p.daSvuotare, QList<int>({11, 12}));
    // The end reached through a "-" name empties nothing; inside the subjects nothing either.
    EXPECT_TRUE(Avanza({12, 1}, true, true, 0, {"A", "-", "-", "-"}).daSvuotare.isEmpty());
    EXPECT_TRUE(Avanza({3, 0}, true, true, 0, TuttiINomi).daSvuotare.isEmpty());
    // Transversal off, n 0: every optional row.
    EXPECT_EQ(Avanza({8, 0}, false, true, 0, TuttiINomi).daSvuotare, QList<int>({9, 10, 11, 12}));
}

TEST(CompetenceWalk, AnEmptyOrImpossibleNumberOfOptionalSubjectsCountsNone)
{
    // Null, an empty string and 7 all count as none, while 3 counts as 3.
    EXPECT_EQ(NumeroOpzionali(QVariant()), 0);
    EXPECT_EQ(NumeroOpzionali(QString()), 0);
    EXPECT_EQ(NumeroOpzionali(7), 0);
    EXPECT_EQ(NumeroOpzionali(3), 3);
}

TEST(CompetenceScales, FourClicksGoRoundTheScales)
{
    int scala = 0;
    QStringList primi;
    // ScalaSuccessiva goes 0, 1, 2, 3 and back to 0. Five clicks from 0 pass scales 1, 2, 3, 0, 1,
    // so the fifth first caption repeats the first.
    for (int click = 0; click < 5; ++click) {
        scala = ScalaSuccessiva(scala);
        primi.append(CaptionScala(scala).first());
    }
    EXPECT_EQ(primi, QStringList({"Eccellente", "Iniziale", "0", "Molto alto", "Eccellente"}));
    // Each scale has 11 captions; the places a scale does not use read "*".
    EXPECT_EQ(CaptionScala(1), QStringList({"Eccellente", "Medio", "Essenziale", "Basso", "*", "*", "*", "*", "*", "*", "*"}));
    EXPECT_EQ(CaptionScala(2).mid(0, 5), QStringList({"Iniziale", "Intermedio", "Avanzato", "Finale", "*"}));
    // Scale 3 runs from "0" to "10", which fills all 11 places.
    EXPECT_EQ(CaptionScala(3).last(), "10");
    EXPECT_EQ(CaptionScala(0).mid(4, 2), QStringList({"Inadeguato", "*"}));
}

TEST(CompetenceVotes, WordsAndTheButtonOfAStoredVote)
{
    EXPECT_EQ(ParolaVoto(2), "Otto");
    EXPECT_EQ(ParolaVoto(5), "Non licenziato");
    // "Non licenziato" and "NON lic." give button 5, "Nove" and "9" give 1, and "-" and "otto"
    // match no button.
    for (const auto &[esame, pulsante] : {std::pair{"Non licenziato", 5}, std::pair{"NON lic.", 5}, std::pair{"Nove", 1},
                                          std::pair{"9", 1}, std::pair{"-", -1}, std::pair{"otto", -1}})
        EXPECT_EQ(PulsanteDelVoto(esame), pulsante) << esame;
}

TEST(CompetenceAreas, AChoiceIsAppendedAfterADash)
{
    EXPECT_EQ(AggiungiAmbito("Musicale", "Figurativo"), "Musicale - Figurativo");
    // An empty first area is not trimmed, so the dash is still added.
    EXPECT_EQ(AggiungiAmbito("", "Linguistico"), " - Linguistico");
}

TEST(CompetenceOptional, TheDescriptionIsTakenOnlyFromARowEndingInTheSubject)
{
    // The description is the row's text before the subject, less one of the two spaces that
    // precede it.
    EXPECT_EQ(DescrizioneOpzionale("Competenze per (opzionale1):  Informatica", "Informatica"),
              std::optional<QString>("Competenze per (opzionale1): "));
    EXPECT_EQ(DescrizioneOpzionale("-", "Informatica"), std::nullopt);
    // Only a row that ends in the subject gives a description; "-" and other rows give none.
    EXPECT_EQ(DescrizioneOpzionale("Competenze per teatro", "Informatica"), std::nullopt);
}

TEST(CompetenceTemplates, ChosenByFormatSidesAndSwitches)
{
    struct Caso {
        bool a4;
        int lati;
        bool siono, opz;
        const char *modello;
    };
    // "Trasv" is added when either switch is on. On A3, 3 sides gives "-1" and 4 sides gives "RV".
    // On A4, these cases differ only by the switches.
    for (const Caso &c : {Caso{true, 3, false, false, "CertificazioneCompetenze.doc"},
                          Caso{true, 4, false, true, "CertificazioneCompetenzeTrasv.doc"},
                          Caso{true, 3, true, false, "CertificazioneCompetenzeTrasv.doc"},
                          Caso{false, 3, false, false, "CertificazioneCompetenzeA3-1.doc"},
                          Caso{false, 3, true, true, "CertificazioneCompetenzeTrasvA3-1.doc"},
                          Caso{false, 4, false, false, "CertificazioneCompetenzeA3RV.doc"},
                          Caso{false, 4, false, true, "CertificazioneCompetenzeTrasvA3RV.doc"}})
        EXPECT_EQ(ModelloCertificato(c.a4, c.lati, c.siono, c.opz), c.modello);
}

QString valoreDi(const QList<Segnalibro> &s, const QString &nome)
{
    // "(assente)" marks a bookmark that is not there, so it cannot be taken for one that is
    // present but empty.
    for (const Segnalibro &b : s)
        if (b.nome == nome)
            return b.valore.toString();
    return "(assente)";
}

TEST(CompetenceBookmarks, ThePupilTheLevelsAndTheHours)
{
    DatiCertificato d;
    d.sex = "F";
    d.natoa = "Pisa";
    d.data_nascita = QDate(1995, 3, 7);
    d.esame = "Suff.";
    d.data = QDate(2009, 6, 12);
    d.cittascuola = "Pisa";
    d.classe = "3A_2008_09_Nord";
    d.alunno = "Rossi Anna";
    // Row i's level reads Li and its description Ti, so every bookmark's value shows the row it
    // came from.
    for (int i = 0; i < NumeroRighe; ++i) {
        d.livelli[size_t(i)] = QStringLiteral("L%1").arg(i);
        d.descrizioni[size_t(i)] = QStringLiteral("T%1").arg(i);
    }
    d.oreOpzionali = "1";
    d.materieOpzionali = "Informatica";
    d.opz1siono = true;
    d.trasvers = {"Imparare", "-", "-", "-"};
    QList<Segnalibro> s = SegnalibriCertificato(d);
    QStringList nomi;
    for (const Segnalibro &b : s)
        nomi.append(b.nome);
    EXPECT_EQ(nomi, QStringList({"d1",    "d2",    "d3",    "d5",    "d66",   "d8",    "d99",   "d13",   "d14",
                                 "d15",   "d16",   "d17",   "d18",   "d19",   "d20",   "d22",   "Trasv1", "Trasv2",
                                 "Trasv3", "Trasv4", "Trv1",  "Trv2",  "Trv3",  "Trv4",  "Trasv5", "Trasv6", "Trasv7",
                                 "Trv5",  "Trv6",  "Trv7",  "d33",   "d32",   "d31",   "d4",    "d7"}));
    EXPECT_EQ(valoreDi(s, "d5"), "Anno Scolastico 2008 - 2009");
    // Sex F gives "alunna" and "nata", and the exam "Suff." is written out as " Sufficiente".
    EXPECT_EQ(valoreDi(s, "d66"), "che l'alunna Rossi Anna");
    EXPECT_EQ(valoreDi(s, "d8"), "nata a Pisa         il 07/03/1995");
    EXPECT_EQ(valoreDi(s, "d99"), " Sufficiente");
    EXPECT_EQ(valoreDi(s, "d22"), "L8");
    // Here siono is not set, so the transversal bookmarks stay empty even though a name is given.
    EXPECT_EQ(valoreDi(s, "Trasv1"), "");
    EXPECT_EQ(valoreDi(s, "Trv4"), "");
    // With opz1siono, Trasv5 to Trasv7 and Trv5 to Trv7 carry the optional rows 9 to 11.
    EXPECT_EQ(valoreDi(s, "Trasv5"), "T9");
    EXPECT_EQ(valoreDi(s, "Trv7"), "L11");
    EXPECT_EQ(valoreDi(s, "d31"), "(1 ora sett.): Informatica");
    EXPECT_EQ(valoreDi(s, "d4"), "Pisa, il 12/06/2009");
    EXPECT_TRUE(s.first().valore.isNull()); // no heading: the template keeps its own text

    // Only "1" takes the singular "ora"; any other text, even "x", takes "ore".
    for (const auto &[ore, atteso] : {std::pair{"2", "(2 ore sett.): Informatica"}, std::pair{"x", "(x ore sett.): Informatica"}}) {
        d.oreOpzionali = ore;
        EXPECT_EQ(valoreDi(SegnalibriCertificato(d), "d31"), atteso);
    }
    // A null sex gives the masculine forms. "-" is printed as it is. Switching siono on and
    // opz1siono off moves the names and row 13 into the transversal bookmarks and empties the
    // optional ones.
    d.sex = QVariant();
    d.esame = "-";
    d.siono = true;
    d.opz1siono = false;
    s = SegnalibriCertificato(d);
    EXPECT_EQ(valoreDi(s, "d66"), "che l'alunno Rossi Anna");
    EXPECT_EQ(valoreDi(s, "d8").left(7), "nato a ");
    EXPECT_EQ(valoreDi(s, "d99"), " -");
    EXPECT_EQ(valoreDi(s, "Trasv1"), "Imparare");
    EXPECT_EQ(valoreDi(s, "Trv1"), "L13");
    EXPECT_EQ(valoreDi(s, "Trasv5"), "");
}

} // namespace
