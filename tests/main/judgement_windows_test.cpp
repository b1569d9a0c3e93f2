// The windows over a pupil's judgements stay open together, and each holds a copy of what it
// showed: a window that shows Bianchi while another one stores a new judgement for her never writes
// or prints its older copy, nor after the databases were closed and opened again since. Not typed
// in, it follows what is stored; typed in, the user is asked (the window's own save and print
// buttons) or given his text back (moves, "Menù").

// The windows' fixture reads the texts of labels.
#include <QLabel>

#include "classes/class_frames.h"
#include "exam/fammissione.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/reopenings.h"
#include "main/windows_fixture.h"
#include "platform/db/identifiers.h"
#include "platform/ui/clickable_label.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace finestre_giudizio {

using finestre_classe::rigida;
using finestre_classe::flessibile;
using finestre_classe::esame;
using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::foglio;
using finestre_classe::stampa;


const QString ScrittoQui = QStringLiteral("Scritto qui per Bianchi.");
const QString SalvatoAltrove = QStringLiteral("Salvato da un'altra finestra per Bianchi.");
const QString NonConservato = QStringLiteral("quello che avevi scritto per Bianchi Anna senza salvarlo non è stato "
                                             "conservato");
const QString Domanda = QStringLiteral("Per Bianchi Anna un'altra finestra ha salvato un nuovo valore di");
// The same asked of a text typed before the databases were closed and opened again.
const QString DomandaDopoLaRiapertura = QStringLiteral(
    "Per Bianchi Anna un'altra finestra ha salvato, o gli archivi riaperti hanno portato, un nuovo valore di");

enum class Pulsante { Salva, Primo, Precedente, Successivo, Ultimo, Menu, Stampa };
const Pulsante Pulsanti[] = {Pulsante::Salva,  Pulsante::Primo, Pulsante::Precedente, Pulsante::Successivo,
                             Pulsante::Ultimo, Pulsante::Menu,  Pulsante::Stampa};
const char *nomeDi(Pulsante p)
{
    static const char *nomi[] = {"Salva", "Primo", "Precedente", "Successivo", "Ultimo", "Menu", "Stampa"};
    return nomi[int(p)];
}

// Who stores Bianchi's field while the window shows her.
enum class Altrove { Rigida, Flessibile, Archivio };

// A window that shows Bianchi's global judgement (or her final exam judgement), as its menu item
// opens it: its box and its buttons.
struct Finestra {
    const char *nome;
    const char *voce;
    int modo; // the print mode of the site
    const char *campo;
    Altrove altrove;
    QList<Pulsante> assenti; // the buttons it has not
    QPlainTextEdit *(*casella)(Modscheda2 &);
    std::function<QPushButton *(Modscheda2 &, Pulsante)> pulsante;
};

template <class F> QPushButton *pulsanteDi(F &f, Pulsante p)
{
    switch (p) {
    case Pulsante::Salva: return f.cmdmaiuscole;
    case Pulsante::Primo: return f.CmdPrim;
    case Pulsante::Precedente: return f.CmdPrec;
    case Pulsante::Successivo: return f.CmdSucc;
    case Pulsante::Ultimo: return f.CmdUlt;
    case Pulsante::Menu: return f.Command2;
    case Pulsante::Stampa: return f.CMDSTAMPA;
    }
    return nullptr;
}

