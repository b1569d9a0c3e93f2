#include "platform/word/rtf.h"

#include "platform/word/rtf_tokens.h"

#include <QHash>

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

// Groups that hold a part of the document of their own: a destination, a header, a note, a field,
// a picture, the text of a shape.
bool opensPart(QByteArrayView w)
{
    return isHiddenDestination(w) || isContentGroup(w) || w == "shptxt" || w == "fldrslt";
}

// Whether the text at a point of the document shows on a page: it is not hidden (\v), nor in a
// group that readers skip (a {\*...} destination such as the table of page styles, a field's
// instruction, the font table...). Headers, footers, notes and the text of shapes show. Also which
// part of the document the point is in: the body, or each group that opens a part.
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
            if (opening == 2 || (opening == 1 && opensPart(t.word)))
                g.part = ++m_parts;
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
    int part() const { return m_groups.back().part; }

private:
    struct Group {
        bool hidden = false;
        bool skipped = false;
        int part = 0; // 0 the body
    };
    std::vector<Group> m_groups{Group{}};
    int m_opening = 0; // 1 right after a '{', 2 right after "{\*"
    int m_parts = 0;   // the parts met so far
};

// How two copies of a bookmark stand, by what lies between them.
enum class Between {
    OnePlace,  // nothing but formatting and other bookmarks' marks: the office wrote one place twice
    Apart,     // something that shows, a cell's or row's end, or another part of the document
    Uncertain, // only what does not show, hidden text or a group that readers skip: it may show
};

// What lies between the tokens `from` and `to`, with the visibility at `from`.
Between between(const std::vector<Token> &t, qsizetype from, qsizetype to, Visibility seen)
{
    const int part = seen.part();
    bool unseen = false; // something that does not show
    for (qsizetype i = from; i < to; ++i) {
        const Token &tok = t[i];
        if (tok.kind == Token::Open && i + 1 < to) {
            // A group that stands whole between them: another bookmark's mark passes; a field, a
            // picture, a note show; a group that readers skip does not.
            const bool destination = t[i + 1].kind == Token::Symbol && t[i + 1].word == "*";
            const qsizetype first = i + (destination ? 2 : 1);
            const qsizetype close = groupEnd(t, i);
            const Token &word = t[qMin(first, close)];
            if (close < to && word.kind == Token::Word && (destination || opensPart(word.word))) {
                if (isContentGroup(word.word) || isHeaderOrFooter(word.word)) {
                    if (seen.shows())
                        return Between::Apart;
                    unseen = true;
                } else if (!destination || (word.word != "bkmkstart" && word.word != "bkmkend")) {
                    unseen = true;
                }
                i = close;
                continue;
            }
        }
        if (tok.kind == Token::Word && isOneOf(tok.word, {"cell", "row", "nestcell", "nestrow"}))
            return Between::Apart;
        if (isContent(tok)) {
            if (seen.shows())
                return Between::Apart;
            unseen = true;
        }
        seen.take(tok);
    }
    if (seen.part() != part)
        return Between::Apart;
    return unseen ? Between::Uncertain : Between::OnePlace;
}

// One copy of a bookmark, filled: the bytes from `from` to `to` become `region`.
struct Filling {
    qsizetype from, to;
    QByteArray region;
    bool shows;  // the value shows on a page
    bool partly; // the copy ends inside a group kept whole that shows some of its text
};

