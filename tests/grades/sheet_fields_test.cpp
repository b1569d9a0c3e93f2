// The grade sheet stores each row into the field its grade was read from when the sheet was built,
// whatever the pupil register renames or removes while the sheet stays open.

#include "grades/averages.h"
#include "grades/sheet_model.h"
#include "grades/sheet_save.h"
#include "grades_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/print_layout.h"

namespace campi_del_foglio {

const QString Classe = QStringLiteral("3A_2008_09_Nord");

class CampiDelFoglio : public GradesTest {
protected:
    // A lower-secondary site whose layout has added, optional and language rows, and a class of
    // three pupils who differ in every subject they take.
    void SetUp() override
    {
        sede("Scuola Secondaria di I grado", "QUADRIMESTRE",
             {"Italiano", "Storia, Cittadinanza e Costituzione", "Inglese", "Tecnologia e Informatica", "Latino"},
             {"(Seconda lingua comunitaria)", "(Opzionale 1)", "(Opzionale 2)", "Religione Cattolica",
              "Cittadinanza e Costituzione", "Area motoria", "Sconosciuta"},
             2);
        m.DBScuola->execute("UPDATE StampaVoti SET matnuova1 = 'Latino', matnuova2 = '*' WHERE aliasscuola = 'Nord'");
        CaricaImpostazioniStampa(m);
        const QVariantMap voti = {{"ita", "Sei"}, {"ing", "Sei"}, {"ls2", "Sei"}, {"opz1", "Buono"},
                                  {"opz2", "Buono"}, {"nuova1", "Sei"}, {"rel", "Buono"}};
        QVariantMap bianchi = voti;
        bianchi.insert({{"seclinstra", "Tedesco"}, {"nummatopz", 2}, {"nomeopz1", "Coro"}, {"nomeopz2", "Teatro"}});
        QVariantMap rossi = voti;
        // Names that are also those of other rows of the sheet.
        rossi.insert({{"seclinstra", "Inglese"}, {"nummatopz", 1}, {"nomeopz1", "Latino"}, {"nomeopz2", "Nessuna"}});
        QVariantMap verdi = voti;
        verdi.insert({{"seclinstra", "Nessuna"}, {"nummatopz", 0}});
        classe(Classe, {RigaAlunno("Bianchi", "F", 1, bianchi), RigaAlunno("Rossi", "F", 1, rossi),
                        RigaAlunno("Verdi", "M", 1, verdi)},
               1);
    }

    // The sheet of the pupil, and what the save will compare with.
    void costruisci(const QString &cognome)
    {
        for (m.RstAlunni->moveFirst(); m.RstAlunni->text("cognome") != cognome; m.RstAlunni->moveNext()) {
        }
        foglio = CreaFoglioVoti(m);
        memorizzati = MemorizzaVoti(m, foglio);
    }

    int riga(const QString &materia) const
    {
        for (int j = 0; j < foglio.righeUsate; ++j)
            if (foglio.righe[j].materia == materia)
                return j;
        ADD_FAILURE() << "no row " << materia.toStdString();
        return 0;
    }

    // The register changes the pupil's row, through its own record set.
    void registro(const QString &cognome, const QVariantMap &campi)
    {
        const Rst righe = m.DBValutazioni->openRecordset(
            QStringLiteral("SELECT * FROM [%1] WHERE cognome = ?").arg(Classe), {cognome});
        righe->edit();
        for (auto it = campi.begin(); it != campi.end(); ++it)
            righe->setValue(it.key(), it.value());
        righe->update();
    }

    EsitoSalvaVoti salva()
    {
        CriteriMedieSede criteri(m);
        criteri.carica();
        return SalvaVoti(m, foglio, criteri, memorizzati, Salvataggio::Richiesto);
    }

