/*
 * Drives the rigid judgement window over a three-area phrase table for mode 1. Clicking a phrase
 * in List1, or its number in List2, appends the area's opening words (once) and the phrase to
 * RTextB1. With the automatic advance on, each click also moves to the next area. Cmdcancfrase
 * undoes only the last insertion. The "SALVO" button (cmdmaiuscole) turns each "#" into the
 * pupil's ending and stores the text in his "giudizio" row. Other tests cover moving between
 * pupils, copy and paste, broken tables, failed saves and the admission hand-over, with dialogs
 * recording every message shown.
 */
#include "common/write_failures.h"
#include "judgement_fixtures.h"
#include "judgements/fschedarigid.h"
#include "judgements/judgement_box.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace giudizi;

namespace {

// Main-window stub that ignores menu and status-bar calls. Registering it lets "Menù" show a real
// widget, whose visibility the tests then read.
struct PrincipaleFinta : QWidget, FinestraPrincipale {
    void abilitaMenuPrincipali(bool) override {}
    void scriviBarraStato(const QString &) override {}
};

// Each row of the fixture table is area, order, title, opening words and phrase. Title and opening
// words are given only on order 0. Areas 1, 2 and 3 hold two, two and five phrases.
class RigidWindow : public JudgementTest {
protected:
    RigidWindow()
    {
        // The area titles fill List3, and the opening words of the selected area show in
        // LabINIZIO.
        creaTabellaIndicatori(*m.DBIndicatori, "classeAq1",
                              {{1, 0, "Inserimento", "L'alunn#", "si è inserit# bene."},
                               {1, 1, {}, {}, "fatica a inserirsi."},
                               {2, 0, "Impegno", {}, "lavora con impegno."},
                               {2, 1, {}, {}, "è poco attent#."},
                               {3, 0, "Profitto", "Nel profitto è", "ottimo."},
                               {3, 1, {}, {}, "buono."},
                               {3, 2, {}, {}, "sufficiente."},
                               {3, 3, {}, {}, "scarso."},
                               {3, 4, {}, {}, "nullo."}});
    }

    FschedaRIGID &apri(qint16 modo = 1) { return apriRigida(modo); }

    // Reads the composed text as it stands in the window, before any save has replaced the "#"
    // endings.
    QString testo() { return m.finestra<FschedaRIGID>().RTextB1->toPlainText(); }
};

TEST_F(RigidWindow, ClicksComposeTheJudgementAreaByAreaAndTheSaveWritesTheEndings)
{
    FschedaRIGID &f = apri();
    EXPECT_EQ(righe(f.List3), QStringList({"Inserimento", "Impegno", "Profitto"}));
    EXPECT_EQ(righe(f.List1), QStringList({"si è inserit# bene.", "fatica a inserirsi."}));
    EXPECT_EQ(righe(f.List2), QStringList({"0", "1"}));
    EXPECT_EQ(f.LabINIZIO->text(), "L'alunn#");
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());
    EXPECT_FALSE(f.CmdAMMISS->isVisible());
    EXPECT_TRUE(f.cmdStampaFoglio->isEnabled());
    EXPECT_TRUE(f.CMDSTAMPA->isEnabled()); // the site's print mode prints with the Word pages

    // The first click uses area 0's opening words, so LabINIZIO empties and the advance moves to
    // area 1.
    cliccaRiga(f.List1, 0);
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. ");
    EXPECT_EQ(f.AreaFinestra, 1);
    EXPECT_EQ(f.List3->currentRow(), 1);
    EXPECT_TRUE(f.LabINIZIO->text().isEmpty());
    EXPECT_TRUE(f.Cmdcancfrase->isEnabled());
    // Area 1's second phrase is "è poco attent#."; the advance then offers area 2 with its own
    // opening words.
    cliccaRiga(f.List1, 1);
    EXPECT_EQ(f.AreaFinestra, 2);
    EXPECT_EQ(f.LabINIZIO->text(), "Nel profitto è");
    // The number 1 stands for the second phrase; in the last area the advance goes back to the
    // first area and closes the phrase lists.
    cliccaRiga(f.List2, 1);
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. è poco attent#. Nel profitto è buono. ");
    // The advance wraps from area 2 back to area 0 and disables both lists, so the click below
    // adds nothing.
    EXPECT_EQ(f.AreaFinestra, 0);
    EXPECT_EQ(righe(f.List1).first(), "si è inserit# bene.");
    EXPECT_FALSE(f.List1->isEnabled());
    EXPECT_FALSE(f.List2->isEnabled());
    cliccaRiga(f.List1, 0);
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. è poco attent#. Nel profitto è buono. ");

