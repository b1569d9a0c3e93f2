#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The tokens of an RTF document, for the engine's edits of it: each token knows where it stands in
// the document, so that an edit copies what it leaves alone byte for byte.
namespace word::rtf {

struct Token {
    enum Kind { Open, Close, Word, Symbol, Text, Newline };
    Kind kind;
    qsizetype begin;
    qsizetype end;
    QByteArrayView word = {};   // control word without backslash, or the symbol's character
    bool delimited = false;     // a control word that swallowed the blank after it
    QByteArrayView number = {}; // a control word's parameter, "" when it has none

    bool is(QByteArrayView w) const { return kind == Word && word == w; }
    int parameter() const { return number.toInt(); }
};

// The document's tokens. Their words view the document (or a literal), so that reading a document
// allocates only the list: a template is read again for every bookmark written into it.
std::vector<Token> tokenize(const QByteArray &document);

// Index of the token that closes the group opened at `open`; the last token when it is never closed.
qsizetype groupEnd(const std::vector<Token> &tokens, qsizetype open);

} // namespace word::rtf