// Fills the copy of a bookmark between the marks `start` and `end`; `seen` holds the visibility
// just after the start; `crossing` is the token that opens the first start of another bookmark within
// it that ends after it, or -1.
Filling fill(const QByteArray &document, const std::vector<Token> &t, const Mark &start, const Mark &end,
             const QByteArray &value, Visibility seen, qsizetype crossing)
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
    // without text, inside its first group of formatting, or else at its end, or before another
    // bookmark that starts in it and ends after it, so that the value is not that one's text (the
    // office writes two bookmarks at one point with their marks interleaved); and failing those,
    // at the first place that `shown` lets.
    const auto place = [&](auto shown) -> qsizetype {
        const qsizetype n = parts.size();
        for (qsizetype i = 0; i < n; ++i)
            if (parts[i].content && parts[i].first == parts[i].last && shown(i))
                return i;
        for (qsizetype i = 0; i < n; ++i)
            if (parts[i].closesFirst && shown(i))
                return i;
        const auto before = std::find_if(parts.cbegin(), parts.cend(), [&](const Part &p) { return p.first == crossing; });
        if (shown(before - parts.cbegin()))
            return before - parts.cbegin();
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

// A copy of a bookmark: its marks, the visibility at its start and just after its end, and the first
// start within it of another bookmark that ends after it (-1 for none).
struct Copy {
    const Mark *start, *end;
    Visibility atStart, afterEnd;
    qsizetype crossing = -1;
};

// The copies of the bookmarks of the name (of every name when empty), in the order they start. A
// start within a copy of its own name is none; nor is one without an end of its name after it.
// Marks must outlive them.
QList<Copy> copies(const std::vector<Token> &t, const QList<Mark> &starts, const QList<Mark> &ends, const QString &name)
{
    QHash<QString, QList<const Mark *>> endsOf;
    for (const Mark &m : ends)
        if (name.isEmpty() || m.name.compare(name, Qt::CaseInsensitive) == 0)
            endsOf[m.name.toLower()].append(&m);
    QList<Copy> out;
    QHash<QString, qsizetype> seen; // by name: the ends passed
    QHash<QString, qsizetype> past; // by name: the first token after its last copy
    for (const Mark &start : starts) {
        if (!name.isEmpty() && start.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString key = start.name.toLower();
        const QList<const Mark *> &own = endsOf[key];
        qsizetype &e = seen[key];
        if (start.open < past.value(key))
            continue;
        while (e < own.size() && own[e]->open < start.close)
            ++e;
        if (e == own.size())
            continue;
        out.append({&start, own[e], {}, {}});
        past[key] = own[e]->close + 1;
    }
    const auto after = [](const QList<Mark> &list, qsizetype token) {
        return std::upper_bound(list.begin(), list.end(), token, [](qsizetype k, const Mark &m) { return k < m.open; });
    };
    for (Copy &c : out) {
        for (auto m = after(starts, c.start->open); c.crossing < 0 && m != starts.end() && m->open < c.end->open; ++m) {
            const auto e = std::find_if(after(ends, m->close), ends.end(),
                                        [&](const Mark &x) { return x.name.compare(m->name, Qt::CaseInsensitive) == 0; });
            if (e != ends.end() && e->open > c.end->open)
                c.crossing = m->open;
        }
    }
    // The visibility at every mark, in one walk.
    QList<std::pair<qsizetype, Visibility *>> at;
    for (Copy &c : out)
        at << std::pair(c.start->close, &c.atStart) << std::pair(c.end->close, &c.afterEnd);
    std::sort(at.begin(), at.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    Visibility visibility;
    qsizetype walked = 0;
    for (const auto &[token, v] : at) {
        for (; walked <= token; ++walked)
            visibility.take(t[walked]);
        *v = visibility;
    }
    return out;
}

// Which of the copies of one name, in order, stand at one place: copies apart each show the value
// (a header written in the table of page styles and again in each section); copies at one place
// show it once (a bookmark without text written twice where it stands).
QList<Place> placesOf(const std::vector<Token> &t, const QList<Copy> &copies)
{
    QList<Place> out;
    for (qsizetype first = 0; first < copies.size();) {
        Place p{first, first, false};
        for (; p.last + 1 < copies.size(); ++p.last) {
            const Copy &a = copies[p.last];
            const Between b = between(t, a.end->close + 1, copies[p.last + 1].start->open, a.afterEnd);
            if (b == Between::Apart)
                break;
            p.uncertain = p.uncertain || b == Between::Uncertain;
        }
        out.append(p);
        first = p.last + 1;
    }
    return out;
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

Filled replaceBookmarkText(QByteArray &document, const QString &name, const QString &text, const BookmarkPlaces *places)
{
    const std::vector<Token> t = tokenize(document);
    const QList<Mark> starts = marks(document, t, "bkmkstart");
    const QList<Mark> ends = marks(document, t, "bkmkend");
    const QList<Copy> found = copies(t, starts, ends, name);
    if (found.isEmpty())
        return Filled::No;
    // Where the copies stand, as the template had them; as they stand now in a document whose
    // copies are not the template's.
    const QList<Place> *known = places ? places->of(name) : nullptr;
    const QList<Place> where =
        known && !known->isEmpty() && known->last().last == found.size() - 1 ? *known : placesOf(t, found);
    // The value goes into the first copy of each place that shows, and the others are emptied.
    const QByteArray value = escape(text);
    QList<Filling> fillings;
    bool shows = false;
    bool partly = false;
    bool uncertain = false;
    for (const Place &p : where) {
        QList<Filling> place;
        for (qsizetype i = p.first; i <= p.last; ++i)
            place.append(fill(document, t, *found[i].start, *found[i].end, value, found[i].atStart, found[i].crossing));
        const auto shown = std::find_if(place.begin(), place.end(), [](const Filling &f) { return f.shows; });
        const qsizetype kept = shown == place.end() ? 0 : shown - place.begin();
        for (qsizetype i = 0; i < place.size(); ++i) {
            const Copy &c = found[p.first + i];
            if (i != kept)
                place[i] = fill(document, t, *c.start, *c.end, QByteArray(), c.atStart, c.crossing);
            partly = partly || place[i].partly;
        }
        shows = shows || place[kept].shows;
        uncertain = uncertain || p.uncertain;
        fillings += place;
    }
    for (auto f = fillings.crbegin(); f != fillings.crend(); ++f)
        document.replace(f->from, f->to - f->from, f->region);
    return !shows ? Filled::Unseen : partly ? Filled::Partly : uncertain ? Filled::Once : Filled::Whole;
}

BookmarkPlaces::BookmarkPlaces(const QByteArray &document)
{
    const std::vector<Token> t = tokenize(document);
    const QList<Mark> starts = marks(document, t, "bkmkstart");
    const QList<Mark> ends = marks(document, t, "bkmkend");
    QHash<QString, QList<Copy>> byName;
    for (const Copy &c : copies(t, starts, ends, QString()))
        byName[c.start->name.toLower()].append(c);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        m_places.insert(it.key(), placesOf(t, it.value()));
}

const QList<Place> *BookmarkPlaces::of(const QString &name) const
{
    const auto it = m_places.constFind(name.toLower());
    return it == m_places.constEnd() ? nullptr : &*it;
}

} // namespace word::rtf
