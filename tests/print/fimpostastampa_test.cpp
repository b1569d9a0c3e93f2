/*
 * Tests the print-mode window against a class of three pupils, each with a judgement, opened on
 * term 1, with sending to the printer turned off. Each test picks a print mode, registers in the
 * window's page table callbacks that record the pupil shown, the whole-class button's caption and
 * the absence count, then presses buttons or calls the window's handlers. It then checks the
 * recorded pages, the dialog texts and the flags the window leaves. A page that was never
 * registered cannot print, so the window's buttons follow what `registraPagine` registered.
 */
#include "print_fixture.h"

#include "common/screens.h"
#include "platform/db/recordset.h"
#include "platform/ui/screen.h"
#include "print/fimpostastampa.h"
#include "print/print_setup.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Caption the whole-class button shows while a run is under way; the tests append the class name
// to it.
const QString Interrompo = QStringLiteral("Interrompo la stampa della classe ");

// Fixture whose page callbacks fill `stampate`, `didascalie` and `assenti`, one entry per page
// printed, in print order.
class PrintWindow : public PrintFixture {
protected:
    void SetUp() override
    {
        creaClasseStampa({alunno("Verdi", "Ugo"), alunno("Bianchi", "Ada"), alunno("Rossi", "Bo")});
        apriTermine(1);
        // The dialog and page checks below do not depend on any print queue, since nothing is sent
        // to a printer.
        m.ImpostazioniSpool.sendToPrinter = false;
    }

    // The default judgement is not empty, so each pupil counts as printable unless a test clears
    // it.
    static QVariantMap alunno(const QString &cognome, const QString &nome, const QVariant &giudizio = "Bravo",
                              const QVariant &data = QDate(2009, 1, 30))
    {
        return {{"cognome", cognome}, {"nome", nome}, {"giudizio", giudizio}, {"sex", "F"},
                {"nummatopz", 0},     {"data", data}};
    }

    // The site's print mode, as the print-mode window stores it.
    FimpostaSTAMPA &finestra() { return m.finestra<FimpostaSTAMPA>(); }

    // Every page of every print mode, each noting the pupil shown and the whole-class caption.
    void registraPagine(const QStringList &solo = {})
    {
        // Every callback captures `w` by reference, so the window must outlive any press that
        // prints.
        FimpostaSTAMPA &w = finestra();
        // Walks modes 0 to 15, sides 0, 1, 3 and 4, both term kinds and terms 1 to 3, so every
        // page name any sequence uses gets a callback; `solo` narrows this to the names it lists.
        for (int modo = 0; modo <= 15; ++modo)
            for (int lati : {0, 1, 3, 4})
                for (const char *tipo : {"QUADRIMESTRE", "TRIMESTRE"})
                    for (int termine = 1; termine <= 3; ++termine)
                        for (const QString &p : print::SequenzaModalita(modo, lati, tipo, termine).pagine())
                            if (solo.isEmpty() || solo.contains(p))
                                w.Pagine.registra(p, [this, p, &w] {
                                    // Recording "page:pupil label" lets tests check both the page
                                    // order and which pupil each page was for.
                                    stampate << p + ":" + w.LabAlun->text();
                                    didascalie << w.CmdStampaTutto->text();
                                    // The count is read when the page prints: the one-press test
                                    // sets it to 2 and expects 0 on the first page.
                                    assenti << m.AssenteTQ1;
                                    // Optional hook through which a test prints, throws or presses
                                    // a button in the middle of a page.
                                    if (azione)
                                        azione(p);
                                });
        // The buttons' state is computed here, so registering pages without this call leaves them
        // as they were.
        w.AggiornaDisponibilita();
    }

    QStringList stampate;
    QStringList didascalie;
    QList<int> assenti;
    std::function<void(const QString &)> azione;
};

} // namespace

