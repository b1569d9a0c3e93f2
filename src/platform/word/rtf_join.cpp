#include "platform/word/rtf_join.h"

#include "platform/word/rtf_tokens.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace word::rtf {

namespace {

bool among(QByteArrayView w, std::initializer_list<QByteArrayView> list)
{
    return std::find(list.begin(), list.end(), w) != list.end();
}

// What a control word is to a join.
enum WordKind : unsigned {
    PageWord = 1,        // the paper and margins of a document, which a part takes as its sections'
    OpeningWord = 2,     // words of the document's opening that say how to read it
    SettingWord = 4,     // settings of the whole document, which a joined document has once: its parts agree on them
    ViewWord = 8,        // settings that do not change the printed pages: files saved at another zoom still join
    FontWord = 16,       // numbers a font of the table
    ColourWord = 32,     // numbers a colour of the table
    StyleWord = 64,      // numbers a style of the sheet
    CountingWord = 128,  // counts through the whole document: lists, notes, section numbers
    BreakWord = 256,     // the kind of break a section starts with
    OpeningFontWord = 512, // a font of the opening, which goes by its entry, not its number
};

unsigned kindOf(QByteArrayView w)
{
    static const std::unordered_map<std::string_view, unsigned> kinds = [] {
        std::unordered_map<std::string_view, unsigned> k;
        const auto set = [&k](unsigned kind, std::initializer_list<std::string_view> words) {
            for (const std::string_view w : words)
                k[w] |= kind;
        };
        set(PageWord, {"paperw", "paperh", "margl", "margr", "margt", "margb", "gutter", "landscape"});
        set(OpeningWord, {"rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deff", "adeff", "deflang", "deflangfe",
                      "adeflang", "uc", "stshfdbch", "stshfloch", "stshfhich", "stshfbi"});
        set(OpeningFontWord, {"adeff", "stshfdbch", "stshfloch", "stshfhich", "stshfbi"});
        set(SettingWord,
            {"deftab", "hyphhotz", "hyphconsec", "hyphcaps", "hyphauto", "linestart", "fracwidth", "makebackup",
             "defformat", "psover", "doctemp", "windowcaption", "doctype", "ilfomacatclnup", "horzdoc", "dghspace",
             "dgvspace", "dghorigin", "dgvorigin", "dghshow", "dgvshow", "dgsnap", "dgmargin", "viewkind", "viewscale",
             "viewzk", "viewbksp", "viewnobound", "private", "fet", "pgnstart", "widowctrl", "twoonone", "bookfold",
             "bookfoldrev", "bookfoldsheets", "facingp", "margmirror", "gutterprl", "rtlgutter", "ogutter", "psz",
             "endnotes", "enddoc", "ftntj", "ftnbj", "aendnotes", "aenddoc", "aftnbj", "aftntj", "ftnstart",
             "aftnstart", "ftnrstpg", "ftnrestart", "ftnrstcont", "aftnrestart", "aftnrstcont", "ftnnar", "ftnnalc",
             "ftnnauc", "ftnnrlc", "ftnnruc", "ftnnchi", "ftnnchosung", "ftnncnum", "ftnndbnum", "ftnndbnumd",
             "ftnndbnumt", "ftnndbnumk", "ftnndbar", "ftnnganada", "ftnngbnum", "ftnngbnumd", "ftnngbnuml",
             "ftnngbnumk", "ftnnzodiac", "ftnnzodiacd", "ftnnzodiacl", "aftnnar", "aftnnalc", "aftnnauc", "aftnnrlc",
             "aftnnruc", "aftnnchi", "aftnnchosung", "aftnncnum", "aftnndbnum", "aftnndbnumd", "aftnndbnumt",
             "aftnndbnumk", "aftnndbar", "aftnnganada", "aftnngbnum", "aftnngbnumd", "aftnngbnuml", "aftnngbnumk",
             "aftnnzodiac", "aftnnzodiacd", "aftnnzodiacl", "revisions", "revprop", "revbar", "annotprot", "formprot",
             "formshade", "formdisp", "allprot", "readprot", "revprot", "printdata", "readonlyrecommended",
             "enforceprot", "protlevel", "stylelock", "stylelockenforced", "stylelockbackcomp", "stylelocktheme",
             "stylesortmethod", "autofmtoverride", "linkstyles", "notabind", "wraptrsp", "prcolbl", "noextrasprl",
             "nocolbal", "cvmme", "sprstsp", "sprsspbf", "otblrul", "transmf", "swpbdr", "brkfrm", "sprslnsp",
             "subfontbysize", "truncatefontheight", "truncex", "bdbfhdr", "dntblnsbdb", "expshrtn", "lytexcttp",
             "lytprtmet", "msmcap", "nolead", "nospaceforul", "noultrlspc", "noxlattoyen", "oldlinewrap", "sprsbsp",
             "sprstsm", "wpjst", "wpsp", "wptab", "splytwnine", "ftnlytwnine", "htmautsp", "useltbaln", "alntblind",
             "lytcalctblwd", "lyttblrtgr", "lnbrkrule", "bdrrlswsix", "oldas", "rempersonalinfo", "nogrowautofit",
             "nobrkwrptbl", "allowfieldendsel", "snaptogridincell", "wrppunct", "asianbrkrule", "newtblstyruls",
             "nojkernpunct", "jexpand", "jcompress", "utinl", "hwelev", "spltpgpar", "notcvasp", "notbrkcnstfrctbl",
             "notvatxbx", "krnprsnet", "cachedcolbal", "nouicompat", "noqfpromote", "lnongrid", "ApplyBrkRules",
             "relyonvml", "validatexml", "showplaceholdtext", "showxmlerrors", "ignoremixedcontent", "saveinvalidxml",
             "saveprevpict", "donotembedsysfont", "donotembedlingdata", "donotshowmarkup", "donotshowcomments",
             "donotshowinsdel", "donotshowprops", "trackmoves", "trackformatting", "themelang", "themelangfe",
             "themelangcs", "rsidroot", "vertdoc", "indrlsweleven", "nofeaturethrottle", "nolnhtadjtbl", "vern",
             "edmins", "nofpages", "nofwords", "nofchars", "nofcharsws"});
        set(ViewWord, {"viewkind", "viewscale", "viewzk", "viewbksp", "viewnobound", "rsidroot", "vern", "edmins",
                   "nofpages", "nofwords", "nofchars", "nofcharsws", "private"});
        set(FontWord, {"f", "af", "pnf"});
        set(ColourWord, {"cf", "cb", "chcbpat", "chcfpat", "cbpat", "cfpat", "highlight", "brdrcf", "clcbpat", "clcfpat",
                     "clcbpatraw", "clcfpatraw", "trcbpat", "trcfpat", "ulc", "tscellcbpat", "tscellcfpat", "pncf"});
        set(StyleWord, {"s", "cs", "ts", "ds", "yts", "sbasedon", "snext", "slink"});
        set(CountingWord, {"footnote", "ls", "pn", "pnlvlbody", "pnlvlblt", "pnlvlcont", "sectnum"});
        set(BreakWord, {"sbknone", "sbkcol", "sbkeven", "sbkodd"});
        return k;
    }();
    const auto found = kinds.find(std::string_view(w.data(), std::size_t(w.size())));
    return found == kinds.end() ? 0 : found->second;
}

// What a destination of the document's opening is to a join.
enum class Destination {
    None,     // not one: part of the text
    Fonts,
    Colours,
    Styles,
    Setting,  // formatting of the whole document: the parts must agree on it
    Dropped,  // nothing the pages show (information, themes, the lists' tables, ...)
};

Destination destination(QByteArrayView w)
{
    static const std::unordered_map<std::string_view, Destination> kinds = [] {
        std::unordered_map<std::string_view, Destination> k = {{"fonttbl", Destination::Fonts},
                                                               {"colortbl", Destination::Colours},
                                                               {"stylesheet", Destination::Styles}};
        for (const std::string_view w : {"defchp", "defpap", "background", "fchars", "lchars"})
            k[w] = Destination::Setting;
        for (const std::string_view w :
             {"listtable", "listoverridetable", "info", "generator", "rsidtbl", "xmlnstbl", "themedata",
              "colorschememapping", "latentstyles", "datastore", "mmathPr", "pgdsctbl", "userprops", "filetbl",
              "revtbl", "docvar", "wgrffmtfilter", "protusertbl", "nextfile", "template", "passwordhash", "ftnsep",
              "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn"})
            k[w] = Destination::Dropped;
        return k;
    }();
    const auto found = kinds.find(std::string_view(w.data(), std::size_t(w.size())));
    return found == kinds.end() ? Destination::None : found->second;
}

// Fields whose result does not depend on the rest of the document (the page number starts again
// with each part).
bool isSafeField(const QByteArray &instruction)
{
    const QByteArray name = instruction.trimmed().split(' ').value(0).toUpper();
    return among(name, {"PAGE", "DATE", "TIME", "CREATEDATE", "SAVEDATE", "PRINTDATE", "SYMBOL", "HYPERLINK",
                        "FORMTEXT", "FORMCHECKBOX", "FORMDROPDOWN", "MERGEFIELD", "INCLUDEPICTURE"});
}

bool isBlank(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\0'; });
}

QByteArray word(QByteArrayView name, int number)
{
    return '\\' + name.toByteArray() + QByteArray::number(number);
}

struct Font {
    int number;
    QByteArray text; // the entry without its number
};

struct Style {
    QByteArray type;  // s, cs, ts or ds
    int number;
    QByteArray name;
    QByteArray entry; // the whole entry, in the joined document's numbers once taken in
};

// The number after n; none after the largest integer, which a template may give an entry.
std::optional<int> after(int n)
{
    return n < std::numeric_limits<int>::max() ? std::optional<int>(n + 1) : std::nullopt;
}

// The number after the highest of a table's entries; `first` for an empty table.
template <class Entry> std::optional<int> nextNumber(const QList<Entry> &entries, int first)
{
    int n = first;
    for (const Entry &e : entries) {
        const std::optional<int> next = after(e.number);
        if (!next)
            return std::nullopt;
        n = qMax(n, *next);
    }
    return n;
}

// One document read for joining.
struct Part {
    QByteArray source;
    std::vector<Token> t;
    qsizetype close = 0; // the closing brace of the document
    qsizetype body = 0;  // where the text starts: what is before is the opening and its tables
    qsizetype fontTable = -1, colourTable = -1, styleSheet = -1;
    QList<Font> fonts;
    QList<QByteArray> colours;
    QList<Style> styles;
    QList<qsizetype> styleGroups; // the token where each style's entry opens
    int deff = -1;
    int uc = 1;
    QByteArrayList settings;
    int paperw = 12240, paperh = 15840; // what the office takes when the document does not say
    int margl = 1440, margr = 1440, margt = 1440, margb = 1440;
    int gutter = 0;
    bool landscape = false;
    bool alone = false; // cannot share a document with others
    bool startsWithTable = false;
    bool endsWithTable = false;
    QList<qsizetype> tableSections; // the \sect of each section after the first that starts with a table
    QSet<QByteArray> firstKinds; // headers and footers of its first section
    QSet<QByteArray> allKinds;

