#include "platform/word/fixed_box.h"

#include "platform/printer/font_metrics.h"
#include "platform/printer/printer.h"
#include "platform/word/rtf_tokens.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace word {

namespace {

constexpr double MmPerTwip = 25.4 / 1440;
// Fonts are measured at this size and scaled to theirs, so that the whole pixels of a font's size at
// the measuring resolution (0.2 % at 10 points) do not show in the widths; much larger sizes
// overflow the font engine's arithmetic.
constexpr double MeasuredPoints = 200;
// The office's default tab stops.
constexpr double TabStopMm = 12.5;
// The largest font size a word processor offers (1638 points): a larger one is no document's, and
// would have a word broken over millions of lines of a narrow box.
constexpr int MaxHalfPoints = 3276;

struct RunFormat {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool operator==(const RunFormat &) const = default;
};

struct ParagraphFormat {
    int left = 0, right = 0, firstLine = 0, before = 0, after = 0, spacing = 0; // twips
    bool multiple = false;
    bool inTable = false;
};

struct ReaderGroup {
    RunFormat chars;
    ParagraphFormat par;
    int uc = 1;
    bool hidden = false;    // its text is not shown
    bool fontTable = false; // it names fonts
    bool bookmark = false;  // it names a bookmark that starts here
};

bool switchedOn(const rtf::Token &t)
{
    return !t.hasNumber || t.number != 0;
}

// Reads the document once, keeping the row definition and the text of the cell being read.
class BoxReader {
public:
    explicit BoxReader(const QByteArray &document) : m_doc(document) {}

    QList<FixedBox> read()
    {
        bool groupStart = false;
        for (const rtf::Token &t : rtf::tokenize(m_doc)) {
            const bool first = std::exchange(groupStart, false);
            switch (t.kind) {
            case rtf::Token::Open:
                m_groups.append(m_groups.last());
                m_skip = 0;
                groupStart = true;
                break;
            case rtf::Token::Close:
                close();
                break;
            case rtf::Token::Word:
                word(t, first);
                break;
            case rtf::Token::Symbol:
                // {\* opens a destination that the document does not show; its word follows.
                if (t.word == "*" && first) {
                    group().hidden = true;
                    group().fontTable = false;
                    groupStart = true;
                } else {
                    symbol(t);
                }
                break;
            case rtf::Token::Text:
                text(m_doc.mid(t.begin, t.end - t.begin));
                break;
            case rtf::Token::Newline:
                break;
            }
        }
        return m_boxes;
    }

private:
    ReaderGroup &group() { return m_groups.last(); }

    void close()
    {
        if (m_groups.size() < 2)
            return;
        if (group().bookmark)
            m_bookmarks.append(QString::fromLatin1(m_bookmarkName).trimmed());
        m_groups.removeLast();
        m_skip = 0;
    }

    void word(const rtf::Token &t, bool first)
    {
        const QByteArrayView w = t.word;
        ReaderGroup &g = group();
        if (first && w == "fonttbl") {
            g.hidden = g.fontTable = true;
            return;
        }
        if (first && w == "bkmkstart" && g.hidden) {
            g.bookmark = true;
            m_bookmarkName.clear();
            return;
        }
        if (first && rtf::isHiddenDestination(w))
            g.hidden = true;
        if (g.fontTable && w == "f") {
            m_fontEntry = t.number;
            m_fontName.clear();
            return;
        }
        if (g.hidden)
            return;
        RunFormat &c = g.chars;
        ParagraphFormat &p = g.par;
        if (w == "par") {
            endParagraph();
        } else if (w == "cell") {
            endParagraph();
            endCell();
        } else if (w == "row") {
            m_cell = 0;
            clearCell();
        } else if (w == "line") {
            character(QLatin1Char('\n'));
        } else if (w == "tab") {
            character(QLatin1Char('\t'));
        } else if (w == "uc") {
            g.uc = t.number;
        } else if (const QChar s = rtf::characterOf(m_doc, t); !s.isNull()) {
            character(s);
            if (w == "u")
                m_skip = g.uc;
        } else if (w == "deff") {
            m_defaultFont = c.font = t.number;
        } else if (w == "plain") {
            c = RunFormat{m_defaultFont};
        } else if (w == "f") {
            c.font = t.number;
        } else if (w == "fs") {
            c.halfPoints = qMin(t.number, MaxHalfPoints);
        } else if (w == "b") {
            c.bold = switchedOn(t);
        } else if (w == "i") {
            c.italic = switchedOn(t);
        } else if (w == "pard") {
            p = ParagraphFormat{};
        } else if (w == "intbl") {
            p.inTable = true;
        } else if (w == "itap" || w == "nestcell") {
            m_nested = m_nested || w == "nestcell" || t.number > 1;
        } else if (w == "li") {
            p.left = t.number;
        } else if (w == "ri") {
            p.right = t.number;
        } else if (w == "fi") {
            p.firstLine = t.number;
        } else if (w == "sb") {
            p.before = t.number;
        } else if (w == "sa") {
            p.after = t.number;
        } else if (w == "sl") {
            p.spacing = t.number;
        } else if (w == "slmult") {
            p.multiple = switchedOn(t);
        } else {
            rowWord(t);
        }
    }

