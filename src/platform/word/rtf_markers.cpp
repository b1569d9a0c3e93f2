#include "platform/word/rtf_markers.h"

#include "platform/word/rtf.h"
#include "platform/word/rtf_tokens.h"

#include <QList>

namespace word::rtf {

namespace {

// One character of the visible text and the bytes of the document that make it.
struct Carattere {
    QChar c;
    qsizetype inizio;
    qsizetype fine;
};

bool lettera(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

QList<Carattere> caratteri(const QByteArray &s)
{
    QList<Carattere> out;
    // Per group: hidden, and the fallback count of \u.
    struct Gruppo {
        bool nascosto;
        int uc;
    };
    QList<Gruppo> gruppi = {{false, 1}};
    int daSaltare = 0; // fallback characters still to pass over after a \u
    bool inizioGruppo = false;
    const auto aggiungi = [&](QChar c, qsizetype b, qsizetype e) {
        if (gruppi.last().nascosto)
            return;
        out.append({c, b, e});
    };
    // A fallback character after \u belongs to the character the \u made.
    const auto salta = [&](qsizetype e) {
        if (daSaltare <= 0)
            return false;
        --daSaltare;
        if (!gruppi.last().nascosto && !out.isEmpty())
            out.last().fine = e;
        return true;
    };
    for (const Token &t : tokenize(s)) {
        if (t.kind == Token::Open) {
            gruppi.append(gruppi.last());
            inizioGruppo = true;
            daSaltare = 0;
            continue;
        }
        const bool primo = inizioGruppo;
        inizioGruppo = false;
        switch (t.kind) {
        case Token::Open:
        case Token::Newline:
            break;
        case Token::Close:
            if (gruppi.size() > 1)
                gruppi.removeLast();
            daSaltare = 0;
            break;
        case Token::Word: {
            const QByteArrayView parola = t.word;
            if (primo && isHiddenDestination(parola))
                gruppi.last().nascosto = true;
            if (parola == "uc") {
                gruppi.last().uc = t.number;
            } else if (parola == "par" || parola == "line" || parola == "row" || parola == "sect"
                       || parola == "page") {
                aggiungi(QLatin1Char('\n'), t.begin, t.end);
            } else if (parola == "tab" || parola == "cell") {
                aggiungi(QLatin1Char('\t'), t.begin, t.end);
            } else if (const QChar c = characterOf(s, t); !c.isNull()) {
                aggiungi(c, t.begin, t.end);
                if (parola == "u")
                    daSaltare = gruppi.last().uc;
            }
            break;
        }
        case Token::Symbol:
            if (t.word == "*" && primo) {
                gruppi.last().nascosto = true;
            } else if (t.word == "'" && salta(t.end)) {
                // the fallback of a \u
            } else if (const QChar c = characterOf(s, t); !c.isNull()) {
                aggiungi(c, t.begin, t.end);
            }
            break;
        case Token::Text:
            for (qsizetype k = t.begin; k < t.end; ++k) {
                if (!salta(k + 1))
                    aggiungi(fromCp1252(uchar(s[k])), k, k + 1);
            }
            break;
        }
    }
    return out;
}

// The paragraph format that holds the byte `dove`: from the last \pard before it.
void allinea(QByteArray &s, qsizetype dove, Alignment a)
{
    static const QByteArray pard = "\\pard";
    qsizetype inizio = -1;
    for (qsizetype k = s.lastIndexOf(pard, dove); k >= 0; k = k > 0 ? s.lastIndexOf(pard, k - 1) : -1) {
        const qsizetype dopo = k + pard.size();
        if (dopo >= s.size() || !lettera(s[dopo])) {
            inizio = dopo;
            break;
        }
    }
    QByteArray parola;
    switch (a) {
    case Alignment::Left:
        parola = "\\ql";
        break;
    case Alignment::Center:
        parola = "\\qc";
        break;
    case Alignment::Right:
        parola = "\\qr";
        break;
    case Alignment::Justify:
        parola = "\\qj";
        break;
    case Alignment::Unchanged:
        return;
    }
    if (inizio < 0) {
        s.insert(dove, parola + ' ');
        return;
    }
    // The alignment words already given to the paragraph go, then the new one follows \pard.
    for (qsizetype k = dove - 1; k >= inizio; --k) {
        if (s[k] != '\\' || k + 3 > s.size() || s[k + 1] != 'q')
            continue;
        const char tipo = s[k + 2];
        if ((tipo == 'l' || tipo == 'c' || tipo == 'r' || tipo == 'j') && (k + 3 == s.size() || !lettera(s[k + 3]))) {
            qsizetype fine = k + 3;
            if (fine < s.size() && s[fine] == ' ')
                ++fine;
            s.remove(k, fine - k);
        }
    }
    s.insert(inizio, parola);
}

} // namespace

QString visibleText(const QByteArray &document)
{
    QString out;
    for (const Carattere &c : caratteri(document))
        out += c.c;
    return out;
}

bool replaceVisibleText(QByteArray &document, qsizetype position, qsizetype length, const QString &text,
                        Alignment alignment)
{
    const QList<Carattere> cc = caratteri(document);
    if (position < 0 || length < 1 || position + length > cc.size())
        return false;
    // Only the characters' own bytes go: the control words and groups between them stay, so the
    // document keeps its structure; the new text stands where the first character stood.
    for (qsizetype k = position + length - 1; k >= position; --k)
        document.remove(cc[k].inizio, cc[k].fine - cc[k].inizio);
    const qsizetype dove = cc[position].inizio;
    QByteArray testo = escape(text);
    // A control word written right before the text must not run into it.
    if (dove > 0 && !testo.isEmpty() && (lettera(testo[0]) || cifra(testo[0]) || testo[0] == ' ')) {
        qsizetype k = dove - 1;
        while (k >= 0 && (lettera(document[k]) || cifra(document[k]) || document[k] == '-'))
            --k;
        if (k >= 0 && document[k] == '\\' && k + 1 < dove && lettera(document[k + 1]))
            testo.prepend(' ');
    }
    document.insert(dove, testo);
    allinea(document, dove, alignment);
    return true;
}

} // namespace word::rtf
