/*
 * Drives the school-record certificate window by clicking its print buttons, then reads the PDFs
 * it produces back as text, page by page. Each test sets up a school site and a class of pupil
 * rows through the fixture, opens the window in minimal or complete mode, prints one pupil or the
 * whole class, and checks both the recorded dialog texts and the files. The dialog recorder and
 * the PDF list keep their contents between steps of a test. So a later check still counts earlier
 * files unless the dialogs are cleared.
 */
#include "librone_fixture.h"

#include "common/programs.h"
#include "documents/flibrone.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Through the print spool and LibreOffice into real PDFs, read back with pdftotext.

namespace {

// This is the exact text of the critical dialog shown when a pupil record lacks a needed field. It
// is compared whole, so any change in the window's wording must be repeated here.
const QString DatoMancante =
    "Non è possibile stampare: probabilmente manca almeno un dato necessario nell'archivio dell'alunno.";

class StampaLibrone : public LibroneTest {
protected:
    // The flag is set before the window is fetched and opened. Tests pass true for the minimal
    // certificate and false for the complete one, which is the one that needs libronecompleto.doc.
    fLIBRONE &finestra(bool minimo)
    {
        m.FlagModello = minimo;
        fLIBRONE &w = m.finestra<fLIBRONE>();
        w.Apri();
        return w;
    }
    void stampa(fLIBRONE &w, bool tutti = false)
    {
        // A real mouse click goes through the same path a user's press does. tutti picks the
        // whole-class button; otherwise only the pupil shown is printed.
        QTest::mouseClick(tutti ? w.CmdStampatuttoOrient : w.CmdStampaOrienta, Qt::LeftButton);
    }
    // The text of the one PDF the print made.
    QString unicoPdf(int pagina = 0)
    {
        const QStringList file = pdf();
        // This check is not fatal, so with zero or several files the caller still gets a string,
        // empty when there is none, and its own checks then report what is absent.
        EXPECT_EQ(file.size(), 1) << file.join('|').toStdString();
        return file.isEmpty() ? QString() : testoPdf(file.first(), pagina);
    }
};

// Twenty subjects of the layout, each with its own field.
const QStringList Pagina2 = {"Italiano", "Inglese", "Storia", "Geografia", "Matematica", "Scienze",
                             "Tecnologia", "Informatica", "Musica", "Arte e Immagine", "Attività fisica e sportiva"};
// Pagina2 and Pagina3 together hold twenty subjects. They line up by position with the twenty
// field names used in the complete-certificate tests.
const QStringList Pagina3 = {"Religione Cattolica", "Comportamento", "(Seconda lingua comunitaria)",
                             "Ed. alla Convivenza civ.", "Educazione alla cittadinanza", "Educazione stradale",
                             "Educazione ambientale", "Educazione alla salute", "Educazione alimentare"};

TEST_F(StampaLibrone, MinimalCertificateOfAPrimaryPupil)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {"Comportamento"});
    // frequenza set to no is what produces the NON-attendance sentence checked below. classe 1
    // appears as "Classe 1^".
    classe({riga("D'Angelo", "Niccolò", 2, {{"classe", 1}, {"frequenza", "no"}})}, 2);
    stampa(finestra(true));
    // This is checked before the PDF is read, because any dialog here would mean the print warned
    // or stopped.
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    const QString testo = unicoPdf();
    for (const QString &atteso :
         {QString("Classe 1^ Sezione B"), QString("N°: ........... D'Angelo Niccolò"), QString("nato a Prato il 03/05/1997"),
          QString("Residente in Via Po 1 - Firenze"), QString("Assenze: .........."),
          QString("Giudizio di D'Angelo nel periodo 2."),
          QString("Ai fini della validità dell’anno, l'alunno NON ha conseguito una frequenza"),
          QString("ATTESTATO: l'alunno D'Angelo Niccolò"), QString("Firenze, 12/06/2009"),
          QString("Il Dirigente Scolastico"), QString("Maria Bianchi")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    // A primary certificate must not carry the second-language line that the lower secondary one
    // prints.
    EXPECT_FALSE(testo.contains("Seconda lingua")) << testo.toStdString();
}

TEST_F(StampaLibrone, MinimalCertificateOfALowerSecondaryPupil)
{
    sede("Scuola Secondaria di I grado", "TRIMESTRE", {"Italiano"}, {"Comportamento"});
    // Verdi's judgement is null so that the second print below fails for lack of data.
    classe({riga("Rossi", "Anna", 3, {{"sex", "F"}, {"seclinstra", "Nessuna"}}),
            riga("Verdi", "Ugo", 3, {{"giudizio", {}}})},
           3);
    fLIBRONE &w = finestra(true);
    stampa(w);
    const QString testo = unicoPdf();
    // With seclinstra set to Nessuna, no language name is printed, only a dotted blank. The pair
    // of checks pins that blank to exactly 31 dots, because a 32-dot run would also contain the
    // 31-dot one.
    EXPECT_TRUE(testo.contains("Seconda lingua comunitaria: ..............................."));
    EXPECT_FALSE(testo.contains("Seconda lingua comunitaria: ................................"));
    // sex F switches the wording from l'alunno to l'alunna.
    EXPECT_TRUE(testo.contains("Giudizio di Rossi nel periodo 3. Ai fini della validità dell’anno, l'alunna ha "
                               "conseguito una frequenza"))
        << testo.toStdString();

    // Without a judgement the view shows an empty box, and the print says what is missing.
    dialogs->clear();
    QTest::mouseClick(w.CmdSucc, Qt::LeftButton);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    // The header label shows the pupil in upper case, so an empty judgement box does not stop the
    // window from showing the pupil.
    EXPECT_EQ(w.Label2->text(), "VERDI UGO   nato a Prato   il 03/05/1997");
    stampa(w);
    // This is an ASSERT because the indexing below needs exactly one dialog.
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, DatoMancante);
    EXPECT_EQ(dialogs->shown()[0].icon, ui::Icon::Critical);
    // The count is still one: it is Rossi's earlier file, and the failed print for Verdi adds
    // none.
    EXPECT_EQ(pdf().size(), 1);
}

