#include "platform/word/template_source.h"

#include "platform/word/rtf.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace word {

namespace {

int twips(double mm)
{
    return qRound(mm * 1440.0 / 25.4);
}

struct Line {
    int number;
    QString text;
};

// The family, loop and piece variables: whole numbers, or texts given to a piece (a bookmark, a
// caption), kept as written.
using Vars = QHash<QString, QString>;

// Integer arithmetic over the loop and family variables: + - * / % and parentheses.
class Expression {
public:
    Expression(const QString &text, const Vars &vars, int line) : m_s(text), m_vars(vars), m_line(line) {}

    int value()
    {
        const int v = sum();
        skipBlanks();
        if (m_i < m_s.size())
            fail();
        return v;
    }

private:
    [[noreturn]] void fail() const
    {
        throw TemplateSourceError(m_line, QStringLiteral("espressione non valida: {%1}").arg(m_s));
    }
    void skipBlanks()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    int sum()
    {
        int v = product();
        for (;;) {
            if (take(QLatin1Char('+')))
                v += product();
            else if (take(QLatin1Char('-')))
                v -= product();
            else
                return v;
        }
    }
    int product()
    {
        int v = factor();
        for (;;) {
            if (take(QLatin1Char('*'))) {
                v *= factor();
            } else if (take(QLatin1Char('/')) || take(QLatin1Char('%'))) {
                const bool divide = m_s[m_i - 1] == QLatin1Char('/');
                const int d = factor();
                if (d == 0)
                    fail();
                v = divide ? v / d : v % d;
            } else {
                return v;
            }
        }
    }
    int factor()
    {
        if (take(QLatin1Char('-')))
            return -factor();
        if (take(QLatin1Char('('))) {
            const int v = sum();
            if (!take(QLatin1Char(')')))
                fail();
            return v;
        }
        skipBlanks();
        const qsizetype b = m_i;
        while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == QLatin1Char('_')))
            ++m_i;
        const QString word = m_s.mid(b, m_i - b);
        bool ok = false;
        const int n = word.toInt(&ok);
        if (ok)
            return n;
        const int v = m_vars.value(word).toInt(&ok);
        if (!ok)
            fail();
        return v;
    }

    QString m_s;
    const Vars &m_vars;
    int m_line;
    qsizetype m_i = 0;
};

// The value of {expression}: a variable's text as it is, else the number.
QString evaluate(const QString &expression, const Vars &vars, int line)
{
    const QString name = expression.trimmed();
    if (vars.contains(name))
        return vars.value(name);
    return QString::number(Expression(expression, vars, line).value());
}

// `if`: a number not 0, or a text.
bool holds(const QString &expression, const Vars &vars, int line)
{
    const QString value = evaluate(expression, vars, line);
    bool number = false;
    const int n = value.toInt(&number);
    return number ? n != 0 : !value.isEmpty();
}

// Replaces every {expression} with its value; \{ and \} stay for the text.
QString substitute(const QString &text, const Vars &vars, int line)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            out += c;
            out += text[++i];
        } else if (c == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), i);
            if (close < 0)
                throw TemplateSourceError(line, QStringLiteral("manca la graffa di chiusura"));
            out += evaluate(text.mid(i + 1, close - i - 1), vars, line);
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

QStringList words(const QString &text, int line)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.append(m.hasCaptured(1) ? m.captured(1) : m.captured(2));
    }
    if (text.count(QLatin1Char('"')) % 2)
        throw TemplateSourceError(line, QStringLiteral("virgolette non chiuse"));
    return out;
}

// The lines of a description or of an included piece: blank lines and comments left out.
QList<Line> descriptionLines(const QString &text)
{
    QList<Line> lines;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString t = raw[i].trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
            lines.append({int(i + 1), t});
    }
    return lines;
}

// An include nested in itself would never end.
constexpr int MaxIncludeDepth = 8;