    QByteArrayView bytes(qsizetype from, qsizetype to) const // tokens [from, to]
    {
        return QByteArrayView(source.constData() + t[from].begin, t[to].end - t[from].begin);
    }
    // The destination a group names, "" when it names none.
    QByteArrayView groupName(qsizetype open) const
    {
        qsizetype i = open + 1;
        if (i < close && t[i].kind == Token::Symbol && t[i].word == "*")
            ++i;
        return i < close && t[i].kind == Token::Word ? t[i].word : QByteArrayView();
    }
    const Font *font(int number) const
    {
        for (const Font &f : fonts)
            if (f.number == number)
                return &f;
        return nullptr;
    }
    QByteArray fontText(int number) const
    {
        const Font *f = font(number);
        return f ? f->text : QByteArray();
    }
    const Style *style(QByteArrayView type, int number) const
    {
        for (const Style &s : styles)
            if (s.type == type && s.number == number)
                return &s;
        return nullptr;
    }
    bool hasStyleNumber(int number) const
    {
        return std::any_of(styles.begin(), styles.end(), [number](const Style &s) { return s.number == number; });
    }
};

QByteArray withoutLineEnds(QByteArray text)
{
    text.replace('\r', QByteArray()).replace('\n', QByteArray());
    return text.trimmed();
}

void readFonts(Part &p, qsizetype open, qsizetype close)
{
    for (qsizetype j = open + 2; j < close; ++j) {
        const Token &tok = p.t[j];
        if (tok.kind == Token::Open) {
            // {\fN\froman\fcharset0 Times New Roman;}
            const qsizetype end = groupEnd(p.t, j);
            int number = -1;
            QByteArray text;
            int depth = 0;
            for (qsizetype k = j + 1; k < end; ++k) {
                depth += p.t[k].kind == Token::Open ? 1 : p.t[k].kind == Token::Close ? -1 : 0;
                if (number < 0 && depth == 0 && p.t[k].is("f"))
                    number = p.t[k].number;
                else
                    text += p.bytes(k, k);
            }
            if (number >= 0 && !p.font(number))
                p.fonts.append({number, withoutLineEnds(text)});
            j = end;
        } else if (tok.is("f")) {
            // \fN\fswiss Helvetica; without a group of its own
            const int number = tok.number;
            QByteArray text;
            qsizetype k = j + 1;
            for (; k < close; ++k) {
                if (p.t[k].kind == Token::Text && p.bytes(k, k).contains(';')) {
                    const QByteArrayView last = p.bytes(k, k);
                    text += last.first(last.indexOf(';') + 1);
                    break;
                }
                if (p.t[k].kind == Token::Open) {
                    const qsizetype end = groupEnd(p.t, k);
                    text += p.bytes(k, end);
                    k = end;
                } else {
                    text += p.bytes(k, k);
                }
            }
            if (!p.font(number))
                p.fonts.append({number, withoutLineEnds(text)});
            j = k;
        }
    }
}

void readColours(Part &p, qsizetype open, qsizetype close)
{
    QByteArray entry;
    for (qsizetype j = open + 2; j < close; ++j) {
        const QByteArrayView bytes = p.bytes(j, j);
        if (p.t[j].kind != Token::Text) {
            entry += bytes;
            continue;
        }
        qsizetype from = 0;
        for (qsizetype semicolon = bytes.indexOf(';'); semicolon >= 0; semicolon = bytes.indexOf(';', from)) {
            p.colours.append(withoutLineEnds(entry + bytes.sliced(from, semicolon - from).toByteArray()));
            entry.clear();
            from = semicolon + 1;
        }
        entry += bytes.sliced(from);
    }
}

void readStyles(Part &p, qsizetype open, qsizetype close)
{
    for (qsizetype j = open + 2; j < close; ++j) {
        if (p.t[j].kind != Token::Open)
            continue;
        const qsizetype end = groupEnd(p.t, j);
        Style s{"s", 0, QByteArray(), p.bytes(j, end).toByteArray()};
        bool numbered = false;
        QByteArray text;
        int depth = 0;
        for (qsizetype k = j + 1; k < end; ++k) {
            const Token &tok = p.t[k];
            depth += tok.kind == Token::Open ? 1 : tok.kind == Token::Close ? -1 : 0;
            // A style that numbers its paragraphs counts through the document.
            if (tok.is("ls"))
                p.alone = true;
            if (depth != 0)
                continue;
            if (!numbered && tok.kind == Token::Word && among(tok.word, {"s", "cs", "ts", "ds"})) {
                s.type = tok.word.toByteArray();
                s.number = tok.number;
                numbered = true;
            } else if (tok.kind == Token::Text) {
                text += p.bytes(k, k);
            }
        }
        s.name = text.left(text.lastIndexOf(';')).trimmed();
        // One number for two styles: which one the text means is not for the join to guess.
        if (p.hasStyleNumber(s.number))
            p.alone = true;
        else {
            p.styles.append(s);
            p.styleGroups.append(j);
        }
        j = end;
    }
}

// Whether the document uses something that counts through the whole document, or names a font,
// colour or style its tables do not have (which the joined tables might).
void checkText(Part &p)
{
    const bool hasColourTable = p.colourTable >= 0;
    // Colour 0 stands for no colour (the automatic one, no highlight, no shading) by the empty entry
    // that opens the table; a table without it would have colour 0 renumbered to a colour.
    if (hasColourTable && !p.colours.isEmpty() && !p.colours.first().isEmpty())
        p.alone = true;
    for (qsizetype i = p.body; i < p.close && !p.alone; ++i) {
        const Token &tok = p.t[i];
        if (tok.kind == Token::Open && destination(p.groupName(i)) != Destination::None) {
            i = groupEnd(p.t, i);
            continue;
        }
        if (tok.kind == Token::Open && p.groupName(i) == "fldinst") {
            const qsizetype end = groupEnd(p.t, i);
            QByteArray instruction;
            for (qsizetype k = i + 1; k < end; ++k)
                if (p.t[k].kind == Token::Text)
                    instruction += p.bytes(k, k);
            p.alone = !isSafeField(instruction);
            i = end;
            continue;
        }
        if (tok.kind != Token::Word)
            continue;
        const unsigned kind = kindOf(tok.word);
        if (kind & CountingWord)
            p.alone = true;
        else if (kind & FontWord)
            p.alone = !p.font(tok.number);
        else if (kind & ColourWord)
            p.alone = tok.number != 0 && (!hasColourTable || tok.number >= p.colours.size());
        else if ((kind & StyleWord) && tok.is("s"))
            p.alone = tok.number != 0 && !p.style("s", tok.number);
        else if ((kind & StyleWord) && !tok.is("sbasedon") && !tok.is("snext") && !tok.is("slink"))
            p.alone = !p.hasStyleNumber(tok.number);
    }
}

// What a group of the text is to the flow of the pages.
enum class Flow {
    Inside, // its content is in the flow: read into it
    Object, // a picture or drawing, which stands in a line as a character does
    Aside,  // nothing in the flow: headers, footers, bookmarks, field codes, the document's tables
};

Flow flowOf(const Part &p, qsizetype open)
{
    const QByteArrayView name = p.groupName(open);
    if (among(name, {"pict", "shppict", "object", "shp", "do"}))
        return Flow::Object;
    const bool ignorable = p.t[open + 1].kind == Token::Symbol && p.t[open + 1].word == "*";
    if (ignorable || isHeaderOrFooter(name) || isHiddenDestination(name) || destination(name) != Destination::None)
        return Flow::Aside;
    return Flow::Inside;
}

// How the part's sections start and how it ends, as the office lays them out: whether a section's
// first paragraph is in a table, whether the last is. A part that ends in a row not finished or
// right after a section break would not end where it ends alone: it is refused, as is one whose
// sections after the first start with a table when the first does (the office runs those on, alone).
void readFlow(Part &p)
{
    qsizetype sect = -1;        // the \sect that started the section being read, -1 for the first
    int sectDepth = 0;          // the groups it stands in
    bool started = false;       // the section has shown something
    bool inTable = false;       // the paragraph is a table's
    bool rowOpen = false;       // what a table shows since its last row ended
    bool afterBreak = false;    // nothing since a section break
    int depth = 0;
    const auto show = [&](bool table) {
        if (!started) {
            started = true;
            if (table && sect < 0)
                p.startsWithTable = true;
            else if (table) {
                p.tableSections.append(sect);
                // Its paragraph goes where the \sect stands, which the join copies whole inside a group.
                p.alone = p.alone || sectDepth > 0;
            }
        }
        afterBreak = false;
        if (table) {
            rowOpen = true;
            return;
        }
        p.alone = p.alone || rowOpen;
        p.endsWithTable = false;
    };
    for (qsizetype i = p.body; i < p.close; ++i) {
        const Token &tok = p.t[i];
        switch (tok.kind) {
        case Token::Open:
            switch (flowOf(p, i)) {
            case Flow::Inside:
                ++depth;
                break;
            case Flow::Object:
                show(inTable);
                i = groupEnd(p.t, i);
                break;
            case Flow::Aside:
                i = groupEnd(p.t, i);
                break;
            }
            break;
        case Token::Close:
            --depth;
            break;
        case Token::Text:
            if (!isBlank(p.bytes(i, i)))
                show(inTable);
            break;
        case Token::Symbol:
            show(inTable);
            break;
        case Token::Newline:
            break;
        case Token::Word:
            if (tok.is("pard"))
                inTable = false;
            else if (tok.is("intbl"))
                inTable = true;
            else if (tok.is("itap"))
                inTable = tok.number > 0;
            else if (tok.is("cell") || tok.is("nestcell"))
                show(true);
            else if (tok.is("row")) {
                show(true);
                rowOpen = inTable = false;
                p.endsWithTable = true;
            } else if (tok.is("sect")) {
                p.alone = p.alone || rowOpen;
                p.endsWithTable = false;
                afterBreak = true;
                started = false;
                sect = i;
                sectDepth = depth;
            } else if (among(tok.word, {"par", "page", "line", "tab", "column", "chpgn", "chdate", "chtime"})
                       || !characterOf(p.source, tok).isNull()) {
                show(inTable);
            }
            break;
        }
    }
    if (rowOpen || afterBreak || (p.startsWithTable && !p.tableSections.isEmpty()))
        p.alone = true;
}

void readPage(Part &p, const Token &tok)
{
    const int value = tok.number;
    if (tok.is("paperw"))
        p.paperw = value;
    else if (tok.is("paperh"))
        p.paperh = value;
    else if (tok.is("margl"))
        p.margl = value;
    else if (tok.is("margr"))
        p.margr = value;
    else if (tok.is("margt"))
        p.margt = value;
    else if (tok.is("margb"))
        p.margb = value;
    else if (tok.is("gutter"))
        p.gutter = value;
    else if (tok.is("landscape"))
        p.landscape = true;
}

std::optional<Part> read(const QByteArray &document)
{
    Part p;
    p.source = document;
    p.t = tokenize(document);
    if (p.t.size() < 3 || p.t[0].kind != Token::Open || !p.t[1].is("rtf"))
        return std::nullopt;
    int depth = 0;
    for (const Token &tok : p.t)
        depth += tok.kind == Token::Open ? 1 : tok.kind == Token::Close ? -1 : 0;
    p.close = groupEnd(p.t, 0);
    if (depth != 0 || p.t[std::size_t(p.close)].kind != Token::Close)
        return std::nullopt;
    for (qsizetype i = p.close + 1; i < qsizetype(p.t.size()); ++i)
        if (p.t[i].kind != Token::Newline && (p.t[i].kind != Token::Text || !isBlank(p.bytes(i, i))))
            return std::nullopt;

    bool inText = false;
    int section = 0;
    const auto text = [&](qsizetype i) {
        if (!inText) {
            inText = true;
            p.body = i;
        }
    };
    for (qsizetype i = 2; i < p.close; ++i) {
        const Token &tok = p.t[i];
        switch (tok.kind) {
        case Token::Open: {
            const qsizetype end = groupEnd(p.t, i);
            const QByteArrayView name = p.groupName(i);
            const Destination kind = destination(name);
            // Tables after the text starts: the joined document would have them twice.
            if (inText && (kind == Destination::Fonts || kind == Destination::Colours || kind == Destination::Styles))
                p.alone = true;
            switch (kind) {
            case Destination::Fonts:
                p.fontTable = i;
                readFonts(p, i, end);
                break;
            case Destination::Colours:
                p.colourTable = i;
                readColours(p, i, end);
                break;
            case Destination::Styles:
                p.styleSheet = i;
                readStyles(p, i, end);
                break;
            case Destination::Setting:
                p.settings.append(withoutLineEnds(p.bytes(i, end).toByteArray()));
                break;
            case Destination::Dropped:
                break;
            case Destination::None:
                text(i);
                if (isHeaderOrFooter(name)) {
                    p.allKinds.insert(name.toByteArray());
                    if (section == 0)
                        p.firstKinds.insert(name.toByteArray());
                }
                break;
            }
            i = end;
            break;
        }
        case Token::Word: {
            const unsigned kind = kindOf(tok.word);
            if (kind & PageWord)
                readPage(p, tok);
            else if (kind & SettingWord) {
                if (!(kind & ViewWord))
                    p.settings.append(p.bytes(i, i).trimmed().toByteArray());
            } else if (!inText && (kind & OpeningWord)) {
                if (tok.is("deff"))
                    p.deff = tok.number;
                else if (tok.is("uc"))
                    p.uc = tok.number;
                else if (!tok.is("rtf") && !(kind & OpeningFontWord))
                    p.settings.append(p.bytes(i, i).trimmed().toByteArray()); // the fonts go by their entries
            } else {
                text(i);
                if (tok.is("sect"))
                    ++section;
            }
            break;
        }
        case Token::Text:
            if (!isBlank(p.bytes(i, i)))
                text(i);
            break;
        case Token::Symbol:
            text(i);
            break;
        case Token::Close:
        case Token::Newline:
            break;
        }
    }
    if (!inText)
        p.body = p.close;
    checkText(p);
    readFlow(p);
    return p;
}

// What the parts of one joined document must have in common.
QByteArray signature(const Part &p)
{
    QByteArrayList settings = p.settings;
    // Fonts named in the opening stand for the font, whatever its number.
    for (qsizetype i = 2; i < p.body; ++i) {
        const Token &tok = p.t[i];
        if (tok.kind == Token::Word && (kindOf(tok.word) & OpeningFontWord))
            settings.append(tok.word.toByteArray() + ':' + p.fontText(tok.number));
    }
    std::sort(settings.begin(), settings.end());
    return "font:" + p.fontText(p.deff) + "\nuc:" + QByteArray::number(p.uc) + '\n' + settings.join('\n');
}

// A part's numbers of fonts, colours and styles in the joined document.
struct Numbers {
    QHash<int, int> fonts;
    QHash<int, int> colours;
    QHash<int, int> styles;

