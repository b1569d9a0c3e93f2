/*
 * Drives the certificate window. Each test builds the site template table and the class's pupils
 * through the fixture, then opens the window with apri. It clicks labels and buttons and checks
 * the widgets, the stored pupil fields through valore, the site row through trasvers, and the
 * dialog texts captured by dialogs. Answers queued with dialogs->answer reply to the window's
 * questions. The tests cover the site row taken from the template, refusal to open, keeping
 * navigation in step with the program's current pupil, optional rows, row-by-row level entry,
 * checks on save, prompts about unsaved entries, changes made by other windows, input limits and
 * screen fit.
 */
#include "common/screens.h"
#include "documents/competence_fixture.h"
#include "documents/competence_logic.h"
#include "documents/fcertificazione.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The colours that FCertificazione::Sfondo is compared against: Verde marks the switch label now
// in force and Grigio the other one of its pair. Evidenziata marks the current row or a saved site
// label.
const QColor Verde(192, 255, 192);
const QColor Grigio(192, 192, 192);
const QColor Evidenziata(255, 192, 255);
// The texts a save shows when the exam vote or the weekly hours are missing.
const QString MessaggioVoto = QStringLiteral("Non hai indicato la valutazione dell'esame... Seleziona il voto e Salva.");
const QString MessaggioOre = QStringLiteral("Non hai indicato il nr. di ore settimanali... Seleziona le ore e Salva.");

class CertificateWindow : public CompetenceTest {
protected:
    void clicca(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(CertificateWindow, ANewSiteGetsItsRowFromTheTemplateOnce)
{
    creaTabTrasvers();
    // Emptying one template text shows that the new site row copies the template as it is:
    // Text2[5] comes out empty while Text2[6] keeps its text.
    m.DBIndicatori->execute("UPDATE TabTrasvers SET txttrasv5 = NULL");
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}}});
    ASSERT_TRUE(apri());
    // The template row plus the new 'Nord' row.
    EXPECT_EQ(righeTrasvers(), 2);
    EXPECT_EQ(trasvers("Nord", "txttrasv0").toString(), "Competenze in lingua italiana");
    EXPECT_EQ(trasvers("Nord", "trasvers3").toString(), "-");
    EXPECT_EQ(trasvers("Nord", "siono"), QVariant(true));
    EXPECT_EQ(trasvers("Nord", "opz1siono"), QVariant(false));
    EXPECT_TRUE(trasvers("Nord", "txtopz1").isNull());
    EXPECT_EQ(FCertificazione::Sfondo(f().Label14), Verde);
    EXPECT_EQ(FCertificazione::Sfondo(f().Label17), Verde);
    EXPECT_EQ(FCertificazione::Sfondo(f().Label15), Grigio);
    EXPECT_EQ(FCertificazione::Sfondo(f().Label16), Grigio);
    // The template's empty transversal name is filled with "-", in the stored row and on screen
    // alike.
    EXPECT_EQ(f().Text2[13]->text(), "-");
    EXPECT_EQ(f().Text2[5]->text(), "");
    EXPECT_EQ(f().Text2[6]->text(), "Competenze artistiche");
    EXPECT_EQ(FCertificazione::Sfondo(f().Text2[0]), Evidenziata);
    EXPECT_TRUE(f().AvanzamentoAutomatico);
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // Opened again after "Menù": the same row, no second one.
    f().CmdAnnulla->click();
    EXPECT_FALSE(f().isVisible());
    ASSERT_TRUE(apri());
    EXPECT_EQ(righeTrasvers(), 2);

    // Another site chosen while the window stays open: opened again, it stands on that site's row.
    m.AliasSede = "Sud";
    // Text typed before reopening is dropped: after the Label11 save, both sites hold the template
    // text, not "Italiano".
    f().Text2[0]->setText("Italiano");
    ASSERT_TRUE(apri());
    // Opening for 'Sud' adds its own row and leaves 'Nord' alone.
    EXPECT_EQ(righeTrasvers(), 3);
    QTest::mouseClick(f().Label11, Qt::LeftButton);
    EXPECT_EQ(trasvers("Sud", "txttrasv0").toString(), "Competenze in lingua italiana");
    EXPECT_EQ(trasvers("Nord", "txttrasv0").toString(), "Competenze in lingua italiana");
}

