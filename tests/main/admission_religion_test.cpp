// The exam admission window and the religion, orientation and diploma window over the pupils of one
// class, while the other windows store the same fields and the register removes or changes the
// pupil they show.

#include "classes/frmaggiornaalunni.h"
#include "classes/open_class.h"
#include "documents/freligione.h"
#include "exam/fammissione.h"
#include "grades/fstampafoglio.h"
#include "judgements/judgement_text.h"
#include "main/reopenings.h"
#include "main/windows_fixture.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "print/stampanti.h"
#include "shared/window_events.h"
#include "shared/window_services.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace ammissione_religione {

using finestre_classe::ammissione;
using finestre_classe::Classe;
using finestre_classe::ConIlRegistro;
using finestre_classe::esame;
using finestre_classe::Modifica;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::foglio;
using finestre_classe::religione;
using finestre_classe::rigida;
using finestre_classe::stampa;
using finestre_classe::verbaleConIGiudizi;

// The window comes to the front, as when the user clicks on it.
void attiva(QWidget &finestra)
{
    QEvent attivata(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&finestra, &attivata);
}

// The grade sheet's row of the religion grade.
QLineEdit *votoReligioneDelFoglio(Modscheda2 &m)
{
    FStampaFoglio &f = foglio(m);
    for (std::size_t i = 0; i < f.Label7.size(); ++i)
        if (f.Label7[i]->text().startsWith("Religione"))
            return f.Text1[i];
    return nullptr;
}

// A window with a box over a stored field of its pupil: the menu item that opens it on Bianchi,
// how the test types in the box and reads it, and its buttons (none where it has none).
struct Finestra {
    const char *nome;
    const char *voce;
    QWidget &(*finestra)(Modscheda2 &);
    void (*scrivi)(Modscheda2 &, const QString &);
    QString (*mostrato)(Modscheda2 &);
    QPushButton *(*salva)(Modscheda2 &);
    QPushButton *(*sposta)(Modscheda2 &);
    QPushButton *(*menu)(Modscheda2 &);
    QPushButton *(*stampa)(Modscheda2 &);
    bool stampaLaCasella; // its print prints what the box holds, not the stored field
    void (*pronta)(Modscheda2 &) = nullptr;
    bool segueAllAttivazione = true; // clicked on, it shows what is stored now
    const char *nomeCampo = nullptr; // how its messages name the field, when not as the other window's
};

const Finestra AmmissioneConsiglio = {
    "Ammissione", "mnAmmissione", [](Modscheda2 &m) -> QWidget & { return ammissione(m); },
    [](Modscheda2 &m, const QString &t) { ammissione(m).Text2->setText(t); },
    [](Modscheda2 &m) { return ammissione(m).Text2->text(); }, [](Modscheda2 &m) { return ammissione(m).CmdSALVA; },
    [](Modscheda2 &m) { return ammissione(m).CmdSucc; }, [](Modscheda2 &m) { return ammissione(m).cmdmenu; },
    [](Modscheda2 &m) { return ammissione(m).CMDSTAMPA; }, true, verbaleConIGiudizi};

const Finestra FoglioConsiglio = {
    "FoglioConsiglio", "mngiudiziorient", [](Modscheda2 &m) -> QWidget & { return foglio(m); },
    [](Modscheda2 &m, const QString &t) { foglio(m).Text2->setPlainText(t); },
    [](Modscheda2 &m) { return foglio(m).Text2->toPlainText(); }, [](Modscheda2 &m) { return foglio(m).Command2; },
    [](Modscheda2 &m) { return foglio(m).Command5; }, [](Modscheda2 &m) { return foglio(m).CmdScrittura; }, nullptr,
    false};

const Finestra OrientaConsiglio = {
    "Orienta", "mnstgiuorienta", [](Modscheda2 &m) -> QWidget & { return religione(m); },
    [](Modscheda2 &m, const QString &t) { religione(m).Text3->setPlainText(t); },
    [](Modscheda2 &m) { return religione(m).Text3->toPlainText(); }, nullptr,
    [](Modscheda2 &m) { return religione(m).CmdSucc; }, [](Modscheda2 &m) { return religione(m).CmdAnnulla; },
    [](Modscheda2 &m) { return religione(m).CmdStampaOrienta; }, true};

const Finestra ReligioneVoto = {
    "Religione", "mnValRel", [](Modscheda2 &m) -> QWidget & { return religione(m); },
    [](Modscheda2 &m, const QString &t) { religione(m).Text1->setText(t); },
    [](Modscheda2 &m) { return religione(m).Text1->text(); }, [](Modscheda2 &m) { return religione(m).Command1; },
    [](Modscheda2 &m) { return religione(m).CmdSucc; }, [](Modscheda2 &m) { return religione(m).CmdAnnulla; },
    [](Modscheda2 &m) { return religione(m).CMDSTAMPA; }, false};

const Finestra FoglioReligione = {
    "FoglioVoti", "mndiscipline", [](Modscheda2 &m) -> QWidget & { return foglio(m); },
    [](Modscheda2 &m, const QString &t) { votoReligioneDelFoglio(m)->setText(t); },
    [](Modscheda2 &m) { return votoReligioneDelFoglio(m)->text(); },
    [](Modscheda2 &m) { return foglio(m).CmdSalvaVoti; }, [](Modscheda2 &m) { return foglio(m).CmdAlSEG; },
    [](Modscheda2 &m) { return foglio(m).CmdScrittura; }, [](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }, false,
    nullptr, true, "Voto di Religione Cattolica"};

// A field two windows store: A shows Bianchi's, B stores a new value, then one of A's buttons.
struct Coppia {
    const char *nome;
    const char *campo;
    const char *nomeCampo; // as the messages name it
    const char *prima;     // stored when A shows it
    const char *nuovo;     // what B stores
    const char *scritto;   // what the user types in A
    const Finestra *a;
    const Finestra *b;
};

const Coppia Coppie[] = {
    {"ConsiglioAmmissioneDopoFoglio", "nomeopz5", "Consiglio orientativo", "Consiglio per Bianchi", "Liceo per Bianchi",
     "Scritto qui per Bianchi", &AmmissioneConsiglio, &FoglioConsiglio},
    {"ConsiglioFoglioDopoAmmissione", "nomeopz5", "Consiglio orientativo", "Consiglio per Bianchi", "Liceo per Bianchi",
     "Scritto qui per Bianchi", &FoglioConsiglio, &AmmissioneConsiglio},
    {"ConsiglioStampatoDopoFoglio", "nomeopz5", "Consiglio orientativo", "Consiglio per Bianchi", "Liceo per Bianchi",
     "Scritto qui per Bianchi", &OrientaConsiglio, &FoglioConsiglio},
    {"ConsiglioStampatoDopoAmmissione", "nomeopz5", "Consiglio orientativo", "Consiglio per Bianchi",
     "Liceo per Bianchi", "Scritto qui per Bianchi", &OrientaConsiglio, &AmmissioneConsiglio},
    {"VotoReligioneDopoFoglio", "rel", "Valutazione di religione o AAIRC", "Buono", "Ottimo", "Sufficiente",
     &ReligioneVoto, &FoglioReligione},
    {"VotoFoglioDopoReligione", "rel", "Valutazione di religione o AAIRC", "Buono", "Ottimo", "Sufficiente",
     &FoglioReligione, &ReligioneVoto},
};

