/*
 * Prints certificates for the CompetenceTest class through FCertificazione and the spool, then
 * reads the PDFs back with pdfinfo and pdftotext to check their pages, sizes, text and the
 * messages shown. CertificatePrint copies the Certificazione*.doc templates into the test's data
 * folder. It also routes every dialog through DialoghiContati, which records how many PDFs had
 * been delivered when each message appeared. The cases are: one A4 certificate; A3 printed a side
 * at a time and in duplex; an A3 run where one pupil's conversion fails; a class printed from its
 * third pupil; and a missing template.
 */
#include "documents/competence_fixture.h"

#include "common/converters.h"
#include "common/pdf_words.h"
#include "common/programs.h"
#include "documents/fcertificazione.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "print/stampanti.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Certificates printed through the program's spool into real PDFs (LibreOffice: seconds each).

namespace {

QString testoPdf(const QString &pdf)
{
    // -layout keeps the columns, so a level stays on its label's line, as the regular expressions
    // below expect.
    return TestoPdf(pdf, {QStringLiteral("-layout")});
}

// Pages and the size of the first, in points ("595.304 x 841.89").
std::pair<int, QString> pagine(const QString &pdf)
{
    int n = 0;
    QString formato;
    // pdfinfo prints "Pages: 3" and "Page size: 595.304 x 841.89 pts (A4)". The first three words
    // of the size are kept, which gives "595.304 x 841.89".
    for (const QString &riga : Esegui(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (riga.startsWith(QLatin1String("Pages:")))
            n = riga.mid(6).trimmed().toInt();
        if (riga.startsWith(QLatin1String("Page size:")))
            formato = riga.mid(10).trimmed().section(QLatin1Char(' '), 0, 2);
    }
    return {n, formato};
}

// With SCHEDE_SCREENSHOTS naming a folder, the printed PDFs are kept there too, to be looked at.
void conserva(const QStringList &pdf, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("SCHEDE_SCREENSHOTS");
    if (cartella.isEmpty())
        return;
    for (qsizetype i = 0; i < pdf.size(); ++i)
        QFile::copy(pdf[i], QDir(cartella).filePath(QStringLiteral("%1_%2.pdf").arg(nome).arg(i + 1)));
}

const QString A4 = QStringLiteral("595.304 x 841.89");
// A3 lies landscape here: 1190.55 points wide by 841.89 high.
const QString A3 = QStringLiteral("1190.55 x 841.89");
// This is the prompt shown between the outer and the inner side when A3 is printed one side at a
// time.
const QString Rimetti = QStringLiteral(
    "Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto il foglio e clicca su OK per completare la stampa");

// Records how many PDFs were out when each box showed.
class DialoghiContati : public ui::ScriptedDialogs {
public:
    explicit DialoghiContati(Modscheda2 &m) : m(m) {}
    int message(const QString &text, ui::Buttons buttons, ui::Icon icon, const QString &title) override
    {
        // The count is taken before the scripted answer is given, so it is what was out when the
        // box appeared.
        consegnati.append(int(m.Stampa().spool().delivered().size()));
        return ui::ScriptedDialogs::message(text, buttons, icon, title);
    }
    QList<int> consegnati;

private:
    Modscheda2 &m;
};

class CertificatePrint : public CompetenceTest {
protected:
    CertificatePrint()
    {
        // The templates are copied so that a test can remove one without touching the source data.
        const QDir sorgente(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
        for (const QString &nome : sorgente.entryList({QStringLiteral("Certificazione*.doc")}))
            QFile::copy(sorgente.filePath(nome), dati.filePath(nome));
        contati = std::make_shared<DialoghiContati>(m);
        // The base's dialogs and contati point to one object: the tests script answers through
        // dialogs and read consegnati through contati.
        dialogs = contati;
        ui::Dialogs::instance().setBackend(dialogs);
    }

    // Five pupils; the second one is Rossi Anna with her optional subject.
    void classe(const QVariantMap &rigaSede)
    {
        creaTabTrasvers(rigaSede);
        QList<QVariantMap> alunni;
        // The window sorts pupils by cognome, so Rossi, second in this list, is fifth on screen;
        // hence vaiA(5).
        for (const char *cognome : {"Amato", "Rossi", "Bruni", "Conti", "Dini"})
            alunni.append({{"cognome", cognome},
                           {"nome", QString(cognome) == "Rossi" ? "Anna" : "Pia"},
                           {"natoa", "Lucca"},
                           {"data_nascita", QDate(1995, 3, 7)},
                           {"esame", "Otto"},
                           {"oresett", 30},
                           {"data", QDate(2009, 6, 12)},
                           {"nummatopz", 1},
                           {"nomeopz1", "Informatica"}});
        creaAlunni(alunni);
    }

    void vaiA(int posizione)
    {
        // Position p takes p - 1 clicks on CmdSucc from the first pupil; vaiA(1) clicks nothing.
        for (int i = 1; i < posizione; ++i)
            f().CmdSucc->click();
    }

    std::shared_ptr<DialoghiContati> contati;
};

TEST_F(CertificatePrint, A4WithTransversalRowsAndOptionalActivities)
{
    classe({{"opz1siono", true}, {"siono", true}, {"trasvers1", "Imparare a imparare"}});
    // The scrutiny date is cleared, so printing first asks for it; the answer and the typed date
    // are scripted below.
    m.DBValutazioni->execute("UPDATE [3A_2008_09_Nord] SET data = NULL");
    m.FlagModello = true;
    ASSERT_TRUE(apri());
    vaiA(5); // Rossi
    ASSERT_EQ(f().LabAlun->text(), "Rossi Anna");
    for (int k : {2, 0, 1, 2, 3, 4, 5, 6, 7, 8})
        QTest::mouseClick(f().Command1[k], Qt::LeftButton); // rows 0 to 8, then row 9, then row 13
    // This eleventh level click lands on row 13, the only transversal name set for the site.
    QTest::mouseClick(f().Command1[9], Qt::LeftButton);
    // The week's hours for the optional subject and an area appended after a dash.
    f().Combo3->setEditText("1");
    f().Text1->setText(" - Musicale");
    dialogs->answer(ui::OK);
    // The typed date is the one printed as "Pisa, il 12/06/2009".
    dialogs->type("12 06 2009");
    f().CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().value(0),
              "Per questa classe non è stata inserita la data dello scrutinio. Clicca su OK per inserirla.");
    ASSERT_EQ(dialogs->texts().size(), 2) << qPrintable(dialogs->texts().join('|'));
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    conserva(pdf, "CertificazioneA4");
    EXPECT_EQ(pagine(pdf[0]), std::pair(1, A4));
    const QString t = testoPdf(pdf[0]);
    // Phrases are looked for in the simplified text, where the layout's runs of spaces are
    // collapsed to one.
    for (const char *atteso :
         {"ISTITUTO COMPRENSIVO STATALE", "Scuola media Dante Alighieri", "Via Roma 1, Pisa",
          "CERTIFICAZIONE DELLE COMPETENZE", "Anno Scolastico 2008 - 2009", "che l'alunna Rossi Anna", "nata a Lucca",
          "il 07/03/1995", " Otto", "Competenze in lingua italiana", "Competenze motorie", "Imparare a imparare",
          "Competenze per (opzionale1): Informatica", "Musicale", "30 ore settimanali complessive",
          "(1 ora sett.): Informatica", "Pisa, il 12/06/2009", "Maria Neri"})
        EXPECT_TRUE(t.simplified().contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(t);
    // Levels as the window shows them, saved or not: 2 for Italian, 0 for English, 9 for row 13.
    EXPECT_TRUE(t.contains(QRegularExpression("Competenze in lingua italiana\\s+2\\b"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QRegularExpression("Imparare a imparare\\s+9\\b"))) << qPrintable(t);
    // Printing leaves the window's unsaved levels still pending.
    EXPECT_TRUE(f().Modificato());
}

TEST_F(CertificatePrint, A3OneSideAtATimeAndDuplex)
{
    classe({});
    m.FlagModello = false;
    // A3FronteRetro prints each side as its own job with the prompt between them; A3Duplex, used
    // below, prints one two-page PDF.
    f().LatiCertificato = A3FronteRetro;
    ASSERT_TRUE(apri());
    f().CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts(), QStringList{Rimetti});
    // One PDF, the outer side, had been delivered when the prompt showed.
    EXPECT_EQ(contati->consegnati, QList<int>{1}); // the outer side was out before the prompt
    QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 2);
    EXPECT_EQ(pagine(pdf[0]), std::pair(1, A3));
    EXPECT_EQ(pagine(pdf[1]), std::pair(1, A3));
    EXPECT_TRUE(testoPdf(pdf[0]).contains("CERTIFICAZIONE DELLE COMPETENZE"));
    // The second PDF is the inner side, the description of the levels.
    EXPECT_TRUE(testoPdf(pdf[1]).contains("DESCRIZIONE DEI LIVELLI"));

    dialogs->clear();
    f().LatiCertificato = A3Duplex;
    f().CMDSTAMPA->click();
    // Duplex asks nothing. The third PDF holds both sides, the outer one first.
    EXPECT_TRUE(dialogs->texts().isEmpty());
    pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 3);
    conserva(pdf, "CertificazioneA3");
    EXPECT_EQ(pagine(pdf[2]), std::pair(2, A3));
    const QString t = testoPdf(pdf[2]);
    EXPECT_TRUE(t.contains("che l'alunna Amato Pia"));
    EXPECT_LT(t.indexOf("CERTIFICAZIONE DELLE COMPETENZE"), t.indexOf("DESCRIZIONE DEI LIVELLI"));
}

// The class on A3, a side at a time: a certificate the office cannot read costs that pupil alone. His
// sheet is not asked back and his inner side is not printed; the run names him, says no word of a
// printer, and goes on with the next pupil.
TEST_F(CertificatePrint, A3OneSideAtATimeACertificateThatDoesNotComeOutCostsThatPupilAlone)
{
    classe({});
    m.FlagModello = false;
    m.ImpostazioniSpool.office = nullptr;
    m.ImpostazioniSpool.warmOffice = false;
    const QStringList alunni = {"Amato Pia", "Bruni Pia", "Conti Pia", "Dini Pia", "Rossi Anna"};
    // Amato, Bruni and Rossi each take a turn as the unreadable pupil: first, second and last in
    // print order.
    for (const QString &illeggibile : alunni.mid(0, 2) + alunni.mid(4)) {
        SCOPED_TRACE(illeggibile.toStdString());
        // The inner side, the description of the levels, names nobody.
        QStringList leggibili = {QStringLiteral("LIVELLI")};
        for (const QString &a : alunni)
            if (a != illeggibile)
                leggibili << a.section(' ', 0, 0);
        // The converter gets the readable words: LIVELLI and the surnames of every pupil except
        // this round's.
        const StandInConverter ufficio(dati.path(), leggibili);
        m.ImpostazioniSpool.officeProgram = ufficio.program;
        ASSERT_TRUE(apri());
        f().LatiCertificato = A3FronteRetro;
        ASSERT_EQ(f().LabAlun->text(), "Amato Pia");
        dialogs->clear();
        // PDFs from earlier rounds are counted out.
        const qsizetype prima = m.Stampa().spool().delivered().size();
        // Command4 prints the class from the pupil shown, here from Amato, so all five pupils.
        f().Command4->click();
        // There are four prompts, one for each pupil printed whole, then the summary naming the
        // one who was not.
        QStringList atteso(alunni.size() - 1, Rimetti);
        atteso << QStringLiteral("Non è stato possibile convertire in PDF il documento "
                                 "CertificazioneCompetenzeTrasvA3-1.doc.\n"
                                 "Stampati per intero: 4 alunni su 5. Da stampare di nuovo:\n"
                                 "%1: CertificazioneCompetenzeTrasvA3-1.doc\n"
                                 "%1: la prima facciata del foglio non è stata stampata per intero: per questo non è "
                                 "stato chiesto di rimettere il foglio nel cassetto, e l'altra facciata non è stata "
                                 "stampata.")
                      .arg(illeggibile);
        EXPECT_EQ(dialogs->texts(), atteso);
        EXPECT_FALSE(dialogs->texts().last().contains("stampante"));
        // After the run the whole-class flag is off and the window is left on the last pupil.
        EXPECT_FALSE(m.StampaTuttaClasse);
        EXPECT_EQ(f().LabAlun->text(), "Rossi Anna");
        QString testo;
        int fogli = 0;
        for (const QString &pdf : m.Stampa().spool().delivered().mid(prima)) {
            testo += TestoPdf(pdf);
            fogli += PaginePdf(pdf);
        }
        // Each pupil printed gives two one-page PDFs, so 4 pupils give 8 pages.
        EXPECT_EQ(fogli, 2 * (alunni.size() - 1));
        // The inner side's marker appears once per printed pupil, and the unreadable pupil's name
        // never.
        EXPECT_EQ(testo.count("DOCUMENTO LIVELLI"), alunni.size() - 1);
        EXPECT_FALSE(testo.contains("DOCUMENTO " + illeggibile.section(' ', 0, 0)));
    }
}

TEST_F(CertificatePrint, TheClassFromTheThirdPupilIsOneJobAndASiteWithoutItsRowUsesTheTemplate)
{
    classe({});
    m.FlagModello = true;
    ASSERT_TRUE(apri());
    // The site's row goes; the template row prints the transversal competences.
    m.DBIndicatori->execute("DELETE FROM TabTrasvers WHERE alias = 'Nord'");
    m.DBIndicatori->execute("UPDATE TabTrasvers SET siono = 1, trasvers1 = 'Collaborare e partecipare'");
    vaiA(3);
    // The third pupil in sort order, so the job covers Conti, Dini and Rossi.
    ASSERT_EQ(f().LabAlun->text(), "Conti Pia");
    f().Command4->click();
    EXPECT_TRUE(dialogs->texts().isEmpty()) << qPrintable(dialogs->texts().join('|'));
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(f().LabAlun->text(), "Rossi Anna");
    const QStringList pdf = m.Stampa().spool().delivered();
    ASSERT_EQ(pdf.size(), 1);
    conserva(pdf, "CertificazioneClasse");
    // One PDF of three A4 pages, one per pupil.
    EXPECT_EQ(pagine(pdf[0]), std::pair(3, A4));
    // Each pupil's certificate on a page of its own under its heading, as printed one at a time.
    UnAlunnoPerPagina(pdf[0], "Ministero dell'istruzione e del merito", {"Conti Pia", "Dini Pia", "Rossi Anna"});
    const QString t = testoPdf(pdf[0]);
    EXPECT_EQ(t.count("CERTIFICAZIONE DELLE COMPETENZE"), 3);
    EXPECT_LT(t.indexOf("Conti Pia"), t.indexOf("Dini Pia"));
    EXPECT_LT(t.indexOf("Dini Pia"), t.indexOf("Rossi Anna"));
    // The template's transversal name is printed once on each page.
    EXPECT_EQ(t.count("Collaborare e partecipare"), 3);
}

TEST_F(CertificatePrint, AMissingTemplateIsNamedAndNothingPrints)
{
    classe({});
    m.FlagModello = true;
    // A new site's row takes the transversal competences: the Trasv template.
    ASSERT_TRUE(QFile::remove(dati.filePath("CertificazioneCompetenzeTrasv.doc")));
    ASSERT_TRUE(apri());
    // The flag is set as a whole-class run would set it, so the test can see it cleared on
    // failure.
    m.StampaTuttaClasse = true;
    f().CMDSTAMPA->click();
    ASSERT_EQ(dialogs->texts().size(), 2) << qPrintable(dialogs->texts().join('|'));
    // Two messages: the interruption, then one naming the missing file.
    EXPECT_EQ(dialogs->texts()[0], "Stampa interrota...");
    EXPECT_TRUE(dialogs->texts()[1].contains("CertificazioneCompetenzeTrasv.doc"));
    EXPECT_FALSE(m.StampaTuttaClasse);
    // Nothing reaches the spool, and the window stays on the first pupil.
    EXPECT_TRUE(m.Stampa().spool().delivered().isEmpty());
    EXPECT_EQ(f().LabAlun->text(), "Amato Pia");
}

} // namespace
