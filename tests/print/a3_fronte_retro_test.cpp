#include "print_fixture.h"

#include "common/cups_server.h"
#include "common/programs.h"
#include "platform/db/database.h"
#include "platform/db/fielddef.h"
#include "platform/db/recordset.h"
#include "platform/word/rtf.h"
#include "platform/word/stampa_modello_word.h"
#include "print/divisione_righe.h"
#include "print/fimpostastampa.h"
#include "print/print_loaders.h"
#include "print/stampanti.h"
#include "print/word_pages/a3_fronte_retro.h"
#include "print/word_pages/obiettivi.h"
#include "shared/row_loaders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

using print::SchedaA3;

namespace {

const QString Sorgenti = QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/");
const QString Medie = QStringLiteral("Scuola Secondaria di I grado");

class CartaA3 : public PrintFixture {
protected:
    void SetUp() override
    {
        CopiaModelliSpediti(dati.path());
        m.ImpostazioniSpool.sendToPrinter = false;
        m.StampaFrequenza = QStringLiteral("si");
        m.RectoVerso = 4;
    }
    void TearDown() override { ConservaPdf(pdf()); }

    // A pupil's row of a term: judgement "Giudizio t." and scrutiny on the t-th of March.
    static QVariantMap alunna(const QString &cognome, int termine)
    {
        return {{"cognome", cognome},        {"nome", "Ada"},    {"sex", "F"},
                {"quadrimestre", termine},   {"classe", 3},      {"sezione", "B"},
                {"anno", "2008_09"},         {"natoa", "Prato"}, {"data_nascita", QDate(1999, 5, 3)},
                {"data", QDate(2009, 3, termine)}, {"giudizio", QStringLiteral("Giudizio %1.").arg(termine)},
                {"nummatopz", 0},            {"ammesso", "si"},  {"ita", QStringLiteral("%1%1").arg(termine)},
                {"mat", QStringLiteral("%1").arg(termine + 6)}};
    }

    // Marks every slot of the row arrays with its array and slot: M2_0, v2_0 (current), p2_0
    // (term 1), s2_0 (term 2), and the same with 3 for page 3.
    void segnaRighe()
    {
        for (size_t i = 0; i < 11; ++i) {
            for (int p : {2, 3}) {
                const auto segno = [&](const char *a) { return QStringLiteral("%1%2_%3").arg(QLatin1String(a)).arg(p).arg(i); };
                (p == 2 ? m.MaterieP2 : m.MaterieP3)[i] = segno("M");
                (p == 2 ? m.VotiP2 : m.VotiP3)[i] = segno("v");
                (p == 2 ? m.Voti1P2 : m.Voti1P3)[i] = segno("p");
                (p == 2 ? m.Voti2P2 : m.Voti2P3)[i] = segno("s");
            }
        }
    }

    // Prints the class of these pupils in mode 4, in the first quadrimester, with "Stampo in
    // sequenza tutta la classe".
    FimpostaSTAMPA &stampaClasseModo4(const QStringList &cognomi)
    {
        QList<QVariantMap> alunni;
        for (const QString &c : cognomi)
            alunni.append(alunna(c, 1));
        creaClasseStampa(alunni);
        apriTermine(1);
        obiettivi("obiettiviselelempri", {{"ita", "Leggere testi."}});
        m.AnnoCorso = 3;
        modalita(4);
        FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
        w.ApriScheda();
        EXPECT_TRUE(w.CmdStampaTutto->isEnabled());
        w.CmdStampaTutto->click();
        return w;
    }

    QStringList pdf() { return m.Stampa().spool().delivered(); }
    static int pagine(const QString &file)
    {
        const auto r = QRegularExpression("Pages:\\s+(\\d+)").match(Esegui("pdfinfo", {file}));
        return r.hasMatch() ? r.captured(1).toInt() : 0;
    }
    // The text of one page.
    static QString pagina(const QString &file, int n)
    {
        return TestoPaginaPdf(file, n);
    }
};

} // namespace