TEST_F(StampaLibrone, CompleteCertificateWithQuadrimesters)
{
    sede("Scuola Secondaria di I grado", "QUADRIMESTRE", Pagina2, Pagina3);
    QVariantMap voti = {{"giudizio", "Assente nel 2° quadrimestre"}};
    const QStringList campi = {"ita", "ing", "sto", "geo", "mat", "sci", "ete", "info", "emu", "ear",
                               "efi", "rel", "compor", "ls2", "coci", "ecit", "estr", "eamb", "esal", "eali"};
    // Index i gets the value v(i+1), so ita is v1 and eali is v20. Distinct values prove each
    // field lands in its own place, as the "Italiano: v1" and "v19; ... v20" checks show.
    for (int i = 0; i < campi.size(); ++i)
        voti[campi[i]] = QString("v%1").arg(i + 1);
    // Only a period-2 row is given, so the first quadrimester has no data; its placeholder text is
    // counted below.
    classe({riga("D'Angelo", "Niccolò", 2, voti)}, 2);
    fLIBRONE &w = finestra(false);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    stampa(w);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 1);
    // All twenty subjects and the judgement must still fit on a single page.
    EXPECT_EQ(PaginePdf(file.first()), 1);
    const QString testo = testoPdf(file.first());
    for (const QString &atteso :
         {QString("CERTIFICATO DELLE VALUTAZIONI"), QString("Classe 3^ B"),
          QString("Alunno/a D'Angelo Niccolò nato a Prato il 03/05/1997"), QString("Italiano: v1"),
          QString("Educazione alla salute: v19; Educazione alimentare: v20"),
          QString("Giudizio globale"), QString("Assente nel 2° quadrimestre"),
          QString("Firenze il 12/06/2009"), QString("Maria Bianchi")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    EXPECT_EQ(testo.count("Non presente nel 1° quadrimestre"), 2);
    // The complete certificate carries neither the attendance sentence nor the ATTESTATO block
    // that the minimal one prints.
    EXPECT_FALSE(testo.contains("Ai fini della validità"));
    EXPECT_FALSE(testo.contains("ATTESTATO"));
}

TEST_F(StampaLibrone, CompleteCertificateWithTrimesters)
{
    sede("Scuola Primaria", "TRIMESTRE", {"Italiano", "Matematica"},
         {"(Opzionale 1)", "(Opzionale 2)", "(Opzionale 3)", "(Opzionale 4)", "Comportamento"}, 4);
    // Rows are given for periods 1 and 3 of a trimester year, so period 2 is shown as not present.
    // nummatopz 2 makes the first two optional slots print their own names, Teatro and Coro.
    classe({riga("Bianchi", "Ada", 1,
                 {{"sex", "F"}, {"ita", "Buono"}, {"compor", "Ottimo"}, {"nummatopz", 2}, {"nomeopz1", "Teatro"},
                  {"opz1", "Distinto"}, {"nomeopz2", "Coro"}, {"opz2", "Buono"}}),
            riga("Bianchi", "Ada", 3, {{"sex", "F"}, {"ita", "Distinto"}, {"compor", "Ottimo"}})},
           3);
    stampa(finestra(false));
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(PaginePdf(file.first()), 1);
    const QString testo = testoPdf(file.first());
    EXPECT_EQ(testo.count("Non presente nel 2° trimestre"), 2) << testo.toStdString();
    for (const QString &atteso :
         {QString("I trimestre"), QString("II trimestre"), QString("III trimestre"), QString("Teatro: Distinto"), QString("Coro: Buono"),
          QString("Giudizio di Bianchi nel periodo 1."), QString("Giudizio di Bianchi nel periodo 3."),
          QString("l'alunna HA conseguito"), QString("ATTESTATO: l'alunna Bianchi Ada")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    // Comportamento is Ottimo in both rows, so it appears once per period given.
    EXPECT_EQ(testo.count("Comportamento: Ottimo"), 2);
}

TEST_F(StampaLibrone, TheLongestCertificatesStayOnOnePage)
{
    const QStringList campi = {"ita", "ing", "sto", "geo", "mat", "sci", "ete", "info", "emu", "ear",
                               "efi", "rel", "compor", "ls2", "coci", "ecit", "estr", "eamb", "esal", "eali"};
    // "Giudizio lungo, " has 16 characters; repeated 38 times it gives 608, cut to 600. That is
    // used as a worst-case judgement length.
    const QString lungo = QString("Giudizio lungo, ").repeated(38).left(600);
    // Both term layouts run in one test. Each iteration builds its own site and class.
    for (const QString &trimQuad : {QString("QUADRIMESTRE"), QString("TRIMESTRE")}) {
        SCOPED_TRACE(trimQuad.toStdString());
        sede("Scuola Secondaria di I grado", trimQuad, Pagina2, Pagina3);
        // ultimo is both the number of period rows and the period passed to classe: 3 for
        // trimesters, 2 for quadrimesters.
        const int ultimo = trimQuad == "TRIMESTRE" ? 3 : 2;
        QList<QVariantMap> righe;
        for (int t = 1; t <= ultimo; ++t) {
            QVariantMap voti = {{"giudizio", lungo}, {"seclinstra", "Spagnolo"}};
            for (const QString &c : campi)
                voti[c] = "Non Sufficiente";
            righe << riga("Mazzoni-Guicciardini", "Maria Beatrice", t, voti);
        }
        // Each term layout gets a different class name.
        classe(righe, ultimo, trimQuad == "TRIMESTRE" ? "3B_2008_09_Nord" : "3C_2008_09_Nord");
        stampa(finestra(false));
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        ASSERT_FALSE(pdf().isEmpty());
        // last() is used because the PDF list still holds the previous iteration's file.
        EXPECT_EQ(PaginePdf(pdf().last()), 1);
        const QString testo = testoPdf(pdf().last());
        // One line per period is expected, so the count equals ultimo.
        EXPECT_EQ(testo.count("Educazione alimentare: Non Sufficiente"), ultimo);
        EXPECT_TRUE(testo.contains("Maria Bianchi"));
        // This deletes the Nord site's school and print-setting rows before the next iteration
        // sets the site up again.
        m.DBScuola->execute("DELETE FROM scuola WHERE aliassede = 'Nord'");
        m.DBScuola->execute("DELETE FROM StampaVoti WHERE aliasscuola = 'Nord'");
    }
}

TEST_F(StampaLibrone, WholeClassRunIsOnePrintFromThePupilShown)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {});
    // Dini is the only F pupil with frequenza no and a null judgement, so each of these checks
    // below can point to her page.
    classe({riga("Amato", "Uno", 2), riga("Bruni", "Due", 2), riga("Conti", "Tre", 2),
            riga("Dini", "Quattro", 2, {{"sex", "F"}, {"frequenza", "no"}, {"giudizio", {}}}),
            riga("Esposito", "Cinque", 2)},
           2);
    fLIBRONE &w = finestra(true);
    // Two clicks move from Amato to Conti, the third pupil. The whole-class run starts there.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(w.CmdSucc, Qt::LeftButton);
    // The run prints Conti, Dini and Esposito into one PDF, which gives the three pages checked
    // below.
    stampa(w, true);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    // The whole-class flag is cleared once the run ends, and the record is left on the last pupil.
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Esposito");
    // Dini's null judgement is stored as "*" during the run, and it is printed after VALUTAZIONE
    // FINALE.
    EXPECT_EQ(campo("Dini", 2, "giudizio"), "*");
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 1);
    ASSERT_EQ(PaginePdf(file.first()), 3);
    // Pages are counted from 1 here: 1 is Conti, 2 is Dini, 3 is Esposito.
    const QString quarto = testoPdf(file.first(), 2);
    EXPECT_TRUE(quarto.contains("Dini Quattro")) << quarto.toStdString();
    EXPECT_TRUE(quarto.contains("VALUTAZIONE FINALE *"));
    EXPECT_TRUE(quarto.contains("l'alunna NON ha conseguito"));
    EXPECT_TRUE(quarto.contains("ATTESTATO: l'alunna Dini Quattro"));
    EXPECT_TRUE(testoPdf(file.first(), 1).contains("ATTESTATO: l'alunno Conti Tre"));
    EXPECT_TRUE(testoPdf(file.first(), 3).contains("ATTESTATO: l'alunno Esposito Cinque"));
}

