/*
 * Tests the loaders that turn the site's stored print settings and the class's rows into print
 * state. They cover unit conversions, the term's judgement area, layout columns and rows, window
 * titles, the pupil shown, and rows of earlier terms. Each fixture test first writes fields with
 * scriviStampa or scriviLayout, or builds a class and opens a term. It then calls one loader and
 * checks m or a StatoStampa. Answers to questions are set with dialogs->answer before the call
 * that asks them.
 */
#include "print_fixture.h"

#include "platform/db/recordset.h"
#include "print/print_loaders.h"

using namespace print;

namespace {

class PrintLoaders : public PrintFixture {};

// Builds one pupil row with Italian 8 and no optional subjects. nome is a QVariant, so a Null
// first name can be built, and a giudizio of "*" stands for a missing judgement.
QVariantMap alunno(const QString &cognome, const QVariant &nome, int termine, const QVariant &giudizio = "Bravo")
{
    return {{"cognome", cognome}, {"nome", nome}, {"quadrimestre", termine}, {"giudizio", giudizio}, {"sex", "M"},
            {"nummatopz", 0}, {"ita", "8"}};
}

} // namespace

TEST(PrintUnits, Conversions)
{
    // Stored units become mm: 1965 → 148, 240 → 18, 200 → 15, and the negative −25 → −2.
    EXPECT_EQ(MmDaUnita(1965), 148);
    EXPECT_EQ(MmDaUnita(240), 18);
    // The right margin is derived from the stored width: 2145 gives 48 mm.
    EXPECT_EQ(MargineDestroDaLarghezza(2145), 48);
    EXPECT_EQ(MmDaUnita(200), 15);
    EXPECT_EQ(MmDaUnita(-25), -2);
    EXPECT_NEAR(CopertinaMm(2775), 219.28, 0.005);
    EXPECT_NEAR(CopertinaA3XMm(0), 210, 1e-9);
    // Only the value 1 means out of the print, whether stored as an int or a float; 0, 26 and Null
    // are positions.
    EXPECT_TRUE(NonStampata(1));
    EXPECT_TRUE(NonStampata(QVariant(1.0f)));
    EXPECT_FALSE(NonStampata(26));
    EXPECT_FALSE(NonStampata(0));
    EXPECT_FALSE(NonStampata(QVariant()));
    EXPECT_EQ(PosizioneEsame(1500), "113 mm");
    // A Null exam position reads as its field's empty default, 3000 for the interview and 500 for
    // the final; a stored value is kept as it is.
    EXPECT_EQ(PosizioneEsameLetta(QVariant(), ColloquioTopVuoto), 3000);
    EXPECT_EQ(PosizioneEsameLetta(QVariant(), FinaleEsameTopVuoto), 500);
    EXPECT_EQ(PosizioneEsameLetta(1200, ColloquioTopVuoto), 1200);
}

TEST_F(PrintLoaders, JudgementAreaOfTheTermAndWhatTheTextPrintsFrom)
{
    // These are the Conversions values, so term 1 must give 148, 18 and 48 mm.
    scriviStampa("al", 1965);
    scriviStampa("sin", 240);
    scriviStampa("des", 2145);
    scriviStampa("al2", 100);
    scriviStampa("DimCar", 14);
    m.RstScuola->edit();
    m.RstScuola->setValue("stampacome", 13);
    m.RstScuola->update();

    StatoStampa s;
    CaricaDatiScheda(m, s, 1);
    EXPECT_EQ(s.AltoTesto, 148);
    EXPECT_EQ(m.MargineSin, 18);
    EXPECT_EQ(m.MargineDes, 48);
    EXPECT_EQ(m.DimCarGiudizio, 14);
    EXPECT_EQ(m.ModalitaStampa, 13);

    // A term outside 1 to 3 leaves the area where it stands.
    CaricaDatiScheda(m, s, 4);
    EXPECT_EQ(s.AltoTesto, 148);
    CaricaDatiScheda(m, s, 2);
    // Term 2 reads al2: 100 units become 7 mm.
    EXPECT_EQ(s.AltoTesto, 7);
}

