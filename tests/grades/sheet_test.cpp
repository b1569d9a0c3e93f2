/*
 * Tests the report-card sheet of one pupil, built by CreaFoglioVoti from the current site's layout
 * and the pupil's row, and saved by SalvaVoti. It also tests the per-site criteria of
 * CriteriMedieSede that choose which rows the means count. A save needs the sheet, loaded criteria
 * and the VotiMemorizzati snapshot that MemorizzaVoti took when the sheet was built. By comparing
 * with that snapshot, the save tells grades stored elsewhere meanwhile from grades typed in the
 * sheet. The fixture's sede and classe set up the shared state m and open RstAlunni on the first
 * pupil, and moveNext steps to the next pupil.
 */
#include "grades/averages.h"
#include "grades/sheet_model.h"
#include "grades/sheet_save.h"
#include "grades_fixture.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"
#include "shared/state.h"

#include <QFile>

namespace {

const QStringList Pagina2 = {"Italiano", "Inglese", "Storia", "Geografia", "Matematica", "Scienze"};
// The bracketed rows are placeholders that the sheet fills with each pupil's second language and
// optional subjects. For Bianchi they read Tedesco, Coro and Teatro, and Comportamento stays
// between the two optional rows, so Teatro lands on row 13.
const QStringList Pagina3 = {"Musica", "Arte e Immagine", "Scienze motorie e sportive", "Tecnologia",
                             "(Seconda lingua comunitaria)", "(Opzionale 1)", "Comportamento", "(Opzionale 2)"};

// The identity fields (surname, first name, sex, class 3, section A, year 2008_09) always
// overwrite whatever campi holds, while quadrimestre defaults to 1 only when campi lacks it.
QVariantMap alunnoFoglio(const QString &cognome, QVariantMap campi)
{
    campi["cognome"] = cognome;
    campi["nome"] = "Anna";
    campi["sex"] = "F";
    campi["classe"] = 3;
    campi["sezione"] = "A";
    campi["anno"] = "2008_09";
    if (!campi.contains("quadrimestre"))
        campi["quadrimestre"] = 1;
    return campi;
}

QStringList materie(const FoglioVoti &f)
{
    QStringList out;
    for (const RigaFoglioVoti &r : f.righe)
        out << r.materia;
    return out;
}

QStringList voti(const FoglioVoti &f)
{
    QStringList out;
    for (const RigaFoglioVoti &r : f.righe)
        out << r.voto;
    return out;
}

class SheetTest : public GradesTest {};

TEST_F(SheetTest, LayoutSixAndEightWithReligionOutsideIt)
{
    sede("Scuola Secondaria di I grado", "TRIMESTRE", Pagina2, Pagina3, 2);
    // Religione Cattolica is on neither page, so the site gets Religio "no" and a pupil taking
    // religion gets an extra row after the fourteen layout rows.
    ASSERT_EQ(m.Religio, "no");
    // Bianchi takes religion (econ "sì") with both optional subjects, Rossi declines it, and Verdi
    // leaves econ empty for the build to fill in.
    classe("3A_2008_09_Nord",
           {alunnoFoglio("Bianchi", {{"econ", "sì"}, {"nummatopz", 2}, {"seclinstra", "Tedesco"}, {"nomeopz1", "Coro"},
                               {"nomeopz2", "Teatro"}, {"ita", "Otto"}, {"rel", "Buono"}, {"opz2", "7"}}),
            alunnoFoglio("Rossi", {{"econ", "no"}, {"nummatopz", 2}, {"nomeopz1", "Coro"}, {"nomeopz2", "Teatro"}}),
            alunnoFoglio("Verdi", {{"nummatopz", 2}, {"nomeopz1", "Coro"}, {"nomeopz2", "Teatro"}})},
           1);

    FoglioVoti f = CreaFoglioVoti(m);
    QStringList attese = Pagina2;
    attese << "Musica" << "Arte e Immagine" << "Scienze motorie e sportive" << "Tecnologia" << "Tedesco" << "Coro"
           << "Comportamento" << "Teatro" << "Religione Cattolica";
    // The rows are padded with empty names up to 22: the 6 + 8 layout rows, the religion row and 7
    // unused rows.
    while (attese.size() < 22)
        attese << "";
    EXPECT_EQ(materie(f), attese);
    EXPECT_EQ(f.righe[0].voto, "Otto");
    // Row 13 is Teatro, the second optional subject, and shows opz2; row 14 is the added religion
    // row and shows rel.
    EXPECT_EQ(f.righe[13].voto, "7");
    EXPECT_EQ(f.righe[14].voto, "Buono");
    EXPECT_TRUE(f.righe[14].religioneAggiunta && f.righe[14].visibile);
    EXPECT_FALSE(f.righe[13].religioneAggiunta);
    for (int i = 15; i < 22; ++i)
        EXPECT_TRUE(!f.righe[i].visibile && f.righe[i].voto.isEmpty()) << i;
    // righeLayout counts only the 14 layout rows and righeUsate adds the religion row; the
    // religion label and its criterion both sit at index 14.
    EXPECT_EQ(f.righeLayout, 14);
    EXPECT_EQ(f.righeUsate, 15);
    EXPECT_EQ(f.ultimaRiga(), 14);
    EXPECT_EQ(f.etichettaReligione, 14);
    EXPECT_EQ(f.nomeCriterio(14), "Religione/AAIRC");
    EXPECT_EQ(f.criterioDellaRiga(14), 14);

    // Neither religion nor the alternative activity: no row, the criteria label all the same.
    m.RstAlunni->moveNext();
    // Rossi (econ "no") has 14 used rows and no visible religion row, yet the criterion at index
    // 14 stays visible, so the mean settings still cover religion.
    f = CreaFoglioVoti(m);
    EXPECT_EQ(f.righeUsate, 14);
    EXPECT_TRUE(f.criterioVisibile(14));
    EXPECT_FALSE(f.righe[14].visibile);

    // An empty econ is stored as "sì", an empty rel as "*", and the row shows it.
    m.RstAlunni->moveNext();
    // Building the sheet writes to the database: Verdi's empty econ and rel are stored before
    // campo reads them back.
    f = CreaFoglioVoti(m);
    EXPECT_EQ(campo("Verdi", 1, "econ").toString(), "sì");
    EXPECT_EQ(campo("Verdi", 1, "rel").toString(), "*");
    EXPECT_EQ(f.righe[14].materia, "Religione Cattolica");
    EXPECT_EQ(f.righe[14].voto, "*");
}

TEST_F(SheetTest, ReligionInsideTheLayoutBecomesAlternativeHour)
{
    // Religione Cattolica sits once on each page, so Religio is "si" and no extra row or label is
    // added.
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Religione Cattolica"}, {"Matematica", "Religione Cattolica"});
    ASSERT_EQ(m.Religio, "si");
    classe("2B_2008_09_Nord",
           {alunnoFoglio("Bianchi", {{"econ", "no"}, {"rel", "Buono"}}), alunnoFoglio("Rossi", {{"econ", "AAIRC"}, {"rel", "Ottimo"}})},
           1);
    FoglioVoti f = CreaFoglioVoti(m);
    // For a pupil with econ "no", both religion rows are renamed Ora Alternativa; only four rows
    // are used, so the fifth name is empty.
    EXPECT_EQ(materie(f).mid(0, 5), QStringList({"Italiano", "Ora Alternativa", "Matematica", "Ora Alternativa", ""}));
    EXPECT_EQ(voti(f).mid(0, 4), QStringList({"*", "Buono", "*", "*"})); // page 2 keeps the grade, page 3 does not
    EXPECT_EQ(f.etichettaReligione, -1);
    m.RstAlunni->moveNext();
    f = CreaFoglioVoti(m);
    EXPECT_EQ(voti(f).mid(0, 4), QStringList({"*", "Ottimo", "*", "Ottimo"}));
}

TEST_F(SheetTest, HeaderAndStoredMeans)
{
    struct Caso {
        QVariant titolo;
        QString grado;
    };
    // The grade goes into the header only for titles made of the word Istituto, in any case,
    // standing alone or followed by more words. A longer word, another title or a null title
    // leaves the grade empty.
    const Caso casi[] = {{"Istituto Comprensivo", "Scuola Primaria"}, {"ISTITUTO", "Scuola Primaria"},
                         {"istituto", "Scuola Primaria"},             {"IstitutoX", ""},
                         {"Scuola Statale", ""},                     {QVariant(), ""}};
    for (const Caso &c : casi) {
        sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {}, 0, c.titolo);
        // sede runs on every pass, but the class table outlives it, so the class is created only
        // once and RstAlunni is just rewound.
        if (!m.DBValutazioni->hasTable("3A_2008_09_Nord"))
            classe("3A_2008_09_Nord",
                   {alunnoFoglio(" Bianchi ", {{"nome", " Anna "}, {"quadrimestre", 2}, {"media", 6.6666665},
                                         {"mediacompensata", 7.45}, {"giudizio", "Brava."}}),
                    alunnoFoglio("Rossi", {{"quadrimestre", 2}})},
                   2);
        m.RstAlunni->moveFirst();
        const FoglioVoti f = CreaFoglioVoti(m);
        EXPECT_EQ(f.intestazione.grado, c.grado) << c.titolo.toString().toStdString();
        EXPECT_EQ(f.intestazione.titolo, c.titolo.toString());
    }
    m.RstAlunni->moveFirst();
    FoglioVoti f = CreaFoglioVoti(m);
    EXPECT_EQ(f.intestazione.alunno, "Bianchi Anna");
    // The header fields are derived from the stored ones: "2008_09" becomes "2008 - 2009", term 2
    // becomes "2°", and the padding around the surname is trimmed.
    EXPECT_EQ(f.intestazione.annoScolastico, "2008 - 2009");
    EXPECT_EQ(f.intestazione.periodo, "2°");
    EXPECT_EQ(f.intestazione.classe, "3");
    EXPECT_EQ(f.intestazione.tipoPeriodo, "QUADRIMESTRE");
    EXPECT_EQ(f.intestazione.dirigente, "Maria Bianchi");
    EXPECT_EQ(f.giudizio, "Brava.");
    // Means are cut to one decimal and written with a comma, not rounded: 6.6666665 shows as 6,6.
    EXPECT_EQ(f.media, "6,6");
    EXPECT_EQ(f.mediaCompensata, "7,4");
    m.RstAlunni->moveNext();
    f = CreaFoglioVoti(m);
    EXPECT_EQ(f.media, "0");
    EXPECT_EQ(f.mediaCompensata, "0");
    EXPECT_EQ(f.giudizio, "");
}