    // The tokens [from, to] of the part in the joined document's numbers.
    QByteArray text(const Part &p, qsizetype from, qsizetype to) const
    {
        QByteArray out;
        for (qsizetype i = from; i <= to; ++i) {
            const Token &tok = p.t[i];
            const unsigned kind = tok.kind == Token::Word && tok.hasNumber ? kindOf(tok.word) : 0;
            const QHash<int, int> *map = kind & FontWord     ? &fonts
                                       : kind & ColourWord   ? &colours
                                       : kind & StyleWord    ? &styles
                                                             : nullptr;
            if (map)
                out += word(tok.word, map->value(tok.number, tok.number)) + (tok.delimited ? " " : "");
            else
                out += p.bytes(i, i);
        }
        return out;
    }
};

// Put before a section that starts with a table: in a document that starts with a table the office
// does not start a new page, nor take the section's paper, for a section that starts with one. A
// hidden paragraph takes no room on the page: the table stands where it stands alone.
constexpr char HiddenParagraph[] = "{\\pard\\plain\\v\\par}";

} // namespace

struct JoinedDocument::State {
    int parts = 0;
    Part first;
    QByteArray signature;
    QList<Font> fonts;
    QList<QByteArray> colours;
    QList<Style> styles;
    QSet<QByteArray> kinds; // headers and footers a part after the last could take over
    bool endsWithTable = false; // the last part
    QByteArray rest;        // the parts after the first

