/*
 * Tests the FReligione window in its three modes: "Religione", "diploma" and "Orienta". Each test
 * sets up a site with sede, then a class with classe and alunno rows, and opens the window through
 * apri. It then presses buttons and checks four things: the fields stored for a pupil (through
 * campo), the window's widgets, the dialog texts recorded, and the PDFs the print spool delivered.
 * Dialog answers and typed input are queued on dialogs before the button whose question they
 * answer. obiettivi fills the objectives table from which the printed religion notes take their
 * text.
 */
#include "documents/documents_fixture.h"

#include "common/pdf_words.h"
#include "common/programs.h"
#include "common/screens.h"
#include "documents/freligione.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/screen.h"
#include "print/fword.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// School grade given to sede and expected in the printed notes' heading.
const QString Secondaria = "Scuola Secondaria di I grado";
// Class table that classe creates and campo reads from.
const QString Classe = "3A_2009_10_Nord";
// Heading that UnAlunnoPerPagina expects at the top of each pupil's page.
const QString Ministero = "Ministero dell'istruzione e del merito";
// Message shown for a pupil with no sex stored; both the class-run test and the grade-box test
// compare against it.
const QString Sesso = "Non hai indicato se si tratta di Maschio o Femmina. Devi tornare al menù 'Gestione alunni' "
                      "--> 'Aggiorna dati personali alunni'";

class FReligioneTest : public DocumentsTest {
protected:
    // Opens the shared FReligione instance in the given mode and returns it, so tests can press
    // its buttons and read its widgets.
    FReligione &apri(const QString &chiamata)
    {
        FReligione &w = m.finestra<FReligione>();
        w.Apri(chiamata);
        return w;
    }
    // A stored field of a pupil for one term, always looked up in class Classe.
    QVariant campo(const QString &cognome, int termine, const QString &nome)
    {
        return ValoreAlunno(m, cognome, termine, nome, Classe);
    }
    // Creates obiettiviselmedie3 with ID, rel and one Memo column per name given, holding a single
    // row where each column reads "Obiettivi della colonna <name>". A printed note then shows
    // which column it drew from.
    void obiettivi(const QStringList &colonne)
    {
        QList<db::FieldDef> campi = {{"ID", db::FieldType::Long, 0}, {"rel", db::FieldType::Memo, 0}};
        for (const QString &c : colonne)
            campi.append({c, db::FieldType::Memo, 0});
        m.DBObiettivi->createTable("obiettiviselmedie3", campi);
        auto rs = m.DBObiettivi->openRecordset("obiettiviselmedie3");
        rs->addNew();
        rs->setValue("ID", 1);
        rs->setValue("rel", "Conoscere la religione");
        for (const QString &c : colonne)
            rs->setValue(c, "Obiettivi della colonna " + c);
        rs->update();
    }
};

} // namespace

// Econ "si", "no" and "AAIRC" select religion, neither, and the alternative activity.
TEST_F(FReligioneTest, ReligionModeStoresTheDefaultsAndLimitsTheGrade)
{
    sede(Secondaria, "TRIMESTRE");
    classe(Classe,
           {alunno("Bianchi", "Anna", "F", 3, {{"econ", "si"}}), alunno("Neri", "Carlo", "M", 3, {{"econ", "no"}, {"rel", "8"}}),
            alunno("Rossi", "Dario", "M", 3, {{"econ", "AAIRC"}, {"rel", "Buono"}})},
           3);
    FReligione &w = apri("Religione");
    // Opening rewrites a stored "si" as "sì" and stores "*" as the grade of a pupil who had none.
    EXPECT_EQ(campo("Bianchi", 3, "econ"), "sì");
    EXPECT_EQ(campo("Bianchi", 3, "rel"), "*");
    EXPECT_EQ(w.Label1->text(), "Bianchi Anna frequenta RELIGIONE CATTOLICA");
    EXPECT_EQ(w.CMDSTAMPA->text(), "Clicca QUI per STAMPARE l'ATTESTATO di... Bianchi Anna");
    EXPECT_TRUE(w.CMDSTAMPA->isEnabled());

    PremiPulsante(*w.CmdSucc);
    // Econ "no" means neither subject, so Neri's stored "8" is replaced by "*", and the print
    // button is disabled.
    EXPECT_EQ(campo("Neri", 3, "rel"), "*");
    EXPECT_EQ(w.Text1->text(), "*");
    EXPECT_FALSE(w.CMDSTAMPA->isEnabled());
    EXPECT_EQ(w.Label1->text(), "Neri Carlo NON frequenta I.R.C. né A.A.I.R.C.");
    // A class run started from a pupil who takes neither prints nothing and leaves the whole-class
    // flag cleared.
    PremiPulsante(*w.CmsStampaClasseRel);
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());

    PremiPulsante(*w.CmdSucc);
    EXPECT_EQ(w.Label1->text(), "Rossi Dario frequenta ORA ALTERNATIVA");
    w.Text1->clear();
    // Seventeen keys typed, fifteen kept: the grade box caps its text at 15 characters.
    QTest::keyClicks(w.Text1, "abcdefghijklmnopq");
    EXPECT_EQ(w.Text1->text(), "abcdefghijklmno");
    PremiPulsante(*w.Command1);
    EXPECT_EQ(campo("Rossi", 3, "rel"), "abcdefghijklmno");
    // Past the last pupil the window stays on him.
    PremiPulsante(*w.CmdSucc);
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Rossi");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
}

