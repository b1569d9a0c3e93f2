/*
 * Reads the words of PDFs, with positions in millimetres, from the XHTML that pdftotext -bbox
 * writes, and compares pages through them. PagineLette parses line by line: a page tag opens a
 * page, and each word tag after it adds a word to the last page. The overload for many files
 * unites them with pdfunite so pdftotext runs once. It then splits the pages back by counting each
 * file's page objects. The other helpers flatten, join or key these words for test assertions.
 */
#include "common/pdf_words.h"

#include "common/programs.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QList<PaginaPdf> PagineLette(const QString &pdf)
{
    QList<PaginaPdf> out;
    const QString xml = TestoPdf(pdf, {"-bbox"});
    static const QRegularExpression pag(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const QRegularExpression w(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    for (const QString &riga : xml.split('\n')) {
        if (const auto p = pag.match(riga); p.hasMatch()) {
            // Points become millimetres by 25.4/72, so an A4 page of 595.276 × 841.89 pt is read
            // as 210 × 297 mm.
            out.append({p.captured(1).toDouble() * 25.4 / 72, p.captured(2).toDouble() * 25.4 / 72, {}});
            continue;
        }
        const auto mm = w.match(riga);
        const auto a = [&mm](int i) { return mm.captured(i).toDouble() * 25.4 / 72; };
        // A word tag before any page tag is dropped, since there is no page to hold it.
        if (mm.hasMatch() && !out.isEmpty()) {
            QString testo = mm.captured(5);
            // Undoes the XML entities pdftotext writes, with &amp; last, so a literal "&lt;"
            // written as "&amp;lt;" comes out as "&lt;", not "<".
            testo.replace(QLatin1String("&apos;"), QLatin1String("'")).replace(QLatin1String("&quot;"), QLatin1String("\""));
            testo.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
            testo.replace(QLatin1String("&amp;"), QLatin1String("&"));
            // The page number is out.size() after the page was appended, so words on the first
            // page get 1; the values go in as xMin, yMin, text, xMax, yMax.
            out.last().parole.append({int(out.size()), a(1), a(2), testo, a(3), a(4)});
        }
    }
    return out;
}

QList<QList<PaginaPdf>> PagineLette(const QStringList &pdf)
{
    // Empty names are left out of the reading but still walked in the second loop, where they get
    // no pages.
    QStringList letti;
    for (const QString &file : pdf)
        if (!file.isEmpty())
            letti << file;
    QList<PaginaPdf> tutte;
    // A single file is read directly, with no pdfunite step.
    if (letti.size() == 1) {
        tutte = PagineLette(letti.first());
    } else if (letti.size() > 1) {
        QTemporaryDir cartella;
        const QString uniti = cartella.filePath(QStringLiteral("uniti.pdf"));
        Esegui(QStringLiteral("pdfunite"), letti + QStringList{uniti});
        tutte = PagineLette(uniti);
    }
    QList<QList<PaginaPdf>> out;
    qsizetype da = 0;
    // For files of 2, "" and 3 pages the slices are [0,2), empty, [2,5), and the third file's
    // words on united pages 3–5 are renumbered 1–3 by subtracting da = 2.
    for (const QString &file : pdf) {
        const qsizetype n = file.isEmpty() ? 0 : PagineScritte(file);
        out.append(tutte.mid(da, n));
        for (PaginaPdf &pagina : out.last())
            for (Parola &p : pagina.parole)
                p.pagina -= int(da);
        da += n;
    }
    // Fails when the counted page objects do not add up to the pages pdftotext found in the united
    // file.
    EXPECT_EQ(da, tutte.size()) << "the PDFs hold pages other than their page objects";
    return out;
}

int PagineScritte(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead counts "/Type /Page" but not the "/Type /Pages" of the page tree; Latin-1 maps
    // each byte to one character, so binary streams do not stop the count.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(file.readAll()).count(pagina));
}

QStringList ParolePagine(const QString &pdf)
{
    QStringList out;
    for (const PaginaPdf &p : PagineLette(pdf)) {
        QStringList testi;
        for (const Parola &w : p.parole)
            testi << w.testo;
        out << testi.join(QLatin1Char(' '));
    }
    return out;
}

void UnAlunnoPerPagina(const QString &pdf, const QString &intestazione, const QStringList &alunni)
{
    const QStringList pagine = ParolePagine(pdf);
    // ASSERT returns from this void function on a count mismatch, so the page checks below never
    // index past either list.
    ASSERT_EQ(pagine.size(), alunni.size());
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        EXPECT_TRUE(pagine[i].startsWith(intestazione)) << "page " << i + 1 << ": " << pagine[i].left(200).toStdString();
        // Every pupil is checked on every page: present only on the page of its own index.
        for (qsizetype k = 0; k < alunni.size(); ++k)
            EXPECT_EQ(pagine[i].contains(alunni[k]), k == i) << "page " << i + 1 << ", " << alunni[k].toStdString();
    }
}

QList<Parola> parole(const QString &pdf)
{
    QList<Parola> out;
    for (const PaginaPdf &p : PagineLette(pdf))
        out += p.parole;
    return out;
}

QMap<QString, Parola> PosizioniPagina(const QList<Parola> &tutte, int pagina, const QRegularExpression &segno)
{
    QMap<QString, Parola> out;
    QHash<QString, int> contate;
    for (const Parola &p : tutte) {
        if (p.pagina != pagina)
            continue;
        if (segno.captureCount() < 1) {
            // The count starts at 0 per text on that page, so three words "PROVA" are keyed
            // PROVA#0, PROVA#1 and PROVA#2.
            out.insert(QStringLiteral("%1#%2").arg(p.testo).arg(contate[p.testo]++), p);
        } else if (const auto m = segno.match(p.testo); m.hasMatch() && !out.contains(m.captured(1))) {
            out.insert(m.captured(1), p);
        }
    }
    return out;
}

// Missing and extra names are reported together in one failure; then only the top-left x and y of
// names on both sides are compared, not x1 and y1.
void StessePosizioni(const QMap<QString, Parola> &lato, const QMap<QString, Parola> &gemello, double tolleranza,
                     const std::string &quale)
{
    QStringList mancano, inPiu;
    for (const QString &k : gemello.keys())
        if (!lato.contains(k))
            mancano << k;
    for (const QString &k : lato.keys())
        if (!gemello.contains(k))
            inPiu << k;
    EXPECT_TRUE(mancano.isEmpty() && inPiu.isEmpty())
        << quale << ": missing " << mancano.join(' ').toStdString() << "; not on the twin " << inPiu.join(' ').toStdString();
    for (auto it = gemello.begin(); it != gemello.end(); ++it) {
        if (!lato.contains(it.key()))
            continue;
        const Parola &p = lato[it.key()];
        EXPECT_NEAR(p.x, it->x, tolleranza) << quale << " " << it.key().toStdString();
        EXPECT_NEAR(p.y, it->y, tolleranza) << quale << " " << it.key().toStdString();
    }
}