    // Undo after the advance went past the last area brings the last area back.
    f.Cmdcancfrase->click();
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. è poco attent#. ");
    EXPECT_EQ(f.AreaFinestra, 2);
    EXPECT_EQ(f.LabINIZIO->text(), "Nel profitto è");
    EXPECT_TRUE(f.List1->isEnabled());
    // Only one level of undo: the button turns off once it has been used.
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());
    cliccaRiga(f.List2, 4);
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. è poco attent#. Nel profitto è nullo. ");

    f.cmdmaiuscole->click();
    // Bianchi is male, so every "#" becomes "o"; the stored row holds exactly the shown text.
    EXPECT_EQ(testo(), "L'alunno si è inserito bene. è poco attento. Nel profitto è nullo. ");
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), testo());
    // Only the term-1 row is written; term 2 keeps its "*".
    EXPECT_EQ(valore("Bianchi", 2, "giudizio").toString(), "*");
    EXPECT_FALSE(f.List1->isEnabled());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(RigidWindow, WithoutTheAdvanceTheOpeningWordsGoInOnceAndUndoDoesNotRepeatThem)
{
    FschedaRIGID &f = apri();
    // With the advance off, the button offers to adopt it again, and the area stays fixed after
    // each click.
    f.CmdAvanzamento->click();
    EXPECT_EQ(f.CmdAvanzamento->text(), "ADOTTA avanzamento automatico");
    EXPECT_EQ(f.Avanzamento, "no");
    cliccaRiga(f.List1, 0);
    cliccaRiga(f.List1, 1);
    // The opening words "L'alunn#" go in only before the first phrase of the area.
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. fatica a inserirsi. ");
    EXPECT_EQ(f.AreaFinestra, 0);

    f.Cmdcancfrase->click();
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. ");
    // The second phrase carried no opening words, so undoing it offers none again.
    EXPECT_TRUE(f.LabINIZIO->text().isEmpty());
    f.Cmdcancfrase->click(); // disabled: one level only
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. ");
    cliccaRiga(f.List1, 1);
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. fatica a inserirsi. ");

    // Undo of the first phrase takes its opening words too and offers them again.
    f.MostraGiudizio("");
    cliccaRiga(f.List3, 0);
    cliccaRiga(f.List1, 0);
    f.Cmdcancfrase->click();
    EXPECT_EQ(testo(), "");
    EXPECT_EQ(f.LabINIZIO->text(), "L'alunn#");
    // An empty area's opening words: none.
    cliccaRiga(f.List3, 1);
    EXPECT_TRUE(f.LabINIZIO->text().isEmpty());
    cliccaRiga(f.List1, 0);
    EXPECT_EQ(testo(), "lavora con impegno. ");

    f.CmdAvanzamento->click();
    EXPECT_EQ(f.Avanzamento, "si");
    EXPECT_EQ(f.CmdAvanzamento->text(), "ANNULLA avanzamento automatico");
}

