// The windows are modeless and share the pupil rows and the values loaded for the current pupil:
// while a window shows a pupil, another window moves RstAlunni to another one and loads him. Each
// print, save and class run of the window still acts on the pupil it shows, with his values and
// only his; a class run starts at him.

#include "common/fixtures.h"
#include "common/pdf_words.h"
#include "documents/fcertificazione.h"
#include "documents/flibrone.h"
#include "documents/freligione.h"
#include "exam/fammissione.h"
#include "grades/fstampafoglio.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/windows_fixture.h"
#include "common/write_failures.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "print/fimpostastampa.h"
#include "print/stampanti.h"
#include "shared/print_layout.h"
#include "shared/window_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace alunno_mostrato {

using finestre_classe::Classe;
using finestre_classe::Alunni;
using finestre_classe::religione;
using finestre_classe::stampa;
using finestre_classe::librone;
using finestre_classe::foglio;
using finestre_classe::premi;
using finestre_classe::Uno;
using finestre_classe::Tutti;
using finestre_classe::SoloDi;
using finestre_classe::FinestreSulloStessoArchivio;

// One button of one window: the menu item that opens the window, the site's print mode, the press,
// and what it must print (the pupils, page after page) or save (a field of the pupil shown).
struct Caso {
    const char *nome;
    const char *voce;
    int modo;
    std::function<void(Modscheda2 &)> premi;
    QStringList stampati;
    const char *campo = nullptr;
    const char *valore = nullptr;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}


const Caso Casi[] = {
    {"NotaReligione", "mnstampaREL", 13, premi([](Modscheda2 &m) { return religione(m).CMDSTAMPA; }), Uno},
    {"NoteReligioneClasse", "mnstampaREL", 13, premi([](Modscheda2 &m) { return religione(m).CmsStampaClasseRel; }),
     Tutti},
    {"VotoReligione", "mnValRel", 13,
     [](Modscheda2 &m) {
         religione(m).Text1->setText("Ottimo");
         PremiPulsante(*religione(m).Command1);
     },
     {}, "rel", "Ottimo"},
    {"ConsiglioOrientativo", "mnstgiuorienta", 13, premi([](Modscheda2 &m) { return religione(m).CmdStampaOrienta; }),
     Uno},
    {"ConsigliOrientativiClasse", "mnstgiuorienta", 13,
     premi([](Modscheda2 &m) { return religione(m).CmdStampatuttoOrient; }), Tutti},
    {"Diploma", "mnDiploma", 13, premi([](Modscheda2 &m) { return religione(m).CmdStampaOrienta; }), Uno},
    {"DiplomiClasse", "mnDiploma", 13, premi([](Modscheda2 &m) { return religione(m).CmdStampatuttoOrient; }), Tutti},
    {"SchedaDisegnata", "mnSche", 13, premi([](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }), Uno},
    {"SchedeDisegnateClasse", "mnSche", 13, premi([](Modscheda2 &m) { return stampa(m).CmdStampaTutto; }), Tutti},
    {"SchedaModelli", "mnSche", 1, premi([](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }), Uno},
    {"SchedeModelliClasse", "mnSche", 1, premi([](Modscheda2 &m) { return stampa(m).CmdStampaTutto; }), Tutti},
    {"CertificatoMinimo", "libroneMin", 13, premi([](Modscheda2 &m) { return librone(m).CmdStampaOrienta; }), Uno},
    {"CertificatiMinimiClasse", "libroneMin", 13,
     premi([](Modscheda2 &m) { return librone(m).CmdStampatuttoOrient; }), Tutti},
    {"CertificatoCompleto", "libroneMax", 13, premi([](Modscheda2 &m) { return librone(m).CmdStampaOrienta; }), Uno},
    {"CertificatiCompletiClasse", "libroneMax", 13,
     premi([](Modscheda2 &m) { return librone(m).CmdStampatuttoOrient; }), Tutti},
    {"GiudizioRigido", "mnRL1M1", 13,
     [](Modscheda2 &m) {
         m.finestra<FschedaRIGID>().RTextB1->setPlainText("Scritto per Bianchi.");
         PremiPulsante(*m.finestra<FschedaRIGID>().cmdmaiuscole);
     },
     {}, "giudizio", "Scritto per Bianchi."},
    {"StampaDalGiudizioRigido", "mnRL1M1", 13,
     premi([](Modscheda2 &m) { return m.finestra<FschedaRIGID>().CMDSTAMPA; }), Uno},
    {"GiudizioFlessibile", "mnFL1M1", 13,
     [](Modscheda2 &m) {
         m.finestra<Fscheda2>().RTextB1->setPlainText("Scritto per Bianchi.");
         PremiPulsante(*m.finestra<Fscheda2>().cmdmaiuscole);
     },
     {}, "giudizio", "Scritto per Bianchi."},
    {"StampaDalGiudizioFlessibile", "mnFL1M1", 13,
     premi([](Modscheda2 &m) { return m.finestra<Fscheda2>().CMDSTAMPA; }), Uno},
    // The grade sheet itself.
    {"FoglioSchedaDisegnata", "mndiscipline", 13, premi([](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }), Uno},
    {"FoglioSchedeDisegnateClasse", "mndiscipline", 13, premi([](Modscheda2 &m) { return foglio(m).Command7; }),
     Tutti},
    {"FoglioSchedaModelli", "mndiscipline", 1, premi([](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }), Uno},
    {"FoglioAttestato", "mndiscipline", 9, premi([](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }), Uno},
    {"FoglioAttestatiClasse", "mndiscipline", 9, premi([](Modscheda2 &m) { return foglio(m).Command7; }), Tutti},
    {"FoglioVoti", "mndiscipline", 13,
     [](Modscheda2 &m) {
         foglio(m).Text1[0]->setText("9");
         PremiPulsante(*foglio(m).CmdSalvaVoti);
     },
     {}, "ita", "9"},
};