const Finestra Finestre[] = {
    {"Rigida", "mnRL1M1", 13, "giudizio", Altrove::Flessibile, {}, [](Modscheda2 &m) { return rigida(m).RTextB1; },
     [](Modscheda2 &m, Pulsante p) { return pulsanteDi(rigida(m), p); }},
    {"Flessibile", "mnFL1M1", 13, "giudizio", Altrove::Rigida, {}, [](Modscheda2 &m) { return flessibile(m).RTextB1; },
     [](Modscheda2 &m, Pulsante p) { return pulsanteDi(flessibile(m), p); }},
    {"Stampa", "mnSche", 13, "giudizio", Altrove::Rigida, {Pulsante::Salva}, [](Modscheda2 &m) { return stampa(m).Text1; },
     [](Modscheda2 &m, Pulsante p) -> QPushButton * {
         FimpostaSTAMPA &s = stampa(m);
         switch (p) {
         case Pulsante::Primo: return s.CmdPrim;
         case Pulsante::Precedente: return s.CmdPrec;
         case Pulsante::Successivo: return s.CmdSucc;
         case Pulsante::Ultimo: return s.CmdUlt;
         case Pulsante::Menu: return s.CmdAnnulla;
         case Pulsante::Stampa: return s.CMDSTAMPA;
         default: return nullptr;
         }
     }},
    // The grade sheet prints its judgement box on the certificate road.
    {"Foglio", "mndiscipline", 9, "giudizio", Altrove::Rigida, {Pulsante::Salva, Pulsante::Primo, Pulsante::Ultimo},
     [](Modscheda2 &m) { return foglio(m).TxtGiudizio; },
     [](Modscheda2 &m, Pulsante p) -> QPushButton * {
         FStampaFoglio &f = foglio(m);
         switch (p) {
         case Pulsante::Precedente: return f.CmdAlPREC;
         case Pulsante::Successivo: return f.CmdAlSEG;
         case Pulsante::Menu: return f.CmdScrittura;
         case Pulsante::Stampa: return f.CMDSTAMPA;
         default: return nullptr;
         }
     }},
    // No other window writes the exam judgements: the class table is written as another program
    // sharing the data folder would. Its "Stampa" only shows the admission window.
    {"Esame", "giudizfinale", 13, "finaleesame", Altrove::Archivio, {Pulsante::Stampa}, [](Modscheda2 &m) { return esame(m).RTextB1; },
     [](Modscheda2 &m, Pulsante p) { return p == Pulsante::Stampa ? nullptr : pulsanteDi(esame(m), p); }},
};

struct Caso {
    const Finestra *finestra;
    Pulsante pulsante;
    bool scritto; // the user typed in the window's box before the other window stored
    bool copia = false; // then a backup closed and opened the databases again

    std::string nome() const
    {
        return std::string(finestra->nome) + nomeDi(pulsante) + (scritto ? "Scritto" : "NonScritto")
               + (copia ? "PoiCopia" : "");
    }
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome();
}

std::vector<Caso> casi()
{
    std::vector<Caso> tutti;
    for (const Finestra &f : Finestre)
        for (Pulsante p : Pulsanti)
            if (!f.assenti.contains(p)) {
                for (bool scritto : {false, true})
                    tutti.push_back({&f, p, scritto});
                if (p == Pulsante::Salva || p == Pulsante::Successivo || p == Pulsante::Menu || p == Pulsante::Stampa)
                    tutti.push_back({&f, p, true, true});
            }
    return tutti;
}

class FinestraGiudizio : public FinestreSulloStessoArchivio {
protected:
    // `testo` stored for Bianchi by the window of `altrove`, opened on her from its menu item.
    void salvaAltrove(Altrove altrove, const QString &testo)
    {
        switch (altrove) {
        case Altrove::Rigida:
            scegli("mnRL1M1");
            ASSERT_EQ(rigida(*m).Label2->text(), "Bianchi Anna");
            rigida(*m).RTextB1->setPlainText(testo);
            PremiPulsante(*rigida(*m).cmdmaiuscole);
            break;
        case Altrove::Flessibile:
            scegli("mnFL1M1");
            ASSERT_EQ(flessibile(*m).Label2->text(), "Bianchi Anna");
            flessibile(*m).RTextB1->setPlainText(testo);
            PremiPulsante(*flessibile(*m).cmdmaiuscole);
            break;
        case Altrove::Archivio:
            m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe)
                                          + " SET finaleesame = ? WHERE cognome = 'Bianchi' AND quadrimestre = 2",
                                      {testo});
            break;
        }
    }
};