class SaveTest : public GradesTest {
protected:
    void SetUp() override
    {
        // Page 3 holds the second-language, religion and first-optional rows, with at most one
        // optional subject, and religion is inside the layout.
        sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica", "Inglese"},
             {"(Seconda lingua comunitaria)", "Religione Cattolica", "(Opzionale 1)"}, 1);
        // Bianchi's six rows are Italiano, Matematica, Inglese, Tedesco, Religione Cattolica and
        // Coro. Rossi, whose second language is also Inglese and who has no optional subject, has
        // five rows, ending with Ora Alternativa.
        classe("5A_2008_09_Nord",
               {alunnoFoglio("Bianchi", {{"seclinstra", "Tedesco"}, {"nummatopz", 1}, {"nomeopz1", "Coro"}}),
                alunnoFoglio("Rossi", {{"seclinstra", "Inglese"}, {"econ", "no"}, {"nummatopz", 0}})},
               1);
    }

    // Builds the sheet of the current pupil, writes the grades into its rows and saves.
    EsitoSalvaVoti salva(const QStringList &griglia, CriteriMedieSede &criteri)
    {
        foglio = CreaFoglioVoti(m);
        // The snapshot is taken before the typed grades go in; the save compares the stored values
        // with it to spot changes made elsewhere in the meantime.
        const VotiMemorizzati costruito = MemorizzaVoti(m, foglio);
        // Grid entries fill the rows from 0 in order, and rows past the end of the list keep what
        // the build showed.
        for (int i = 0; i < griglia.size(); ++i)
            foglio.righe[i].voto = griglia[i];
        return SalvaVoti(m, foglio, criteri, costruito, Salvataggio::Richiesto);
    }

    FoglioVoti foglio;
};