TEST_F(PrintLoaders, LayoutColumnsByTermAndRoundedRows)
{
    // col0 to col5 hold 10.5 to 15.5, one unit apart, and the loader picks one of them for each
    // page by term.
    for (int k = 0; k < 6; ++k)
        scriviLayout(QString("col%1").arg(k), 10.5 + k);
    scriviLayout("riga25", 112.5);
    scriviLayout("riga26", 113.5);
    scriviLayout("riga13", 40.25);
    scriviLayout("riga27", QVariant());
    StatoStampa s;

    m.TrimQuad = "TRIMESTRE";
    m.NrTriQua = 3;
    CaricaOpzVoti(m, s);
    EXPECT_EQ(s.ColonnaTQPag2.toDouble(), 12.5);
    EXPECT_EQ(s.ColonnaTQPag3.toInt(), 16); // 15.5 to the even neighbour
    // Pag3 rows start at riga20. Halves round to even, so 112.5 → 112 and 113.5 → 114, while a
    // Null row stays Null; RigheVoti keeps riga13's fraction.
    EXPECT_EQ(s.RigheVotiPag3[5].toInt(), 112);
    EXPECT_EQ(s.RigheVotiPag3[6].toInt(), 114);
    EXPECT_TRUE(s.RigheVotiPag3[7].isNull());
    EXPECT_EQ(s.RigheVoti[3].toDouble(), 40.25);
    EXPECT_EQ(s.NumRighePag1.toInt(), 6);

    const struct {
        const char *tipo;
        int termine;
        double pag2, pag3;
    } casi[] = {{"TRIMESTRE", 1, 10.5, 14}, {"TRIMESTRE", 2, 11.5, 14}, {"QUADRIMESTRE", 1, 10.5, 12},
                {"QUADRIMESTRE", 2, 11.5, 14}};
    // With col k = 10.5 + k, the expectations fit trimesters reading pag2 from col0 to col2 and
    // pag3 from col3 to col5, and quadrimesters reading pag3 from col2 and col3. On pag3, halves
    // round to even: 14.5 → 14 and 12.5 → 12.
    for (const auto &c : casi) {
        m.TrimQuad = c.tipo;
        m.NrTriQua = qint16(c.termine);
        CaricaOpzVoti(m, s);
        EXPECT_EQ(s.ColonnaTQPag2.toDouble(), c.pag2) << c.tipo << c.termine;
        EXPECT_EQ(s.ColonnaTQPag3.toInt(), c.pag3) << c.tipo << c.termine;
    }
    // Quadrimesters have no term 3: the columns keep what they held.
    m.NrTriQua = 3;
    CaricaOpzVoti(m, s);
    EXPECT_EQ(s.ColonnaTQPag2.toDouble(), 11.5);
}

TEST_F(PrintLoaders, TitleLineByPurpose)
{
    m.NomeClasse = Classe;
    m.NrTriQua = 2;
    m.TrimQuad = "QUADRIMESTRE";
    // Each purpose has its own title; the unknown purpose "Modalità" gives none.
    EXPECT_EQ(TitoloFinestraStampa(m, "Scheda"), "2° QUADRIMESTRE " + Classe);
    EXPECT_EQ(TitoloFinestraStampa(m, "OpzioGlobale"),
              "Impostazioni del 2° QUADRIMESTRE relative a: ScuolaDiRiserva per la stampa del GIUDIZIO GLOBALE");
    EXPECT_EQ(TitoloFinestraStampa(m, "OpzioVerbale"),
              "Impostazioni relative a: ScuolaDiRiserva per la stampa del GIUDIZIO D'AMMISSIONE sul VERBALE d'esame");
    EXPECT_EQ(TitoloFinestraStampa(m, "PrimaPagina"),
              "ScuolaDiRiserva Impostazioni per la stampa della prima pagina, su modulo predisposto.");
    EXPECT_FALSE(TitoloFinestraStampa(m, "Modalità"));
}

TEST_F(PrintLoaders, PupilShownWithJudgementAndLists)
{
    creaClasseStampa({alunno("Bianchi", "Ada", 1), alunno("Rossi", "Bo", 1, "*")});
    apriTermine(1);
    // Mode 13 loads the subject lists: one CRLF-ended "Subject: grade" line each, six on each
    // page.
    m.ModalitaStampa = 13;
    auto a = CaricaAlunnoStampa(m, "Scheda");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nome, "Bianchi Ada");
    EXPECT_EQ(a->giudizio, "Bravo");
    EXPECT_TRUE(a->elencoPag2.startsWith("Italiano: 8\r\n"));
    EXPECT_EQ(a->elencoPag2.count("\r\n"), 6);
    EXPECT_EQ(a->elencoPag3.count("\r\n"), 6);

    // Judgement-only modes load no rows.
    m.ModalitaStampa = 7;
    a = CaricaAlunnoStampa(m, "Scheda");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->elencoPag2.isEmpty());

    // A primary pupil without a judgement is named and not shown.
    m.RstAlunni->moveNext();
    EXPECT_FALSE(CaricaAlunnoStampa(m, "Scheda"));
    EXPECT_EQ(dialogs->texts().last(), "Manca il giudizio globale di Rossi Bo. Va' al menù 'Gestione GIUDIZI' e scrivilo.");

    // In a lower-secondary school the judgement becomes one blank.
    m.GradoScuola = "Scuola Secondaria di I grado";
    a = CaricaAlunnoStampa(m, "Scheda");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->giudizio, " ");
    // The blank is also written back to the giudizio field of RstAlunni.
    EXPECT_EQ(m.RstAlunni->text("giudizio"), " ");
}