    // The words of a row's definition.
    void rowWord(const rtf::Token &t)
    {
        const QByteArrayView w = t.word;
        if (w == "trowd") {
            m_row = Row{};
        } else if (w == "trgaph") {
            m_row.gap = t.number;
        } else if (w == "trleft") {
            m_row.left = t.number;
        } else if (w == "trrh") {
            m_row.height = t.number;
        } else if (w == "trpaddl") {
            m_row.pad.left = t.number;
        } else if (w == "trpaddr") {
            m_row.pad.right = t.number;
        } else if (w == "trpaddt") {
            m_row.pad.top = t.number;
        } else if (w == "trpaddb") {
            m_row.pad.bottom = t.number;
        } else if (w == "clpadt") { // a cell's left padding: Word swaps its names for left and top,
            m_row.next.left = t.number; // and the office writes and reads them as Word does
        } else if (w == "clpadl") {
            m_row.next.top = t.number;
        } else if (w == "clpadr") {
            m_row.next.right = t.number;
        } else if (w == "clpadb") {
            m_row.next.bottom = t.number;
        } else if (w == "clvmgf" || w == "clvmrg" || w == "clmgf" || w == "clmrg") {
            m_row.merging = true;
        } else if (w == "cellx") {
            m_row.rights.append(t.number);
            m_row.merged.append(std::exchange(m_row.merging, false));
            m_row.padding.append(std::exchange(m_row.next, Padding{}));
        }
    }

    void symbol(const rtf::Token &t)
    {
        if (group().hidden)
            return;
        if (t.word == "'" && m_skip > 0)
            --m_skip; // the fallback of a \u
        else if (const QChar c = rtf::characterOf(m_doc, t); !c.isNull())
            character(c);
    }

    void text(const QByteArray &bytes)
    {
        ReaderGroup &g = group();
        if (g.bookmark) {
            m_bookmarkName += bytes;
        } else if (g.fontTable && !bytes.contains(';')) {
            m_fontName += bytes;
        } else if (g.fontTable) {
            m_fontName += bytes.left(bytes.indexOf(';'));
            m_fonts.insert(m_fontEntry, QString::fromLatin1(m_fontName).trimmed());
            m_fontName.clear();
        } else if (!g.hidden) {
            for (const char b : bytes)
                byte(uchar(b));
        }
    }

    void byte(uchar b)
    {
        if (m_skip > 0)
            --m_skip;
        else
            character(rtf::fromCp1252(b));
    }

    QFont font(const RunFormat &c) const
    {
        printer::Font f;
        f.name = m_fonts.value(c.font, QStringLiteral("Times New Roman"));
        f.size = c.halfPoints / 2.0;
        f.bold = c.bold;
        QFont q = printer::qtFont(f);
        q.setItalic(c.italic);
        return q;
    }

    void character(QChar c)
    {
        const RunFormat &format = group().chars;
        if (m_paragraph.runs.isEmpty() || m_lastRun != format) {
            m_paragraph.runs.append({QString(), font(format)});
            m_lastRun = format;
        }
        m_paragraph.runs.last().text += c;
    }

