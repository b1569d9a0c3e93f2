/*
 * Fires the main window's menu items from code and checks what each handler leaves behind: the
 * messages it shows, the window it opens or hides, the fields it sets such as FlagModello,
 * FormatoA4Tabellone and RectoVerso, and whether it locks the top-level menus. Each test starts
 * the window through the DatiAvvio fixture with a class of pupils for a given term kind and
 * number. It places the pupil recordset with vaiA, fires an item with scegli, and then reads the
 * recorded dialogs. The recorder is cleared before each item, so its texts hold only that item's
 * messages. Queued answers and typed inputs are used up in the order the handler asks for them.
 * Windows opened by earlier items stay alive, so lasciaMenu or a window's own close button
 * re-enables the menus between cases.
 */
#include "documents/flibrone.h"
#include "exam/fammissione.h"
#include "documents/fcertificazione.h"
#include "documents/freligione.h"
#include "grades/fgrigliavoti.h"
#include "grades/fstampafoglio.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "libraries/data_grid.h"
#include "libraries/fobiettivi.h"
#include "libraries/grid_modifica_fles.h"
#include "libraries/grid_modifica_rig.h"
#include "main/favvio.h"
#include "main/main_fixture.h"
#include "main/password_frame.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "print/fimpostastampa.h"
#include "print/fmodalitastampa.h"
#include "transfer/fimportexport.h"
#include "shared/window_services.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

namespace {

// The direct SQL queries below read this table through db::quoteClassTable, so it has to be the
// table that holds the fixture's pupils.
const QString Classe = QStringLiteral("1A_2026_27_ScuolaDiRiserva");
// Expected refusal for final-term items under the four-month term kind; it is compared as the
// whole dialog text.
const QString SecondoQuadrimestre = QStringLiteral("Devi passare al SECONDO quadrimestre...");
// Expected refusal for final-term items under the three-month term kind.
const QString TerzoTrimestre = QStringLiteral("Devi passare al TERZO trimestre...");
// Both register certificate items show this same text under either term kind, instead of
// SecondoQuadrimestre or TerzoTrimestre.
const QString Librone =
    QStringLiteral("Il certificato per il librone può essere stampato solo nel 2° quadrimestre 0 3° trimestre.");

// Helpers shared by the menu handler tests, built on the DatiAvvio start-up fixture.
class MenuVoci : public DatiAvvio {
protected:
    // Chooses an item; like a button pressed from code, also one that cannot be chosen yet, so
    // that what its handler does so far can be seen.
    void scegli(Favvio &f, const QString &voce)
    {
        // In a void helper the assert only returns from scegli, but it stops the emit from running
        // on a null action. The signal is emitted directly because QAction::trigger does nothing
        // on a disabled action.
        ASSERT_NE(f.voceMenu(voce), nullptr) << voce.toStdString();
        emit f.voceMenu(voce)->triggered(false);
    }

    void vaiA(const QString &cognome)
    {
        // The loop stops only on a match, so the surname has to be among the rows of the current
        // recordset.
        for (m->RstAlunni->moveFirst(); m->RstAlunni->text("cognome") != cognome;)
            m->RstAlunni->moveNext();
    }

    // The windows the items opened let go of the menus, left open as they are.
    void lasciaMenu()
    {
        // AbilitaMenu is called once for each window that finestre() lists, so menus locked by any
        // of them come back while the windows stay open.
        for (QWidget *w : m->finestre())
            AbilitaMenu(*m, w);
    }

