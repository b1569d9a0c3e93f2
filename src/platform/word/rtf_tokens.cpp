/*
 * Splits an RTF byte array into tokens (braces, line ends, control words with an optional signed
 * number and a swallowed blank, control symbols and runs of plain text), each carrying its byte
 * range in the document. The other functions read that list: groupEnd matches braces by depth,
 * characterOf turns a word or symbol token into the character it stands for, and two word sets
 * sort the control words that open groups. Token words view the input bytes, so the array must
 * outlive the token list.
 */
#include "platform/word/rtf_tokens.h"

#include <QSet>
#include <QStringDecoder>
#include <utility>

namespace word::rtf {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<Token> tokenize(const QByteArray &s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    // Only a guess at the count; the vector still grows past it.
    out.reserve(std::size_t(n / 4));
    const char *d = s.constData();
    qsizetype i = 0;
    while (i < n) {
        const char c = d[i];
        if (c == '{' || c == '}') {
            out.push_back({c == '{' ? Token::Open : Token::Close, i, i + 1});
            ++i;
        } else if (c == '\r' || c == '\n') {
            out.push_back({Token::Newline, i, i + 1});
            ++i;
        } else if (c == '\\') {
            // The token begins at the backslash; a backslash that is the document's last byte
            // gives no token and ends the loop.
            const qsizetype b = i++;
            if (i >= n)
                break;
            if (isLetter(d[i])) {
                const qsizetype w = i;
                while (i < n && isLetter(d[i]))
                    ++i;
                Token t{Token::Word, b, i, QByteArrayView(d + w, i - w)};
                const qsizetype numberStart = i;
                // A minus belongs to the number only when a digit follows it, so in "\li-x" the
                // minus is left to the next text token; "\fs22 " gives word "fs", number 22,
                // delimited, and ends past the blank.
                if (i < n && d[i] == '-' && i + 1 < n && isDigit(d[i + 1]))
                    ++i;
                while (i < n && isDigit(d[i]))
                    ++i;
                if (i > numberStart) {
                    t.hasNumber = true;
                    t.number = QByteArrayView(d + numberStart, i - numberStart).toInt();
                }
                if (i < n && d[i] == ' ') {
                    ++i;
                    t.delimited = true;
                }
                // \binN: N bytes of binary data follow, which are no RTF.
                if (t.word == "bin" && t.number > 0)
                    i = i + qMin<qsizetype>(t.number, n - i);
                t.end = i;
                out.push_back(t);
            } else if (d[i] == '\'') {
                // Spans backslash, quote and two hex digits (clipped at the end); the word is the
                // quote, and characterOf reads the digits from begin + 2.
                out.push_back({Token::Symbol, b, qMin(n, i + 3), QByteArrayView(d + i, 1)});
                i = qMin(n, i + 3);
            } else if (d[i] == '\r' || d[i] == '\n') {
                ++i;
                // Only the CR or the LF is consumed, so in a backslash-CR-LF the LF becomes its
                // own Newline token.
                out.push_back({Token::Word, b, i, "par"});
            } else {
                out.push_back({Token::Symbol, b, i + 1, QByteArrayView(d + i, 1)});
                ++i;
            }
        } else {
            const qsizetype b = i;
            // Plain text stops at every brace, backslash and line end, so line ends inside text
            // become separate Newline tokens.
            while (i < n && d[i] != '{' && d[i] != '}' && d[i] != '\\' && d[i] != '\r' && d[i] != '\n')
                ++i;
            out.push_back({Token::Text, b, i});
        }
    }
    return out;
}

qsizetype groupEnd(const std::vector<Token> &t, qsizetype open)
{
    // Expects an Open at `open`: depth reaches 0 at its matching Close; an empty list gives -1.
    int depth = 0;
    const qsizetype count = qsizetype(t.size());
    for (qsizetype i = open; i < count; ++i) {
        if (t[i].kind == Token::Open)
            ++depth;
        else if (t[i].kind == Token::Close && --depth == 0)
            return i;
    }
    return count - 1;
}

QChar fromCp1252(uchar byte)
{
    // Built once and shared by every call; a byte it cannot decode falls back to the character of
    // the same code.
    static QStringDecoder decoder("windows-1252");
    const QString s = decoder.decode(QByteArray(1, char(byte)));
    return s.isEmpty() ? QChar(byte) : s.at(0);
}

QChar characterOf(const QByteArray &document, const Token &t)
{
    if (t.kind == Token::Word) {
        static const std::pair<QByteArrayView, char16_t> words[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}};
        if (t.word == "u")
            return QChar(char16_t(t.number < 0 ? t.number + 65536 : t.number));
        for (const auto &[word, c] : words)
            if (t.word == word)
                return QChar(c);
        return QChar();
    }
    if (t.kind != Token::Symbol)
        return QChar();
    switch (t.word.front()) {
    case '\'':
        // Hex digits that do not parse give 0.
        return fromCp1252(uchar(document.mid(t.begin + 2, 2).toInt(nullptr, 16)));
    case '\\':
    case '{':
    case '}':
        return QLatin1Char(t.word.front());
    case '~':
        return QChar(0xA0);
    case '_':
        return QLatin1Char('-');
    default:
        return QChar();
    }
}

bool isHiddenDestination(QByteArrayView word)
{
    // Built once; the views point into string literals, which live as long as the program.
    static const QSet<QByteArrayView> words = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "listtable", "listoverridetable",
        "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles", "datastore",
        "xmlnstbl", "mmathPr", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "object", "nonshppict", "fldinst"};
    return words.contains(word);
}

bool isHeaderOrFooter(QByteArrayView word)
{
    // All these words are also in the hidden set; this one tells the headers and footers apart
    // from the rest.
    for (const QByteArrayView w : {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf"})
        if (word == w)
            return true;
    return false;
}

} // namespace word::rtf