enum class Azione { Salva, Sposta, Menu, Stampa };

struct Caso {
    const Coppia *coppia;
    Azione azione;
    bool scritto; // A typed in before B stored
    bool copia = false; // then a backup closed and opened the databases again
};

std::string NomeDelCaso(const Caso &c)
{
    static const char *azioni[] = {"Salva", "Sposta", "Menu", "Stampa"};
    return std::string(c.coppia->nome) + azioni[int(c.azione)] + (c.scritto ? "Scritto" : "NonScritto")
           + (c.copia ? "PoiCopia" : "");
}

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << NomeDelCaso(c);
}

QPushButton *(*pulsante(const Finestra &f, Azione azione))(Modscheda2 &)
{
    switch (azione) {
    case Azione::Salva: return f.salva;
    case Azione::Sposta: return f.sposta;
    case Azione::Menu: return f.menu;
    case Azione::Stampa: return f.stampa;
    }
    return nullptr;
}

// Every button A has. The grade sheet's way back to the menu from the advice is its own matter: there
// it is tested untyped. The windows that keep what was typed through the databases opened again
// are tried after a backup too.
std::vector<Caso> Casi()
{
    std::vector<Caso> casi;
    for (const Coppia &c : Coppie)
        for (Azione azione : {Azione::Salva, Azione::Sposta, Azione::Menu, Azione::Stampa}) {
            if (!pulsante(*c.a, azione))
                continue;
            for (bool scritto : {false, true}) {
                if (scritto && c.a == &FoglioConsiglio && azione == Azione::Menu)
                    continue;
                casi.push_back({&c, azione, scritto});
            }
            if (c.a != &FoglioConsiglio && c.a != &FoglioReligione)
                casi.push_back({&c, azione, true, true});
        }
    return casi;
}

class DueFinestreSulloStessoCampo : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Caso> {};

TEST_P(DueFinestreSulloStessoCampo, WhatTheOtherWindowStoredStaysAndPrintsOrTheTypedTextIsAskedAboutOrGivenBack)
{
    const Caso &caso = GetParam();
    const Coppia &c = *caso.coppia;
    const Finestra &a = *c.a;
    const Finestra &b = *c.b;
    prepara(13);
    scegli(a.voce);
    if (a.pronta)
        a.pronta(*m);
    ASSERT_EQ(a.mostrato(*m), c.prima);
    if (caso.scritto)
        a.scrivi(*m, c.scritto);

    scegli(b.voce);
    ASSERT_EQ(b.mostrato(*m), c.prima);
    b.scrivi(*m, c.nuovo);
    PremiPulsante(*b.salva(*m));
    ASSERT_EQ(campo("Bianchi", c.campo), c.nuovo) << dialogs->texts().join('\n').toStdString();
    if (caso.copia)
        riaperture::CopiaDiSicurezzaDalMenu(*m);

    // Clicked on, A shows what B stored unless the user typed in it.
    attiva(a.finestra(*m));
    if (a.segueAllAttivazione) {
        EXPECT_EQ(a.mostrato(*m), caso.scritto ? c.scritto : c.nuovo);
    }

    const bool stampaLaCasella = caso.azione == Azione::Stampa && a.stampaLaCasella;
    const bool chiede = caso.scritto && (caso.azione == Azione::Salva || stampaLaCasella);
    const bool restituisce = chiede || (caso.scritto && (caso.azione == Azione::Sposta || caso.azione == Azione::Menu));
    if (chiede)
        dialogs->answer(ui::No);
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    PremiPulsante(*pulsante(a, caso.azione)(*m));

    const QString finestre = dialogs->texts().join("\n");
    EXPECT_EQ(campo("Bianchi", c.campo), c.nuovo) << finestre.toStdString();
    if (caso.azione == Azione::Stampa) {
        const QString stampato = testi(stampatiDa(giaStampati));
        EXPECT_TRUE(stampato.contains(c.nuovo)) << stampato.toStdString() << "\n" << finestre.toStdString();
        EXPECT_FALSE(stampato.contains(c.scritto)) << stampato.toStdString();
    }
    // Its box shows what is stored, or what the user typed and the print did not take.
    if (a.segueAllAttivazione && (caso.azione == Azione::Salva || caso.azione == Azione::Stampa)) {
        EXPECT_EQ(a.mostrato(*m), caso.scritto && !chiede ? c.scritto : c.nuovo);
    }
    const QString nomeCampo = QString::fromUtf8(a.nomeCampo ? a.nomeCampo : c.nomeCampo);
    const QString domanda = QStringLiteral("Per Bianchi Anna un'altra finestra ha salvato%1 un nuovo valore di «%2» "
                                           "dopo che questa finestra lo aveva mostrato.")
                                .arg(caso.copia ? QStringLiteral(", o gli archivi riaperti hanno portato,") : QString(),
                                     nomeCampo);
    EXPECT_EQ(finestre.contains(domanda), chiede) << finestre.toStdString();
    EXPECT_EQ(finestre.contains(QStringLiteral("Eccolo, da copiare se ti serve:\n\n%1: %2").arg(nomeCampo, c.scritto)),
              restituisce)
        << finestre.toStdString();
    if (!caso.scritto) {
        EXPECT_FALSE(finestre.contains("un'altra finestra")) << finestre.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Campi, DueFinestreSulloStessoCampo, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso> &info) { return NomeDelCaso(info.param); });

// Asked whether to replace what another window stored, the user says yes: his text is stored.
TEST_F(FinestreSulloStessoArchivio, TheUserMayReplaceWhatAnotherWindowStored)
{
    prepara(13);
    scegli("mnAmmissione");
    FAmmissione &a = ammissione(*m);
    a.Text2->setText("Scritto qui per Bianchi");
    scegli("mnValRel");
    religione(*m).Text1->setText("Distinto");
    scegli("mngiudiziorient");
    foglio(*m).Text2->setPlainText("Liceo per Bianchi");
    PremiPulsante(*foglio(*m).Command2);
    scegli("mndiscipline");
    votoReligioneDelFoglio(*m)->setText("Ottimo");
    PremiPulsante(*foglio(*m).CmdSalvaVoti);
    ASSERT_EQ(campo("Bianchi", "rel"), "Ottimo");
    dialogs->clear();

    PremiPulsante(*a.CmdSALVA);
    PremiPulsante(*religione(*m).Command1);

    EXPECT_EQ(campo("Bianchi", "nomeopz5"), "Scritto qui per Bianchi");
    EXPECT_EQ(campo("Bianchi", "rel"), "Distinto");
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[0],
              "Per Bianchi Anna un'altra finestra ha salvato un nuovo valore di «Consiglio orientativo» dopo che questa "
              "finestra lo aveva mostrato.\n\nOra è salvato: Liceo per Bianchi\n\nScritto qui: Scritto qui per "
              "Bianchi\n\nVuoi sostituire quello salvato con quello scritto qui? Se rispondi No, qui si vedrà quello "
              "salvato e ti sarà ridato il tuo testo da copiare.");
    EXPECT_TRUE(dialogs->texts()[1].contains("«Valutazione di religione o AAIRC»")) << dialogs->texts()[1].toStdString();
    // Stored, the texts are the reference of the next save, which asks nothing.
    dialogs->clear();
    PremiPulsante(*a.CmdSALVA);
    PremiPulsante(*religione(*m).Command1);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// A window on Verdi (a boy), with text typed for him, and one of its buttons.
