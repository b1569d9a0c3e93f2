/*
 * Checks how a print mode is chosen. The free helpers are tested directly: they map a paper, model
 * and option to a mode number, and build the description texts. The FMODALITAstampa window is
 * driven through its click handlers. After each step the tests check `m.ModalitaStampa`, the
 * "stampacome" field saved in the school record, the visible and checked options, the dialog texts
 * and the menu items switched on or off. The fixture records those menu switches in `voci`, and
 * `costruisciTutto` registers every print page so that options needing a built page are enabled.
 */
#include "print_fixture.h"

#include "common/screens.h"
#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/screen.h"
#include "print/fimpostastampa.h"
#include "print/fmodalitastampa.h"
#include "print/print_mode_choice.h"
#include "print/print_setup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace print;

namespace {

class PrintModeWindow : public PrintFixture {
protected:
    void SetUp() override
    {
        // Each menu switch is logged as its name plus "+" or "-", so tests can compare both the
        // items and the order of the calls.
        w.AbilitaVoce = [this](const QString &voce, bool si) { voci << voce + (si ? "+" : "-"); };
        // Tests set `senzaA3` to true to take the A3 path that shows warning dialogs.
        w.SenzaA3 = [this] { return senzaA3; };
    }

    // Every page of every mode is built.
    void costruisciTutto()
    {
        FimpostaSTAMPA &s = m.finestra<FimpostaSTAMPA>();
        // Covers modes 0 to 15, sides 0, 1, 3 and 4, both term kinds and terms 1 to 3, so any page
        // a mode can ask for is registered; the empty callbacks are only placeholders.
        for (int modo = 0; modo <= 15; ++modo)
            for (int lati : {0, 1, 3, 4})
                for (const char *tipo : {"QUADRIMESTRE", "TRIMESTRE"})
                    for (int termine = 1; termine <= 3; ++termine)
                        for (const QString &p : SequenzaModalita(modo, lati, tipo, termine).pagine())
                            s.Pagine.registra(p, [] {});
        // The certificate route and the certificate printers of both term kinds are registered
        // too, so the certificate label can be enabled.
        s.Pagine.registra(StradaAttestati, [] {});
        for (const char *tipo : {"QUADRIMESTRE", "TRIMESTRE"})
            for (const QString &p : StampantiAttestato(tipo))
                s.Pagine.registra(p, [] {});
    }

    // Reads the mode as saved in the school record, not the in-memory `m.ModalitaStampa`.
    int stampacome() { return m.RstScuola->value("stampacome").toInt(); }
    QStringList visibili()
    {
        QStringList r;
        // Lists the visible option indices, with "*" on the checked one; for example {"0*"} means
        // only option 0 is shown and it is selected.
        for (int i = 0; i < 4; ++i)
            if (w.Optioncosa[i]->isVisibleTo(&w))
                r << QString::number(i) + (w.Optioncosa[i]->isChecked() ? "*" : "");
        return r;
    }

    // A reference to the window owned by `m`; `SetUp` then wires its callbacks into this fixture.
    FMODALITAstampa &w = m.finestra<FMODALITAstampa>();
    QStringList voci;
    bool senzaA3 = false;
};

} // namespace

TEST(PrintModeChoice, TextsAndOptions)
{
    // Mode 4 with 4 sides yields the full sentence for the first term, the A3 white sheet and
    // two-sided printing.
    EXPECT_EQ(DescrizioneModalita(4, 4, "x"),
              "Modalità di stampa ATTUALMENTE SELEZIONATA: Formato A3: siamo nel 1° T/Q e stampo TUTTA la scheda su un "
              "foglio bianco (Modello Zezezavo). Stampa fronte/retro.");
    EXPECT_TRUE(DescrizioneModalita(13, 2, "x").endsWith("(valutazioni del T/Q corrente)."));
    // For mode 16 the given prefix is kept and only the separate-sheets sentence follows it.
    EXPECT_EQ(DescrizioneModalita(16, 0, "prima"), "prima Stampa su fogli separati.");
    EXPECT_TRUE(DescrizioneModalita(9, 1, "").endsWith("corrente Stampo prima un lato del foglio, poi l'altro."));
    // Each paper and model pair maps option index i to `modi[i]`, and indices past the list give
    // no mode; for example a3/propria with option 2 gives 7.
    const struct {
        const char *carta, *modello;
        QList<int> modi;
    } casi[] = {{"a4", "modbrv", {0, 1, 3}}, {"a4", "propria", {2, 10, 13, 14}}, {"a3", "modbrv", {4, 11, 12}},
                {"a3", "propria", {5, 6, 7, 15}}};
    for (const auto &c : casi)
        for (int i = 0; i < 5; ++i) {
            const auto modo = ModalitaDaOpzione(c.carta, c.modello, i);
            EXPECT_EQ(modo.has_value(), i < c.modi.size()) << c.carta << c.modello << i;
            if (modo) {
                EXPECT_EQ(*modo, c.modi[i]);
            }
        }
    // Paper names are matched case-sensitively, so "A4" yields no mode.
    EXPECT_FALSE(ModalitaDaOpzione("A4", "modbrv", 0));
    EXPECT_FALSE(OpzioniCarta("a4", "altro", 1));
    EXPECT_FALSE(OpzioniCarta("a4", "propria", 4));
    // Quality text is also case-sensitive: "Media" gives -3 and "media" gives nothing.
    EXPECT_EQ(QualitaDaTesto("Media"), qint16(-3));
    EXPECT_FALSE(QualitaDaTesto("media"));
    // With mode 4, the whole-class button needs a term kind and 4 sides; mode 12 shows it even
    // with an empty kind and 0 sides.
    EXPECT_TRUE(MostraStampaTuttaClasse(4, "QUADRIMESTRE", 4));
    EXPECT_TRUE(MostraStampaTuttaClasse(4, "TRIMESTRE", 4));
    EXPECT_FALSE(MostraStampaTuttaClasse(4, "", 4));
    EXPECT_FALSE(MostraStampaTuttaClasse(4, "QUADRIMESTRE", 3));
    EXPECT_TRUE(MostraStampaTuttaClasse(12, "", 0));
    EXPECT_FALSE(SuggerimentoModalita(14));
}

