// Templates a school opened in the office, edited and saved again under their names: every print
// that fills templates prints each value the program fills as it prints it from the shipped
// template, once where the page shows its bookmark, on its own pupil's pages, with what the school
// added to the template.

#include "common/office.h"
#include "common/programs.h"
#include "documents/fcertificazione.h"
#include "main/windows_fixture.h"
#include "platform/db/identifiers.h"
#include "platform/word/rtf_markers.h"

#include <algorithm>

// Named, so that its helpers clash with none of the other files compiled with it.
namespace modelli_ritoccati {

using finestre_classe::Alunni;
using finestre_classe::ammissione;
using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::foglio;
using finestre_classe::librone;
using finestre_classe::religione;
using finestre_classe::stampa;
using finestre_classe::verbaleConIGiudizi;

const QDir Spediti(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));

// What a secretary does to a template in the office before saving it again.
enum class Ritocco {
    Nessuno,        // opens it and saves it
    TestoAccanto,   // types a word before a bookmark and one after it
    Immagini,       // a picture in the header; the head's signature and a line at the bottom
    Caratteri,      // makes every text smaller
    Tabella,        // moves a line with bookmarks into the second cell of a table
    Orizzontale,    // turns the pages to landscape
    SecondaSezione, // adds a section with a header of its own
};

// The words the edit adds to every copy of the template.
QStringList ParoleDel(Ritocco r)
{
    switch (r) {
    case Ritocco::TestoAccanto: return {"Kprima", "Kdopo"};
    case Ritocco::Immagini: return {"Timbro"};
    case Ritocco::Tabella: return {"Kcella"};
    case Ritocco::SecondaSezione: return {"Kintestazione", "Ksezione"};
    default: return {};
    }
}

// A small picture as RTF holds it.
QByteArray Immagine()
{
    return ImmagineRtf(850, 425, Qt::darkBlue);
}