TEST_F(CertificateWindow, AMissingTableOrTemplateRowKeepsTheWindowClosed)
{
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}}});
    // With no template table, the window refuses to open and shows one message asking for the
    // fields to be updated.
    EXPECT_FALSE(apri());
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains("Aggiorna il numero dei campi"));
    creaTabTrasvers();
    // A table with no rows is refused with the same message.
    m.DBIndicatori->execute("DELETE FROM TabTrasvers");
    dialogs->clear();
    EXPECT_FALSE(apri());
    EXPECT_TRUE(dialogs->texts().value(0).contains("Aggiorna il numero dei campi"));
    EXPECT_FALSE(f().isVisible());
}

TEST_F(CertificateWindow, ShowingAPupilFillsOnlyTheCertificateFields)
{
    creaTabTrasvers({{"siono", true}, {"trasvers1", "Imparare a imparare"}});
    // Bianchi's names carry spaces, which the shown name trims, while valore is still keyed on the
    // raw surname. He has an exam result, a "*" area and an old subject value.
    creaAlunni({{{"cognome", " Bianchi "}, {"nome", "Luca "}, {"sex", "M"}, {"ambiti", "*"}, {"matnuova3", "Nessuna"},
                 {"oresett", 30}, {"esame", "Non licenziato"}},
                {{"cognome", "Rossi"}, {"nome", "Anna"}, {"oresett", 0}, {"oreopzsett", 2}, {"esame", "Nove"}},
                {{"cognome", "Verdi"}, {"nome", "Carla"}}});
    ASSERT_TRUE(apri());
    EXPECT_EQ(f().LabAlun->text(), "Bianchi Luca");
    EXPECT_EQ(f().CMDSTAMPA->text(), "STAMPA certificazione di Bianchi Luca");
    EXPECT_EQ(f().Label4->text(), Classe);
    for (const char *c : {"esame", "itali", "fisic", "trasver1", "trasver4", "ident", "econv"})
        EXPECT_EQ(valore(" Bianchi ", c).toString(), c == QString("esame") ? "Non licenziato" : "-") << c;
    // "*" and "Nessuna" are both replaced by "-" when the pupil is shown.
    EXPECT_EQ(valore(" Bianchi ", "ambiti").toString(), "-");
    EXPECT_EQ(valore(" Bianchi ", "matnuova3").toString(), "-");
    EXPECT_EQ(valore(" Bianchi ", "oreopzsett"), QVariant(0));
    // Fields outside the certificate stay null.
    for (const char *c : {"ammissione", "colloquioesame", "finaleesame"})
        EXPECT_TRUE(valore(" Bianchi ", c).isNull()) << c;
    EXPECT_TRUE(valore(" Bianchi ", "itali", 1).isNull()); // the term-1 row stays as it was
    const QStringList l = livelli();
    // Rows 9 to 12 are left out of the check: they are the optional and extra rows, hidden for
    // this pupil.
    EXPECT_EQ(l.mid(0, 9), QStringList(9, "-"));
    EXPECT_EQ(l.mid(13), QStringList(4, "-"));
    EXPECT_EQ(f().Text1->text(), "-");
    EXPECT_EQ(f().Combo2->currentText(), "30");
    // "Non licenziato" selects vote button 5, which gets the pink background; later, "Nove"
    // selects button 1.
    EXPECT_EQ(f().VotoScelto, 5);
    EXPECT_EQ(FCertificazione::Sfondo(f().Command3[5]), QColor(255, 192, 192));
    // Filling on show is not a user edit, so nothing counts as modified.
    EXPECT_FALSE(f().Modificato());

    // Another window moved the rows meanwhile: the program's current pupil follows this window's.
    m.RstAlunni->moveLast();
    m.NomeAlunno = "Verdi Carla";
    // The move starts from Bianchi, the pupil the window shows, not from the recordset's Verdi, so
    // it lands on Rossi and writes the program's pupil back.
    f().CmdSucc->click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(f().LabAlun->text(), "Rossi Anna");
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Rossi");
    EXPECT_EQ(m.NomeAlunno, "Rossi Anna");
    EXPECT_EQ(f().Combo2->currentText(), "30"); // no hours stored: the ones shown last
    EXPECT_EQ(f().Combo3->currentText(), "2");
    EXPECT_EQ(f().VotoScelto, 1);
    // A vote other than "Non licenziato" gives button 5 its normal palette colour back.
    EXPECT_EQ(FCertificazione::Sfondo(f().Command3[5]), f().Command3[5]->palette().color(QPalette::Button));

    // Past the last pupil: the last stays, and a class run ends.
    m.StampaTuttaClasse = true;
    f().CmdSucc->click();
    // Two moves past the last pupil stay on Verdi and clear the whole-class print flag.
    f().CmdSucc->click();
    EXPECT_EQ(f().LabAlun->text(), "Verdi Carla");
    EXPECT_FALSE(m.StampaTuttaClasse);
    f().CmdPrim->click();
    // Back from the first pupil, the window stays on the first.
    f().CmdPrec->click();
    EXPECT_EQ(f().LabAlun->text(), "Bianchi Luca");
}