// Unrolls the for loops, chooses the if branches and reads the includes of the lines from i up to
// the first line whose keyword is one of `ends` (left at lines[i]) or to the end when `ends` is
// empty.
QList<Line> expand(const QList<Line> &lines, qsizetype &i, const Vars &vars, const QStringList &ends,
                   const IncludeReader &include, int depth)
{
    QList<Line> out;
    for (; i < lines.size(); ++i) {
        const Line &l = lines[i];
        const QStringList w = words(l.text, l.number);
        const QString keyword = w.value(0);
        if (ends.contains(keyword))
            return out;
        if (keyword == QLatin1String("endfor") || keyword == QLatin1String("endif")
            || keyword == QLatin1String("else"))
            throw TemplateSourceError(l.number, QStringLiteral("%1 fuori posto").arg(keyword));
        if (keyword == QLatin1String("for")) {
            if (w.size() != 4)
                throw TemplateSourceError(l.number, QStringLiteral("si scrive: for VARIABILE DA A"));
            const int from = Expression(w[2], vars, l.number).value();
            const int to = Expression(w[3], vars, l.number).value();
            const qsizetype body = i + 1;
            qsizetype after = body;
            for (int v = from; v <= to || (v == from && from > to); ++v) {
                Vars inner = vars;
                inner.insert(w[1], QString::number(v));
                after = body;
                const QList<Line> once = expand(lines, after, inner, {QStringLiteral("endfor")}, include, depth);
                if (v <= to)
                    out += once; // an empty range only looks for the loop's end
            }
            i = after;
        } else if (keyword == QLatin1String("if")) {
            if (w.size() < 2)
                throw TemplateSourceError(l.number, QStringLiteral("si scrive: if ESPRESSIONE"));
            const bool yes = holds(l.text.mid(2).trimmed(), vars, l.number);
            qsizetype j = i + 1;
            const QList<Line> then = expand(lines, j, vars, {QStringLiteral("else"), QStringLiteral("endif")},
                                            include, depth);
            QList<Line> otherwise;
            if (words(lines[j].text, lines[j].number).value(0) == QLatin1String("else")) {
                ++j;
                otherwise = expand(lines, j, vars, {QStringLiteral("endif")}, include, depth);
            }
            out += yes ? then : otherwise;
            i = j;
        } else if (keyword == QLatin1String("include")) {
            // The piece's own values: a number, {an expression} or a text, e.g. a bookmark.
            const QStringList given = words(substitute(l.text, vars, l.number), l.number);
            if (given.size() < 2
                || (given.size() > 2 && (given[2] != QLatin1String("with") || given.size() < 5 || given.size() % 2 == 0)))
                throw TemplateSourceError(l.number, QStringLiteral("si scrive: include NOME [with VARIABILE VALORE...]"));
            Vars pieceVars = vars;
            for (qsizetype k = 3; k + 1 < given.size(); k += 2)
                pieceVars.insert(given[k], given[k + 1]);
            if (!include || depth >= MaxIncludeDepth)
                throw TemplateSourceError(l.number, QStringLiteral("include non possibile: %1").arg(w[1]));
            std::optional<QString> piece = include(w[1]);
            if (!piece)
                throw TemplateSourceError(l.number, QStringLiteral("parte mancante: %1").arg(w[1]));
            QList<Line> pieceLines = descriptionLines(*piece);
            // A whole description included (one side of a two-sided card) brings its lines, not its name.
            if (!pieceLines.isEmpty() && pieceLines[0].text.startsWith(QLatin1String("template ")))
                pieceLines.removeFirst();
            qsizetype k = 0;
            try {
                out += expand(pieceLines, k, pieceVars, {}, include, depth + 1);
            } catch (const TemplateSourceError &e) {
                throw TemplateSourceError(l.number, QStringLiteral("%1, %2").arg(w[1], QString::fromUtf8(e.what())));
            }
        } else {
            out.append({l.number, substitute(l.text, vars, l.number)});
        }
    }
    if (!ends.isEmpty())
        throw TemplateSourceError(lines.isEmpty() ? 0 : lines.last().number,
                                  QStringLiteral("manca %1").arg(ends.last()));
    return out;
}

struct CharFormat {
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ParFormat {
    char align = 'l';
    double before = 0;
    double after = 0;
    double indent = 0;
    QList<double> tabs;
    char valign = 't';
};

class Writer {
public:
    // A blank copy: the fixed text and the rules are written in white and only the bookmarks in
    // `kept` stay, so that those places print exactly where the model prints them.
    Writer() = default;
    explicit Writer(const QStringList &kept) : m_blank(true), m_kept(kept) {}
    // "keep all" keeps every bookmark.
    bool keeps(const QString &bookmark) const
    {
        return m_kept == QStringList{QStringLiteral("all")} || m_kept.contains(bookmark);
    }
    QByteArray run(const QList<Line> &lines);
    // The pages the document is laid out on: one, and one more at each page break, section and
    // column break past the last column.
    int pages() const { return m_pages; }

private:
    [[noreturn]] void fail(const QString &message) const { throw TemplateSourceError(m_line, message); }
    double number(const QString &text) const
    {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("numero non valido: %1").arg(text));
        return v;
    }
    int fontIndex(const QString &family);
    QByteArray charFormat(const CharFormat &f);
    void options(const QStringList &w, qsizetype from, CharFormat &c, ParFormat *p);
    QByteArray inlineText(const QString &text);
    QByteArray pard();
    QByteArray space(double mm);
    QByteArray paragraph(const QString &rest, bool inTable, ParFormat *cellFormat = nullptr);
    void directive(const QString &text);
    void flushRow();
    QByteArray document() const;