// With an empty page table, both print buttons are disabled and carry the unavailable-mode
// tooltip.
TEST_F(PrintWindow, NothingIsOfferedWhileNoPageIsBuilt)
{
    modalita(13);
    FimpostaSTAMPA &w = finestra();
    w.Pagine = print::PagineStampa{};
    w.ApriScheda();
    for (QPushButton *b : {w.CMDSTAMPA, w.CmdStampaTutto}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->toolTip(), print::TestoModalitaNonDisponibile);
    }
    // Pressed from code, the button says so and prints nothing.
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_EQ(dialogs->texts(), QStringList{print::TestoModalitaNonDisponibile});

    // Three of mode 13's pages still leave it unavailable; the fourth, registered alone, enables
    // both buttons.
    registraPagine({"A4Pag1", "A4Pag2", "A4Pag3"});
    EXPECT_FALSE(w.CMDSTAMPA->isEnabled());
    registraPagine({"A4Pag4"});
    EXPECT_TRUE(w.CMDSTAMPA->isEnabled());
    EXPECT_TRUE(w.CmdStampaTutto->isEnabled());
    EXPECT_TRUE(w.CMDSTAMPA->toolTip().isEmpty());
    // Mode 2 needs only A4Pag4; mode 9 is never offered here.
    modalita(9);
    // Changing the mode alone does not touch the button; this call re-evaluates it.
    w.ImpostaPulsanteStampa();
    EXPECT_FALSE(w.CMDSTAMPA->isEnabled());
}

TEST_F(PrintWindow, OnePressPrintsThePupilShownInTheModesOrder)
{
    modalita(13);
    scriviStampa("al", 1965);
    registraPagine();
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    // The first pupil shown is the first by surname, although Verdi was created first.
    EXPECT_EQ(w.LabAlun->text(), "Bianchi Ada");
    EXPECT_EQ(w.Text1->toPlainText(), "Bravo");
    EXPECT_EQ(w.Label2->text(), "1° QUADRIMESTRE " + Classe);
    m.AssenteTQ1 = 2;
    // One press gives the shown pupil's four pages in order and raises no dialog.
    w.CMDSTAMPA->click();
    EXPECT_EQ(stampate, (QStringList{"A4Pag1:Bianchi Ada", "A4Pag2:Bianchi Ada", "A4Pag3:Bianchi Ada",
                                     "A4Pag4:Bianchi Ada"}));
    EXPECT_EQ(dialogs->texts(), QStringList{});
    ASSERT_FALSE(assenti.isEmpty());
    EXPECT_EQ(assenti.first(), 0);
    EXPECT_EQ(w.Stato.AltoTesto, 148);
    EXPECT_EQ(w.Stato.NumRigheTot, 12);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(m.Stampa().printer().fontName(), "Arial");

    // Another purpose prints nothing.
    stampate.clear();
    w.ApriOpzioniGlobale();
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_TRUE(stampate.isEmpty());
    // Back to the report card, the judgement and the lists show again.
    w.ApriScheda();
    EXPECT_TRUE(w.Text1->isVisibleTo(&w));
    EXPECT_TRUE(w.Label6->isVisibleTo(&w));
    EXPECT_FALSE(w.Frame3->isVisibleTo(&w));
}

TEST_F(PrintWindow, WholeClassRunIsOneJobInSurnameOrder)
{
    modalita(13);
    registraPagine({"A4Pag1", "A4Pag2", "A4Pag3", "A4Pag4"});
    azione = [this](const QString &p) {
        if (p != "A4Pag1")
            return;
        printer::Printer &s = m.Stampa().printer();
        s.print(m.NomeAlunno);
        s.endDoc();
    };
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    w.CmdStampaTutto->click();

    QStringList prime;
    for (const QString &s : stampate)
        if (s.startsWith("A4Pag1:"))
            prime << s.mid(7);
    // First pages come in surname order: Bianchi, Rossi, Verdi.
    EXPECT_EQ(prime, (QStringList{"Bianchi Ada", "Rossi Bo", "Verdi Ugo"}));
    // 12 pages is 3 pupils times mode 13's 4 pages.
    EXPECT_EQ(stampate.size(), 12);
    for (const QString &d : didascalie)
        EXPECT_EQ(d, Interrompo + Classe);
    EXPECT_EQ(w.CmdStampaTutto->text(), "Stampo in sequenza tutta la classe");
    EXPECT_FALSE(m.StampaTuttaClasse);
    // After the run, the pupil recordset is left on the last pupil.
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Verdi");
    EXPECT_EQ(m.Stampa().spool().delivered().size(), 1);
}