TEST_F(SaveTest, RowsGoToTheirFieldsInProperCase)
{
    CriteriMedieSede criteri(m);
    criteri.carica();
    // Word grades in lower case, upper case or mixed case are stored capitalised word by word,
    // while "NV" and "*" stay as typed.
    const EsitoSalvaVoti esito = salva({"sette", "non sufficiente", "NV", "*", "OTTIMO", "dieci"}, criteri);
    ASSERT_TRUE(esito.salvato) << esito.errore.toStdString();
    EXPECT_EQ(voti(foglio).mid(0, 6), QStringList({"Sette", "Non Sufficiente", "NV", "*", "Ottimo", "Dieci"}));
    const std::pair<const char *, const char *> campi[] = {{"ita", "Sette"}, {"mat", "Non Sufficiente"},
                                                           {"ing", "NV"},    {"ls2", "*"},
                                                           {"rel", "Ottimo"}, {"opz1", "Dieci"},
                                                           {"ammesso", "si"}, {"frequenza", "si"}};
    for (const auto &[nome, valore] : campi)
        EXPECT_EQ(campo("Bianchi", 1, nome).toString(), valore) << nome;
    // 7, 4, 0, 10 and 10 count; "*" does not.
    EXPECT_NEAR(campo("Bianchi", 1, "media").toDouble(), 31.0 / 5, 1e-5);
    EXPECT_NEAR(campo("Bianchi", 1, "mediacompensata").toDouble(), (31.0 + 14 + 8) / 9, 1e-5);

    // Second language "Inglese": its row is the second language's, whose grade it shows, and the
    // English row keeps its own; "Ora Alternativa" goes into rel.
    m.RstAlunni->moveNext();
    ASSERT_TRUE(salva({"6", "6", "8", "9", "Buono"}, criteri).salvato);
    // Row 3, the second language, is named Inglese like row 2 yet saves into ls2, and row 2's 8
    // stays in ing.
    EXPECT_EQ(foglio.righe[3].materia, "Inglese");
    EXPECT_EQ(foglio.righe[4].materia, "Ora Alternativa");
    EXPECT_EQ(campo("Rossi", 1, "ing").toString(), "8");
    EXPECT_EQ(campo("Rossi", 1, "ls2").toString(), "9");
    EXPECT_EQ(campo("Rossi", 1, "rel").toString(), "Buono");
}