    // A part of the document with its own paper, margins and columns, begun by `section` on a new
    // page.
    struct Section {
        int line = 0; // of its `section`
        bool a3 = false;
        bool landscape = false;
        double margins[4] = {20, 20, 20, 20};
        int columns = 1;
        double columnGap = 10;
    };
    // A page setup as RTF writes it, in twips.
    struct PageSetup {
        bool landscape = false;
        int width = 0;
        int height = 0;
        int margins[4] = {};
        int columns = 1;
        int gap = 0;
        // Where the office puts column c: its left and right edge from the paper's left edge.
        std::pair<double, double> column(int c) const
        {
            const double w = double(width - margins[0] - margins[1] - (columns - 1) * gap) / columns;
            const double left = margins[0] + c * (w + gap);
            return {left, left + w};
        }
    };
    // How far a section's column lies inside the shared column, on its left and on its right.
    struct Inset {
        int left = 0;
        int right = 0;
    };
    Section &section() { return m_sections[m_side]; }
    // The paper's width and height in millimetres, as it lies.
    static std::pair<double, double> paper(const Section &s)
    {
        const double shortSide = s.a3 ? 297 : 210;
        const double longSide = s.a3 ? 420 : 297;
        return s.landscape ? std::pair{longSide, shortSide} : std::pair{shortSide, longSide};
    }
    static PageSetup pageSetup(const Section &s);
    void pageLine(const QStringList &w);
    void columnsLine(const QStringList &w);
    void readSections(const QList<Line> &lines);
    void refuseOtherSetup(const Section &s) const;
    PageSetup sharedSetup() const;
    void shareOnePageSetup();
    Inset inset() const { return m_insets[m_side][m_column]; }
    static QByteArray sectionFormat(const PageSetup &s);
    // The width a line of text has in the current section: that of one column.
    double textWidth() const;
    void newPage()
    {
        ++m_pages;
        m_column = 0;
    }

    int m_line = 0;
    QList<Section> m_sections;
    qsizetype m_side = 0; // the section being written
    PageSetup m_setup;
    QList<QList<Inset>> m_insets; // by section, by column
    QByteArray m_body;
    bool m_pageBreakBefore = false; // the next paragraph begins a section
    CharFormat m_default{QStringLiteral("Times New Roman"), 12};
    QStringList m_fonts;
    bool m_inTable = false;
    QList<double> m_widths;
    bool m_borders = false;
    double m_tableIndent = 0;
    bool m_inRow = false;
    double m_rowHeight = 0;
    bool m_rowExact = false;
    QList<QByteArray> m_cells;
    QList<char> m_cellAlign;
    bool m_blank = false;
    QStringList m_kept;
    int m_pages = 1;
    int m_column = 0;
};

double Writer::textWidth() const
{
    const Section &s = m_sections[m_side];
    return (paper(s).first - s.margins[0] - s.margins[1] - (s.columns - 1) * s.columnGap) / s.columns;
}

int Writer::fontIndex(const QString &family)
{
    qsizetype i = m_fonts.indexOf(family);
    if (i < 0) {
        m_fonts.append(family);
        i = m_fonts.size() - 1;
    }
    return int(i);
}

QByteArray Writer::charFormat(const CharFormat &f)
{
    QByteArray out = "\\f" + QByteArray::number(fontIndex(f.font.isEmpty() ? m_default.font : f.font));
    out += "\\fs" + QByteArray::number(qRound(2 * (f.size > 0 ? f.size : m_default.size)));
    if (f.bold)
        out += "\\b";
    if (f.italic)
        out += "\\i";
    if (f.underline)
        out += "\\ul";
    if (m_blank)
        out += "\\cf1";
    return out;
}

