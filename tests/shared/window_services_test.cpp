/*
 * Tests the window services on the shared state. The menu lock acts as a set of holder addresses
 * and forwards each change, with the status line, to a main window that may be registered at any
 * time. Other tests cover loading a pupil with repairs of missing data, the data of the judgement
 * windows, the year-end part of the grade sheet and the choice of print button. SetUp makes a
 * class of two rows at term 2: the first has no cognome, and the second is Rossi Anna.
 */
#include "common/fixtures.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QPushButton>

using namespace db;

namespace {

struct MainWindowDouble : FinestraPrincipale {
    // Records every enable call and the last status text, so the test sees exactly what reaches
    // the main window.
    void abilitaMenuPrincipali(bool abilitati) override { menu.append(abilitati); }
    void scriviBarraStato(const QString &testo) override { barra = testo; }
    QList<bool> menu;
    QString barra;
};

class WindowServicesTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        creaClasse(m, "3A_2008_09_Nord",
                   {{{"cognome", " Rossi "}, {"nome", "Anna "}, {"quadrimestre", 2}, {"sex", "F"}, {"nummatopz", 1},
                     {"giudizio", "Brava."}, {"ammesso", "si"}, {"classe", 3}},
                    {{"nome", "Luca"}, {"quadrimestre", 2}, {"giudizio", "*"}, {"ammesso", "si"}, {"classe", 3},
                     {"sex", "M"}}});
        ApriTermine(m, 2);
        m.GradoScuola = "Scuola Primaria";
        m.TrimQuad = "QUADRIMESTRE";
    }
};

TEST_F(WindowServicesTest, MenuLockAndStatusLineWaitForTheMainWindow)
{
    m.NomeClasse = "3A_2008_09_Nord";
    m.NomeAlunno = "Rossi Anna";
    // With no main window yet, the state only keeps the menu flag and the status text; registering
    // one below hands it both at once.
    DisabilitaMenu(m, this);
    AggiornaBarraStato(m);
    EXPECT_FALSE(m.MenuAbilitati);
    // Grade, class, term number with TrimQuad, then the pupil, three spaces apart.
    const QString barra = "Scuola Primaria   3A_2008_09_Nord   2° QUADRIMESTRE   Alunno: Rossi Anna";
    EXPECT_EQ(m.BarraStato, barra);

    MainWindowDouble principale;
    m.registraFinestraPrincipale(&principale);
    EXPECT_EQ(principale.menu, QList<bool>{false});
    EXPECT_EQ(principale.barra, barra);

    AbilitaMenu(m, this);
    AbilitaMenu(m, this);
    DisabilitaMenu(m, this);
    // Every call is forwarded, even a repeated enable by the same holder.
    EXPECT_EQ(principale.menu, QList<bool>({false, true, true, false}));
    m.NrTriQua = 3;
    m.TrimQuad = "TRIMESTRE";
    m.GradoScuola = QString();
    AggiornaBarraStato(m);
    // An empty grade leaves its slot empty but keeps the separator, so the line opens with three
    // spaces.
    EXPECT_EQ(principale.barra, "   3A_2008_09_Nord   3° TRIMESTRE   Alunno: Rossi Anna");
    m.registraFinestraPrincipale(nullptr);
    EXPECT_EQ(MenuPrincipali().size(), 9);
}