TEST_F(SaveTest, NoValueOfAnotherPupilOrAnEarlierSaveIsCounted)
{
    CriteriMedieSede criteri(m);
    criteri.carica();
    ASSERT_TRUE(salva({"10", "10", "10", "10", "10", "10"}, criteri).salvato);
    EXPECT_DOUBLE_EQ(campo("Bianchi", 1, "media").toDouble(), 10);

    // The next pupil has fewer rows and empty grades: only its own grades on the scale count.
    m.RstAlunni->moveNext();
    EsitoSalvaVoti esito = salva({"6", "*", "", "8"}, criteri);
    ASSERT_TRUE(esito.salvato);
    // The plain mean is (6 + 8) / 2 = 7: "*" and the empty Inglese row are left out, and no value
    // from Bianchi's rows or the earlier save enters the sum.
    EXPECT_DOUBLE_EQ(esito.medie.media, 7);
    EXPECT_DOUBLE_EQ(esito.medie.compensata, (14.0 + 12) / 4); // Maths off the scale
    EXPECT_DOUBLE_EQ(campo("Rossi", 1, "media").toDouble(), 7);

    // A row the criteria exclude counts in neither mean's sum.
    criteri.imposta(0, false);
    esito = salva({"6", "9", "", "8"}, criteri);
    EXPECT_DOUBLE_EQ(esito.medie.media, 8.5);
    EXPECT_DOUBLE_EQ(esito.medie.compensata, (17.0 + 12 + 18) / 6);
}