// Each card writes its judgements, cover, closing and grade cells as its row of the table says.
TEST_F(CartaA3, EachCardWritesItsTable)
{
    creaClasseStampa({alunna("Neri", 1), alunna("Neri", 2), alunna("Neri", 3)});
    const QString citta = m.RstScuola->text("cittascuola");
    const auto luogo = [&](int t) { return citta + QStringLiteral(", 0%1/03/2009").arg(t); };
    struct Caso {
        SchedaA3 scheda;
        const char *trimQuad;
        int termine;
        QStringList giudizi;  // the D bookmarks in the order written
        QStringList valoriD;  // their values
        QString a5;           // the school year on the cover; "-": no cover
        bool chiusura;        // the closing written (else emptied, or absent with no cover)
        QStringList riga;     // page-2 row 1, in the order written
        QStringList valoriRiga;
        QString modello;      // with 6 + 6 rows
    };
    const QString g1 = "Giudizio 1.", g2 = "Giudizio 2.", g3 = "Giudizio 3.";
    const Caso casi[] = {
        {SchedaA3::Q1, "QUADRIMESTRE", 1, {"D1", "D3", "D4", "D2"}, {g1, "", "", luogo(1)}, "2008 - 2009", false,
         {"B5", "B6", "B8", "B7"}, {"M2_1", "*", "", "v2_1"}, "Pag1423_6Q.doc"},
        {SchedaA3::Q1e2, "QUADRIMESTRE", 2, {"D1", "D3", "D2", "D4"}, {g1, g2, luogo(1), luogo(2)}, "2008 - 2009", true,
         {"B5", "B6", "B8", "B7"}, {"M2_1", "*", "v2_1", "p2_1"}, "Pag1423_6Q.doc"},
        {SchedaA3::Q2, "QUADRIMESTRE", 2, {"D1", "D2", "D3", "D4"}, {"", "", g2, luogo(2)}, "", true,
         {"B8"}, {"v2_1"}, "Pag1423_6Q2.doc"},
        {SchedaA3::T1, "TRIMESTRE", 1, {"D1", "D3", "D4", "D5", "D6", "D2"}, {g1, "", "", "", "", luogo(1)},
         "2008 - 2009", false, {"B6", "B7", "B10", "B8", "B9"}, {"M2_1", "*", "", "v2_1", ""}, "Pag1423_T6.doc"},
        {SchedaA3::T1e2, "TRIMESTRE", 2, {"D1", "D3", "D5", "D6", "D2", "D4"}, {g1, g2, "", "", luogo(1), luogo(2)},
         "2008 - 2009", false, {"B6", "B7", "B10", "B8", "B9"}, {"M2_1", "*", "", "p2_1", "v2_1"}, "Pag1423_T6.doc"},
        {SchedaA3::T1e2e3, "TRIMESTRE", 3, {"D1", "D2", "D3", "D5", "D4", "D6"},
         {g1, luogo(1), g2, g3, luogo(2), luogo(3)}, "2008 - 2009", true,
         {"B6", "B7", "B10", "B8", "B9"}, {"M2_1", "*", "v2_1", "p2_1", "s2_1"}, "Pag1423_T6.doc"},
        {SchedaA3::Pag2e3Q2, "QUADRIMESTRE", 2, {}, {}, "-", false, {"B5", "B6", "B8", "B7"}, {"", "", "v2_1", ""}, "Pag2e3_6Q1e2.doc"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.scheda));
        m.TrimQuad = QString::fromLatin1(c.trimQuad);
        m.NrTriQua = qint16(c.termine);
        apriTermine(c.termine);
        m.NomeAlunno = "Neri Ada";
        m.AssenteTQ1 = m.AssenteTQ2 = RigaPresente;
        print::ApriMIORST1(m);
        print::ApriMioRST2(m);
        segnaRighe();
        const print::Segnalibri s = print::SegnalibriA3(m, c.scheda);
        EXPECT_EQ(print::ModelloA3(m, c.scheda, 6), c.modello);
        EXPECT_EQ(NomiScritti(s, QRegularExpression("^D")), c.giudizi);
        for (int i = 0; i < c.giudizi.size(); ++i)
            EXPECT_EQ(ValoreScritto(s, c.giudizi[i]), c.valoriD[i]) << c.giudizi[i].toStdString();
        if (c.a5 == "-") {
            EXPECT_TRUE(NomiScritti(s, QRegularExpression("^a")).isEmpty());
        } else {
            EXPECT_EQ(NomiScritti(s, QRegularExpression("^a")),
                      (QStringList{"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
                                   "a13", "a15", "a16", "a17", "a18"}));
            EXPECT_EQ(ValoreScritto(s, "a5"), c.a5);
            EXPECT_EQ(ValoreScritto(s, "a13").toString().contains("ammessa"), c.chiusura);
            EXPECT_EQ(ValoreScritto(s, "a16").toString().isEmpty(), !c.chiusura);
        }
        const int celle = c.riga.size() == 5 ? 5 : 4;
        const QRegularExpression riga1(QStringLiteral("^B(%1)$").arg(c.scheda == SchedaA3::Q2 ? "8" : celle == 5 ? "[6-9]|10" : "[5-8]"));
        EXPECT_EQ(NomiScritti(s, riga1), c.riga);
        for (int i = 0; i < c.riga.size(); ++i)
            EXPECT_EQ(ValoreScritto(s, c.riga[i]), c.valoriRiga[i]) << c.riga[i].toStdString();
    }
}

