#include "print_fixture.h"

#include "common/office.h"
#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/fielddef.h"
#include "platform/db/recordset.h"
#include "print/divisione_righe.h"
#include "print/fimpostastampa.h"
#include "print/print_loaders.h"
#include "print/stampanti.h"
#include "print/word_pages/celle_trimestri.h"
#include "print/word_pages/obiettivi.h"
#include "print/word_pages/pagine_word.h"
#include "print/word_pages/righe_voti.h"
#include "print/word_pages/segnalibri.h"
#include "platform/word/rtf_join.h"
#include "platform/word/stampa_modello_word.h"
#include "print/spool/print_spool.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class PagineWord : public PrintFixture {
protected:
    void SetUp() override
    {
        CopiaModelliSpediti(dati.path());
        m.ImpostazioniSpool.sendToPrinter = false;
        m.StampaFrequenza = QStringLiteral("si");
    }
    void TearDown() override { ConservaPdf(pdf()); }

    static QVariantMap sofia(int termine, const QVariantMap &altro = {})
    {
        QVariantMap r = {{"cognome", "D'Angelo"},         {"nome", "Sofia"},         {"sex", "F"},
                         {"quadrimestre", termine},        {"classe", 3},             {"sezione", "A"},
                         {"anno", "2008_09"},              {"natoa", "Prato"},        {"data_nascita", QDate(1999, 5, 3)},
                         {"data", QDate(2009, 1, 30 - termine)}, {"giudizio", QStringLiteral("Giudizio del periodo %1.").arg(termine)},
                         {"nummatopz", 0},                 {"ammesso", "si"},         {"ita", "8"},
                         {"mat", "10"},                    {"econ", "sì"}};
        for (auto it = altro.begin(); it != altro.end(); ++it)
            r[it.key()] = it.value();
        return r;
    }

    QStringList pdf() { return m.Stampa().spool().delivered(); }
};

} // namespace

TEST(DivisioneRighe, TheLargerPageSetsTheRowsOfBoth)
{
    struct Caso {
        QVariant p2, p3;
        int righe, pag2, pag3;
    };
    const Caso casi[] = {{6, 5, 6, 6, 5},   {6, 6, 6, 6, 6},   {7, 4, 7, 7, 4}, {10, 9, 10, 10, 9},
                         {10, 10, 10, 10, 10}, {5, 5, 6, 5, 5}, {QVariant(), 3, 6, 0, 3}, {-2, 4, 6, 0, 4}};
    for (const Caso &c : casi) {
        const print::DivisioneRighe d = print::DividiRighe(c.p2, c.p3);
        EXPECT_EQ(d.righe, c.righe) << c.p2.toString().toStdString() << "+" << c.p3.toString().toStdString();
        EXPECT_EQ(d.pag2, c.pag2);
        EXPECT_EQ(d.pag3, c.pag3);
    }
}

// Each page writes its subjects' rows, blanks the rest of the template's rows and addresses nothing
// beyond them.
TEST_F(PagineWord, RowRulesOfTheLayouts)
{
    creaClasseStampa({sofia(1)});
    apriTermine(1);
    for (int i = 0; i < 11; ++i) {
        m.MaterieP2[i] = QStringLiteral("M2_%1").arg(i);
        m.MaterieP3[i] = QStringLiteral("M3_%1").arg(i);
        m.VotiP2[i] = QStringLiteral("v2_%1").arg(i);
        m.VotiP3[i] = QStringLiteral("v3_%1").arg(i);
        m.Voti1P2[i] = QStringLiteral("p2_%1").arg(i);
        m.Voti1P3[i] = QStringLiteral("p3_%1").arg(i);
    }
    struct Caso {
        int p2, p3;
        QString modello;
    };
    for (const Caso &c : {Caso{6, 5, "Pag2_6Q1e2.doc"}, Caso{6, 6, "Pag2_6Q1e2.doc"}, Caso{7, 4, "Pag2_7Q1e2.doc"},
                          Caso{10, 9, "Pag2_10Q1e2.doc"}, Caso{10, 10, "Pag2_10Q1e2.doc"}, Caso{5, 5, "Pag2_6Q1e2.doc"}}) {
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(c.p2).arg(c.p3).toStdString());
        const print::DivisioneRighe d = print::DividiRighe(c.p2, c.p3);
        EXPECT_EQ(print::ModelloPagineVoti(QStringLiteral("Pag2_"), d.righe), c.modello);
        const print::PaginaVoti pag3{QLatin1Char('C'), &m.MaterieP3, &m.Voti1P3, &m.VotiP3};
        const print::Segnalibri s = print::SegnalibriRigheVoti(m, pag3, d.righe, d.pag3);
        EXPECT_EQ(s.size(), 4 * d.righe);
        for (int r = 0; r < d.righe; ++r) {
            const int k = 4 * r;
            const auto c4 = [&](int i) { return QStringLiteral("C%1").arg(k + i); };
            EXPECT_EQ(NomiScritti(s).mid(k, 4), (QStringList{c4(1), c4(2), c4(4), c4(3)}));
            if (r < c.p3) {
                EXPECT_EQ(ValoreScritto(s, c4(1)), QStringLiteral("M3_%1").arg(r));
                EXPECT_EQ(ValoreScritto(s, c4(2)), "*"); // no selection table open
                EXPECT_EQ(ValoreScritto(s, c4(3)), QStringLiteral("p3_%1").arg(r));
                EXPECT_EQ(ValoreScritto(s, c4(4)), QStringLiteral("v3_%1").arg(r));
            } else {
                for (int i = 1; i <= 4; ++i) {
                    EXPECT_EQ(ValoreScritto(s, c4(i)), "");
                    EXPECT_FALSE(ValoreScritto(s, c4(i)).isNull());
                }
            }
        }
    }
    // A first-quadrimester page leaves the second column empty.
    const print::PaginaVoti q1{QLatin1Char('B'), &m.MaterieP2, &m.VotiP2, nullptr};
    const print::Segnalibri s = print::SegnalibriRigheVoti(m, q1, 6, 6);
    EXPECT_EQ(ValoreScritto(s, "B3"), "v2_0");
    EXPECT_EQ(ValoreScritto(s, "B4"), "");
}