// Pupil rows exist for terms 2 and 3 only, so printing the third-trimester note asks about the
// missing first term.
TEST_F(FReligioneTest, NoteOfTheThirdTrimesterWithTheFirstTermMissing)
{
    sede(Secondaria, "TRIMESTRE");
    obiettivi({"oraalt", "oralt"});
    const QVariantMap dati = {{"econ", "AAIRC"}, {"natoa", "Prato"}, {"data_nascita", QDate(1996, 4, 5)},
                              {"classe", 3}, {"sezione", "A"}, {"anno", "2009_10"}};
    QVariantMap t2 = dati;
    t2["rel"] = "Discreto";
    t2["data"] = QDate(2010, 2, 10);
    QVariantMap t3 = dati;
    t3["rel"] = "Ottimo";
    t3["data"] = QDate(2010, 6, 12);
    classe(Classe, {alunno("D'Amico", "Lucia", "F", 2, t2), alunno("D'Amico", "Lucia", "F", 3, t3)}, 3);
    FReligione &w = apri("Religione");
    // Answer 1 (OK) is queued before the button asks, so the note prints despite the gap.
    dialogs->answer(1);
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_EQ(dialogs->texts(), QStringList{"ATTENZIONE: manca la valutazione del I T.  di D'Amico Lucia. Se vuoi "
                                            "stampare lo stesso, clicca su OK. Se vuoi annullare la stampa, clicca su "
                                            "Annulla"});
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 1);
    const QString t = testi.first().simplified();
    // The table has both oraalt and oralt, and the note takes oraalt's text. "dell'alunna" follows
    // from sex F.
    for (const char *atteso : {"NOTA PER LA VALUTAZIONE DELL'ATTIVITA' ALTERNATIVA ALL'I.R.C.", "dell'alunna",
                               "D'Amico Lucia", "nata a Prato", "2009 - 2010", "Obiettivi della colonna oraalt",
                               "Discreto", "Ottimo", "lì 10/02/2010", "lì 12/06/2010", "Maria Bianchi",
                               "Scuola Secondaria di I grado"})
        EXPECT_TRUE(t.contains(atteso)) << atteso << "\n" << qPrintable(t);
    // Term 1: "*" and the dotted date of the template.
    EXPECT_TRUE(t.contains("1° trimestre * Firenze lì ....")) << qPrintable(t);
    EXPECT_TRUE(t.contains("2° trimestre Discreto Firenze lì 10/02/2010 Maria Bianchi")) << qPrintable(t);

    // Cancel: nothing printed.
    dialogs->clear();
    // Answer 2 (Annulla) cancels: one question is asked, and the spool still holds only the first
    // PDF.
    dialogs->answer(2);
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(m.Stampa().spool().delivered().size(), 1);
}

