// Every print of the windows, read as the default printer takes it from a print system the tests
// start: the report card in each sides mode, the exam minutes on both sides and in two passes, a
// class of religion notes, the A3 results board, the competence certificate on A3 one side at a time
// and on both sides; on a printer that takes A3 and both sides, on one that takes A4 and one side
// only, and on one set to print both sides unless a job says otherwise. Then the default printer
// changed after the print mode was chosen.

#include "common/cups_server.h"
#include "documents/fcertificazione.h"
#include "main/windows_fixture.h"
#include "print/fmodalitastampa.h"

#include <QRadioButton>
#include <sstream>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace stampante_finestre {

using finestre_classe::ammissione;
using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::religione;
using finestre_classe::stampa;

enum class Cosa {
    SchedaA4QuattroFogli,
    SchedaA4UnLatoPoiLAltro,
    SchedaA3UnLatoPoiLAltro,
    SchedeA3FronteRetroDellaClasse,
    VerbaleFronteRetro,
    VerbaleInDuePassate,
    ReligioneDellaClasse,
    TabelloneA3,
    CertificazioneA3UnLatoPoiLAltro,
    CertificazioneA3FronteRetro,
};

struct Stampa {
    Cosa cosa;
    const char *nome;
    QStringList lavori; // on a printer that prints them
    const char *manca;  // what the A4 one-sided printer lacks; nullptr when it prints them
};

const char *const SoloA3 = "su carta A3";
const char *const A3FronteRetro = "su carta A3 né su entrambe le facciate del foglio";

const Stampa Stampe[] = {
    {Cosa::SchedaA4QuattroFogli, "SchedaA4QuattroFogli", {"A4 1 lato x4"}, nullptr},
    {Cosa::SchedaA4UnLatoPoiLAltro, "SchedaA4UnLatoPoiLAltro", {"A4 1 lato x2", "A4 1 lato x2"}, nullptr},
    {Cosa::SchedaA3UnLatoPoiLAltro, "SchedaA3UnLatoPoiLAltro", {"A3 1 lato x1", "A3 1 lato x1"}, SoloA3},
    {Cosa::SchedeA3FronteRetroDellaClasse, "SchedeA3FronteRetroDellaClasse", {"A3 2 lati corto x6"}, A3FronteRetro},
    {Cosa::VerbaleFronteRetro, "VerbaleFronteRetro", {"A3 2 lati corto x2"}, A3FronteRetro},
    {Cosa::VerbaleInDuePassate, "VerbaleInDuePassate", {"A3 1 lato x1", "A3 1 lato x1"}, SoloA3},
    {Cosa::ReligioneDellaClasse, "ReligioneDellaClasse", {"A4 1 lato x3"}, nullptr},
    {Cosa::TabelloneA3, "TabelloneA3", {"A3 1 lato x1"}, SoloA3},
    {Cosa::CertificazioneA3UnLatoPoiLAltro, "CertificazioneA3UnLatoPoiLAltro", {"A3 1 lato x1", "A3 1 lato x1"}, SoloA3},
    {Cosa::CertificazioneA3FronteRetro, "CertificazioneA3FronteRetro", {"A3 2 lati corto x2"}, A3FronteRetro},
};

struct Riga {
    const Stampa *stampa;
    QString coda;
};

void PrintTo(const Riga &r, std::ostream *os)
{
    *os << r.stampa->nome << "_" << r.coda.toStdString();
}

std::vector<Riga> Righe()
{
    std::vector<Riga> righe;
    for (const Stampa &s : Stampe)
        for (const QString &coda : {StampantiDiProva::Ufficio, StampantiDiProva::Aula, StampantiDiProva::Segreteria})
            righe.push_back({&s, coda});
    return righe;
}

class StampeSulleCode : public FinestreSulloStessoArchivio {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stampanti.pronte());
        m->ImpostazioniSpool.sendToPrinter = true;
    }

    // The site printing the report card in print mode `modo`, sides mode `lati`.
    void lati(int modo, int lati)
    {
        impostaModo(modo);
        m->DBScuola->execute("UPDATE StampaVoti SET riga211 = ? WHERE aliasscuola = 'ScuolaDiRiserva'", {lati});
        m->RectoVerso = qint16(lati);
    }

    // The report card of the first pupil, or of the class when the mode prints one after another.
    void scheda(bool classe)
    {
        m->RstAlunni->moveFirst();
        scegli("mnSche");
        PremiPulsante(classe ? *stampa(*m).CmdStampaTutto : *stampa(*m).CMDSTAMPA);
    }

    void verbale(int rectoVerso)
    {
        finestre_classe::verbaleConIGiudizi(*m);
        ammissione(*m).RectoVersoVerbale = rectoVerso;
        scegli("mnStampaVerbale");
        PremiPulsante(*ammissione(*m).CMDSTAMPA);
    }

    // The certificate of competences on A3, after the question whether the printer prints both sides.
    void certificazione(bool fronteRetro)
    {
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET oresett = 30");
        dialogs->answer(fronteRetro ? ui::Yes : ui::No);
        scegli("mnCertifA3");
        PremiPulsante(*m->finestra<FCertificazione>().CMDSTAMPA);
    }

    void stampaLa(Cosa cosa)
    {
        switch (cosa) {
        case Cosa::SchedaA4QuattroFogli:
            lati(1, 0);
            return scheda(false);
        case Cosa::SchedaA4UnLatoPoiLAltro:
            lati(1, 1);
            return scheda(false);
        case Cosa::SchedaA3UnLatoPoiLAltro:
            lati(12, 3);
            return scheda(false);
        case Cosa::SchedeA3FronteRetroDellaClasse:
            lati(12, 4);
            return scheda(true);
        case Cosa::VerbaleFronteRetro:
            return verbale(4);
        case Cosa::VerbaleInDuePassate:
            return verbale(2);
        case Cosa::ReligioneDellaClasse:
            scegli("mnValRel");
            return PremiPulsante(*religione(*m).CmsStampaClasseRel);
        case Cosa::TabelloneA3:
            return scegli("tabA3");
        case Cosa::CertificazioneA3UnLatoPoiLAltro:
            return certificazione(false);
        case Cosa::CertificazioneA3FronteRetro:
            return certificazione(true);
        }
    }

    StampantiDiProva stampanti;
};