TEST_F(PagineWord, CoverBookmarks)
{
    creaClasseStampa({sofia(1), sofia(1, {{"cognome", "Rossi"}, {"sex", "f"}, {"classe", QVariant()}})});
    apriTermine(1);
    m.NomeAlunno = "D'Angelo Sofia";
    m.ModalitaStampa = 0;
    print::Segnalibri s = print::SegnalibriPag1(m);
    EXPECT_EQ(NomiScritti(s), (QStringList{"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
                                    "a13", "a15", "a16", "a17", "a18"}));
    EXPECT_EQ(ValoreScritto(s, "a4"), "dell'alunna");
    EXPECT_EQ(ValoreScritto(s, "a5"), "2008 - 2009");
    EXPECT_EQ(ValoreScritto(s, "a7"), "a");
    EXPECT_EQ(ValoreScritto(s, "a10"), "a");
    EXPECT_EQ(ValoreScritto(s, "a11"), "3^");
    EXPECT_EQ(ValoreScritto(s, "a12"), "A");
    EXPECT_EQ(ValoreScritto(s, "a13"), ""); // term 1 is not final
    EXPECT_EQ(print::ModelloPag1(m), "Pag1.doc");
    // A lower-case f is masculine; an empty class prints the caret alone.
    m.RstAlunni->moveNext();
    s = print::SegnalibriFrontespizio(m);
    EXPECT_EQ(ValoreScritto(s, "a4"), "dell'alunno");
    EXPECT_EQ(ValoreScritto(s, "a11"), "^");

    // The institute test on the school's title.
    struct Titolo {
        QString titolo;
        bool grado;
    };
    for (const Titolo &t : {Titolo{"Istituto Comprensivo", true}, Titolo{" istituto", true}, Titolo{"ISTITUTO", true},
                            Titolo{"  Istituto Comprensivo", false}, Titolo{"Istituzione", false},
                            Titolo{"Scuola Media Statale", false}}) {
        m.RstScuola->edit();
        m.RstScuola->setValue("titolosc", t.titolo);
        m.RstScuola->update();
        EXPECT_EQ(ValoreScritto(print::SegnalibriFrontespizio(m), "a20"), t.grado ? m.GradoScuola : "") << t.titolo.toStdString();
    }

    // The final term: the closing lines; mode 3 writes them alone on the overprint.
    m.GradoScuola = "Scuola Secondaria di I grado";
    m.NrTriQua = 2;
    m.ModalitaStampa = 1;
    EXPECT_EQ(print::ModelloPag1(m), "Pag1MEDIE.doc");
    m.RstAlunni->moveFirst();
    m.StampaFrequenza = "no";
    s = print::SegnalibriPag1(m);
    EXPECT_TRUE(ValoreScritto(s, "a16").toString().startsWith("lì  "));
    EXPECT_EQ(ValoreScritto(s, "a18"), " Ai fini della validità dell’anno, l'alunna NON ha conseguito una frequenza di almeno "
                                "tre quarti dell’orario annuale personalizzato.");
    m.ModalitaStampa = 3;
    EXPECT_EQ(print::ModelloPag1(m), "Pag1_Q2_T3.doc");
    EXPECT_EQ(NomiScritti(print::SegnalibriPag1(m)), (QStringList{"a13", "a15", "a16", "a17", "a18"}));
}

TEST_F(PagineWord, BackPageAndOuterSideByMode)
{
    creaClasseStampa({sofia(1), sofia(2)});
    apriTermine(2);
    m.NomeAlunno = "D'Angelo Sofia";
    const QString citta = m.RstScuola->text("cittascuola");
    m.ModalitaStampa = 1;
    print::ApriMIORST1(m);
    print::Segnalibri s = print::SegnalibriPag4Q(m);
    EXPECT_EQ(NomiScritti(s), (QStringList{"D1", "D3", "D2", "D4"}));
    EXPECT_EQ(ValoreScritto(s, "D1"), "Giudizio del periodo 1.");
    EXPECT_EQ(ValoreScritto(s, "D2"), citta + ", 29/01/2009");
    EXPECT_EQ(ValoreScritto(s, "D3"), "Giudizio del periodo 2.");
    EXPECT_EQ(ValoreScritto(s, "D4"), citta + ", 28/01/2009");
    m.AssenteTQ1 = RigaMancanteProsegui;
    s = print::SegnalibriPag4Q(m);
    EXPECT_EQ(ValoreScritto(s, "D1"), "*");
    EXPECT_EQ(ValoreScritto(s, "D2"), "*");

    // Mode 3 on trimesters opens only the overprint.
    m.TrimQuad = "TRIMESTRE";
    m.ModalitaStampa = 3;
    EXPECT_EQ(print::ModelloPag4T(m), "Pag4_T23.doc");
    EXPECT_EQ(NomiScritti(print::SegnalibriPag4T(m)), (QStringList{"D3", "D5", "D6", "D4"}));

    // The outer side: mode 12 takes the lower-secondary wording as mode 4 does.
    m.GradoScuola = "Scuola Secondaria di I grado";
    for (int modo : {4, 12}) {
        m.ModalitaStampa = qint16(modo);
        EXPECT_EQ(print::ModelloPag1e4(m, false), "Pag1e4QMEDIE.doc");
        EXPECT_EQ(print::ModelloPag1e4(m, true), "Pag1e4TMEDIE.doc");
    }
    m.ModalitaStampa = 11;
    EXPECT_EQ(print::ModelloPag1e4(m, false), "Pag1e4_Q2.doc");
    m.TrimQuad = "QUADRIMESTRE";
    m.AssenteTQ1 = RigaPresente;
    s = print::SegnalibriPag1e4Q(m);
    EXPECT_EQ(NomiScritti(s), (QStringList{"D1", "D2", "D3", "D4", "a13", "a15", "a16", "a17", "a18"}));
    EXPECT_EQ(ValoreScritto(s, "D1"), "");
}

TEST_F(PagineWord, ObjectivesOfTheRows)
{
    creaClasseStampa({sofia(1), sofia(1, {{"cognome", "Verdi"}, {"econ", "no"}}),
                      sofia(1, {{"cognome", "Zeta"}, {"econ", "si"}}), sofia(1, {{"cognome", "Zorzi"}, {"econ", "AAIRC"}})});
    apriTermine(1);
    obiettivi("obiettiviselelempri", {{"ita", "Leggere"}, {"tec", "Usare"}, {"info", "Digitare"}, {"rel", "Pregare"},
                                      {"oralt", "Alternativa"}, {"opz1", "Primo"}, {"opz2", "Secondo"},
                                      {"nuova1", "Nuova"}, {"nuova3", "Cittadini"}, {"mus", QVariant()}});
    obiettivi("obiettiviselmedie3", {{"ita", "Analizzare"}, {"2lc", "Parlare"}});
    m.RstStampaVoti->edit();
    m.RstStampaVoti->setValue("matnuova1", "Cittadinanza e Costituzione");
    m.RstStampaVoti->update();
    m.AnnoCorso = 3;
    print::SelezionaObiettivi(m);
    const auto testo = [this](const QString &materia) {
        m.MateriaCorrente = materia;
        print::StampaObiettivi(m);
        return m.TestoObiettivi;
    };
    EXPECT_EQ(testo("Italiano"), "Leggere");
    EXPECT_EQ(testo("Tecnologia e Informatica"), "Usare");
    EXPECT_EQ(testo("Cittadinanza e Costituzione"), "Nuova"); // the added subject wins
    EXPECT_EQ(testo("*"), "*");
    EXPECT_EQ(testo("(Seconda lingua comunitaria: Francese)"), "*"); // no such column here
    EXPECT_TRUE(testo("Musica").isNull());
    EXPECT_EQ(testo("Religione Cattolica"), "Pregare");
    m.ContaOpzionali = 0;
    EXPECT_EQ(testo("Attività Facoltativa - Opzionale"), "Primo");
    EXPECT_EQ(testo("(Opzionale 2)"), "Secondo");
    EXPECT_EQ(m.ContaOpzionali, 1);
    EXPECT_EQ(testo("Attività Facoltativa - Opzionale"), "Secondo");
    m.ContaOpzionali = 4;
    EXPECT_EQ(testo("Attività Facoltativa - Opzionale"), "*");
    m.RstAlunni->moveNext();
    EXPECT_EQ(testo("Religione Cattolica"), "");
    EXPECT_FALSE(m.TestoObiettivi.isNull());
    m.RstAlunni->moveNext();
    EXPECT_EQ(testo("Religione Cattolica"), "*"); // "si" without the accent
    m.RstAlunni->moveNext();
    EXPECT_EQ(testo("Religione Cattolica"), "Alternativa");

    // Lower secondary, year 3: its own table; a year outside the table gives "*", never the last one.
    m.GradoScuola = "Scuola Secondaria di I grado";
    print::SelezionaObiettivi(m);
    EXPECT_EQ(testo("Italiano"), "Analizzare");
    EXPECT_EQ(testo("(Seconda lingua comunitaria: Spagnolo)"), "Parlare");
    m.AnnoCorso = 4;
    print::SelezionaObiettivi(m);
    EXPECT_EQ(testo("Italiano"), "*");
    // A table missing from the archive stops the page, naming it.
    m.AnnoCorso = 1;
    try {
        print::SelezionaObiettivi(m);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains("obiettiviselmedie12")) << e.what();
    }
}