// With only the oralt column present, the alternative activity's objectives come from it.
TEST_F(FReligioneTest, UpgradedObjectivesTableGivesTheAlternativeFromOralt)
{
    sede(Secondaria, "QUADRIMESTRE");
    obiettivi({"oralt"});
    classe(Classe,
           {alunno("Verdi", "Ugo", "M", 1,
                   {{"econ", "AAIRC"}, {"rel", "Buono"}, {"classe", 3}, {"data", QDate(2010, 1, 30)}, {"anno", "2009_10"}})},
           1);
    FReligione &w = apri("Religione");
    PremiPulsante(*w.CMDSTAMPA);
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi.first().contains("Obiettivi della colonna oralt")) << qPrintable(testi.first());
    EXPECT_TRUE(testi.first().contains("dell'alunno")) << qPrintable(testi.first());
    // A one-term quadrimester note names the head once.
    EXPECT_EQ(testi.first().count("Maria Bianchi"), 1) << qPrintable(testi.first());
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
}

// Ten pupils, where Alunno05 takes neither subject.
TEST_F(FReligioneTest, ClassRunFromTheThirdPupilPassesOverThoseWhoTakeNeither)
{
    sede(Secondaria, "QUADRIMESTRE");
    QList<QVariantMap> alunni;
    for (int i = 1; i <= 10; ++i)
        alunni.append(alunno(QString("Alunno%1").arg(i, 2, 10, QChar('0')), "X", "M", 1,
                             {{"econ", i == 5 ? "no" : "sì"}, {"rel", "Buono"}, {"classe", 3},
                              {"data", QDate(2010, 1, 30)}, {"anno", "2009_10"}}));
    classe(Classe, alunni, 1);
    obiettivi({"oraalt"});
    FReligione &w = apri("Religione");
    PremiPulsante(*w.CmdSucc);
    PremiPulsante(*w.CmdSucc);
    // Two moves forward put the current pupil on Alunno03, and the run starts there.
    PremiPulsante(*w.CmsStampaClasseRel);
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Alunno10");
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    // Alunno03 to Alunno10 is 8 pupils; skipping Alunno05 leaves 7 pages in one PDF.
    EXPECT_EQ(PaginePdf(pdf.first()), 7);
    // Each pupil's note on a page of its own under its heading, as printed one at a time.
    UnAlunnoPerPagina(pdf.first(), Ministero,
                      {"Alunno03", "Alunno04", "Alunno06", "Alunno07", "Alunno08", "Alunno09", "Alunno10"});
    const QString t = stampati().first();
    EXPECT_FALSE(t.contains("Alunno05")) << qPrintable(t);
    EXPECT_FALSE(t.contains("Alunno02")) << qPrintable(t);
    EXPECT_TRUE(t.contains("Alunno03") && t.contains("Alunno10")) << qPrintable(t);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
}

// Bruno has no sex stored; the class run stops on him.
TEST_F(FReligioneTest, RunEndsAtAPupilWithoutSex)
{
    sede(Secondaria, "QUADRIMESTRE");
    const QVariantMap dati = {{"econ", "sì"}, {"rel", "Buono"}, {"classe", 3}, {"data", QDate(2010, 1, 30)}};
    classe(Classe, {alunno("Anna", "A", "F", 1, dati), alunno("Bruno", "B", QString(), 1, dati), alunno("Carla", "C", "F", 1, dati)}, 1);
    obiettivi({"oraalt"});
    FReligione &w = apri("Religione");
    PremiPulsante(*w.CmsStampaClasseRel);
    // The run asks nothing else: it reports the missing sex once, clears the whole-class flag and
    // stays on Bruno.
    EXPECT_EQ(dialogs->texts(), QStringList{Sesso});
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Bruno");
    const QStringList testi = stampati();
    // Only Anna's note was printed. Carla, after Bruno, is not reached.
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi.first().contains("Anna A"));
    EXPECT_FALSE(testi.first().contains("Bruno"));
    // The note button on him prints nothing either.
    PremiPulsante(*w.CMDSTAMPA);
    EXPECT_EQ(m.Stampa().spool().delivered().size(), 1);
}

