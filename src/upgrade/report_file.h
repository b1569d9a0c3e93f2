#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace printer {
class Printer;
}

// The upgrade report as a file and on paper.

// ~/Scheda_aggiornamento.txt.
QString PercorsoReport();

// The file's contents: a double quote, every line followed by CR LF, a double quote, CR LF; UTF-8.
QByteArray TestoReport(const QStringList &righe);

// Writes the report over the file; false when it cannot be written.
bool SalvaReport(const QString &percorso, const QStringList &righe);

// A4 landscape, Arial 10: five empty lines, then each line after 11 blanks. A line wider than
// the page goes on, under its text's start, on the lines below it. Every further page starts as
// low as the first page's text.
void StampaReport(printer::Printer &stampante, const QStringList &righe);
