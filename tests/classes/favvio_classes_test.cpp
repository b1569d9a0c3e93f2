/*
 * Drives the main window Favvio through its class and site frames as a user would: menu actions,
 * combo picks emitted as activations, button presses, with every dialog box scripted and recorded.
 * The fixture gives Nord the class 1A in two terms and 2A of an older year, gives SedeNord one
 * class, and stores 1A as Nord's class, so avvia("Nord") opens it. Each test then checks what the
 * window shows, what the state m holds and what was written to the class tables, TabClassi and the
 * scuola rows.
 */
#include "classes_fixture.h"

#include "classes/class_frames.h"
#include "platform/ui/clickable_label.h"
#include "main/favvio.h"
#include "main/password_frame.h"
#include "main/site_frame.h"
#include "platform/db/database.h"
#include "shared/window_services.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace {

bool menuAperti(Favvio &f)
{
    // The main menus are turned off while a frame is open; this menu's state is taken as the sign
    // of all of them.
    return f.menuPrincipale("mnScuola")->menuAction()->isEnabled();
}

QStringList voci(const QComboBox *combo)
{
    QStringList testi;
    for (int i = 0; i < combo->count(); ++i)
        testi.append(combo->itemText(i));
    return testi;
}

void scegli(QComboBox *combo, const QString &testo)
{
    // setCurrentText alone does not emit activated, which the frames respond to, so it is emitted
    // by hand with the new index, as a user's pick would.
    combo->setCurrentText(testo);
    emit combo->activated(combo->currentIndex());
}

class FavvioClassiTest : public ClassiTest {
protected:
    FavvioClassiTest()
    {
        sede("Nord");
        // 1A has two pupils in terms 1 and 2, while 2A belongs to the year before, so lists of the
        // current year must leave it out.
        classe("1A_2026_27_Nord", 2, {1, 2});
        classe("2A_2025_26_Nord", 1);
        sede("SedeNord");
        classe("1B_2026_27_SedeNord", 1);
        // Stored as Nord's class, 1A is the class opened when the site is entered.
        m.DBScuola->execute("UPDATE scuola SET classe = '1A_2026_27_Nord' WHERE aliassede = 'Nord'");
    }
};