// Diploma mode: the exam date is typed once for the whole class run.
TEST_F(FReligioneTest, DiplomaAsksTheExamDateOnceAndWritesItInWords)
{
    sede(Secondaria, "TRIMESTRE");
    const QVariantMap dati = {{"classe", 3}, {"anno", "2009_10"}, {"natoa", "Prato"}, {"data_nascita", QDate(1996, 4, 5)}};
    QVariantMap a = dati;
    a["esame"] = "Dieci";
    QVariantMap b = dati;
    b["esame"] = "";
    classe(Classe, {alunno("Bianchi", "Anna", "F", 3, a), alunno("Rossi", "Luca", "M", 3, b)}, 3);
    FReligione &w = apri("diploma");
    EXPECT_EQ(w.Frame3->title(), "Stampa dei diplomi d'esame");
    EXPECT_EQ(w.CmdStampaOrienta->text(), "Stampa il diploma di Bianchi Anna");
    // Queued answer for the date question, in the "gg mm aaaa" form the question names.
    dialogs->type("02 07 2010");
    PremiPulsante(*w.CmdStampatuttoOrient);
    ASSERT_EQ(dialogs->texts(), QStringList{"Immettere la data dell'esame nel seguente formato: gg mm aaaa"});
    // An empty exam grade is stored as "*" and printed as such.
    EXPECT_EQ(campo("Rossi", 3, "esame"), "*");
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 1);
    const QString t = testi.first().simplified();
    // The template's words and the pupil's data read as one sentence, the head teacher its subject.
    for (const char *atteso : {"Istituto Comprensivo Scuola", "Anno scolastico 2009 - 2010",
                               "Il Dirigente Scolastico, visti gli atti d'ufficio, attesta che Bianchi Anna Nata a Prato il "
                               "05/04/1996 ha superato il giorno due Luglio Duemilaedieci l'esame di Stato conclusivo del "
                               "primo ciclo di istruzione con la valutazione di Dieci.",
                               "attesta che Rossi Luca Nato a Prato", "con la valutazione di *."})
        EXPECT_TRUE(t.contains(atteso)) << atteso << "\n" << qPrintable(t);
    // The title stands whole on its line.
    const QStringList righe = testi.first().split('\n');
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const QString &r) {
        return r.simplified() == "DIPLOMA DI LICENZA CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE";
    })) << qPrintable(testi.first());
    // One page per pupil: two pupils, two pages.
    EXPECT_EQ(PaginePdf(m.Stampa().spool().delivered().first()), 2);
}

// With Diplomaesame2.doc deleted, printing one diploma reports two messages and sends nothing to
// the spool.
TEST_F(FReligioneTest, DiplomaWithoutItsTemplateIsReportedAndNotPrinted)
{
    sede(Secondaria, "TRIMESTRE");
    classe(Classe, {alunno("Bianchi", "Anna", "F", 3, {{"esame", "Otto"}, {"dataesame", QDate(2021, 6, 1)}})}, 3);
    QFile::remove(dati.filePath("Diplomaesame2.doc"));
    FReligione &w = apri("diploma");
    PremiPulsante(*w.CmdStampaOrienta);
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_EQ(dialogs->texts().first(), "Errore...stampa interrota...");
    EXPECT_EQ(dialogs->texts().last(), "Manca il modello di stampa Diplomaesame2.doc nella cartella " + dati.path()
                                           + ".\nNon è stato stampato nulla.");
    EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());
}