TEST_F(StampaLibrone, APupilWithoutSexEndsTheRunAndIsNotPrinted)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {});
    // Beta's null sex stops the run after Alfa. Gamma is never reached.
    classe({riga("Alfa", "Uno", 2), riga("Beta", "Due", 2, {{"sex", {}}}), riga("Gamma", "Tre", 2)}, 2);
    fLIBRONE &w = finestra(true);
    stampa(w, true);
    // First the missing-sex warning appears, then a note naming the pupil the run did not get to.
    EXPECT_EQ(dialogs->texts(),
              QStringList({"Non hai indicato se si tratta di Maschio o Femmina. Devi tornare al menù 'Gestione alunni' "
                           "--> 'Aggiorna dati personali alunni'",
                           "La stampa della classe si è fermata: non è stato stampato nulla per Gamma Tre."}));
    EXPECT_FALSE(m.StampaTuttaClasse);
    // The record stays on the pupil that stopped the run.
    EXPECT_EQ(m.RstAlunni->text("cognome"), "Beta");
    ASSERT_EQ(pdf().size(), 1);
    // Only Alfa's certificate was produced, so the PDF has a single page.
    EXPECT_EQ(PaginePdf(pdf().first()), 1);
    EXPECT_TRUE(testoPdf(pdf().first()).contains("Alfa Uno"));

    // Printed on its own, the pupil is not printed either.
    dialogs->clear();
    stampa(w);
    EXPECT_EQ(dialogs->texts().size(), 1);
    // Printing Beta alone gives one dialog and no new file, so the count stays one.
    EXPECT_EQ(pdf().size(), 1);
}

TEST_F(StampaLibrone, AMissingTemplateIsNamedAndNothingPrints)
{
    sede("Scuola Primaria", "QUADRIMESTRE", {"Italiano"}, {});
    classe({riga("Alfa", "Uno", 2)}, 2);
    // The complete certificate's template is removed, and finestra(false) below asks for it.
    ASSERT_TRUE(QFile::remove(dati.filePath("libronecompleto.doc")));
    stampa(finestra(false));
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts().first().contains("libronecompleto.doc")) << dialogs->texts().first().toStdString();
    // No partial PDF is produced when the template is absent.
    EXPECT_TRUE(pdf().isEmpty());
}

} // namespace
