#include "common/office.h"
#include "platform/word/rtf.h"
#include "platform/word/rtf_markers.h"
#include "platform/word/template_source.h"
#include "print/spool/warm_office.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDir Sorgenti(QStringLiteral(SCHEDE_SOURCE_DIR "/tools/templates"));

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

// The pages of a PDF the office wrote: its page objects (pdfinfo costs a process per file).
int Pagine(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(pagina));
}

class SenzaAttese : public print::ConversionProgress {
public:
    bool update(int, int) override { return true; }
};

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
    QTemporaryDir cartella;
    const QList<Fatto> fatti = ModelliDescritti();
    QStringList documenti;
    for (const Fatto &f : fatti) {
        QFile file(cartella.filePath(f.modello.fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.modello.rtf);
        documenti << file.fileName();
    }
    SenzaAttese avanzamento;
    const std::optional<print::ConversionResult> pdf =
        UfficioDeiTest()->convert(documenti, cartella.filePath(QStringLiteral("pdf")), avanzamento);
    ASSERT_TRUE(pdf.has_value());
    ASSERT_EQ(pdf->pdfs.size(), fatti.size()) << pdf->error.toStdString();
    for (qsizetype i = 0; i < fatti.size(); ++i)
        EXPECT_EQ(Pagine(pdf->pdfs[i]), fatti[i].modello.pages)
            << fatti[i].modello.fileName.toStdString() << " of " << fatti[i].descrizione.toStdString();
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