    // Only the top-level bar actions are checked, because the locks act on those; a disabled item
    // inside a submenu does not make this false.
    bool menuAbilitati(Favvio &f)
    {
        for (QAction *a : f.menuBar()->actions())
            if (!a->isEnabled())
                return false;
        return true;
    }
};

// In a term that is not yet final, every final-term item must refuse with exactly one message and
// change nothing.
TEST_F(MenuVoci, GatesRefuseOutsideTheFinalTermAndChangeNothing)
{
    Favvio &f = avviaConAlunni("QUADRIMESTRE", 1);
    const QStringList finali = {"giudizfinale", "mngiudizcolloqu", "mnAmmissione",  "mncertificazione",
                                "mnCertifA4",   "mnCertifA3",      "mnStampaVerbale", "tabA4",
                                "tabA3",        "mntabesameA4",    "mntabesameA3"};
    // Each tuple holds the term kind, the term number and the expected refusal, giving one
    // not-yet-final term for each kind.
    for (const auto &[trimQuad, termine, messaggio] :
         {std::tuple{"QUADRIMESTRE", 1, SecondoQuadrimestre}, std::tuple{"TRIMESTRE", 2, TerzoTrimestre}}) {
        m->TrimQuad = trimQuad;
        m->NrTriQua = qint16(termine);
        for (const QString &voce : finali) {
            dialogs->clear();
            // The flags start false, so a handler that set one before checking the term would fail
            // the check below.
            m->FlagModello = m->FormatoA4Tabellone = false;
            // The recordset is placed on Verdi so that the check below can tell whether the
            // refusal moved it.
            vaiA("Verdi");
            scegli(f, voce);
            EXPECT_EQ(dialogs->texts(), QStringList{messaggio}) << voce.toStdString();
            EXPECT_FALSE(m->FlagComune);
            EXPECT_FALSE(m->FlagModello || m->FormatoA4Tabellone) << voce.toStdString();
            EXPECT_EQ(m->RstAlunni->text("cognome"), "Verdi") << voce.toStdString();
            EXPECT_TRUE(f.isVisible());
        }
        // The register items check their own term condition and answer with Librone under both
        // kinds.
        for (const char *voce : {"libroneMin", "libroneMax"}) {
            dialogs->clear();
            m->FlagModello = false;
            scegli(f, voce);
            EXPECT_EQ(dialogs->texts(), QStringList{Librone});
            EXPECT_FALSE(m->FlagModello);
        }
    }
    // No refused item may have created the exam window as a side effect.
    EXPECT_EQ(m->finestraSeCreata<Fesame>(), nullptr);
}

// In the final trimester the board items write their paper format and leave the report card's
// sides setting untouched.
TEST_F(MenuVoci, FinalTermItemsSetTheirFormatsAndLeaveTheReportCardSides)
{
    Favvio &f = avviaConAlunni("TRIMESTRE", 3);
    struct Caso {
        const char *voce;
        bool formatoA4, modello;
    };
    for (const Caso &c : {Caso{"tabA4", true, false}, Caso{"tabA3", false, false}}) {
        dialogs->clear();
        // Both flags start at the opposite of the expected value, so a handler that wrote nothing
        // would fail.
        m->FormatoA4Tabellone = !c.formatoA4;
        m->FlagModello = !c.modello;
        // RectoVerso is set to a known value before each item, and the item must leave it exactly
        // as it was.
        m->RectoVerso = A4FronteRetro;
        scegli(f, c.voce);
        // The end-of-year board prints at once: here its template is missing, which it says.
        if (QString(c.voce).startsWith("tab"))
            EXPECT_TRUE(dialogs->texts().size() == 1 && dialogs->texts().first().contains("Tabellone")) << c.voce;
        else
            EXPECT_TRUE(dialogs->texts().isEmpty()) << c.voce << ": " << dialogs->texts().join('|').toStdString();
        // The board items are judged only by FormatoA4Tabellone: tabA4 gives true and tabA3 gives
        // false.
        if (QString(c.voce).startsWith("tab"))
            EXPECT_EQ(m->FormatoA4Tabellone, c.formatoA4) << c.voce;
        else
            EXPECT_EQ(m->FlagModello, c.modello) << c.voce;
        EXPECT_EQ(m->RectoVerso, A4FronteRetro) << c.voce;
    }
}

// The register certificate view replaces the main window and hands it back on cancel.
TEST_F(MenuVoci, RegisterCertificateItemsOpenTheirViewInPlaceOfTheMainWindow)
{
    Favvio &f = avviaConAlunni("TRIMESTRE", 3);
    // minimo picks the item: libroneMin must give FlagModello true and show Frame1, while
    // libroneMax shows Frame3 and List3 instead.
    for (const bool minimo : {true, false}) {
        scegli(f, minimo ? "libroneMin" : "libroneMax");
        fLIBRONE *w = m->finestraSeCreata<fLIBRONE>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(m->FlagModello, minimo);
        // isVisibleTo(w) tests the frame's own shown state within the view, independent of whether
        // the view itself is on screen.
        EXPECT_EQ(w->Frame1->isVisibleTo(w), minimo);
        EXPECT_EQ(w->Frame3->isVisibleTo(w), !minimo);
        EXPECT_EQ(w->List3->isVisibleTo(w), !minimo);
        // Cancel must hide the view, show the main window again and re-enable every top menu, or
        // the next pass would start from a locked bar.
        PremiPulsante(*w->CmdAnnulla);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(menuAbilitati(f));
    }

    // A term without rows opens nothing.
    dialogs->clear();
    // No rows have quadrimestre 9, so the recordset is empty and the item must stop at the
    // no-pupils message.
    m->RstAlunni = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe)
                                                   + " WHERE quadrimestre = 9");
    scegli(f, "libroneMin");
    EXPECT_EQ(dialogs->texts(), QStringList{"Nella classe non ci sono alunni per il periodo corrente."});
    // The window was created in the loop above, so finestra is used here instead of
    // finestraSeCreata; it must stay hidden.
    EXPECT_FALSE(m->finestra<fLIBRONE>().isVisible());
    EXPECT_TRUE(f.isVisible());
}