class StampaSuUnaCoda : public StampeSulleCode, public ::testing::WithParamInterface<Riga> {};

// What the printer takes is what the print is: its paper and its sides, whatever the printer's own
// defaults; a printer that cannot print it gets nothing, and the run says what it lacks.
TEST_P(StampaSuUnaCoda, ThePrinterTakesThePagesOnTheirPaperAndSidesOrNothingAndTheRunSaysWhy)
{
    const Riga &r = GetParam();
    prepara(4);
    stampanti.predefinita(r.coda);
    dialogs->clear();
    stampaLa(r.stampa->cosa);
    const QStringList pdf = stampatiDa(0);
    ASSERT_FALSE(pdf.isEmpty()) << dialogs->texts().join('\n').toStdString();
    const bool manca = r.coda == StampantiDiProva::Aula && r.stampa->manca;
    EXPECT_EQ(stampanti.lavori(r.coda), manca ? QStringList() : r.stampa->lavori);
    const QString detto = dialogs->texts().join('\n');
    // The shipped templates have a place for every value.
    EXPECT_FALSE(detto.contains(QStringLiteral("Nel modello"))) << detto.toStdString();
    EXPECT_EQ(detto.count(QStringLiteral("non è stato possibile inviarla alla stampante")),
              manca ? pdf.size() : 0) << detto.toStdString();
    if (manca) {
        EXPECT_TRUE(detto.contains(QStringLiteral("la stampante predefinita Aula non stampa %1. Per stamparla, rendere "
                                                  "predefinita una stampante che stampi")
                                       .arg(QString::fromUtf8(r.stampa->manca))))
            << detto.toStdString();
        for (const QString &file : pdf)
            EXPECT_TRUE(detto.contains(file)) << detto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Stampe, StampaSuUnaCoda, ::testing::ValuesIn(Righe()),
                         [](const ::testing::TestParamInfo<Riga> &info) {
                             std::ostringstream nome;
                             PrintTo(info.param, &nome);
                             return nome.str();
                         });

// The print mode chosen with one default printer and the class's cards printed with another: the
// check of A3 at the choice warns as it always did, and the cards reach only a printer that prints
// them on A3 on both sides; another is named with what it lacks, and the PDF is kept.
TEST_F(StampeSulleCode, TheCardsReachOnlyAPrinterThatPrintsThemWhicheverWasTheDefaultWhenTheModeWasChosen)
{
    prepara(12);
    const QString &ufficio = StampantiDiProva::Ufficio;
    const QString &aula = StampantiDiProva::Aula;
    const std::pair<QString, QString> casi[] = {{ufficio, ufficio}, {ufficio, aula}, {aula, aula}, {aula, ufficio}};
    for (const auto &[allaScelta, allaStampa] : casi) {
        SCOPED_TRACE("chosen on " + allaScelta.toStdString() + ", printed on " + allaStampa.toStdString());
        stampanti.azzera();
        stampanti.predefinita(allaScelta);
        dialogs->clear();
        FMODALITAstampa &w = m->finestra<FMODALITAstampa>();
        scegli("mnModalità");
        w.Label1_Click(0);
        dialogs->type("4");
        w.Label3_Click(1);
        w.Optioncosa_MouseUp(2);
        ASSERT_EQ(m->ModalitaStampa, 12);
        ASSERT_EQ(m->RectoVerso, 4);
        PremiPulsante(*w.CmdAnnulla);
        EXPECT_EQ(dialogs->texts().join('\n').contains("Se la stampante predefinita non supporterà questa modalità di "
                                                        "stampa A3"),
                  allaScelta == aula);

        stampanti.predefinita(allaStampa);
        const qsizetype prima = m->Stampa().spool().delivered().size();
        dialogs->clear();
        scheda(true);
        const QStringList pdf = stampatiDa(int(prima));
        ASSERT_EQ(pdf.size(), 1) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(stampanti.lavori(allaStampa), allaStampa == ufficio ? QStringList{"A3 2 lati corto x6"} : QStringList());
        EXPECT_EQ(dialogs->texts(),
                  allaStampa == ufficio
                      ? QStringList()
                      : QStringList{QStringLiteral("La stampa è stata salvata in %1, ma non è stato possibile inviarla "
                                                   "alla stampante: la stampante predefinita Aula non stampa su carta "
                                                   "A3 né su entrambe le facciate del foglio. Per stamparla, rendere "
                                                   "predefinita una stampante che stampi su carta A3 e su entrambe le "
                                                   "facciate del foglio, oppure scegliere un'altra modalità di stampa.")
                                        .arg(pdf[0])});
    }
}

} // namespace stampante_finestre