TEST_F(RigidWindow, MovingSavesFirstAndEachPupilKeepsHisJudgementWithHisEndings)
{
    FschedaRIGID &f = apri();
    cliccaRiga(f.List1, 0);
    // Moving on saves Bianchi with male endings first, then loads Rossi, a girl. Her stored "*"
    // shows as an empty text.
    f.CmdSucc->click();
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "L'alunno si è inserito bene. ");
    EXPECT_EQ(f.Label2->text(), "Rossi Anna");
    EXPECT_EQ(m.SessoAlunno, "F");
    EXPECT_EQ(testo(), "");
    EXPECT_EQ(f.AreaFinestra, 0);
    // The new pupil starts again from area 0 with the lists enabled.
    EXPECT_TRUE(f.List1->isEnabled());

    cliccaRiga(f.List1, 0);
    f.CmdPrec->click();
    EXPECT_EQ(valore("Rossi", 1, "giudizio").toString(), "L'alunna si è inserita bene. ");
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");
    // Back on Bianchi, his saved text is reloaded with its endings already applied.
    EXPECT_EQ(testo(), "L'alunno si è inserito bene. ");

    // At the first pupil, "Prec" only reports it and stays where it is.
    f.CmdPrec->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Questo è il primo"});
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");

    f.CmdUlt->click();
    EXPECT_EQ(f.Label2->text(), "Verdi Carla");
    // An empty text saved on a move is stored as "*".
    f.RTextB1->setPlainText("");
    f.CmdSucc->click();
    EXPECT_EQ(dialogs->texts().last(), "Questo è l'ultimo");
    EXPECT_EQ(f.Label2->text(), "Verdi Carla");
    EXPECT_EQ(valore("Verdi", 1, "giudizio").toString(), "*");
    EXPECT_EQ(testo(), "");

    f.CmdPrim->click();
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");
    EXPECT_EQ(testo(), "L'alunno si è inserito bene. ");
}

TEST_F(RigidWindow, UndoNeverTouchesAnotherPupilsOrAPastedOrHandEditedText)
{
    scrivi("Rossi", 1, "giudizio", "Molto brava e sempre diligente nel lavoro.");
    FschedaRIGID &f = apri();
    cliccaRiga(f.List1, 0);
    // Undo never reaches across pupils: after the move, it is off and leaves Rossi's stored text
    // as it is.
    f.CmdSucc->click();
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), "Molto brava e sempre diligente nel lavoro.");

    f.CmdAvanzamento->click();
    cliccaRiga(f.List1, 0);
    QGuiApplication::clipboard()->setText("Testo incollato.");
    // Pasting replaces the whole text with the clipboard and turns undo off.
    f.Command3->click();
    EXPECT_EQ(testo(), "Testo incollato.");
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), "Testo incollato.");

    cliccaRiga(f.List1, 1);
    EXPECT_TRUE(f.Cmdcancfrase->isEnabled());
    f.RTextB1->moveCursor(QTextCursor::Start);
    // Typing by hand into the editor also turns undo off, so the phrase inserted above stays in
    // the text.
    QTest::keyClicks(f.RTextB1, "X");
    EXPECT_FALSE(f.Cmdcancfrase->isEnabled());
    PremiPulsante(*f.Cmdcancfrase);
    EXPECT_EQ(testo(), "XTesto incollato.fatica a inserirsi. ");

    // The save's endings keep the insertion in place: it can still be undone.
    f.MostraGiudizio("Bene, ");
    cliccaRiga(f.List1, 1);
    cliccaRiga(f.List3, 1);
    cliccaRiga(f.List1, 1);
    f.cmdmaiuscole->click();
    EXPECT_EQ(testo(), "Bene, fatica a inserirsi. è poco attenta. ");
    f.Cmdcancfrase->click();
    EXPECT_EQ(testo(), "Bene, fatica a inserirsi. ");
}

TEST_F(RigidWindow, CopyPasteAndClear)
{
    FschedaRIGID &f = apri();
    cliccaRiga(f.List1, 0);
    f.Command1->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "L'alunn# si è inserit# bene. ");

    // An image on the clipboard carries no text, so pasting leaves the judgement unchanged.
    QImage immagine(4, 4, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(immagine);
    f.Command3->click();
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. ");

    // Answered No, "Sicuro?" cancels the clear.
    dialogs->answer(ui::No);
    f.cmdcancello->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Sicuro?"});
    EXPECT_EQ(testo(), "L'alunn# si è inserit# bene. ");

    // Confirmed, the clear empties the text, stores "*", returns to area 0 with its opening words
    // and closes the lists.
    f.cmdcancello->click();
    EXPECT_EQ(testo(), "");
    EXPECT_EQ(f.AreaFinestra, 0);
    EXPECT_EQ(f.LabINIZIO->text(), "L'alunn#");
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "*");
    EXPECT_FALSE(f.List1->isEnabled());
}