void Writer::options(const QStringList &w, qsizetype from, CharFormat &c, ParFormat *p)
{
    for (qsizetype i = from; i < w.size(); ++i) {
        const QString &o = w[i];
        auto arg = [&] {
            if (i + 1 >= w.size())
                fail(QStringLiteral("manca il valore di %1").arg(o));
            return w[++i];
        };
        if (o == QLatin1String("bold"))
            c.bold = true;
        else if (o == QLatin1String("italic"))
            c.italic = true;
        else if (o == QLatin1String("underline"))
            c.underline = true;
        else if (o == QLatin1String("size"))
            c.size = number(arg());
        else if (o == QLatin1String("font"))
            c.font = arg();
        else if (p && (o == QLatin1String("left") || o == QLatin1String("center")
                       || o == QLatin1String("right") || o == QLatin1String("justify")))
            p->align = o == QLatin1String("justify") ? 'j' : char(o[0].toLatin1());
        else if (p && o == QLatin1String("before"))
            p->before = number(arg());
        else if (p && o == QLatin1String("after"))
            p->after = number(arg());
        else if (p && o == QLatin1String("indent"))
            p->indent = number(arg());
        else if (p && o == QLatin1String("tab"))
            p->tabs.append(number(arg()));
        else if (p && (o == QLatin1String("top") || o == QLatin1String("middle") || o == QLatin1String("bottom")))
            p->valign = char(o[0].toLatin1());
        else
            fail(QStringLiteral("opzione sconosciuta: %1").arg(o));
    }
}

QByteArray Writer::inlineText(const QString &text)
{
    QByteArray out;
    QString plain;
    bool bold = false;
    auto flush = [&] {
        out += rtf::escape(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar e = text[++i];
            if (e == QLatin1Char('t')) {
                flush();
                out += "\\tab ";
            } else {
                plain += e;
            }
        } else if (c == QLatin1Char('*') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*')) {
            flush();
            out += bold ? "}" : "{\\b ";
            bold = !bold;
            ++i;
        } else if (c == QLatin1Char('[')) {
            flush();
            const qsizetype close = text.indexOf(QLatin1Char(']'), i);
            if (close < 0)
                fail(QStringLiteral("segnalibro senza ]"));
            const QString inside = text.mid(i + 1, close - i - 1);
            const qsizetype colon = inside.indexOf(QLatin1Char(':'));
            const QStringList head = words(colon < 0 ? inside : inside.left(colon), m_line);
            const QString value = colon < 0 ? QString() : inside.mid(colon + 1).trimmed();
            static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
            if (head.isEmpty() || !name.match(head[0]).hasMatch())
                fail(QStringLiteral("nome di segnalibro non valido: [%1]").arg(inside));
            const QByteArray bookmark = head[0].toLatin1();
            if (m_blank && !keeps(head[0])) {
                out += rtf::escape(value);
                i = close;
                continue;
            }
            out += "{\\*\\bkmkstart " + bookmark + "}";
            // A bookmark without text of its own holds a blank: the office, opening the template,
            // keeps the formatting of text only, and would write the value in its default font.
            const QByteArray held = rtf::escape(value.isEmpty() ? QStringLiteral(" ") : value);
            if (head.size() > 1 || m_blank) {
                CharFormat f;
                options(head, 1, f, nullptr);
                QByteArray format;
                if (f.bold)
                    format += "\\b";
                if (f.italic)
                    format += "\\i";
                if (f.underline)
                    format += "\\ul";
                if (f.size > 0)
                    format += "\\fs" + QByteArray::number(qRound(2 * f.size));
                if (!f.font.isEmpty())
                    format += "\\f" + QByteArray::number(fontIndex(f.font));
                if (m_blank)
                    format += "\\cf0";
                out += "{" + format + " " + held + "}";
            } else {
                out += held;
            }
            out += "{\\*\\bkmkend " + bookmark + "}";
            i = close;
        } else {
            plain += c;
        }
    }
    flush();
    if (bold)
        fail(QStringLiteral("** non chiuso"));
    return out;
}

// A paragraph's start: the first of a section holds the page break the section begins with.
QByteArray Writer::pard()
{
    return std::exchange(m_pageBreakBefore, false) ? "\\pard\\plain\\pagebb" : "\\pard\\plain";
}

// An empty paragraph MM high.
QByteArray Writer::space(double mm)
{
    return pard() + "\\sl-" + QByteArray::number(twips(mm)) + "\\slmult0\\sb0\\sa0\\fs2\\par\n";
}

