/*
 * Table-driven tests of the text rules behind the judgement windows: gender endings, capitals,
 * punctuation, merging a composition into the admission judgement, and candidate wording. They
 * also cover the exam vote words, the undo of the last insertion, area stepping and phrase-table
 * names. They use no windows and no database.
 */
#include "judgement_fixtures.h"
#include "judgements/descriptor_areas.h"
#include "judgements/judgement_text.h"
#include "judgements/last_insertion.h"

using namespace giudizi;

namespace {

TEST(JudgementText, GenderEndingsFromTheThirdCharacter)
{
    struct Caso {
        QString testo, sesso, atteso;
    };
    // The first two characters are left as they are. Every later '#' becomes 'o' for M or m and
    // 'a' for F or f, and any other sex, or none, leaves the text unchanged.
    const Caso casi[] = {
        {"##attent#, ordinat#.", "M", "##attento, ordinato."},
        {"##attent#, ordinat#.", "F", "##attenta, ordinata."},
        {"##attent#, ordinat#.", "m", "##attento, ordinato."},
        {"##attent#, ordinat#.", "f", "##attenta, ordinata."},
        {"##attent#, ordinat#.", "X", "##attent#, ordinat#."},
        {"##attent#, ordinat#.", "", "##attent#, ordinat#."},
        {"", "M", ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(InserisciDesinenze(c.testo, c.sesso), c.atteso) << c.sesso.toStdString();
}

TEST(JudgementText, CapitalsAtTheStartAndTwoPlacesAfterEachFullStop)
{
    struct Caso {
        QString testo, atteso;
    };
    // The first character is made upper case, and so is the one two places after each full stop
    // from index 2 on. In "ok.bene" the stop at 2 lifts the 'e' at 4, giving "Ok.bEne".
    const Caso casi[] = {
        {"lavora con impegno. partecipa con interesse. ", "Lavora con impegno. Partecipa con interesse. "},
        {"ok.bene", "Ok.bEne"},
        {"bene. a", "Bene. A"},
        {"bene. è attento.", "Bene. È attento."},
        {"a.bcd", "A.bcd"},            // a stop at position 1 is not looked at
        {"ab.", "Ab."},               // nothing two places after the stop
        {"bene, poi; ancora", "Bene, poi; ancora"},
        {"", ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(InserisciMaiuscole(c.testo), c.atteso) << c.testo.toStdString();
    // An empty judgement is stored as "*", while a single blank is kept.
    EXPECT_EQ(ValoreGiudizio(""), "*");
    EXPECT_EQ(ValoreGiudizio(" "), " ");
    // The mark goes before the trailing blank; an empty text becomes the mark followed by a blank.
    EXPECT_EQ(AggiungiPunteggiatura("lavora con impegno e con sicurezza ", "."), "lavora con impegno e con sicurezza. ");
    EXPECT_EQ(AggiungiPunteggiatura("", ","), ", ");
}

// What the admission box holds once a composition is handed over to it: the composition once.
TEST(JudgementText, AComposedTextStandsOnceInTheAdmissionJudgement)
{
    struct Caso {
        const char *come;
        QString giudizio;
        std::optional<QString> consegnato;
        QString composto;
        std::optional<QString> atteso;
    };
    const std::optional<QString> nessuno;
    // The result is the new admission judgement, or nothing when the handed-over text is still
    // there and equals the composition. The first composition goes after a blank, or "*" when
    // empty. Later a handed-over text found in the judgement is replaced by the new composition;
    // otherwise only what the composition adds beyond it is appended. For example, "Ammesso." with
    // "Attento. " handed over and "Attento. Ordinato. " composed gives "Ammesso. Ordinato. ".
    const Caso casi[] = {
        {"first", "Ammesso.", nessuno, "Attento. ", "Ammesso. Attento. "},
        {"first, empty box", "", nessuno, "Attento. ", " Attento. "},
        {"first, nothing composed", "Ammesso.", nessuno, "", "Ammesso. *"},
        {"one more phrase", "Ammesso. Attento. ", "Attento. ", "Attento. Ordinato. ", "Ammesso. Attento. Ordinato. "},
        {"the last phrase undone and another clicked", "Ammesso. Attento. Ordinato. ", "Attento. Ordinato. ",
         "Attento. Puntuale. ", "Ammesso. Attento. Puntuale. "},
        {"typed after it", "Ammesso. Attento. Bravo!", "Attento. ", "Attento. Ordinato. ",
         "Ammesso. Attento. Ordinato. Bravo!"},
        {"nothing composed, then a phrase", "Ammesso. *", "", "Attento. ", "Ammesso. Attento. "},
        {"nothing new", "Ammesso. Attento. ", "Attento. ", "Attento. ", nessuno},
        {"stored with its text", "Ammesso. Attento. Attento. ", "Attento. ", "Attento. ", nessuno},
        {"taken out by hand", "Ammesso.", "Attento. ", "Attento. ", "Ammesso. Attento. "},
        {"taken out by hand, one more phrase", "Ammesso.", "Attento. ", "Attento. Ordinato. ", "Ammesso. Ordinato. "},
        {"corrected by hand, one more phrase", "Ammesso. Attenta. ", "Attento. ", "Attento. Ordinato. ",
         "Ammesso. Attenta. Ordinato. "},
        {"corrected by hand, changed there too", "Ammesso. Attenta. ", "Attento. ", "Puntuale. ",
         "Ammesso. Attenta.  Puntuale. "},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(GiudizioConComposto(c.giudizio, c.consegnato, c.composto), c.atteso) << c.come;
}

TEST(JudgementText, CandidateWording)
{
    struct Caso {
        QString inizio, sesso, atteso;
    };
    // *candidat* becomes "Il candidato" or "La candidata" at the start and the lower-case form
    // elsewhere. Only upper-case M and F match; any other sex drops the placeholder, and a text
    // without it is left alone.
    const Caso casi[] = {
        {"*candidat* ha affrontato il colloquio", "M", "Il candidato ha affrontato il colloquio"},
        {"*candidat* ha affrontato il colloquio", "F", "La candidata ha affrontato il colloquio"},
        {"Durante la prova *candidat* ha mostrato", "M", "Durante la prova il candidato ha mostrato"},
        {"Durante la prova *candidat* ha mostrato", "F", "Durante la prova la candidata ha mostrato"},
        {"*candidat* ha affrontato il colloquio", "X", " ha affrontato il colloquio"},
        {"*candidat* ha affrontato il colloquio", "f", " ha affrontato il colloquio"},
        {"Il\\La candidato\\a ha affrontato il colloquio", "F", "Il\\La candidato\\a ha affrontato il colloquio"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ParoleCandidato(c.inizio, c.sesso), c.atteso) << c.inizio.toStdString() << c.sesso.toStdString();
}

TEST(JudgementText, ExamVoteWords)
{
    // Eight words in this order; the vote box stores entry 6 as "Non licenziato" and entry 7 as
    // the longest.
    EXPECT_EQ(VotiEsame(), QStringList({"Dieci", "Nove", "Otto", "Sette", "Sei", "Cinque", "Non licenziato",
                                        "Ammesso alla classe terza"}));
    // A null, empty or "-" vote shows the prompt instead of a word.
    for (const QVariant &nessuno : {QVariant(), QVariant(""), QVariant("-")})
        EXPECT_EQ(VotoEsameMostrato(nessuno), "Giudizio sintetico esame");
    EXPECT_EQ(VotoEsameMostrato("Otto"), "Otto");
}

TEST(LastInsertion, UndoesOnlyTheInsertionWhereItWentIn)
{
    UltimoInserimento u;
    // With nothing registered, undo gives no text.
    EXPECT_FALSE(u.Annulla("qualcosa").has_value());

    u.Registra(5, "attent# ");
    EXPECT_EQ(u.LunghezzaInserimento(), 8);
    // The 8 characters at position 5 are still the registered ones, so they are cut, and the
    // insertion is then forgotten.
    EXPECT_EQ(u.Annulla("Bene attent# "), QString("Bene "));
    EXPECT_FALSE(u.Valido());

    // Another pupil's text, or a text shortened by hand: nothing is removed.
    u.Registra(5, "attent# ");
    // When the text at that position differs or is too short, nothing is removed, and the
    // insertion is forgotten all the same.
    EXPECT_FALSE(u.Annulla("Molto bravo e diligente").has_value());
    EXPECT_FALSE(u.Valido());
    u.Registra(5, "attent# ");
    EXPECT_FALSE(u.Annulla("Bene").has_value());

    // Endings and capitals keep the insertion; a change of length forgets it.
    u.Registra(5, "attent# ");
    // Segui keeps the insertion while the text keeps its length, as endings and capitals do; one
    // extra character forgets it.
    u.Segui("bene attent# ", "Bene attento ");
    EXPECT_EQ(u.Annulla("Bene attento "), QString("Bene "));
    u.Registra(5, "attent# ");
    u.Segui("bene attent# ", "bene attent#  ");
    EXPECT_FALSE(u.Valido());
}

TEST(AreaNavigation, AdvanceGoesToTheNextAreaAndAfterTheLastBackToTheFirst)
{
    struct Caso {
        qint16 area;
        int numAree;
        qint16 prossima;
        bool oltre;
    };
    // Each step goes to area+1. From the last area, or from an area beyond the count, it goes back
    // to 0 and reports passing the last.
    const Caso casi[] = {{0, 3, 1, false}, {1, 3, 2, false}, {2, 3, 0, true}, {0, 1, 0, true}, {5, 3, 0, true}};
    for (const Caso &c : casi) {
        const PassoAvanzamento p = AreaSuccessiva(c.area, c.numAree);
        EXPECT_EQ(p.area, c.prossima) << c.area;
        EXPECT_EQ(p.oltreUltima, c.oltre) << c.area;
    }
    // Rigid modo 1 and 6 name the first and last tables, and 7 gives an empty name; exam modo 2
    // names finaleesame, and 3 gives none. Flexible names join an area word and a variant digit,
    // as in cognitivA2.
    EXPECT_EQ(TabellaRigida(1), "classeAq1");
    EXPECT_EQ(TabellaRigida(6), "classeBq3");
    EXPECT_EQ(TabellaRigida(7), "");
    EXPECT_EQ(TabellaEsame(2), "finaleesame");
    EXPECT_EQ(TabellaEsame(3), "");
    EXPECT_EQ(TabellaFlessibile(2, 2), "cognitivA2");
    EXPECT_EQ(TabellaFlessibile(3, 3), "cognitivB3");
    EXPECT_EQ(TabellaFlessibile(4, 0), "");
    EXPECT_EQ(TabellaFlessibile(1, 4), "");
}

} // namespace