// The certificate of competences opens on the first pupil of the final term, with the menus usable;
// it keeps its own sides setting and leaves the report card's RectoVerso alone.
TEST_F(MenuVoci, CertificateItemsOpenTheCertificateWindowWithTheMenusUsable)
{
    // Caso holds the item, a queued answer (0 queues none), the questions expected, the expected
    // FlagModello and the expected LatiCertificato.
    Favvio &f = avviaConAlunni("TRIMESTRE", 3);
    struct Caso {
        const char *voce;
        int risposta;
        QStringList domande;
        bool formatoA4;
        qint16 lati;
    };
    const QString Domanda = QStringLiteral("Formato A3: disponi di una stampante recto/verso?");
    // The cases depend on their order. A3 answered Yes gives A3Duplex. A4 asks nothing and keeps
    // A3Duplex from the case before. mncertificazione sets A3FronteRetro, and A3 answered No also
    // gives A3FronteRetro.
    for (const Caso &c : {Caso{"mnCertifA3", ui::Yes, {Domanda}, false, A3Duplex},
                          Caso{"mnCertifA4", 0, {}, true, A3Duplex},
                          Caso{"mncertificazione", 0, {}, true, A3FronteRetro},
                          Caso{"mnCertifA3", ui::No, {Domanda}, false, A3FronteRetro}}) {
        dialogs->clear();
        if (c.risposta)
            dialogs->answer(c.risposta);
        m->RectoVerso = A4FronteRetro;
        // The recordset is placed on Verdi, but the window must move it to the first pupil,
        // Bianchi, and show that pupil's name.
        vaiA("Verdi");
        scegli(f, c.voce);
        EXPECT_EQ(dialogs->texts(), c.domande) << c.voce;
        FCertificazione *w = m->finestraSeCreata<FCertificazione>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << c.voce;
        EXPECT_EQ(w->LabAlun->text(), "Bianchi Anna") << c.voce;
        EXPECT_EQ(m->RstAlunni->text("cognome"), "Bianchi") << c.voce;
        EXPECT_EQ(m->FlagModello, c.formatoA4) << c.voce;
        EXPECT_EQ(w->LatiCertificato, c.lati) << c.voce;
        // The certificate keeps its sides in LatiCertificato, so the report card's RectoVerso must
        // still hold the value set above.
        EXPECT_EQ(m->RectoVerso, A4FronteRetro) << c.voce;
        EXPECT_TRUE(menuAbilitati(f)) << c.voce;
        EXPECT_TRUE(f.isVisible()) << c.voce;
    }
    PremiPulsante(*m->finestra<FCertificazione>().CmdAnnulla);
    EXPECT_FALSE(m->finestra<FCertificazione>().isVisible());
    EXPECT_EQ(m->RectoVerso, A4FronteRetro);
}

// The exam minutes item rewinds to the first pupil and fills the orientation field of the current
// term's rows.
TEST_F(MenuVoci, ExamMinutesFillTheOrientationAdviceAndStartFromTheFirstPupil)
{
    Favvio &f = avviaConAlunni();
    vaiA("Verdi");
    // NomeAlunno is set to the pupil the recordset is on, so the check below shows that the
    // handler rewrote it for Bianchi.
    m->NomeAlunno = "Verdi Anna";
    scegli(f, "mnStampaVerbale");
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Bianchi");
    EXPECT_EQ(m->NomeAlunno, "Bianchi Anna");
    EXPECT_TRUE(f.Label2->text().endsWith("Alunno: Bianchi Anna"));
    // Verdi's two rows come out in term order. The earlier row keeps a null nomeopz5 and the later
    // row, of term 2 (the default start, as the dates test shows), gets "*".
    const Rst verdi = m->DBValutazioni->openRecordset(
        "SELECT nomeopz5 FROM " + db::quoteClassTable(Classe) + " WHERE cognome = 'Verdi' ORDER BY quadrimestre");
    EXPECT_TRUE(verdi->value(0).isNull());
    verdi->moveNext();
    EXPECT_EQ(verdi->text("nomeopz5"), "*");
}