// Another window stores the religion and maths grades while the sheet shows the pupil, and the
// religion grade is typed in the sheet: the maths row takes what was stored; the religion row is
// stored as typed only when the user says so to the sheet's own save, otherwise it keeps what was
// stored and the grade typed is given back.
TEST_F(SaveTest, AGradeTypedOverOneStoredElsewhereIsAskedAboutOrGivenBack)
{
    struct Caso {
        const char *nome;
        Salvataggio modo;
        int risposta;
        const char *rel;
        int messaggi;
    };
    // Each case either answers the save's question with Yes or No or, for the passing save, queues
    // no answer. It also gives the rel expected afterwards and how many messages should appear.
    const Caso casi[] = {
        {"own save, replaced", Salvataggio::Richiesto, ui::Yes, "Ottimo", 1},
        {"own save, kept", Salvataggio::Richiesto, ui::No, "Buono", 2},
        {"leaving the pupil", Salvataggio::DiPassaggio, 0, "Buono", 1},
    };
    CriteriMedieSede criteri(m);
    criteri.carica();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Every pass starts from the same stored rel and mat for the whole class, so earlier cases
        // leave no trace.
        m.DBValutazioni->execute("UPDATE [5A_2008_09_Nord] SET rel = 'Sufficiente', mat = 'Sei'");
        foglio = CreaFoglioVoti(m);
        const VotiMemorizzati costruito = MemorizzaVoti(m, foglio);
        ASSERT_EQ(foglio.righe[4].materia, "Religione Cattolica");
        // Another window stores new values after the build, and only Bianchi's row changes, so the
        // snapshot no longer matches the database.
        m.DBValutazioni->execute("UPDATE [5A_2008_09_Nord] SET rel = 'Buono', mat = 'Distinto' WHERE cognome = 'Bianchi'");
        foglio.righe[4].voto = "Ottimo";
        dialogs->clear();
        if (c.risposta)
            dialogs->answer(c.risposta);
        ASSERT_TRUE(SalvaVoti(m, foglio, criteri, costruito, c.modo).salvato);
        EXPECT_EQ(campo("Bianchi", 1, "rel").toString(), c.rel);
        EXPECT_EQ(foglio.righe[4].voto, c.rel);
        // Matematica was not typed in the sheet, so the save leaves the newer Distinto in place
        // and the sheet row takes it too.
        EXPECT_EQ(campo("Bianchi", 1, "mat").toString(), "Distinto");
        EXPECT_EQ(foglio.righe[1].voto, "Distinto");
        ASSERT_EQ(dialogs->texts().size(), c.messaggi) << dialogs->texts().join('\n').toStdString();
        // When the stored Buono wins, the last message gives the typed grade back.
        if (QString(c.rel) == "Buono") {
            EXPECT_TRUE(dialogs->texts().last().endsWith("Voto di Religione Cattolica: Ottimo"))
                << dialogs->texts().last().toStdString();
        }
    }
}