class UnGiudizioSalvatoAltrove : public FinestraGiudizio, public ::testing::WithParamInterface<Caso> {};

TEST_P(UnGiudizioSalvatoAltrove, StaysAndPrintsOrTheTypedTextIsAskedAboutOrGivenBack)
{
    const Caso &c = GetParam();
    const Finestra &f = *c.finestra;
    prepara(f.modo);
    scegli(f.voce);
    QPlainTextEdit *casella = f.casella(*m);
    ASSERT_EQ(casella->toPlainText(), std::string(f.nome) == "Esame" ? " " : "Globale di Bianchi");
    if (c.scritto)
        casella->setPlainText(ScrittoQui);
    salvaAltrove(f.altrove, SalvatoAltrove);
    const QString salvato = campo("Bianchi", f.campo);
    ASSERT_EQ(salvato, SalvatoAltrove);
    if (c.copia)
        riaperture::CopiaDiSicurezzaDalMenu(*m);

    const bool richiesto = c.pulsante == Pulsante::Salva || c.pulsante == Pulsante::Stampa;
    const bool esame = std::string(f.nome) == "Esame";
    const bool spostamento = !richiesto && c.pulsante != Pulsante::Menu;
    if (c.scritto && richiesto)
        dialogs->answer(ui::No); // keep what the other window stored
    if (c.scritto && esame && spostamento)
        dialogs->answer(ui::Yes); // "Vuoi salvare?"
    const int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*f.pulsante(*m, c.pulsante));

    const QString messaggi = dialogs->texts().join("\n");
    EXPECT_EQ(campo("Bianchi", f.campo), salvato) << messaggi.toStdString();
    // A print that stores nothing asks whether to print what was typed.
    const bool chiesto = (messaggi.contains(Domanda) || (c.copia && messaggi.contains(DomandaDopoLaRiapertura)))
                         && messaggi.contains((std::string(f.nome) == "Stampa" || std::string(f.nome) == "Foglio")
                                                          && c.pulsante == Pulsante::Stampa
                                                  ? "Vuoi stampare quello scritto qui?"
                                                  : "Vuoi sostituire quello salvato");
    const bool ridato = messaggi.contains(NonConservato) && messaggi.contains(ScrittoQui);
    // The exam window's "Menù" saves nothing: the text stays in the window, for its menu item.
    const bool restaNellaFinestra = c.scritto && esame && c.pulsante == Pulsante::Menu;
    EXPECT_EQ(chiesto, c.scritto && richiesto) << messaggi.toStdString();
    EXPECT_EQ(ridato, c.scritto && !restaNellaFinestra) << messaggi.toStdString();
    if (restaNellaFinestra) {
        EXPECT_EQ(casella->toPlainText(), ScrittoQui);
        EXPECT_TRUE(messaggi.isEmpty()) << messaggi.toStdString();
    }
    if (c.scritto && esame && spostamento) {
        EXPECT_TRUE(dialogs->texts().contains("Vuoi salvare?")) << messaggi.toStdString();
    }
    if (richiesto) {
        EXPECT_EQ(casella->toPlainText(), salvato);
    }
    if (c.pulsante == Pulsante::Stampa) {
        const QString stampato = testi(stampatiDa(giaStampati));
        EXPECT_TRUE(stampato.contains(SalvatoAltrove)) << stampato.toStdString() << messaggi.toStdString();
        EXPECT_FALSE(stampato.contains(ScrittoQui)) << stampato.toStdString();
        EXPECT_FALSE(stampato.contains("Globale di Bianchi")) << stampato.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Giudizi, UnGiudizioSalvatoAltrove, ::testing::ValuesIn(casi()),
                         [](const ::testing::TestParamInfo<Caso> &info) { return info.param.nome(); });


void attiva(QWidget &finestra)
{
    QEvent attivazione(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&finestra, &attivazione);
}