TEST_F(PrintWindow, PrimaryPupilWithoutJudgementIsSkipped)
{
    // Last and then previous, in surname order, is Rossi Bo, whose judgement is cleared;
    // `moveFirst` puts the window back on Bianchi.
    m.RstAlunni->moveLast();
    m.RstAlunni->movePrevious();
    m.RstAlunni->edit();
    m.RstAlunni->setValue("giudizio", QVariant());
    m.RstAlunni->update();
    m.RstAlunni->moveFirst();
    modalita(2);
    registraPagine();
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    w.CmdStampaTutto->click();
    // Mode 2 prints only A4Pag4 per pupil. Rossi is skipped with one message and the run goes on
    // to Verdi.
    EXPECT_EQ(stampate, (QStringList{"A4Pag4:Bianchi Ada", "A4Pag4:Verdi Ugo"}));
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Manca il giudizio globale di Rossi Bo. Va' al menù 'Gestione GIUDIZI' e scrivilo."});
    EXPECT_FALSE(m.StampaTuttaClasse);

    // Pressed for him alone, nothing prints either.
    stampate.clear();
    w.CmdPrec_Click();
    ASSERT_EQ(w.LabAlun->text(), "Rossi Bo");
    w.CMDSTAMPA->click();
    EXPECT_TRUE(stampate.isEmpty());
}

TEST_F(PrintWindow, EarlyReturnsEndTheRun)
{
    modalita(13);
    registraPagine();
    azione = [this](const QString &p) {
        if (p == "A4Pag2" && m.NomeAlunno == "Rossi Bo")
            throw std::runtime_error("carta finita");
    };
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    w.CmdStampaTutto->click();
    // 6 pages: Bianchi's 4, then Rossi's A4Pag1 and A4Pag2, where the hook throws.
    EXPECT_EQ(stampate.size(), 6);
    // The run's report names the pupils it did not reach: Rossi Bo too, as the pages here print nothing.
    EXPECT_EQ(dialogs->texts(),
              QStringList({"La stampa della scheda di Rossi Bo si è interrotta per un errore: carta finita",
                           "La stampa della classe si è fermata: non è stato stampato nulla per Rossi Bo e Verdi Ugo."}));
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(w.CmdStampaTutto->text(), "Stampo in sequenza tutta la classe");

    // Mode 11 on a duplex printer with trimesters is refused at once, and the run ends.
    azione = nullptr;
    stampate.clear();
    dialogs->clear();
    modalita(11);
    m.RectoVerso = 4;
    m.TrimQuad = "TRIMESTRE";
    // Every row is moved to term 2, so the term-2 view that `apriTermine(2)` opens has the pupils;
    // `MuoviRST` then refreshes the window for it.
    m.DBValutazioni->execute("UPDATE [" + Classe + "] SET quadrimestre = 2");
    apriTermine(2);
    w.MuoviRST();
    w.CmdStampaTutto_Click();
    EXPECT_TRUE(stampate.isEmpty());
    EXPECT_EQ(dialogs->texts(), QStringList{print::TestoRifiutoTrimestriRectoVerso});
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(w.CmdStampaTutto->text(), "Stampo in sequenza tutta la classe");
}

TEST_F(PrintWindow, StoppingTheRunFinishesThePupilBeingPrinted)
{
    modalita(13);
    registraPagine();
    FimpostaSTAMPA &w = finestra();
    // Pressing the whole-class button again, from inside a page, asks the running loop to stop.
    azione = [&w](const QString &p) {
        if (p == "A4Pag2")
            w.CmdStampaTutto->click();
    };
    w.ApriScheda();
    w.CmdStampaTutto->click();
    // Only the current pupil's 4 pages print after the stop.
    EXPECT_EQ(stampate.size(), 4);
    EXPECT_EQ(w.CmdStampaTutto->text(), "Stampo in sequenza tutta la classe " + Classe + " partendo da Bianchi Ada");
    EXPECT_FALSE(m.StampaTuttaClasse);
}

TEST_F(PrintWindow, ModeThreeAsksTheMissingDateAgain)
{
    modalita(3);
    // Clearing the date on every row makes mode 3 ask for it.
    m.DBValutazioni->execute("UPDATE [" + Classe + "] SET quadrimestre = 2, data = NULL");
    apriTermine(2);
    registraPagine();
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    // Two empty answers are queued, one for each date prompt the press raises.
    dialogs->type("");
    dialogs->type("");
    w.CMDSTAMPA->click();
    QStringList chieste;
    for (const auto &s : dialogs->shown())
        chieste << s.kind + ":" + s.text.left(20);
    EXPECT_EQ(chieste, (QStringList{"message:Per questa classe no", "input:Immettere la data de",
                                    "message:Per questa classe no", "input:Immettere la data de"}));
    // The empty answers do not stop the pupil's 4 pages from printing.
    EXPECT_EQ(stampate.size(), 4);
}