TEST_F(CertificateWindow, HoursOfAPupilWithoutThemBeforeAnyOtherAreEmpty)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}}});
    ASSERT_TRUE(apri());
    // With no hours stored and none shown before, the hours box is empty rather than a number.
    EXPECT_EQ(f().Combo2->currentText(), "");
}

TEST_F(CertificateWindow, OptionalRowsFollowTheSwitchAndThePupil)
{
    creaTabTrasvers({{"opz1siono", true}});
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"nummatopz", 2}, {"nomeopz1", "Informatica"},
                 {"nomeopz2", "Teatro"}, {"ident", "Alto"}, {"orien", "Medio"}},
                {{"cognome", "Verdi"}, {"nome", "Carla"}, {"nummatopz", 3}, {"nomeopz1", "A"}, {"nomeopz2", "B"},
                 {"nomeopz3", "C"}}});
    ASSERT_TRUE(apri());
    // Two optional subjects show rows 9 and 10 and hide row 11.
    EXPECT_TRUE(f().Text2[9]->isVisible());
    EXPECT_TRUE(f().Text2[10]->isVisible());
    EXPECT_FALSE(f().Text2[11]->isVisible());
    // The row text is the site's stored label "Competenze per (opzionale1): " followed by a space
    // and the subject name, hence the double space.
    EXPECT_EQ(f().Text2[9]->text(), "Competenze per (opzionale1):  Informatica");
    // Row 10 shows the pupil's "orien" value.
    EXPECT_EQ(f().Label2[10]->text(), "Medio");
    // The subject names are joined by single spaces.
    EXPECT_EQ(f().Label10->text(), "Informatica Teatro");

    // The switch off: the rows hide, the names stay listed.
    QTest::mouseClick(f().Label17, Qt::LeftButton);
    EXPECT_EQ(trasvers("Nord", "opz1siono"), QVariant(false));
    EXPECT_FALSE(f().Text2[9]->isVisible());
    EXPECT_EQ(f().Label10->text(), "Informatica Teatro");
    f().CmdSucc->click();
    // The list follows the next pupil's three subjects, while the rows stay hidden because the
    // switch is site-wide.
    EXPECT_EQ(f().Label10->text(), "A B C");
    EXPECT_FALSE(f().Text2[9]->isVisible());
}