TEST_F(FavvioClassiTest, OpeningTheSiteListsItsClassesAndOpensItsClass)
{
    Favvio &f = avvia("Nord");
    EXPECT_EQ(m.NomeClasse, "1A_2026_27_Nord");
    EXPECT_EQ(m.NomeAlunno, "Alunno01 Nome1");
    // Only the current year's classes of this site are listed: 2A_2025_26_Nord and SedeNord's
    // class are both left out.
    EXPECT_EQ(voci(f.Frame8->ComboCLASSI), QStringList({"1A_2026_27_Nord"}));
    EXPECT_EQ(voci(f.Frame4->Combo10), QStringList({"1A_2026_27_Nord"}));
    // Nord keeps the fixture's default grade, primary school, so five class years are offered.
    EXPECT_EQ(voci(f.Frame7->Combo5), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(f.Frame8->Label23->isHidden());
    EXPECT_TRUE(f.Frame2->isHidden());
    EXPECT_TRUE(f.Label2->text().contains("1A_2026_27_Nord   1° QUADRIMESTRE   Alunno: Alunno01 Nome1"));

    for (const char *voce : {"mnScegliClasse", "mnNuovaClasse", "mnSpostaAlun", "mnElimina", "mnTriQuadr",
                             "mnAnnoScol", "mnTabAlunni", "mn2o3quqdtrim", "mnListaAlunni"})
        EXPECT_TRUE(f.findChild<QAction *>(voce)->isEnabled()) << voce;
    // The new-class frame and the class chooser share Frame2, and each action shows its own and
    // hides the other.
    f.findChild<QAction *>("mnNuovaClasse")->trigger();
    EXPECT_FALSE(f.Frame2->isHidden());
    EXPECT_FALSE(f.Frame7->isHidden());
    EXPECT_TRUE(f.Frame8->isHidden());
    f.findChild<QAction *>("mnScegliClasse")->trigger();
    EXPECT_FALSE(f.Frame8->isHidden());
    EXPECT_TRUE(f.Frame7->isHidden());
    EXPECT_EQ(f.Frame8->ComboCLASSI->currentText(), "1A_2026_27_Nord");
}

TEST_F(FavvioClassiTest, NewClassIsMadeFromTheChoicesShownAndBecomesCurrent)
{
    Favvio &f = avvia("Nord");
    FrameNuovaClasse &n = *f.Frame7;
    f.mnNuovaClasse_Click();
    EXPECT_FALSE(f.Frame2->isHidden());
    EXPECT_FALSE(n.isHidden());
    EXPECT_FALSE(menuAperti(f));
    scegli(n.Combo5, "3");
    scegli(n.Combo6, "A");
    dialogs->clear();
    // Without year and pupil count the class is refused with a message and nothing is made.
    PremiPulsante(*n.CmdNuovaClasse);
    EXPECT_EQ(dialogs->texts(), QStringList({"Devi prima fornire tutte le informazioni richieste: classe, sezione, anno "
                                             "il numero di alunni."}));
    scegli(n.Combo4, "2026_27");
    scegli(n.Combo14, "20");
    dialogs->clear();
    PremiPulsante(*n.CmdNuovaClasse);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(m.NomeClasse, "3A_2026_27_Nord");
    EXPECT_EQ(registrate("3A_2026_27_Nord"), 1);
    EXPECT_EQ(righe("3A_2026_27_Nord", 1)->recordCount(), 20);
    EXPECT_EQ(m.RstAlunni->recordCount(), 20);
    // Placeholder surnames sort by name, so zzCOGNOME1 comes first and is the pupil loaded.
    EXPECT_EQ(m.NomeAlunno, "zzCOGNOME1 nome");
    EXPECT_EQ(m.NrTriQua, 1);
    EXPECT_EQ(voci(f.Frame8->ComboCLASSI), QStringList({"1A_2026_27_Nord", "3A_2026_27_Nord"}));
    EXPECT_EQ(m.RstScuola->text("classe"), "3A_2026_27_Nord");
    EXPECT_TRUE(f.Frame2->isHidden());
    EXPECT_TRUE(menuAperti(f));

    // The same name again is refused and changes nothing.
    f.mnNuovaClasse_Click();
    scegli(n.Combo5, "1");
    scegli(n.Combo6, "A");
    dialogs->clear();
    PremiPulsante(*n.CmdNuovaClasse);
    EXPECT_EQ(dialogs->texts(), QStringList({"Guarda che in archivio c'è già una classe con questo NOME.Se proprio devi "
                                             "aggiungere la 1A_2026_27_Nord devi prima cancellare dall'archivio la "
                                             "vecchia 1A_2026_27_Nord"}));
    EXPECT_EQ(m.NomeClasse, "3A_2026_27_Nord");
    // The existing 1A keeps its four rows, and the frame stays open for another choice.
    EXPECT_EQ(righe("1A_2026_27_Nord")->recordCount(), 4);
    EXPECT_FALSE(f.Frame2->isHidden());
}

TEST_F(FavvioClassiTest, PromotionMakesTheNextYearsClassCurrent)
{
    Favvio &f = avvia("Nord");
    FramePromozione &p = *f.Frame9;
    f.mnSpostaAlun_Click();
    dialogs->clear();
    PremiPulsante(*p.CmdTrasferClasse);
    EXPECT_EQ(dialogs->texts(), QStringList({"Bisogna selezionare prima sia la classe, che la sezione e l'anno"}));
    scegli(p.Combo7, "1A_2026_27_Nord");
    // Picking 1A shows the class year it goes to, 2.
    EXPECT_EQ(p.LabClasseSup->text(), " 2");
    scegli(p.Combo9, "C");
    scegli(p.Combo8, "2026_27");
    dialogs->clear();
    PremiPulsante(*p.CmdTrasferClasse);
    // A target year equal to the source class's year is refused.
    EXPECT_EQ(dialogs->texts(), QStringList({"Hai indicato lo stesso anno della classe attuale..."}));
    scegli(p.Combo8, "2027_28");
    EXPECT_EQ(p.LabAnnoSup->text(), "2027_28_Nord");
    dialogs->clear();
    PremiPulsante(*p.CmdTrasferClasse);
    // The new class 2C_2027_28_Nord receives 1A's two term-1 pupils, the program moves to 2027_28
    // and the chooser lists only that year's classes.
    EXPECT_EQ(dialogs->texts(),
              QStringList({"E' stato creato l'archivio della classe 2C_2027_28_Nord relativo al solo 1° QUADRIMESTRE. "
                           "Ora il programma lavora col nuovo anno scolastico. Se vuoi tornare all'anno precedente, "
                           "vai al menù 'Gestione CLASSI' --> 'Passa ad altro Anno Scolastico'"}));
    EXPECT_EQ(m.NomeClasse, "2C_2027_28_Nord");
    EXPECT_EQ(m.CodiceAnno, "2027_28");
    EXPECT_EQ(m.RstAlunni->recordCount(), 2);
    EXPECT_EQ(registrate("2C_2027_28_Nord"), 1);
    EXPECT_EQ(voci(f.Frame8->ComboCLASSI), QStringList({"2C_2027_28_Nord"}));
    EXPECT_EQ(voci(f.Frame12->ComboALUNNI), QStringList({"Alunno01 Nome1", "Alunno02 Nome2"}));
    EXPECT_EQ(m.RstScuola->text("classe"), "2C_2027_28_Nord");
    EXPECT_TRUE(f.Frame2->isHidden());

    // A fifth class of a primary school goes no further.
    classe("5A_2027_28_Nord", 1);
    f.mnSpostaAlun_Click();
    EXPECT_TRUE(p.LabClasseSup->text().isEmpty());
    f.ListaClassi();
    dialogs->clear();
    scegli(p.Combo7, "5A_2027_28_Nord");
    EXPECT_EQ(dialogs->texts(), QStringList({"Sei nella Scuola Primaria; non puoi far passare gli alunni della 5° ad "
                                             "una classe superiore. "}));
    // The refused pick empties both the combo and the label.
    EXPECT_TRUE(p.Combo7->currentText().isEmpty());
    EXPECT_TRUE(p.LabClasseSup->text().isEmpty());
}

TEST_F(FavvioClassiTest, DeletionKeepsTheLastClassAndReopensOnTheCurrentTerm)
{
    Favvio &f = avvia("Nord");
    // 3A is added with one pupil in both terms; with the term set to 2, the class reopened after
    // deletion must show its term-2 row.
    classe("3A_2026_27_Nord", 1, {1, 2});
    f.ListaClassi();
    m.NrTriQua = 2;
    f.mnElimina_Click();
    EXPECT_FALSE(f.Frame4->CmdEliminaclassi->isEnabled());
    scegli(f.Frame4->Combo10, "1A_2026_27_Nord");
    EXPECT_TRUE(f.Frame4->CmdEliminaclassi->isEnabled());
    // Picking is not choosing: the current class stays until the deletion.
    EXPECT_EQ(m.NomeClasse, "1A_2026_27_Nord");
    // Answering No to the confirmation keeps the table.
    dialogs->answer(ui::No);
    PremiPulsante(*f.Frame4->CmdEliminaclassi);
    EXPECT_TRUE(m.DBValutazioni->hasTable("1A_2026_27_Nord"));
    dialogs->answer(ui::Yes);
    PremiPulsante(*f.Frame4->CmdEliminaclassi);
    EXPECT_FALSE(m.DBValutazioni->hasTable("1A_2026_27_Nord"));
    EXPECT_EQ(registrate("1A_2026_27_Nord"), 0);
    // With 1A gone, the window opens the other class of the same year, still on term 2.
    EXPECT_EQ(m.NomeClasse, "3A_2026_27_Nord");
    ASSERT_EQ(m.RstAlunni->recordCount(), 1);
    EXPECT_EQ(m.RstAlunni->value("quadrimestre"), 2);
    EXPECT_EQ(voci(f.Frame4->Combo10), QStringList({"3A_2026_27_Nord"}));
    EXPECT_FALSE(f.Frame2->isHidden());

    // Two classes left (one of another year): one can go, the last cannot.
    scegli(f.Frame4->Combo10, "3A_2026_27_Nord");
    dialogs->answer(ui::Yes);
    PremiPulsante(*f.Frame4->CmdEliminaclassi);
    // Deleting 3A leaves 2A_2025_26, which is opened even though it is of another year.
    EXPECT_EQ(m.NomeClasse, "2A_2025_26_Nord");
    scegli(f.Frame4->Combo10, "2A_2025_26_Nord");
    dialogs->clear();
    // The count of Nord's classes covers every year but not SedeNord's, so with only 2A left the
    // deletion is refused.
    PremiPulsante(*f.Frame4->CmdEliminaclassi);
    EXPECT_EQ(dialogs->texts(), QStringList({"questa è l'ultima classe della sede Nord. Potrà essere eliminata solo "
                                             "dopo che ne avrai aggiunta un'altra. "}));
    EXPECT_TRUE(m.DBValutazioni->hasTable("2A_2025_26_Nord"));
    EXPECT_TRUE(f.Frame2->isHidden());
    EXPECT_TRUE(menuAperti(f));
}

TEST_F(FavvioClassiTest, ChooserChangesTermAndYearOnlyOnOk)
{
    Favvio &f = avvia("Nord");
    FrameSceltaClasse &s = *f.Frame8;
    f.mnTriQuadr_Click();
    EXPECT_EQ(s.title(), "Scegli il Tri-Quadrimestre");
    // The current term's label is shown orange; clicking another moves the colour but changes
    // nothing yet.
    EXPECT_EQ(s.Label21->sfondo(), QColor(255, 128, 0));
    emit s.Label22->clicked();
    EXPECT_EQ(s.Label22->sfondo(), QColor(255, 128, 0));
    EXPECT_EQ(s.Label21->sfondo(), QColor(255, 255, 255));
    // Command1 leaves without applying, so the term stays 1.
    PremiPulsante(*s.Command1);
    EXPECT_EQ(m.NrTriQua, 1);
    EXPECT_EQ(m.RstAlunni->value("quadrimestre"), 1);

    f.mnTriQuadr_Click();
    emit s.Label22->clicked();
    // CmdClasse applies the pick to the state, the open pupil rows and the site's scuola row, and
    // clears the highlight.
    PremiPulsante(*s.CmdClasse);
    EXPECT_EQ(m.NrTriQua, 2);
    EXPECT_EQ(m.RstAlunni->value("quadrimestre"), 2);
    EXPECT_EQ(m.RstScuola->value("nrtriqua"), 2);
    EXPECT_EQ(s.Label22->sfondo(), QColor(255, 255, 255));

    // A year: its classes are searched among every site's, then listed for this site; the class
    // opens in term 1.
    f.mnAnnoScol_Click();
    // The class list stays hidden until a year with classes is picked.
    EXPECT_TRUE(s.ComboCLASSI->isHidden());
    dialogs->clear();
    scegli(s.Combo12, "2024_25");
    EXPECT_EQ(dialogs->texts(), QStringList({"Non ci sono clssi del 2024_25 nella sede Nord"}));
    EXPECT_EQ(s.Combo12->currentText(), "2026_27"); // the year of the classes listed
    scegli(s.Combo12, "2025_26");
    EXPECT_EQ(voci(s.ComboCLASSI), QStringList({"2A_2025_26_Nord"}));
    EXPECT_EQ(f.Frame2->title(), "Ora scegli la classe");
    // A year refused after another was listed goes back to the one whose classes are shown.
    scegli(s.Combo12, "2024_25");
    EXPECT_EQ(s.Combo12->currentText(), "2025_26");
    EXPECT_EQ(voci(s.ComboCLASSI), QStringList({"2A_2025_26_Nord"}));
    // Picking the class and confirming opens it on term 1 and makes its year current.
    s.ComboCLASSI->setCurrentIndex(0);
    PremiPulsante(*s.CmdClasse);
    EXPECT_EQ(m.NomeClasse, "2A_2025_26_Nord");
    EXPECT_EQ(m.NrTriQua, 1);
    EXPECT_EQ(m.CodiceAnno, "2025_26");
    EXPECT_TRUE(f.Frame2->isHidden());
    EXPECT_TRUE(menuAperti(f));
}

TEST_F(FavvioClassiTest, PupilChooserMovesOnlyOnOkAndLoadsThePupil)
{
    Favvio &f = avvia("Nord");
    // Added after the window loaded, then listed in surname order.
    riga("1A_2026_27_Nord", {{"cognome", "Zanella"}, {"nome", "Ugo"}, {"sex", "M"}, {"quadrimestre", 1}});
    f.mnListaAlunni_Click();
    EXPECT_EQ(voci(f.Frame12->ComboALUNNI), QStringList({"Alunno01 Nome1", "Alunno02 Nome2", "Zanella Ugo"}));
    EXPECT_FALSE(menuAperti(f));
    scegli(f.Frame12->ComboALUNNI, "Zanella Ugo");
    // Annulla keeps the first pupil loaded.
    PremiPulsante(*f.Frame12->CmdAnnulla);
    EXPECT_EQ(m.NomeAlunno, "Alunno01 Nome1");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Alunno01");

    f.mnListaAlunni_Click();
    scegli(f.Frame12->ComboALUNNI, "Alunno02 Nome2");
    PremiPulsante(*f.Frame12->CmdAlunnoScelto);
    EXPECT_EQ(m.NomeAlunno, "Alunno02 Nome2");
    // Alunno02 is even-numbered, so the fixture gave it F.
    EXPECT_EQ(m.SessoAlunno, "F");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Alunno02");
    EXPECT_TRUE(f.Frame12->isHidden());
    EXPECT_TRUE(menuAperti(f));
    EXPECT_TRUE(f.Label2->text().endsWith("Alunno: Alunno02 Nome2"));
}

TEST_F(FavvioClassiTest, NewSiteBecomesCurrentWithItsFirstClass)
{
    Favvio &f = avvia("Nord");
    FrameSede &s = *f.Frame6;
    ASSERT_TRUE(f.mnNuovaSC->isEnabled());
    f.mnNuovaSC_Click();
    s.Text6->setText("Est");
    s.Text4->setText("Via Po 2, 10100 Torino");
    s.Combo1->setCurrentText("TRIMESTRE");
    s.Combo3->setCurrentText("Scuola Secondaria di I grado");
    // Confirming the site opens the first-class frame with three class years for a lower-secondary
    // school, but Nord stays the current site until a class is made.
    PremiPulsante(*s.CmdOK);
    EXPECT_FALSE(f.Frame2->isHidden());
    EXPECT_FALSE(f.Frame7->isHidden());
    EXPECT_EQ(voci(f.Frame7->Combo5), QStringList({"1", "2", "3"}));
    EXPECT_EQ(m.AliasSede, "Nord");

    scegli(f.Frame7->Combo5, "2");
    scegli(f.Frame7->Combo6, "B");
    scegli(f.Frame7->Combo4, "2026_27");
    scegli(f.Frame7->Combo14, "1");
    // Only making the first class makes Est current, with its term type, grade and scuola row.
    PremiPulsante(*f.Frame7->CmdNuovaClasse);
    EXPECT_EQ(m.AliasSede, "Est");
    EXPECT_EQ(m.NomeClasse, "2B_2026_27_Est");
    EXPECT_EQ(m.TrimQuad, "TRIMESTRE");
    EXPECT_EQ(m.GradoScuola, "Scuola Secondaria di I grado");
    EXPECT_EQ(m.RstScuola->text("aliassede"), "Est");
    EXPECT_EQ(m.RstScuola->text("classe"), "2B_2026_27_Est");
    const Rst registro = m.DBScuola->openRecordset("SELECT * FROM TabClassi WHERE classe = '2B_2026_27_Est'");
    EXPECT_EQ(registro->text("alias"), "Est");
    EXPECT_EQ(m.RstAlunni->text("scuola"), "Scuola Secondaria di I grado");
    EXPECT_FALSE(f.Frame8->Label23->isHidden());
    EXPECT_TRUE(f.Frame2->isHidden());
    EXPECT_TRUE(s.isHidden());
    // The previous site kept its row as it was.
    const Rst nord = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    EXPECT_EQ(nord->text("classe"), "1A_2026_27_Nord");
}

// A new site left with "Menù" in its first-class frame, or with its site frame left the same way,
// leaves no mode behind: a class made later from "Crea Nuova Classe" belongs to the site in use, which
// stays in use.
TEST_F(FavvioClassiTest, ANewSiteLeftWithMenuLeavesNoModeBehind)
{
    Favvio &f = avvia("Nord");
    FrameSede &s = *f.Frame6;
    const struct {
        const char *modo;
        QString alias;
        std::function<void()> lascia;
    } casi[] = {
        {"first-class frame", "Est", [&] { PremiPulsante(*f.Frame7->Command2); }},
        {"site frame", "Ovest", [&] { PremiPulsante(*s.Command3); }},
    };
    int sezione = 0;
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.modo);
        f.mnNuovaSC->trigger();
        s.Text6->setText(caso.alias);
        s.Text4->setText("Via Po 2, 10100 Torino");
        if (caso.alias == "Est")
            PremiPulsante(*s.CmdOK);
        caso.lascia();
        ASSERT_TRUE(menuAperti(f));

        // A new section per run, 3C then 3D, so the second class does not repeat the first name.
        const QString classe = QStringLiteral("3%1_2026_27_Nord").arg(QChar('C' + sezione++));
        f.findChild<QAction *>("mnNuovaClasse")->trigger();
        scegli(f.Frame7->Combo5, "3");
        scegli(f.Frame7->Combo6, classe.mid(1, 1));
        scegli(f.Frame7->Combo4, "2026_27");
        scegli(f.Frame7->Combo14, "1");
        dialogs->clear();
        PremiPulsante(*f.Frame7->CmdNuovaClasse);
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        EXPECT_EQ(m.AliasSede, "Nord");
        EXPECT_EQ(m.NomeClasse, classe);
        EXPECT_EQ(registrate(classe), 1);
        EXPECT_EQ(m.RstScuola->text("aliassede"), "Nord");
        // No class named after the abandoned new site was made.
        EXPECT_FALSE(m.DBValutazioni->hasTable("3C_2026_27_" + caso.alias));
    }
}