// Optional activities are numbered across the A4 pages: page 3 goes on from page 2 even when it
// prints first.
TEST_F(PagineWord, OptionalActivitiesNumberedAcrossTheA4Pages)
{
    creaClasseStampa({sofia(1)});
    apriTermine(1);
    obiettivi("obiettiviselelempri", {{"opz1", "Primo"}, {"opz2", "Secondo"}, {"opz3", "Terzo"}});
    m.AnnoCorso = 3;
    m.MaterieP2.fill("*");
    m.MaterieP3.fill("*");
    m.MaterieP2[1] = m.MaterieP2[3] = m.MaterieP3[0] = QStringLiteral("Attività Facoltativa - Opzionale");
    m.Stampa();
    print::WPag3_Q1(m);
    print::WPag2_Q1(m);
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 2);
    EXPECT_TRUE(TestoPdf(file[0]).contains("Terzo"));
    const QString pag2 = TestoPdf(file[1]);
    EXPECT_TRUE(pag2.contains("Primo") && pag2.contains("Secondo")) << pag2.toStdString();
}

TEST_F(PagineWord, ModeZeroPrintsTheFourPagesInOnePdf)
{
    scriviLayout("numrighepag1", 7);
    scriviLayout("p2r6", "Informatica");
    // A judgement stored in two paragraphs, as the judgement boxes save it (LF).
    creaClasseStampa({sofia(1, {{"giudizio", "Giudizio del periodo 1.\nSecondo capoverso."}})});
    apriTermine(1);
    modalita(0);
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    ASSERT_TRUE(w.CMDSTAMPA->isEnabled());
    w.CMDSTAMPA_Click();
    EXPECT_EQ(dialogs->texts(), (QStringList{"Stampo pag. 2", "Stampo pag. 3", "Stampo pag. 4"}));
    // The announcements do not deliver: one PDF of four pages.
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(PaginePdf(file[0]), 4);
    const QString testo = TestoPdf(file[0]);
    for (const char *atteso : {"dell'alunna", "Nata", "2008 - 2009", "D'Angelo Sofia", "Italiano", "Informatica",
                                  "Comportamento", "Giudizio del periodo 1.", "29/01/2009", "I Quadrimestre"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    ExpectDueCapoversi(parole(file[0]), 4, "Giudizio", "Secondo");
}

// A class printed in mode 0 goes to the office joined into one document and comes out page for
// page as it did document by document.
TEST_F(PagineWord, AClassInModeZeroComesOutJoinedPageForPageAsDocumentByDocument)
{
    creaClasseStampa({sofia(1), sofia(1, {{"cognome", "Bianchi"}, {"nome", "Luca"}, {"sex", "M"}}),
                      sofia(1, {{"cognome", "Rossi"}, {"giudizio", "Un giudizio di due capoversi.\nIl secondo."}})});
    apriTermine(1);
    modalita(0);
    // The documents the class run gives the office, kept by a converter that converts nothing.
    const QString documenti = dati.filePath("documenti");
    ASSERT_TRUE(QDir().mkpath(documenti));
    QFile tieni(dati.filePath("tieni"));
    ASSERT_TRUE(tieni.open(QIODevice::WriteOnly));
    tieni.write(QStringLiteral("#!/bin/sh\nfor a; do case \"$a\" in *.rtf) cp \"$a\" '%1/' ;; esac; done\n")
                    .arg(documenti)
                    .toUtf8());
    tieni.close();
    tieni.setPermissions(tieni.permissions() | QFileDevice::ExeOwner);
    m.ImpostazioniSpool.office.reset();
    m.ImpostazioniSpool.officeProgram = tieni.fileName();
    m.ImpostazioniSpool.joinAtMost = 1;
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    w.CmdStampaTutto->click();
    QList<QByteArray> classe;
    for (const QString &nome : QDir(documenti).entryList({"*.rtf"}, QDir::Files, QDir::Name)) {
        QFile f(QDir(documenti).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        classe.append(f.readAll());
    }
    ASSERT_EQ(classe.size(), 12);
    word::rtf::JoinedDocument unione;
    for (const QByteArray &d : classe)
        EXPECT_TRUE(unione.add(d));

    dialogs->clear();
    QStringList stampati;
    for (const int insieme : {print::SpoolSettings().joinAtMost, 1}) {
        print::SpoolSettings impostazioni;
        impostazioni.outputFolder = dati.filePath(QStringLiteral("Stampe-%1").arg(insieme));
        impostazioni.office = UfficioDeiTest();
        impostazioni.joinAtMost = insieme;
        print::PrintSpool spool(impostazioni);
        {
            print::PrintJob lavoro(spool, QStringLiteral("Scheda"), Classe);
            for (const QByteArray &d : classe)
                spool.addDocument(d, QStringLiteral("Pag.doc"));
        }
        ASSERT_EQ(spool.delivered().size(), 1);
        stampati.append(spool.delivered()[0]);
    }
    EXPECT_EQ(dialogs->texts(), QStringList());
    EXPECT_EQ(PaginePdf(stampati[0]), 12);
    StessePagine(stampati[0], stampati[1]);
    ConservaPdf(stampati);
}

// A judgement longer than its box on the Word page 4 is cut there as it was, and the class run's
// one message names its pupil and the page; the pupil whose judgement fits is not named.
TEST_F(PagineWord, AJudgementCutByItsBoxIsNamedAfterTheRun)
{
    const QString lungo = QString::fromUtf8("Sofia partecipa con interesse alle attività proposte e si impegna. ")
                              .repeated(80).left(4990) + QStringLiteral(" ULTIMA");
    creaClasseStampa({sofia(1, {{"giudizio", lungo}}),
                      sofia(1, {{"cognome", "Bruno"}, {"nome", "Luca"}, {"sex", "M"}, {"giudizio", "Luca è attento."}})});
    apriTermine(1);
    modalita(0);
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    w.CmdStampaTutto->click();
    const QStringList pagine = {"Stampo pag. 2", "Stampo pag. 3", "Stampo pag. 4"};
    EXPECT_EQ(dialogs->texts(),
              pagine + pagine
                  + QStringList{QString::fromUtf8("D'Angelo Sofia, Pag4Q.doc: il testo «Sofia partecipa con interesse "
                                                  "alle…» non entra nel suo riquadro: accorcialo e stampa di nuovo.")});
    // The pages as they were: four for each pupil, the long judgement cut at its box.
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(PaginePdf(pdf()[0]), 8);
    const QString testo = TestoPdf(pdf()[0]);
    EXPECT_TRUE(testo.contains("Sofia partecipa con interesse"));
    EXPECT_TRUE(testo.contains(QString::fromUtf8("Luca è attento.")));
    EXPECT_FALSE(testo.contains("ULTIMA"));
}

// The grades filled by Word stand where the values of a later term are drawn: each row's top
// within 1 mm of its place, on A4 and on both halves of the A3 side, the page-3 half 210 mm right.
TEST_F(PagineWord, GradesStandOnTheRowsOfTheDrawnValues)
{
    creaClasseStampa({sofia(1)});
    apriTermine(1);
    for (int i = 0; i < 11; ++i) {
        m.MaterieP2[i] = m.MaterieP3[i] = QStringLiteral("Materia");
        m.VotiP2[i] = QStringLiteral("b%1").arg(i);
        m.VotiP3[i] = QStringLiteral("c%1").arg(i);
    }
    m.AnnoCorso = 9; // no objectives
    {
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Prova"));
        for (int n = 6; n <= 10; ++n) {
            scriviLayout("numrighepag1", n);
            scriviLayout("numrighepag2", n);
            print::WPag2_Q1(m);
            print::WPag2e3_Q1(m);
        }
    }
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    ASSERT_EQ(pdf().size(), 1);
    const QList<Parola> tutte = parole(pdf()[0]);
    for (int n = 6; n <= 10; ++n) {
        for (int a3 = 0; a3 < 2; ++a3) {
            const int pagina = 2 * (n - 6) + 1 + a3;
            for (int r = 0; r < n; ++r)
                for (const QString &valore : {QStringLiteral("b%1").arg(r), QStringLiteral("c%1").arg(r)}) {
                    if (!a3 && valore.startsWith('c'))
                        continue;
                    const auto it = std::find_if(tutte.begin(), tutte.end(), [&](const Parola &p) {
                        return p.pagina == pagina && p.testo == valore;
                    });
                    ASSERT_NE(it, tutte.end()) << n << " " << valore.toStdString();
                    EXPECT_NEAR(it->y, Y(n, r), 1.0) << n << " rows, " << valore.toStdString();
                    // The first-quadrimester column of page 2, and 210 mm right on page 3.
                    const double sinistra = valore.startsWith('b') ? 111 : 321;
                    EXPECT_GT(it->x, sinistra) << valore.toStdString();
                    EXPECT_LT(it->x, sinistra + 32) << valore.toStdString();
                }
        }
    }
}

// Mode 4, one side and then the other: the outer side (page 4 left, the cover right), the prompt
// that delivers it, then the inner side.
TEST_F(PagineWord, ModeFourPrintsTheA3Sides)
{
    creaClasseStampa({sofia(1)});
    apriTermine(1);
    modalita(4);
    m.RectoVerso = 3;
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    ASSERT_TRUE(w.CMDSTAMPA->isEnabled());
    w.CMDSTAMPA_Click();
    EXPECT_EQ(dialogs->texts(), QStringList{print::PromptPag1e4});
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 2);
    EXPECT_TRUE(Esegui("pdfinfo", {file[0]}).contains("1190.55 x 841.89")) << Esegui("pdfinfo", {file[0]}).toStdString();
    const QList<Parola> fuori = parole(file[0]);
    for (const Parola &p : fuori) {
        if (p.testo == "DOCUMENTO") {
            EXPECT_GT(p.x, 230);
        }
        if (p.testo == "Quadrimestre") {
            EXPECT_LT(p.x, 190);
        }
    }
    EXPECT_TRUE(TestoPdf(file[0]).contains("Giudizio del periodo 1."));
    const QString dentro = TestoPdf(file[1]);
    EXPECT_TRUE(dentro.contains("Italiano") && dentro.contains("Comportamento")) << dentro.toStdString();
}

// Mode 1 in the second quadrimester for a pupil without a first-quadrimester row: Cancel at page 2
// drops that page only, page 3 asks again; OK prints "*" for the first quadrimester.
TEST_F(PagineWord, ModeOneWithoutTheFirstQuadrimester)
{
    creaClasseStampa({sofia(2)});
    apriTermine(2);
    modalita(1);
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    ASSERT_TRUE(w.CMDSTAMPA->isEnabled());
    for (int risposta : {ui::OK, ui::Cancel, ui::OK, ui::OK, ui::OK, ui::OK})
        dialogs->answer(risposta);
    w.CMDSTAMPA_Click();
    const QString domanda = dialogs->texts().value(1);
    EXPECT_TRUE(domanda.startsWith("L'alunno non risulta presente nel primo")) << domanda.toStdString();
    EXPECT_EQ(dialogs->texts(), (QStringList{"Stampo pag. 2", domanda, "Stampo pag. 3", domanda, "Stampo pag. 4", domanda}));
    int totale = 0;
    QString testo;
    for (const QString &f : pdf()) {
        totale += PaginePdf(f);
        testo += TestoPdf(f, {"-layout"});
    }
    EXPECT_EQ(totale, 3); // the cover, page 3, page 4
    EXPECT_TRUE(testo.contains("stata ammessa alla classe quarta.")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Ai fini della validità dell’anno, l'alunna ha conseguito")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Giudizio del periodo 2.")) << testo.toStdString();
    EXPECT_FALSE(testo.contains("Giudizio del periodo 1."));
    EXPECT_TRUE(testo.contains("Musica")) << testo.toStdString();
    EXPECT_FALSE(testo.contains("Italiano")) << "page 2 was dropped";
    EXPECT_TRUE(TestoPdf(pdf().last()).simplified().contains("Giudizio globale * * Il genitore"));
}

// An overprint template, filled as its twin, prints its bookmarks where the twin does, and a long
// judgement moves nothing below it.
TEST_F(PagineWord, OverprintsPrintWhereTheirTwinsDo)
{
    struct Coppia {
        QString modello, segnalibro, sopra;
    };
    const QList<Coppia> coppie = {{"Pag1.doc", "a16", "Pag1_Q2_T3.doc"},     {"Pag4Q.doc", "D3", "Pag4_Q2.doc"},
                                  {"Pag4T.doc", "D5", "Pag4_T23.doc"},       {"Pag1e4Q.doc", "D4", "Pag1e4_Q2.doc"},
                                  {"Pag1e4Q.doc", "a17", "Pag1e4_Q2.doc"},   {"Pag1e4T.doc", "D6", "Pag1e4_T23.doc"},
                                  {"Pag1MEDIE.doc", "a16", "Pag1_Q2_T3.doc"}, {"Pag4QMEDIE.doc", "D3", "Pag4_Q2.doc"}};
    const QString lungo = QString("Giudizio molto lungo ").repeated(72).left(1500);
    {
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Prova"));
        for (const Coppia &c : coppie)
            for (int k = 0; k < 3; ++k) {
                word::StampaModelloWord run(m.Stampa().word());
                ASSERT_TRUE(run.open(k < 2 ? c.modello : c.sopra));
                run.write("D1", k == 0 ? QString("Venti caratteri qui.") : lungo);
                run.write(c.segnalibro, QStringLiteral("Segno"));
                run.print();
            }
    }
    ASSERT_EQ(pdf().size(), 1);
    const QList<Parola> tutte = parole(pdf()[0]);
    for (int i = 0; i < coppie.size(); ++i) {
        QList<Parola> segni;
        for (const Parola &p : tutte)
            if (p.testo == "Segno" && (p.pagina - 1) / 3 == i)
                segni << p;
        ASSERT_EQ(segni.size(), 3) << coppie[i].sopra.toStdString();
        for (const Parola &p : segni) {
            EXPECT_NEAR(p.x, segni[0].x, 0.5) << coppie[i].sopra.toStdString();
            EXPECT_NEAR(p.y, segni[0].y, 0.5) << coppie[i].sopra.toStdString();
        }
    }
}

namespace {

// The words of a page whose top lies on the first line of the band of row r (N rows a page).
QList<Parola> primaRiga(const QList<Parola> &tutte, int pagina, int n, int r)
{
    QList<Parola> out;
    for (const Parola &p : tutte)
        if (p.pagina == pagina && p.y > Y(n, r) - 2 && p.y < Y(n, r) + 8)
            out << p;
    return out;
}

// The text in a term column (1 to 3) of row r, the columns 45 mm wide from 50 mm; `destra` 210 for
// the page-3 half of the A3 side.
QString colonnaTermine(const QList<Parola> &tutte, int pagina, int n, int r, int termine, double destra = 0)
{
    QStringList testo;
    const double da = destra + 50 + 45 * (termine - 1);
    for (const Parola &p : primaRiga(tutte, pagina, n, r))
        if (p.x > da && p.x < da + 45)
            testo << p.testo;
    return testo.join(' ');
}

} // namespace

class PagineTrimestri : public PagineWord {
protected:
    void trimestri(int termine)
    {
        m.TrimQuad = QStringLiteral("TRIMESTRE");
        m.RstScuola->edit();
        m.RstScuola->setValue("trimquad", m.TrimQuad);
        m.RstScuola->update();
        apriTermine(termine);
        m.AnnoCorso = 3;
    }
    // Sofia's row of a trimester, Italian and mathematics graded by term.
    static QVariantMap riga(int termine, QVariantMap altro = {})
    {
        static const char *italiano[] = {"", "6", "7", "9"};
        if (!altro.contains("ita"))
            altro.insert("ita", italiano[termine]);
        altro.insert("mat", QStringLiteral("Dieci%1").arg(termine));
        return sofia(termine, altro);
    }
    // The pupil with a row in each of `termini`, the site in trimester `termine`, the answers queued.
    void classeDiTermini(const QList<int> &termini, int termine, const QList<int> &risposte)
    {
        QList<QVariantMap> righe;
        for (int t : termini)
            righe << riga(t);
        creaClasseStampa(righe);
        trimestri(termine);
        for (int r : risposte)
            dialogs->answer(r);
    }
    void stampaScheda()
    {
        FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
        w.ApriScheda();
        ASSERT_TRUE(w.CMDSTAMPA->isEnabled());
        w.CMDSTAMPA_Click();
    }
    static int pagineStampate(const QStringList &file)
    {
        int totale = 0;
        for (const QString &f : file)
            totale += PaginePdf(f);
        return totale;
    }
    // The words of the PDFs, pages numbered through them all.
    static QList<Parola> tutteLeParole(const QStringList &file)
    {
        QList<Parola> tutte;
        int prima = 0;
        for (const QString &f : file) {
            for (Parola p : parole(f)) {
                p.pagina += prima;
                tutte << p;
            }
            prima += PaginePdf(f);
        }
        return tutte;
    }
};

// Mode 0 in the first trimester: the cover, pages 2 and 3 with the six rows of each page (name,
// objectives, first-trimester grade, the later cells empty) and page 4, in one PDF.
TEST_F(PagineTrimestri, ModeZeroPrintsTheFirstTrimester)
{
    creaClasseStampa({riga(1)});
    trimestri(1);
    obiettivi("obiettiviselelempri", {{"ita", "Leggere e comprendere testi"}, {"mat", "Contare entro il mille"},
                                      {"mus", "Cantare in coro"}, {"compor", "Rispettare le regole"}});
    modalita(0);
    stampaScheda();
    EXPECT_EQ(dialogs->texts(), (QStringList{"Stampo pag. 2", "Stampo pag. 3", "Stampo pag. 4"}));
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(PaginePdf(pdf()[0]), 4);
    const QString pag2 = TestoPdf(pdf()[0], {"-f", "2", "-l", "2"}).simplified();
    const QString pag3 = TestoPdf(pdf()[0], {"-f", "3", "-l", "3"}).simplified();
    for (const char *atteso : {"Rilevazione dei progressi nell'apprendimento", "I Trimestre", "II Trimestre",
                               "III Trimestre", "Leggere e comprendere testi", "Contare entro il mille"})
        EXPECT_TRUE(pag2.contains(QString::fromUtf8(atteso))) << atteso << "\n" << pag2.toStdString();
    for (const char *atteso : {"Cantare in coro", "Rispettare le regole"})
        EXPECT_TRUE(pag3.contains(QString::fromUtf8(atteso))) << atteso << "\n" << pag3.toStdString();
    const QList<Parola> tutte = parole(pdf()[0]);
    const QStringList materie2 = {"Italiano", "Inglese", "Storia", "Geografia", "Matematica", "Scienze"};
    const QStringList materie3 = {"Musica", "Arte", "Scienze", "Tecnologia", "Religione", "Comportamento"};
    const QStringList voti2 = {"6", "*", "*", "*", "Dieci1", "*"};
    for (int r = 0; r < 6; ++r) {
        for (int pagina : {2, 3}) {
            const QList<Parola> riga = primaRiga(tutte, pagina, 6, r);
            ASSERT_FALSE(riga.isEmpty()) << pagina << " " << r;
            EXPECT_EQ(riga[0].testo, (pagina == 2 ? materie2 : materie3)[r]);
            EXPECT_LT(riga[0].x, 50);
            EXPECT_EQ(colonnaTermine(tutte, pagina, 6, r, 1), pagina == 2 ? voti2[r] : "*") << pagina << " " << r;
            EXPECT_EQ(colonnaTermine(tutte, pagina, 6, r, 2), "");
            EXPECT_EQ(colonnaTermine(tutte, pagina, 6, r, 3), "");
        }
    }
}

// Each trimester page writes its subjects' rows (five cells, the current term's first), blanks the
// rest of the template's rows and addresses nothing beyond them; slot 10 is never printed.
TEST_F(PagineTrimestri, RowRulesOfTheLayouts)
{
    creaClasseStampa({riga(1)});
    trimestri(1);
    for (int i = 0; i < 11; ++i)
        for (auto [materie, voti, voti1, voti2, pagina] :
             {std::tuple{&m.MaterieP2, &m.VotiP2, &m.Voti1P2, &m.Voti2P2, 2},
              std::tuple{&m.MaterieP3, &m.VotiP3, &m.Voti1P3, &m.Voti2P3, 3}}) {
            (*materie)[i] = QStringLiteral("M%1_%2").arg(pagina).arg(i);
            (*voti)[i] = QStringLiteral("v%1_%2").arg(pagina).arg(i);
            (*voti1)[i] = QStringLiteral("p%1_%2").arg(pagina).arg(i);
            (*voti2)[i] = QStringLiteral("s%1_%2").arg(pagina).arg(i);
        }
    struct Caso {
        int p2, p3;
        QString modello;
    };
    for (const Caso &c : {Caso{6, 5, "Pag3_6T1e2e3.doc"}, Caso{6, 6, "Pag3_6T1e2e3.doc"}, Caso{9, 8, "Pag3_9T1e2e3.doc"},
                          Caso{10, 9, "Pag3_10T1e2e3.doc"}, Caso{10, 10, "Pag3_10T1e2e3.doc"},
                          Caso{7, 4, "Pag3_7T1e2e3.doc"}, Caso{5, 5, "Pag3_6T1e2e3.doc"}}) {
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(c.p2).arg(c.p3).toStdString());
        const print::DivisioneRighe d = print::DividiRighe(c.p2, c.p3);
        EXPECT_EQ(print::ModelloPagineVoti(QStringLiteral("Pag3_"), d.righe, true), c.modello);
        for (const QChar lettera : {QLatin1Char('B'), QLatin1Char('C')}) {
            const bool pag2 = lettera == QLatin1Char('B');
            const int piene = pag2 ? c.p2 : c.p3;
            const int pagina = pag2 ? 2 : 3;
            const print::Segnalibri s =
                print::SegnalibriRigheVoti(m, print::PaginaTrimestri(m, lettera, 3), d.righe, piene);
            ASSERT_EQ(s.size(), 5 * d.righe);
            for (int r = 0; r < d.righe; ++r) {
                const auto cella = [&](int i) { return lettera + QString::number(5 * r + i); };
                EXPECT_EQ(NomiScritti(s).mid(5 * r, 5), (QStringList{cella(1), cella(2), cella(5), cella(3), cella(4)}));
                const QStringList attesi =
                    r < piene ? QStringList{QStringLiteral("M%1_%2").arg(pagina).arg(r), "*",
                                            QStringLiteral("p%1_%2").arg(pagina).arg(r),
                                            QStringLiteral("s%1_%2").arg(pagina).arg(r),
                                            QStringLiteral("v%1_%2").arg(pagina).arg(r)}
                              : QStringList{"", "", "", "", ""};
                for (int i = 1; i <= 5; ++i)
                    EXPECT_EQ(ValoreScritto(s, cella(i)), attesi[i - 1]) << cella(i).toStdString();
            }
        }
    }
    // Which values fill the three term cells, by the term printed.
    struct Termine {
        int termine;
        QStringList celle;
    };
    for (const Termine &t : {Termine{1, {"v2_0", "", ""}}, Termine{2, {"p2_0", "v2_0", ""}},
                             Termine{3, {"p2_0", "s2_0", "v2_0"}}}) {
        const print::Segnalibri s =
            print::SegnalibriRigheVoti(m, print::PaginaTrimestri(m, QLatin1Char('B'), t.termine), 6, 6);
        EXPECT_EQ((QStringList{ValoreScritto(s, "B3").toString(), ValoreScritto(s, "B4").toString(), ValoreScritto(s, "B5").toString()}),
                  t.celle)
            << t.termine;
    }
}

// Mode 1 in the third trimester: the three term cells from the three rows. A missing earlier row
// is asked about by each page; Cancel drops that page alone, and after a Cancel at the
// first-trimester question the second-trimester one is not asked.
TEST_F(PagineTrimestri, ModeOneInTheThirdTrimester)
{
    const QString q1 = QStringLiteral("L'alunno non risulta presente nel primo tri/quadrimestre");
    const QString q2 = QStringLiteral("L'alunno non risulta presente nel secondo trimestre");
    const QString p2 = QStringLiteral("Stampo pag. 2"), p3 = QStringLiteral("Stampo pag. 3"),
                  p4 = QStringLiteral("Stampo pag. 4");
    const int ok = ui::OK, no = ui::Cancel;
    struct Caso {
        QList<int> righe;
        QList<int> risposte; // one for every box, the announcements included
        QStringList domande; // the start of each text shown
        int pagine;
        bool pag2, pag3; // printed
        QStringList italiano, matematica; // row 0 and row 4 of page 2: the three term cells
    };
    const Caso casi[] = {
        {{1, 2, 3}, {}, {p2, p3, p4}, 4, true, true, {"6", "7", "9"}, {"Dieci1", "Dieci2", "Dieci3"}},
        {{1, 3}, {ok, ok, ok, ok, ok, ok}, {p2, q2, p3, q2, p4, q2}, 4, true, true, {"6", "*", "9"}, {"Dieci1", "*", "Dieci3"}},
        {{1, 3}, {ok, ok, ok, no, ok, ok}, {p2, q2, p3, q2, p4, q2}, 3, true, false, {"6", "*", "9"}, {"Dieci1", "*", "Dieci3"}},
        {{3}, {ok, no, ok, ok, ok, ok, ok, ok}, {p2, q1, p3, q1, q2, p4, q1, q2}, 3, false, true, {}, {}},
    };
    obiettivi("obiettiviselelempri", {{"ita", "Leggere"}});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.domande.join('|').toStdString());
        const qsizetype prima = pdf().size();
        classeDiTermini(c.righe, 3, c.risposte);
        modalita(1);
        stampaScheda();
        const QStringList testi = dialogs->texts();
        ASSERT_EQ(testi.size(), c.domande.size()) << testi.join('|').toStdString();
        for (int i = 0; i < testi.size(); ++i)
            EXPECT_TRUE(testi[i].startsWith(c.domande[i])) << testi[i].toStdString();
        const QStringList file = pdf().mid(prima);
        EXPECT_EQ(pagineStampate(file), c.pagine);
        const QList<Parola> tutte = tutteLeParole(file);
        if (!c.italiano.isEmpty()) {
            for (int t = 1; t <= 3; ++t) {
                EXPECT_EQ(colonnaTermine(tutte, 2, 6, 0, t), c.italiano[t - 1]) << t;
                EXPECT_EQ(colonnaTermine(tutte, 2, 6, 4, t), c.matematica[t - 1]) << t;
            }
            for (int r = 0; r < 6; ++r)
                EXPECT_EQ(colonnaTermine(tutte, 2, 6, r, 2).isEmpty(), false) << r;
        }
        QString testo;
        for (const QString &f : file)
            testo += TestoPdf(f);
        EXPECT_EQ(testo.contains("Italiano"), c.pag2);
        EXPECT_EQ(testo.contains("Musica"), c.pag3);
        dialogs->clear();
        m.DBValutazioni->dropTable(Classe);
    }
}

