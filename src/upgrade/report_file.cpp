#include "upgrade/report_file.h"

#include "platform/printer/printer.h"
#include "print/print_text.h"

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
    stampante.setScaleMode(printer::ScaleMode::Millimetre);
    stampante.setOrientation(printer::Landscape);
    stampante.setPaperSize(printer::PaperA4);
    stampante.setFontName(QStringLiteral("Arial"));
    stampante.setFontSize(10);
    stampante.setFontBold(false);
    for (int i = 0; i < 5; ++i)
        stampante.print();
    // Every page's text starts where the five empty lines end the first page's, and keeps as far
    // from the foot; it keeps the indent's width from either side, so that no printer loses a line.
    const double rientro = stampante.textWidth(Rientro);
    const double alto = stampante.currentY();
    const print::TextPages pagine{rientro, alto, stampante.scaleHeight() - alto - stampante.textHeight()};
    const double destra = stampante.scaleWidth() - rientro;
    for (const QString &riga : righe) {
        QString resto = Rientro + riga;
        double x = 0;
        do {
            print::breakPageBeforeLine(stampante, pagine);
            stampante.setCurrentX(x);
            const qsizetype n = quantoEntra(stampante, resto, destra - x);
            stampante.print(resto.left(n));
            resto = resto.mid(n);
            x = rientro;
        } while (!resto.isEmpty());
    }
    stampante.endDoc();
}