TEST_F(CertificateWindow, LevelClicksWalkTheRowsAndTheSaveStoresWhatTheSwitchesAllow)
{
    creaTabTrasvers({{"siono", true},
                     {"opz1siono", true},
                     {"trasvers1", "Imparare a imparare"},
                     {"trasvers2", "Spirito di iniziativa"},
                     {"trasvers3", "Consapevolezza"},
                     {"trasvers4", "Sociali"}});
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"nummatopz", 2}, {"nomeopz1", "Informatica"},
                 {"nomeopz2", "Teatro"}, {"econv", "Alto"}, {"matnuova3", "Basso"}, {"trasver3", "Alto"}}});
    ASSERT_TRUE(apri());
    // With the word scale, Command1[i % 4] gives the levels in the order of the comment on this
    // line.
    f().Command5->click(); // Eccellente, Medio, Essenziale, Basso
    QStringList visitate;
    // Rows 0 to 10, then 13, 14, 16 get a level; row 15 is emptied by hand before the save.
    for (int click = 0; click < 15; ++click) {
        visitate.append(QString::number(f().RigaCorrente + f().Scarto));
        // Each click writes the level on the current row and advances to the next visible row,
        // which skips hidden rows 11 and 12.
        QTest::mouseClick(f().Command1[click % 4], Qt::LeftButton);
    }
    EXPECT_EQ(visitate.join(','), "0,1,2,3,4,5,6,7,8,9,10,13,14,15,16");
    // After the last row, the keypad frame is disabled and the current row goes back to 0.
    EXPECT_FALSE(f().Frame1->isEnabled());
    EXPECT_EQ(f().RigaCorrente, 0);
    // Hidden row 11 never gets a level.
    EXPECT_EQ(f().Label2[11]->text(), "");
    f().Label2[15]->clear();
    EXPECT_TRUE(f().Modificato());

    // No vote: only its message, nothing written.
    f().Combo2->setEditText("");
    // Both the vote and the hours are missing, yet only the vote message appears: the save stops
    // at the first missing value and writes nothing.
    f().Command2->click();
    EXPECT_EQ(dialogs->texts(), QStringList{MessaggioVoto});
    EXPECT_EQ(valore("Rossi", "itali").toString(), "-");

    dialogs->clear();
    // Vote button 2 stands for "Otto".
    QTest::mouseClick(f().Command3[2], Qt::LeftButton);
    EXPECT_EQ(f().VotoEsame, "Otto");
    f().Combo2->setEditText("30");
    f().Combo3->setEditText("1");
    f().Text1->clear();
    f().Command2->click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // The first nine level fields take the cycle Eccellente, Medio, Essenziale, Basso from clicks
    // 0 to 8.
    const QStringList attesi = {"Eccellente", "Medio", "Essenziale", "Basso", "Eccellente", "Medio", "Essenziale", "Basso",
                                "Eccellente"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(valore("Rossi", competenze::CampiLivello()[i]).toString(), attesi[i]) << i;
    // Row 9 is "ident" from click 9 (Medio), and row 10 is "orien" from click 10 (Essenziale).
    EXPECT_EQ(valore("Rossi", "ident").toString(), "Medio");
    EXPECT_EQ(valore("Rossi", "orien").toString(), "Essenziale");
    // econv, behind hidden row 11, and matnuova3 keep their stored values.
    EXPECT_EQ(valore("Rossi", "econv").toString(), "Alto");
    EXPECT_EQ(valore("Rossi", "matnuova3").toString(), "Basso");
    // Click 11 lands on row 13, which is "trasver1", and gives Basso.
    EXPECT_EQ(valore("Rossi", "trasver1").toString(), "Basso");
    // The row emptied by hand is stored as "-" and shown so.
    EXPECT_EQ(valore("Rossi", "trasver3").toString(), "-");
    EXPECT_EQ(f().Label2[15]->text(), "-");
    EXPECT_EQ(valore("Rossi", "esame").toString(), "Otto");
    // An empty area text is stored and shown as "*".
    EXPECT_EQ(valore("Rossi", "ambiti").toString(), "*");
    EXPECT_EQ(f().Text1->text(), "*");
    EXPECT_EQ(valore("Rossi", "oresett"), QVariant(30));
    EXPECT_EQ(valore("Rossi", "oreopzsett"), QVariant(1));
    EXPECT_FALSE(f().Modificato());
    EXPECT_TRUE(f().Frame1->isEnabled());
    // After the save, the keypad is enabled again and row 0 is current.
    EXPECT_EQ(FCertificazione::Sfondo(f().Label2[0]), Evidenziata);
}

TEST_F(CertificateWindow, ARefusedSaveOnLeavingKeepsThePupilAndTheChanges)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"esame", "Otto"}}, {{"cognome", "Verdi"}, {"nome", "Carla"}}});
    ASSERT_TRUE(apri());
    // On the default numeric scale, Command1[7] writes "7".
    QTest::mouseClick(f().Command1[7], Qt::LeftButton);
    f().Combo2->setEditText("");
    dialogs->answer(ui::Yes);
    // Yes to "Non vuoi salvare?" tries the save, which stops on the missing hours. The pupil, the
    // entered level and the recordset all stay on Rossi.
    f().CmdSucc->click();
    EXPECT_EQ(dialogs->texts(), QStringList({"Non vuoi salvare?", MessaggioOre}));
    EXPECT_EQ(f().LabAlun->text(), "Rossi Anna");
    EXPECT_EQ(f().Label2[0]->text(), "7");
    EXPECT_EQ(m.RstCertificazione->text("cognome"), "Rossi");
    // No: the move drops the changes.
    dialogs->clear();
    dialogs->answer(ui::No);
    // No moves on and drops the entry, so Rossi's stored level stays "-".
    f().CmdSucc->click();
    EXPECT_EQ(f().LabAlun->text(), "Verdi Carla");
    EXPECT_EQ(valore("Rossi", "itali").toString(), "-");
}