TEST_F(PrintModeWindow, ZezezavoA3FirstTermSetsModeFourAtOnce)
{
    w.Apri();
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    // Clicking paper label 0 highlights it and shows the model frame, where the third model label
    // stays hidden for this paper.
    w.Label1_Click(0);
    EXPECT_EQ(w.Label1[0]->sfondo(), FMODALITAstampa::lilla());
    EXPECT_TRUE(w.Frame1->isVisibleTo(&w));
    EXPECT_FALSE(w.Label3[2]->isVisibleTo(&w));
    // The queued answer "4" is the one the model click asks for; it ends up as `RectoVerso` and
    // selects mode 4 at once.
    dialogs->type("4");
    w.Label3_Click(1);
    EXPECT_EQ(m.RectoVerso, 4);
    EXPECT_EQ(m.ModalitaStampa, 4);
    EXPECT_EQ(stampacome(), 4);
    EXPECT_EQ(visibili(), QStringList{"0*"});
    EXPECT_TRUE(w.Label2->text().endsWith("(Modello Zezezavo). Stampa fronte/retro."));
    EXPECT_TRUE(m.finestra<FimpostaSTAMPA>().CmdStampaTutto->isVisibleTo(&m.finestra<FimpostaSTAMPA>()));
    // The two-sided card is built: the option can be taken.
    EXPECT_TRUE(w.Optioncosa[0]->isEnabled());
    EXPECT_TRUE(w.Optioncosa[0]->toolTip().isEmpty());
    EXPECT_EQ(voci, (QStringList{"mnSche+", "mnAttestato-"}));
}

TEST_F(PrintModeWindow, OwnCardA4SecondTerm)
{
    // Second term with quality -2; every page is built, so all four options can be enabled.
    m.NrTriQua = 2;
    m.QualitaStampa = -2;
    costruisciTutto();
    w.Label1_Click(1);
    EXPECT_TRUE(w.Label3[2]->isVisibleTo(&w));
    w.Label3_Click(0);
    EXPECT_EQ(visibili(), (QStringList{"0", "1", "2", "3"}));
    for (auto *o : w.Optioncosa)
        EXPECT_TRUE(o->isEnabled());
    // Option 3 of a4/propria is mode 14. The quality stays -2 and no dialog appears.
    w.Optioncosa[3]->click();
    EXPECT_EQ(m.ModalitaStampa, 14);
    EXPECT_EQ(stampacome(), 14);
    EXPECT_EQ(m.QualitaStampa, -2);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // The first two entries come from the paper and model clicks, so only the option's switches
    // are compared.
    EXPECT_EQ(voci.mid(2), (QStringList{"mnAttestato-", "mnSche+", "mnPosGiudizio+"}));
    EXPECT_EQ(m.finestra<FimpostaSTAMPA>().CMDSTAMPA->text(),
              "A4 - Modello PROPRIO: OK, CLICCA QUI PER STAMPARE, su scheda RIPIEGATA, TUTTE e 4 le pagine, con i "
              "giudizi di TUTTO L'ANNO, di...");
}

TEST_F(PrintModeWindow, OwnCardA3ModeSixWarnsWithoutA3)
{
    costruisciTutto();
    senzaA3 = true;
    // A3 with the school's own card offers three options; option 1 is mode 6, and it warns twice
    // because A3 is missing.
    w.Label1_Click(1);
    w.Label3_Click(1);
    EXPECT_EQ(visibili(), (QStringList{"0", "1", "2"}));
    w.Optioncosa_MouseUp(1);
    EXPECT_EQ(m.ModalitaStampa, 6);
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Se la stampante predefinita non supporterà questa modalità di stampa A3"));
    EXPECT_TRUE(dialogs->texts()[1].endsWith("dovrai visitare  'Opzioni giudizio GLOBALE'."));
}

