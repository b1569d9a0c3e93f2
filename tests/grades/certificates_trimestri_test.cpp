#include "common/programs.h"
#include "grades/fstampafoglio.h"
#include "grades_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "print/print_setup.h"
#include "print/stampanti.h"
#include "shared/window_services.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QStringList Medie2 = {"Italiano", "Storia", "Geografia", "Matematica", "Scienze", "Inglese", "Tecnologia"};
const QStringList Medie3 = {"Arte e Immagine", "Musica", "Scienze motorie e sportive", "Comportamento", "Informatica"};
const char *const Codici[] = {"ita", "sto", "geo", "mat", "sci", "ing", "ete", "ear", "emu", "efi", "compor", "info"};

// A pupil's row of term `t`, `campi` over the defaults: every subject graded `voto`, religion
// "R<t>", the scrutiny date the 10th of month 3t, the judgement "Giudizio T<t>.".
QVariantMap riga(const QString &cognome, int t, const QString &voto, QVariantMap campi = {})
{
    const QVariantMap base = {{"cognome", cognome},
                              {"nome", "Luca"},
                              {"sex", "M"},
                              {"classe", 3},
                              {"sezione", "A"},
                              {"anno", "2008_09"},
                              {"quadrimestre", t},
                              {"nummatopz", 0},
                              {"econ", "sì"},
                              {"natoa", "Prato"},
                              {"data_nascita", QDate(1999, 5, 3)},
                              {"data", QDate(2009, 3 * t, 10)},
                              {"ammesso", "si"},
                              {"frequenza", "si"},
                              {"giudizio", QStringLiteral("Giudizio T%1.").arg(t)},
                              {"rel", QStringLiteral("R%1").arg(t)}};
    for (auto it = base.begin(); it != base.end(); ++it)
        if (!campi.contains(it.key()))
            campi.insert(it.key(), it.value());
    for (const char *codice : Codici)
        campi.insert(QString::fromLatin1(codice), voto);
    return campi;
}

// A site with trimesters whose layout keeps religion outside its rows, in print mode 9.
class AttestatiTrimestri : public GradesTest {
protected:
    void SetUp() override
    {
        CopiaModelliSpediti(dati.path());
        m.ImpostazioniSpool.sendToPrinter = false;
        m.ModalitaStampa = 9;
        m.SceltaAttestato = AttestatoNonScelto;
    }

    void TearDown() override { ConservaPdf(pdf()); }

    void scuola(const QString &grado, const QStringList &pagina2 = Medie2, const QStringList &pagina3 = Medie3,
                int maxOpzionali = 0)
    {
        sede(grado, "TRIMESTRE", pagina2, pagina3, maxOpzionali);
        m.DBScuola->execute("UPDATE scuola SET cittascuola = 'Firenze' WHERE aliassede = 'Nord'");
        m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    }

    FStampaFoglio &foglio()
    {
        m.NomeAlunno = m.RstAlunni->text("cognome") + " Luca";
        PreparaStampaFoglio(m);
        return m.finestra<FStampaFoglio>();
    }

    QStringList pdf() { return m.Stampa().spool().delivered(); }
    static int pagine(const QString &file)
    {
        const auto r = QRegularExpression("Pages:\\s+(\\d+)").match(Esegui("pdfinfo", {file}));
        return r.hasMatch() ? r.captured(1).toInt() : 0;
    }
    static QString testo(const QString &file) { return TestoPdf(file).simplified(); }
};

} // namespace