QByteArray Writer::paragraph(const QString &rest, bool inTable, ParFormat *cellFormat)
{
    const qsizetype bar = rest.indexOf(QLatin1Char('|'));
    if (bar < 0)
        fail(QStringLiteral("manca | prima del testo"));
    CharFormat c = m_default;
    ParFormat p;
    options(words(rest.left(bar), m_line), 0, c, &p);
    if (cellFormat)
        *cellFormat = p;
    QByteArray out = pard();
    if (inTable)
        out += "\\intbl";
    out += "\\q" + QByteArray(1, p.align);
    out += "\\sb" + QByteArray::number(twips(p.before)) + "\\sa" + QByteArray::number(twips(p.after));
    // A cell's paragraph moves with its row; any other is set in to its section's own column.
    const Inset in = inTable ? Inset() : inset();
    if (const int li = twips(p.indent) + in.left; li != 0)
        out += "\\li" + QByteArray::number(li);
    if (in.right != 0)
        out += "\\ri" + QByteArray::number(in.right);
    for (double t : p.tabs)
        out += "\\tx" + QByteArray::number(twips(t) + in.left);
    out += charFormat(c) + " " + inlineText(rest.mid(bar + 1).trimmed());
    return out;
}

void Writer::flushRow()
{
    if (!m_inRow)
        return;
    if (m_cells.size() != m_widths.size())
        fail(QStringLiteral("la riga ha %1 celle, la tabella %2 colonne").arg(m_cells.size()).arg(m_widths.size()));
    const int left = inset().left;
    QByteArray row = "\\trowd\\trgaph57\\trleft" + QByteArray::number(twips(m_tableIndent) + left);
    if (m_rowHeight > 0)
        row += "\\trrh" + QByteArray::number((m_rowExact ? -1 : 1) * twips(m_rowHeight));
    double right = m_tableIndent;
    for (qsizetype i = 0; i < m_widths.size(); ++i) {
        if (m_cellAlign[i] == 'm')
            row += "\\clvertalc";
        else if (m_cellAlign[i] == 'b')
            row += "\\clvertalb";
        if (m_borders) {
            const QByteArray line = m_blank ? "\\brdrs\\brdrw10\\brdrcf1" : "\\brdrs\\brdrw10";
            row += "\\clbrdrt" + line + "\\clbrdrl" + line + "\\clbrdrb" + line + "\\clbrdrr" + line;
        }
        right += m_widths[i];
        row += "\\cellx" + QByteArray::number(twips(right) + left);
    }
    row += "\n";
    for (const QByteArray &cell : m_cells)
        row += cell + "\\cell\n";
    row += "\\row\n";
    m_body += row;
    m_cells.clear();
    m_cellAlign.clear();
    m_inRow = false;
}