// Each item that opens a shared window must record in that window the purpose the item stands for.
TEST_F(MenuVoci, ItemsTellTheirWindowWhatToDo)
{
    Favvio &f = avviaConAlunni();
    // Each pair holds an item and the purpose string that its window must report after the item is
    // chosen.
    const QList<QPair<QString, QString>> casi = {
        {"mnSche", "Scheda"},          {"mnPosGiudizio", "OpzioGlobale"}, {"mnPosVerbale", "OpzioVerbale"},
        {"mnprimapag", "PrimaPagina"}, {"mnModalità", "Modalità"},        {"mnValRel", "Religione"},
        {"mnstampaREL", "Religione"},  {"mnstgiuorienta", "Orienta"},     {"mnDiploma", "diploma"},
        {"mnimpostanonsissi", "impostaNONsissi"}, {"mnexportDescritt", "descrittoriOUT"},
        {"mnIMPORTdescrittori", "descrittoriIN"}, {"mnExpObiett", "obiettiviOUT"},
        {"mnIportObiet", "obiettiviIN"}};
    // The purpose the window the item shows was opened for.
    const QStringList stampa = {"mnSche", "mnPosGiudizio", "mnPosVerbale", "mnprimapag"};
    const QStringList religione = {"mnValRel", "mnstampaREL", "mnstgiuorienta", "mnDiploma"};
    // Reads the purpose from the window that serves the item. mnModalità is judged only by whether
    // its window is visible, the print options by FimpostaSTAMPA::scopo, the religion group by
    // FReligione::modo, and every other item by FImportExport::scopo.
    const auto scopo = [&](const QString &voce) -> QString {
        if (voce == "mnModalità")
            return m->finestra<FMODALITAstampa>().isVisible() ? QStringLiteral("Modalità") : QString();
        if (stampa.contains(voce))
            return m->finestra<FimpostaSTAMPA>().scopo();
        if (religione.contains(voce))
            return m->finestra<FReligione>().modo();
        return m->finestra<FImportExport>().scopo();
    };
    for (const auto &[voce, chiamata] : casi) {
        dialogs->clear();
        vaiA("Rossi");
        scegli(f, voce);
        EXPECT_EQ(scopo(voce), chiamata) << voce.toStdString();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << voce.toStdString();
        // The print windows and the religion, orientation and diploma window lock the main menus
        // until their "Menù".
        const bool finestraStampa = QStringList{"mnSche", "mnPosGiudizio", "mnPosVerbale", "mnprimapag", "mnModalità"}.contains(voce);
        const bool religione = chiamata == "Religione" || chiamata == "Orienta" || chiamata == "diploma";
        EXPECT_EQ(menuAbilitati(f), !finestraStampa && !religione) << voce.toStdString();
        // The menus are re-enabled so the next case measures only the lock of its own item.
        lasciaMenu();
    }
    // The religion, orientation and diploma window starts from the first pupil.
    vaiA("Rossi");
    // mnDiploma must rewind to Bianchi even though the recordset was placed on Rossi.
    scegli(f, "mnDiploma");
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Bianchi");

    // The report card writes "Da scrivere..." into a missing judgement at once, and only then.
    vaiA("Rossi");
    scegli(f, "mnSche");
    EXPECT_EQ(m->RstAlunni->text("giudizio"), "Da scrivere...");
    // The real judgement is written through the recordset, so the second mnSche finds a stored
    // value and must keep it.
    m->RstAlunni->edit();
    m->RstAlunni->setValue("giudizio", "Buono.");
    m->RstAlunni->update();
    scegli(f, "mnSche");
    EXPECT_EQ(m->RstAlunni->text("giudizio"), "Buono.");
}

// Class imports are refused outside the first term; export and import of this program's own files
// warn first and still open.
TEST_F(MenuVoci, TransfersWarnAndImportsFromOfficeListsNeedTheFirstTerm)
{
    Favvio &f = avviaConAlunni();
    FImportExport &scambio = m->finestra<FImportExport>();
    // avviaConAlunni() starts in term 2, so both imports must refuse with the same message and
    // leave the transfer window hidden.
    for (const char *voce : {"mnimportatuttosissi", "mnimportnonsissi"}) {
        dialogs->clear();
        scegli(f, voce);
        EXPECT_EQ(dialogs->texts(), QStringList{"Per importare classi bisogna passare al PRIMO tri\\quadrimestre"});
        EXPECT_FALSE(scambio.isVisible());
    }
    // Once the term is 1, each import item opens the transfer window with its own purpose.
    m->NrTriQua = 1;
    scegli(f, "mnimportatuttosissi");
    EXPECT_EQ(scambio.scopo(), "tuttosissi");
    scegli(f, "mnimportnonsissi");
    EXPECT_EQ(scambio.scopo(), "NONsissi");

    dialogs->clear();
    scegli(f, "mnexport");
    ASSERT_EQ(dialogs->texts().size(), 1);
    // The export warning is one dialog whose text is four newline-separated lines; only the first
    // and last lines are checked, and after it the window's purpose is still set.
    const QStringList esporta = dialogs->texts()[0].split('\n');
    ASSERT_EQ(esporta.size(), 4);
    EXPECT_TRUE(esporta[0].endsWith("OCCORRE che su tutti i PC sui quali si lavora con Zezezavo:"));
    EXPECT_EQ(esporta[3],
              "- siano impostati stesso NUMERO e stessi NOMI delle DISCIPLINE (in particolare quelle opzionali).");
    EXPECT_EQ(scambio.scopo(), "esporta");

    dialogs->clear();
    scegli(f, "mnIMPORT");
    ASSERT_EQ(dialogs->texts().size(), 1);
    const QStringList importa = dialogs->texts()[0].split('\n');
    ASSERT_EQ(importa.size(), 6);
    EXPECT_EQ(importa[4], "");
    EXPECT_TRUE(importa[5].startsWith("Se non si è sicuri di ciò"));
    EXPECT_EQ(scambio.scopo(), "importa");
}

