#pragma once

#include <QString>
#include <QStringList>

// What a program of the system writes on its standard output. A program that is not installed
// fails the test with its name (poppler-utils gives pdftotext and pdfinfo), never with a
// misleading comparison against an empty text.
QString Esegui(const QString &programma, const QStringList &argomenti);
// The same, for a program that writes bytes (pdftoppm's images).
QByteArray EseguiBinario(const QString &programma, const QStringList &argomenti);

// The text of a printed PDF as pdftotext reads it; `opzioni` go before the file (-layout, -f N ...).
QString TestoPdf(const QString &pdf, const QStringList &opzioni = {});
// The text of one page (from 1).
QString TestoPaginaPdf(const QString &pdf, int pagina, const QStringList &opzioni = {});

// The number of pages of a PDF as pdfinfo reads it; -1 when it cannot be read.
int PaginePdf(const QString &pdf);

// The size of each page of a PDF as pdfinfo gives it ("595.304 x 841.89 pts (A4)").
QStringList FormatiPagine(const QString &pdf);

// Fails the test unless the PDF prints as the other, page for page: as many pages, each of the same
// size, with the same text, and drawn at a low resolution, the same picture.
void StessePagine(const QString &pdf, const QString &riferimento);

// Whether a process runs (a zombie left to be reaped does not).
bool ProcessoInVita(qint64 pid);

// Whether the process has ended within `ms` milliseconds.
bool FinisceEntro(qint64 pid, int ms);