// Turning the optional activities off and on shows their rows as the switch wants, and keeps every
// other entry; what was entered in a row that goes is given back.
TEST_F(CertificateWindow, SwitchingTheOptionalRowsKeepsWhatWasEntered)
{
    creaTabTrasvers({{"opz1siono", true}});
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"nummatopz", 2}, {"nomeopz1", "Informatica"},
                 {"nomeopz2", "Teatro"}, {"ident", "Alto"}, {"orien", "Medio"}}});
    ASSERT_TRUE(apri());
    QTest::mouseClick(f().Command1[4], Qt::LeftButton);
    // Turning advance off lets the click on row 9's text make that row current.
    QTest::mouseClick(f().Label3, Qt::LeftButton);
    QTest::mouseClick(f().Text2[9], Qt::LeftButton);
    QTest::mouseClick(f().Command1[7], Qt::LeftButton);
    ASSERT_EQ(f().Label2[9]->text(), "7");

    // Switching the optional rows off hides row 9. It keeps row 0's level and shows the dropped
    // level with the row's label in a message.
    QTest::mouseClick(f().Label17, Qt::LeftButton);
    EXPECT_FALSE(f().Text2[9]->isVisibleTo(&f()));
    EXPECT_EQ(f().Label2[0]->text(), "4");
    EXPECT_EQ(dialogs->texts(),
              QStringList{"Le attività opzionali non si valutano più per Rossi Anna: quello che avevi scritto per Rossi "
                          "Anna senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:\n\nLivello di "
                          "«Competenze per (opzionale1):  Informatica»: 7"});

    dialogs->clear();
    // Switching on again shows the stored "ident" value, not the dropped "7". The window stays
    // modified because of row 0.
    QTest::mouseClick(f().Label16, Qt::LeftButton);
    EXPECT_TRUE(f().Text2[9]->isVisibleTo(&f()));
    EXPECT_EQ(f().Label2[9]->text(), "Alto");
    EXPECT_EQ(f().Label2[0]->text(), "4");
    EXPECT_TRUE(f().Modificato());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// "Menù" with entries not saved asks whether to save them: Yes stores them (the pupil's and the
// site's texts), No leaves them, as the user chose.
TEST_F(CertificateWindow, LeavingByTheMenuAsksAboutWhatWasEntered)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"esame", "Otto"}, {"oresett", 30}}});
    ASSERT_TRUE(apri());
    QTest::mouseClick(f().Command1[4], Qt::LeftButton);
    // No closes the window without writing.
    dialogs->answer(ui::No);
    f().CmdAnnulla->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Non vuoi salvare?"});
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(valore("Rossi", "itali").toString(), "-");

    ASSERT_TRUE(apri());
    QTest::mouseClick(f().Command1[4], Qt::LeftButton);
    f().Text2[3]->setText("Competenze di scienze");
    dialogs->clear();
    // No answer is queued this time, and the close ends with both the level and the site text
    // stored.
    f().CmdAnnulla->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Non vuoi salvare?"});
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(valore("Rossi", "itali").toString(), "4");
    EXPECT_EQ(trasvers("Nord", "txttrasv3").toString(), "Competenze di scienze");

    // Nothing entered: nothing asked.
    ASSERT_TRUE(apri());
    dialogs->clear();
    // With no change, the close asks nothing.
    f().CmdAnnulla->click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_FALSE(f().isVisible());
}