enum class Tipo { Salva, Stampa, Passo, Menu };
struct Pulsante {
    const char *nome;
    QPushButton *(*pulsante)(Modscheda2 &);
    Tipo tipo;
};
struct FinestraSuVerdi {
    const char *nome;
    const char *voce;
    QPushButton *(*ultimo)(Modscheda2 &);
    QWidget &(*finestra)(Modscheda2 &);
    QString (*mostrato)(Modscheda2 &); // the pupil shown
    void (*scrivi)(Modscheda2 &, const QString &);
    const char *campo;
    const char *scritto;
    const char *femminile; // what his papers print once the register says he is a girl
    std::vector<Pulsante> pulsanti;
};

const FinestraSuVerdi FinestreSuVerdi[] = {
    {"Ammissione",
     "mnAmmissione",
     [](Modscheda2 &m) { return ammissione(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return ammissione(m); },
     [](Modscheda2 &m) { return ammissione(m).Label3->text(); },
     [](Modscheda2 &m, const QString &t) { ammissione(m).Text1->setPlainText(t); },
     "ammissione",
     "Ammesso per Verdi",
     "DELLA CANDIDATA",
     {{"Salva", [](Modscheda2 &m) { return ammissione(m).CmdSALVA; }, Tipo::Salva},
      {"Stampa", [](Modscheda2 &m) { return ammissione(m).CMDSTAMPA; }, Tipo::Stampa},
      {"Primo", [](Modscheda2 &m) { return ammissione(m).CmdPrim; }, Tipo::Passo},
      {"Precedente", [](Modscheda2 &m) { return ammissione(m).CmdPrec; }, Tipo::Passo},
      {"Successivo", [](Modscheda2 &m) { return ammissione(m).CmdSucc; }, Tipo::Passo},
      {"Ultimo", [](Modscheda2 &m) { return ammissione(m).CmdUlt; }, Tipo::Passo},
      {"Menu", [](Modscheda2 &m) { return ammissione(m).cmdmenu; }, Tipo::Menu}}},
    {"Religione",
     "mnValRel",
     [](Modscheda2 &m) { return religione(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return religione(m); },
     [](Modscheda2 &m) { return religione(m).LabAlun->text(); },
     [](Modscheda2 &m, const QString &t) { religione(m).Text1->setText(t); },
     "rel",
     "Distinto",
     "dell'alunna",
     {{"Salva", [](Modscheda2 &m) { return religione(m).Command1; }, Tipo::Salva},
      {"Stampa", [](Modscheda2 &m) { return religione(m).CMDSTAMPA; }, Tipo::Stampa},
      {"StampaClasse", [](Modscheda2 &m) { return religione(m).CmsStampaClasseRel; }, Tipo::Stampa},
      {"Primo", [](Modscheda2 &m) { return religione(m).CmdPrim; }, Tipo::Passo},
      {"Precedente", [](Modscheda2 &m) { return religione(m).CmdPrec; }, Tipo::Passo},
      {"Successivo", [](Modscheda2 &m) { return religione(m).CmdSucc; }, Tipo::Passo},
      {"Ultimo", [](Modscheda2 &m) { return religione(m).CmdUlt; }, Tipo::Passo},
      {"Menu", [](Modscheda2 &m) { return religione(m).CmdAnnulla; }, Tipo::Menu}}},
    {"Orienta",
     "mnstgiuorienta",
     [](Modscheda2 &m) { return religione(m).CmdUlt; },
     [](Modscheda2 &m) -> QWidget & { return religione(m); },
     [](Modscheda2 &m) { return religione(m).Label4->text(); },
     [](Modscheda2 &m, const QString &t) { religione(m).Text3->setPlainText(t); },
     "nomeopz5",
     "Consiglio scritto per Verdi",
     "all'alunna",
     {{"Stampa", [](Modscheda2 &m) { return religione(m).CmdStampaOrienta; }, Tipo::Stampa},
      {"StampaClasse", [](Modscheda2 &m) { return religione(m).CmdStampatuttoOrient; }, Tipo::Stampa},
      {"Successivo", [](Modscheda2 &m) { return religione(m).CmdSucc; }, Tipo::Passo}}},
};

struct CasoRegistro {
    const FinestraSuVerdi *finestra;
    Modifica modifica;
    bool registroChiuso; // closed with its "Menù", which reads the class's rows again
    Pulsante pulsante;
};

std::string NomeDelCasoRegistro(const CasoRegistro &c)
{
    static const char *modifiche[] = {"Tolto", "Rinominato", "Sesso"};
    return std::string(c.finestra->nome) + modifiche[int(c.modifica)] + (c.registroChiuso ? "" : "RegistroAperto")
           + c.pulsante.nome;
}

void PrintTo(const CasoRegistro &c, std::ostream *os)
{
    *os << NomeDelCasoRegistro(c);
}

std::vector<CasoRegistro> CasiRegistro()
{
    std::vector<CasoRegistro> casi;
    for (const FinestraSuVerdi &f : FinestreSuVerdi)
        for (Modifica modifica : {Modifica::Tolto, Modifica::Rinominato, Modifica::Sesso})
            for (bool chiuso : {true, false})
                for (const Pulsante &p : f.pulsanti)
                    casi.push_back({&f, modifica, chiuso, p});
    return casi;
}

class IlRegistroCambiaLAlunnoMostrato : public ConIlRegistro, public ::testing::WithParamInterface<CasoRegistro> {};

TEST_P(IlRegistroCambiaLAlunnoMostrato, EachButtonActsOnThePupilOrSaysWhyNot)
{
    const CasoRegistro &caso = GetParam();
    const FinestraSuVerdi &f = *caso.finestra;
    prepara(13);
    m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET ammissione = 'Ammissione di ' || cognome");
    scegli(f.voce);
    verbaleConIGiudizi(*m);
    PremiPulsante(*f.ultimo(*m));
    ASSERT_EQ(f.mostrato(*m), "Verdi Anna");
    f.scrivi(*m, f.scritto);

    cambiaNelRegistro("Verdi", caso.modifica);
    frmAggiornaAlunni &r = registro();
    ASSERT_EQ(righeCon("sex", "F").contains("Verdi"), caso.modifica == Modifica::Sesso);
    if (caso.registroChiuso)
        PremiPulsante(*r.cmdmenu);
    const QStringList presenti = caso.modifica == Modifica::Tolto ? QStringList{"Bianchi Anna", "Rossi Anna"}
                                 : caso.modifica == Modifica::Rinominato
                                     ? QStringList{"Bianchi Anna", "Rossi Anna", "Verdoni Anna"}
                                     : QStringList{"Bianchi Anna", "Rossi Anna", "Verdi Anna"};
    const QMap<QString, QString> prima = righeDelTermine();
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();

    PremiPulsante(*caso.pulsante.pulsante(*m));

    const QString finestre = dialogs->texts().join("\n");
    const QStringList pdf = stampatiDa(giaStampati);
    const bool tipoStampa = caso.pulsante.tipo == Tipo::Stampa;
    if (caso.modifica == Modifica::Sesso) {
        EXPECT_FALSE(finestre.contains("non è più")) << finestre.toStdString();
        if (caso.pulsante.tipo == Tipo::Salva) {
            EXPECT_EQ(righeCon(f.campo, f.scritto), QStringList{"Verdi"});
        }
        if (tipoStampa) {
            EXPECT_EQ(alunniStampati(pdf), QStringList{"Verdi"}) << finestre.toStdString();
            EXPECT_TRUE(testi(pdf).contains(f.femminile)) << testi(pdf).toStdString();
        }
    } else {
        // His row is no longer his: nothing is stored, nothing printed.
        EXPECT_TRUE(righeCon(f.campo, f.scritto).isEmpty());
        EXPECT_EQ(righeDelTermine(), prima);
        EXPECT_TRUE(pdf.isEmpty()) << finestre.toStdString();
        if (caso.pulsante.tipo != Tipo::Menu) {
            EXPECT_TRUE(finestre.contains("Verdi Anna non è più tra gli alunni della classe")) << finestre.toStdString();
        }
    }
    // The window shows a pupil who is there, or has gone.
    if (caso.pulsante.tipo == Tipo::Menu) {
        EXPECT_FALSE(f.finestra(*m).isVisible());
    } else if (&f == &FinestreSuVerdi[0] || caso.modifica == Modifica::Sesso) {
        EXPECT_TRUE(presenti.contains(f.mostrato(*m))) << f.mostrato(*m).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pulsanti, IlRegistroCambiaLAlunnoMostrato, ::testing::ValuesIn(CasiRegistro()),
                         [](const ::testing::TestParamInfo<CasoRegistro> &info) {
                             return NomeDelCasoRegistro(info.param);
                         });

// The admission window on Bianchi while the register removes Verdi: its last-pupil button goes to
// the last pupil still there.
TEST_F(ConIlRegistro, TheAdmissionWindowStepsOverAPupilRemovedMeanwhile)
{
    prepara(13);
    scegli("mnAmmissione");
    FAmmissione &a = ammissione(*m);
    ASSERT_EQ(a.Label3->text(), "Bianchi Anna");
    togli("Verdi");
    PremiPulsante(*registro().cmdmenu);
    dialogs->clear();

    PremiPulsante(*a.CmdUlt);
    EXPECT_EQ(a.Label3->text(), "Rossi Anna");
    EXPECT_EQ(a.Text2->text(), "Consiglio per Rossi");
    PremiPulsante(*a.CmdSucc);
    EXPECT_EQ(a.Label3->text(), "Rossi Anna");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// The religion window on Bianchi while the register, still open, removes Rossi: its next-pupil
// button goes past his row to Verdi.
TEST_F(ConIlRegistro, TheReligionWindowStepsOverARowRemovedWhileTheRegisterIsOpen)
{
    prepara(13);
    scegli("mnValRel");
    FReligione &r = religione(*m);
    ASSERT_EQ(r.LabAlun->text(), "Bianchi Anna");
    togli("Rossi");
    dialogs->clear();

    PremiPulsante(*r.CmdSucc);
    EXPECT_EQ(r.LabAlun->text(), "Verdi Anna");
    PremiPulsante(*r.CmdPrec);
    EXPECT_EQ(r.LabAlun->text(), "Bianchi Anna");
    PremiPulsante(*r.CmdUlt);
    r.Text1->setText("Distinto");
    PremiPulsante(*r.Command1);
    EXPECT_EQ(campo("Verdi", "rel"), "Distinto");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

// A pupil removed leaves his row's number free for the next pupil added: the admission window that
// showed him stores nothing into the newcomer's row.
TEST_F(ConIlRegistro, TheAdmissionWindowWritesNothingIntoTheRowOfAPupilAddedInThePlaceOfOneRemoved)
{
    prepara(13);
    scegli("mnAmmissione");
    FAmmissione &a = ammissione(*m);
    PremiPulsante(*a.CmdUlt);
    ASSERT_EQ(a.Label3->text(), "Verdi Anna");
    a.Text1->setPlainText("Ammesso per Verdi");
    const QString tabella = db::quoteClassTable(Classe);
    const Rst verdi =
        m->DBValutazioni->openRecordset("SELECT rowid FROM " + tabella + " WHERE quadrimestre = 2 AND cognome = 'Verdi'");
    const qint64 riga = verdi->value(0).toLongLong();
    m->DBValutazioni->execute("DELETE FROM " + tabella + " WHERE rowid = ?", {riga});
    m->DBValutazioni->execute("INSERT INTO " + tabella
                                  + " (rowid, quadrimestre, cognome, nome, sex, ammissione) VALUES (?, 2, 'Zanna', 'Ugo', "
                                    "'M', 'Suo giudizio')",
                              {riga});
    dialogs->clear();

    PremiPulsante(*a.CmdSALVA);
    EXPECT_EQ(campo("Zanna", "ammissione"), "Suo giudizio");
    ASSERT_GE(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Verdi Anna non è più tra gli alunni della classe")) << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(dialogs->texts().last().contains("Giudizio di ammissione: Ammesso per Verdi"))
        << dialogs->texts().last().toStdString();
}

// Another term chosen from the menus: the admission window's prints and save refuse, naming its
// candidate, until it is opened again.
TEST_F(FinestreSulloStessoArchivio, TheAdmissionWindowRefusesOnceAnotherTermIsChosen)
{
    prepara(13);
    scegli("mnAmmissione");
    FAmmissione &a = ammissione(*m);
    verbaleConIGiudizi(*m);
    a.Text1->setPlainText("Ammessa.");
    m->NrTriQua = 1;
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*a.CMDSTAMPA);
    PremiPulsante(*a.CmdSALVA);
    EXPECT_TRUE(stampatiDa(giaStampati).isEmpty());
    EXPECT_EQ(campo("Bianchi", "ammissione"), "*");
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_EQ(dialogs->texts()[0], "La finestra mostra Bianchi Anna, ma dal menù è stata scelta un'altra classe o un "
                                   "altro periodo: non è stato stampato nulla. Riapri la finestra dal menù per lavorare "
                                   "sulla classe e sul periodo scelti.");
}

// A window's menu item chosen again while it holds text typed for its pupil: the window keeps him
// and the text; an item of another purpose gives the text back.
struct Riapertura {
    const char *nome;
    const char *voce;
    const char *altraVoce;
    QWidget &(*finestra)(Modscheda2 &);
    QPushButton *(*successivo)(Modscheda2 &);
    void (*scrivi)(Modscheda2 &, const QString &);
    QString (*testo)(Modscheda2 &);
    QString (*mostrato)(Modscheda2 &);
    bool tiene; // the second item keeps the text
    const char *campo; // as the message names it
};

void PrintTo(const Riapertura &r, std::ostream *os)
{
    *os << r.nome;
}

QWidget &finestraAmmissione(Modscheda2 &m)
{
    return ammissione(m);
}
QWidget &finestraReligione(Modscheda2 &m)
{
    return religione(m);
}
QPushButton *ammissioneSucc(Modscheda2 &m)
{
    return ammissione(m).CmdSucc;
}
QPushButton *religioneSucc(Modscheda2 &m)
{
    return religione(m).CmdSucc;
}
void scriviAmmissione(Modscheda2 &m, const QString &t)
{
    ammissione(m).Text1->setPlainText(t);
}
QString testoAmmissione(Modscheda2 &m)
{
    return ammissione(m).Text1->toPlainText();
}
QString candidato(Modscheda2 &m)
{
    return ammissione(m).Label3->text();
}
void scriviVoto(Modscheda2 &m, const QString &t)
{
    religione(m).Text1->setText(t);
}
QString voto(Modscheda2 &m)
{
    return religione(m).Text1->text();
}
void scriviTesto3(Modscheda2 &m, const QString &t)
{
    religione(m).Text3->setPlainText(t);
}
QString testo3(Modscheda2 &m)
{
    return religione(m).Text3->toPlainText();
}
QString alunnoReligione(Modscheda2 &m)
{
    return religione(m).LabAlun->text();
}

const Riapertura Riaperture[] = {
    {"Ammissione", "mnAmmissione", "mnAmmissione", finestraAmmissione, ammissioneSucc, scriviAmmissione,
     testoAmmissione, candidato, true, "Giudizio di ammissione"},
    {"AmmissioneDalVerbale", "mnAmmissione", "mnStampaVerbale", finestraAmmissione, ammissioneSucc, scriviAmmissione,
     testoAmmissione, candidato, true, "Giudizio di ammissione"},
    {"Verbale", "mnStampaVerbale", "mnStampaVerbale", finestraAmmissione, ammissioneSucc, scriviAmmissione,
     testoAmmissione, candidato, true, "Giudizio di ammissione"},
    {"VotoReligione", "mnValRel", "mnstampaREL", finestraReligione, religioneSucc, scriviVoto, voto, alunnoReligione,
     true, "Valutazione di religione o AAIRC"},
    {"Orienta", "mnstgiuorienta", "mnstgiuorienta", finestraReligione, religioneSucc, scriviTesto3, testo3,
     alunnoReligione, true, "Consiglio orientativo"},
    {"Diploma", "mnDiploma", "mnDiploma", finestraReligione, religioneSucc, scriviTesto3, testo3, alunnoReligione, true,
     "Voto d'esame"},
    {"VotoReligioneAOrienta", "mnValRel", "mnstgiuorienta", finestraReligione, religioneSucc, scriviVoto, voto,
     alunnoReligione, false, "Valutazione di religione o AAIRC"},
    {"OrientaADiploma", "mnstgiuorienta", "mnDiploma", finestraReligione, religioneSucc, scriviTesto3, testo3,
     alunnoReligione, false, "Consiglio orientativo"},
};

class LaVoceDiUnaFinestraAperta : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Riapertura> {};

TEST_P(LaVoceDiUnaFinestraAperta, KeepsWhatWasTypedOrGivesItBack)
{
    const Riapertura &r = GetParam();
    prepara(13);
    scegli(r.voce);
    PremiPulsante(*r.successivo(*m));
    ASSERT_EQ(r.mostrato(*m), "Rossi Anna");
    r.scrivi(*m, "Scritto qui");
    dialogs->clear();

    scegli(r.altraVoce);

    EXPECT_TRUE(r.finestra(*m).isVisible());
    if (r.tiene) {
        EXPECT_EQ(r.mostrato(*m), "Rossi Anna");
        EXPECT_EQ(r.testo(*m), "Scritto qui");
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    } else {
        EXPECT_EQ(r.mostrato(*m), "Bianchi Anna");
        ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(dialogs->texts()[0],
                  QStringLiteral("La finestra è stata aperta di nuovo dal menù: quello che avevi scritto per Rossi Anna "
                                 "senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:\n\n%1: Scritto "
                                 "qui")
                      .arg(r.campo));
    }
    // Nothing was stored on the way.
    EXPECT_NE(campo("Rossi", "ammissione"), "Scritto qui");
    EXPECT_NE(campo("Rossi", "nomeopz5"), "Scritto qui");
}

INSTANTIATE_TEST_SUITE_P(Voci, LaVoceDiUnaFinestraAperta, ::testing::ValuesIn(Riaperture),
                         [](const ::testing::TestParamInfo<Riapertura> &info) { return std::string(info.param.nome); });

// A judgement composed in the rigid window for a candidate of the admission window and not yet in
// his box; then a way that leaves, opens again or moves the admission window, or hands the text over,
// and the menu item chosen again. The text is still where she sees it, the rigid window composing for
// him (Tenuto) or his box holding it once after his stored judgement (NelRiquadro), stored so in his
// row before "Esco" ends the program (Salvato), or given back in one message naming him (Restituito);
// it is never in another candidate's box or row.
class UnGiudizioComposto;
enum class Composto { Tenuto, NelRiquadro, Salvato, Restituito };
struct ViaDelComposto {
    const char *nome;
    const char *candidato; // his surname: Verdi is a boy, Bianchi the first candidate
    void (*fai)(UnGiudizioComposto &);
    Composto esito;
    const char *avviso = nullptr; // a message the way shows once beside, saying why nothing was added
};

void PrintTo(const ViaDelComposto &v, std::ostream *os)
{
    *os << v.nome;
}

class UnGiudizioComposto : public ConIlRegistro, public ::testing::WithParamInterface<ViaDelComposto> {
public:
    Modscheda2 &programma() { return *m; }
    void voce(const QString &v) { scegli(v); }
    void nelRegistro(const QString &cognome, Modifica modifica)
    {
        cambiaNelRegistro(cognome, modifica);
        PremiPulsante(*registro().cmdmenu);
    }
    // Term `termine` of class `classe` picked from the menus, as the class and term chooser opens it.
    void sceltaDalMenu(const QString &classe, int termine)
    {
        m->NomeClasse = classe;
        m->NrTriQua = qint16(termine);
        ApriCLASSE(*m);
    }
    // A second class of the site, with one pupil in the final term.
    void creaAltraClasse()
    {
        creaClasse(*m, AltraClasse, {{{"cognome", "Neri"}, {"nome", "Ugo"}, {"sex", "M"}, {"quadrimestre", 2}}});
    }
    // One more phrase clicked in the rigid window, after "Vai al modulo": what it adds to the
    // composition is recorded.
    void unaFraseInPiu()
    {
        PremiPulsante(*ammissione(*m).Command1);
        FschedaRIGID &r = rigida(*m);
        const QString prima = r.RTextB1->toPlainText();
        emit r.List3->itemClicked(r.List3->item(0));
        emit r.List1->itemClicked(r.List1->item(1));
        ASSERT_TRUE(r.RTextB1->toPlainText().startsWith(prima));
        aggiunto = r.RTextB1->toPlainText().mid(prima.size());
        ASSERT_FALSE(aggiunto.isEmpty());
    }

    // A field of the final-term rows as the file holds it, by surname: read afresh, so also once
    // "Esco" has closed the program's databases.
    QMap<QString, QString> archiviati(const QString &campo)
    {
        QMap<QString, QString> valori;
        const db::DatabasePtr valutazioni = db::openDatabase(db::resolveFile(dati, archivi::Valutazioni));
        const Rst righe = valutazioni->openRecordset("SELECT cognome, " + campo + " FROM "
                                                     + db::quoteClassTable(Classe) + " WHERE quadrimestre = 2");
        for (; !righe->eof(); righe->moveNext())
            valori[righe->text("cognome")] = righe->text(campo);
        return valori;
    }

    inline static const QString AltraClasse = QStringLiteral("2A_2026_27_ScuolaDiRiserva");
    QString aggiunto; // what the way composed after the composition the test began

protected:
    QMap<QString, QString> ammissioni() { return archiviati("ammissione"); }
};

void menuAmmissione(UnGiudizioComposto &t)
{
    PremiPulsante(*ammissione(t.programma()).cmdmenu);
}

template <auto pulsante> void premiRigida(UnGiudizioComposto &t)
{
    PremiPulsante(*(rigida(t.programma()).*pulsante));
}

// The admission window's "Menù", then a button of the rigid window.
template <auto pulsante> void menuPoiRigida(UnGiudizioComposto &t)
{
    menuAmmissione(t);
    premiRigida<pulsante>(t);
}

// The rigid window's close button.
void chiudiRigida(UnGiudizioComposto &t)
{
    rigida(t.programma()).close();
}

void nulla(UnGiudizioComposto &) {}

// The minutes item on the candidate composed for: the admission window showing him, or left with
// "Menù" when he is the first candidate.
void verbale(UnGiudizioComposto &t)
{
    t.voce("mnStampaVerbale");
}

void verbaleDopoIlMenu(UnGiudizioComposto &t)
{
    menuAmmissione(t);
    verbale(t);
}

// The minutes window moved to another candidate.
void spostaVerbale(UnGiudizioComposto &t)
{
    FAmmissione &a = ammissione(t.programma());
    PremiPulsante(a.Label3->text() == "Verdi Anna" ? *a.CmdPrec : *a.CmdSucc);
}

// The steps, one after the other.
template <auto... fai> void passi(UnGiudizioComposto &t)
{
    (fai(t), ...);
}

constexpr auto salvo = &premiRigida<&FschedaRIGID::cmdmaiuscole>;
constexpr auto esco = &premiRigida<&FschedaRIGID::CmdEsco>;

void unaFrase(UnGiudizioComposto &t)
{
    t.unaFraseInPiu();
}

// Another term, or another class, picked from the menus; and the final term of his class picked again.
void altroPeriodo(UnGiudizioComposto &t)
{
    t.sceltaDalMenu(Classe, 1);
}

void altraClasse(UnGiudizioComposto &t)
{
    t.creaAltraClasse();
    t.sceltaDalMenu(UnGiudizioComposto::AltraClasse, 2);
}

void ilSuoPeriodo(UnGiudizioComposto &t)
{
    t.sceltaDalMenu(Classe, 2);
}

// She takes out of his admission box by hand what the hand-over added there.
void togliDalRiquadro(UnGiudizioComposto &t)
{
    ammissione(t.programma()).Text1->setPlainText(t.archiviati("ammissione").value("Verdi"));
}

// The minutes window opened (`apri`), a hand-over from the rigid window or none (`consegna`), then a
// way out of the minutes window (`esci`: its "Menù", a move; nothing, for the admission item the
// test chooses next).
template <auto apri, auto consegna, auto esci> void nelVerbale(UnGiudizioComposto &t)
{
    apri(t);
    consegna(t);
    esci(t);
}

const ViaDelComposto VieDelComposto[] = {
    {"LeftInTheRigidWindow", "Verdi", menuAmmissione, Composto::Restituito},
    {"LeftInTheRigidWindowForTheFirstCandidate", "Bianchi", menuAmmissione, Composto::Tenuto},
    {"HandedOverAfterTheMenu", "Verdi", menuPoiRigida<&FschedaRIGID::cmdmaiuscole>, Composto::NelRiquadro},
    {"RigidMenuAfterTheMenu", "Verdi", menuPoiRigida<&FschedaRIGID::Command2>, Composto::NelRiquadro},
    {"BackToTheAdmissionWindowAfterTheMenu", "Verdi", menuPoiRigida<&FschedaRIGID::CmdAMMISS>, Composto::Tenuto},
    {"AdmissionWindowStillOpen", "Verdi", [](UnGiudizioComposto &) {}, Composto::Tenuto},
    {"AdmissionWindowMoved", "Verdi", [](UnGiudizioComposto &t) { PremiPulsante(*ammissione(t.programma()).CmdPrec); },
     Composto::Restituito},
    {"MinutesItemAfterTheMenu", "Verdi",
     [](UnGiudizioComposto &t) {
         menuAmmissione(t);
         t.voce("mnStampaVerbale");
     },
     Composto::Restituito},
    {"ExamWindowPrint", "Verdi",
     [](UnGiudizioComposto &t) {
         t.voce("mngiudizcolloqu");
         PremiPulsante(*esame(t.programma()).CMDSTAMPA);
     },
     Composto::Restituito},
    {"ClosedByTheProgramAfterTheMenu", "Verdi",
     [](UnGiudizioComposto &t) {
         menuAmmissione(t);
         ChiudiPerIlProgramma(rigida(t.programma()), "La finestra è stata chiusa perché si lascia la sede");
     },
     Composto::Restituito},
    {"RemovedInTheRegisterAndHandedOverAfterTheMenu", "Verdi",
     [](UnGiudizioComposto &t) {
         menuAmmissione(t);
         t.nelRegistro("Verdi", Modifica::Tolto);
         PremiPulsante(*rigida(t.programma()).cmdmaiuscole);
     },
     Composto::Restituito},
    {"RemovedInTheRegisterAndBackToTheAdmissionWindowAfterTheMenu", "Verdi",
     [](UnGiudizioComposto &t) {
         menuAmmissione(t);
         t.nelRegistro("Verdi", Modifica::Tolto);
         PremiPulsante(*rigida(t.programma()).CmdAMMISS);
     },
     Composto::Restituito},
    {"RemovedInTheRegisterAndMoved", "Verdi",
     [](UnGiudizioComposto &t) {
         t.nelRegistro("Verdi", Modifica::Tolto);
         PremiPulsante(*ammissione(t.programma()).CmdPrec);
     },
     Composto::Restituito},
    {"RigidItemAfterTheMenu", "Verdi",
     [](UnGiudizioComposto &t) {
         menuAmmissione(t);
         t.voce("mnRL1M1");
     },
     Composto::Restituito},
    // The minutes window on him takes no composed text: it has no "SALVA", and its next step would
    // drop it unsaid. The text stays in the rigid window, or comes back in one message when it is
    // handed over there or the minutes window leaves him.
    {"MinutesItemOnHim", "Verdi", nelVerbale<verbale, nulla, nulla>, Composto::Tenuto},
    {"MinutesItemOnHimThenItsMenu", "Verdi", nelVerbale<verbale, nulla, menuAmmissione>, Composto::Restituito},
    {"MinutesItemOnHimThenMoved", "Verdi", nelVerbale<verbale, nulla, spostaVerbale>, Composto::Restituito},
    {"MinutesItemOnTheFirstAfterTheMenu", "Bianchi", nelVerbale<verbaleDopoIlMenu, nulla, nulla>, Composto::Tenuto},
    {"MinutesItemOnTheFirstAfterTheMenuThenItsMenu", "Bianchi", nelVerbale<verbaleDopoIlMenu, nulla, menuAmmissione>,
     Composto::Tenuto},
    {"MinutesItemOnTheFirstAfterTheMenuThenMoved", "Bianchi", nelVerbale<verbaleDopoIlMenu, nulla, spostaVerbale>,
     Composto::Restituito},
    {"MinutesItemOnHimHandedOver", "Verdi", nelVerbale<verbale, premiRigida<&FschedaRIGID::cmdmaiuscole>, nulla>,
     Composto::Restituito},
    {"MinutesItemOnHimHandedOverThenItsMenu", "Verdi",
     nelVerbale<verbale, premiRigida<&FschedaRIGID::cmdmaiuscole>, menuAmmissione>, Composto::Restituito},
    {"MinutesItemOnHimHandedOverThenMoved", "Verdi",
     nelVerbale<verbale, premiRigida<&FschedaRIGID::cmdmaiuscole>, spostaVerbale>, Composto::Restituito},
    {"MinutesItemOnTheFirstAfterTheMenuHandedOver", "Bianchi",
     nelVerbale<verbaleDopoIlMenu, premiRigida<&FschedaRIGID::cmdmaiuscole>, nulla>, Composto::Restituito},
    {"MinutesItemOnTheFirstAfterTheMenuHandedOverThenItsMenu", "Bianchi",
     nelVerbale<verbaleDopoIlMenu, premiRigida<&FschedaRIGID::cmdmaiuscole>, menuAmmissione>, Composto::Restituito},
    {"MinutesItemOnTheFirstAfterTheMenuHandedOverThenMoved", "Bianchi",
     nelVerbale<verbaleDopoIlMenu, premiRigida<&FschedaRIGID::cmdmaiuscole>, spostaVerbale>, Composto::Restituito},
    {"MinutesItemOnHimThenRigidMenuThenItsMenu", "Verdi",
     nelVerbale<verbale, premiRigida<&FschedaRIGID::Command2>, menuAmmissione>, Composto::Restituito},
    {"MinutesItemOnHimThenRigidClosedThenItsMenu", "Verdi", nelVerbale<verbale, chiudiRigida, menuAmmissione>,
     Composto::Restituito},
    {"MinutesItemOnTheFirstAfterTheMenuThenRigidMenuThenItsMenu", "Bianchi",
     nelVerbale<verbaleDopoIlMenu, premiRigida<&FschedaRIGID::Command2>, menuAmmissione>, Composto::Restituito},
    {"MinutesItemOnTheFirstAfterTheMenuThenRigidClosedThenItsMenu", "Bianchi",
     nelVerbale<verbaleDopoIlMenu, chiudiRigida, menuAmmissione>, Composto::Restituito},
    // The minutes mode holds across the files opened again by the backup.
    {"MinutesItemOnHimThenBackupThenHandedOver", "Verdi",
     [](UnGiudizioComposto &t) {
         verbale(t);
         riaperture::CopiaDiSicurezzaDalMenu(t.programma());
         premiRigida<&FschedaRIGID::cmdmaiuscole>(t);
     },
     Composto::Restituito},
    // Handed over once: the rigid window's "Menù" after it hands nothing again.
    {"RigidMenuAfterTheHandOver", "Verdi",
     [](UnGiudizioComposto &t) {
         premiRigida<&FschedaRIGID::cmdmaiuscole>(t);
         premiRigida<&FschedaRIGID::Command2>(t);
     },
     Composto::NelRiquadro},
    // With the endings of his sex as the register holds it at the hand-over.
    {"SexCorrectedInTheRegisterThenHandedOver", "Verdi",
     [](UnGiudizioComposto &t) {
         t.nelRegistro("Verdi", Modifica::Sesso);
         PremiPulsante(*rigida(t.programma()).cmdmaiuscole);
     },
     Composto::NelRiquadro},
    // The files closed and opened again by the backup: the text is still his.
    {"BackupWhileComposing", "Verdi",
     [](UnGiudizioComposto &t) { riaperture::CopiaDiSicurezzaDalMenu(t.programma()); }, Composto::Tenuto},
    {"BackupThenHandedOver", "Verdi",
     [](UnGiudizioComposto &t) {
         riaperture::CopiaDiSicurezzaDalMenu(t.programma());
         PremiPulsante(*rigida(t.programma()).cmdmaiuscole);
     },
     Composto::NelRiquadro},
    {"BackupAfterTheMenuThenHandedOver", "Verdi",
     [](UnGiudizioComposto &t) {
         menuAmmissione(t);
         riaperture::CopiaDiSicurezzaDalMenu(t.programma());
         PremiPulsante(*rigida(t.programma()).cmdmaiuscole);
     },
     Composto::NelRiquadro},
    // "Esco", answered "Sì", stores his admission judgement with the composition, as "SALVA" would,
    // before the program ends; what no admission window can store for him comes back naming him.
    {"Esco", "Verdi", esco, Composto::Salvato},
    {"EscoAfterTheHandOver", "Verdi", passi<salvo, esco>, Composto::Salvato},
    {"EscoAfterTheMenu", "Verdi", menuPoiRigida<&FschedaRIGID::CmdEsco>, Composto::Salvato},
    {"EscoAfterOneMorePhrase", "Verdi", passi<salvo, unaFrase, esco>, Composto::Salvato},
    {"MinutesItemOnHimThenEsco", "Verdi", nelVerbale<verbale, esco, nulla>, Composto::Restituito},
    {"AnotherClassPickedThenEsco", "Verdi", passi<altraClasse, esco>, Composto::Restituito},
    // A hand-over adds only what was composed since the last one.
    {"OneMorePhraseHandedOver", "Verdi", passi<salvo, unaFrase, salvo>, Composto::NelRiquadro},
    // "SALVO" always acts: with nothing new it says so; once she took the text out of his box by
    // hand, it hands it over again.
    {"HandedOverTwice", "Verdi", passi<salvo, salvo>, Composto::NelRiquadro, "è già nel suo giudizio di ammissione"},
    {"HandedOverAgainAfterTheBoxWasEditedByHand", "Verdi", passi<salvo, togliDalRiquadro, salvo>,
     Composto::NelRiquadro},
    // Another term picked from the menus while both windows stay on him: the admission window could
    // not save it there, so it is given back.
    {"AnotherTermPickedThenHandedOver", "Verdi", passi<altroPeriodo, salvo, ilSuoPeriodo>, Composto::Restituito},
};

TEST_P(UnGiudizioComposto, StaysForItsCandidateOrComesBackNamingHim)
{
    const ViaDelComposto &via = GetParam();
    const QString cognome = QString::fromLatin1(via.candidato);
    const QString suo = cognome + " Anna";
    prepara(13);
    m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET ammissione = 'Ammissione di ' || cognome");
    const QMap<QString, QString> prima = ammissioni();
    scegli("mnAmmissione");
    FAmmissione &a = ammissione(*m);
    while (a.Label3->text() != suo && a.Label3->text() != "Verdi Anna")
        PremiPulsante(*a.CmdSucc);
    ASSERT_EQ(a.Label3->text(), suo);
    a.Combo1->setCurrentIndex(0);
    emit a.Combo1->activated(0);
    PremiPulsante(*a.Command1);
    FschedaRIGID &r = rigida(*m);
    ASSERT_TRUE(r.ComponeAmmissione());
    ASSERT_GT(r.List1->count(), 0);
    emit r.List1->itemClicked(r.List1->item(0));
    r.RTextB1->setPlainText(r.RTextB1->toPlainText() + "Composto per " + cognome + ": attent#.");
    const QString composto = r.RTextB1->toPlainText();
    ASSERT_NE(giudizi::InserisciDesinenze(composto, "M"), giudizi::InserisciDesinenze(composto, "F"));
    dialogs->clear();

    via.fai(*this);
    // "Esco" answered "Sì" has closed the program's databases: only the files are left to look at.
    const bool uscito = !m->DBValutazioni->isOpen();
    if (!uscito)
        scegli("mnAmmissione");

    const QString segno = "Composto per " + cognome;
    const QStringList detti = dialogs->texts().filter(segno);
    const auto tutti = [this] { return dialogs->texts().join('\n').toStdString(); };
    // Where it is kept, it is his whole composition once, after his stored judgement, with the endings
    // of his sex as the register holds it, and saved into his row alone.
    const QString consegnato =
        giudizi::InserisciDesinenze(composto + aggiunto, archiviati("sex").value(cognome));
    QMap<QString, QString> salvate = prima;
    salvate[cognome] += " " + consegnato;
    // A row the register removed is not looked at.
    const QMap<QString, QString> ora = ammissioni();
    const QMap<QString, QString> &attese = via.esito == Composto::Salvato ? salvate : prima;
    if (via.esito == Composto::Salvato) {
        EXPECT_TRUE(ora.contains(cognome));
    }
    for (auto it = ora.cbegin(); it != ora.cend(); ++it)
        EXPECT_EQ(it.value(), attese.value(it.key())) << it.key().toStdString();
    if (via.avviso) {
        EXPECT_EQ(dialogs->texts().filter(QString::fromUtf8(via.avviso)).size(), 1) << tutti();
    }
    if (via.esito == Composto::Restituito) {
        ASSERT_EQ(detti.size(), 1) << tutti();
        EXPECT_TRUE(detti[0].contains("per " + suo + " senza salvarlo")) << detti[0].toStdString();
    } else {
        EXPECT_TRUE(detti.isEmpty()) << tutti();
    }
    EXPECT_EQ(dialogs->texts().count("Vuoi chiudere l'applicazione?"), uscito ? 1 : 0) << tutti();
    if (uscito)
        return;

    EXPECT_TRUE(a.isVisible());
    if (a.Label3->text() != suo || via.esito == Composto::Restituito) {
        EXPECT_FALSE(a.Text1->toPlainText().contains(segno)) << a.Label3->text().toStdString();
    }
    if (r.Label2->text() != suo) {
        EXPECT_FALSE(r.RTextB1->toPlainText().contains(segno)) << r.Label2->text().toStdString();
    }
    switch (via.esito) {
    case Composto::Restituito:
    case Composto::Salvato:
        return;
    case Composto::Tenuto:
        ASSERT_EQ(a.Label3->text(), suo);
        EXPECT_EQ(a.Text1->toPlainText(), prima.value(cognome));
        EXPECT_EQ(r.Label2->text(), suo);
        EXPECT_EQ(r.RTextB1->toPlainText(), composto);
        PremiPulsante(*r.cmdmaiuscole);
        break;
    case Composto::NelRiquadro:
        ASSERT_EQ(a.Label3->text(), suo);
        break;
    }
    EXPECT_EQ(a.Text1->toPlainText(), prima.value(cognome) + " " + consegnato);
    PremiPulsante(*a.CmdSALVA);
    EXPECT_EQ(ammissioni(), salvate);
}

INSTANTIATE_TEST_SUITE_P(Vie, UnGiudizioComposto, ::testing::ValuesIn(VieDelComposto),
                         [](const ::testing::TestParamInfo<ViaDelComposto> &info) { return std::string(info.param.nome); });

// The grade sheet's advice page left with "Menù" keeps the advice typed for its pupil: chosen again on
// him it still shows it; chosen again once another window made another pupil current, the sheet shows
// that pupil's advice and what was typed for the first is given back.
TEST_F(FinestreSulloStessoArchivio, TheAdvicePageChosenAgainKeepsTheAdviceTypedOrGivesItBack)
{
    prepara(13);
    FStampaFoglio &f = foglio(*m);
    scegli("mngiudiziorient");
    ASSERT_EQ(f.LabAlunno->text(), "Bianchi Anna");
    f.Text2->setPlainText("Liceo scritto per Bianchi");
    PremiPulsante(*f.CmdScrittura);
    ASSERT_FALSE(f.isVisible());
    dialogs->clear();

    // The class is no third class: the item says so every time, and goes on.
    const auto detti = [this] {
        return dialogs->texts().filter(QRegularExpression("^(?!\\.\\.\\.però, non è una classe terza)"));
    };
    scegli("mngiudiziorient");
    EXPECT_EQ(f.Text2->toPlainText(), "Liceo scritto per Bianchi");
    EXPECT_TRUE(detti().isEmpty()) << dialogs->texts().join('\n').toStdString();
    PremiPulsante(*f.CmdScrittura);

    scegli("mnSche");
    PremiPulsante(*stampa(*m).CmdSucc);
    ASSERT_EQ(m->RstAlunni->text("cognome"), "Rossi");
    dialogs->clear();
    scegli("mngiudiziorient");
    EXPECT_EQ(f.LabAlunno->text(), "Rossi Anna");
    EXPECT_EQ(f.Text2->toPlainText(), "Consiglio per Rossi");
    EXPECT_EQ(detti(),
              QStringList{"La finestra «Valutazioni disciplinari» mostra ora il consiglio orientativo di Rossi Anna: "
                          "quello che avevi scritto per Bianchi Anna senza salvarlo non è stato conservato. Eccolo, da "
                          "copiare se ti serve:\n\nConsiglio orientativo: Liceo scritto per Bianchi"});
    EXPECT_EQ(campo("Bianchi", "nomeopz5"), "Consiglio per Bianchi");
}

// The same advice page after the files were closed and opened again by the backup: chosen again on
// the same pupil, it still shows the advice typed for him.
TEST_F(FinestreSulloStessoArchivio, TheAdviceTypedIsKeptAcrossABackup)
{
    prepara(13);
    FStampaFoglio &f = foglio(*m);
    scegli("mngiudiziorient");
    f.Text2->setPlainText("Liceo scritto per Bianchi");
    PremiPulsante(*f.CmdScrittura);
    riaperture::CopiaDiSicurezzaDalMenu(*m);
    dialogs->clear();

    scegli("mngiudiziorient");
    EXPECT_EQ(f.LabAlunno->text(), "Bianchi Anna");
    EXPECT_EQ(f.Text2->toPlainText(), "Liceo scritto per Bianchi");
    EXPECT_TRUE(dialogs->texts().filter("Liceo scritto").isEmpty()) << dialogs->texts().join('\n').toStdString();
}

} // namespace ammissione_religione