// Third trimester, lower secondary, layout 0: every row with its three trimesters, the current one
// as the sheet holds it, religion last; the admission and attendance sentences; one page.
TEST_F(AttestatiTrimestri, LowerSecondaryYearEndOnOnePage)
{
    scuola("Scuola Secondaria di I grado");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Rossi", 2, "7"), riga("Rossi", 3, "8")}, 3);
    FStampaFoglio &f = foglio();
    ASSERT_TRUE(f.CMDSTAMPA->isEnabled());
    f.Text1[1]->setText("10");
    dialogs->type("0");
    f.CMDSTAMPA->click();

    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_TRUE(dialogs->texts()[0].startsWith(
        "Scrivi uno dei seguenti numeri:\r\n0 (zero) = attestato di una sola pagina, CON il voto di RELIGIONE/AAIRC;"));
    EXPECT_EQ(dialogs->texts().size(), 1);
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(pagine(pdf()[0]), 1);
    const QString t = testo(pdf()[0]);
    qsizetype da = 0;
    for (const char *atteso : {"3° TRIMESTRE", "Rossi Luca", "nato a Prato il 03/05/1999", "Italiano 6 7 8",
                               "Storia 6 7 10", "Informatica 6 7 8", "Religione Cattolica R1 R2 R3"}) {
        const qsizetype dove = t.indexOf(QString::fromUtf8(atteso), da);
        EXPECT_GE(dove, da) << atteso << "\n" << t.toStdString();
        da = std::max(da, dove);
    }
    ASSERT_FALSE(m.TestoAmmissione.isEmpty());
    EXPECT_TRUE(t.contains(m.TestoAmmissione.simplified()
                           + " Ai fini della validità dell’anno, l'alunno ha conseguito una frequenza di almeno tre "
                             "quarti dell’orario annuale personalizzato."))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Firenze il 10/09/2009")) << t.toStdString();
    EXPECT_EQ(campo("Rossi", 3, "sto").toString(), "8"); // printing stores nothing
}

// Third trimester without the second trimester's row: OK prints "*" in its column of the rows in
// use only; Cancel says so and prints nothing; without both rows only the first is asked about.
TEST_F(AttestatiTrimestri, LowerSecondaryWithoutAnEarlierTerm)
{
    scuola("Scuola Secondaria di I grado");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Rossi", 3, "8"), riga("Verdi", 3, "8")}, 3);
    FStampaFoglio &f = foglio();
    dialogs->type("0");
    dialogs->answer(ui::OK);
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 1);
    const QString t = testo(pdf()[0]);
    EXPECT_TRUE(t.contains("Italiano 6 * 8")) << t.toStdString();
    EXPECT_TRUE(t.contains("Religione Cattolica R1 * R3")) << t.toStdString();
    EXPECT_EQ(t.count('*'), 13) << t.toStdString();

    dialogs->clear();
    dialogs->type("0");
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().mid(1),
              (QStringList{"L'alunno non risulta presente nel secondo trimestre.... Clicca su ANNULLA per interrompere la "
                           "stampa. Cliccando su OK, gli spazi vuoti della scheda del I T/Q. verranno sostituiti con "
                           "asterischi",
                           "L'alunno era assente nel 2°Q...annullo la stampa"}));
    EXPECT_EQ(pdf().size(), 1);

    dialogs->clear();
    f.CmdAlSEG->click();
    dialogs->type("0");
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    ASSERT_EQ(dialogs->texts().size(), 3);
    EXPECT_TRUE(dialogs->texts()[1].startsWith("L'alunno non risulta presente nel primo tri/quadrimestre"));
    EXPECT_EQ(dialogs->texts()[2], "L'alunno era assente nel 1°Q...annullo la stampa");
    EXPECT_EQ(pdf().size(), 1);
}

// Primary school, two sides of one sheet, second trimester: the religion row with layout 4, none
// with layout 5; the third trimester's block and the year-end closing empty.
TEST_F(AttestatiTrimestri, PrimaryTwoSidedSecondTerm)
{
    scuola("Scuola Primaria");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Rossi", 2, "7")}, 2);
    FStampaFoglio &f = foglio();
    dialogs->type("4");
    f.CMDSTAMPA->click();
    EXPECT_TRUE(dialogs->texts()[0].contains("4 = attestato di DUE pagine RECTO/VERSO, con il voto di RELIGIONE/AAIRC;"));
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(pagine(pdf()[0]), 2);
    const QString t = testo(pdf()[0]);
    for (const char *atteso : {"ATTESTATO DI VALUTAZIONE", "Iscritto alla classe 3^ sezione A", "Italiano 6 7",
                               "Informatica 6 7", "Religione Cattolica R1 R2",
                               "I trimestre Giudizio globale Giudizio T1. Firenze il 10/03/2009",
                               "II trimestre Giudizio globale Giudizio T2. Firenze il 10/06/2009"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(atteso))) << atteso << "\n" << t.toStdString();
    EXPECT_EQ(t.count("Firenze il"), 2) << t.toStdString(); // no third trimester yet
    EXPECT_FALSE(t.contains("Ai fini della validità")) << t.toStdString();

    dialogs->clear();
    dialogs->type("5");
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 2);
    const QString senza = testo(pdf()[1]);
    EXPECT_TRUE(senza.contains("Informatica 6 7")) << senza.toStdString();
    EXPECT_FALSE(senza.contains("Religione")) << senza.toStdString();
}