// The minutes item for written tests asks a Yes/No/Cancel question, stores the answer in Risposta
// and sets FlagComune from it.
TEST_F(MenuVoci, WrittenTestsMinutesAskForADuplexPrinter)
{
    Favvio &f = avviaConAlunni("QUADRIMESTRE", 1); // no term gate
    for (const auto &[risposta, atteso] :
         {std::pair{int(ui::Yes), true}, std::pair{int(ui::No), false}, std::pair{int(ui::Cancel), false}}) {
        dialogs->clear();
        // For Yes and No, FlagComune starts at the opposite of the expected value, so the answer
        // itself must write it. For Cancel it starts false and must stay false.
        m->FlagComune = risposta == ui::Cancel ? false : !atteso;
        dialogs->answer(risposta);
        scegli(f, "mnverbesamepscritte");
        // Then the minutes print; here the templates are missing, and the run's end says so. On a
        // one-sided printer the first side did not come out, so the sheet is not asked back.
        ASSERT_EQ(dialogs->shown().size(), risposta == ui::Cancel ? 1 : 2);
        EXPECT_EQ(dialogs->shown()[0].text, "Potrai stmpare solo in formato A3. Disponi di una stampante recto\\verso?");
        EXPECT_EQ(dialogs->shown()[0].buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(dialogs->shown().last().text.contains("La prima facciata del foglio non è stata stampata per intero: per "
                                                        "questo non è stato chiesto di rimettere il foglio nel "
                                                        "cassetto, e l'altra facciata non è stata stampata."),
                  risposta == ui::No);
        EXPECT_EQ(m->Risposta, risposta);
        EXPECT_EQ(m->FlagComune, atteso);
    }
}

// The admission item opens its window in save mode on the first pupil. The board item asks for the
// president and the date before printing.
TEST_F(MenuVoci, ExamItemsOpenTheAdmissionWindowOrPrintTheBoard)
{
    Favvio &f = avviaConAlunni("TRIMESTRE", 3);
    vaiA("Verdi");
    scegli(f, "mnAmmissione");
    EXPECT_TRUE(dialogs->texts().isEmpty());
    FAmmissione *w = m->finestraSeCreata<FAmmissione>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->CmdSALVA->isVisible());
    EXPECT_FALSE(w->CmdTorna->isVisible());
    // The window opens on Bianchi even though the recordset was placed on Verdi, and its own
    // recordset is on term 3.
    EXPECT_EQ(w->Label3->text(), "Bianchi Anna");
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Bianchi");
    EXPECT_EQ(w->RstAmmissione->text("quadrimestre"), "3");
    // The minutes item reuses the same admission window and must hide its save button.
    scegli(f, "mnStampaVerbale");
    EXPECT_FALSE(w->CmdSALVA->isVisible());

    dialogs->clear();
    // The two typed inputs answer the president prompt and then the date prompt. The empty date
    // raises no date error, and the run goes on to the missing-template message.
    dialogs->type("Prof. Neri");
    dialogs->type("");
    scegli(f, "mntabesameA3");
    EXPECT_EQ(dialogs->texts(), QStringList({"Scrivi il titolo, il cognome ed il nome del Presidente della commissione d'esame.",
                                             "Immettere la data dell'esame nel seguente formato: gg mm aaaa",
                                             "Manca il modello di stampa TabelloneesameA3.doc nella cartella " + dati
                                                 + ".\nNon è stato stampato nulla."}));
    EXPECT_EQ(w->PresidenteCommissione, "Prof. Neri");
    // mntabesameA3 is the A3 board, so FormatoA4Tabellone must be left false.
    EXPECT_FALSE(m->FormatoA4Tabellone);
}