// New site, "Menù" in its first-class frame, then the new site chosen with its password: no class of
// the previous site stays open behind the new one.
TEST_F(FavvioClassiTest, ASiteWithoutClassesLeavesNoOtherSitesClassOpen)
{
    Favvio &f = avvia("Nord");
    FrameSede &s = *f.Frame6;
    f.mnNuovaSC_Click();
    s.Text6->setText("Est");
    s.Text4->setText("Via Po 2, 10100 Torino");
    PremiPulsante(*s.CmdOK);
    // Leaving with "Menù" keeps Nord's class open.
    PremiPulsante(*f.Frame7->Command2);
    ASSERT_EQ(m.NomeClasse, "1A_2026_27_Nord");

    f.mnScegliSC_Click();
    scegli(s.Combo2, "Est");
    PremiPulsante(*s.CmdOK);
    f.Frame3->TXTpassword->setText("zuvoxa");
    dialogs->clear();
    PremiPulsante(*f.Frame3->CmdEntra);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_EQ(m.AliasSede, "Est");
    // Est has no classes, so nothing of Nord's stays open: no class, no pupil rows, no pupil name.
    EXPECT_EQ(m.NomeClasse, "");
    EXPECT_EQ(m.RstAlunni, nullptr);
    EXPECT_EQ(m.NomeAlunno, "");
    EXPECT_FALSE(f.Label2->text().contains("Alunno01"));
    EXPECT_TRUE(voci(f.Frame8->ComboCLASSI).isEmpty());
    EXPECT_EQ(m.RstScuola->text("aliassede"), "Est");
    // The first-class frame is offered.
    EXPECT_FALSE(f.Frame2->isHidden());
    EXPECT_FALSE(f.Frame7->isHidden());
    EXPECT_EQ(voci(f.Frame7->Combo5), QStringList({"1", "2", "3", "4", "5"}));

    // Every item that needs a pupil says there is none, and nothing opens.
    for (const char *voce : {"mndiscipline", "mnTabAlunni", "mn2o3quqdtrim", "mnListaAlunni", "mnRL1M1", "mnFL1M1",
                             "mndatascrut", "mngrigliadisc"}) {
        dialogs->clear();
        f.findChild<QAction *>(voce)->trigger();
        EXPECT_EQ(dialogs->texts(), QStringList{"Nella classe non ci sono alunni per il periodo corrente."}) << voce;
    }
    EXPECT_TRUE(f.Frame12->isHidden());
    // Nord's class data is untouched.
    EXPECT_EQ(righe("1A_2026_27_Nord", 1)->text("cognome"), "Alunno01");

    // The offered frame makes the site's first class, and the site goes on with it.
    f.mnNuovaClasse_Click();
    scegli(f.Frame7->Combo5, "4");
    scegli(f.Frame7->Combo6, "C");
    scegli(f.Frame7->Combo4, "2026_27");
    scegli(f.Frame7->Combo14, "1");
    dialogs->clear();
    PremiPulsante(*f.Frame7->CmdNuovaClasse);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    EXPECT_EQ(m.AliasSede, "Est");
    EXPECT_EQ(m.NomeClasse, "4C_2026_27_Est");
    EXPECT_EQ(registrate("4C_2026_27_Est"), 1);
    EXPECT_EQ(m.RstAlunni->text("alias"), "Est");
    EXPECT_EQ(m.RstScuola->text("classe"), "4C_2026_27_Est");
    const Rst nord = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    EXPECT_EQ(nord->text("classe"), "1A_2026_27_Nord");
}