// A draft typed in the print window is a copy of Bianchi's judgement: a print started from the
// grade sheet prints it while the judgement is still the one it was typed over, and prints the one
// saved since otherwise, giving the draft back.
TEST_F(FinestraGiudizio, ThePrintFromTheSheetPrintsTheJudgementSavedAfterADraft)
{
    prepara(13);
    scegli("mnSche");
    FimpostaSTAMPA &s = stampa(*m);
    s.Text1->setPlainText(ScrittoQui);
    scegli("mndiscipline");
    ASSERT_EQ(foglio(*m).LabAlunno->text(), "Bianchi Anna");
    int giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*foglio(*m).CMDSTAMPA);
    QString stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains(ScrittoQui)) << stampato.toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    salvaAltrove(Altrove::Rigida, SalvatoAltrove);
    giaStampati = m->Stampa().spool().delivered().size();
    dialogs->clear();
    PremiPulsante(*foglio(*m).CMDSTAMPA);
    stampato = testi(stampatiDa(giaStampati));
    EXPECT_TRUE(stampato.contains(SalvatoAltrove)) << stampato.toStdString();
    EXPECT_FALSE(stampato.contains(ScrittoQui)) << stampato.toStdString();
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[0],
              "Per Bianchi Anna un'altra finestra ha salvato un nuovo valore di «Giudizio globale» dopo che questa "
              "finestra lo aveva mostrato, e qui ora si vede quello salvato: quello che avevi scritto per Bianchi "
              "Anna senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:\n\nGiudizio globale: "
                  + ScrittoQui);
    EXPECT_EQ(s.Text1->toPlainText(), SalvatoAltrove);
    EXPECT_EQ(campo("Bianchi", "giudizio"), SalvatoAltrove);
}

// The print window serving as the global judgement's position editor: a report card printed from
// the rigid judgement window runs as the print panel's, page for page what the panel prints for the
// same pupil, and the window is the editor again afterwards.
TEST_F(FinestraGiudizio, APrintBesideThePositionEditorPrintsAsThePrintPanel)
{
    prepara(13);
    scegli("mnPosGiudizio");
    ASSERT_TRUE(stampa(*m).isVisible());
    scegli("mnRL1M1");
    ASSERT_EQ(rigida(*m).Label2->text(), "Bianchi Anna");
    int giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*rigida(*m).CMDSTAMPA);
    const QStringList dallEditore = stampatiDa(giaStampati);
    ASSERT_EQ(dallEditore.size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(stampa(*m).Label2->text().startsWith("Impostazioni del")) << stampa(*m).Label2->text().toStdString();

    PremiPulsante(*stampa(*m).CmdAnnulla);
    PremiPulsante(*rigida(*m).Command2);
    scegli("mnSche");
    ASSERT_EQ(stampa(*m).LabAlun->text(), "Bianchi Anna");
    giaStampati = m->Stampa().spool().delivered().size();
    PremiPulsante(*stampa(*m).CMDSTAMPA);
    const QStringList dalPannello = stampatiDa(giaStampati);
    ASSERT_EQ(dalPannello.size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(ParolePagine(dallEditore[0]), ParolePagine(dalPannello[0]));
}

// Whether the exam window's judgement is saved is the window's own: a print refused elsewhere does
// not make it saved.
TEST_F(FinestraGiudizio, TheExamWindowAsksBeforeItMovesAfterAPrintRefusedElsewhere)
{
    prepara(0); // a mode of the first quadrimester, refused in the second
    scegli("giudizfinale");
    Fesame &e = esame(*m);
    ASSERT_EQ(e.Label2->text(), "Bianchi Anna");
    e.RTextB1->setPlainText("Ha lavorato con impegno.");
    scegli("mnSche");
    dialogs->clear();
    PremiPulsante(*stampa(*m).CMDSTAMPA);
    ASSERT_EQ(dialogs->texts().size(), 1);
    ASSERT_TRUE(dialogs->texts()[0].startsWith("La modalità di stampa attualmente selezionata NON è adeguata"));

    dialogs->clear();
    dialogs->answer(ui::Yes);
    PremiPulsante(*e.CmdSucc);
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi salvare?"});
    EXPECT_EQ(campo("Bianchi", "finaleesame"), "Ha lavorato con impegno.");
    EXPECT_EQ(e.Label2->text(), "Rossi Anna");
}

// The exam judgement and vote are stored fields: not typed or chosen in the window, they show
// what another window stored when the window is clicked on; a vote chosen over one stored since is
// asked about.
TEST_F(FinestraGiudizio, TheExamJudgementAndVoteFollowWhatIsStored)
{
    prepara(13);
    scegli("giudizfinale");
    Fesame &e = esame(*m);
    ASSERT_EQ(e.Combo1->currentText(), "Dieci");
    const auto scriviAltrove = [this](const QString &campo, const QString &valore) {
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET " + campo
                                      + " = ? WHERE cognome = 'Bianchi' AND quadrimestre = 2",
                                  {valore});
    };
    scriviAltrove("esame", "Otto");
    scriviAltrove("finaleesame", SalvatoAltrove);
    attiva(e);
    EXPECT_EQ(e.Combo1->currentText(), "Otto");
    EXPECT_EQ(e.RTextB1->toPlainText(), SalvatoAltrove);
    dialogs->clear();
    emit e.Combo1->activated(1);
    EXPECT_EQ(campo("Bianchi", "esame"), "Nove");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    // Chosen over a vote stored since: asked; No keeps the stored one and gives the choice back.
    scriviAltrove("esame", "Sette");
    dialogs->answer(ui::No);
    emit e.Combo1->activated(4);
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith(Domanda + " «Voto d'esame»")) << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(dialogs->texts()[1].endsWith("Voto d'esame: Sei")) << dialogs->texts()[1].toStdString();
    EXPECT_EQ(campo("Bianchi", "esame"), "Sette");
    EXPECT_EQ(e.Combo1->currentText(), "Sette");
    dialogs->clear();
    dialogs->answer(ui::Yes);
    emit e.Combo1->activated(4);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(campo("Bianchi", "esame"), "Sei");
}