class UnaFinestraSulSuoAlunno : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Caso> {};

TEST_P(UnaFinestraSulSuoAlunno, PrintsOrSavesThePupilItShowsAndOnlyHim)
{
    const Caso &c = GetParam();
    prepara(c.modo);
    apriESposta(c.voce);
    QMap<QString, QString> atteso = archivio();
    if (c.campo)
        atteso[QStringLiteral("Bianchi.") + c.campo] = c.valore;
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    c.premi(*m);

    const QString finestre = dialogs->texts().join("\n");
    EXPECT_EQ(alunniStampati(stampatiDa(giaStampati)), c.stampati) << finestre.toStdString();
    EXPECT_EQ(archivio(), atteso);
    EXPECT_FALSE(finestre.contains("non è stato")) << finestre.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pulsanti, UnaFinestraSulSuoAlunno, ::testing::ValuesIn(Casi),
                         [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.nome); });

// A pupil button of a window: the window's label after it is pressed.
struct Passo {
    const char *nome;
    const char *voce;
    QPushButton *(*avanti)(Modscheda2 &);
    QString (*mostrato)(Modscheda2 &);
    const char *atteso;
};

void PrintTo(const Passo &p, std::ostream *os)
{
    *os << p.nome;
}

const Passo Passi[] = {
    {"Religione", "mnstampaREL", [](Modscheda2 &m) { return religione(m).CmdSucc; },
     [](Modscheda2 &m) { return religione(m).LabAlun->text(); }, "Rossi Anna"},
    {"Stampa", "mnSche", [](Modscheda2 &m) { return stampa(m).CmdSucc; },
     [](Modscheda2 &m) { return stampa(m).LabAlun->text(); }, "Rossi Anna"},
    {"Librone", "libroneMin", [](Modscheda2 &m) { return librone(m).CmdSucc; },
     [](Modscheda2 &m) { return librone(m).CmdStampaOrienta->text(); }, "STAMPA certificato di... Rossi Anna"},
    {"Foglio", "mndiscipline", [](Modscheda2 &m) { return foglio(m).CmdAlSEG; },
     [](Modscheda2 &m) { return foglio(m).LabAlunno->text(); }, "Rossi Anna"},
};

class UnPassoDalSuoAlunno : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Passo> {};

TEST_P(UnPassoDalSuoAlunno, TheNextPupilIsTheOneAfterThePupilShown)
{
    const Passo &p = GetParam();
    prepara(13);
    apriESposta(p.voce);
    dialogs->clear();
    PremiPulsante(*p.avanti(*m));
    EXPECT_EQ(p.mostrato(*m), p.atteso);
    EXPECT_EQ(m->RstAlunni->text("cognome") + " Anna", QString(p.atteso).section("... ", -1));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Frecce, UnPassoDalSuoAlunno, ::testing::ValuesIn(Passi),
                         [](const ::testing::TestParamInfo<Passo> &info) { return std::string(info.param.nome); });