// A pupil who takes neither religion nor the alternative hour shows "*" in its row whatever rel
// holds: a "*" left there is stored, as nothing else was stored meanwhile.
TEST_F(SaveTest, AGradeShownByRuleIsStoredAsShown)
{
    CriteriMedieSede criteri(m);
    criteri.carica();
    m.RstAlunni->moveNext();
    m.RstAlunni->edit();
    m.RstAlunni->setValue("rel", "Ottimo");
    m.RstAlunni->update();
    // With only four grid entries, row 4 keeps the "*" shown by the build, and saving it
    // overwrites the Ottimo.
    ASSERT_TRUE(salva({"6", "6", "8", "9"}, criteri).salvato);
    EXPECT_EQ(foglio.righe[4].materia, "Ora Alternativa");
    EXPECT_EQ(foglio.righe[4].voto, "*");
    EXPECT_EQ(campo("Rossi", 1, "rel").toString(), "*");
}

// The save takes the pupil's admission and attendance as stored (its buttons store them at once),
// whatever pupil was loaded into the shared ones, and never writes back flags read earlier.
TEST_F(SaveTest, AdmissionAndAttendanceAreThePupilsAsStored)
{
    CriteriMedieSede criteri(m);
    criteri.carica();
    // The shared flags are set to "no" before the save, which keeps the stored "si" and sets
    // StampaAmmesso back from the record.
    m.StampaAmmesso = "no";
    m.StampaFrequenza = "no";
    ASSERT_TRUE(salva({"8"}, criteri).salvato);
    EXPECT_EQ(campo("Bianchi", 1, "ammesso").toString(), "si");
    EXPECT_EQ(campo("Bianchi", 1, "frequenza").toString(), "si");
    EXPECT_EQ(m.StampaAmmesso, "si");

    foglio = CreaFoglioVoti(m);
    // The sheet's own flags are ignored as well: the record's values are stored and the sheet's
    // flags are reset from them.
    foglio.ammesso = false;
    foglio.frequenzaNonLegale = true;
    m.StampaAmmesso = "si";
    m.StampaFrequenza = "si";
    ASSERT_TRUE(SalvaVoti(m, foglio, criteri, MemorizzaVoti(m, foglio), Salvataggio::Richiesto).salvato);
    EXPECT_EQ(campo("Bianchi", 1, "ammesso").toString(), "si");
    EXPECT_EQ(campo("Bianchi", 1, "frequenza").toString(), "si");
    EXPECT_TRUE(foglio.ammesso);
    EXPECT_FALSE(foglio.frequenzaNonLegale);
    EXPECT_EQ(m.StampaFrequenza, "si");

    // Stored "no" elsewhere since the sheet was built: the save keeps it, the sheet takes it.
    foglio = CreaFoglioVoti(m);
    // The flags are changed through RstAlunni after the build. The save keeps the stored "no", and
    // both the sheet and the shared flags follow it.
    m.RstAlunni->edit();
    m.RstAlunni->setValue("ammesso", "no");
    m.RstAlunni->setValue("frequenza", "no");
    m.RstAlunni->update();
    ASSERT_TRUE(SalvaVoti(m, foglio, criteri, MemorizzaVoti(m, foglio), Salvataggio::Richiesto).salvato);
    EXPECT_EQ(campo("Bianchi", 1, "ammesso").toString(), "no");
    EXPECT_EQ(campo("Bianchi", 1, "frequenza").toString(), "no");
    EXPECT_FALSE(foglio.ammesso);
    EXPECT_EQ(m.StampaAmmesso, "no");
    EXPECT_EQ(m.StampaFrequenza, "no");
}

TEST_F(SaveTest, ARefusedValueStoresNothing)
{
    CriteriMedieSede criteri(m);
    criteri.carica();
    ASSERT_TRUE(salva({"8", "7"}, criteri).salvato);
    m.StampaAmmesso = "no";
    // A value the Matematica field refuses fails the whole save: Italiano's 9 and the means are
    // not stored either, and esito carries an error.
    const EsitoSalvaVoti esito = salva({"9", "Sedici caratteri"}, criteri);
    EXPECT_FALSE(esito.salvato);
    EXPECT_FALSE(esito.errore.isEmpty());
    EXPECT_EQ(campo("Bianchi", 1, "ita").toString(), "8");
    EXPECT_EQ(campo("Bianchi", 1, "mat").toString(), "7");
    EXPECT_EQ(campo("Bianchi", 1, "ammesso").toString(), "si");
    EXPECT_DOUBLE_EQ(campo("Bianchi", 1, "media").toDouble(), 7.5);
}