// Typed over a judgement another window stored since, the window's own save asks, and Yes stores
// what was typed, with the pupil's endings.
TEST_F(FinestraGiudizio, TheOwnSaveReplacesANewerJudgementWhenTheUserSaysSo)
{
    struct Finestra {
        const char *voce;
        Altrove altrove;
        QPlainTextEdit *(*casella)(Modscheda2 &);
        QPushButton *(*salva)(Modscheda2 &);
        const char *campo;
    };
    const Finestra finestre[] = {
        {"mnRL1M1", Altrove::Flessibile, [](Modscheda2 &m) { return rigida(m).RTextB1; },
         [](Modscheda2 &m) { return rigida(m).cmdmaiuscole; }, "giudizio"},
        {"mnFL1M1", Altrove::Rigida, [](Modscheda2 &m) { return flessibile(m).RTextB1; },
         [](Modscheda2 &m) { return flessibile(m).cmdmaiuscole; }, "giudizio"},
        {"giudizfinale", Altrove::Archivio, [](Modscheda2 &m) { return esame(m).RTextB1; },
         [](Modscheda2 &m) { return esame(m).cmdmaiuscole; }, "finaleesame"},
    };
    prepara(13);
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.voce);
        scegli(f.voce);
        f.casella(*m)->setPlainText("Attent# e precis#.");
        salvaAltrove(f.altrove, SalvatoAltrove);
        dialogs->clear();
        dialogs->answer(ui::Yes);
        PremiPulsante(*f.salva(*m));
        ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(dialogs->texts()[0].startsWith(Domanda)) << dialogs->texts()[0].toStdString();
        EXPECT_EQ(campo("Bianchi", f.campo), "Attenta e precisa.");
    }
}