// Clicked on again, the window shows what the other windows stored in the fields the user did not
// change here, and the pupil's subjects as the register has them now.
TEST_F(CertificateWindow, ClickedOnItFollowsWhatIsStoredWhereNothingWasEntered)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"esame", "Otto"}, {"oresett", 30}, {"nummatopz", 1},
                 {"nomeopz1", "Coro"}}});
    ASSERT_TRUE(apri());
    ASSERT_EQ(f().Label10->text(), "Coro");
    f().Text1->setText("Musicale");
    // Another window's write to the term-2 row, made while this window is open.
    m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe)
                             + " SET esame = 'Nove', ambiti = 'Storico', itali = 'Alto', nomeopz1 = 'Canto' WHERE "
                               "quadrimestre = 2");
    QEvent attiva(QEvent::WindowActivate);
    // Activation reloads the exam vote, the levels and the subject names from the table. It keeps
    // Text1, which the user edited here, instead of taking "Storico".
    QCoreApplication::sendEvent(&f(), &attiva);
    EXPECT_EQ(f().VotoEsame, "Nove");
    EXPECT_EQ(f().VotoScelto, 1);
    EXPECT_EQ(f().Label2[0]->text(), "Alto");
    EXPECT_EQ(f().Label10->text(), "Canto");
    EXPECT_EQ(f().Text1->text(), "Musicale");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(CertificateWindow, InputThatDoesNotFitIsRefusedBeforeTheEdit)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}}});
    ASSERT_TRUE(apri());
    f().Combo2->setEditText("");
    // The letter is refused as it is typed, so only the digits reach the box.
    QTest::keyClicks(f().Combo2, "3a0");
    EXPECT_EQ(f().Combo2->currentText(), "30");
    EXPECT_EQ(f().Text1->maxLength(), 100);
    EXPECT_EQ(f().Text2[0]->maxLength(), 150);
    EXPECT_EQ(f().Text2[13]->maxLength(), 80);
    f().Text1->setText(QString(95, 'x'));
    // Appending the chosen area to 95 characters would pass the 100-character limit. The text is
    // kept unchanged and one message is shown.
    f().Combo1->activated(0);
    EXPECT_EQ(f().Text1->text(), QString(95, 'x'));
    EXPECT_EQ(dialogs->texts().size(), 1);
    f().Text1->setText("Musicale");
    dialogs->clear();
    f().Combo1->activated(10);
    // A choice is appended after the existing text with " - ".
    EXPECT_EQ(f().Text1->text(), "Musicale - Figurativo");
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(CertificateWindow, TheWindowWritesOnlyThePupilItShows)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"esame", "Otto"}, {"oresett", 30}},
                {{"cognome", "Verdi"}, {"nome", "Carla"}}});
    ASSERT_TRUE(apri());
    QTest::mouseClick(f().Command1[9], Qt::LeftButton);
    const QString livello = f().Label2[0]->text();
    ASSERT_FALSE(livello.isEmpty());
    // The save brings the recordset back to the pupil the window shows, so Verdi stays untouched.
    m.RstCertificazione->moveNext(); // moved behind the window's back: brought back on saving
    f().Command2->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(valore("Verdi", "itali").isNull());
    EXPECT_EQ(valore("Rossi", "itali").toString(), livello);

    // Taken out of the class meanwhile: nothing is saved, the message names her, the window shows the
    // pupil in her place with his own fields, and what was entered for her is given back.
    QTest::mouseClick(f().Command1[4], Qt::LeftButton);
    // Another window deletes Rossi, and the recordset is moved as well.
    m.DBValutazioni->execute("DELETE FROM " + db::quoteClassTable(Classe) + " WHERE cognome = 'Rossi'");
    m.RstCertificazione->moveNext();
    f().Command2->click();
    // Two messages: the first tells that she left and that the window now shows Verdi. The second
    // gives back the unsaved level with the row's label.
    ASSERT_EQ(dialogs->texts().size(), 2) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Rossi Anna non è più tra gli alunni della classe"))
        << dialogs->texts()[0].toStdString();
    EXPECT_TRUE(dialogs->texts()[0].endsWith("La finestra mostra ora Verdi Carla.")) << dialogs->texts()[0].toStdString();
    EXPECT_EQ(dialogs->texts()[1], "Rossi Anna non è più tra gli alunni della classe: quello che avevi scritto per "
                                   "Rossi Anna senza salvarlo non è stato conservato. Eccolo, da copiare se ti serve:"
                                   "\n\nLivello di «" + f().Text2[0]->text() + "»: 4");
    EXPECT_EQ(f().LabAlun->text(), "Verdi Carla");
    // Verdi is shown with his own fields, filled with "-" on show.
    EXPECT_EQ(valore("Verdi", "itali").toString(), "-");
}