void Writer::directive(const QString &text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const QStringList w = words(bar < 0 ? text : text.left(bar), m_line);
    const QString d = w.value(0);
    const QString rest = text.mid(text.indexOf(d) + d.size());
    const bool tableLine = d == QLatin1String("row") || d == QLatin1String("cell") || d == QLatin1String("end");
    if (m_inTable != tableLine)
        fail(m_inTable ? QStringLiteral("in una tabella si scrivono solo row, cell ed end")
                       : QStringLiteral("%1 fuori da una tabella").arg(d));

    if (d == QLatin1String("page") || d == QLatin1String("columns")) {
        // Read with the sections before any text is written (readSections).
    } else if (d == QLatin1String("font")) {
        if (w.size() != 3)
            fail(QStringLiteral("si scrive: font \"Nome\" DIMENSIONE"));
        m_default.font = w[1];
        m_default.size = number(w[2]);
    } else if (d == QLatin1String("columnbreak")) {
        // Saving the document again, the office writes a column break right after a table after
        // the paragraph that follows, which then ends the column instead of opening the next: a
        // thin paragraph ends the column. Only where there are several sections, whose every box
        // must stay where it is when saved again; the others keep the layout they shipped with.
        if (m_sections.size() > 1 && m_body.endsWith("\\row\n"))
            m_body += space(1);
        m_body += "\\column\n";
        if (++m_column == section().columns)
            newPage();
    } else if (d == QLatin1String("pagebreak")) {
        m_body += "\\page\n";
        newPage();
    } else if (d == QLatin1String("section")) {
        // A page break, not a section break: all sections share one page setup. The break is a
        // property of the section's first paragraph (\pagebb): a \page before it, the office
        // breaks before the paragraph after it, or gives it the line spacing of the one before.
        // A break right after a table's last row is lost by some word processors, which then run
        // the two sections together: a thin paragraph ends the section.
        if (m_body.endsWith("\\row\n"))
            m_body += space(1);
        m_pageBreakBefore = true;
        ++m_side;
        newPage();
    } else if (d == QLatin1String("space")) {
        m_body += space(number(w.value(1)));
    } else if (d == QLatin1String("par")) {
        m_body += paragraph(rest, false) + "\\par\n";
    } else if (d == QLatin1String("table")) {
        m_inTable = true;
        m_widths.clear();
        m_borders = false;
        m_tableIndent = 0;
        for (qsizetype i = 1; i < w.size(); ++i) {
            if (w[i] == QLatin1String("border"))
                m_borders = true;
            else if (w[i] == QLatin1String("indent") && i + 1 < w.size())
                m_tableIndent = number(w[++i]);
            else
                m_widths.append(number(w[i]));
        }
        if (m_widths.isEmpty())
            fail(QStringLiteral("si scrive: table LARGHEZZA... [border] [indent MM]"));
        // A table past the margin runs off the paper on most printers.
        double right = m_tableIndent;
        for (double width : m_widths)
            right += width;
        if (right > textWidth() + 0.05)
            fail(QStringLiteral("tabella larga %1 mm su %2 mm di testo").arg(right).arg(textWidth()));
    } else if (d == QLatin1String("row")) {
        flushRow();
        m_inRow = true;
        m_rowHeight = 0;
        m_rowExact = false;
        for (qsizetype i = 1; i < w.size(); ++i) {
            if (w[i] == QLatin1String("height") && i + 1 < w.size())
                m_rowHeight = number(w[++i]);
            else if (w[i] == QLatin1String("exact"))
                m_rowExact = true;
            else
                fail(QStringLiteral("si scrive: row [height MM] [exact]"));
        }
    } else if (d == QLatin1String("cell")) {
        if (!m_inRow)
            fail(QStringLiteral("cell prima di row"));
        ParFormat p;
        m_cells.append(paragraph(rest, true, &p));
        m_cellAlign.append(p.valign);
    } else if (d == QLatin1String("end")) {
        flushRow();
        m_inTable = false;
    } else {
        fail(QStringLiteral("istruzione sconosciuta: %1").arg(d));
    }
}

void Writer::pageLine(const QStringList &w)
{
    for (qsizetype i = 1; i < w.size(); ++i) {
        if (w[i] == QLatin1String("A4") || w[i] == QLatin1String("A3")) {
            section().a3 = w[i] == QLatin1String("A3");
        } else if (w[i] == QLatin1String("portrait") || w[i] == QLatin1String("landscape")) {
            section().landscape = w[i] == QLatin1String("landscape");
        } else if (w[i] == QLatin1String("margins") && i + 4 < w.size()) {
            for (int k = 0; k < 4; ++k)
                section().margins[k] = number(w[++i]);
        } else {
            fail(QStringLiteral("si scrive: page A4|A3 portrait|landscape margins SIN DES ALTO BASSO"));
        }
    }
}

void Writer::columnsLine(const QStringList &w)
{
    section().columns = int(number(w.value(1)));
    if (w.size() == 4 && w[2] == QLatin1String("gap"))
        section().columnGap = number(w[3]);
}

// The paper, margins and columns of every section, read before any text is written: the page
// setup they share depends on them all.
void Writer::readSections(const QList<Line> &lines)
{
    m_sections = {Section()};
    m_side = 0;
    for (const Line &l : lines) {
        m_line = l.number;
        const qsizetype bar = l.text.indexOf(QLatin1Char('|'));
        const QStringList w = words(bar < 0 ? l.text : l.text.left(bar), m_line);
        const QString d = w.value(0);
        if (d == QLatin1String("section")) {
            m_sections.append(Section());
            m_side = m_sections.size() - 1;
            section().line = m_line;
        } else if (d == QLatin1String("page")) {
            pageLine(w);
        } else if (d == QLatin1String("columns")) {
            columnsLine(w);
        }
    }
    m_side = 0;
    shareOnePageSetup();
}

Writer::PageSetup Writer::pageSetup(const Section &s)
{
    PageSetup p;
    p.landscape = s.landscape;
    p.width = twips(paper(s).first);
    p.height = twips(paper(s).second);
    for (int k = 0; k < 4; ++k)
        p.margins[k] = twips(s.margins[k]);
    p.columns = s.columns;
    p.gap = twips(s.columnGap);
    return p;
}