// Two separate sheets, third trimester: the first sheet comes out before the question, the second
// after OK with the year-end closing; Cancel leaves the first alone.
TEST_F(AttestatiTrimestri, PrimaryTwoSheetsYearEnd)
{
    scuola("Scuola Primaria");
    classe("3A_2008_09_Nord",
           {riga("Rossi", 1, "6"), riga("Rossi", 2, "7"), riga("Rossi", 3, "8"), riga("Verdi", 3, "8")}, 3);
    FStampaFoglio &f = foglio();
    dialogs->type("2");
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().mid(1), QStringList{"Stampo la 2° pagina dell'attestato di Rossi Luca? "});
    ASSERT_EQ(pdf().size(), 2);
    const QString primo = testo(pdf()[0]);
    EXPECT_TRUE(primo.contains("III trimestre Giudizio globale Giudizio T3. Firenze il 10/09/2009")) << primo.toStdString();
    const QString secondo = testo(pdf()[1]);
    for (const char *atteso : {"Italiano 6 7 8", "Religione Cattolica R1 R2 R3", "Firenze lì 10/09/2009",
                               " Ai fini della validità dell’anno, l'alunno ha conseguito"})
        EXPECT_TRUE(secondo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << secondo.toStdString();

    dialogs->clear();
    dialogs->type("3");
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    EXPECT_EQ(pdf().size(), 3);

    // Without both earlier rows: the first sheet stops at the user's Cancel, and the second sheet
    // is not offered; the two-sided one asks both and tells only the first trimester's stop.
    dialogs->clear();
    f.CmdAlSEG->click();
    dialogs->type("2");
    dialogs->answer(ui::Cancel);
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    ASSERT_EQ(dialogs->texts().size(), 3);
    EXPECT_TRUE(dialogs->texts()[1].startsWith("L'alunno non risulta presente nel primo tri/quadrimestre"));
    EXPECT_TRUE(dialogs->texts()[2].startsWith("L'alunno non risulta presente nel secondo trimestre"));
    dialogs->clear();
    dialogs->type("4");
    dialogs->answer(ui::Cancel);
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    ASSERT_EQ(dialogs->texts().size(), 4);
    EXPECT_EQ(dialogs->texts()[3], "L'alunno era assente nel 1°Q...annullo la stampa");
    EXPECT_EQ(pdf().size(), 3);
}