// Each date item asks until it gets a valid gg mm aaaa date, writes it into every row of the
// current term and leaves the pupil in place.
TEST_F(MenuVoci, DatesGoIntoEveryRowOfTheTermAndKeepThePupil)
{
    Favvio &f = avviaConAlunni();
    for (const auto &[voce, campo, titolo] :
         {std::tuple{"mndatascrut", "data", "DATA"}, std::tuple{"mndataesame", "dataesame", "DATA esame"}}) {
        dialogs->clear();
        vaiA("Rossi");
        // "31 02 2010" is not a real date, so the handler shows the error and asks again. "12 06
        // 2010" is then accepted as 12 June 2010, which makes three dialogs.
        dialogs->type("31 02 2010");
        dialogs->type("12 06 2010");
        scegli(f, voce);
        ASSERT_EQ(dialogs->shown().size(), 3);
        EXPECT_EQ(dialogs->shown()[0].title, titolo);
        EXPECT_EQ(dialogs->shown()[1].text, "Il dato immesso non corrisponde ad una data corretta");
        EXPECT_EQ(dialogs->shown()[2].kind, "input");
        EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");
        const Rst righe = m->DBValutazioni->openRecordset(
            QStringLiteral("SELECT quadrimestre, %1 FROM %2").arg(campo, db::quoteClassTable(Classe)));
        // Rows of term 2, the current term, must hold 2010-06-12 in the chosen field, and rows of
        // other terms a null date.
        for (righe->moveFirst(); !righe->eof(); righe->moveNext())
            EXPECT_EQ(righe->value(1).toDate(), righe->value(0).toInt() == 2 ? QDate(2010, 6, 12) : QDate()) << voce;
    }
}