// A global judgement window as the menus open it.
struct FinestraGlobale {
    const char *voce;
    const char *altroLivello;
    const char *titolo;
    QPlainTextEdit *(*casella)(Modscheda2 &);
    QLabel *(*nome)(Modscheda2 &);
    qint16 (*modo)(Modscheda2 &);
};

void PrintTo(const FinestraGlobale &f, std::ostream *os)
{
    *os << f.voce;
}

const FinestraGlobale FinestreGlobali[] = {
    {"mnRL1M1", "mnRL1M2", "Giudizio globale - Modello rigido", [](Modscheda2 &m) { return rigida(m).RTextB1; },
     [](Modscheda2 &m) { return rigida(m).Label2; }, [](Modscheda2 &m) { return rigida(m).ModoFinestra; }},
    {"mnFL1M1", "mnFL1M2", "Giudizio globale - Modello flessibile", [](Modscheda2 &m) { return flessibile(m).RTextB1; },
     [](Modscheda2 &m) { return flessibile(m).Label2; }, [](Modscheda2 &m) { return flessibile(m).ModoFinestra; }},
};

class LaVoceDelMenu : public FinestraGiudizio, public ::testing::WithParamInterface<FinestraGlobale> {};

// The menu item of a global judgement window chosen while the window is open: what was typed for
// the pupil it is to show stays (another level of descriptors only changes the phrases); what was
// typed for another pupil is saved when the user says so, or given back; after another term was
// chosen it is given back at once, since nothing can be saved for a pupil of the other term.
TEST_P(LaVoceDelMenu, ChosenAgainKeepsSavesOrGivesBackWhatWasTyped)
{
    const FinestraGlobale &f = GetParam();
    prepara(13);
    scegli(f.voce);
    QPlainTextEdit *casella = f.casella(*m);
    casella->setPlainText("Scritto per Bianchi.");
    dialogs->clear();
    scegli(f.altroLivello);
    EXPECT_EQ(casella->toPlainText(), "Scritto per Bianchi.");
    EXPECT_EQ(f.modo(*m), 2);
    scegli(f.voce);
    EXPECT_EQ(casella->toPlainText(), "Scritto per Bianchi.");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(campo("Bianchi", "giudizio"), "Globale di Bianchi");

    // Another pupil to show: Yes saves the text for Bianchi.
    scegli("mnSche");
    PremiPulsante(*stampa(*m).CmdSucc);
    dialogs->clear();
    dialogs->answer(ui::Yes);
    scegli(f.voce);
    EXPECT_EQ(dialogs->texts(),
              QStringList{QStringLiteral("La finestra «%1» sta per mostrare Rossi Anna, ma quello che hai scritto "
                                         "per Bianchi Anna non è stato salvato. Vuoi salvarlo?")
                              .arg(f.titolo)});
    EXPECT_EQ(campo("Bianchi", "giudizio"), "Scritto per Bianchi.");
    EXPECT_EQ(f.nome(*m)->text(), "Rossi Anna");
    EXPECT_EQ(casella->toPlainText(), "Globale di Rossi");

    // No gives the text back.
    casella->setPlainText("Scritto per Rossi.");
    PremiPulsante(*stampa(*m).CmdSucc);
    dialogs->clear();
    dialogs->answer(ui::No);
    scegli(f.voce);
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[1],
              QStringLiteral("La finestra «%1» mostra ora Verdi Anna: quello che avevi scritto per Rossi Anna "
                             "senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:\n\n"
                             "Giudizio globale: Scritto per Rossi.")
                  .arg(f.titolo));
    EXPECT_EQ(campo("Rossi", "giudizio"), "Globale di Rossi");
    EXPECT_EQ(f.nome(*m)->text(), "Verdi Anna");

    // Another term chosen: given back without a question.
    casella->setPlainText("Scritto per Verdi.");
    principale->mnTriQuadr_Click();
    emit principale->Frame8->Label21->clicked();
    PremiPulsante(*principale->Frame8->CmdClasse);
    ASSERT_EQ(m->NrTriQua, 1);
    dialogs->clear();
    scegli(f.voce);
    ASSERT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].endsWith("Giudizio globale: Scritto per Verdi."))
        << dialogs->texts()[0].toStdString();
    EXPECT_EQ(campo("Verdi", "giudizio"), "Globale di Verdi");
    EXPECT_EQ(f.nome(*m)->text(), "Bianchi Anna"); // of the first quadrimester
    EXPECT_EQ(casella->toPlainText(), "Globale di Bianchi");
}

