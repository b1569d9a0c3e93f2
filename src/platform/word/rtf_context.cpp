#include "platform/word/rtf_context.h"

#include "platform/word/rtf_tokens.h"

#include <QStringList>

#include <algorithm>

namespace word::rtf {

namespace {

bool hasLetters(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

bool hasBookmark(const Line &line)
{
    for (const Piece &p : line)
        if (!p.bookmark.isEmpty())
            return true;
    return false;
}

// Each open brace copies its parent's state, so hidden, uc and table state pass down into inner
// groups; mark is reset because a bookmark tag applies only to its own group.
struct Group {
    bool hidden = false;
    int uc = 1;
    bool inTable = false;
    enum class Mark { None, Start, End } mark = Mark::None;
};

// Reads the document once, line by line and row by row.
class ContextReader {
public:
    explicit ContextReader(const QByteArray &document) : m_doc(document) {}

    QHash<QString, BookmarkContext> read()
    {
        // True only for the token right after an open brace, or after a \* that follows one, so
        // `first` tells whether a word names the group's destination.
        bool groupStart = false;
        for (const Token &t : tokenize(m_doc)) {
            const bool first = std::exchange(groupStart, false);
            switch (t.kind) {
            case Token::Open:
                m_groups.append(m_groups.last());
                m_groups.last().mark = Group::Mark::None;
                m_skip = 0;
                groupStart = true;
                break;
            case Token::Close:
                close();
                break;
            case Token::Word:
                word(t, first);
                break;
            case Token::Symbol:
                // \* keeps the next token counted as the group's first, so the bookmark tag in
                // {\*\bkmkstart name} is still recognised.
                if (t.word == "*" && first) {
                    group().hidden = true;
                    groupStart = true;
                } else if (!group().hidden) {
                    if (t.word == "'" && m_skip > 0)
                        --m_skip;
                    else if (const QChar c = characterOf(m_doc, t); !c.isNull())
                        character(c);
                }
                break;
            case Token::Text:
                text(t);
                break;
            case Token::Newline:
                break;
            }
        }
        // Text after the last paragraph end still forms a line, so bookmarks started in it are
        // recorded.
        if (!m_line.isEmpty())
            endParagraph();
        // A heading that stands more than once ("Giudizio globale" of each term) is told by the one above.
        for (BookmarkContext &c : m_found)
            if (c.above.size() > 1 && m_headings.value(ownText(c.above.first()).simplified()) < 2)
                c.above.removeLast();
        return m_found;
    }

private:
    Group &group() { return m_groups.last(); }

    void close()
    {
        // The root group is never popped, so a surplus closing brace changes nothing.
        if (m_groups.size() < 2)
            return;
        const Group closed = m_groups.takeLast();
        const QString name = QString::fromLatin1(std::exchange(m_markName, {})).trimmed();
        // A start adds an empty piece carrying the name, so the bookmark appears in the line even
        // when it holds no text; its cell is the number of cells already finished in the row.
        if (closed.mark == Group::Mark::Start && !name.isEmpty()) {
            m_open.append(name);
            m_line.append({QString(), name});
            m_pending.append({name, int(m_cells.size())});
        } else if (closed.mark == Group::Mark::End) {
            // An end closes the innermost open copy with that name, ignoring case; an end with no
            // matching start does nothing.
            for (qsizetype i = m_open.size() - 1; i >= 0; --i)
                if (m_open[i].compare(name, Qt::CaseInsensitive) == 0) {
                    m_open.removeAt(i);
                    break;
                }
        }
        m_skip = 0;
    }

    void word(const Token &t, bool first)
    {
        Group &g = group();
        // The text that follows in this group is the bookmark's name, not page content.
        if (first && g.hidden && (t.word == "bkmkstart" || t.word == "bkmkend")) {
            g.mark = t.word == "bkmkstart" ? Group::Mark::Start : Group::Mark::End;
            m_markName.clear();
            return;
        }
        if (first && isHiddenDestination(t.word))
            g.hidden = true;
        if (g.hidden)
            return;
        const QByteArrayView w = t.word;
        if (w == "pard") {
            g.inTable = false;
        } else if (w == "intbl") {
            g.inTable = true;
        } else if (w == "uc") {
            g.uc = t.number;
        } else if (w == "par" || w == "sect" || w == "page") {
            // Inside a table a paragraph end stays within the cell as a space; outside a table it
            // ends the line.
            if (g.inTable)
                character(QLatin1Char(' '));
            else
                endParagraph();
        } else if (w == "cell") {
            m_cells.append(std::exchange(m_line, {}));
            refreshOpen();
        } else if (w == "row") {
            endRow();
        } else if (w == "trowd") {
            m_rowDefinition.clear();
        } else if (w == "cellx") {
            m_rowDefinition.append(t.number);
        } else if (w == "line" || w == "tab") {
            character(QLatin1Char(' '));
        } else if (const QChar c = characterOf(m_doc, t); !c.isNull()) {
            character(c);
            if (w == "u")
                m_skip = g.uc;
        }
    }

    void text(const Token &t)
    {
        const Group &g = group();
        if (g.mark != Group::Mark::None) {
            m_markName += m_doc.mid(t.begin, t.end - t.begin);
            return;
        }
        if (g.hidden)
            return;
        for (qsizetype k = t.begin; k < t.end; ++k) {
            if (m_skip > 0)
                --m_skip;
            else
                character(fromCp1252(uchar(m_doc[k])));
        }
    }

    void character(QChar c)
    {
        const QString bookmark = m_open.isEmpty() ? QString() : m_open.last();
        // Consecutive characters under the same innermost bookmark join one piece; a change of
        // bookmark starts a new piece.
        if (m_line.isEmpty() || m_line.last().bookmark != bookmark)
            m_line.append({QString(), bookmark});
        m_line.last().text += c;
    }

    // A bookmark open across the end of a cell or line goes on in the next as its own piece.
    void refreshOpen()
    {
        for (const QString &name : m_open)
            m_line.append({QString(), name});
    }

    void endParagraph()
    {
        endTable();
        const Line line = std::exchange(m_line, {});
        for (const auto &[name, cell] : std::exchange(m_pending, {}))
            remember(name, {m_count, {line}, 0, {}, 0, m_above});
        lineAbove(line);
        ++m_count;
        refreshOpen();
    }

    void endRow()
    {
        if (!m_line.isEmpty())
            m_cells.append(std::exchange(m_line, {}));
        // A row whose \cellx edges differ from the previous row's starts a new table. For example,
        // rows with edges 2000,5000 and then 3000 do not share headings.
        if (m_rowDefinition != m_tableDefinition)
            endTable();
        m_tableDefinition = m_rowDefinition;
        const QList<Line> cells = std::exchange(m_cells, {});
        const bool marked = std::any_of(cells.cbegin(), cells.cend(), hasBookmark);
        if (marked)
            ++m_markedRows;
        QList<Line> headings;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            Line heading;
            // A column's heading is the nearest row above, in the same table, whose cell in that
            // column holds no bookmark and has letters of its own.
            for (qsizetype r = m_rows.size() - 1; r >= 0 && heading.isEmpty(); --r) {
                const QList<Line> &above = m_rows[r];
                if (c < above.size() && !hasBookmark(above[c]) && hasLetters(ownText(above[c])))
                    heading = above[c];
            }
            headings.append(heading);
        }
        for (const auto &[name, cell] : std::exchange(m_pending, {}))
            remember(name, {m_count, cells, qMin(cell, int(cells.size()) - 1), headings, marked ? m_markedRows : 0,
                            m_above});
        // A row of one cell counts as a heading line, just as a paragraph does.
        if (cells.size() == 1)
            lineAbove(cells.first());
        m_rows.append(cells);
        ++m_count;
        refreshOpen();
    }

    // A line with letters of its own is the heading of what follows, with the one before it.
    void lineAbove(const Line &line)
    {
        // The count of each heading text lets read() tell whether the nearest line above is
        // ambiguous.
        const QString own = ownText(line).simplified();
        if (!hasLetters(own))
            return;
        ++m_headings[own];
        m_above.prepend(line);
        // Only the two nearest lines are kept, nearest first.
        if (m_above.size() > 2)
            m_above.removeLast();
    }

    void endTable()
    {
        m_rows.clear();
        m_markedRows = 0;
        m_tableDefinition.clear();
    }

    void remember(const QString &name, const BookmarkContext &context)
    {
        const QString key = name.toLower();
        // Keys are lower case, so copies of a name differing only in case keep the context of the
        // first start.
        if (!m_found.contains(key))
            m_found.insert(key, context);
    }

    const QByteArray &m_doc;
    QList<Group> m_groups = {Group{}};
    int m_skip = 0;
    QByteArray m_markName;
    QStringList m_open;          // bookmarks open at this point, innermost last
    QList<std::pair<QString, int>> m_pending; // started in the line or row being read, and their cell
    Line m_line;
    QList<Line> m_cells;         // of the row being read
    QList<QList<Line>> m_rows;   // of the table being read
    QList<int> m_rowDefinition;  // the cells' right edges of the row being read
    QList<int> m_tableDefinition;
    int m_markedRows = 0;
    int m_count = 0;
    QList<Line> m_above; // the last two lines with letters, nearest first
    QHash<QString, int> m_headings; // how often each line's own text stands
    QHash<QString, BookmarkContext> m_found;
};

} // namespace

QString ownText(const Line &line)
{
    QString out;
    for (const Piece &p : line)
        if (p.bookmark.isEmpty())
            out += p.text;
    return out;
}

QHash<QString, BookmarkContext> bookmarkContexts(const QByteArray &document)
{
    return ContextReader(document).read();
}

} // namespace word::rtf
