#include "print_fixture.h"

#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/fielddef.h"
#include "platform/db/recordset.h"
#include "print/divisione_righe.h"
#include "print/fimpostastampa.h"
#include "print/print_loaders.h"
#include "print/stampanti.h"
#include "print/word_pages/obiettivi.h"
#include "print/word_pages/pagine_word.h"
#include "print/word_pages/righe_voti.h"
#include "print/word_pages/segnalibri.h"
#include "platform/word/stampa_modello_word.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString Sorgenti = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/");

QVariant valore(const print::Segnalibri &s, const QString &nome)
{
    for (const auto &[n, v] : s)
        if (n == nome)
            return v;
    return QStringLiteral("<non scritto>");
}

QStringList nomi(const print::Segnalibri &s)
{
    QStringList out;
    for (const auto &p : s)
        out << p.first;
    return out;
}

class PagineWord : public PrintFixture {
protected:
    void SetUp() override
    {
        for (const QString &f : QDir(Sorgenti).entryList({QStringLiteral("*.doc")}, QDir::Files))
            QFile::copy(Sorgenti + f, dati.filePath(f));
        m.ImpostazioniSpool.sendToPrinter = false;
        m.StampaFrequenza = QStringLiteral("si");
    }
    // With SCHEDE_PDF naming a folder, the PDFs printed go there too, to be looked at.
    void TearDown() override
    {
        const QString cartella = qEnvironmentVariable("SCHEDE_PDF");
        if (cartella.isEmpty())
            return;
        QDir().mkpath(cartella);
        const QString prova = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QStringList file = pdf();
        for (int i = 0; i < file.size(); ++i)
            QFile::copy(file[i], QDir(cartella).filePath(QStringLiteral("%1_%2.pdf").arg(prova).arg(i + 1)));
    }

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

    // A selection table for the class's year with one row of objectives.
    void obiettivi(const QString &tabella, const QVariantMap &colonne)
    {
        QList<db::FieldDef> campi;
        for (const QString &c : colonne.keys())
            campi << db::MemoField(c);
        m.DBObiettivi->createTable(tabella, campi);
        auto rs = m.DBObiettivi->openRecordset(tabella);
        rs->addNew();
        for (auto it = colonne.begin(); it != colonne.end(); ++it)
            rs->setValue(it.key(), it.value());
        rs->update();
    }

    void modalita(int modo)
    {
        m.ModalitaStampa = qint16(modo);
        m.RstScuola->edit();
        m.RstScuola->setValue("stampacome", modo);
        m.RstScuola->update();
    }

    QStringList pdf() { return m.Stampa().spool().delivered(); }
    static int pagine(const QString &file)
    {
        const auto r = QRegularExpression("Pages:\\s+(\\d+)").match(Esegui("pdfinfo", {file}));
        return r.hasMatch() ? r.captured(1).toInt() : 0;
    }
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
            EXPECT_EQ(nomi(s).mid(k, 4), (QStringList{c4(1), c4(2), c4(4), c4(3)}));
            if (r < c.p3) {
                EXPECT_EQ(valore(s, c4(1)), QStringLiteral("M3_%1").arg(r));
                EXPECT_EQ(valore(s, c4(2)), "*"); // no selection table open
                EXPECT_EQ(valore(s, c4(3)), QStringLiteral("p3_%1").arg(r));
                EXPECT_EQ(valore(s, c4(4)), QStringLiteral("v3_%1").arg(r));
            } else {
                for (int i = 1; i <= 4; ++i) {
                    EXPECT_EQ(valore(s, c4(i)), "");
                    EXPECT_FALSE(valore(s, c4(i)).isNull());
                }
            }
        }
    }
    // A first-quadrimester page leaves the second column empty.
    const print::PaginaVoti q1{QLatin1Char('B'), &m.MaterieP2, &m.VotiP2, nullptr};
    const print::Segnalibri s = print::SegnalibriRigheVoti(m, q1, 6, 6);
    EXPECT_EQ(valore(s, "B3"), "v2_0");
    EXPECT_EQ(valore(s, "B4"), "");
}