TEST_F(CertificateWindow, WithoutAPupilNothingCanBeEnteredSavedOrPrinted)
{
    creaTabTrasvers();
    creaAlunni({});
    ASSERT_TRUE(apri());
    for (QWidget *w : std::initializer_list<QWidget *>{f().Frame1, f().Command2, f().CMDSTAMPA, f().Command4, f().Frame2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The handlers are called directly because the widgets are disabled. With no pupil, they do
    // nothing and show no message.
    f().Command1_Click(3);
    EXPECT_FALSE(f().Command2_Click());
    f().CMDSTAMPA_Click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(CertificateWindow, AnOldClassTableIsReportedAndShowsNothing)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}}});
    // Dropping one column makes the class table look outdated to the window.
    m.DBValutazioni->execute(QStringLiteral("ALTER TABLE ") + db::quoteClassTable(Classe) + " DROP COLUMN dataesame");
    ASSERT_TRUE(apri());
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("Attenzione l'archivio delle certificazioni non è aggiornato."));
    // The window still opens and names the pupil. It leaves the certificate recordset null and the
    // save disabled.
    EXPECT_EQ(m.RstCertificazione, nullptr);
    EXPECT_EQ(f().LabAlun->text(), "Rossi Anna");
    EXPECT_FALSE(f().Command2->isEnabled());
}

TEST_F(CertificateWindow, SiteTextsAndSwitches)
{
    creaTabTrasvers({{"siono", true}, {"opz1siono", true}, {"trasvers1", "Imparare"}});
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"nummatopz", 2}, {"nomeopz1", "Informatica"},
                 {"nomeopz2", "Teatro"}}});
    ASSERT_TRUE(apri());
    f().Text2[2]->setText("Competenze logico-matematiche");
    f().Text2[14]->clear();
    f().Text2[10]->setText("Teatro e musica"); // no longer ends with the subject: not taken
    // Label11 saves the site texts and is then marked Evidenziata.
    QTest::mouseClick(f().Label11, Qt::LeftButton);
    EXPECT_EQ(FCertificazione::Sfondo(f().Label11), Evidenziata);
    EXPECT_EQ(trasvers("Nord", "txttrasv2").toString(), "Competenze logico-matematiche");
    // All three optional labels are stored as the bare prefix, which includes row 10's edited text
    // that no longer ends with the subject.
    EXPECT_EQ(trasvers("Nord", "txtopz1").toString(), "Competenze per (opzionale1): ");
    EXPECT_EQ(trasvers("Nord", "txtopz2").toString(), "Competenze per (opzionale2): ");
    EXPECT_EQ(trasvers("Nord", "txtopz3").toString(), "Competenze per (opzionale3): ");
    EXPECT_EQ(trasvers("Nord", "trasvers2").toString(), "-");
    // A cleared transversal name is stored and shown as "-".
    EXPECT_EQ(f().Text2[14]->text(), "-");

    // Label15 turns the transversal row off: its name and level show "-" and Label15 becomes
    // Verde.
    QTest::mouseClick(f().Label15, Qt::LeftButton);
    EXPECT_EQ(trasvers("Nord", "siono"), QVariant(false));
    EXPECT_EQ(f().Text2[13]->text(), "-");
    EXPECT_EQ(f().Label2[13]->text(), "-");
    EXPECT_EQ(FCertificazione::Sfondo(f().Label15), Verde);
    QTest::mouseClick(f().Label14, Qt::LeftButton);
    EXPECT_EQ(trasvers("Nord", "siono"), QVariant(true));
    // Turning it on brings back the stored name but not a level.
    EXPECT_EQ(f().Text2[13]->text(), "Imparare");
    EXPECT_EQ(f().Label2[13]->text(), "-");

    // Advance off: a click on a row's text makes it current; a level goes there and nothing moves.
    QTest::mouseClick(f().Label3, Qt::LeftButton);
    // Label3 toggles advance, and its text changes to tell the user to click the rows.
    EXPECT_FALSE(f().AvanzamentoAutomatico);
    EXPECT_TRUE(f().Label3->text().startsWith("Clicca sui"));
    QTest::mouseClick(f().Text2[5], Qt::LeftButton);
    EXPECT_EQ(f().RigaCorrente, 5);
    EXPECT_EQ(FCertificazione::Sfondo(f().Text2[5]), Evidenziata);
    f().Command5->click();
    QTest::mouseClick(f().Command1[1], Qt::LeftButton);
    EXPECT_EQ(f().Label2[5]->text(), "Medio");
    // Without advance, the level is written on the clicked row and the current row does not move.
    EXPECT_EQ(f().RigaCorrente, 5);
    QTest::mouseClick(f().Label3, Qt::LeftButton);
    EXPECT_TRUE(f().AvanzamentoAutomatico);
    // Turning advance back on makes row 0 current again.
    EXPECT_EQ(f().RigaCorrente, 0);
}