TEST_F(PrintWindow, PupilButtonsStayAtTheEnds)
{
    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    // "Previous" on the first pupil and "next" on the last leave the pupil unchanged.
    w.CmdPrec->click();
    EXPECT_EQ(w.LabAlun->text(), "Bianchi Ada");
    w.CmdUlt->click();
    EXPECT_EQ(w.LabAlun->text(), "Verdi Ugo");
    m.StampaTuttaClasse = true;
    w.CmdSucc->click();
    EXPECT_EQ(w.LabAlun->text(), "Verdi Ugo");
    // Pressing "next" clears the whole-class flag even when it cannot move.
    EXPECT_FALSE(m.StampaTuttaClasse);
    w.CmdPrim->click();
    w.CmdSucc->click();
    EXPECT_EQ(w.LabAlun->text(), "Rossi Bo");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(PrintWindow, OpeningThePrintPanelStartsTheOffice)
{
    static QTemporaryDir profili; // outlives the state, whose end ends the office
    m.ImpostazioniSpool.office.reset();
    m.ImpostazioniSpool.warmOffice = true;
    m.ImpostazioniSpool.officeProfiles = profili.path();
    // A process id of 0 means no office process has started yet.
    ASSERT_EQ(m.Stampa().spool().officeProcessId(), 0);
    finestra().ApriScheda();
    EXPECT_GT(m.Stampa().spool().officeProcessId(), 0);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(PrintWindow, FitsTheScreens)
{
    modalita(13);
    registraPagine();
    FimpostaSTAMPA &w = finestra();
    // The offscreen platform draws a 2-pixel frame around decorated windows, which the screen check
    // counts against the screen; the window's own area is what must fit.
    w.setWindowFlag(Qt::FramelessWindowHint);
    // Wraps each opener so that after opening, the window also takes the screen as
    // `ControllaSchermo` measures it.
    const auto mostra = [&w](const std::function<void()> &apri) {
        return [&w, apri] {
            apri();
            ui::OccupaSchermo(w, 600);
        };
    };
    ControllaSchermo(w, "FimpostaSTAMPA_scheda", mostra([&w] { w.ApriScheda(); }));
    ControllaSchermo(w, "FimpostaSTAMPA_globale", mostra([&w] { w.ApriOpzioniGlobale(); }));
    ControllaSchermo(w, "FimpostaSTAMPA_verbale", mostra([&w] { w.ApriOpzioniVerbale(); }));
    ControllaSchermo(w, "FimpostaSTAMPA_copertina", mostra([&w] { w.ApriPrimaPagina(); }));
}

// Reached from the print window, which already has the screen's size, the position editors draw
// their page as tall as their panel, as when they open first.
TEST_F(PrintWindow, ThePositionEditorsOpenAtFullSizeAfterThePrintWindow)
{
    modalita(13);
    registraPagine();
    FimpostaSTAMPA &w = finestra();
    w.setWindowFlag(Qt::FramelessWindowHint);
    const std::pair<const char *, std::function<void()>> editori[] = {
        {"globale", [&w] { w.ApriOpzioniGlobale(); }},
        {"verbale", [&w] { w.ApriOpzioniVerbale(); }},
        {"copertina", [&w] { w.ApriPrimaPagina(); }},
    };
    // The init-captures copy the structured bindings, which a lambda cannot capture directly
    // before C++20.
    for (const auto &[nome, apri] : editori)
        ControllaSchermo(w, QStringLiteral("FimpostaSTAMPA_%1_dopo_la_stampa").arg(nome), [&w, apri = apri, nome = nome] {
            w.ApriScheda();
            ui::OccupaSchermo(w, 600);
            QCoreApplication::processEvents();
            // Cancelling after the card view has taken the screen makes the editor open on a
            // window that is already sized, the case being checked.
            w.CmdAnnulla->click();
            apri();
            QCoreApplication::processEvents();
            // Editors show one of two page shapes; whichever is visible must be taller than nine
            // tenths of its panel.
            const QWidget *pagina = w.Shape1->isVisibleTo(&w) ? w.Shape1 : w.Shape5;
            EXPECT_GT(pagina->height(), w.Frame3->height() * 9 / 10)
                << nome << ": page " << pagina->width() << "x" << pagina->height() << " in a panel "
                << w.Frame3->width() << "x" << w.Frame3->height();
        });
}


TEST_F(PrintWindow, GradeSheetAndJudgementButtonsPrintThePupilOfTheRows)
{
    modalita(2);
    finestra().Pagine = print::PagineStampa{};
    QPushButton pulsante;
    // The outside button follows the same rule as the window's own: disabled with the tooltip
    // while the mode has no pages.
    print::AbilitaStampaScheda(m, pulsante);
    EXPECT_FALSE(pulsante.isEnabled());
    EXPECT_EQ(pulsante.toolTip(), print::TestoModalitaNonDisponibile);
    registraPagine();
    print::AbilitaStampaScheda(m, pulsante);
    EXPECT_TRUE(pulsante.isEnabled());
    m.ModalitaStampa = 9;
    // Mode 9 is not offered, so the outside button is disabled again.
    print::AbilitaStampaScheda(m, pulsante);
    EXPECT_FALSE(pulsante.isEnabled());
    m.ModalitaStampa = 2;

    FimpostaSTAMPA &w = finestra();
    w.ApriScheda();
    QStringList testi;
    azione = [&](const QString &) { testi << w.Text1->toPlainText(); };
    // From Bianchi, `moveNext` is Rossi, whose judgement is saved before printing from the sheet.
    m.RstAlunni->moveNext();
    m.RstAlunni->edit();
    m.RstAlunni->setValue("giudizio", "Attento.");
    m.RstAlunni->update();
    print::StampaSchedaDaFoglio(m);
    EXPECT_EQ(stampate, QStringList{"A4Pag4:Rossi Bo"});
    // The hook reads the judgement box at print time, so it already shows the newly saved text.
    EXPECT_EQ(testi, QStringList{"Attento."});

    stampate.clear();
    print::StampaClasseDaFoglio(m);
    // Printing the class from the sheet starts at the current row, Rossi, and goes on to Verdi.
    EXPECT_EQ(stampate, (QStringList{"A4Pag4:Rossi Bo", "A4Pag4:Verdi Ugo"}));
    EXPECT_FALSE(m.StampaTuttaClasse);

    // A judgement window whose judgement is not saved prints nothing.
    stampate.clear();
    m.RstAlunni->edit();
    // A judgement of "*" makes printing from the judgement window refuse, with a message naming
    // `NomeAlunno`.
    m.RstAlunni->setValue("giudizio", "*");
    m.RstAlunni->update();
    m.NomeAlunno = "Verdi Ugo";
    print::StampaSchedaDaGiudizio(m);
    EXPECT_TRUE(stampate.isEmpty());
    EXPECT_EQ(dialogs->texts(), QStringList{"Non hai SALVATO il giudizio globale di Verdi Ugo"});
}

// What the program offers with the pages it has: every mode of the drawn pages for both kinds of
// term, the template pages of quadrimesters, the earlier sheets completed in modes 3 and 11, and
// the two-sided A3 card of modes 4, 11 (quadrimesters) and 12.
TEST_F(PrintWindow, ThePagesBuiltOfferTheirModes)
{
    const FimpostaSTAMPA &w = finestra();
    // One row per mode and side setting, with whether the mode is offered for quadrimesters and
    // for trimesters.
    struct Caso {
        int modo, lati;
        bool quadrimestri, trimestri;
    };
    const Caso casi[] = {
        {0, 0, true, true},  {1, 0, true, true},  {2, 0, true, true},  {3, 3, true, true},   {4, 3, true, true},
        {5, 0, true, true},  {6, 0, true, true},  {7, 0, true, true},  {8, 0, true, true},   {9, 0, true, true},
        {10, 0, true, true}, {11, 3, true, true}, {12, 3, true, true}, {13, 0, true, true}, {14, 0, true, true},
        {15, 0, true, true}, {4, 4, true, true},   {11, 4, true, false}, {12, 4, true, true},
    };
    for (const Caso &c : casi) {
        // Both term kinds are checked at term 2 against the pages registered by the fixture's
        // `SetUp`.
        EXPECT_EQ(print::ModalitaOfferta(w.Pagine, c.modo, c.lati, "QUADRIMESTRE", 2), c.quadrimestri) << c.modo;
        EXPECT_EQ(print::ModalitaOfferta(w.Pagine, c.modo, c.lati, "TRIMESTRE", 2), c.trimestri) << c.modo;
    }
}