    void endParagraph()
    {
        const ReaderGroup &g = group();
        if (!g.par.inTable) {
            clearCell();
            return;
        }
        const ParagraphFormat &p = g.par;
        m_paragraph.mark = font(g.chars);
        m_paragraph.before = p.before * MmPerTwip;
        m_paragraph.after = p.after * MmPerTwip;
        m_paragraph.left = p.left * MmPerTwip;
        m_paragraph.right = p.right * MmPerTwip;
        m_paragraph.firstLine = p.firstLine * MmPerTwip;
        m_paragraph.spacing = p.spacing;
        m_paragraph.multiple = p.multiple;
        m_paragraphs.append(std::exchange(m_paragraph, {}));
    }

    void endCell()
    {
        // A merged cell is as large as the cells it spans, which this reading does not follow.
        if (m_row.height < 0 && !m_bookmarks.isEmpty() && !m_nested && m_cell < m_row.rights.size()
            && !m_row.merged[m_cell]) {
            const int left = m_cell == 0 ? m_row.left : m_row.rights[m_cell - 1];
            // The cell's own padding, else the row's, else half the gap between cells at each side.
            const Padding &own = m_row.padding[m_cell];
            const auto pad = [](int cell, int row, int otherwise) { return cell >= 0 ? cell : row >= 0 ? row : otherwise; };
            FixedBox box;
            // In doubles: a template's numbers may be any int, and their sums would wrap around.
            box.width = (double(m_row.rights[m_cell]) - left - pad(own.left, m_row.pad.left, m_row.gap)
                         - pad(own.right, m_row.pad.right, m_row.gap)) * MmPerTwip;
            box.height = (-double(m_row.height) - pad(own.top, m_row.pad.top, 0) - pad(own.bottom, m_row.pad.bottom, 0))
                         * MmPerTwip;
            box.paragraphs = m_paragraphs;
            box.bookmarks = m_bookmarks;
            m_boxes.append(box);
        }
        ++m_cell;
        clearCell();
    }

    void clearCell()
    {
        m_paragraphs.clear();
        m_paragraph = {};
        m_bookmarks.clear();
        m_nested = false;
    }

    struct Padding {
        int left = -1, right = -1, top = -1, bottom = -1; // twips; -1 where none is given
    };
    struct Row {
        int gap = 0, left = 0, height = 0; // twips; a negative height is exact
        Padding pad;          // of every cell that gives none of its own
        QList<int> rights;
        QList<bool> merged;   // by cell: merged with others
        QList<Padding> padding; // by cell: its own
        bool merging = false; // the next cell is
        Padding next;         // the next cell's own
    };

    const QByteArray &m_doc;
    QList<ReaderGroup> m_groups = {ReaderGroup{}};
    int m_skip = 0; // fallback characters of a \u still to pass over
    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontEntry = 0;
    QByteArray m_fontName;
    QByteArray m_bookmarkName;
    Row m_row;
    int m_cell = 0;
    // The cell being read.
    QList<BoxParagraph> m_paragraphs;
    BoxParagraph m_paragraph;
    RunFormat m_lastRun;
    QStringList m_bookmarks;
    bool m_nested = false;
    QList<FixedBox> m_boxes;
};

// A piece of a paragraph as the office breaks it into lines.
struct Piece {
    enum Kind { Word, Blank, Tab, Break } kind;
    double width = 0;
    double height = 0; // of the line that holds it
};

// A font's character advances and line height, measured once for the program's life: a class run
// measures the same few fonts over and over. The fonts draw without kerning, so a word is as wide
// as its characters together.
class FontMeasures {
public:
    explicit FontMeasures(const QFont &font)
    {
        // A map, so that what a FontMeasures points to stays where it is as other fonts come in.
        static thread_local std::map<QString, Measures> known;
        const QString key = font.key();
        auto it = known.find(key);
        if (it == known.end()) {
            QFont measured = font;
            measured.setPointSizeF(MeasuredPoints);
            const double scale = font.pointSizeF() / MeasuredPoints;
            it = known.emplace(key, Measures{measured, scale, printer::measureLineHeight(measured) * scale, {}}).first;
        }
        m = &it->second;
    }