// Orientation mode: Text3 shows the pupil's stored nomeopz5, and the print uses the box's text.
TEST_F(FReligioneTest, OrientationAdviceFillsEveryMarker)
{
    sede(Secondaria, "TRIMESTRE");
    classe(Classe,
           {alunno("Bianchi", "Anna", "F", 3,
                   {{"classe", 3}, {"sezione", "B"}, {"anno", "2009_10"}, {"natoa", "Prato"},
                    {"data_nascita", QDate(1996, 4, 5)}, {"nomeopz5", "Liceo"}}),
            alunno("Rossi", "Luca", "X", 3, {{"classe", 3}, {"sezione", "B"}, {"anno", "2009_10"}})},
           3);
    FReligione &w = apri("Orienta");
    EXPECT_EQ(w.Text3->toPlainText(), "Liceo");
    // Braces in the edited text must come out literally in the printed advice.
    w.Text3->setPlainText("Liceo scientifico, indirizzo {sportivo}");
    PremiPulsante(*w.CmdStampaOrienta);
    PremiPulsante(*w.CmdSucc);
    // Rossi has no nomeopz5, so the box shows "*".
    EXPECT_EQ(w.Text3->toPlainText(), "*");
    PremiPulsante(*w.CmdStampaOrienta);
    // The edited text was printed but not stored: Bianchi's nomeopz5 is still "Liceo".
    EXPECT_EQ(campo("Bianchi", 3, "nomeopz5"), "Liceo");
    const QStringList testi = stampati();
    ASSERT_EQ(testi.size(), 2);
    const QString t = testi.first().simplified();
    const QString oggi = QDate::currentDate().toString("dd/MM/yyyy");
    for (const QString &atteso : {QString("Istituto Comprensivo"), QString("Scuola \"G. Rodari\""),
                                  QString("Scuola Secondaria di I grado"), QString("Via Roma 1"),
                                  QString("CONSIGLIO ORIENTATIVO"), QString("Anno scolastico 2009 - 2010"),
                                  QString("all'alunna Bianchi Anna"), QString("nata a Prato il 05/04/1996"),
                                  QString("Classe 3^ Sezione B"), QString("Liceo scientifico, indirizzo {sportivo}"),
                                  "Firenze il " + oggi, QString("Maria Bianchi")})
        EXPECT_TRUE(t.contains(atteso)) << qPrintable(atteso) << "\n" << qPrintable(t);
    // Markers of the template are a number followed by "aa" (such as "1aa" and "54aa"); none may
    // survive into the printed text.
    EXPECT_FALSE(t.contains(QRegularExpression("\\d+aa"))) << qPrintable(t);
    // A sex other than F or M: the masculine forms, no marker left.
    const QString r = testi.last().simplified();
    EXPECT_TRUE(r.contains("all'alunno Rossi Luca")) << qPrintable(r);
    EXPECT_FALSE(r.contains(QRegularExpression("\\d+aa"))) << qPrintable(r);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
}

// The whole class's advice: a page a pupil, each under its heading, as printed one at a time.
TEST_F(FReligioneTest, OrientationAdviceOfTheClassIsAPageAPupil)
{
    // Three pupils of both sexes, printed in one run of the whole class.
    sede(Secondaria, "TRIMESTRE");
    QList<QVariantMap> alunni;
    for (const auto &[cognome, sesso] : {std::pair{"Bianchi", "F"}, std::pair{"Neri", "M"}, std::pair{"Rossi", "M"}})
        alunni.append(alunno(cognome, "Pia", sesso, 3,
                             {{"classe", 3}, {"sezione", "B"}, {"anno", "2009_10"}, {"natoa", "Prato"},
                              {"data_nascita", QDate(1996, 4, 5)}, {"nomeopz5", "Liceo"}}));
    classe(Classe, alunni, 3);
    FReligione &w = apri("Orienta");
    PremiPulsante(*w.CmdStampatuttoOrient);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    // One PDF, with each pupil on a page of its own under the ministry heading.
    UnAlunnoPerPagina(pdf.first(), Ministero, {"Bianchi Pia", "Neri Pia", "Rossi Pia"});
}