TEST_F(PagineWord, CoverBookmarks)
{
    creaClasseStampa({sofia(1), sofia(1, {{"cognome", "Rossi"}, {"sex", "f"}, {"classe", QVariant()}})});
    apriTermine(1);
    m.NomeAlunno = "D'Angelo Sofia";
    m.ModalitaStampa = 0;
    print::Segnalibri s = print::SegnalibriPag1(m);
    EXPECT_EQ(nomi(s), (QStringList{"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
                                    "a13", "a15", "a16", "a17", "a18"}));
    EXPECT_EQ(valore(s, "a4"), "dell'alunna");
    EXPECT_EQ(valore(s, "a5"), "2008 - 2009");
    EXPECT_EQ(valore(s, "a7"), "a");
    EXPECT_EQ(valore(s, "a10"), "a");
    EXPECT_EQ(valore(s, "a11"), "3^");
    EXPECT_EQ(valore(s, "a12"), "A");
    EXPECT_EQ(valore(s, "a13"), ""); // term 1 is not final
    EXPECT_EQ(print::ModelloPag1(m), "Pag1.doc");
    // A lower-case f is masculine; an empty class prints the caret alone.
    m.RstAlunni->moveNext();
    s = print::SegnalibriFrontespizio(m);
    EXPECT_EQ(valore(s, "a4"), "dell'alunno");
    EXPECT_EQ(valore(s, "a11"), "^");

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
        EXPECT_EQ(valore(print::SegnalibriFrontespizio(m), "a20"), t.grado ? m.GradoScuola : "") << t.titolo.toStdString();
    }

    // The final term: the closing lines; mode 3 writes them alone on the overprint.
    m.GradoScuola = "Scuola Secondaria di I grado";
    m.NrTriQua = 2;
    m.ModalitaStampa = 1;
    EXPECT_EQ(print::ModelloPag1(m), "Pag1MEDIE.doc");
    m.RstAlunni->moveFirst();
    m.StampaFrequenza = "no";
    s = print::SegnalibriPag1(m);
    EXPECT_TRUE(valore(s, "a16").toString().startsWith("lì  "));
    EXPECT_EQ(valore(s, "a18"), " Ai fini della validità dell’anno, l'alunna NON ha conseguito una frequenza di almeno "
                                "tre quarti dell’orario annuale personalizzato.");
    m.ModalitaStampa = 3;
    EXPECT_EQ(print::ModelloPag1(m), "Pag1_Q2_T3.doc");
    EXPECT_EQ(nomi(print::SegnalibriPag1(m)), (QStringList{"a13", "a15", "a16", "a17", "a18"}));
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
    EXPECT_EQ(nomi(s), (QStringList{"D1", "D3", "D2", "D4"}));
    EXPECT_EQ(valore(s, "D1"), "Giudizio del periodo 1.");
    EXPECT_EQ(valore(s, "D2"), citta + ", 29/01/2009");
    EXPECT_EQ(valore(s, "D3"), "Giudizio del periodo 2.");
    EXPECT_EQ(valore(s, "D4"), citta + ", 28/01/2009");
    m.AssenteTQ1 = RigaMancanteProsegui;
    s = print::SegnalibriPag4Q(m);
    EXPECT_EQ(valore(s, "D1"), "*");
    EXPECT_EQ(valore(s, "D2"), "*");

    // Mode 3 on trimesters opens only the overprint.
    m.TrimQuad = "TRIMESTRE";
    m.ModalitaStampa = 3;
    EXPECT_EQ(print::ModelloPag4T(m), "Pag4_T23.doc");
    EXPECT_EQ(nomi(print::SegnalibriPag4T(m)), (QStringList{"D3", "D5", "D6", "D4"}));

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
    EXPECT_EQ(nomi(s), (QStringList{"D1", "D2", "D3", "D4", "a13", "a15", "a16", "a17", "a18"}));
    EXPECT_EQ(valore(s, "D1"), "");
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
    creaClasseStampa({sofia(1)});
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
    EXPECT_EQ(pagine(file[0]), 4);
    const QString testo = TestoPdf(file[0]);
    for (const char *atteso : {"dell'alunna", "Nata", "2008 - 2009", "D'Angelo Sofia", "Italiano", "Informatica",
                                  "Comportamento", "Giudizio del periodo 1.", "29/01/2009", "I Quadrimestre"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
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
        totale += pagine(f);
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