class CriteriaTest : public GradesTest {};

TEST_F(CriteriaTest, ANewSiteCountsEveryRowAndTheFrameStoresOneCharacterPerLabel)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica", "Inglese", "Storia", "Geografia", "Scienze",
                                             "Musica", "Arte e Immagine"},
         {"Tecnologia", "Comportamento", "Scienze motorie e sportive", "Religione Cattolica", "Ed. alla Convivenza civ.",
          "Educazione stradale", "Educazione ambientale", "Educazione alla salute"});
    ASSERT_EQ(m.NrMaterie, 16);
    CriteriMedieSede criteri(m);
    criteri.carica();
    // carica writes a new record for the site, filled with 22 "S", and inclusa is false past the
    // 16 layout rows.
    EXPECT_EQ(criteriSede(QStringLiteral("Nord")).toString(), QString(22, 'S'));
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(criteri.inclusa(i));
    EXPECT_FALSE(criteri.inclusa(16));

    criteri.apri();
    // commuta toggles a row, so the two calls on row 5 cancel out; salva writes one character per
    // label, 16 here.
    criteri.commuta(3);
    criteri.commuta(5);
    criteri.commuta(5);
    EXPECT_TRUE(criteri.inclusa(5));
    ASSERT_TRUE(criteri.salva());
    EXPECT_EQ(criteriSede(QStringLiteral("Nord")).toString(), "SSSNSSSSSSSSSSSS");

    // Religion outside the layout: one more character, for "Religione/AAIRC".
    m.Religio = "no";
    criteri.apri();
    ASSERT_TRUE(criteri.salva());
    EXPECT_EQ(criteriSede(QStringLiteral("Nord")).toString(), "SSSNSSSSSSSSSSSSN");
}

TEST_F(CriteriaTest, ShortCriteriaExcludeTheRestAndReligionGetsItsNAtOnce)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica", "Inglese", "Storia", "Geografia", "Scienze"},
         {"Musica", "Arte e Immagine", "Tecnologia", "Comportamento", "Educazione stradale", "Scienze motorie e sportive"});
    ASSERT_EQ(m.Religio, "no");
    // These stored criteria are shorter than the layout: the five stored rows count, and rows 5 to
    // 11 do not.
    mediaVoti->execute("INSERT INTO Medie (aliasscuola, y1) VALUES ('Nord', 'SSSSS')");
    CriteriMedieSede criteri(m);
    criteri.carica();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(criteri.inclusa(i), i < 5) << i;

    mediaVoti->execute("UPDATE Medie SET y1 = 'SSSSSSSSSSSS' WHERE aliasscuola = 'Nord'");
    // apri rewrites the record with a 13th character, "N" for the religion label, before any save.
    criteri.apri();
    EXPECT_EQ(criteriSede(QStringLiteral("Nord")).toString(), "SSSSSSSSSSSSN");
    EXPECT_FALSE(criteri.inclusa(12));
}

TEST_F(CriteriaTest, CriteriaFollowTheCurrentSite)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica"}, {});
    mediaVoti->execute("INSERT INTO Medie (aliasscuola, y1) VALUES ('Nord', 'NS')");
    CriteriMedieSede criteri(m);
    criteri.carica();
    EXPECT_FALSE(criteri.inclusa(0));
    m.AliasSede = "ScuolaDiRiserva";
    // assicuraSede reloads the criteria for the new alias, which has no record, so every row
    // counts.
    criteri.assicuraSede();
    EXPECT_EQ(criteri.sede(), "ScuolaDiRiserva");
    EXPECT_TRUE(criteri.inclusa(0));
    criteri.commuta(1);
    ASSERT_TRUE(criteri.salva());
    EXPECT_EQ(criteriSede(QStringLiteral("ScuolaDiRiserva")).toString(), "SNN"); // religion is outside the layout
    EXPECT_EQ(criteriSede(QStringLiteral("Nord")).toString(), "NS");
}