INSTANTIATE_TEST_SUITE_P(Globale, LaVoceDelMenu, ::testing::ValuesIn(FinestreGlobali),
                         [](const ::testing::TestParamInfo<FinestraGlobale> &info) {
                             return std::string(info.param.voce);
                         });

// Composing for the admission window, the rigid window holds a text of neither window's field:
// its menu item, which takes it back to the global judgement, gives that text back.
TEST_F(FinestraGiudizio, TheRigidItemGivesBackWhatWasComposedForTheAdmissionWindow)
{
    prepara(13);
    scegli("mnAmmissione");
    FAmmissione &a = m->finestra<FAmmissione>();
    a.Combo1->setCurrentIndex(0);
    PremiPulsante(*a.Command1);
    ASSERT_TRUE(rigida(*m).ComponeAmmissione());
    rigida(*m).RTextB1->setPlainText("Composto per l'ammissione.");
    dialogs->clear();
    scegli("mnRL1M1");
    EXPECT_EQ(dialogs->texts(),
              QStringList{"La finestra «Giudizio globale - Modello rigido» torna al giudizio globale: quello che "
                          "avevi scritto per Bianchi Anna senza salvarlo non è stato conservato. Eccolo, da copiare "
                          "se ti serve:\n\nGiudizio d'ammissione composto: Composto per l'ammissione."});
    EXPECT_FALSE(rigida(*m).ComponeAmmissione());
    EXPECT_EQ(rigida(*m).RTextB1->toPlainText(), "Globale di Bianchi");
}

// The same for the exam window, whose items show the first pupil of the final term: the text typed
// for him in the judgement the item shows stays; another pupil's, or the other judgement, is saved
// when the user says so or given back.
TEST_F(FinestraGiudizio, TheExamMenuItemChosenAgainKeepsSavesOrGivesBackWhatWasTyped)
{
    prepara(13);
    scegli("giudizfinale");
    Fesame &e = esame(*m);
    e.RTextB1->setPlainText("Scritt# per Bianchi.");
    dialogs->clear();
    scegli("giudizfinale");
    EXPECT_EQ(e.RTextB1->toPlainText(), "Scritt# per Bianchi.");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    PremiPulsante(*e.Command2); // "Menù" keeps it in the window
    scegli("giudizfinale");
    EXPECT_EQ(e.RTextB1->toPlainText(), "Scritt# per Bianchi.");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();

    // The other judgement of the same pupil: No gives the text back.
    dialogs->answer(ui::No);
    scegli("mngiudizcolloqu");
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(dialogs->texts()[0], "La finestra «Giudizi d'esame» sta per mostrare il giudizio del colloquio di "
                                   "Bianchi Anna, ma quello che hai scritto per Bianchi Anna non è stato salvato. "
                                   "Vuoi salvarlo?");
    EXPECT_TRUE(dialogs->texts()[1].endsWith("Giudizio finale: Scritt# per Bianchi.")) << dialogs->texts()[1].toStdString();
    EXPECT_FALSE(e.GiudizioFinale());
    EXPECT_EQ(campo("Bianchi", "finaleesame"), " ");

    // Another pupil's: Yes saves it, with her endings.
    PremiPulsante(*e.CmdSucc);
    ASSERT_EQ(e.Label2->text(), "Rossi Anna");
    e.RTextB1->setPlainText("Sicur# per Rossi.");
    dialogs->clear();
    dialogs->answer(ui::Yes);
    scegli("mngiudizcolloqu");
    EXPECT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_EQ(campo("Rossi", "colloquioesame"), "Sicura per Rossi.");
    EXPECT_EQ(e.Label2->text(), "Bianchi Anna");
}

