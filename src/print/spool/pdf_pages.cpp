/*
 * Does the page-level PDF work by running outside programs and by writing PDF bytes directly.
 * readPdfPages runs pdfinfo once for every page's size. When asked, it runs pdfinfo a second time
 * for the named destinations, mapping each name to its page. writeBlankPage builds a one-page PDF
 * by hand, with an exact cross-reference table. qpdfPagesArguments turns PageRange lists into a
 * qpdf command line that copies those pages, in order, into a new file.
 */
#include "print/spool/pdf_pages.h"

#include "print/spool/process_group.h"

#include <QFile>
#include <QRegularExpression>
#include <limits>

namespace print {

std::optional<PdfPages> readPdfPages(const QString &program, const QString &pdf, bool destinations, QString &why)
{
    // Every page's size: pdfinfo tells only the first's unless given the range.
    const ProgramRun info = runProgram(program, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QString::number(std::numeric_limits<int>::max()), pdf},
                                       true);
    // When the run fails, why gets the program's output.
    if (!info.ok) {
        why = info.output;
        return std::nullopt;
    }
    PdfPages pages;
    // MultilineOption makes ^ and $ match at each line, so the "Pages:" line is found anywhere in
    // the output.
    static const QRegularExpression count(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch total = count.match(info.output);
    if (!total.hasMatch()) {
        why = QStringLiteral("pdfinfo non dice quante pagine ha %1").arg(pdf);
        return std::nullopt;
    }
    for (auto it = size.globalMatch(info.output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A size is kept only for the next expected page. For lines for pages 1, 2, 2, 3, three
        // sizes are kept.
        if (m.captured(1).toInt() == pages.sizes.size() + 1)
            pages.sizes.append(QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()));
    }
    // A page with no size line leaves the list short, and the whole read fails.
    if (pages.sizes.size() != total.captured(1).toInt()) {
        why = QStringLiteral("pdfinfo non dice la misura di ogni pagina di %1").arg(pdf);
        return std::nullopt;
    }
    if (!destinations)
        return pages;
    const ProgramRun dests = runProgram(program, {QStringLiteral("-dests"), pdf}, true);
    if (!dests.ok) {
        why = dests.output;
        return std::nullopt;
    }
    // Each line gives a page number, a bracketed location and a quoted name. A name given twice
    // keeps its last page.
    static const QRegularExpression destination(QStringLiteral("^\\s*(\\d+)\\s+\\[[^\\]]*\\]\\s+\"(.*)\"$"),
                                                QRegularExpression::MultilineOption);
    for (auto it = destination.globalMatch(dests.output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pages.destinations.insert(m.captured(2), m.captured(1).toInt());
    }
    return pages;
}

bool writeBlankPage(const QString &path, const QSizeF &size)
{
    // Two decimals, e.g. an A4 page gives "595.28 841.89".
    const QByteArray box = QByteArray::number(size.width(), 'f', 2) + ' ' + QByteArray::number(size.height(), 'f', 2);
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + box + "] /Resources << >> >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    // Each offset is taken before its "N 0 obj" is written, because the xref table points at that
    // byte.
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the free-list head, so for three objects the table and /Size both count 4.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
         + QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    // The write must be complete and flushed to count as success.
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.flush();
}

QStringList qpdfPagesArguments(const QList<PageRange> &ranges, const QString &output)
{
    // --empty starts from no input file, so the output holds only the listed pages.
    // --warning-exit-0 lets a run that only warns succeed.
    QStringList args = {QStringLiteral("--warning-exit-0"), QStringLiteral("--empty"), QStringLiteral("--pages")};
    for (const PageRange &r : ranges)
        args << r.pdf << QStringLiteral("%1-%2").arg(r.first).arg(r.first + r.count - 1);
    // "--" ends the page list before the output file.
    return args << QStringLiteral("--") << output;
}

} // namespace print