// The site's layout sizes the card and splits its rows (the larger page sets the template; each
// page fills its own subjects and empties the rest of its rows); nothing past the template's rows
// is addressed and slot 10 never prints. Optional activities are numbered down page 2, then page 3.
TEST_F(CartaA3, RowsFollowTheLayoutSplit)
{
    creaClasseStampa({alunna("Neri", 1), alunna("Neri", 2), alunna("Neri", 3)});
    obiettivi("obiettiviselelempri", {{"opz1", "Primo"}, {"opz2", "Secondo"}, {"opz3", "Terzo"}});
    m.AnnoCorso = 3;
    struct Caso {
        int p2, p3;
        int righe;
    };
    const Caso layout[] = {{6, 5, 6}, {6, 6, 6}, {9, 8, 9}, {10, 9, 10}, {10, 10, 10}, {7, 4, 7}, {5, 5, 6}};
    for (const auto &[scheda, termine] : {std::pair{SchedaA3::Q1e2, 2}, std::pair{SchedaA3::T1e2e3, 3}}) {
        const bool trimestri = scheda == SchedaA3::T1e2e3;
        const int celle = trimestri ? 5 : 4;
        m.TrimQuad = trimestri ? "TRIMESTRE" : "QUADRIMESTRE";
        m.NrTriQua = qint16(termine);
        apriTermine(termine);
        print::SelezionaObiettivi(m);
        for (const Caso &c : layout) {
            SCOPED_TRACE(QStringLiteral("%1 + %2, %3 cells").arg(c.p2).arg(c.p3).arg(celle).toStdString());
            scriviLayout("numrighepag1", c.p2);
            scriviLayout("numrighepag2", c.p3);
            segnaRighe();
            const QString opzionale = QStringLiteral("Attività Facoltativa - Opzionale");
            m.MaterieP2[1] = m.MaterieP3[0] = opzionale;
            m.MaterieP3[size_t(c.p3)] = opzionale; // a row past page 3's subjects: emptied, not counted
            m.ContaOpzionali = 0;
            const print::Segnalibri s = print::SegnalibriA3(m, scheda);
            EXPECT_EQ(print::ModelloA3(m, scheda, print::DividiRighe(m).righe),
                      trimestri ? QStringLiteral("Pag1423_T%1.doc").arg(c.righe) : QStringLiteral("Pag1423_%1Q.doc").arg(c.righe));
            for (const auto &[lettera, piene] : {std::pair{'B', c.p2}, std::pair{'C', c.p3}}) {
                const QStringList celleScritte = NomiScritti(s, QRegularExpression(QStringLiteral("^%1\\d+$").arg(lettera)));
                EXPECT_EQ(celleScritte.size(), celle * c.righe);
                EXPECT_EQ(QSet<QString>(celleScritte.begin(), celleScritte.end()).size(), celleScritte.size());
                for (int r = 0; r < c.righe; ++r) {
                    const QString nome = QStringLiteral("%1%2").arg(lettera).arg(celle * r + 1);
                    const QString atteso = QStringLiteral("M%1_%2").arg(lettera == 'B' ? 2 : 3).arg(r);
                    if (r >= piene) {
                        for (int k = 1; k <= celle; ++k)
                            EXPECT_EQ(ValoreScritto(s, QStringLiteral("%1%2").arg(lettera).arg(celle * r + k)), "") << r;
                    } else if (atteso != "M2_1" && atteso != "M3_0") {
                        EXPECT_EQ(ValoreScritto(s, nome), atteso);
                    }
                }
            }
            for (const auto &[n, v] : s)
                EXPECT_FALSE(v.toString().endsWith("_10")) << n.toStdString();
            EXPECT_EQ(ValoreScritto(s, QStringLiteral("B%1").arg(celle + 2)), "Primo");
            EXPECT_EQ(ValoreScritto(s, "C2"), "Secondo");
            EXPECT_EQ(m.ContaOpzionali, 2);
        }
    }
}

