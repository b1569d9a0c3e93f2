#include "platform/word/rtf.h"

#include "platform/word/rtf_tokens.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace word::rtf {

namespace {

// Control words that stand for characters of the text.
bool isOneOf(QByteArrayView w, std::initializer_list<QByteArrayView> list)
{
    return std::find(list.begin(), list.end(), w) != list.end();
}

bool isTextWord(QByteArrayView w)
{
    return isOneOf(w, {"par", "line", "tab", "page", "sect", "column", "emdash", "endash", "emspace", "enspace",
                       "qmspace", "bullet", "lquote", "rquote", "ldblquote", "rdblquote", "zwj", "zwnj", "u",
                       "chpgn", "chdate", "chtime"});
}

bool isTextSymbol(QByteArrayView w)
{
    return isOneOf(w, {"\\", "{", "}", "'", "~", "_", "-"});
}

// Groups that are content as a whole (a field, a picture, an object).
bool isContentGroup(QByteArrayView w)
{
    return isOneOf(w, {"field", "pict", "object", "shp", "shppict", "nonshppict", "footnote"});
}

bool isContent(const Token &t)
{
    return t.kind == Token::Text || (t.kind == Token::Word && isTextWord(t.word))
        || (t.kind == Token::Symbol && isTextSymbol(t.word));
}

struct Mark {
    QString name;
    qsizetype open;  // token index of '{'
    qsizetype close; // token index of '}'
};

// Every {\*\bkmkstart NAME} or {\*\bkmkend NAME} group of the document.
QList<Mark> marks(const QByteArray &s, const std::vector<Token> &t, QByteArrayView kind)
{
    QList<Mark> out;
    for (qsizetype i = 0; i + 2 < qsizetype(t.size()); ++i) {
        if (t[i].kind != Token::Open || t[i + 1].kind != Token::Symbol || t[i + 1].word != "*"
            || t[i + 2].kind != Token::Word || t[i + 2].word != kind)
            continue;
        const qsizetype close = groupEnd(t, i);
        QByteArray name;
        for (qsizetype k = i + 3; k < close; ++k)
            if (t[k].kind == Token::Text)
                name += s.mid(t[k].begin, t[k].end - t[k].begin);
        out.append({QString::fromLatin1(name).trimmed(), i, close});
    }
    return out;
}

// Whether the text at a point of the document shows on a page: it is not hidden (\v), nor in a
// group that readers skip (a {\*...} destination such as the table of page styles, a field's
// instruction, the font table...). Headers, footers, notes and the text of shapes show.
class Visibility {
public:
    void take(const Token &t)
    {
        if (t.kind == Token::Newline)
            return;
        const int opening = std::exchange(m_opening, 0);
        switch (t.kind) {
        case Token::Open:
            m_groups.push_back(m_groups.back());
            m_opening = 1;
            break;
        case Token::Close:
            if (m_groups.size() > 1)
                m_groups.pop_back();
            break;
        case Token::Symbol:
            if (opening == 1 && t.word == "*")
                m_opening = 2;
            break;
        case Token::Word: {
            Group &g = m_groups.back();
            if (opening == 2)
                g.skipped = g.skipped || t.word != "shpinst"; // a shape's instructions hold its text box
            else if (opening == 1)
                g.skipped = g.skipped || (isHiddenDestination(t.word) && !isHeaderOrFooter(t.word) && t.word != "object");
            if (t.word == "v")
                g.hidden = !t.hasNumber || t.number != 0;
            else if (t.word == "plain")
                g.hidden = false;
            break;
        }
        default:
            break;
        }
    }
    bool shows() const { return !m_groups.back().hidden && !m_groups.back().skipped; }

private:
    struct Group {
        bool hidden = false;
        bool skipped = false;
    };
    std::vector<Group> m_groups{Group{}};
    int m_opening = 0; // 1 right after a '{', 2 right after "{\*"
};

// One copy of a bookmark, filled: the bytes from `from` to `to` become `region`.
struct Filling {
    qsizetype from, to;
    QByteArray region;
    bool shows;  // the value shows on a page
    bool partly; // the copy ends inside a group kept whole that shows some of its text
};

// Fills the copy of a bookmark between the marks `start` and `end`; `seen` holds the visibility
// just after the start.
Filling fill(const QByteArray &document, const std::vector<Token> &t, const Mark &start, const Mark &end,
             const QByteArray &value, Visibility seen)
{
    // What lies inside the bookmark: text to replace, and everything else to keep. Destination
    // groups ({\* ...}, such as other bookmarks) stay whole; fields and pictures are content.
    // Such a group in which the bookmark ends cannot be cut there: the bookmark's text stops before
    // it, and it stays whole with all that follows.
    struct Part {
        qsizetype first, last; // token range
        bool content;
        bool shows;       // what stands here shows on a page
        bool closesFirst; // closes a group of formatting opened inside the bookmark, first in depth
    };
    QList<Part> parts;
    qsizetype stop = end.open;
    bool contentLeft = false; // the group kept so shows some of the bookmark's text
    int depth = 0;
    for (qsizetype i = start.close + 1; i < stop; ++i) {
        const Token &tok = t[i];
        if (tok.kind == Token::Open && i + 1 < end.open) {
            const Token &next = t[i + 1];
            const bool destination = next.kind == Token::Symbol && next.word == "*";
            if (destination || (next.kind == Token::Word && isContentGroup(next.word))) {
                const qsizetype close = groupEnd(t, i);
                if (close > end.open) {
                    stop = i;
                    contentLeft = !destination;
                    break;
                }
                parts.append({i, close, !destination, seen.shows(), false});
                i = close;
                continue;
            }
        }
        const bool closesFirst = tok.kind == Token::Close && depth == 1;
        depth += tok.kind == Token::Open ? 1 : tok.kind == Token::Close ? -1 : 0;
        parts.append({i, i, isContent(tok), seen.shows(), closesFirst});
        seen.take(tok);
    }
    const bool showsAtEnd = seen.shows();

    // Where the value goes, as far as `shown` lets: in place of the first text; in a bookmark
    // without text, inside its first group of formatting, or else at its end; and failing those,
    // at the first place that `shown` lets.
    const auto place = [&](auto shown) -> qsizetype {
        const qsizetype n = parts.size();
        for (qsizetype i = 0; i < n; ++i)
            if (parts[i].content && parts[i].first == parts[i].last && shown(i))
                return i;
        for (qsizetype i = 0; i < n; ++i)
            if (parts[i].closesFirst && shown(i))
                return i;
        if (shown(n))
            return n;
        for (qsizetype i = 0; i < n; ++i)
            if (shown(i))
                return i;
        return -1;
    };
    // The value shows where the first visible text was, with its formatting. Where nothing of the
    // bookmark shows, it goes where the first text was, as though all showed.
    qsizetype at = place([&](qsizetype i) { return i < parts.size() ? parts[i].shows : showsAtEnd; });
    const bool shows = at >= 0;
    if (!shows)
        at = place([](qsizetype) { return true; });

    QByteArray region;
    bool bareWord = false; // the last token kept is a control word with no delimiter
    for (qsizetype i = 0; i <= parts.size(); ++i) {
        if (i == at) {
            if (bareWord && !value.isEmpty())
                region += ' ';
            region += value;
            bareWord = false;
        }
        if (i == parts.size() || parts[i].content)
            continue;
        const Token &tok = t[parts[i].first];
        region += document.mid(tok.begin, t[parts[i].last].end - tok.begin);
        bareWord = parts[i].first == parts[i].last && tok.kind == Token::Word && !tok.delimited;
    }
    return {t[start.close].end, t[stop].begin, region, shows, contentLeft};
}

const Mark *find(const QList<Mark> &list, const QString &name)
{
    for (const Mark &m : list)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

} // namespace

QByteArray escape(const QString &text)
{
    QByteArray out;
    bool unicode = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += "\\par ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == 0x0B) {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\u" + QByteArray::number(qint16(c)) + '?';
            unicode = true;
        }
    }
    // One fallback character follows each \u, whatever the template says elsewhere.
    return unicode ? "{\\uc1 " + out + '}' : out;
}