// The first paragraph outside tables that holds a bookmark: from its \pard to its \par.
std::pair<qsizetype, qsizetype> ParagrafoConSegnalibro(const QByteArray &rtf)
{
    static const QRegularExpression paragrafo(QStringLiteral("\\\\pard(?![a-z])(.*?)\\\\par(?![a-z])"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QString testo = QString::fromLatin1(rtf);
    for (auto it = paragrafo.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        if (p.captured(1).contains(QLatin1String("bkmkstart")) && !p.captured(1).contains(QLatin1String("\\intbl")))
            return {p.capturedStart(), p.capturedEnd()};
    }
    return {-1, -1};
}

// The document with every match of the expression replaced by what `nuovo` makes of it.
QByteArray Sostituito(const QByteArray &rtf, const QString &espressione,
                      const std::function<QString(const QRegularExpressionMatch &)> &nuovo)
{
    const QString testo = QString::fromLatin1(rtf);
    QString fatto;
    qsizetype da = 0;
    for (auto it = QRegularExpression(espressione).globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch trovato = it.next();
        fatto += testo.mid(da, trovato.capturedStart() - da) + nuovo(trovato);
        da = trovato.capturedEnd();
    }
    return (fatto + testo.mid(da)).toLatin1();
}

// The template with the edit typed into it, before the office saves it.
QByteArray Ritoccato(QByteArray rtf, Ritocco r)
{
    const qsizetype fine = rtf.lastIndexOf('}');
    switch (r) {
    case Ritocco::Nessuno:
        break;
    case Ritocco::TestoAccanto: {
        const qsizetype inizio = rtf.indexOf("{\\*\\bkmkstart ", ParagrafoConSegnalibro(rtf).first);
        const QByteArray nome = rtf.mid(inizio + 14, rtf.indexOf('}', inizio) - inizio - 14);
        const QByteArray chiusura = "{\\*\\bkmkend " + nome + "}";
        rtf.insert(rtf.indexOf(chiusura, inizio) + chiusura.size(), " Kdopo");
        rtf.insert(inizio, "Kprima ");
        break;
    }
    case Ritocco::Immagini: {
        rtf.insert(fine, "\\pard\\plain\\sb0\\sa0 " + Immagine() + "\\par\\pard\\plain\\sb0\\sa0 Timbro della scuola\\par\n");
        // Before the text of the first section.
        const qsizetype sezione = qMax<qsizetype>(rtf.indexOf("\\sectd"), 0);
        const qsizetype riga = rtf.indexOf("\\trowd", sezione);
        const qsizetype paragrafo = rtf.indexOf("\\pard", sezione);
        rtf.insert(riga >= 0 && riga < paragrafo ? riga : paragrafo,
                   "{\\header\\pard\\plain\\qc " + Immagine() + "\\par}\n");
        break;
    }
    case Ritocco::Caratteri:
        rtf = Sostituito(rtf, QStringLiteral("\\\\fs(\\d+)"), [](const QRegularExpressionMatch &d) {
            return QStringLiteral("\\fs%1").arg(qMax(2, d.captured(1).toInt() * 8 / 10 / 2 * 2));
        });
        break;
    case Ritocco::Tabella: {
        const auto [inizio, dopo] = ParagrafoConSegnalibro(rtf);
        QByteArray riga = rtf.mid(inizio, dopo - inizio);
        riga.chop(4); // its \par
        riga.insert(5, "\\intbl");
        rtf.replace(inizio, dopo - inizio,
                    "\\trowd\\trgaph57\\trleft0\\cellx2268\\cellx9638\\pard\\plain\\intbl Kcella\\cell" + riga
                        + "\\cell\\row\n");
        break;
    }
    case Ritocco::Orizzontale:
        // The paper's sides swapped, in the document's settings and each section's.
        rtf = Sostituito(rtf, QStringLiteral("\\\\(paperw|pgwsxn)(\\d+)\\\\(paperh|pghsxn)(\\d+)"),
                         [](const QRegularExpressionMatch &p) {
                             return QStringLiteral("\\%1%2\\%3%4%5")
                                 .arg(p.captured(1), p.captured(4), p.captured(3), p.captured(2),
                                      p.captured(1) == QLatin1String("pgwsxn") ? QStringLiteral("\\lndscpsxn")
                                                                              : QStringLiteral("\\landscape"));
                         });
        break;
    case Ritocco::SecondaSezione:
        rtf.insert(fine, "\\sect\\sectd{\\header\\pard\\plain Kintestazione\\par}\\pard\\plain Ksezione\\par\n");
        break;
    }
    return rtf;
}

// One print that fills templates, and the edit made to each template it fills.
struct Riga {
    const char *nome;
    const char *voce; // the menu item that opens the window, or prints at once
    int modo;         // the site's print mode
    QPushButton *(*pulsante)(Modscheda2 &); // the print; none where the menu item prints
    QStringList modelli;                    // the templates the print fills
    Ritocco ritocco;
    void (*dati)(Modscheda2 &) = nullptr;   // what the class needs before the window opens
    void (*pronta)(Modscheda2 &) = nullptr; // what the window needs before it prints
};

void PrintTo(const Riga &r, std::ostream *os)
{
    *os << r.nome;
}

void oreDiTutti(Modscheda2 &m)
{
    m.DBValutazioni->execute("UPDATE " + db::quoteClassTable(Classe) + " SET oresett = 30");
}

const Riga Righe[] = {
    {"AttestatiDellaClasseConFirmaETimbro", "mndiscipline", 9, [](Modscheda2 &m) { return foglio(m).Command7; },
     {"MOdattestato*.doc"}, Ritocco::Immagini},
    {"SchedaDiUnAlunnoSalvataSoltanto", "mnSche", 1, [](Modscheda2 &m) { return stampa(m).CMDSTAMPA; },
     {"Pag*.doc"}, Ritocco::Nessuno},
    {"SchedeDellaClasseInCaratteriPiuPiccoli", "mnSche", 1, [](Modscheda2 &m) { return stampa(m).CmdStampaTutto; },
     {"Pag*.doc"}, Ritocco::Caratteri},
    {"TabelloneConParoleAccantoAlSegnalibro", "tabA4", 13, nullptr, {"TabelloneA4.doc"}, Ritocco::TestoAccanto},
    {"NoteDiReligioneDellaClasseInUnaTabella", "mnstampaREL", 13,
     [](Modscheda2 &m) { return religione(m).CmsStampaClasseRel; }, {"Religione*.doc"}, Ritocco::Tabella},
    {"CertificatiCompletiDellaClasseInOrizzontale", "libroneMax", 13,
     [](Modscheda2 &m) { return librone(m).CmdStampatuttoOrient; }, {"libronecompleto*.doc"}, Ritocco::Orizzontale},
    {"CertificatoMinimoConUnaSecondaSezione", "libroneMin", 13,
     [](Modscheda2 &m) { return librone(m).CmdStampaOrienta; }, {"giudiziolibrone*.doc"}, Ritocco::SecondaSezione},
    {"CertificazioneDelleCompetenzeConUnaSecondaSezione", "mncertificazione", 13,
     [](Modscheda2 &m) { return m.finestra<FCertificazione>().CMDSTAMPA; }, {"CertificazioneCompetenze*.doc"},
     Ritocco::SecondaSezione, oreDiTutti},
    {"VerbaleDEsameConFirmaETimbro", "mnStampaVerbale", 13, [](Modscheda2 &m) { return ammissione(m).CMDSTAMPA; },
     {"verbale_esame*.doc"}, Ritocco::Immagini, nullptr, verbaleConIGiudizi},
};

// The templates of every row, edited and saved again by the office: saved once for the test program,
// all in one office, as what is tested is what this office writes. By the row's edit and name.
const QMap<std::pair<Ritocco, QString>, QByteArray> &SalvatiRitoccati()
{
    static std::optional<QMap<std::pair<Ritocco, QString>, QByteArray>> salvati;
    if (salvati)
        return *salvati;
    salvati.emplace();
    QList<std::pair<Ritocco, QString>> chiavi;
    QByteArrayList ritoccati;
    for (const Riga &r : Righe)
        for (const QString &nome : Spediti.entryList(r.modelli, QDir::Files, QDir::Name)) {
            if (chiavi.contains(std::pair(r.ritocco, nome)))
                continue;
            QFile spedito(Spediti.filePath(nome));
            EXPECT_TRUE(spedito.open(QIODevice::ReadOnly)) << nome.toStdString();
            ritoccati << Ritoccato(spedito.readAll(), r.ritocco);
            chiavi.append({r.ritocco, nome});
        }
    const QList<QByteArray> rtf = SalvatiDallUfficio(ritoccati, QStringLiteral("rtf"));
    for (qsizetype i = 0; i < rtf.size() && i < chiavi.size(); ++i)
        salvati->insert(chiavi[i], rtf[i]);
    return *salvati;
}

// The words the templates print of their own.
const QSet<QString> &ParoleDeiModelli()
{
    static const QSet<QString> parole = [] {
        QSet<QString> tutte;
        for (const QString &nome : Spediti.entryList({QStringLiteral("*.doc"), QStringLiteral("*.rtf")}, QDir::Files)) {
            QFile f(Spediti.filePath(nome));
            f.open(QIODevice::ReadOnly);
            for (const QString &p : word::rtf::visibleText(f.readAll()).split(QRegularExpression(QStringLiteral("\\s+"))))
                tutte.insert(p);
        }
        return tutte;
    }();
    return parole;
}

// The pages of a print by the pupils they name: a page that names none goes with the one before.
struct Parte {
    QString alunni;                // those named, in the order of Alunni
    QMap<QString, int> parole;     // each word, as many times as it stands
    QList<double> altezze;         // of the words that are no template's own
    int orizzontali = 0;           // landscape pages
};

QList<Parte> Parti(const QStringList &pdf)
{
    QList<Parte> parti;
    for (const QList<PaginaPdf> &documento : PagineLette(pdf))
        for (const PaginaPdf &pagina : documento) {
            QStringList nominati;
            for (const QString &a : Alunni)
                if (std::any_of(pagina.parole.cbegin(), pagina.parole.cend(),
                                [&](const Parola &w) { return w.testo.contains(a, Qt::CaseInsensitive); }))
                    nominati << a;
            const QString chi = nominati.join(QLatin1Char(','));
            if (parti.isEmpty() || (!chi.isEmpty() && chi != parti.last().alunni))
                parti.append({chi, {}, {}, 0});
            Parte &p = parti.last();
            if (p.alunni.isEmpty())
                p.alunni = chi;
            p.orizzontali += pagina.larghezza > pagina.altezza;
            for (const Parola &w : pagina.parole) {
                ++p.parole[w.testo];
                if (!ParoleDeiModelli().contains(w.testo))
                    p.altezze << w.y1 - w.y;
            }
        }
    return parti;
}

double Mediana(QList<double> valori)
{
    std::sort(valori.begin(), valori.end());
    return valori.isEmpty() ? 0 : valori[valori.size() / 2];
}

// The pictures of the PDFs, as pdfimages lists them.
int Immagini(const QStringList &pdf)
{
    int n = 0;
    for (const QString &file : pdf)
        n += int(Esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).count(QLatin1Char('\n'))) - 2;
    return n;
}

class ModelliRitoccati : public FinestreSulloStessoArchivio, public ::testing::WithParamInterface<Riga> {
protected:
    // What the print prints, and what it tells, from the window opened on the class's first pupil;
    // the window is closed after it.
    std::pair<QStringList, QStringList> stampa(const Riga &r)
    {
        m->RstAlunni->moveFirst();
        const int giaStampati = m->Stampa().spool().delivered().size();
        scegli(QString::fromLatin1(r.voce));
        if (r.pronta)
            r.pronta(*m);
        dialogs->clear();
        if (r.pulsante) {
            PremiPulsante(*r.pulsante(*m));
            r.pulsante(*m)->window()->close();
        }
        return {stampatiDa(giaStampati), dialogs->texts()};
    }
};

TEST_P(ModelliRitoccati, PrintEachValueOnceOnItsPupilsPagesWithTheSchoolsEdit)
{
    if (!UfficioInstallato())
        return;
    const Riga &r = GetParam();
    const QMap<std::pair<Ritocco, QString>, QByteArray> &salvati = SalvatiRitoccati();
    prepara(r.modo);
    if (r.dati)
        r.dati(*m);
    const auto [spedito, dettoSpedito] = stampa(r);
    ASSERT_FALSE(spedito.isEmpty()) << dettoSpedito.join('\n').toStdString();
    for (const QString &nome : Spediti.entryList(r.modelli, QDir::Files)) {
        QFile modello(QDir(dati).filePath(nome));
        ASSERT_TRUE(modello.open(QIODevice::WriteOnly | QIODevice::Truncate));
        modello.write(salvati.value({r.ritocco, nome}));
    }
    const auto [ritoccato, dettoRitoccato] = stampa(r);
    ConservaPdf(spedito + ritoccato);
    EXPECT_EQ(dettoRitoccato, dettoSpedito);

    const QList<Parte> prima = Parti(spedito);
    const QList<Parte> dopo = Parti(ritoccato);
    const auto chi = [](const QList<Parte> &parti) {
        QStringList alunni;
        for (const Parte &p : parti)
            alunni << p.alunni;
        return alunni;
    };
    ASSERT_EQ(chi(dopo), chi(prima));
    EXPECT_FALSE(chi(prima).contains(QString())) << "a print that names no pupil";
    const QStringList aggiunte = ParoleDel(r.ritocco);
    for (qsizetype i = 0; i < prima.size(); ++i) {
        const std::string parte = prima[i].alunni.toStdString();
        const QMap<QString, int> &a = prima[i].parole;
        const QMap<QString, int> &b = dopo[i].parole;
        // Every value the program filled, as many times as from the shipped template.
        for (auto w = a.cbegin(); w != a.cend(); ++w)
            if (!ParoleDeiModelli().contains(w.key())) {
                EXPECT_EQ(b.value(w.key()), w.value()) << parte << ": \"" << w.key().toStdString() << "\"";
            }
        // Nothing that neither the program nor the school wrote, such as a value run into its copy.
        for (auto w = b.cbegin(); w != b.cend(); ++w)
            if (!a.contains(w.key()) && !ParoleDeiModelli().contains(w.key())) {
                EXPECT_TRUE(aggiunte.contains(w.key())) << parte << ": \"" << w.key().toStdString() << "\"";
            }
        // What the school added, in every pupil's part.
        for (const QString &w : aggiunte)
            EXPECT_GT(b.value(w), a.value(w)) << parte << ": \"" << w.toStdString() << "\"";
        if (r.ritocco == Ritocco::Orizzontale) {
            EXPECT_GT(dopo[i].orizzontali, prima[i].orizzontali) << parte;
        }
        if (r.ritocco == Ritocco::Caratteri) {
            EXPECT_LT(Mediana(dopo[i].altezze), 0.9 * Mediana(prima[i].altezze)) << parte;
        }
    }
    if (r.ritocco == Ritocco::Immagini) {
        EXPECT_GE(Immagini(ritoccato), Immagini(spedito) + 2 * prima.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Stampe, ModelliRitoccati, ::testing::ValuesIn(Righe),
                         [](const ::testing::TestParamInfo<Riga> &info) { return std::string(info.param.nome); });

} // namespace modelli_ritoccati