    double lineHeight() const { return m->lineHeight; }

    double width(QStringView text) const
    {
        double w = 0;
        for (const QChar c : text) {
            auto it = m->advances.constFind(c.unicode());
            if (it == m->advances.constEnd())
                it = m->advances.insert(c.unicode(), printer::measureTextWidth(QString(c), m->measured) * m->scale);
            w += *it;
        }
        return w;
    }

private:
    struct Measures {
        QFont measured;
        double scale;
        double lineHeight;
        QHash<char16_t, double> advances;
    };
    Measures *m;
};

QList<Piece> pieces(const BoxParagraph &p)
{
    QList<Piece> out;
    for (const BoxRun &run : p.runs) {
        const FontMeasures measures(run.font);
        const double height = measures.lineHeight();
        qsizetype i = 0;
        while (i < run.text.size()) {
            const QChar c = run.text[i];
            if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
                out.append({c == QLatin1Char('\n') ? Piece::Break : Piece::Tab, 0, height});
                ++i;
                continue;
            }
            const bool blank = c == QLatin1Char(' ');
            qsizetype j = i;
            while (j < run.text.size() && (run.text[j] == QLatin1Char(' ')) == blank
                   && run.text[j] != QLatin1Char('\n') && run.text[j] != QLatin1Char('\t'))
                ++j;
            const Piece piece{blank ? Piece::Blank : Piece::Word,
                              measures.width(QStringView(run.text).mid(i, j - i)), height};
            // A word that goes on in another font is one word.
            if (!blank && !out.isEmpty() && out.last().kind == Piece::Word && i == 0) {
                out.last().width += piece.width;
                out.last().height = qMax(out.last().height, height);
            } else {
                out.append(piece);
            }
            i = j;
        }
    }
    return out;
}

double lineHeight(const BoxParagraph &p, double natural)
{
    const double given = std::abs(double(p.spacing)) * MmPerTwip;
    if (p.spacing == 0)
        return natural;
    if (p.multiple)
        return natural * p.spacing / 240.0;
    return p.spacing > 0 ? qMax(natural, given) : given;
}

} // namespace

QList<FixedBox> fixedBoxes(const QByteArray &document)
{
    return BoxReader(document).read();
}

double textHeight(const FixedBox &box)
{
    double y = 0;
    double bottom = 0;
    for (const BoxParagraph &p : box.paragraphs) {
        y += p.before;
        const double width = box.width - p.left - p.right;
        const QList<Piece> all = pieces(p);
        // Widths are whole twips: less than half of one is none (indents that fill the cell leave
        // a rounding error), and a line without room holds no text.
        if (width < MmPerTwip / 2
            && std::any_of(all.begin(), all.end(), [](const Piece &piece) { return piece.kind == Piece::Word; }))
            return std::numeric_limits<double>::infinity();
        double x = p.firstLine;
        double height = 0;
        bool empty = true;   // nothing on the line yet
        bool written = false; // the line holds text
        const auto endLine = [&] {
            y += lineHeight(p, height > 0 ? height : FontMeasures(p.mark).lineHeight());
            if (written)
                bottom = y;
            x = 0;
            height = 0;
            empty = true;
            written = false;
        };
        for (const Piece &piece : all) {
            switch (piece.kind) {
            case Piece::Word:
                if (!empty && x + piece.width > width)
                    endLine();
                // A word wider than the line is broken where the line ends; a first line indented past
                // the width holds none of it.
                for (double rest = piece.width;;) {
                    height = qMax(height, piece.height);
                    written = true;
                    empty = false;
                    if (x + rest <= width) {
                        x += rest;
                        break;
                    }
                    rest -= qMax(0.0, width - x);
                    endLine();
                }
                break;
            case Piece::Blank:
                x += piece.width;
                height = qMax(height, piece.height);
                break;
            case Piece::Tab:
                x = (std::floor(x / TabStopMm) + 1) * TabStopMm;
                height = qMax(height, piece.height);
                empty = false;
                break;
            case Piece::Break:
                height = qMax(height, piece.height);
                endLine();
                break;
            }
        }
        endLine();
        y += p.after;
    }
    return bottom;
}

} // namespace word
