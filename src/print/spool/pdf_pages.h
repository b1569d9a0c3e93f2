#pragma once

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace print {

// The pages of a PDF as pdfinfo reads them: the size of each (points), and the page each named
// destination is on (from 1). The office names each bookmark of a document so.
struct PdfPages {
    QList<QSizeF> sizes;
    QHash<QString, int> destinations;
};

// Reads them with the pdfinfo `program`; nothing, with why, when it cannot.
std::optional<PdfPages> readPdfPages(const QString &program, const QString &pdf, bool destinations, QString &why);

// Writes a PDF of one blank page of that size (points).
bool writeBlankPage(const QString &path, const QSizeF &size);

// Pages of one PDF, from `first` (from 1), `count` of them.
struct PageRange {
    QString pdf;
    int first = 1;
    int count = 0;
};

// The arguments that have qpdf write the ranges, in order, into `output`.
QStringList qpdfPagesArguments(const QList<PageRange> &ranges, const QString &output);

} // namespace print