QStringList bookmarks(const QByteArray &document)
{
    const std::vector<Token> t = tokenize(document);
    const QList<Mark> ends = marks(document, t, "bkmkend");
    QStringList out;
    for (const Mark &m : marks(document, t, "bkmkstart")) {
        const Mark *e = find(ends, m.name);
        if (e && e->open > m.close && !out.contains(m.name, Qt::CaseInsensitive))
            out.append(m.name);
    }
    return out;
}

Filled replaceBookmarkText(QByteArray &document, const QString &name, const QString &text)
{
    const std::vector<Token> t = tokenize(document);
    const QList<Mark> starts = marks(document, t, "bkmkstart");
    const QList<Mark> ends = marks(document, t, "bkmkend");
    const QByteArray value = escape(text);
    // Every copy of the bookmark is filled: the office writes a header twice, in the table of page
    // styles and in each section that shows it.
    QList<Filling> fillings;
    Visibility seen;
    qsizetype walked = 0;
    qsizetype past = 0; // the first token after the copy before
    for (const Mark &start : starts) {
        if (start.open < past || start.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const auto end = std::find_if(ends.begin(), ends.end(), [&](const Mark &m) {
            return m.open > start.close && m.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (end == ends.end())
            break;
        for (; walked <= start.close; ++walked)
            seen.take(t[walked]);
        fillings.append(fill(document, t, start, *end, value, seen));
        past = end->close + 1;
    }
    if (fillings.isEmpty())
        return Filled::No;
    bool shows = false;
    bool partly = false;
    for (auto f = fillings.crbegin(); f != fillings.crend(); ++f) {
        document.replace(f->from, f->to - f->from, f->region);
        shows = shows || f->shows;
        partly = partly || f->partly;
    }
    return !shows ? Filled::Unseen : partly ? Filled::Partly : Filled::Whole;
}

} // namespace word::rtf