// The judgement box of the print window and the advice box of the orientation window are copies
// of the stored texts: a box the user has not typed in shows and prints the text as another
// window saved it meanwhile; one he typed in keeps what he typed.
TEST_F(FinestreSulloStessoArchivio, ABoxNotTypedInShowsAndPrintsWhatIsStored)
{
    prepara(13);
    const auto torna = [](QWidget &finestra) {
        QEvent attiva(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&finestra, &attiva);
    };
    scegli("mnSche");
    FimpostaSTAMPA &s = stampa(*m);
    ASSERT_EQ(s.Text1->toPlainText(), "Globale di Bianchi");
    scegli("mnRL1M1");
    FschedaRIGID &rigida = m->finestra<FschedaRIGID>();
    rigida.RTextB1->setPlainText("Giudizio rivisto per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    torna(s);
    EXPECT_EQ(s.Text1->toPlainText(), "Giudizio rivisto per Bianchi.");
    int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*s.CMDSTAMPA);
    QString stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Giudizio rivisto per Bianchi.")) << stampato.toStdString();
    EXPECT_FALSE(stampato.contains("Globale di Bianchi")) << stampato.toStdString();

    s.Text1->setPlainText("Scritto qui per Bianchi.");
    rigida.RTextB1->setPlainText("Terza versione per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    torna(s);
    EXPECT_EQ(s.Text1->toPlainText(), "Scritto qui per Bianchi.");
    giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*s.CMDSTAMPA);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Scritto qui per Bianchi.")) << stampato.toStdString();

    // The orientation window keeps its task while the grade sheet saves the advice and the rigid
    // window its judgement.
    scegli("mnstgiuorienta");
    FReligione &r = religione(*m);
    ASSERT_EQ(r.Text3->toPlainText(), "Consiglio per Bianchi");
    scegli("mngiudiziorient");
    foglio(*m).Text2->setPlainText("Liceo per Bianchi");
    PremiPulsante(*foglio(*m).Command2);
    torna(r);
    EXPECT_EQ(r.Text3->toPlainText(), "Liceo per Bianchi");
    PremiPulsante(*rigida.cmdmaiuscole);
    giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*r.CmdStampaOrienta);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Liceo per Bianchi")) << stampato.toStdString() << dialogs->texts().join('\n').toStdString();
}

// What another window does while the grade sheet shows Bianchi: each loads Verdi, or leaves his
// values in the shared state.
enum class Prima {
    FrecceStampa,   // the print window's arrows
    Librone,        // the register-certificate window's arrows
    Griglia,        // the grade grid, which builds every pupil's sheet
    CorsaDelFoglio, // the sheet's own class run of report cards
};
// What the sheet then does: its save, its certificate (mode 9), its report card (mode 13).
enum class Azione { Salva, Attestato, Scheda };

class IlFoglioSulSuoAlunno : public FinestreSulloStessoArchivio,
                             public ::testing::WithParamInterface<std::tuple<Prima, Azione>> {
protected:
    void primaFa(Prima prima)
    {
        switch (prima) {
        case Prima::FrecceStampa:
            scegli("mnSche");
            PremiPulsante(*stampa(*m).CmdSucc);
            PremiPulsante(*stampa(*m).CmdSucc);
            break;
        case Prima::Librone:
            scegli("libroneMax");
            PremiPulsante(*librone(*m).CmdSucc);
            PremiPulsante(*librone(*m).CmdSucc);
            break;
        case Prima::Griglia:
            scegli("mnGrigliaVoti");
            break;
        case Prima::CorsaDelFoglio:
            impostaModo(13);
            PremiPulsante(*foglio(*m).Command7);
            break;
        }
    }
};

