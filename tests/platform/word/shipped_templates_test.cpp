#include "common/fixtures.h"
#include "common/office.h"
#include "common/pdf_words.h"
#include "platform/word/rtf_join.h"
#include "platform/word/rtf.h"
#include "platform/word/rtf_markers.h"
#include "platform/word/shipped_templates.h"
#include "platform/word/template_source.h"
#include "print/spool/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QDir Sorgenti(QStringLiteral(SCHEDE_SOURCE_DIR "/tools/templates"));
const QDir Spediti(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
// The two-sided templates as they were shipped when each side was a section of its own: the names
// of the templates of two sides.
const QDir DueSezioni(QStringLiteral(SCHEDE_TESTDATA_DIR "/rtf/due_sezioni"));

// A template as its description makes it, with the description's name.
struct Fatto {
    QString descrizione;
    word::GeneratedTemplate modello;
};

// Every template the descriptions make; a description the writer refuses fails the test, named.
QList<Fatto> ModelliDescritti()
{
    const QStringList descriptions = Sorgenti.entryList({QStringLiteral("*.tpl")}, QDir::Files, QDir::Name);
    // What descriptions include: plain names of pieces (.tpi) or whole descriptions (.tpl) beside them.
    const word::IncludeReader pezzo = [](const QString &nome) -> std::optional<QString> {
        if (nome.contains(QLatin1Char('/')) || !(nome.endsWith(QLatin1String(".tpi")) || nome.endsWith(QLatin1String(".tpl"))))
            return std::nullopt;
        QFile file(Sorgenti.filePath(nome));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(file.readAll());
    };
    EXPECT_FALSE(descriptions.isEmpty());
    QList<Fatto> out;
    for (const QString &name : descriptions) {
        QFile source(Sorgenti.filePath(name));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
        try {
            for (const word::GeneratedTemplate &t : word::buildTemplates(QString::fromUtf8(source.readAll()), pezzo))
                out.append({name, t});
        } catch (const word::TemplateSourceError &e) {
            ADD_FAILURE() << name.toStdString() << ": " << e.what();
        }
    }
    return out;
}

// Every template its description makes, and the PDF the office makes of it alone: converted once
// for the test program, as the tests that lay them out share it.
struct Soli {
    QList<Fatto> fatti;
    QStringList pdf;
};

const Soli &ConvertitiDaSoli()
{
    static QTemporaryDir cartella;
    static std::optional<Soli> soli;
    if (soli)
        return *soli;
    soli.emplace();
    soli->fatti = ModelliDescritti();
    QStringList documenti;
    for (const Fatto &f : soli->fatti) {
        QFile file(cartella.filePath(f.modello.fileName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.modello.rtf);
        documenti << file.fileName();
    }
    soli->pdf = ConvertitiDallUfficio(documenti, cartella.filePath(QStringLiteral("pdf")));
    return *soli;
}

// Whether the pages of a joined document from `da` are those of the part alone: the same paper, and
// every word where it stands alone; fails the test at the first that is not.
bool StampaComeDaSola(const QList<PaginaPdf> &sola, const QList<PaginaPdf> &unite, qsizetype da, const std::string &quale)
{
    for (qsizetype i = 0; i < sola.size(); ++i) {
        const std::string pagina = quale + ", page " + std::to_string(i + 1) + " of " + std::to_string(sola.size());
        if (da + i >= unite.size()) {
            ADD_FAILURE() << pagina << " is missing";
            return false;
        }
        const PaginaPdf &a = sola[i];
        const PaginaPdf &b = unite[da + i];
        if (qAbs(a.larghezza - b.larghezza) > 0.5 || qAbs(a.altezza - b.altezza) > 0.5) {
            ADD_FAILURE() << pagina << ": " << b.larghezza << " x " << b.altezza << " mm instead of " << a.larghezza
                          << " x " << a.altezza << " mm";
            return false;
        }
        for (qsizetype k = 0; k < qMax(a.parole.size(), b.parole.size()); ++k) {
            const auto parola = [k](const PaginaPdf &p) {
                if (k >= p.parole.size())
                    return std::string("nothing");
                const Parola &w = p.parole[k];
                return "\"" + w.testo.toStdString() + "\" at " + std::to_string(w.x) + ", " + std::to_string(w.y) + " mm";
            };
            if (k >= a.parole.size() || k >= b.parole.size() || a.parole[k].testo != b.parole[k].testo
                || qAbs(a.parole[k].x - b.parole[k].x) > 0.1 || qAbs(a.parole[k].y - b.parole[k].y) > 0.1) {
                ADD_FAILURE() << pagina << ", word " << k + 1 << ": " << parola(b) << " instead of " << parola(a);
                return false;
            }
        }
    }
    return true;
}

// A word of its own for the i-th bookmark of a template, which no template holds.
QString ValoreDistinto(qsizetype i)
{
    const auto lettera = [](qsizetype n) { return QLatin1Char(char('a' + n % 26)); };
    return QStringLiteral("Zq") + lettera(i / 676) + lettera(i / 26) + lettera(i);
}

bool EUnValore(const QString &parola)
{
    return parola.contains(QLatin1String("Zq"));
}

// The template with each of its bookmarks filled with its own word; fails the test, naming it, when
// a bookmark is not filled.
QByteArray Riempito(QByteArray rtf, const std::string &nome)
{
    const QStringList segnalibri = word::rtf::bookmarks(rtf);
    const word::rtf::BookmarkPlaces posti(rtf);
    for (qsizetype i = 0; i < segnalibri.size(); ++i)
        EXPECT_EQ(word::rtf::replaceBookmarkText(rtf, segnalibri[i], ValoreDistinto(i), &posti), word::rtf::Filled::Whole)
            << nome << ", " << segnalibri[i].toStdString();
    return rtf;
}

// The words of a document in their order, each named by its text and its count among equal words
// before it.
QList<std::pair<QString, Parola>> ParoleContate(const QList<PaginaPdf> &pagine)
{
    QList<std::pair<QString, Parola>> out;
    QHash<QString, int> contate;
    for (const PaginaPdf &p : pagine)
        for (const Parola &w : p.parole)
            out.append({QStringLiteral("%1#%2").arg(w.testo).arg(contate[w.testo]++), w});
    return out;
}

// What document `b` prints otherwise than `a`: another number of pages, and each word missing, more,
// on another page or, for the words `misurata` picks, farther than `mm` across or down from where
// `a` prints it; "" when nothing. One line, with the first few.
std::string Scarti(const QList<PaginaPdf> &a, const QList<PaginaPdf> &b, double mm,
                   const std::function<bool(const QString &)> &misurata)
{
    QStringList scarti;
    if (a.size() != b.size())
        scarti << QStringLiteral("%1 pages instead of %2").arg(b.size()).arg(a.size());
    const auto dove = [](const Parola &w) {
        return QStringLiteral("page %1 at %2, %3 mm").arg(w.pagina).arg(w.x, 0, 'f', 2).arg(w.y, 0, 'f', 2);
    };
    QHash<QString, Parola> inB;
    for (const auto &[chiave, w] : ParoleContate(b))
        inB.insert(chiave, w);
    for (const auto &[chiave, w] : ParoleContate(a)) {
        if (!inB.contains(chiave)) {
            scarti << QStringLiteral("\"%1\" is missing").arg(w.testo);
            continue;
        }
        const Parola v = inB.take(chiave);
        if (v.pagina != w.pagina || (misurata(w.testo) && qMax(qAbs(v.x - w.x), qAbs(v.y - w.y)) > mm))
            scarti << QStringLiteral("\"%1\" on %2 instead of %3").arg(w.testo, dove(v), dove(w));
    }
    for (const Parola &v : std::as_const(inB))
        scarti << QStringLiteral("\"%1\" is more, on %2").arg(v.testo, dove(v));
    if (scarti.isEmpty())
        return {};
    const QString primi = scarti.mid(0, 4).join(QLatin1String("; "));
    return QStringLiteral("%1 out of place: %2").arg(scarti.size()).arg(primi).toStdString();
}

// The mark of a joined document's part `k`.
QByteArray Inizio(qsizetype k)
{
    return "InizioParte" + QByteArray::number(k);
}

} // namespace

// The shipped templates are made from their descriptions in tools/templates. This test keeps the
// two in step; run it with SCHEDE_WRITE_TEMPLATES=1 to write the templates after changing a
// description.
TEST(ShippedTemplates, AreWhatTheirDescriptionsMake)
{
    const QDir data(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
    const bool write = qEnvironmentVariableIntValue("SCHEDE_WRITE_TEMPLATES") == 1;
    for (const auto &[name, t] : ModelliDescritti()) {
        QFile shipped(data.filePath(t.fileName));
        if (write) {
            ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
            shipped.write(t.rtf);
            continue;
        }
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << t.fileName.toStdString() << " is missing";
        EXPECT_TRUE(shipped.readAll() == t.rtf)
            << t.fileName.toStdString() << " differs from " << name.toStdString()
            << "; run this test with SCHEDE_WRITE_TEMPLATES=1";
    }
}

// Laid out by the office, every template fills exactly the pages its description breaks it into:
// a page more is a block that did not fit and runs onto a sheet of its own.
TEST(ShippedTemplates, FillTheirPages)
{
    if (!UfficioInstallato())
        return;
    const Soli &soli = ConvertitiDaSoli();
    ASSERT_EQ(soli.pdf.size(), soli.fatti.size());
    for (qsizetype i = 0; i < soli.fatti.size(); ++i)
        EXPECT_EQ(PagineScritte(soli.pdf[i]), soli.fatti[i].modello.pages)
            << soli.fatti[i].modello.fileName.toStdString() << " of " << soli.fatti[i].descrizione.toStdString();
}

// Saved again by the office, with nothing changed, as a school saves a template it opened, every
// shipped template prints each value on the pages, and as many times, as the template shipped: the
// office writes a bookmark without text twice where it stands, which is still one place. It prints
// as many pages, each word on its page, and a template of two sides each value within a millimetre
// of where the template shipped prints it: the office keeps the one page setup of its sides.
TEST(ShippedTemplates, SavedAgainByTheOfficePrintEachValueAsShipped)
{
    if (!UfficioInstallato())
        return;
    QStringList spediti;
    for (const QString &nome : Spediti.entryList({QStringLiteral("*.doc"), QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        spediti << Spediti.filePath(nome);
    const QList<QByteArray> salvati = SalvatiDallUfficio(spediti, QStringLiteral("rtf"));
    ASSERT_EQ(salvati.size(), spediti.size());
    QTemporaryDir cartella;
    QStringList documenti;
    QList<QStringList> valori; // by template
    for (qsizetype k = 0; k < spediti.size(); ++k) {
        QFile file(spediti[k]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray spedito = file.readAll();
        QByteArray salvato = salvati[k];
        const QStringList segnalibri = word::rtf::bookmarks(spedito);
        const std::string nome = QFileInfo(spediti[k]).fileName().toStdString();
        QStringList tutti = word::rtf::bookmarks(salvato);
        tutti.sort();
        QStringList attesi = segnalibri;
        attesi.sort();
        EXPECT_EQ(tutti, attesi) << nome;
        valori.append(QStringList());
        const word::rtf::BookmarkPlaces postiSpedito(spedito), postiSalvato(salvato);
        for (qsizetype i = 0; i < segnalibri.size(); ++i) {
            valori.last() << ValoreDistinto(i);
            EXPECT_EQ(word::rtf::replaceBookmarkText(salvato, segnalibri[i], ValoreDistinto(i), &postiSalvato),
                      word::rtf::replaceBookmarkText(spedito, segnalibri[i], ValoreDistinto(i), &postiSpedito))
                << nome << ", " << segnalibri[i].toStdString();
        }
        for (const QByteArray &rtf : {spedito, salvato}) {
            QFile riempito(cartella.filePath(QStringLiteral("%1.rtf").arg(documenti.size())));
            ASSERT_TRUE(riempito.open(QIODevice::WriteOnly));
            riempito.write(rtf);
            documenti << riempito.fileName();
        }
    }
    const QStringList pdf = ConvertitiDallUfficio(documenti, cartella.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(pdf.size(), documenti.size());
    const QList<QList<PaginaPdf>> letti = PagineLette(pdf);
    // The pages each value stands on, once for each time it stands there; two values with nothing
    // between them are one word.
    const auto pagine = [](const QList<PaginaPdf> &documento, const QString &v) {
        QList<int> dove;
        for (qsizetype p = 0; p < documento.size(); ++p)
            for (const Parola &w : documento[p].parole)
                for (qsizetype n = w.testo.count(v); n > 0; --n)
                    dove << int(p + 1);
        return dove;
    };
    for (qsizetype k = 0; k < spediti.size(); ++k) {
        const std::string nome = QFileInfo(spediti[k]).fileName().toStdString();
        int visti = 0;
        for (qsizetype i = 0; i < valori[k].size(); ++i) {
            const QList<int> attese = pagine(letti[2 * k], valori[k][i]);
            visti += !attese.isEmpty();
            EXPECT_EQ(pagine(letti[2 * k + 1], valori[k][i]), attese) << nome << ", the value of bookmark " << i + 1;
        }
        EXPECT_TRUE(valori[k].isEmpty() || visti > 0) << nome << " shows none of its values";
        const bool dueLati = DueSezioni.exists(QFileInfo(spediti[k]).fileName());
        const auto misurata = [dueLati](const QString &parola) { return dueLati && EUnValore(parola); };
        EXPECT_EQ(Scarti(letti[2 * k], letti[2 * k + 1], 1.0, misurata), "") << nome << " saved again by the office";
    }
}

// Schools complete sheets printed earlier with the two-sided templates (the second quadrimester on
// a card, the judgements on the minutes): every word and every value of each template of two sides
// prints within half a millimetre of where the template shipped before, each side a section of its
// own, printed it, on the same page.
TEST(ShippedTemplates, TwoSidedPrintWhereTheirSectionsDid)
{
    if (!UfficioInstallato())
        return;
    const QStringList nomi = DueSezioni.entryList({QStringLiteral("*.doc")}, QDir::Files, QDir::Name);
    ASSERT_EQ(nomi.size(), 23); // twenty cards, three minutes
    QTemporaryDir cartella;
    QStringList documenti;
    for (const QString &nome : nomi) {
        QList<QByteArray> coppia; // before, now
        for (const QDir &dove : {DueSezioni, Spediti}) {
            QFile file(dove.filePath(nome));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            coppia << file.readAll();
        }
        // The same bookmarks in the same order take the same values.
        EXPECT_EQ(word::rtf::bookmarks(coppia[1]), word::rtf::bookmarks(coppia[0])) << nome.toStdString();
        for (const QByteArray &rtf : coppia) {
            QFile riempito(cartella.filePath(QStringLiteral("%1.rtf").arg(documenti.size())));
            ASSERT_TRUE(riempito.open(QIODevice::WriteOnly));
            riempito.write(Riempito(rtf, nome.toStdString()));
            documenti << riempito.fileName();
        }
    }
    const QStringList pdf = ConvertitiDallUfficio(documenti, cartella.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(pdf.size(), documenti.size());
    const QList<QList<PaginaPdf>> letti = PagineLette(pdf);
    for (qsizetype k = 0; k < nomi.size(); ++k)
        EXPECT_EQ(Scarti(letti[2 * k], letti[2 * k + 1], 0.5, [](const QString &) { return true; }), "")
            << nomi[k].toStdString() << " against the template shipped before";
}

// Joined, every template prints page for page what it prints alone: after itself, and before the
// next template of another paper (an A4 certificate after an A3 board, ...); each part after the
// first, marked at its start as a two-sided run marks it, has the PDF name the page it begins on. Each joined document
// starts with the template: the office runs a section that starts with a table onto the page before
// in a document that starts with one, where the page has room for its first rows.
TEST(ShippedTemplates, PrintAsAloneWhenJoined)
{
    if (!UfficioInstallato())
        return;
    const Soli &soli = ConvertitiDaSoli();
    ASSERT_EQ(soli.pdf.size(), soli.fatti.size());
    const QList<QList<PaginaPdf>> sole = PagineLette(soli.pdf);
    const auto carta = [&sole](qsizetype i) {
        return sole[i].isEmpty() ? std::pair(0, 0) : std::pair(qRound(sole[i][0].larghezza), qRound(sole[i][0].altezza));
    };
    QTemporaryDir cartella;
    QStringList documenti;
    QList<QList<qsizetype>> parti;
    for (qsizetype i = 0; i < soli.fatti.size(); ++i) {
        qsizetype altra = (i + 1) % soli.fatti.size();
        while (altra != i && carta(altra) == carta(i))
            altra = (altra + 1) % soli.fatti.size();
        parti.append({i, i, altra});
        word::rtf::JoinedDocument unito;
        for (qsizetype k = 0; k < parti.last().size(); ++k)
            EXPECT_TRUE(unito.add(soli.fatti[parti.last()[k]].modello.rtf, k == 0 ? QByteArray() : Inizio(k)))
                << soli.fatti[parti.last()[k]].modello.fileName.toStdString();
        QFile file(cartella.filePath(QStringLiteral("%1_uniti.rtf").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(unito.document());
        documenti << file.fileName();
    }
    const QStringList pdf = ConvertitiDallUfficio(documenti, cartella.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(pdf.size(), documenti.size());
    ConservaPdf(pdf);
    const QList<QList<PaginaPdf>> letti = PagineLette(pdf);
    for (qsizetype d = 0; d < pdf.size(); ++d) {
        const QList<PaginaPdf> &unite = letti[d];
        qsizetype pagina = 0;
        bool uguali = true;
        QString perche;
        const std::optional<print::PdfPages> segnati = print::readPdfPages(QStringLiteral("pdfinfo"), pdf[d], true, perche);
        ASSERT_TRUE(segnati) << perche.toStdString();
        for (qsizetype k = 0; uguali && k < parti[d].size(); ++k) {
            const QString &nome = soli.fatti[parti[d][k]].modello.fileName;
            const std::string quale = soli.fatti[d].modello.fileName.toStdString() + " joined, part " +
                                      std::to_string(k + 1) + " (" + nome.toStdString() + ")";
            if (k > 0) {
                EXPECT_EQ(segnati->destinations.value(QString::fromLatin1(Inizio(k))), pagina + 1)
                    << quale << ": the page its mark names";
            }
            uguali = StampaComeDaSola(sole[parti[d][k]], unite, pagina, quale);
            pagina += sole[parti[d][k]].size();
        }
        if (uguali) {
            EXPECT_EQ(unite.size(), pagina) << soli.fatti[d].modello.fileName.toStdString() << " joined has pages more";
        }
    }
}

// Every heading is the one piece, in one order: the ministry line, the school's title and name, its
// grade, its address; every signature pair puts the parent left of the head teacher, in one
// wording; and every end-of-year certificate has the parent sign (the first of two sheets aside).
TEST(ShippedTemplates, HeadingsAndSignaturesInOneOrder)
{
    const auto segnalibro = [](const char *nome) { return QStringLiteral("\\\\bkmkstart %1\\}").arg(QLatin1String(nome)); };
    const auto marcatore = [](const char *nome) { return QStringLiteral("\\b%1\\b").arg(QLatin1String(nome)); };
    // The places of each kind of heading (bookmarks, or the markers of the orientation advice).
    const QList<QStringList> intestazioni = {
        {segnalibro("a1"), segnalibro("a2"), segnalibro("a20"), segnalibro("a3")},
        {segnalibro("ab1"), segnalibro("ab2"), segnalibro("aa99"), segnalibro("ab3")},
        {segnalibro("d1"), segnalibro("d2"), segnalibro("d3")},
        {segnalibro("nomesc"), segnalibro("sedesc")},
        {segnalibro("SCUOindir"), segnalibro("Gradonome")},
        {marcatore("1aa"), marcatore("2aa"), marcatore("5aa"), marcatore("99aa")},
    };
    const QString genitore = QStringLiteral("Il genitore o chi ne fa le veci");
    const QString dirigente = QStringLiteral("Il Dirigente Scolastico");
    for (const auto &[descrizione, t] : ModelliDescritti()) {
        const std::string nome = t.fileName.toStdString();
        const QString rtf = QString::fromLatin1(t.rtf);
        for (const QStringList &posti : intestazioni) {
            if (!rtf.contains(QRegularExpression(posti[0])))
                continue;
            qsizetype prima = rtf.indexOf(QStringLiteral("Ministero dell'istruzione e del merito"));
            EXPECT_GE(prima, 0) << nome << " has no ministry line";
            for (const QString &posto : posti) {
                const qsizetype qui = rtf.indexOf(QRegularExpression(posto));
                EXPECT_GT(qui, prima) << nome << ": " << posto.toStdString() << " out of order";
                prima = qui;
            }
        }
        const QString testo = word::rtf::visibleText(t.rtf);
        for (const QString &riga : testo.split(QLatin1Char('\n'))) {
            if (riga.contains(genitore) && riga.contains(dirigente)) {
                EXPECT_LT(riga.indexOf(genitore), riga.indexOf(dirigente)) << nome << ": " << riga.toStdString();
            }
        }
        EXPECT_FALSE(testo.contains(QStringLiteral("Firma di un genitore"))) << nome;
        if (t.fileName.startsWith(QLatin1String("MOdattestato")) && t.fileName != QLatin1String("MOdattestatoTrimPag1.doc")) {
            EXPECT_TRUE(testo.contains(genitore)) << nome << " has no parent's signature";
        }
    }
}

TEST(ShippedTemplates, CoverHoldsTheCoverAndClosingBookmarks)
{
    QFile file(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine/Pag1.doc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList expected = {
        // SegnalibriFrontespizio, then SegnalibriChiusura
        "a1", "a2", "a20", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "a12",
        "a13", "a15", "a16", "a17", "a18"};
    QStringList found = word::rtf::bookmarks(file.readAll());
    found.sort();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(found, sorted);
}

// The program knows every bookmark of every template it ships, as the engine reads it, whatever a
// school's copy holds: a value written to one of them that a copy lacks is a value the school's edit
// took the place of, and none other is.
TEST(ShippedTemplates, TheProgramKnowsWhatEachHasAPlaceFor)
{
    const QDir data(QStringLiteral(SCHEDE_SOURCE_DIR "/data/perschedafine"));
    const QStringList modelli = data.entryList({QStringLiteral("*.doc"), QStringLiteral("*.rtf")}, QDir::Files);
    ASSERT_GT(modelli.size(), 90);
    for (const QString &modello : modelli) {
        QFile file(data.filePath(modello));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString &segnalibro : word::rtf::bookmarks(file.readAll())) {
            EXPECT_TRUE(word::shippedTemplateHas(modello, segnalibro)) << modello.toStdString() << " " << segnalibro.toStdString();
            EXPECT_TRUE(word::shippedTemplateHas(modello.toUpper(), segnalibro.toLower())) << modello.toStdString();
        }
        EXPECT_FALSE(word::shippedTemplateHas(modello, QStringLiteral("B29 Copy 1"))) << modello.toStdString();
    }
    EXPECT_FALSE(word::shippedTemplateHas(QStringLiteral("ModelloDellaScuola.doc"), QStringLiteral("a1")));
}