TEST_F(CertificateWindow, ModelChoiceKeepsTheReportCardSides)
{
    creaTabTrasvers();
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}}});
    ASSERT_TRUE(apri());
    m.RectoVerso = A4FronteRetro;
    // Two answers are queued for the first click on CmdModello.
    dialogs->answer(ui::No);
    dialogs->answer(ui::Yes);
    f().CmdModello->click();
    EXPECT_FALSE(m.FlagModello);
    // Each answer pattern sets the model flag differently but keeps the certificate's sides at
    // A3Duplex.
    EXPECT_EQ(f().LatiCertificato, A3Duplex);
    dialogs->answer(ui::Yes);
    f().CmdModello->click();
    EXPECT_TRUE(m.FlagModello);
    EXPECT_EQ(f().LatiCertificato, A3Duplex);
    f().CmdAnnulla->click();
    // Closing gives the program back its own double-sided setting.
    EXPECT_EQ(m.RectoVerso, A4FronteRetro);
}

TEST_F(CertificateWindow, FitsTheScreens)
{
    creaTabTrasvers({{"siono", true}, {"opz1siono", true}, {"trasvers1", "Imparare a imparare"}});
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"nummatopz", 4}, {"nomeopz1", "Informatica"},
                 {"nomeopz2", "Teatro"}, {"nomeopz3", "Latino"}, {"nomeopz4", "Coro"}}});
    ASSERT_TRUE(apri());
    // ControllaSchermo runs the reload and show once for each screen and checks that the window
    // fits.
    ControllaSchermo(f(), "FCertificazione", [this] { f().Form_Load(); f().show(); });
}

// The level keypad follows the current row: at every row, on both screens, each level button and
// the scale button are in sight and take the click, nothing lying over them. The pictures show
// the last subject row.
TEST_F(CertificateWindow, TheLevelKeypadStaysInSightAtEveryRow)
{
    creaTabTrasvers({{"siono", true}, {"opz1siono", true}, {"trasvers1", "Imparare a imparare"}});
    creaAlunni({{{"cognome", "Rossi"}, {"nome", "Anna"}, {"nummatopz", 4}, {"nomeopz1", "Informatica"},
                 {"nomeopz2", "Teatro"}, {"nomeopz3", "Latino"}, {"nomeopz4", "Coro"}}});
    ASSERT_TRUE(apri());
    FCertificazione &w = f();
    ControllaSchermo(w, "FCertificazione_ultima_riga", [&] {
        w.Form_Load();
        w.show();
        QCoreApplication::processEvents();
        if (w.AvanzamentoAutomatico)
            w.Label3_Click(); // rows are chosen by clicking them
        for (int riga = 0; riga < int(w.Text2.size()); ++riga) {
            w.Text2_Click(riga);
            // The scale button is checked along with every level button.
            QList<QPushButton *> tasti(w.Command1.begin(), w.Command1.end());
            tasti.append(w.Command5);
            for (QPushButton *tasto : tasti) {
                // The centre is mapped into window coordinates so that childAt returns the topmost
                // widget there. Any widget lying over the button would come back instead of it.
                const QPoint centro = tasto->mapTo(&w, tasto->rect().center());
                EXPECT_TRUE(tasto->isVisibleTo(&w));
                EXPECT_EQ(w.childAt(centro), tasto)
                    << "row " << riga << ", button " << tasto->text().toStdString() << " at " << w.width() << "x"
                    << w.height();
            }
        }
        w.Text2_Click(12);
    });
}

} // namespace