// Optional activities are numbered through the sheet: on the A3 inner side and on the A4 pages
// alike (page 3 after page 2, whichever prints first); a blanked row is not counted.
TEST_F(PagineTrimestri, OptionalActivitiesNumberedThroughTheSheet)
{
    creaClasseStampa({riga(1), riga(2)});
    trimestri(2);
    obiettivi("obiettiviselelempri",
              {{"opz1", "Opzprima"}, {"opz2", "Opzseconda"}, {"opz3", "Opzterza"}, {"opz4", "Opzquarta"}});
    scriviLayout("numrighepag1", 3);
    scriviLayout("numrighepag2", 2);
    const QString opzionale = QStringLiteral("Attività Facoltativa - Opzionale");
    m.MaterieP2.fill("*");
    m.MaterieP3.fill("*");
    m.MaterieP2[0] = m.MaterieP2[2] = m.MaterieP2[4] = opzionale; // row 4 is blanked
    m.MaterieP3[0] = m.MaterieP3[3] = opzionale;                  // row 3 is blanked
    m.MaterieP2[1] = QStringLiteral("Italiano");
    m.Stampa();
    print::WPag2e3_T1e2(m);
    print::WPag3_T1e2(m);
    print::WPag2_T1e2(m);
    const QStringList file = pdf();
    ASSERT_EQ(file.size(), 3);
    const QString a3 = TestoPdf(file[0]).simplified(), pag3 = TestoPdf(file[1]).simplified(),
                  pag2 = TestoPdf(file[2]).simplified();
    EXPECT_LT(a3.indexOf("Opzprima"), a3.indexOf("Opzseconda")) << a3.toStdString();
    EXPECT_LT(a3.indexOf("Opzseconda"), a3.indexOf("Opzterza")) << a3.toStdString();
    EXPECT_TRUE(pag2.contains("Opzprima") && pag2.contains("Opzseconda") && !pag2.contains("Opzterza"))
        << pag2.toStdString();
    EXPECT_TRUE(pag3.contains("Opzterza") && !pag3.contains("Opzprima")) << pag3.toStdString();
    for (const QString &t : {a3, pag2, pag3})
        EXPECT_FALSE(t.contains("Opzquarta")) << t.toStdString();
}