// From the first term on the subject editor opens silently; in term 3 it first warns that subjects
// can no longer be changed.
TEST_F(MenuVoci, SubjectRowsWarnAfterTheFirstTerm)
{
    Favvio &f = avviaConAlunni("TRIMESTRE", 3);
    scegli(f, "mndiscipline2");
    EXPECT_EQ(dialogs->texts(), QStringList{"Attenzione: siamo nel 3T/Q: NON è possibile modificare il numero, il "
                                            "nome e l'ordine delle discipline..."});
    dialogs->clear();
    m->NrTriQua = 1;
    scegli(f, "mndiscipline2");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// With an empty recordset, every item that works on a pupil must stop at the same no-pupils
// message.
TEST_F(MenuVoci, ItemsNeedAPupilInTheTerm)
{
    Favvio &f = avviaConAlunni();
    m->RstAlunni = m->DBValutazioni->openRecordset("SELECT * FROM " + db::quoteClassTable(Classe) + " WHERE quadrimestre = 9");
    for (const char *voce : {"mnRL1M1", "mnFL1M1", "mndiscipline", "mngiudiziorient", "giudizfinale", "mnAttestato",
                             "mnSche", "mnStampaVerbale", "mndatascrut", "mndataesame"}) {
        dialogs->clear();
        scegli(f, voce);
        EXPECT_EQ(dialogs->texts(), QStringList{"Nella classe non ci sono alunni per il periodo corrente."}) << voce;
    }
}

// Help, version, signature and exit items, with page opening replaced by a recorder.
TEST_F(MenuVoci, HelpVersionSignatureAndExit)
{
    Favvio &f = avviaConAlunni();
    QList<QUrl> aperte;
    bool riesce = true;
    // apriPagina is replaced so the help opens nothing real; it records each URL and reports
    // success or failure as riesce says.
    f.apriPagina = [&](const QUrl &url) {
        aperte << url;
        return riesce;
    };
    const QString guida = QDir(dati).filePath("guida.htm");

    scegli(f, "mnguida");
    // Without guida.htm in the data folder, nothing is passed to apriPagina and the error message
    // names the expected path.
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_EQ(dialogs->texts(), QStringList{"Non è stato possibile aprire la guida " + guida + "."});
    ASSERT_TRUE(QFile::copy(SCHEDE_SOURCE_DIR "/data/perschedafine/guida.htm", guida));
    dialogs->clear();
    scegli(f, "mnguida");
    EXPECT_EQ(aperte, QList<QUrl>{QUrl::fromLocalFile(guida)});
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // Even with the file present, a failed open must give the same message as a missing file.
    riesce = false;
    scegli(f, "mnguida");
    EXPECT_EQ(dialogs->texts(), QStringList{"Non è stato possibile aprire la guida " + guida + "."});

    dialogs->clear();
    scegli(f, "mnVers");
    EXPECT_EQ(dialogs->texts(), QStringList{"Versione 1.2.7"});

    dialogs->clear();
    scegli(f, "mnFirma");
    ASSERT_EQ(dialogs->texts().size(), 1);
    // The signature text is nine lines; the last one is empty, so the text ends with a newline.
    const QStringList righe = dialogs->texts()[0].split('\n');
    ASSERT_EQ(righe.size(), 9);
    EXPECT_TRUE(righe[0].endsWith("agli attestati. Per poter inserire le firme nei documenti, bisogna:"));
    EXPECT_TRUE(righe[2].endsWith("Salvare la nuova immagine nella cartella " + dati + "."));
    EXPECT_EQ(righe[8], "");

    dialogs->clear();
    // Answering No to the exit question must leave the school database open.
    dialogs->answer(ui::No);
    scegli(f, "msEsco");
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi chiudere l'applicazione?"});
    EXPECT_TRUE(m->DBScuola->isOpen());
}

// The grade sheet items show the sheet window, and the orientation advice item warns only outside
// the third year of the lower secondary school.
TEST_F(MenuVoci, GradeSheetItemsShowTheSheet)
{
    Favvio &f = avviaConAlunni();
    for (const char *voce : {"mndiscipline", "mnAttestato"}) {
        // The sheet is hidden first, so the visibility check proves that this item showed it.
        m->finestra<FStampaFoglio>().hide();
        scegli(f, voce);
        EXPECT_TRUE(m->finestra<FStampaFoglio>().isVisible()) << voce;
        EXPECT_TRUE(menuAbilitati(f));
    }

    // The orientation advice warns outside the third class of the lower secondary school, and
    // stores "*" for a pupil without advice.
    struct Caso {
        const char *grado;
        qint16 anno;
        bool avviso;
    };
    // Only the lower secondary school's year 3 goes without the warning; the primary school's year
    // 3 and the lower secondary school's year 2 both warn.
    for (const Caso &c : {Caso{"Scuola Primaria", 3, true}, Caso{"Scuola Secondaria di I grado", 2, true},
                          Caso{"Scuola Secondaria di I grado", 3, false}}) {
        dialogs->clear();
        m->GradoScuola = c.grado;
        m->AnnoCorso = c.anno;
        scegli(f, "mngiudiziorient");
        EXPECT_EQ(dialogs->texts().contains("...però, non è una classe terza della Secondaria di I grado..."), c.avviso)
            << c.grado << ' ' << c.anno;
        const FStampaFoglio &foglio = m->finestra<FStampaFoglio>();
        EXPECT_TRUE(foglio.isVisible());
        // In advice mode the sheet shows Frame1 and hides its print button; the current pupil's
        // nomeopz5 becomes "*".
        EXPECT_TRUE(foglio.Frame1->isVisible());
        EXPECT_FALSE(foglio.CMDSTAMPA->isVisible());
        EXPECT_EQ(m->RstAlunni->text("nomeopz5"), "*");
    }
}

// Both grid items lock the top menus until the grid's CmdTorno is pressed.
TEST_F(MenuVoci, GradeGridLocksTheMenus)
{
    Favvio &f = avviaConAlunni();
    for (const char *voce : {"mngrigliadisc", "mnGrigliaVoti"}) {
        scegli(f, voce);
        FGrigliaVoti &griglia = m->finestra<FGrigliaVoti>();
        EXPECT_TRUE(griglia.isVisible());
        EXPECT_FALSE(menuAbilitati(f)) << voce;
        PremiPulsante(*griglia.CmdTorno);
        EXPECT_TRUE(menuAbilitati(f)) << voce;
        EXPECT_TRUE(f.isVisible());
    }
}

// Within each group of judgement models only the last choice keeps its check mark, and each group
// drives its own window.
TEST_F(MenuVoci, JudgementModelsKeepOneCheckMarkPerGroup)
{
    Favvio &f = avviaConAlunni();
    const auto segnate = [&] {
        QStringList voci;
        for (const char *voce : {"mnRL1M1", "mnRL1M2", "mnRL1M3", "mnRL2M1", "mnRL2M2", "mnRL2M3", "mnFL1M1",
                                 "mnFL1M2", "mnFL1M3"})
            if (f.voceMenu(voce)->isChecked())
                voci << voce;
        return voci;
    };
    // After mnRL1M3 and then mnRL2M1, only mnRL2M1 is checked, and the rigid window opens on
    // Bianchi with ModoFinestra 4 and AreaFinestra 0.
    f.voceMenu("mnRL1M3")->trigger();
    f.voceMenu("mnRL2M1")->trigger();
    EXPECT_EQ(segnate(), QStringList{"mnRL2M1"});
    EXPECT_EQ(m->finestra<FschedaRIGID>().ModoFinestra, 4);
    EXPECT_EQ(m->finestra<FschedaRIGID>().AreaFinestra, 0);
    EXPECT_EQ(m->finestra<FschedaRIGID>().Label2->text(), "Bianchi Anna");
    EXPECT_TRUE(m->finestra<FschedaRIGID>().isVisible());
    EXPECT_TRUE(menuAbilitati(f));

    // trigger() toggles a checkable action, so two triggers would normally clear it. The expected
    // result shows the handler keeps the chosen item checked, while the rigid group's mark and
    // mode stay as they were.
    f.voceMenu("mnFL1M2")->trigger();
    f.voceMenu("mnFL1M2")->trigger();
    EXPECT_EQ(segnate(), (QStringList{"mnRL2M1", "mnFL1M2"}));
    EXPECT_EQ(m->finestra<Fscheda2>().ModoFinestra, 2);
    EXPECT_EQ(m->finestra<FschedaRIGID>().ModoFinestra, 4);
    EXPECT_TRUE(m->finestra<Fscheda2>().isVisible());
    EXPECT_TRUE(menuAbilitati(f));
}

// The two exam items hide the main window and open the exam window in opposite modes; its Command2
// brings the main window back.
TEST_F(MenuVoci, ExamJudgementsHideTheMainWindow)
{
    Favvio &f = avviaConAlunni();
    vaiA("Rossi");
    f.voceMenu("giudizfinale")->trigger();
    Fesame &esame = m->finestra<Fesame>();
    EXPECT_TRUE(esame.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(esame.GiudizioFinale());
    EXPECT_EQ(esame.Command4->text(), "Formulo giudizio colloquio");
    // The final judgement leaves the class on its pupil; the exam window walks its own rows.
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Rossi");

    // The exam window is hidden and the main window shown by hand, so the second item starts as if
    // chosen from the main window.
    m->finestra<Fesame>().hide();
    f.show();
    // The interview judgement, unlike the final one, rewinds the class to Bianchi and updates the
    // pupil label on the main window.
    f.voceMenu("mngiudizcolloqu")->trigger();
    EXPECT_FALSE(esame.GiudizioFinale());
    EXPECT_EQ(esame.Command4->text(), "Formulo giudizio finale");
    EXPECT_EQ(m->RstAlunni->text("cognome"), "Bianchi");
    EXPECT_TRUE(f.Label2->text().endsWith("Alunno: Bianchi Anna"));
    EXPECT_FALSE(f.isVisible());
    PremiPulsante(*esame.Command2);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(menuAbilitati(f));
}

// The descriptor and objective editors leave the menus usable, and only their print items lock
// them.
TEST_F(MenuVoci, LibraryEditorsLockTheMenusOnlyToPrint)
{
    Favvio &f = avviaConAlunni();
    struct Caso {
        const char *voce;
        bool blocca;
    };
    for (const Caso &c : {Caso{"mnNewRigid", false}, Caso{"mnColloquioagg", false}, Caso{"mnfinaleagg", false},
                          Caso{"mnNewFlessibile", false}, Caso{"obinscheda", false}, Caso{"mnSTdescritRig", true},
                          Caso{"mnstampadescritesame", true}, Caso{"mnSTdescritFles", true}}) {
        // Menus left locked by the previous case are released first, so each case measures only
        // its own lock.
        lasciaMenu();
        f.voceMenu(c.voce)->trigger();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << c.voce << ": " << dialogs->texts().join('|').toStdString();
        EXPECT_EQ(menuAbilitati(f), !c.blocca) << c.voce;
    }
    EXPECT_TRUE(m->finestra<GridModificaRig>().isVisible());
    EXPECT_TRUE(m->finestra<GridModificaFLES>().isVisible());
    EXPECT_TRUE(m->finestra<FObiettivi>().isVisible());
}

// The objectives item opens the list of the current class's year: a primary first class the
// first-class list, which its report card prints.
TEST_F(MenuVoci, ObjectivesOpenOnTheListOfTheClassYear)
{
    // Expected Livello values: primary year 1 gives 0, years 2 and 3 give 1, year 5 gives 2; lower
    // secondary year 1 gives 3 and year 3 gives 4.
    Favvio &f = avviaConAlunni();
    const struct {
        const char *grado;
        int anno;
        int livello;
    } casi[] = {{"Scuola Primaria", 1, 0}, {"Scuola Primaria", 2, 1}, {"Scuola Primaria", 3, 1},
                {"Scuola Primaria", 5, 2}, {"Scuola Secondaria di I grado", 1, 3},
                {"Scuola Secondaria di I grado", 3, 4}};
    FObiettivi &w = m->finestra<FObiettivi>();
    for (const auto &c : casi) {
        m->GradoScuola = c.grado;
        m->AnnoCorso = qint16(c.anno);
        f.voceMenu("obinscheda")->trigger();
        EXPECT_EQ(w.Livello, c.livello) << c.grado << " " << c.anno;
        // The grid is hidden only at level 0, the primary first-class list.
        EXPECT_EQ(w.DataGrid1->isVisibleTo(&w), c.livello != 0) << c.grado << " " << c.anno;
        w.Label2_Click(); // open, it would only come to the front
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
}

} // namespace