// A new site opened with its password is in use: a later new-site frame left with "Menù" does not
// make the next class for it.
TEST_F(FavvioClassiTest, ANewSiteOpenedWithItsPasswordNoLongerWaitsForItsFirstClass)
{
    Favvio &f = avvia("Nord");
    FrameSede &s = *f.Frame6;
    // Enters a site the way a user does: site chooser, then the password.
    const auto entra = [&](const QString &alias) {
        f.mnScegliSC_Click();
        scegli(s.Combo2, alias);
        PremiPulsante(*s.CmdOK);
        f.Frame3->TXTpassword->setText("zuvoxa");
        PremiPulsante(*f.Frame3->CmdEntra);
    };
    f.mnNuovaSC_Click();
    s.Text6->setText("Est");
    s.Text4->setText("Via Po 2, 10100 Torino");
    PremiPulsante(*s.CmdOK);
    PremiPulsante(*f.Frame7->Command2);
    // Entering Est and then Nord leaves Est as a site already in use, no longer waiting for its
    // first class.
    entra("Est");
    entra("Nord");
    ASSERT_EQ(m.NomeClasse, "1A_2026_27_Nord");

    f.mnNuovaSC_Click();
    // The new-site frame is left at once, before any site is made.
    PremiPulsante(*s.Command3);
    f.mnNuovaClasse_Click();
    scegli(f.Frame7->Combo5, "5");
    scegli(f.Frame7->Combo6, "A");
    scegli(f.Frame7->Combo4, "2026_27");
    scegli(f.Frame7->Combo14, "1");
    PremiPulsante(*f.Frame7->CmdNuovaClasse);
    EXPECT_EQ(m.AliasSede, "Nord");
    EXPECT_EQ(m.NomeClasse, "5A_2026_27_Nord");
    // The class belongs to Nord; nothing was registered for Est.
    EXPECT_EQ(registrate("5A_2026_27_Est"), 0);
}

// A class that cannot be opened is named to the user, and its site keeps no other class open.
TEST_F(FavvioClassiTest, AClassThatCannotBeOpenedIsToldAndLeavesNothingOpen)
{
    Favvio &f = avvia("Nord");
    sede("Ovest");
    classe("1A_2026_27_Ovest", 1);
    m.DBScuola->execute("UPDATE scuola SET classe = '1A_2026_27_Ovest' WHERE aliassede = 'Ovest'");
    // Without the term column the class table cannot be opened.
    m.DBValutazioni->execute("ALTER TABLE \"1A_2026_27_Ovest\" RENAME COLUMN quadrimestre TO periodo");
    dialogs->clear();
    m.AliasSede = "Ovest";
    // Opening the site directly tries its stored class, which fails and is reported in exactly one
    // box.
    f.ApriSCUOLA();
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts().at(0).startsWith("Non è stato possibile aprire la classe 1A_2026_27_Ovest"))
        << dialogs->texts().at(0).toStdString();
    EXPECT_EQ(m.AliasSede, "Ovest");
    EXPECT_EQ(m.RstAlunni, nullptr);
    EXPECT_EQ(m.NomeAlunno, "");
}

} // namespace