// A section the shared page setup cannot hold: other paper, other columns, another top margin.
void Writer::refuseOtherSetup(const Section &s) const
{
    const Section &first = m_sections.first();
    if (s.a3 != first.a3 || s.landscape != first.landscape)
        fail(QStringLiteral("la sezione ha carta diversa dalla prima"));
    if (s.columns != first.columns)
        fail(QStringLiteral("la sezione ha %1 colonne, la prima %2").arg(s.columns).arg(first.columns));
    if (twips(s.margins[2]) != twips(first.margins[2]))
        fail(QStringLiteral("la sezione ha il margine alto di %1 mm, la prima di %2 mm")
                 .arg(s.margins[2])
                 .arg(first.margins[2]));
}

// The page setup whose every column spans that column of every section, with the smallest bottom
// margin; RTF gives all columns one width and one gap, so the spans must have them.
Writer::PageSetup Writer::sharedSetup() const
{
    PageSetup shared = pageSetup(m_sections.first());
    QList<std::pair<double, double>> spans;
    for (int c = 0; c < shared.columns; ++c)
        spans.append(shared.column(c));
    for (const Section &s : std::as_const(m_sections)) {
        const PageSetup own = pageSetup(s);
        shared.margins[3] = qMin(shared.margins[3], own.margins[3]);
        for (int c = 0; c < own.columns; ++c)
            spans[c] = {qMin(spans[c].first, own.column(c).first), qMax(spans[c].second, own.column(c).second)};
    }
    const auto mm = [](double t) { return t * 25.4 / 1440; };
    const auto width = [&spans](int c) { return spans[c].second - spans[c].first; };
    const auto gap = [&spans](int c) { return spans[c].first - spans[c - 1].second; };
    for (int c = 1; c < shared.columns; ++c) {
        if (qAbs(width(c) - width(0)) > 1)
            fail(QStringLiteral("le colonne comuni alle sezioni sarebbero larghe %1 e %2 mm")
                     .arg(mm(width(0)), 0, 'f', 1)
                     .arg(mm(width(c)), 0, 'f', 1));
        if (qAbs(gap(c) - gap(1)) > 1)
            fail(QStringLiteral("le colonne comuni alle sezioni sarebbero distanti %1 e %2 mm")
                     .arg(mm(gap(1)), 0, 'f', 1)
                     .arg(mm(gap(c)), 0, 'f', 1));
    }
    shared.margins[0] = qRound(spans.first().first);
    shared.margins[1] = shared.width - qRound(spans.last().second);
    shared.gap = shared.columns > 1 ? qRound(gap(1)) : 0;
    return shared;
}

// The sections are written in one page setup, since a word processor that saves the document again
// keeps the first section's margins and columns for all and runs the rest on from where the first
// ends. A section's text is set in from the shared columns to its own columns' edges.
void Writer::shareOnePageSetup()
{
    for (const Section &s : std::as_const(m_sections)) {
        m_line = s.line;
        refuseOtherSetup(s);
    }
    m_setup = sharedSetup();
    m_insets.clear();
    for (const Section &s : std::as_const(m_sections)) {
        QList<Inset> columns;
        const PageSetup own = pageSetup(s);
        for (int c = 0; c < s.columns; ++c) {
            const auto [left, right] = own.column(c);
            const auto [sharedLeft, sharedRight] = m_setup.column(c);
            columns.append({qRound(left - sharedLeft), qRound(sharedRight - right)});
        }
        m_insets.append(columns);
    }
}

QByteArray Writer::sectionFormat(const PageSetup &s)
{
    QByteArray out = "\\sectd" + QByteArray(s.landscape ? "\\lndscpsxn" : "") + "\\pgwsxn" + QByteArray::number(s.width)
        + "\\pghsxn" + QByteArray::number(s.height) + "\\marglsxn" + QByteArray::number(s.margins[0])
        + "\\margrsxn" + QByteArray::number(s.margins[1]) + "\\margtsxn" + QByteArray::number(s.margins[2])
        + "\\margbsxn" + QByteArray::number(s.margins[3]);
    if (s.columns > 1)
        out += "\\cols" + QByteArray::number(s.columns) + "\\colsx" + QByteArray::number(s.gap);
    return out + "\n";
}

