#include "upgrade/report_file.h"

#include "platform/printer/printer.h"

#include <QDir>
#include <QSaveFile>

namespace {

const QString Rientro = QStringLiteral("           ");

// The longest start of `testo` that fits `larghezza`, cut after a blank when there is one.
qsizetype quantoEntra(const printer::Printer &stampante, const QString &testo, double larghezza)
{
    qsizetype n = testo.size();
    while (n > 1 && stampante.textWidth(testo.left(n)) > larghezza)
        --n;
    if (n < testo.size()) {
        const qsizetype spazio = testo.lastIndexOf(QLatin1Char(' '), n - 1);
        if (spazio > 0)
            n = spazio + 1;
    }
    return n;
}

} // namespace

QString PercorsoReport()
{
    return QDir::home().filePath(QStringLiteral("Scheda_aggiornamento.txt"));
}

QByteArray TestoReport(const QStringList &righe)
{
    QString testo = QStringLiteral("\"");
    for (const QString &riga : righe)
        testo += riga + QStringLiteral("\r\n");
    testo += QStringLiteral("\"\r\n");
    return testo.toUtf8();
}

bool SalvaReport(const QString &percorso, const QStringList &righe)
{
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(TestoReport(righe));
    return file.commit();
}

void StampaReport(printer::Printer &stampante, const QStringList &righe)
{
    stampante.setOrientation(printer::Landscape);
    stampante.setPaperSize(printer::PaperA4);
    stampante.setFontName(QStringLiteral("Arial"));
    stampante.setFontSize(10);
    stampante.setFontBold(false);
    for (int i = 0; i < 5; ++i)
        stampante.print();
    const double larghezza = stampante.scaleWidth();
    const double altezzaRiga = stampante.textHeight();
    for (const QString &riga : righe) {
        QString resto = Rientro + riga;
        do {
            if (stampante.currentY() + altezzaRiga > stampante.scaleHeight())
                stampante.newPage();
            const qsizetype n = quantoEntra(stampante, resto, larghezza);
            stampante.print(resto.left(n));
            resto = resto.mid(n);
        } while (!resto.isEmpty());
    }
    stampante.endDoc();
}
