#include "platform/word/rtf.h"

#include "platform/word/rtf_tokens.h"

#include <algorithm>
#include <initializer_list>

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
    const Mark *start = find(starts, name);
    if (!start)
        return Filled::No;
    const QList<Mark> ends = marks(document, t, "bkmkend");
    const Mark *end = nullptr;
    for (const Mark &m : ends)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0 && m.open > start->close) {
            end = &m;
            break;
        }
    if (!end)
        return Filled::No;

    // What lies inside the bookmark: text to replace, and everything else to keep. Destination
    // groups ({\* ...}, such as other bookmarks) stay whole; fields and pictures are content.
    // Such a group in which the bookmark ends cannot be cut there: the bookmark's text stops before
    // it, and it stays whole with all that follows.
    struct Part {
        qsizetype first, last; // token range
        bool content;
    };
    QList<Part> parts;
    qsizetype stop = end->open;
    bool contentLeft = false; // the group kept so shows some of the bookmark's text
    for (qsizetype i = start->close + 1; i < stop; ++i) {
        const Token &tok = t[i];
        if (tok.kind == Token::Open && i + 1 < end->open) {
            const Token &next = t[i + 1];
            const bool destination = next.kind == Token::Symbol && next.word == "*";
            if (destination || (next.kind == Token::Word && isContentGroup(next.word))) {
                const qsizetype close = groupEnd(t, i);
                if (close > end->open) {
                    stop = i;
                    contentLeft = !destination;
                    break;
                }
                parts.append({i, close, !destination});
                i = close;
                continue;
            }
        }
        parts.append({i, i, isContent(tok)});
    }
    bool hasText = false;
    for (const Part &p : parts)
        hasText = hasText || (p.content && p.first == p.last);

    const QByteArray value = escape(text);
    QByteArray region;
    bool inserted = false;
    bool bareWord = false; // the last token kept is a control word with no delimiter
    auto insert = [&] {
        if (bareWord && !value.isEmpty())
            region += ' ';
        region += value;
        inserted = true;
        bareWord = false;
    };
    int depth = 0;
    for (const Part &p : parts) {
        const Token &tok = t[p.first];
        if (p.content) {
            // The new text takes the place of the first text, with its formatting.
            if (!inserted && p.first == p.last)
                insert();
            continue;
        }
        if (p.first == p.last && tok.kind == Token::Open)
            ++depth;
        // A bookmark without text whose formatting is a group: the text goes inside the group.
        if (p.first == p.last && tok.kind == Token::Close && depth-- == 1 && !hasText && !inserted)
            insert();
        region += document.mid(tok.begin, t[p.last].end - tok.begin);
        bareWord = p.first == p.last && tok.kind == Token::Word && !tok.delimited;
    }
    if (!inserted)
        insert();

    const qsizetype from = t[start->close].end;
    const qsizetype to = t[stop].begin;
    document = document.left(from) + region + document.mid(to);
    return contentLeft ? Filled::Partly : Filled::Whole;
}

} // namespace word::rtf