// A site alias longer than the averages file can hold (older data): the alias is named, the file
// is not called damaged, and every row counts.
TEST_F(CriteriaTest, ASiteAliasTheAveragesFileCannotHoldIsNamedNotTheFile)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica"}, {});
    // With a 300-character alias, the message shows the first 60 characters followed by an
    // ellipsis, and Medie ends with a single record.
    m.AliasSede = QString(300, 'x');
    CriteriMedieSede criteri(m);
    criteri.carica();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0], "Il nome di comodo della sede " + QString(60, 'x') + QChar(0x2026) +
                                       " è lungo 300 caratteri, più di quanti il file dei criteri di calcolo delle "
                                       "medie, " + m.percorsoDati(archivi::MediaVoti) +
                                       ", ne possa contenere: per questa sede le medie saranno calcolate su tutte le "
                                       "discipline e i criteri non potranno essere salvati.");
    EXPECT_TRUE(criteri.inclusa(0));
    EXPECT_TRUE(criteri.inclusa(1));
    EXPECT_EQ(mediaVoti->openRecordset("Medie")->recordCount(), 1);
}

TEST_F(CriteriaTest, AnUnreadableAveragesFileIsNamedOnceAndEveryRowCounts)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano", "Matematica"}, {"Musica"});
    mediaVoti->execute("INSERT INTO Medie (aliasscuola, y1) VALUES ('Nord', 'NSN')");
    const QString file = m.percorsoDati(archivi::MediaVoti);
    // The open database is released so the file can be rewritten below; its good bytes are kept to
    // make the truncated case.
    mediaVoti.reset();
    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray buono = letto.readAll();
    letto.close();
    QFile jet(QStringLiteral(SCHEDE_TESTDATA_DIR "/jet/DateTestDatabase.mdb"));
    ASSERT_TRUE(jet.open(QIODevice::ReadOnly));

    // Four contents the file cannot be read as: empty, 8192 repeated bytes, its own first 1024
    // bytes, and a different Jet database from the test data.
    const std::pair<const char *, QByteArray> casi[] = {
        {"empty", QByteArray()},
        {"random bytes", QByteArray(8192, '\x5a')},
        {"truncated", buono.left(1024)},
        {"a Jet file", jet.readAll()},
    };
    for (const auto &[caso, contenuto] : casi) {
        QFile scritto(file);
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caso;
        scritto.write(contenuto);
        scritto.close();
        dialogs->clear();
        m.AliasSede = "Nord";
        {
            // A new criteria object is made for each case in its own scope, so it is gone before
            // the file is read back.
            CriteriMedieSede criteri(m);
            criteri.carica();
            ASSERT_EQ(dialogs->texts().size(), 1) << caso;
            EXPECT_TRUE(dialogs->texts()[0].startsWith("Il file dei criteri di calcolo delle medie, " + file
                                                       + ", è danneggiato o non può essere letto"))
                << caso << ": " << dialogs->texts()[0].toStdString();
            EXPECT_TRUE(dialogs->texts()[0].contains("le medie saranno calcolate su tutte le discipline")) << caso;
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(criteri.inclusa(i)) << caso << " " << i;

            // Once a run: another site, the criteria frame and its save say nothing more of the file.
            m.AliasSede = "ScuolaDiRiserva";
            criteri.assicuraSede();
            criteri.apri();
            EXPECT_EQ(dialogs->texts().size(), 1) << caso;
        }
        QFile dopo(file);
        ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
        // The unreadable file is never rewritten, not even by apri on another site.
        EXPECT_EQ(dopo.readAll(), contenuto) << caso << ": the file is left as it was";
    }
}

} // namespace
