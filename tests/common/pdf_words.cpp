#include "common/pdf_words.h"

#include "common/programs.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

QList<Parola> parole(const QString &pdf)
{
    QList<Parola> out;
    const QString xml = TestoPdf(pdf, {"-bbox"});
    static const QRegularExpression pag("<page ");
    static const QRegularExpression w(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    int pagina = 0;
    for (const QString &riga : xml.split('\n')) {
        if (pag.match(riga).hasMatch())
            ++pagina;
        const auto mm = w.match(riga);
        const auto a = [&mm](int i) { return mm.captured(i).toDouble() * 25.4 / 72; };
        if (mm.hasMatch())
            out.append({pagina, a(1), a(2), mm.captured(5), a(3), a(4)});
    }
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
            out.insert(QStringLiteral("%1#%2").arg(p.testo).arg(contate[p.testo]++), p);
        } else if (const auto m = segno.match(p.testo); m.hasMatch() && !out.contains(m.captured(1))) {
            out.insert(m.captured(1), p);
        }
    }
    return out;
}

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