// The menus come back only when the last of their holders lets go: a window's "Menù" never gives
// back what a frame holds, nor one that never held them; a step that fails lets go of what it took.
TEST_F(WindowServicesTest, MenusComeBackOnlyWhenTheirLastHolderLetsGo)
{
    MainWindowDouble principale;
    m.registraFinestraPrincipale(&principale);
    int frame = 0, finestra = 0, scambio = 0;
    DisabilitaMenu(m, &frame);
    DisabilitaMenu(m, &finestra);
    // frame holds twice, yet one release below frees it: holding counts per holder, not per call.
    DisabilitaMenu(m, &frame);
    for (const void *lascia : {static_cast<const void *>(&scambio), static_cast<const void *>(&finestra)}) {
        // scambio never held and finestra is not the last holder, so neither release brings the
        // menus back.
        AbilitaMenu(m, lascia);
        EXPECT_FALSE(m.MenuAbilitati);
    }
    AbilitaMenu(m, &frame);
    EXPECT_TRUE(m.MenuAbilitati);

    // A step that fails lets go; one that keeps its window up, or whose window held them, does not.
    EXPECT_THROW(
        {
            MenuBloccati blocco(m, &finestra);
            EXPECT_FALSE(m.MenuAbilitati);
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    // The guard's end during the throw released finestra.
    EXPECT_TRUE(m.MenuAbilitati);
    {
        MenuBloccati blocco(m, &finestra);
        // mantieni keeps the hold past the guard's end.
        blocco.mantieni();
    }
    EXPECT_FALSE(m.MenuAbilitati);
    { MenuBloccati ancora(m, &finestra); }
    // finestra already held the menus when that guard took them, so its end left them held.
    EXPECT_FALSE(m.MenuAbilitati);
    AbilitaMenu(m, &finestra);
    EXPECT_TRUE(m.MenuAbilitati);
    // The last release reaches the main window too.
    EXPECT_EQ(principale.menu.last(), true);
    m.registraFinestraPrincipale(nullptr);
}

TEST_F(WindowServicesTest, LoadingThePupilRepairsMissingSexAndOptionalCount)
{
    // The first row lacks cognome, so the name is the joined " Luca"; its null nummatopz is
    // written back as 0, with no message.
    CaricaDatiAlunno(m);
    EXPECT_EQ(m.NomeAlunno, " Luca");
    EXPECT_EQ(m.SessoAlunno, "M");
    EXPECT_EQ(m.RstAlunni->value("nummatopz").toInt(), 0);
    EXPECT_FALSE(m.RstAlunni->value("nummatopz").isNull());
    EXPECT_TRUE(dialogs->shown().isEmpty());

    m.RstAlunni->moveNext();
    m.RstAlunni->edit();
    // With sex cleared, loading shows one message, keeps its answer in Risposta and writes 'F'
    // into the row, as the read-back by the untrimmed cognome and term 2 shows.
    m.RstAlunni->setValue("sex", QVariant());
    m.RstAlunni->update();
    dialogs->answer(ui::OK);
    CaricaDatiAlunno(m);
    EXPECT_EQ(m.NomeAlunno, "Rossi Anna");
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Per Rossi Anna (e forse per altri), non hai indicato se si tratta di Maschio o Femmina. "
                          "Devi tornare al menù 'Gestione alunni' --> 'Aggiorna dati personali alunni'. "
                          "Temporaneamente, il programma inserirà 'F'."});
    EXPECT_EQ(m.Risposta, ui::OK);
    EXPECT_EQ(m.SessoAlunno, "F");
    EXPECT_EQ(ValoreAlunno(m, " Rossi ", 2, "sex").toString(), "F");
    EXPECT_EQ(m.RstAlunni->value("nummatopz").toInt(), 1);
    EXPECT_TRUE(m.BarraStato.endsWith("Alunno: Rossi Anna"));
}

TEST_F(WindowServicesTest, JudgementWindowsShowNameAndJudgement)
{
    // The plain version takes the row as it is, and a "*" judgement gives none; the rigid one puts
    // "*" for the missing name and warns once.
    const AlunnoScheda senzaCognome = DatiAlunnoScheda(m);
    EXPECT_EQ(senzaCognome.nome, " Luca");
    EXPECT_FALSE(senzaCognome.giudizio.has_value());
    EXPECT_TRUE(dialogs->shown().isEmpty());

    const AlunnoScheda rigido = DatiAlunnoSchedaRigid(m);
    EXPECT_EQ(rigido.nome, "*");
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().startsWith("Stai aprendo un documento in cui manca il nome dell'alunno."));

    m.RstAlunni->moveNext();
    const AlunnoScheda conGiudizio = DatiAlunnoSchedaRigid(m);
    // Cognome and nome are trimmed and joined.
    EXPECT_EQ(conGiudizio.nome, "Rossi Anna");
    EXPECT_EQ(conGiudizio.giudizio, QString("Brava."));
}

TEST_F(WindowServicesTest, YearEndPartOfTheGradeSheetFollowsTheRowsOwnTerm)
{
    m.RstAlunni->moveNext();
    m.NomeAlunno = "Rossi Anna";
    m.NrTriQua = 1; // the row's quadrimestre decides, not the current term
    // The row's quadrimestre 2 is final under QUADRIMESTRE, so the year-end part is built; sex F
    // and classe 3 give "l'alunna" and "classe quarta" in the primary school wording.
    PreparazioneFoglio p = PreparaFineAnnoFoglio(m);
    EXPECT_TRUE(p.periodoFinale);
    EXPECT_EQ(p.labFinale, "VISTA la valutazione dei Docenti della classe, si attesta che l'alunna Rossi Anna  è "
                           "stata ammessa alla classe quarta.");
    EXPECT_EQ(p.esito, EsitoAmmissione::Composta);
    EXPECT_TRUE(p.mostraLabel13);

    // The lower secondary grade switches to the Consiglio di Classe wording and an admission
    // without a grade, with no Label13.
    m.GradoScuola = "Scuola Secondaria di I grado";
    p = PreparaFineAnnoFoglio(m);
    EXPECT_TRUE(p.labFinale.startsWith("VISTA la valutazione del Consiglio di Classe, si attesta che l'alunna"));
    EXPECT_EQ(p.esito, EsitoAmmissione::SenzaVoto);
    EXPECT_FALSE(p.mostraLabel13);

    m.TrimQuad = "TRIMESTRE";
    m.NrTriQua = 3;
    m.TestoAmmissione = "precedente";
    // Under TRIMESTRE the final term is 3, so the row's 2 is not final: there is no text and no
    // outcome, whatever TestoAmmissione held.
    p = PreparaFineAnnoFoglio(m);
    EXPECT_FALSE(p.periodoFinale);
    EXPECT_TRUE(p.labFinale.isEmpty());
    EXPECT_FALSE(p.esito.has_value());
}