    FoglioVoti foglio;
    VotiMemorizzati memorizzati;
};

// The field of every row is the one its grade was read from: a second language or an optional
// subject named as another row keeps its own.
TEST_F(CampiDelFoglio, EachRowIsTheFieldItWasReadFrom)
{
    const struct {
        QString cognome;
        QStringList righe; // name=field, row by row
    } casi[] = {
        {"Bianchi",
         {"Italiano=ita", "Storia, Cittadinanza e Costituzione=sto", "Inglese=ing", "Tecnologia e Informatica=ete",
          "Latino=nuova1", "Tedesco=ls2", "Coro=opz1", "Teatro=opz2", "Religione Cattolica=rel",
          "Cittadinanza e Costituzione=nuova3", "Area motoria=efi", "Sconosciuta="}},
        {"Rossi",
         {"Italiano=ita", "Storia, Cittadinanza e Costituzione=sto", "Inglese=ing", "Tecnologia e Informatica=ete",
          "Latino=nuova1", "Inglese=ls2", "Latino=opz1", "Religione Cattolica=rel",
          "Cittadinanza e Costituzione=nuova3", "Area motoria=efi", "Sconosciuta="}},
        {"Verdi",
         {"Italiano=ita", "Storia, Cittadinanza e Costituzione=sto", "Inglese=ing", "Tecnologia e Informatica=ete",
          "Latino=nuova1", "Nessuna=ls2", "Religione Cattolica=rel", "Cittadinanza e Costituzione=nuova3",
          "Area motoria=efi", "Sconosciuta="}},
    };
    for (const auto &caso : casi) {
        costruisci(caso.cognome);
        QStringList righe;
        for (int j = 0; j < foglio.righeUsate; ++j)
            righe << foglio.righe[j].materia + "=" + foglio.righe[j].campo;
        EXPECT_EQ(righe, caso.righe) << caso.cognome.toStdString();
    }

    // Rossi's grades land where they were read, none over another row's.
    costruisci("Rossi");
    foglio.righe[2].voto = "Sette";
    foglio.righe[4].voto = "Otto";
    foglio.righe[5].voto = "Nove";
    foglio.righe[6].voto = "Ottimo";
    ASSERT_TRUE(salva().salvato);
    for (const auto &[nome, valore] : {std::pair{"ing", "Sette"}, {"nuova1", "Otto"}, {"ls2", "Nove"}, {"opz1", "Ottimo"}})
        EXPECT_EQ(campo("Rossi", 1, nome).toString(), valore) << nome;
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// What the register does while the sheet shows Bianchi with a grade typed in each of her rows of
// the language and the optional subjects.
struct Cambio {
    const char *nome;
    QVariantMap registro;
    QMap<QString, QString> attesi; // field -> value after the save
    QStringList messaggi;
};

void PrintTo(const Cambio &c, std::ostream *os)
{
    *os << c.nome;
}

const QString Tolta = QStringLiteral(
    "La materia %1 non è più tra quelle di Bianchi Anna: il voto «%2» scritto per essa non è stato salvato.");

const Cambio Cambi[] = {
    {"Nessuno", {}, {{"ls2", "Sette"}, {"opz1", "Ottimo"}, {"opz2", "Distinto"}}, {}},
    {"Rinominate",
     {{"nomeopz1", "Canto corale"}, {"seclinstra", "Francese"}},
     {{"ls2", "Sette"}, {"opz1", "Ottimo"}, {"opz2", "Distinto"}},
     {}},
    {"Scambiate",
     {{"nomeopz1", "Teatro"}, {"nomeopz2", "Coro"}},
     {{"ls2", "Sette"}, {"opz1", "Ottimo"}, {"opz2", "Distinto"}},
     {}},
    {"OpzionaleTolta", {{"nummatopz", 1}}, {{"ls2", "Sette"}, {"opz1", "Ottimo"}, {"opz2", "Buono"}},
     {Tolta.arg("Teatro", "Distinto")}},
    {"TolteDalNome",
     {{"nomeopz1", "Nessuna"}, {"seclinstra", "Nessuna"}},
     {{"ls2", "Sei"}, {"opz1", "Buono"}, {"opz2", "Distinto"}},
     {Tolta.arg("Tedesco", "Sette") + "\n" + Tolta.arg("Coro", "Ottimo")}},
};

class CambiDelRegistro : public CampiDelFoglio, public ::testing::WithParamInterface<Cambio> {};

TEST_P(CambiDelRegistro, TheGradeTypedLandsInTheFieldItWasShownForOrIsNamed)
{
    const Cambio &c = GetParam();
    costruisci("Bianchi");
    foglio.righe[riga("Tedesco")].voto = "sette";
    foglio.righe[riga("Coro")].voto = "Ottimo";
    foglio.righe[riga("Teatro")].voto = "Distinto";
    foglio.righe[riga("Italiano")].voto = "Otto";
    if (!c.registro.isEmpty())
        registro("Bianchi", c.registro);
    dialogs->clear();

    ASSERT_TRUE(salva().salvato);

    QMap<QString, QString> archiviati;
    for (auto it = c.attesi.begin(); it != c.attesi.end(); ++it)
        archiviati[it.key()] = campo("Bianchi", 1, it.key()).toString();
    EXPECT_EQ(archiviati, c.attesi);
    EXPECT_EQ(campo("Bianchi", 1, "ita").toString(), "Otto");
    EXPECT_EQ(dialogs->texts(), c.messaggi);
    // The other pupils keep theirs.
    for (const char *altro : {"Rossi", "Verdi"})
        for (const char *nome : {"ls2", "opz1", "opz2", "ita"})
            EXPECT_EQ(campo(altro, 1, nome).toString(), QString(nome) == "ita" || QString(nome) == "ls2" ? "Sei" : "Buono")
                << altro << " " << nome;
    // Each row shows what its field holds: a row not stored shows again what it showed when built.
    for (const auto &[materia, nome] : {std::pair{"Tedesco", "ls2"}, {"Coro", "opz1"}, {"Teatro", "opz2"}})
        EXPECT_EQ(foglio.righe[riga(materia)].voto, campo("Bianchi", 1, nome).toString()) << materia;
    // A second save has nothing more to say.
    dialogs->clear();
    ASSERT_TRUE(salva().salvato);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registro, CambiDelRegistro, ::testing::ValuesIn(Cambi),
                         [](const ::testing::TestParamInfo<Cambio> &info) { return std::string(info.param.nome); });

} // namespace campi_del_foglio