TEST_P(IlFoglioSulSuoAlunno, SavesAndPrintsTheValuesOfThePupilItShows)
{
    const auto [prima, azione] = GetParam();
    const int modo = azione == Azione::Attestato ? 9 : 13;
    prepara(modo);
    scegli("mndiscipline");
    primaFa(prima);
    impostaModo(modo);
    ASSERT_EQ(foglio(*m).LabAlunno->text(), "Bianchi Anna");
    ASSERT_EQ(m->StampaFrequenza, "no") << "Verdi's values are the shared ones";
    QMap<QString, QString> atteso = archivio();
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    if (azione == Azione::Salva) {
        foglio(*m).Text1[0]->setText("9");
        PremiPulsante(*foglio(*m).CmdSalvaVoti);
        atteso["Bianchi.ita"] = "9";
        EXPECT_TRUE(stampatiDa(giaStampati).isEmpty());
    } else {
        PremiPulsante(*foglio(*m).CMDSTAMPA);
        const QStringList pdf = stampatiDa(giaStampati);
        EXPECT_EQ(alunniStampati(pdf), Uno);
        const QString stampato = testi(pdf);
        for (const char *suo : {"Coro", "Teatro", "Globale di Bianchi"})
            EXPECT_TRUE(stampato.contains(suo)) << suo << ": " << stampato.toStdString();
    }
    EXPECT_EQ(archivio(), atteso);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

std::string NomeCaso(const ::testing::TestParamInfo<std::tuple<Prima, Azione>> &info)
{
    static const char *prime[] = {"FrecceStampa", "Librone", "Griglia", "CorsaDelFoglio"};
    static const char *azioni[] = {"Salva", "Attestato", "Scheda"};
    return std::string(prime[int(std::get<0>(info.param))]) + azioni[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    DopoUnAltraFinestra, IlFoglioSulSuoAlunno,
    ::testing::Combine(::testing::Values(Prima::FrecceStampa, Prima::Librone, Prima::Griglia, Prima::CorsaDelFoglio),
                       ::testing::Values(Azione::Salva, Azione::Attestato, Azione::Scheda)),
    NomeCaso);

// The grade sheet's judgement box is a copy of the stored judgement, as the print window's is.
TEST_F(FinestreSulloStessoArchivio, TheSheetPrintsTheJudgementAsStoredUnlessTypedInIt)
{
    prepara(9);
    scegli("mndiscipline");
    FStampaFoglio &f = foglio(*m);
    scegli("mnRL1M1");
    FschedaRIGID &rigida = m->finestra<FschedaRIGID>();
    rigida.RTextB1->setPlainText("Giudizio rivisto per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*f.CMDSTAMPA);
    QString stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Giudizio rivisto per Bianchi.")) << stampato.toStdString();
    EXPECT_FALSE(stampato.contains("Globale di Bianchi")) << stampato.toStdString();
    EXPECT_EQ(f.TxtGiudizio->toPlainText(), "Giudizio rivisto per Bianchi.");

    f.TxtGiudizio->setPlainText("Scritto sul foglio per Bianchi.");
    rigida.RTextB1->setPlainText("Terza versione per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*f.CMDSTAMPA);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Scritto sul foglio per Bianchi.")) << stampato.toStdString();
    EXPECT_EQ(f.TxtGiudizio->toPlainText(), "Scritto sul foglio per Bianchi.");
}

// The grade sheet prints its report card through the print window: a judgement typed there for the
// same pupil prints; one typed for another pupil is given back to the user, not dropped unsaid.
TEST_F(FinestreSulloStessoArchivio, AJudgementTypedInThePrintWindowIsKeptOrGivenBack)
{
    prepara(13);
    scegli("mndiscipline");
    scegli("mnSche");
    FimpostaSTAMPA &s = stampa(*m);
    s.Text1->setPlainText("Giudizio scritto a mano per Bianchi");
    int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*foglio(*m).CMDSTAMPA);
    QString stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Giudizio scritto a mano per Bianchi")) << stampato.toStdString();
    EXPECT_EQ(s.Text1->toPlainText(), "Giudizio scritto a mano per Bianchi");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    PremiPulsante(*s.CmdSucc);
    s.Text1->setPlainText("Scritto per Rossi");
    giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*foglio(*m).CMDSTAMPA);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains("Globale di Bianchi")) << stampato.toStdString();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0],
              "La finestra di stampa della scheda è passata a Bianchi Anna per stamparne la scheda: quello che avevi "
              "scritto per Rossi Anna senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:\n\n"
              "Giudizio globale: Scritto per Rossi");
}

// A print from the grade sheet goes through the print window while its position editor is open:
// the editor keeps what it was opened for.
TEST_F(FinestreSulloStessoArchivio, AnOpenPositionEditorKeepsItsPurposeThroughAPrintFromTheSheet)
{
    prepara(13);
    scegli("mndiscipline");
    scegli("mnPosVerbale");
    FimpostaSTAMPA &s = stampa(*m);
    const auto posizione = [this](const char *campo) { return m->RstStampa->value(QLatin1String(campo)).toDouble(); };
    const double vsin = posizione("vsin"), dimCar = posizione("DimCar");
    const FimpostaSTAMPA::Posizione area = s.posizione(s.AREAstampa);
    const int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*foglio(*m).CMDSTAMPA);
    ASSERT_EQ(alunniStampati(stampatiDa(giaStampati)), Uno);
    EXPECT_EQ(s.posizione(s.AREAstampa).sinistra, area.sinistra);
    EXPECT_EQ(s.posizione(s.AREAstampa).alto, area.alto);
    emit s.AREAstampa->clicked();
    dialogs->clear();
    s.Command2->click();
    EXPECT_EQ(posizione("vsin"), vsin + 25);
    s.ComboOPZIONI_Click("13");
    EXPECT_EQ(posizione("vcar"), 13);
    EXPECT_EQ(posizione("DimCar"), dimCar);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// A step of the exam admission window takes the program's current pupil along, whatever window moved