// A sex corrected in the register while a window shows the pupil: the endings of its save, and the
// exam window's words for the candidate, are those of the pupil as the register has her now.
TEST_F(FinestraGiudizio, TheEndingsFollowASexCorrectedInTheRegister)
{
    struct Finestra {
        const char *voce;
        QPlainTextEdit *(*casella)(Modscheda2 &);
        QPushButton *(*salva)(Modscheda2 &);
        const char *campo;
    };
    const Finestra finestre[] = {
        {"mnRL1M1", [](Modscheda2 &m) { return rigida(m).RTextB1; },
         [](Modscheda2 &m) { return rigida(m).cmdmaiuscole; }, "giudizio"},
        {"mnFL1M1", [](Modscheda2 &m) { return flessibile(m).RTextB1; },
         [](Modscheda2 &m) { return flessibile(m).cmdmaiuscole; }, "giudizio"},
        {"giudizfinale", [](Modscheda2 &m) { return esame(m).RTextB1; },
         [](Modscheda2 &m) { return esame(m).cmdmaiuscole; }, "finaleesame"},
    };
    const auto sesso = [this](const QString &s) {
        m->DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe)
                                      + " SET sex = ? WHERE cognome = 'Bianchi' AND quadrimestre = 2",
                                  {s});
    };
    prepara(13);
    m->DBIndicatori->execute("UPDATE finaleesame SET inizio = '*candidat* ha lavorato' WHERE tipo = 1 AND ordine = 0");
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.voce);
        scegli(f.voce);
        sesso("M");
        QPlainTextEdit *casella = f.casella(*m);
        casella->setPlainText("L'alunn# si è impegnat#.");
        PremiPulsante(*f.salva(*m));
        EXPECT_EQ(campo("Bianchi", f.campo), "L'alunno si è impegnato.");
        sesso("F");
    }
    // The words for the candidate go into the text with the sex the register has when the phrase is
    // clicked.
    Fesame &e = esame(*m);
    sesso("M");
    e.MostraGiudizio(QString());
    ASSERT_GT(e.List1->count(), 0);
    emit e.List1->itemClicked(e.List1->item(0));
    EXPECT_TRUE(e.RTextB1->toPlainText().startsWith("Il candidato ha lavorato")) << e.RTextB1->toPlainText().toStdString();
}

// The exam window walks rows of its own: a pupil removed from the register while it shows him is
// told by name, the window shows the pupil nearest him, and what was typed for him is given back.
TEST_F(FinestraGiudizio, TheExamWindowFindsItsPupilAmongTheRowsOfTheRegisterNow)
{
    prepara(13);
    scegli("giudizfinale");
    Fesame &e = esame(*m);
    PremiPulsante(*e.CmdSucc);
    ASSERT_EQ(e.Label2->text(), "Rossi Anna");
    e.RTextB1->setPlainText("Scritto per Rossi.");
    m->DBValutazioni->execute("DELETE FROM " + db::quoteClassTable(Classe) + " WHERE cognome = 'Rossi'");
    dialogs->clear();
    PremiPulsante(*e.CmdSucc);
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Rossi Anna non è più tra gli alunni della classe"))
        << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(dialogs->texts()[0].endsWith("La finestra mostra ora Verdi Anna.")) << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(dialogs->texts()[1].endsWith("Giudizio finale: Scritto per Rossi.")) << dialogs->texts()[1].toStdString();
    EXPECT_EQ(e.Label2->text(), "Verdi Anna");
    EXPECT_EQ(e.RTextB1->toPlainText(), " ");

    // Its next step starts from Verdi.
    dialogs->clear();
    PremiPulsante(*e.CmdPrec);
    EXPECT_EQ(e.Label2->text(), "Bianchi Anna");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
}

} // namespace finestre_giudizio