// A template that lacks a bookmark: the two-sided certificate is not printed, and the run says what
// had no place, for whom, and what to do; the first sheet prints with the rest filled.
TEST_F(AttestatiTrimestri, TemplateWithoutABookmark)
{
    for (const char *modello : {"MOdattestatoRV-TrimElem.doc", "MOdattestatoTrimPag1.doc"}) {
        QFile file(dati.filePath(QString::fromLatin1(modello)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray rtf = file.readAll();
        rtf.replace("{\\*\\bkmkstart ax55}", "").replace("{\\*\\bkmkend ax55}", "");
        file.resize(0);
        file.write(rtf);
    }
    scuola("Scuola Primaria");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Rossi", 2, "7")}, 2);
    FStampaFoglio &f = foglio();
    dialogs->type("4");
    f.CMDSTAMPA->click();
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_EQ(dialogs->texts()[1],
              "Non è stato stampato nulla.\nNel modello MOdattestatoRV-TrimElem.doc manca il segnalibro ax55, che serve "
              "a stampare: II trimestre, Giudizio globale «Giudizio T2.». I dati della classe sono completi, ma il "
              "modello non ha più posto per questi valori: per questo il documento non è stato stampato per Rossi "
              "Luca. Rimettere il segnalibro nel modello, oppure riprendere il modello dall'installazione del "
              "programma.");
    EXPECT_TRUE(pdf().isEmpty());

    dialogs->clear();
    dialogs->type("2");
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_TRUE(testo(pdf()[0]).contains("I trimestre Giudizio globale Giudizio T1. Firenze il 10/03/2009"));
}

// A pupil printed after one with more subjects: his rows past the sheet's last row are empty in
// every column, whatever the earlier terms held there.
TEST_F(AttestatiTrimestri, FewerSubjectsAfterMore)
{
    scuola("Scuola Secondaria di I grado", Medie2, QStringList(Medie3) << "(Opzionale 1)" << "(Opzionale 2)", 2);
    const QVariantMap opzionali = {{"nummatopz", 2}, {"nomeopz1", "Teatro"}, {"opz1", "9"}, {"nomeopz2", "Coro"},
                                   {"opz2", "9"}};
    QList<QVariantMap> righe;
    for (int t = 1; t <= 3; ++t)
        righe << riga("Bianchi", t, QString::number(5 + t), opzionali) << riga("Verdi", t, QString::number(5 + t));
    classe("3A_2008_09_Nord", righe, 3);
    FStampaFoglio &f = foglio();
    dialogs->type("1");
    f.CMDSTAMPA->click();
    f.CmdAlSEG->click();
    dialogs->type("1");
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 2);
    EXPECT_TRUE(testo(pdf()[0]).contains("Teatro 9 9 9")) << testo(pdf()[0]).toStdString();
    const QString t = testo(pdf()[1]);
    EXPECT_TRUE(t.contains("Informatica 6 7 8")) << t.toStdString();
    EXPECT_FALSE(t.contains("Teatro")) << t.toStdString();
    EXPECT_FALSE(t.contains("Religione")) << t.toStdString();
    EXPECT_FALSE(t.contains('*')) << t.toStdString();
}

// A look-up of an earlier row that fails ends the certificate: the print is interrupted and
// nothing of another pupil is printed.
TEST_F(AttestatiTrimestri, AFailingLookUpPrintsNothing)
{
    scuola("Scuola Secondaria di I grado");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Rossi", 2, "7")}, 2);
    FStampaFoglio &f = foglio();
    // The class table is not where the look-up searches.
    const db::DatabasePtr classi = std::exchange(m.DBValutazioni, db::createDatabase(dati.filePath("vuoto.mdb")));
    dialogs->type("0");
    f.CMDSTAMPA->click();
    ASSERT_EQ(dialogs->texts().size(), 2); // the layout, then the look-up
    EXPECT_EQ(dialogs->texts()[1], "Stampa interrota...");
    EXPECT_TRUE(pdf().isEmpty());
}

// From a judgement window in mode 9 on a trimester site: the pupil's certificate, his sheet never
// shown.
TEST_F(AttestatiTrimestri, JudgementWindowPrints)
{
    scuola("Scuola Secondaria di I grado", Medie2, QStringList(Medie3) << "Religione Cattolica");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Verdi", 1, "7")}, 1);
    m.RstAlunni->moveLast();
    CaricaDatiAlunno(m);
    print::StampaSchedaDaGiudizio(m);
    EXPECT_FALSE(m.finestra<FStampaFoglio>().isVisible());
    EXPECT_TRUE(dialogs->texts().isEmpty()); // religion in the layout: no question
    ASSERT_EQ(pdf().size(), 1);
    const QString t = testo(pdf()[0]);
    EXPECT_TRUE(t.contains("Verdi Luca")) << t.toStdString();
    EXPECT_TRUE(t.contains("Religione Cattolica R1")) << t.toStdString();
}

// The whole-class button on a trimester site prints the pupil on the sheet alone and ends the run.
TEST_F(AttestatiTrimestri, WholeClassPrintsThePupilOnTheSheetAlone)
{
    scuola("Scuola Secondaria di I grado");
    classe("3A_2008_09_Nord", {riga("Rossi", 1, "6"), riga("Verdi", 1, "7")}, 1);
    FStampaFoglio &f = foglio();
    dialogs->type("1");
    f.Command7->click();
    EXPECT_EQ(dialogs->texts().size(), 1); // the layout question only
    EXPECT_FALSE(m.StampaTuttaClasse);
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_TRUE(testo(pdf()[0]).contains("Rossi Luca"));
}