TEST_F(PrintModeWindow, AttestationsAndUprightA3)
{
    // The certificates of both term kinds are built.
    for (const char *tipo : {"TRIMESTRE", "QUADRIMESTRE"}) {
        // The certificate label must be enabled for either term kind once the window opens.
        m.TrimQuad = QString::fromLatin1(tipo);
        w.Apri();
        EXPECT_TRUE(w.Label1[2]->isEnabled()) << tipo;
    }
    costruisciTutto();
    // The certificate label sets mode 9 directly and never opens the model frame.
    w.Label1_Click(2);
    EXPECT_EQ(m.ModalitaStampa, 9);
    EXPECT_EQ(stampacome(), 9);
    EXPECT_EQ(voci, (QStringList{"mnAttestato+", "mnSche-", "mnPosGiudizio-"}));
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));

    senzaA3 = true;
    w.Label1_Click(1);
    // Without A3, the upright A3 model gives mode 8 with a single dialog and keeps `Frame4`
    // hidden.
    w.Label3_Click(2);
    EXPECT_EQ(m.ModalitaStampa, 8);
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_FALSE(w.Frame4->isVisibleTo(&w));
}

TEST_F(PrintModeWindow, WholeClassButtonFollowsThePaperClickOnly)
{
    costruisciTutto();
    // The button follows the mode in force at the model click: 12 shows it. Choosing option 0 then
    // sets mode 2 but leaves the button as it was, until the next model click recomputes it.
    m.ModalitaStampa = 12;
    FimpostaSTAMPA &s = m.finestra<FimpostaSTAMPA>();
    w.Label1_Click(1);
    w.Label3_Click(0);
    EXPECT_TRUE(s.CmdStampaTutto->isVisibleTo(&s));
    w.Optioncosa_MouseUp(0);
    EXPECT_EQ(m.ModalitaStampa, 2);
    EXPECT_TRUE(s.CmdStampaTutto->isVisibleTo(&s));
    w.Label3_Click(0);
    EXPECT_FALSE(s.CmdStampaTutto->isVisibleTo(&s));
}

TEST_F(PrintModeWindow, QualityAndSidesSentence)
{
    w.Combo1->setCurrentIndex(2);
    w.Combo1_Click();
    EXPECT_EQ(m.QualitaStampa, -3);
    EXPECT_EQ(m.RstScuola->value("qualita").toInt(), -3);
    // With no combo entry selected, the quality already in `m` (-4) is what gets saved.
    w.Combo1->setCurrentIndex(-1);
    m.QualitaStampa = -4;
    w.Combo1_Click();
    EXPECT_EQ(m.RstScuola->value("qualita").toInt(), -4);

    // `PreparaStampacome` builds `Label2` from `RectoVerso` and the mode, and saves the mode to
    // the school record.
    m.RectoVerso = 2;
    m.ModalitaStampa = 7;
    w.PreparaStampacome();
    EXPECT_TRUE(w.Label2->text().endsWith("su scheda PROPRIA della scuola"));
    EXPECT_EQ(stampacome(), 7);
}

TEST_F(PrintModeWindow, FitsTheScreens)
{
    costruisciTutto();
    w.setWindowFlag(Qt::FramelessWindowHint); // see the print window's test
    m.NrTriQua = 2;
    w.Label1_Click(1);
    w.Label3_Click(0);
    // Checks the window in the own-card A4 state against the screen size, with the window taking
    // up the screen up to 600.
    ControllaSchermo(w, "FMODALITAstampa", [this] { ui::OccupaSchermo(w, 600); });
}

TEST_F(PrintModeWindow, OpeningASiteShowsItsPrintSettings)
{
    m.ModalitaStampa = 12;
    m.NrTriQua = 2;
    m.RectoVerso = 3;
    m.QualitaStampa = -4;
    // Fills the window from the values in `m`: mode 12 with sides 3 gives the two-pass sentence,
    // and quality -4 shows "Alta".
    MostraImpostazioniStampaSede(m);
    FimpostaSTAMPA &s = m.finestra<FimpostaSTAMPA>();
    EXPECT_TRUE(w.Label2->text().startsWith("Modalità di stampa ATTUALMENTE SELEZIONATA: Formato A3: siamo nel 2°T/Q"));
    EXPECT_TRUE(w.Label2->text().endsWith(" Stampo prima un lato del foglio, poi l'altro."));
    EXPECT_EQ(stampacome(), 12);
    EXPECT_EQ(w.Combo1->currentText(), "Alta");
    EXPECT_TRUE(s.CmdStampaTutto->isVisibleTo(&s));
    EXPECT_TRUE(s.CMDSTAMPA->text().contains("del I e del II TQ"));
    m.ModalitaStampa = 5;
    // Redisplaying with mode 5 hides the whole-class button again.
    MostraImpostazioniStampaSede(m);
    EXPECT_FALSE(s.CmdStampaTutto->isVisibleTo(&s));
}