    const Style *style(QByteArrayView type, const QByteArray &name, int number = -1) const
    {
        for (const Style &s : styles)
            if (s.type == type && (number >= 0 ? s.number == number : s.name == name))
                return &s;
        return nullptr;
    }
};

JoinedDocument::JoinedDocument() : m(std::make_unique<State>()) {}

JoinedDocument::~JoinedDocument() = default;

int JoinedDocument::parts() const
{
    return m->parts;
}

bool JoinedDocument::add(const QByteArray &document, const QByteArray &mark)
{
    std::optional<Part> read = word::rtf::read(document);
    if (!read)
        return false;
    Part &p = *read;
    if (m->parts == 0) {
        m->first = p;
        m->signature = signature(p);
        m->fonts = p.fonts;
        m->colours = p.colours;
        m->styles = p.styles;
        m->kinds = p.allKinds;
        m->endsWithTable = p.endsWithTable;
        m->parts = 1;
        return true;
    }
    if (m->first.alone || p.alone || signature(p) != m->signature)
        return false;
    for (const QByteArray &kind : m->kinds)
        if (!p.firstKinds.contains(kind))
            return false;

    // Fonts and colours: the same entry keeps its number where it can, and is added where it is new.
    Numbers numbers;
    QList<Font> fonts = m->fonts;
    for (const Font &f : p.fonts) {
        int number = -1;
        for (const Font &g : fonts) {
            if (g.text == f.text && (number < 0 || g.number == f.number))
                number = g.number;
        }
        if (number < 0) {
            number = f.number;
            if (std::any_of(fonts.begin(), fonts.end(), [number](const Font &g) { return g.number == number; })) {
                const std::optional<int> next = nextNumber(fonts, 0);
                if (!next)
                    return false;
                number = *next;
            }
            fonts.append({number, f.text});
        }
        numbers.fonts.insert(f.number, number);
    }
    if (p.deff >= 0 && m->first.deff >= 0 && p.font(p.deff))
        numbers.fonts.insert(p.deff, m->first.deff);
    QList<QByteArray> colours = m->colours;
    // Without a table, colour 0 is the automatic one.
    const QList<QByteArray> own = p.colourTable >= 0 ? p.colours : QList<QByteArray>{QByteArray()};
    for (qsizetype k = 0; k < own.size(); ++k) {
        qsizetype at = colours.value(k, "?") == own[k] ? k : colours.indexOf(own[k]);
        if (at < 0) {
            at = colours.size();
            colours.append(own[k]);
        }
        numbers.colours.insert(int(k), int(at));
    }

    // Styles go by name: one of the same name must be the same style, and a new one gets a new number.
    std::optional<int> next = nextNumber(m->styles, 1);
    for (const Style &s : p.styles) {
        const Style *same = s.type == "s" && s.number == 0 ? m->style("s", QByteArray(), 0) : m->style(s.type, s.name);
        if (same) {
            numbers.styles.insert(s.number, same->number);
            continue;
        }
        if (!next)
            return false;
        numbers.styles.insert(s.number, *next);
        next = after(*next);
    }
    // The paragraphs without a style take the normal one, which must then be the same.
    if (bool(p.style("s", 0)) != bool(m->style("s", QByteArray(), 0)))
        return false;
    QList<Style> styles = m->styles;
    for (qsizetype k = 0; k < p.styles.size(); ++k) {
        Style s = p.styles[k];
        s.entry = numbers.text(p, p.styleGroups[k], groupEnd(p.t, p.styleGroups[k]));
        s.number = numbers.styles.value(s.number);
        const Style *same = nullptr;
        for (const Style &g : styles)
            same = g.type == s.type && g.number == s.number ? &g : same;
        if (same && withoutLineEnds(same->entry) != withoutLineEnds(s.entry))
            return false;
        if (!same)
            styles.append(s);
    }
    // The part: a new section of its own paper and margins, page numbers from 1, formatting from the
    // defaults, as it starts alone; the section breaks it starts with become a new page.
    QByteArray page = word("pgwsxn", p.paperw) + word("pghsxn", p.paperh) + word("marglsxn", p.margl)
                    + word("margrsxn", p.margr) + word("margtsxn", p.margt) + word("margbsxn", p.margb);
    if (p.gutter)
        page += word("guttersxn", p.gutter);
    if (p.landscape)
        page += "\\lndscpsxn";
    // A table that ends a part needs a paragraph after it to end its section, as small as can be:
    // alone, the office drops the empty paragraph it keeps after a table at the end.
    QByteArray text = m->endsWithTable ? "\\pard\\plain\\sl-1\\slmult0\\sb0\\sa0\\fs2\\par" : "";
    text += "\\sect\\sectd" + page + "\\pgnrestart\\pard\\plain" + word("uc", p.uc) + ' ';
    if (p.startsWithTable)
        text += HiddenParagraph;
    if (!mark.isEmpty())
        text += "{\\*\\bkmkstart " + mark + "}{\\*\\bkmkend " + mark + "}";
    bool firstSection = true;
    for (qsizetype i = p.body; i < p.close; ++i) {
        const Token &tok = p.t[i];
        if (tok.kind == Token::Open) {
            const qsizetype end = groupEnd(p.t, i);
            if (destination(p.groupName(i)) == Destination::None)
                text += numbers.text(p, i, end);
            i = end;
            continue;
        }
        if (tok.kind == Token::Word) {
            const unsigned kind = kindOf(tok.word);
            if ((kind & (PageWord | SettingWord)) || ((kind & OpeningWord) && !tok.is("uc")))
                continue;
            if (firstSection && (kind & BreakWord))
                continue;
            if (tok.is("sectd")) {
                text += "\\sectd" + page + (firstSection ? "\\pgnrestart" : "") + (tok.delimited ? " " : "");
                continue;
            }
            if (tok.is("sect"))
                firstSection = false;
        }
        text += numbers.text(p, i, i);
        if (p.tableSections.contains(i))
            text += HiddenParagraph;
    }

    m->fonts = fonts;
    m->colours = colours;
    m->styles = styles;
    m->kinds = p.allKinds;
    m->endsWithTable = p.endsWithTable;
    m->rest += text;
    ++m->parts;
    return true;
}