TEST_F(RigidWindow, BrokenTablesAreReported)
{
    // Groups 1, 2, 4: the third title loads group 3, which has no rows.
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq2",
                          {{1, 0, "Uno", {}, "a"}, {2, 0, "Due", {}, "b"}, {2, 1, {}, {}, "c"},
                           {2, 2, {}, {}, "d"}, {2, 3, {}, {}, {}}, {2, 4, {}, {}, "f"}, {4, 0, "Quattro", {}, "g"}});
    // Mode 2 reads the table just created: three titles for groups 1, 2 and 4.
    FschedaRIGID &f = apri(2);
    EXPECT_EQ(righe(f.List3), QStringList({"Uno", "Due", "Quattro"}));
    // The third title selects group 3, which has no rows, so the message names row 0 and List1
    // stays empty.
    cliccaRiga(f.List3, 2);
    EXPECT_EQ(dialogs->texts().value(0),
              "Attenzione: la lista degli indicatori non è completa perché, in fase di aggiornamento, è stata lasciata "
              "vuota la riga 0. Bisogna tornare al menù Gestione DESCRITTORI e correggere l'errore");
    EXPECT_EQ(f.List1->count(), 0);

    // A Null phrase in the fourth row: three phrases, and the message names row 3.
    cliccaRiga(f.List3, 1);
    EXPECT_EQ(righe(f.List1), QStringList({"b", "c", "d"}));
    EXPECT_TRUE(dialogs->texts().value(1).contains("vuota la riga 3."));

    // An empty table and a missing one give the same message, and List3 keeps the titles it had.
    creaTabellaIndicatori(*m.DBIndicatori, "classeAq3", {});
    f.ModoFinestra = 3;
    f.Titoli();
    EXPECT_EQ(dialogs->texts().last(), "L'archivio, purtroppo, non si apre...");
    EXPECT_EQ(righe(f.List3), QStringList({"Uno", "Due", "Quattro"}));
    f.ModoFinestra = 4; // no table
    f.Titoli();
    EXPECT_EQ(dialogs->texts().last(), "L'archivio, purtroppo, non si apre...");
}

TEST_F(RigidWindow, AFailedSaveIsReportedAndTheWindowStaysOnThePupil)
{
    FschedaRIGID &f = apri();
    cliccaRiga(f.List1, 0);
    // Writes to the class table now fail, so the save made before moving on fails too.
    GuastaScrittura(*m.DBValutazioni, "3A_2008_09_Nord");
    f.CmdSucc->click();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().startsWith("Il giudizio di Bianchi Luca non è stato salvato:"));
    EXPECT_EQ(f.Label2->text(), "Bianchi Luca");
    // The endings are already applied in the window, although nothing was stored and the pupil did
    // not change.
    EXPECT_EQ(testo(), "L'alunno si è inserito bene. ");
    EXPECT_EQ(m.NomeAlunno, "Bianchi Luca");

    PrincipaleFinta principale;
    m.registraFinestraPrincipale(&principale);
    // "Menù" also keeps the window open when its save fails.
    f.Command2->click();
    EXPECT_TRUE(f.isVisible());
    m.registraFinestraPrincipale(nullptr);
}

// The admission window, as the rigid window sees it: what it is handed, and its answer to "Esco".
struct AmmissioneFinta : DestinatarioAmmissione {
    // One Accoda call as it was received: the row composed for, the text, what the previous
    // hand-over gave, and the request flag.
    struct Consegna {
        std::optional<RigaMostrata> candidato;
        QString testo;
        std::optional<QString> consegnato;
        bool richiesta;
    };
    void Accoda(const std::optional<RigaMostrata> &candidato, const QString &testo,
                const std::optional<QString> &consegnato, bool richiesta) override
    {
        consegne.append({candidato, testo, consegnato, richiesta});
    }
    // Counts each "Esco" and answers with salvato, which decides whether the program goes on to
    // ask about closing.
    bool SalvaPerUscire(const std::optional<RigaMostrata> &) override
    {
        ++uscite;
        return salvato;
    }
    QList<Consegna> consegne;
    int uscite = 0;
    bool salvato = false;
};