// Each pass rewrites GiudizioOrientativo.rtf from the original bytes with one marker replaced by
// "testo", then tries a class run.
TEST_F(FReligioneTest, OrientationModelWithoutAMarkerPrintsNothing)
{
    sede(Secondaria, "TRIMESTRE");
    classe(Classe, {alunno("Bianchi", "Anna", "F", 3, {{"classe", 3}, {"anno", "2009_10"}})}, 3);
    QFile f(dati.filePath("GiudizioOrientativo.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray originale = f.readAll();
    f.close();
    // A later marker is named; a model without "1aa" is one of an earlier version, and the way to
    // update it names the data folder in use.
    for (const auto &[marcatore, atteso] : {std::pair{QByteArray("54aa"), QString("\"54aa\"")},
                                           std::pair{QByteArray("1aa"), QString("in " + dati.path() + ", il file")}}) {
        dialogs->clear();
        QByteArray modello = originale;
        // QByteArray::replace changes every occurrence of the marker, so none is left in the
        // model.
        modello.replace(marcatore, "testo");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(modello);
        f.close();
        FReligione &w = apri("Orienta");
        PremiPulsante(*w.CmdStampatuttoOrient);
        ASSERT_EQ(dialogs->texts().size(), 1);
        EXPECT_TRUE(dialogs->texts().first().contains(atteso)) << qPrintable(dialogs->texts().first());
        EXPECT_TRUE(dialogs->texts().first().contains("GiudizioOrientativo.rtf"));
        EXPECT_FALSE(m.StampaTuttaClasse);
        EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());
    }
}

// Checks the window's fit on screen in both modes, then closes it with CmdAnnulla.
TEST_F(FReligioneTest, FitsTheScreenInEachMode)
{
    sede(Secondaria, "TRIMESTRE");
    classe(Classe, {alunno("Bianchi", "Anna", "F", 3, {{"econ", "sì"}, {"nomeopz5", "Liceo classico"}})}, 3);
    for (const QString &modo : {QString("Religione"), QString("Orienta")}) {
        FReligione &w = apri(modo);
        ControllaSchermo(w, "freligione_" + modo.toLower(), [&w] {
            // Sizes the window to the screen with a width of 900 before showing it, inside the
            // screen check.
            ui::OccupaSchermo(w, 900);
            w.show();
        });
        w.CmdAnnulla->click();
        EXPECT_FALSE(w.isVisible());
    }
}

// The grade box is a copy of the stored grade: clicked on, the window shows what another window
// stored, and SALVA writes only a grade typed in it.
TEST_F(FReligioneTest, TheGradeBoxFollowsWhatIsStoredAndSavesOnlyWhatWasTyped)
{
    // The grade box mirrors the stored grade, and SALVA (Command1) writes only what was typed.
    sede(Secondaria, "QUADRIMESTRE");
    classe(Classe, {alunno("Bianchi", "Anna", "F", 1, {{"econ", "sì"}, {"rel", "Buono"}}),
                    alunno("Neri", "Carlo", QString(), 1, {{"econ", "sì"}, {"rel", "Discreto"}})},
           1);
    FReligione &w = apri("Religione");
    // Updates the grade in the class table directly, standing for a change made by another window.
    const auto rel = [this](const QString &cognome, const QString &voto) {
        m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET rel = ? WHERE cognome = ?",
                                 {voto, cognome});
    };
    rel("Bianchi", "Ottimo");
    QEvent attiva(QEvent::WindowActivate);
    // Activating the window reloads the box from the table.
    QCoreApplication::sendEvent(&w, &attiva);
    EXPECT_EQ(w.Text1->text(), "Ottimo");
    rel("Bianchi", "Distinto");
    // Saving an untouched box keeps the newer stored grade "Distinto" and refreshes the box to it.
    PremiPulsante(*w.Command1);
    EXPECT_EQ(campo("Bianchi", 1, "rel"), "Distinto");
    EXPECT_EQ(w.Text1->text(), "Distinto");
    // A grade typed into the box is what gets written.
    w.Text1->setText("Sufficiente");
    PremiPulsante(*w.Command1);
    EXPECT_EQ(campo("Bianchi", 1, "rel"), "Sufficiente");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));

    // A pupil without sex shows an empty box; a grade typed for him is stored without a question.
    PremiPulsante(*w.CmdSucc);
    // Moving to Neri, who has no sex stored, shows the sex message and empties the box.
    EXPECT_EQ(dialogs->texts(), QStringList{Sesso});
    EXPECT_EQ(w.Text1->text(), "");
    dialogs->clear();
    // Saving the untouched empty box leaves his stored "Discreto" in place.
    PremiPulsante(*w.Command1);
    EXPECT_EQ(campo("Neri", 1, "rel"), "Discreto");
    w.Text1->setText("Buono");
    // A grade typed for him is stored, and no dialog appears.
    PremiPulsante(*w.Command1);
    EXPECT_EQ(campo("Neri", 1, "rel"), "Buono");
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
}