// the rows before; a rigid window open for a global judgement keeps its own pupil.
TEST_F(FinestreSulloStessoArchivio, TheAdmissionWindowTakesTheCurrentPupilAlong)
{
    prepara(13);
    scegli("mnRL1M1");
    FschedaRIGID &rigida = m->finestra<FschedaRIGID>();
    ASSERT_EQ(rigida.Label2->text(), "Bianchi Anna");
    scegli("mnAmmissione");
    FAmmissione &ammissione = m->finestra<FAmmissione>();
    scegli("mndiscipline");
    PremiPulsante(*foglio(*m).CmdAlSEG);
    PremiPulsante(*foglio(*m).CmdAlSEG);
    ASSERT_EQ(m->RstAlunni->text("cognome"), "Verdi");
    ASSERT_EQ(ammissione.Label3->text(), "Bianchi Anna");
    dialogs->clear();

    PremiPulsante(*ammissione.CmdSucc);
    EXPECT_EQ(ammissione.Label3->text(), "Rossi Anna");
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");
    EXPECT_EQ(m->NomeAlunno, "Rossi Anna");
    EXPECT_EQ(m->StampaFrequenza, "si");
    EXPECT_TRUE(m->BarraStato.contains("Rossi Anna")) << m->BarraStato.toStdString();
    EXPECT_EQ(rigida.Label2->text(), "Bianchi Anna");
    scegli("mndiscipline");
    EXPECT_EQ(foglio(*m).LabAlunno->text(), "Rossi Anna");

    // The rigid window still saves its own pupil's judgement.
    rigida.RTextB1->setPlainText("Scritto per Bianchi.");
    PremiPulsante(*rigida.cmdmaiuscole);
    EXPECT_EQ(campo("Bianchi", "giudizio"), "Scritto per Bianchi.");
    EXPECT_EQ(campo("Rossi", "giudizio"), "Globale di Rossi");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    // A refused save names the candidate shown, whoever another window loaded since.
    PremiPulsante(*foglio(*m).CmdAlSEG);
    ASSERT_EQ(m->NomeAlunno, "Verdi Anna");
    ammissione.Text1->setPlainText("Ammessa all'esame.");
    GuastaScrittura(*m->DBValutazioni, Classe);
    PremiPulsante(*ammissione.CmdSALVA);
    RiparaScrittura(*m->DBValutazioni);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Non è stato possibile salvare il giudizio di Rossi Anna: "))
        << dialogs->texts()[0].toStdString();
}

// The register certificates and the certificate of competences share FlagModello for their
// formats: each window prints in the format it was opened with, whatever the other chose since.
TEST_F(FinestreSulloStessoArchivio, TheCertificateWindowsKeepTheFormatTheyWereOpenedWith)
{
    prepara(13);
    scegli("mnCertifA3");
    FCertificazione &competenze = m->finestra<FCertificazione>();
    ASSERT_TRUE(competenze.isVisible());
    scegli("libroneMin");
    ASSERT_TRUE(m->FlagModello);
    int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*competenze.CMDSTAMPA);
    QStringList pdf = stampatiDa(giaStampati);
    ASSERT_FALSE(pdf.isEmpty()) << dialogs->texts().join('\n').toStdString();
    for (const QList<PaginaPdf> &pagine : PagineLette(pdf))
        for (const PaginaPdf &pagina : pagine)
            EXPECT_NEAR(std::max(pagina.larghezza, pagina.altezza), 420, 1);

    scegli("libroneMax");
    scegli("mnCertifA4");
    ASSERT_TRUE(m->FlagModello);
    giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*librone(*m).CmdStampaOrienta);
    pdf = stampatiDa(giaStampati);
    ASSERT_EQ(alunniStampati(pdf), Uno);
    // The complete certificate's attendance line.
    EXPECT_TRUE(testi(pdf).contains("l'alunna HA conseguito")) << testi(pdf).toStdString();
}

} // namespace alunno_mostrato