TEST_F(WindowServicesTest, PrintButtonCaptionFollowsTheMode)
{
    struct Caso {
        int modalita;
        int rectoVerso;
        int termine;
        QString inizio; // "" when the caption stays as it is
        bool elenchi;
    };
    // Mode 12 keeps the caption at term 1 and lists the terms from NrTriQua at 2 and 3; modes 7, 8
    // and 9 hide the lists; in mode 0 the recto-verso flag changes only the page order in the
    // caption.
    const Caso casi[] = {
        {0, 0, 1, "A4 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, in sequenza", true},
        {0, 1, 1, "A4 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, prima pag 1 e 3", true},
        {5, 0, 1, "A3 modello PROPRIO: OK, CLICCA QUI PER STAMPARE su scheda propria già pronta", true},
        {7, 0, 1, "A3 modello PROPRIO: OK, CLICCA QUI PER STAMPARE (sulla scheda propria della scuola)", false},
        {8, 0, 1, "A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE il giudizio globale sulla scheda", false},
        {9, 0, 1, "A4: OK, CLICCA QUI PER STAMPARE l'ATTESTATO, di...", false},
        {12, 0, 1, "", true},
        {12, 0, 2, "A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, tutte le pagine, con le "
                   "valutazioni del I e del II TQ, di...",
         true},
        {12, 0, 3, "A3 - Mod. Zezezavo: OK, CLICCA QUI PER STAMPARE su fogli bianchi, tutte le pagine, con le "
                   "valutazioni del I, del II e del III T, di...",
         true},
        {15, 0, 1, "A3 - Modello PROPRIO: OK, CLICCA QUI PER STAMPARE TUTTE e 4 le pagine, con i giudizi di", true},
    };
    for (const Caso &c : casi) {
        m.ModalitaStampa = qint16(c.modalita);
        m.RectoVerso = qint16(c.rectoVerso);
        m.NrTriQua = qint16(c.termine);
        const std::optional<PulsanteStampa> p = ScegliPulsanteStampa(m);
        ASSERT_TRUE(p.has_value());
        // value_or("") lets a kept caption pass startsWith(""), and the next check tells it apart.
        EXPECT_TRUE(p->didascalia.value_or("").startsWith(c.inizio)) << c.modalita << " " << c.termine;
        EXPECT_EQ(p->didascalia.has_value(), !c.inizio.isEmpty()) << c.modalita << " " << c.termine;
        EXPECT_EQ(p->mostraElenchi, c.elenchi) << c.modalita;
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // The menus are taken as the print window would take them, so the test can see that the
    // failure below does not release them.
    DisabilitaMenu(m, this);
    for (const int modalita : {-1, 16}) {
        m.ModalitaStampa = qint16(modalita);
        // Both out-of-range modes give no button.
        EXPECT_FALSE(ScegliPulsanteStampa(m).has_value());
    }
    EXPECT_EQ(dialogs->texts().value(0),
              "E' impossibile stampare perché non hai ancora selezionato la MODALITA' di stampa della scheda. Va' al "
              "menù STAMPA e clicca su 'Scegli modalità di stampa'");
    // The print window that asked still holds the menus.
    EXPECT_FALSE(m.MenuAbilitati);
}

TEST(PremiPulsante, RunsTheHandlerOfAHiddenDisabledButtonAtOnce)
{
    QPushButton pulsante;
    pulsante.setEnabled(false);
    int premuto = 0;
    QObject::connect(&pulsante, &QPushButton::clicked, [&] { ++premuto; });
    // The handler runs once although the button is disabled and never shown.
    PremiPulsante(pulsante);
    EXPECT_EQ(premuto, 1);
}

} // namespace
