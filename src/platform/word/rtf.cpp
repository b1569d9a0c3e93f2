#include "platform/word/rtf.h"

#include <QSet>
#include <QVector>

namespace word::rtf {

namespace {

struct Token {
    enum Kind { Open, Close, Word, Symbol, Text, Newline };
    Kind kind;
    qsizetype begin;
    qsizetype end;
    QByteArray word; // control word without backslash, or the symbol's character
    bool delimited = false; // a control word that swallowed the blank after it
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

QVector<Token> tokenize(const QByteArray &s)
{
    QVector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '{' || c == '}') {
            out.append({c == '{' ? Token::Open : Token::Close, i, i + 1, {}});
            ++i;
        } else if (c == '\r' || c == '\n') {
            out.append({Token::Newline, i, i + 1, {}});
            ++i;
        } else if (c == '\\') {
            const qsizetype b = i++;
            if (i >= n)
                break;
            if (isLetter(s[i])) {
                const qsizetype w = i;
                while (i < n && isLetter(s[i]))
                    ++i;
                Token t{Token::Word, b, i, s.mid(w, i - w)};
                if (i < n && s[i] == '-' && i + 1 < n && isDigit(s[i + 1]))
                    ++i;
                while (i < n && isDigit(s[i]))
                    ++i;
                if (i < n && s[i] == ' ') {
                    ++i;
                    t.delimited = true;
                }
                t.end = i;
                out.append(t);
            } else if (s[i] == '\'') {
                i = qMin(n, i + 3);
                out.append({Token::Symbol, b, i, QByteArray("'")});
            } else if (s[i] == '\r' || s[i] == '\n') {
                ++i;
                out.append({Token::Word, b, i, QByteArray("par")});
            } else {
                out.append({Token::Symbol, b, i + 1, QByteArray(1, s[i])});
                ++i;
            }
        } else {
            const qsizetype b = i;
            while (i < n && s[i] != '{' && s[i] != '}' && s[i] != '\\' && s[i] != '\r' && s[i] != '\n')
                ++i;
            out.append({Token::Text, b, i, {}});
        }
    }
    return out;
}

// Control words that stand for characters of the text.
bool isTextWord(const QByteArray &w)
{
    static const QSet<QByteArray> words = {
        "par", "line", "tab", "page", "sect", "column", "emdash", "endash", "emspace", "enspace",
        "qmspace", "bullet", "lquote", "rquote", "ldblquote", "rdblquote", "zwj", "zwnj", "u",
        "chpgn", "chdate", "chtime"};
    return words.contains(w);
}

bool isTextSymbol(const QByteArray &w)
{
    static const QSet<QByteArray> symbols = {"\\", "{", "}", "'", "~", "_", "-"};
    return symbols.contains(w);
}

// Groups that are content as a whole (a field, a picture, an object).
bool isContentGroup(const QByteArray &w)
{
    static const QSet<QByteArray> words = {"field", "pict", "object", "shp", "shppict",
                                           "nonshppict", "footnote"};
    return words.contains(w);
}

bool isContent(const Token &t)
{
    return t.kind == Token::Text || (t.kind == Token::Word && isTextWord(t.word))
        || (t.kind == Token::Symbol && isTextSymbol(t.word));
}

// Index of the token that closes the group opened at `open`.
qsizetype groupEnd(const QVector<Token> &t, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        if (t[i].kind == Token::Open)
            ++depth;
        else if (t[i].kind == Token::Close && --depth == 0)
            return i;
    }
    return t.size() - 1;
}

struct Mark {
    QString name;
    qsizetype open;  // token index of '{'
    qsizetype close; // token index of '}'
};

// Every {\*\bkmkstart NAME} or {\*\bkmkend NAME} group of the document.
QList<Mark> marks(const QByteArray &s, const QVector<Token> &t, const char *kind)
{
    QList<Mark> out;
    for (qsizetype i = 0; i + 2 < t.size(); ++i) {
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
    const QVector<Token> t = tokenize(document);
    const QList<Mark> ends = marks(document, t, "bkmkend");
    QStringList out;
    for (const Mark &m : marks(document, t, "bkmkstart")) {
        const Mark *e = find(ends, m.name);
        if (e && e->open > m.close && !out.contains(m.name, Qt::CaseInsensitive))
            out.append(m.name);
    }
    return out;
}

bool replaceBookmarkText(QByteArray &document, const QString &name, const QString &text)
{
    const QVector<Token> t = tokenize(document);
    const QList<Mark> starts = marks(document, t, "bkmkstart");
    const Mark *start = find(starts, name);
    if (!start)
        return false;
    const QList<Mark> ends = marks(document, t, "bkmkend");
    const Mark *end = nullptr;
    for (const Mark &m : ends)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0 && m.open > start->close) {
            end = &m;
            break;
        }
    if (!end)
        return false;

    // What lies inside the bookmark: text to replace, and everything else to keep. Destination
    // groups ({\* ...}, such as other bookmarks) stay whole; fields and pictures are content.
    struct Part {
        qsizetype first, last; // token range
        bool content;
    };
    QList<Part> parts;
    for (qsizetype i = start->close + 1; i < end->open; ++i) {
        const Token &tok = t[i];
        if (tok.kind == Token::Open && i + 1 < end->open) {
            const Token &next = t[i + 1];
            const bool destination = next.kind == Token::Symbol && next.word == "*";
            if (destination || (next.kind == Token::Word && isContentGroup(next.word))) {
                const qsizetype close = groupEnd(t, i);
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
    const qsizetype to = t[end->open].begin;
    document = document.left(from) + region + document.mid(to);
    return true;
}

} // namespace word::rtf