TEST_F(PrintLoaders, EarlierTermRows)
{
    creaClasseStampa({alunno("D'Angelo", "Gioia", 1, "Primo"), alunno("D'Angelo", "Gioia", 2),
                      alunno("Verdi", "Ugo", 2), alunno("Senza", QVariant(), 1, "*"), alunno("Senza", QVariant(), 2)});
    apriTermine(2);
    // Term 2 is opened by surname, so D'Angelo comes first.
    ASSERT_EQ(m.RstAlunni->text("cognome"), "D'Angelo");

    ApriMIORST1(m);
    // AssenteTQ1 0 means the pupil's term-1 row was found, and its grades fill Voti1P2.
    EXPECT_EQ(m.AssenteTQ1, 0);
    EXPECT_EQ(m.RstPrimoTQ->text("giudizio"), "Primo");
    EXPECT_EQ(m.Voti1P2[0], "8");
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // A pupil without a term-1 row: OK gives asterisks in slots 0 to 9 and in every sheet slot,
    // none left of the pupil loaded before; Cancel stops.
    ASSERT_EQ(m.VotiFoglioTQ1[0], "8");
    m.RstAlunni->moveLast();
    ASSERT_EQ(m.RstAlunni->text("cognome"), "Verdi");
    // These sentinels lie outside the slots the missing-row path fills, so they must survive it.
    m.Voti1P2[10] = "resta";
    m.Materie1P2[0] = "resta";
    dialogs->answer(ui::OK);
    ApriMIORST1(m);
    EXPECT_EQ(m.AssenteTQ1, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m.Voti1P2[i], "*");
        EXPECT_EQ(m.Voti1P3[i], "*");
    }
    for (const QString &v : m.VotiFoglioTQ1)
        EXPECT_EQ(v, "*");
    EXPECT_EQ(m.Voti1P2[10], "resta");
    EXPECT_EQ(m.Materie1P2[0], "resta");
    ASSERT_EQ(dialogs->shown().size(), 1);
    // The question offers OK and Cancel, and its answer sets AssenteTQ1 to 1 or 2.
    EXPECT_EQ(dialogs->shown()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("L'alunno non risulta presente nel primo tri/quadrimestre...."));
    dialogs->answer(ui::Cancel);
    ApriMIORST1(m);
    EXPECT_EQ(m.AssenteTQ1, 2);
    dialogs->answer(ui::Cancel);
    // Verdi has a term-2 row, so ApriMioRST2 finds it and leaves AssenteTQ2 at 0.
    ApriMioRST2(m);
    EXPECT_EQ(m.AssenteTQ2, 0);

    // A Null first name is looked for as an empty one; in a lower-secondary school the term-1
    // judgement "*" becomes one blank.
    m.GradoScuola = "Scuola Secondaria di I grado";
    m.RstAlunni->movePrevious();
    ASSERT_EQ(m.RstAlunni->text("cognome"), "Senza");
    dialogs->clear();
    ApriMIORST1(m);
    EXPECT_EQ(m.AssenteTQ1, 0);
    EXPECT_EQ(m.RstPrimoTQ->text("giudizio"), " ");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(PrintLoaders, SecondTermRowMissing)
{
    // Neri has only a term-3 row in a trimester class: with OK, the missing term-2 row gives
    // AssenteTQ2 1 and asterisks in Voti2P3 up to slot 9.
    creaClasseStampa({alunno("Neri", "Lia", 3)});
    m.TrimQuad = "TRIMESTRE";
    apriTermine(3);
    dialogs->answer(ui::OK);
    ApriMioRST2(m);
    EXPECT_EQ(m.AssenteTQ2, 1);
    EXPECT_EQ(m.Voti2P3[9], "*");
    EXPECT_TRUE(dialogs->texts()[0].startsWith("L'alunno non risulta presente nel secondo trimestre...."));
}