namespace {

// A PDF page at 10 pixels a millimetre, in grey.
QImage pagina254(const QString &pdf, int pagina)
{
    QTemporaryDir cartella;
    const QString base = cartella.filePath(QStringLiteral("p"));
    Esegui("pdftoppm", {"-r", "254", "-gray", "-png", "-singlefile", "-f", QString::number(pagina), "-l",
                        QString::number(pagina), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// The vertical rules crossing the line y (mm) of such a page between x0 and x1 (mm).
QList<double> filetti(const QImage &img, double y, double x0, double x1)
{
    QList<double> out;
    int inizio = -1;
    for (int px = int(x0 * 10); px <= int(x1 * 10); ++px) {
        const bool scuro = qGray(img.pixel(px, int(y * 10))) < 128;
        if (scuro && inizio < 0)
            inizio = px;
        if (!scuro && inizio >= 0) {
            out << (inizio + px - 1) / 20.0;
            inizio = -1;
        }
    }
    return out;
}

} // namespace

// Grades filled by Word print their top within 1 mm of the rows' places, each in its term's column,
// on A4 pages 2 and 3 and on both halves of the A3 side. The values drawn later on those sheets (by
// A4Pag2W, A4Pag3W and A3Pag2e3W in the second and third trimesters) fall inside the cells of their
// term, the longest grade included. A subject name of three lines ends above its objectives.
TEST_F(PagineTrimestri, GradesAndDrawnValuesStandInTheirCells)
{
    creaClasseStampa({riga(1), riga(2, {{"ita", "Non Sufficiente"}}), riga(3, {{"ita", "Non Sufficiente"}})});
    trimestri(1);
    for (int i = 0; i < 11; ++i)
        for (auto [v1, v2, v, l] : {std::tuple{&m.Voti1P2, &m.Voti2P2, &m.VotiP2, 'b'},
                                    std::tuple{&m.Voti1P3, &m.Voti2P3, &m.VotiP3, 'c'}}) {
            (*v1)[i] = QStringLiteral("%1p%2").arg(l).arg(i);
            (*v2)[i] = QStringLiteral("%1s%2").arg(l).arg(i);
            (*v)[i] = QStringLiteral("%1t%2").arg(l).arg(i);
        }
    m.MaterieP2.fill("Materia");
    m.MaterieP3.fill("Materia");
    // A name of three lines is printed whole, above its objectives.
    m.MaterieP2[0] = m.MaterieP3[0] = QStringLiteral("(Seconda lingua comunitaria: Francese)");
    const QStringList modelli = {"Pag2_", "Pag3_", "Pag2e3_"};
    {
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Prova"));
        for (int n = 6; n <= 10; ++n)
            for (const QString &modello : modelli) {
                print::Segnalibri s;
                if (modello != "Pag3_")
                    s += print::SegnalibriRigheVoti(m, print::PaginaTrimestri(m, QLatin1Char('B'), 3), n, n);
                if (modello != "Pag2_")
                    s += print::SegnalibriRigheVoti(m, print::PaginaTrimestri(m, QLatin1Char('C'), 3), n, n);
                word::StampaModelloWord run(m.Stampa().word());
                ASSERT_TRUE(run.open(print::ModelloPagineVoti(modello, n, true)));
                for (const auto &[nome, valore] : s)
                    run.write(nome, valore);
                run.print();
            }
    }
    ASSERT_EQ(pdf().size(), 1);
    const QString word = pdf()[0];
    const QList<Parola> tutte = parole(word);
    // The page of the model of n rows: 1 page 2, 2 page 3, 3 the A3 side.
    const auto paginaWord = [](int n, int modello) { return 3 * (n - 6) + modello; };
    for (int n = 6; n <= 10; ++n)
        for (int modello = 1; modello <= 3; ++modello)
            for (int r = 0; r < n; ++r)
                for (int t = 1; t <= 3; ++t)
                    for (const char l : {'b', 'c'}) {
                        if ((modello == 1 && l == 'c') || (modello == 2 && l == 'b'))
                            continue;
                        const QString valore = QStringLiteral("%1%2%3").arg(l).arg(QChar("pst"[t - 1])).arg(r);
                        const double destra = modello == 3 && l == 'c' ? 210 : 0;
                        EXPECT_EQ(colonnaTermine(tutte, paginaWord(n, modello), n, r, t, destra), valore)
                            << n << " rows, model " << modello;
                        const auto it = std::find_if(tutte.begin(), tutte.end(), [&](const Parola &p) {
                            return p.pagina == paginaWord(n, modello) && p.testo == valore;
                        });
                        ASSERT_NE(it, tutte.end());
                        EXPECT_NEAR(it->y, Y(n, r), 1.0) << n << " rows, " << valore.toStdString();
                    }
    for (int n = 6; n <= 10; ++n)
        for (int modello = 1; modello <= 3; ++modello) {
            double fineNome = 0, obiettivi = 1000;
            for (const Parola &p : tutte) {
                if (p.pagina != paginaWord(n, modello) || p.x > 210 || p.y < Y(n, 0) - 2 || p.y > Y(n, 1) - 2)
                    continue;
                if (p.testo == "Francese)")
                    fineNome = p.y1;
                if (p.testo == "*")
                    obiettivi = std::min(obiettivi, p.y);
            }
            EXPECT_GT(fineNome, Y(n, 0)) << n << " rows, model " << modello;
            EXPECT_LT(fineNome, obiettivi) << n << " rows, model " << modello;
        }

    // The later terms drawn on the sheets: mode 3 (A4, pages 2 and 3 drawn) and mode 11 (A3).
    std::map<int, QImage> immagini;
    const auto immagine = [&](int pagina) -> const QImage & {
        if (!immagini.count(pagina))
            immagini[pagina] = pagina254(word, pagina);
        return immagini[pagina];
    };
    // The second trimester on the ten-row sheets, the third on the six-row ones.
    for (int termine : {2, 3}) {
        const int n = termine == 2 ? 10 : 6;
        scriviLayout("numrighepag1", n);
        scriviLayout("numrighepag2", n);
        for (int modo : {3, 11}) {
            SCOPED_TRACE(QStringLiteral("%1 rows, term %2, mode %3").arg(n).arg(termine).arg(modo).toStdString());
            apriTermine(termine);
            modalita(modo);
            m.RectoVerso = modo == 11 ? 3 : 0;
            const qsizetype prima = pdf().size();
            stampaScheda();
            const QString disegnato = pdf().last();
            ASSERT_GT(pdf().size(), prima);
            // The drawn pages and the Word page each stands on.
            const QList<std::pair<int, int>> fogli =
                modo == 3 ? QList<std::pair<int, int>>{{2, 1}, {3, 2}} : QList<std::pair<int, int>>{{1, 3}};
            const QList<Parola> disegnate = parole(disegnato);
            for (const auto &[foglio, modello] : fogli) {
                int viste = 0;
                for (const Parola &p : disegnate) {
                    if (p.pagina != foglio)
                        continue;
                    ++viste;
                    int riga = 0;
                    for (int k = 1; k < n; ++k)
                        if (std::abs(Y(n, k) - p.y) < std::abs(Y(n, riga) - p.y))
                            riga = k;
                    const double destra = p.x > 210 ? 210 : 0;
                    const QList<double> bordi =
                        filetti(immagine(paginaWord(n, modello)), Y(n, riga) + 8, destra + 45, destra + 190);
                    ASSERT_EQ(bordi.size(), 4) << p.testo.toStdString();
                    const double sinistra = bordi[termine - 1], dx = bordi[termine];
                    EXPECT_NEAR(sinistra, destra + 50 + 45 * (termine - 1), 1.0);
                    EXPECT_GT(p.x, sinistra + 0.5) << p.testo.toStdString() << " in row " << riga;
                    EXPECT_LT(p.x1, dx - 0.5) << p.testo.toStdString() << " in row " << riga;
                    EXPECT_GT(p.y, Y(n, riga) - 2 + 0.5) << p.testo.toStdString();
                    EXPECT_LT(p.y1, Y(n, riga) + 10 - 0.5) << p.testo.toStdString();
                }
                EXPECT_GE(viste, n) << "page " << foglio;
            }
        }
    }
}

// Mode 12, one side and then the other, second trimester: the outer side, the prompt that delivers
// it, then the inner side with both terms' grades. A pupil without a first-trimester row is asked by
// the outer side and again by the inner side, whose own answer decides whether it prints.
TEST_F(PagineTrimestri, ModeTwelveInTheSecondTrimester)
{
    const QString q1 = QStringLiteral("L'alunno non risulta presente nel primo tri/quadrimestre");
    const int ok = ui::OK, no = ui::Cancel;
    struct Caso {
        QList<int> righe;
        QList<int> risposte;
        QStringList domande;
        int pdf;
        QString primo, secondo; // Italian's first- and second-trimester cells on the inner side
    };
    const Caso casi[] = {
        {{1, 2}, {}, {print::PromptPag1e4}, 2, "6", "7"},
        {{2}, {ok, ok, ok}, {q1, print::PromptPag1e4, q1}, 2, "*", "7"},
        {{2}, {ok, ok, no}, {q1, print::PromptPag1e4, q1}, 1, "", ""},
    };
    obiettivi("obiettiviselelempri", {{"ita", "Leggere"}});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.domande.join('|').toStdString());
        const qsizetype prima = pdf().size();
        classeDiTermini(c.righe, 2, c.risposte);
        modalita(12);
        m.RectoVerso = 3;
        stampaScheda();
        const QStringList testi = dialogs->texts();
        ASSERT_EQ(testi.size(), c.domande.size()) << testi.join('|').toStdString();
        for (int i = 0; i < testi.size(); ++i)
            EXPECT_TRUE(testi[i].startsWith(c.domande[i])) << testi[i].toStdString();
        const QStringList file = pdf().mid(prima);
        ASSERT_EQ(file.size(), c.pdf);
        EXPECT_TRUE(TestoPdf(file[0]).contains("Giudizio del periodo 2."));
        if (c.pdf == 2) {
            EXPECT_TRUE(Esegui("pdfinfo", {file[1]}).contains("1190.55 x 841.89"));
            const QList<Parola> dentro = parole(file[1]);
            EXPECT_EQ(colonnaTermine(dentro, 1, 6, 0, 1), c.primo);
            EXPECT_EQ(colonnaTermine(dentro, 1, 6, 0, 2), c.secondo);
            EXPECT_EQ(colonnaTermine(dentro, 1, 6, 0, 3), "");
            EXPECT_EQ(colonnaTermine(dentro, 1, 6, 4, 2), "Dieci2");
        }
        dialogs->clear();
        m.DBValutazioni->dropTable(Classe);
    }
}

// Modes 4 (first trimester) and 12 (third) one side at a time: the inner side fills the columns of
// the terms up to the current one, on both pages, and leaves the later ones empty.
TEST_F(PagineTrimestri, InnerSidesOfTheFirstAndThirdTrimester)
{
    struct Caso {
        int modo;
        QList<int> righe;
        int termine;
        QStringList italiano, matematica; // row 0 and row 4 of page 2: the three term cells
    };
    const Caso casi[] = {
        {4, {1}, 1, {"6", "", ""}, {"Dieci1", "", ""}},
        {12, {1, 2, 3}, 3, {"6", "7", "9"}, {"Dieci1", "Dieci2", "Dieci3"}},
    };
    obiettivi("obiettiviselelempri", {{"ita", "Leggere"}});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modo);
        const qsizetype prima = pdf().size();
        classeDiTermini(c.righe, c.termine, {});
        modalita(c.modo);
        m.RectoVerso = 3;
        stampaScheda();
        EXPECT_EQ(dialogs->texts(), QStringList{print::PromptPag1e4});
        const QStringList file = pdf().mid(prima);
        ASSERT_EQ(file.size(), 2);
        EXPECT_TRUE(Esegui("pdfinfo", {file[1]}).contains("1190.55 x 841.89"));
        const QList<Parola> dentro = parole(file[1]);
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(colonnaTermine(dentro, 1, 6, 0, t), c.italiano[t - 1]) << t;
            EXPECT_EQ(colonnaTermine(dentro, 1, 6, 4, t), c.matematica[t - 1]) << t;
            for (int r = 0; r < 6; ++r)
                EXPECT_EQ(colonnaTermine(dentro, 1, 6, r, t, 210).isEmpty(), t > c.termine) << "page 3, row " << r;
        }
        dialogs->clear();
        m.DBValutazioni->dropTable(Classe);
    }
}

// A template missing from the data folder is named at the run's end with the page left out, and
// that page alone is.
TEST_F(PagineTrimestri, AMissingTemplateIsNamedAndItsPageLeftOut)
{
    creaClasseStampa({riga(1)});
    trimestri(1);
    obiettivi("obiettiviselelempri", {{"ita", "Leggere"}});
    ASSERT_TRUE(QFile::remove(dati.filePath("Pag3_6T1e2e3.doc")));
    modalita(0);
    stampaScheda();
    const QStringList testi = dialogs->texts();
    ASSERT_EQ(testi.size(), 4) << testi.join('|').toStdString();
    EXPECT_TRUE(testi[3].startsWith("Manca il modello di stampa Pag3_6T1e2e3.doc")) << testi[3].toStdString();
    EXPECT_TRUE(testi[3].endsWith("Da stampare di nuovo:\n" + m.NomeAlunno + ": Pag3_6T1e2e3.doc"))
        << testi[3].toStdString();
    EXPECT_EQ(pagineStampate(pdf()), 3);
}