QByteArray Writer::document() const
{
    const PageSetup &s = m_setup;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const QString &f = m_fonts[i];
        const char *family = f == QLatin1String("Arial") ? "\\fswiss"
            : f == QLatin1String("Times New Roman")      ? "\\froman"
            : f == QLatin1String("Courier New")          ? "\\fmodern"
                                                         : "\\fnil";
        out += "{\\f" + QByteArray::number(i) + family + "\\fcharset0 " + f.toLatin1() + ";}";
    }
    out += "}\n";
    if (m_blank)
        out += "{\\colortbl;\\red255\\green255\\blue255;}\n";
    out += "{\\*\\generator Schede di valutazione;}\n";
    QByteArray page = "\\paperw" + QByteArray::number(s.width) + "\\paperh" + QByteArray::number(s.height)
        + "\\margl" + QByteArray::number(s.margins[0]) + "\\margr" + QByteArray::number(s.margins[1])
        + "\\margt" + QByteArray::number(s.margins[2]) + "\\margb" + QByteArray::number(s.margins[3]);
    out += page + (s.landscape ? "\\landscape" : "") + "\\widowctrl\n";
    out += sectionFormat(s) + m_body;
    out += "}\n";
    return out;
}

QByteArray Writer::run(const QList<Line> &lines)
{
    m_fonts.clear();
    fontIndex(m_default.font);
    readSections(lines);
    for (const Line &l : lines) {
        m_line = l.number;
        directive(l.text);
    }
    if (m_inTable)
        fail(QStringLiteral("tabella senza end"));
    if (m_pageBreakBefore)
        m_body += pard() + "\\par\n"; // a section with nothing in it still has its page
    return document();
}

} // namespace

QList<GeneratedTemplate> buildTemplates(const QString &description, const IncludeReader &include)
{
    QList<Line> lines = descriptionLines(description);
    if (lines.isEmpty() || !lines[0].text.startsWith(QLatin1String("template ")))
        throw TemplateSourceError(lines.isEmpty() ? 1 : lines[0].number,
                                  QStringLiteral("la descrizione comincia con: template NOME"));

    // One file to write: its name, its variables and, when it has one, its blank copy.
    struct Target {
        int line;
        QString name;
        Vars vars;
        QString blankName;
        QStringList kept;
    };
    QList<Target> targets;
    while (!lines.isEmpty() && lines[0].text.startsWith(QLatin1String("template "))) {
        const Line head = lines.takeFirst();
        QStringList w = words(head.text, head.number);
        const auto syntax = [&] {
            return TemplateSourceError(head.number,
                                       QStringLiteral("si scrive: template NOME [for VARIABILE DA A] "
                                                      "[with VARIABILE VALORE...] [blank NOME keep SEGNALIBRO...]"));
        };
        QString blankName;
        QStringList kept;
        const qsizetype blank = w.indexOf(QStringLiteral("blank"));
        if (blank >= 0) {
            if (blank + 3 >= w.size() || w[blank + 2] != QLatin1String("keep"))
                throw syntax();
            blankName = w[blank + 1];
            kept = w.mid(blank + 3);
            w = w.mid(0, blank);
        }
        Vars fixed;
        const qsizetype with = w.indexOf(QStringLiteral("with"));
        if (with >= 0) {
            if ((w.size() - with - 1) % 2 != 0 || w.size() - with - 1 == 0)
                throw syntax();
            for (qsizetype k = with + 1; k < w.size(); k += 2)
                fixed.insert(w[k], QString::number(Expression(w[k + 1], {}, head.number).value()));
            w = w.mid(0, with);
        }
        QList<Vars> family = {fixed};
        if (w.size() == 6 && w[2] == QLatin1String("for")) {
            family.clear();
            for (int v = Expression(w[4], fixed, head.number).value();
                 v <= Expression(w[5], fixed, head.number).value(); ++v) {
                Vars vars = fixed;
                vars.insert(w[3], QString::number(v));
                family.append(vars);
            }
        } else if (w.size() != 2) {
            throw syntax();
        }
        for (const Vars &vars : family)
            targets.append({head.number, substitute(w[1], vars, head.number), vars, blankName, kept});
    }

    QList<GeneratedTemplate> out;
    for (const Target &t : targets) {
        qsizetype i = 0;
        const QList<Line> expanded = expand(lines, i, t.vars, {}, include, 0);
        Writer writer;
        const QByteArray rtf = writer.run(expanded);
        out.append({t.name, rtf, writer.pages()});
        if (!t.blankName.isEmpty()) {
            Writer blankWriter(t.kept);
            const QByteArray blank = blankWriter.run(expanded);
            out.append({substitute(t.blankName, t.vars, t.line), blank, blankWriter.pages()});
        }
    }
    return out;
}

} // namespace word