QByteArray JoinedDocument::document() const
{
    const Part &f = m->first;
    if (m->parts <= 1)
        return f.source;
    QByteArray tables = "{\\fonttbl";
    for (const Font &font : m->fonts)
        tables += "{" + word("f", font.number) + ' ' + font.text + '}';
    tables += '}';
    if (!m->colours.isEmpty()) {
        tables += "{\\colortbl";
        for (const QByteArray &c : m->colours)
            tables += c + ';';
        tables += '}';
    }
    if (!m->styles.isEmpty()) {
        tables += "{\\stylesheet";
        for (const Style &s : m->styles)
            tables += s.entry;
        tables += '}';
    }
    // The first part's opening with the joined tables in place of its own, where its own stood.
    const qsizetype firstTable = std::min({f.fontTable < 0 ? f.body : f.fontTable,
                                           f.colourTable < 0 ? f.body : f.colourTable,
                                           f.styleSheet < 0 ? f.body : f.styleSheet});
    QByteArray out = "{";
    for (qsizetype i = 1; i < f.body; ++i) {
        if (i == firstTable)
            out += tables;
        if (i == f.fontTable || i == f.colourTable || i == f.styleSheet) {
            i = groupEnd(f.t, i);
            continue;
        }
        out += f.bytes(i, i);
    }
    if (firstTable == f.body)
        out += tables;
    if (f.body < f.close)
        out += f.source.mid(f.t[f.body].begin, f.t[f.close].begin - f.t[f.body].begin);
    return out + m->rest + '}';
}

} // namespace word::rtf
