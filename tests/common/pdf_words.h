#pragma once

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <string>

// The words of a PDF where pdftotext -bbox finds them.
struct Parola {
    int pagina; // from 1
    double x, y; // mm, top-left
    QString testo;
    double x1 = 0, y1 = 0; // mm, bottom-right
};
QList<Parola> parole(const QString &pdf);

// A page of a PDF: its size in mm and its words, in the order pdftotext -bbox gives them.
struct PaginaPdf {
    double larghezza, altezza;
    QList<Parola> parole;
};
QList<PaginaPdf> PagineLette(const QString &pdf);
// The pages of each of many PDFs the office wrote, read in one pdftotext over them united: a
// process a file costs more than reading the files. A file that is missing ("") has none.
QList<QList<PaginaPdf>> PagineLette(const QStringList &pdf);

// The pages of a PDF the office wrote, counted from its page objects, without a process.
int PagineScritte(const QString &pdf);

// The words of each page of a PDF, blank-separated, in the order pdftotext reads them.
QStringList ParolePagine(const QString &pdf);

// Fails the test unless the PDF has a page for each pupil, in order, that starts with the heading
// and names that pupil and none of the others.
void UnAlunnoPerPagina(const QString &pdf, const QString &intestazione, const QStringList &alunni);

// The words of one page by a name: with a `segno` that captures, the first word that matches under
// what it captures (a bookmark written as "x" and its name, e.g. "x([aBCD]\\d+)"); otherwise every
// word under its text and its count among equal words before it ("PROVA#2").
QMap<QString, Parola> PosizioniPagina(const QList<Parola> &tutte, int pagina,
                                      const QRegularExpression &segno = QRegularExpression());

// A side printed with its twin, one side at a time: every name of the twin stands on the side,
// and only those, within `tolleranza` mm.
void StessePosizioni(const QMap<QString, Parola> &lato, const QMap<QString, Parola> &gemello, double tolleranza,
                     const std::string &quale);