// The shipped cards carry the outer side's bookmarks and the rows of their size, the overprint
// every bookmark of its twin.
TEST_F(CartaA3, ShippedCardsHoldTheirBookmarks)
{
    const auto segnalibri = [](const QString &file) {
        QFile f(Sorgenti + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QStringList b = word::rtf::bookmarks(f.readAll());
        b.sort();
        return b;
    };
    for (int n = 6; n <= 10; ++n) {
        for (int celle : {4, 5}) {
            QStringList attesi = {"a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
                                  "a13", "a15", "a16", "a17", "a18"};
            for (int d = 1; d <= (celle == 4 ? 4 : 6); ++d)
                attesi << QStringLiteral("D%1").arg(d);
            for (int k = 1; k <= celle * n; ++k)
                attesi << QStringLiteral("B%1").arg(k) << QStringLiteral("C%1").arg(k);
            attesi.sort();
            const QStringList file = celle == 4 ? QStringList{QStringLiteral("Pag1423_%1Q.doc").arg(n),
                                                              QStringLiteral("Pag1423_%1QMEDIE.doc").arg(n),
                                                              QStringLiteral("Pag1423_%1Q2.doc").arg(n)}
                                                : QStringList{QStringLiteral("Pag1423_T%1.doc").arg(n)};
            for (const QString &f : file)
                EXPECT_EQ(segnalibri(f), attesi) << f.toStdString();
        }
    }
}

// Mode 4 on a duplex printer, a class of three: one PDF of six A3 landscape pages, each pupil's
// outer side then inner side, which the printer takes on A3, both sides, turned on the short edge.
TEST_F(CartaA3, ModeFourPrintsTheClassOnTwoSidedSheets)
{
    StampantiDiProva stampanti;
    ASSERT_TRUE(stampanti.pronte());
    m.ImpostazioniSpool.sendToPrinter = true;
    stampaClasseModo4({"Bianchi", "Neri", "Verdi"});
    EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
    ASSERT_EQ(pdf().size(), 1);
    const QString file = pdf()[0];
    ASSERT_EQ(pagine(file), 6);
    EXPECT_EQ(Esegui("pdfinfo", {"-f", "1", "-l", "6", file}).count(QRegularExpression("size:\\s+1190.55 x 841.89")), 6);

    const QString citta = m.RstScuola->text("cittascuola");
    const QList<Parola> tutte = parole(file);
    const QStringList materie = {"Italiano", "Inglese", "Storia", "Geografia", "Matematica", "Scienze", "Musica",
                                 "Arte", "motorie", "Tecnologia", "Religione", "Comportamento"};
    int n = 0;
    for (const char *cognome : {"Bianchi", "Neri", "Verdi"}) {
        SCOPED_TRACE(cognome);
        const QString fuori = pagina(file, 2 * n + 1).simplified();
        EXPECT_TRUE(fuori.contains(QStringLiteral("%1 Ada").arg(QLatin1String(cognome)))) << fuori.toStdString();
        for (const QString &atteso : {QStringLiteral("Giudizio 1."), citta + ", 01/03/2009",
                                      QStringLiteral("DOCUMENTO DI VALUTAZIONE"), QStringLiteral("2008 - 2009")})
            EXPECT_TRUE(fuori.contains(atteso)) << atteso.toStdString();
        EXPECT_FALSE(fuori.contains("ammess") || fuori.contains("Ai fini")) << "the closing is empty";
        EXPECT_EQ(fuori.count(citta + ","), 1) << "the second quadrimester is empty";
        const QString dentro = pagina(file, 2 * n + 2);
        for (const QString &materia : materie)
            EXPECT_TRUE(dentro.contains(materia)) << materia.toStdString();
        EXPECT_TRUE(dentro.contains("Leggere testi."));
        // The first-quadrimester column holds the grades (Italiano "11", Matematica "7", "*" for the
        // subjects without one); the second-quadrimester column is empty.
        QStringList primo, secondo;
        for (const Parola &p : tutte) {
            if (p.pagina != 2 * n + 2 || p.y < 45)
                continue;
            const double x = p.x > 210 ? p.x - 210 : p.x;
            if (x > 111 && x < 143)
                primo << p.testo;
            if (x > 143 && x < 195)
                secondo << p.testo;
        }
        EXPECT_EQ(primo.size(), 12);
        EXPECT_TRUE(primo.contains("11") && primo.contains("7")) << primo.join(' ').toStdString();
        EXPECT_TRUE(secondo.isEmpty()) << secondo.join(' ').toStdString();
        ++n;
    }
    EXPECT_EQ(stampanti.lavori(StampantiDiProva::Ufficio), QStringList{"A3 2 lati corto x6"});
}

// A print run of each second-term card on a duplex printer: mode 11 (the second quadrimester onto a
// card printed earlier: its judgement and its grade column alone) and mode 12 in the second trimester
// (both trimesters' judgements, the first two term columns filled, the third empty).
TEST_F(CartaA3, SecondTermCardsPrintTheirTerms)
{
    struct Caso {
        const char *trimQuad;
        int modo;
        bool primoGiudizio;
        QList<std::pair<double, double>> colonne; // the term columns of the inner side, mm from a page's left
        QList<QStringList> voti;                  // the grades each column holds
    };
    const Caso casi[] = {
        {"QUADRIMESTRE", 11, false, {{111, 143}, {143, 195}}, {{}, {"22", "8"}}},
        {"TRIMESTRE", 12, true, {{50, 95}, {95, 140}, {140, 185}}, {{"11", "7"}, {"22", "8"}, {}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modo);
        creaClasseStampa({alunna("Neri", 1), alunna("Neri", 2)});
        m.TrimQuad = QString::fromLatin1(c.trimQuad);
        m.NrTriQua = 2;
        apriTermine(2);
        m.AnnoCorso = 9; // no objectives table
        modalita(c.modo);
        const qsizetype prima = pdf().size();
        FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
        w.ApriScheda();
        w.CMDSTAMPA->click();
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('|').toStdString();
        ASSERT_EQ(pdf().size(), prima + 1);
        const QString file = pdf().last();
        ASSERT_EQ(pagine(file), 2);
        const QString fuori = pagina(file, 1);
        EXPECT_TRUE(fuori.contains("Giudizio 2.")) << fuori.toStdString();
        EXPECT_EQ(fuori.contains("Giudizio 1."), c.primoGiudizio) << fuori.toStdString();
        QList<QStringList> colonne(c.colonne.size());
        for (const Parola &p : parole(file)) {
            const double x = p.x > 210 ? p.x - 210 : p.x;
            for (int t = 0; t < c.colonne.size(); ++t)
                if (p.pagina == 2 && p.y > 45 && x > c.colonne[t].first && x < c.colonne[t].second && p.testo != "*")
                    colonne[t] << p.testo;
        }
        for (int t = 0; t < c.colonne.size(); ++t) {
            for (const QString &voto : c.voti[t])
                EXPECT_TRUE(colonne[t].contains(voto)) << "term " << t + 1 << ": " << colonne[t].join(' ').toStdString();
            if (c.voti[t].isEmpty()) {
                EXPECT_TRUE(colonne[t].isEmpty()) << "term " << t + 1 << ": " << colonne[t].join(' ').toStdString();
            }
        }
        m.DBValutazioni->dropTable(Classe);
    }
}

// Mode 12 in a lower-secondary school: its own wording; a pupil without a first-quadrimester row
// prints "*" for it when the user goes on, and no card when the user cancels, the class going on.
TEST_F(CartaA3, ModeTwelveAsksForAMissingFirstQuadrimester)
{
    creaClasseStampa({alunna("Bianchi", 2), alunna("Neri", 2), alunna("Verdi", 1), alunna("Verdi", 2)});
    m.GradoScuola = Medie;
    m.AnnoCorso = 9; // no objectives table
    m.NrTriQua = 2;
    apriTermine(2);
    modalita(12);
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    ASSERT_TRUE(w.CmdStampaTutto->isEnabled());
    dialogs->answer(ui::OK);
    dialogs->answer(ui::Cancel);
    w.CmdStampaTutto->click();
    ASSERT_EQ(dialogs->texts().size(), 2);
    EXPECT_TRUE(dialogs->texts()[0].startsWith("L'alunno non risulta presente nel primo"));
    // The second question delivers Bianchi's card; Verdi's comes at the end.
    ASSERT_EQ(pdf().size(), 2);
    const QString bianchi = pdf()[0], verdi = pdf()[1];
    EXPECT_EQ(pagine(bianchi), 2);
    EXPECT_EQ(pagine(verdi), 2);
    EXPECT_TRUE(pagina(bianchi, 1).simplified().contains("della scuola secondaria di primo grado"));
    EXPECT_TRUE(pagina(bianchi, 1).contains("Giudizio 2."));
    int asteriscoFuori = 0, asteriscoDentro = 0;
    for (const Parola &p : parole(bianchi)) {
        if (p.testo != "*")
            continue;
        if (p.pagina == 1 && p.x < 190)
            ++asteriscoFuori;
        if (p.pagina == 2 && p.y > 45 && ((p.x > 111 && p.x < 143) || (p.x > 321 && p.x < 353)))
            ++asteriscoDentro;
    }
    EXPECT_EQ(asteriscoFuori, 2);   // D1 and D2
    EXPECT_EQ(asteriscoDentro, 12); // every first-quadrimester cell
    const QString testoVerdi = pagina(verdi, 1);
    EXPECT_TRUE(testoVerdi.contains("Giudizio 1.") && testoVerdi.contains("Giudizio 2.")) << testoVerdi.toStdString();
    EXPECT_TRUE(testoVerdi.contains("ammessa"));
    for (const QString &f : pdf())
        EXPECT_FALSE(TestoPdf(f).contains("Neri"));
}

// Filled with the same values, the cards put every bookmark where the one-sided A3 sheets put it,
// the overprint where its twins do; over-long values are cut, so each card stays two pages, and the
// run's one message names them.
TEST_F(CartaA3, CardSidesStandWhereTheOneSidedSheetsPrint)
{
    const QString coda = QStringLiteral(" parola").repeated(400);
    // The pupil's lines hold several bookmarks each: a long value there would hide the next one.
    const QStringList inRiga = {"a7", "a8", "a9", "a10", "a11", "a12", "a15", "a16"};
    struct Documento {
        QString modello;
        int pagine;
    };
    QList<QList<Documento>> gruppi;
    for (int n = 6; n <= 10; ++n) {
        const QString q = QStringLiteral("Pag1423_%1Q").arg(n);
        gruppi << QList<Documento>{{"Pag1e4Q.doc", 1}, {QStringLiteral("Pag2e3_%1Q1e2.doc").arg(n), 1}, {q + ".doc", 2},
                                   {q + "MEDIE.doc", 2}, {q + "2.doc", 2}}
               << QList<Documento>{{"Pag1e4T.doc", 1}, {QStringLiteral("Pag2e3_%1T1e2e3.doc").arg(n), 1},
                                   {QStringLiteral("Pag1423_T%1.doc").arg(n), 2}};
    }
    {
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Prova"));
        for (const auto &gruppo : gruppi)
            for (const Documento &d : gruppo) {
                QFile f(dati.filePath(d.modello));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.modello.toStdString();
                word::StampaModelloWord run(m.Stampa().word());
                ASSERT_TRUE(run.open(d.modello));
                for (const QString &b : word::rtf::bookmarks(f.readAll()))
                    run.write(b, "x" + b + (inRiga.contains(b) ? QString() : coda));
                run.print();
            }
    }
    ASSERT_EQ(dialogs->texts().size(), 1);
    for (const QString &riga : dialogs->texts()[0].split('\n'))
        EXPECT_TRUE(riga.contains("non entra nel suo riquadro")) << riga.toStdString();
    ASSERT_EQ(pdf().size(), 1);
    const QList<Parola> tutte = parole(pdf()[0]);
    int totale = 0;
    for (const auto &gruppo : gruppi)
        for (const Documento &d : gruppo)
            totale += d.pagine;
    ASSERT_EQ(pagine(pdf()[0]), totale);

    // Where each bookmark's value begins on a page: side 1 (outer) or 2 (inner) of a card.
    const QRegularExpression segno(QStringLiteral("x([aBCD]\\d+)"));
    int pagina = 1;
    for (const auto &gruppo : gruppi) {
        // The one-sided sheets first: their pages are the sides of the cards after them.
        QList<QMap<QString, Parola>> lati;
        for (const Documento &d : gruppo) {
            if (d.pagine != 1)
                continue;
            QFile f(dati.filePath(d.modello));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            QStringList tutti = word::rtf::bookmarks(f.readAll());
            tutti.sort();
            lati << PosizioniPagina(tutte, pagina++, segno);
            EXPECT_EQ(lati.last().keys(), tutti) << d.modello.toStdString();
        }
        for (const Documento &d : gruppo) {
            if (d.pagine == 1)
                continue;
            for (int lato = 0; lato < lati.size(); ++lato)
                StessePosizioni(PosizioniPagina(tutte, pagina + lato, segno), lati[lato], 0.5,
                                d.modello.toStdString() + " side " + std::to_string(lato + 1));
            pagina += 2;
        }
    }
}

// Trimesters: a missing second-trimester row printed anyway shows "*" for that term; a Cancel at
// the first-trimester question asks nothing more and prints nothing.
TEST_F(CartaA3, TrimesterCardsWithoutAnEarlierTerm)
{
    creaClasseStampa({alunna("Bianchi", 1), alunna("Bianchi", 3), alunna("Neri", 3)});
    m.TrimQuad = "TRIMESTRE";
    m.NrTriQua = 3;
    m.AnnoCorso = 9;
    apriTermine(3);
    m.NomeAlunno = "Bianchi Ada";
    dialogs->answer(ui::OK);
    print::ApriMIORST1(m);
    print::ApriMioRST2(m);
    ASSERT_EQ(m.AssenteTQ2, RigaMancanteProsegui);
    ASSERT_EQ(dialogs->texts().size(), 1);
    CaricaMaterieStampa(m);
    const print::Segnalibri s = print::SegnalibriA3(m, SchedaA3::T1e2e3);
    EXPECT_EQ(ValoreScritto(s, "D1"), "Giudizio 1.");
    EXPECT_EQ(ValoreScritto(s, "D3"), "*");
    EXPECT_EQ(ValoreScritto(s, "D4"), "*");
    EXPECT_EQ(ValoreScritto(s, "D5"), "Giudizio 3.");
    EXPECT_EQ(ValoreScritto(s, "B3"), "11"); // Italiano in term 1
    EXPECT_EQ(ValoreScritto(s, "B5"), "33");
    for (int r = 0; r < 6; ++r)
        for (const char lettera : {'B', 'C'})
            EXPECT_EQ(ValoreScritto(s, QStringLiteral("%1%2").arg(lettera).arg(5 * r + 4)), "*") << lettera << r;
    EXPECT_TRUE(ValoreScritto(s, "a13").toString().contains("ammessa"));

    // Neri has neither earlier row: Cancel at the first question ends the card.
    dialogs->clear();
    m.RstAlunni->moveLast();
    dialogs->answer(ui::Cancel);
    print::WA3RectoVerso_T1e2e3(m);
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(m.AssenteTQ1, RigaMancanteFerma);
    EXPECT_EQ(m.Stampa().spool().pending(), 0);
    EXPECT_TRUE(pdf().isEmpty());
}

// A Cancel in a mode-12 print stops that card only: a later first-term class prints every card,
// with quadrimesters and with trimesters.
TEST_F(CartaA3, ACancelledCardStopsNoLaterPrint)
{
    creaClasseStampa({alunna("Bianchi", 2), alunna("Neri", 1), alunna("Verdi", 1)});
    m.AnnoCorso = 9;
    m.NrTriQua = 2;
    apriTermine(2);
    modalita(12);
    FimpostaSTAMPA &w = m.finestra<FimpostaSTAMPA>();
    w.ApriScheda();
    dialogs->answer(ui::Cancel);
    w.CMDSTAMPA->click();
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(pdf().isEmpty());

    m.NrTriQua = 1;
    modalita(4);
    for (const char *tipo : {"QUADRIMESTRE", "TRIMESTRE"}) {
        m.TrimQuad = QString::fromLatin1(tipo);
        apriTermine(1);
        w.ApriScheda();
        ASSERT_TRUE(w.CmdStampaTutto->isEnabled()) << tipo;
        w.CmdStampaTutto->click();
    }
    EXPECT_EQ(dialogs->texts().size(), 1);
    ASSERT_EQ(pdf().size(), 2);
    for (const QString &f : pdf()) {
        EXPECT_EQ(pagine(f), 4);
        const QString testo = TestoPdf(f);
        EXPECT_TRUE(testo.contains("Neri Ada") && testo.contains("Verdi Ada")) << testo.toStdString();
    }
    EXPECT_TRUE(TestoPdf(pdf()[1]).contains("III Trimestre"));
}

// The inner side alone prints the second quadrimester's grades and nothing else; a card whose
// template is missing is named to the user and not printed.
TEST_F(CartaA3, InnerSideAloneAndAMissingTemplate)
{
    creaClasseStampa({alunna("Neri", 1), alunna("Neri", 2)});
    m.NrTriQua = 2;
    apriTermine(2);
    CaricaMaterieStampa(m);
    print::WPag2e3_Q2(m);
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(pagine(pdf()[0]), 1);
    const QString testo = TestoPdf(pdf()[0]);
    EXPECT_TRUE(testo.contains("22") && testo.contains("II Quadrimestre")) << testo.toStdString();
    EXPECT_FALSE(testo.contains("Italiano"));

    QFile::remove(dati.filePath("Pag1423_6Q.doc"));
    m.NrTriQua = 1;
    apriTermine(1);
    print::WA3RectoVerso_Q1(m);
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(dialogs->texts()[0].contains("Pag1423_6Q.doc")) << dialogs->texts()[0].toStdString();
    EXPECT_EQ(pdf().size(), 1);
}

// A class run of two-sided cards names at its end, in one message, each pupil whose card did not
// come out; a template that cannot be read is named once, with what to do, however many cards use it.
TEST_F(CartaA3, ACardThatDidNotComeOutIsNamedByPupilAtTheRunsEnd)
{
    // Cards converted by a stand-in that cannot convert Verdi's, as an office that fails on one.
    const StandInConverter convertitore(dati.path(), {"Bianchi Ada", "Neri Ada", "Rossi Ada"});
    m.ImpostazioniSpool.office.reset();
    m.ImpostazioniSpool.officeProgram = convertitore.program;
    FimpostaSTAMPA &w = stampaClasseModo4({"Bianchi", "Neri", "Verdi", "Rossi"});
    EXPECT_EQ(dialogs->texts(), QStringList{"Non è stato possibile convertire in PDF il documento Pag1423_6Q.doc.\n"
                                            "Stampati per intero: 3 alunni su 4. Da stampare di nuovo:\n"
                                            "Verdi Ada: Pag1423_6Q.doc"});
    ASSERT_EQ(pdf().size(), 1);
    EXPECT_EQ(TestoPdf(pdf()[0]).simplified(), "DOCUMENTO Bianchi Ada DOCUMENTO Neri Ada DOCUMENTO Rossi Ada");

    for (const QByteArray &contenuto : {QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 Word 97"), QByteArray()}) {
        QFile modello(dati.filePath("Pag1423_6Q.doc"));
        ASSERT_TRUE(modello.open(QIODevice::WriteOnly));
        modello.write(contenuto);
        modello.close();
        dialogs->clear();
        aperto(m.RstAlunni).moveFirst();
        w.ApriScheda();
        w.CmdStampaTutto->click();
        EXPECT_EQ(dialogs->texts(), QStringList{"Il modello di stampa " + modello.fileName()
                                                + " non si può leggere: va salvato di nuovo in formato RTF con lo "
                                                  "stesso nome Pag1423_6Q.doc, oppure ripreso dall'installazione del "
                                                  "programma.\nNon è stato stampato nulla."});
        EXPECT_EQ(pdf().size(), 1);
    }
}
