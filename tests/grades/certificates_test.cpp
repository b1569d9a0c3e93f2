#include "common/programs.h"
#include "grades/fstampafoglio.h"
#include "grades/sheet_certificates.h"
#include "grades_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "print/print_setup.h"
#include "print/stampanti.h"
#include "shared/state.h"
#include "shared/window_services.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString Interrotta = QStringLiteral("Stampa interrota...");

TEST(CertificateLayout, OnlyOneCharacterOfTheQuestionsCodesIsAccepted)
{
    struct Caso {
        Domanda domanda;
        QString risposta;
        std::optional<int> codice;
    };
    const Caso casi[] = {
        {Domanda::D, "0", 0},  {Domanda::D, "5", 5},  {Domanda::D, "6", {}}, {Domanda::D, "00", {}},
        {Domanda::D, "a", {}}, {Domanda::D, "1 ", {}}, {Domanda::E, "1", 1},  {Domanda::E, "0", {}},
        {Domanda::C, "1", {}}, {Domanda::C, "4", 4},  {Domanda::A, "1", 1},  {Domanda::B, "2", {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(CodiceAttestato(DomandaLayout(c.domanda), c.risposta), c.codice) << c.risposta.toStdString();
    EXPECT_EQ(TestoDomanda(DomandaLayout(Domanda::E)),
              "Scrivi uno dei seguenti numeri:\r\n1 = attestato di una sola pagina;\r\n3 = attestato su due pagine "
              "distinte;\r\n5 = attestato su due pagine fronte/retro;");
    EXPECT_EQ(DomandaLayout(Domanda::E).predefinita, "1");
    EXPECT_EQ(DomandaQuadrimestri("no"), Domanda::D);
    EXPECT_EQ(DomandaQuadrimestri("si"), Domanda::E);
    EXPECT_EQ(StampanteQuadrimestri(1), "CopiaPagellaDOC");
    EXPECT_EQ(StampanteQuadrimestri(2), "CopiaPagella2pagine");
    EXPECT_EQ(StampanteQuadrimestri(5), "CopiaPagella2pagineRV");
}

QVariantMap alunnoAttestato(const QString &cognome, const QString &nome, int termine, QVariantMap campi = {})
{
    campi["cognome"] = cognome;
    campi["nome"] = nome;
    campi.insert("sex", "M");
    campi["classe"] = 3;
    campi["sezione"] = "A";
    campi["anno"] = "2008_09";
    campi["quadrimestre"] = termine;
    campi["nummatopz"] = 0;
    campi.insert("econ", "sì");
    campi.insert("natoa", "Prato");
    campi.insert("data_nascita", QDate(1999, 5, 3));
    campi.insert("data", QDate(2009, 6, 12));
    campi.insert("ammesso", "si");
    campi.insert("frequenza", "si");
    campi.insert("giudizio", "Giudizio di " + cognome + ".");
    return campi;
}

// A lower-secondary school with quadrimesters, twelve subject rows, religion outside the layout.
class Attestati : public GradesTest {
protected:
    void SetUp() override
    {
        CopiaModelliSpediti(dati.path());
        m.ImpostazioniSpool.sendToPrinter = false;
        scuola("Scuola Secondaria di I grado");
        m.ModalitaStampa = 9;
        m.SceltaAttestato = AttestatoNonScelto;
    }

    void scuola(const QString &grado)
    {
        sede(grado, "QUADRIMESTRE",
             {"Italiano", "Storia", "Geografia", "Matematica", "Scienze", "Inglese", "Tecnologia"},
             {"Arte e Immagine", "Musica", "Scienze motorie e sportive", "Comportamento", "Informatica"});
        m.DBScuola->execute("UPDATE scuola SET cittascuola = 'Firenze' WHERE aliassede = 'Nord'");
        m.RstScuola = m.DBScuola->openRecordset("SELECT * FROM scuola WHERE aliassede = 'Nord'");
    }

    static QVariantMap voti(QVariantMap campi)
    {
        const char *codici[] = {"ita", "sto", "geo", "mat", "sci", "ing", "ete", "ear", "emu", "efi", "compor", "info"};
        for (int i = 0; i < 12; ++i)
            campi.insert(QString::fromLatin1(codici[i]), "7");
        campi.insert("rel", "Buono");
        return campi;
    }

    // The sheet of the current pupil, chosen as the menu chooses him.
    FStampaFoglio &foglio()
    {
        CaricaDatiAlunno(m);
        FStampaFoglio &f = m.finestra<FStampaFoglio>();
        PreparaStampaFoglio(m);
        return f;
    }

    QStringList pdf() { return m.Stampa().spool().delivered(); }
    int pagine()
    {
        int n = 0;
        for (const QString &file : pdf()) {
            const auto r = QRegularExpression("Pages:\\s+(\\d+)").match(Esegui("pdfinfo", {file}));
            n += r.hasMatch() ? r.captured(1).toInt() : 0;
        }
        return n;
    }
    QStringList input() const
    {
        QStringList out;
        for (const auto &s : dialogs->shown())
            if (s.kind == "input")
                out << s.text;
        return out;
    }
};

} // namespace

// The certificate prints the sheet as it stands: the rows in its order with religion last, a grade
// changed and not saved, and in the final term the admission and attendance sentences. Answers
// outside the question are refused and asked again; a later certificate asks nothing.
TEST_F(Attestati, OnePageOfTheSheetAsItStands)
{
    classe("3A_2008_09_Nord",
           {voti(alunnoAttestato("Rossi", "Luca", 2)), voti(alunnoAttestato("Verdi", "Ugo", 2)), voti(alunnoAttestato("Rossi", "Luca", 1))}, 2);
    FStampaFoglio &f = foglio();
    ASSERT_TRUE(f.CMDSTAMPA->isEnabled());
    ASSERT_EQ(f.Label7[12]->text(), "Religione Cattolica");
    f.Text1[1]->setText("10");
    for (const char *r : {"6", "00", "a", "1 ", "0"})
        dialogs->type(r);
    f.CMDSTAMPA->click();

    const QString rifiuto = "Il dato inserito non è corretto... Bisognerà ripetere l'immissione inserendo solo uno di "
                            "questi numeri: 0,1,2,3,4,5";
    EXPECT_EQ(input().size(), 5);
    EXPECT_TRUE(input()[0].startsWith("Scrivi uno dei seguenti numeri:\r\n0 (zero) = attestato di una sola pagina"));
    EXPECT_EQ(dialogs->texts().count(rifiuto), 4);
    EXPECT_EQ(m.SceltaAttestato, 0);
    EXPECT_TRUE(campo("Rossi", 2, "sto").toString() == "7"); // nothing stored by printing
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(pagine(), 1);
    const QString testo = TestoPdf(pdf()[0]).simplified();
    qsizetype da = 0;
    for (const char *riga : {"Italiano 7", "Storia 10", "Geografia 7", "Tecnologia 7", "Arte e Immagine 7",
                             "Informatica 7", "Religione Cattolica Buono", "Giudizio globale", "Giudizio di Rossi."}) {
        const qsizetype dove = testo.indexOf(QString::fromUtf8(riga), da);
        EXPECT_GE(dove, da) << riga << "\n" << testo.toStdString();
        da = std::max(da, dove);
    }
    ASSERT_FALSE(m.TestoAmmissione.isEmpty());
    EXPECT_TRUE(testo.contains(m.TestoAmmissione.simplified()
                               + " Ai fini della validità dell’anno, l'alunno ha conseguito una frequenza"))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains("nato a Prato il 03/05/1999"));
    EXPECT_TRUE(testo.contains("Firenze il 12/06/2009"));

    dialogs->clear();
    f.CmdAlSEG->click();
    f.CMDSTAMPA->click();
    EXPECT_TRUE(input().isEmpty());
    EXPECT_EQ(pdf().size(), 2);
}

// A whole-class run asks before every next pupil; Cancel there ends it, and a later click prints
// one pupil.
TEST_F(Attestati, WholeClassAsksBeforeEachNextPupil)
{
    classe("3A_2008_09_Nord",
           {voti(alunnoAttestato("Bianchi", "Anna", 1)), voti(alunnoAttestato("Rossi", "Luca", 1)), voti(alunnoAttestato("Verdi", "Ugo", 1))}, 1);
    m.SceltaAttestato = UnaPaginaSenzaReligione;
    FStampaFoglio &f = foglio();
    f.Command7->click();
    EXPECT_EQ(dialogs->texts(), (QStringList{"Stampo l'attestato di Rossi Luca? ", "Stampo l'attestato di Verdi Ugo? ",
                                             "Questo è l'ultimo"}));
    EXPECT_EQ(pagine(), 3);
    EXPECT_FALSE(m.StampaTuttaClasse);

    dialogs->clear();
    m.RstAlunni->moveFirst();
    foglio();
    dialogs->answer(ui::Cancel);
    f.Command7->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Stampo l'attestato di Rossi Luca? "});
    EXPECT_FALSE(m.StampaTuttaClasse);
    EXPECT_EQ(pagine(), 4);
    dialogs->clear();
    f.CMDSTAMPA->click();
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(pagine(), 5);
}

// The print is interrupted for a missing template, which the run's end names: nothing printed, the
// run ended.
TEST_F(Attestati, MissingTemplateIsNamedAndNothingPrints)
{
    classe("3A_2008_09_Nord", {voti(alunnoAttestato("Rossi", "Luca", 1)), voti(alunnoAttestato("Verdi", "Ugo", 1))}, 1);
    ASSERT_TRUE(QFile::remove(dati.filePath("MOdattestatoMEDIE.doc")));
    m.SceltaAttestato = UnaPaginaConReligione;
    FStampaFoglio &f = foglio();
    f.Command7->click();
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_EQ(dialogs->texts()[0], Interrotta);
    EXPECT_TRUE(dialogs->texts()[1].contains("MOdattestatoMEDIE.doc"));
    EXPECT_TRUE(pdf().isEmpty());
    EXPECT_FALSE(m.StampaTuttaClasse);
}

// Two sheets: the cover comes out before the question, the grade page after OK; Cancel leaves
// the cover alone.
TEST_F(Attestati, TwoSheetsAskBeforeTheGradePage)
{
    classe("3A_2008_09_Nord", {voti(alunnoAttestato("Rossi", "Luca", 1))}, 1);
    m.SceltaAttestato = DuePagineConReligione;
    FStampaFoglio &f = foglio();
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Stampo la seconda pagina per Rossi Luca"});
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_TRUE(TestoPdf(pdf()[0]).contains("DOCUMENTO DI VALUTAZIONE"));

    dialogs->clear();
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 3);
    // Line by line: a row of the grade table is one line.
    const QString voti = TestoPdf(pdf()[2], {"-layout"}).simplified();
    EXPECT_TRUE(voti.contains("Discipline I quadrimestre II quadrimestre Italiano 7 Storia 7")) << voti.toStdString();
    EXPECT_TRUE(voti.contains("Religione Cattolica Buono")) << voti.toStdString();
}

