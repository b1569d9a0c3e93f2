#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <vector>

// The tokens of an RTF document, which the engine's readers share.
namespace word::rtf {

// A token of the document. Its word views the document (or a literal), so that reading a document
// allocates only the list: a template is read again for every bookmark written into it.
struct Token {
    enum Kind { Open, Close, Word, Symbol, Text, Newline };
    Kind kind;
    qsizetype begin;
    qsizetype end; // past the token, and past the binary data that follows a \binN
    QByteArrayView word = {}; // control word without backslash, or the symbol's character
    bool delimited = false;   // a control word that swallowed the blank after it
    bool hasNumber = false;   // a control word with a number after it ("\fs22")
    int number = 0;

    bool is(QByteArrayView w) const { return kind == Word && word == w; }
};

std::vector<Token> tokenize(const QByteArray &s);

// Index of the token that closes the group opened at `open`; the last token when it is never closed.
qsizetype groupEnd(const std::vector<Token> &tokens, qsizetype open);

// The character of a byte in the Windows western code page, the one the templates are written in.
QChar fromCp1252(uchar byte);

// The character a token of the text stands for: a \u, \'hh (in the templates' code page), \emdash,
// \lquote, \bullet and the like, \\, \{, \}, \~ and \_. None for the others, among them the ends of
// lines, paragraphs and cells and the tabs, which each reader takes as it needs.
QChar characterOf(const QByteArray &document, const Token &t);

// Groups whose content the document does not show (font table, pictures, headers, field codes...),
// by the control word that opens them.
bool isHiddenDestination(QByteArrayView word);

// Groups of a header or a footer, of any pages, by the control word that opens them.
bool isHeaderOrFooter(QByteArrayView word);

} // namespace word::rtf