TEST_F(RigidWindow, AdmissionModeHandsTheTextToTheAdmissionWindow)
{
    FschedaRIGID &f = apri();
    AmmissioneFinta ammissione;
    // In admission mode the window composes for the candidate given to ComponiPer. Frame1, clear
    // and print are off, and CmdAMMISS shows.
    f.ModoAmmissione(ammissione);
    f.ComponiPer(RigaCorrente(m.NomeClasse, m.RstAlunni.get()), "Bianchi Luca");
    EXPECT_FALSE(f.Frame1->isEnabled());
    EXPECT_FALSE(f.cmdcancello->isEnabled());
    EXPECT_FALSE(f.cmdStampaFoglio->isEnabled());
    EXPECT_TRUE(f.CmdAMMISS->isVisible());
    cliccaRiga(f.List1, 0);
    f.cmdmaiuscole->click();
    // "SALVO" again hands it over again, with what the last hand-over gave; "Esco" hands nothing
    // again, and the program goes on when the admission window could not store it.
    f.cmdmaiuscole->click();
    // SalvaPerUscire returns false here, so "Esco" asks nothing and hands over nothing.
    f.CmdEsco->click();
    EXPECT_EQ(ammissione.uscite, 1);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // An empty text saved again is still handed over, as an empty string.
    f.MostraGiudizio("");
    f.cmdmaiuscole->click();
    const QString composto = "L'alunno si è inserito bene. ";
    ASSERT_EQ(ammissione.consegne.size(), 3);
    const std::optional<QString> nessuno;
    // Trace of consegnato: the first hand-over had no previous one, the second got the composed
    // text, and the third (empty text) got that text again.
    for (const auto &[i, testo, consegnato] : {std::tuple{0, composto, nessuno},
                                               std::tuple{1, composto, std::optional(composto)},
                                               std::tuple{2, QString(), std::optional(composto)}}) {
        const AmmissioneFinta::Consegna &c = ammissione.consegne[i];
        EXPECT_EQ(c.testo, testo) << i;
        EXPECT_EQ(c.consegnato, consegnato) << i;
        EXPECT_TRUE(c.richiesta) << i;
        // For the candidate it composes for, whom the admission window is to show.
        ASSERT_TRUE(c.candidato) << i;
        EXPECT_EQ(c.candidato->nomeAlunno(), "Bianchi Luca");
    }
    EXPECT_TRUE(f.ComponeAmmissione());
    // The text goes only to the admission window; the class row keeps its "*".
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "*");

    // Stored there, the program asks whether to end.
    ammissione.salvato = true;
    dialogs->answer(ui::No);
    f.CmdEsco->click();
    EXPECT_EQ(ammissione.consegne.size(), 3);
    EXPECT_EQ(ammissione.uscite, 2);
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi chiudere l'applicazione?"});
}

// "Esco" and "Menù" before anything is composed add no "*" to his admission judgement.
TEST_F(RigidWindow, NothingComposedIsHandedOverByNoPassingStep)
{
    FschedaRIGID &f = apri();
    AmmissioneFinta ammissione;
    f.ModoAmmissione(ammissione);
    f.ComponiPer(RigaCorrente(m.NomeClasse, m.RstAlunni.get()), "Bianchi Luca");
    f.CmdEsco->click();
    EXPECT_EQ(ammissione.uscite, 1);
    f.Command2->click();
    EXPECT_TRUE(ammissione.consegne.isEmpty());
}

TEST_F(RigidWindow, MenuSavesAndShowsTheMainWindow)
{
    PrincipaleFinta principale;
    m.registraFinestraPrincipale(&principale);
    FschedaRIGID &f = apri();
    // The menus are turned off as opening from the main window would leave them, so "Menù" is seen
    // turning them back on.
    DisabilitaMenu(m, &f);
    cliccaRiga(f.List1, 0);
    // "Menù" saves, hides this window, shows the main one and turns the menus on again.
    f.Command2->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(principale.isVisible());
    EXPECT_TRUE(m.MenuAbilitati);
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "L'alunno si è inserito bene. ");

    // "Esco" saves, then asks; No keeps everything open.
    f.show();
    f.RTextB1->setPlainText("Ultima modifica.");
    dialogs->answer(ui::No);
    f.CmdEsco->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Vuoi chiudere l'applicazione?"});
    EXPECT_EQ(valore("Bianchi", 1, "giudizio").toString(), "Ultima modifica.");
    m.registraFinestraPrincipale(nullptr);
}

} // namespace