// Term 2 of a primary school, front and back, a pupil without a term-1 row: going on prints "*"
// for term 1; stopping says so and prints nothing.
TEST_F(Attestati, PrimaryTermTwoWithoutTheFirstTerm)
{
    scuola("Scuola Primaria");
    classe("3A_2008_09_Nord", {voti(alunnoAttestato("Rossi", "Luca", 2))}, 2);
    m.SceltaAttestato = FronteRetroConReligione;
    FStampaFoglio &f = foglio();
    dialogs->answer(ui::OK); // go on with asterisks
    f.CMDSTAMPA->click();
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(pagine(), 2);
    const QString testo = TestoPdf(pdf()[0]).simplified();
    EXPECT_TRUE(testo.contains("Italiano * 7")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Religione Cattolica * Buono")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("I quadrimestre * Giudizio globale - II quadrimestre")) << testo.toStdString();

    dialogs->clear();
    dialogs->answer(ui::Cancel);
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().last(), "L'alunno era assente nel 1°Q...annullo la stampa");
    EXPECT_EQ(pdf().size(), 1);

    // A look-up of the term-1 row that fails prints nothing of the pupil, not another's grades: the
    // class table is not where the look-up searches.
    const db::DatabasePtr classi = std::exchange(m.DBValutazioni, db::createDatabase(dati.filePath("vuoto.mdb")));
    dialogs->clear();
    f.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts(), QStringList{Interrotta});
    EXPECT_EQ(pdf().size(), 1);
}

// From a judgement window in mode 9: the pupil's certificate, his sheet never shown.
TEST_F(Attestati, JudgementWindowPrintsWithoutShowingTheSheet)
{
    classe("3A_2008_09_Nord", {voti(alunnoAttestato("Rossi", "Luca", 1)), voti(alunnoAttestato("Verdi", "Ugo", 1))}, 1);
    m.SceltaAttestato = UnaPaginaConReligione;
    m.RstAlunni->moveLast();
    CaricaDatiAlunno(m);
    print::StampaSchedaDaGiudizio(m);
    EXPECT_FALSE(m.finestra<FStampaFoglio>().isVisible());
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_TRUE(TestoPdf(pdf()[0]).contains("Verdi Ugo"));
}
