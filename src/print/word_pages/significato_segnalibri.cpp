#include "print/word_pages/significato_segnalibri.h"

#include "platform/word/document.h"
#include "platform/word/rtf_context.h"
#include "platform/word/shipped_templates.h"
#include "shared/values.h"

#include <QCollator>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

namespace print {

namespace {

using word::rtf::BookmarkContext;
using word::rtf::Line;
using word::rtf::Piece;

bool iniziaCon(const QString &modello, const char *prefisso)
{
    return modello.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive);
}

// The report card's templates of trimesters: their grade rows have three term cells, their back
// page three judgements.
bool trimestri(const QString &modello)
{
    return modello.contains(QLatin1String("T1e2e3"), Qt::CaseInsensitive) || iniziaCon(modello, "Pag1423_T")
           || iniziaCon(modello, "Pag4T") || iniziaCon(modello, "Pag1e4T")
           || modello.contains(QLatin1String("_T23"), Qt::CaseInsensitive);
}

QString periodo(const QString &modello, int n)
{
    return QStringLiteral("%1° %2").arg(n).arg(trimestri(modello) ? QStringLiteral("trimestre") : QStringLiteral("quadrimestre"));
}

// The cover and the closing of the report card (the A3 outer side's right half).
const QHash<QString, QString> &Copertina()
{
    static const QHash<QString, QString> voci = {
        {QStringLiteral("a1"), QStringLiteral("il titolo della scuola")},
        {QStringLiteral("a2"), QStringLiteral("il nome della scuola")},
        {QStringLiteral("a20"), QStringLiteral("il grado della scuola")},
        {QStringLiteral("a3"), QStringLiteral("l'indirizzo della scuola")},
        {QStringLiteral("a4"), QStringLiteral("«dell'alunno» o «dell'alunna»")},
        {QStringLiteral("a5"), QStringLiteral("l'anno scolastico")},
        {QStringLiteral("a6"), QStringLiteral("il nome dell'alunno")},
        {QStringLiteral("a7"), QStringLiteral("la desinenza di «nato»")},
        {QStringLiteral("a8"), QStringLiteral("il luogo di nascita")},
        {QStringLiteral("a9"), QStringLiteral("la data di nascita")},
        {QStringLiteral("a10"), QStringLiteral("la desinenza di «iscritto»")},
        {QStringLiteral("a11"), QStringLiteral("la classe")},
        {QStringLiteral("a12"), QStringLiteral("la sezione")},
        {QStringLiteral("a13"), QStringLiteral("la frase dell'ammissione")},
        {QStringLiteral("a15"), QStringLiteral("la città della scuola")},
        {QStringLiteral("a16"), QStringLiteral("la data di fine anno")},
        {QStringLiteral("a17"), QStringLiteral("il nome del dirigente scolastico")},
        {QStringLiteral("a18"), QStringLiteral("la frase della frequenza")},
    };
    return voci;
}


// What a bookmark of the report card prints: a grade row's subject (`gruppo`) and which of its cells
// (`cosa`), a term's judgement, an item of the cover. Empty for the other documents.
struct SignificatoSegnalibro {
    QString gruppo;
    QString cosa;
};

SignificatoSegnalibro Significato(const QString &modello, const QString &segnalibro,
                                  const QHash<QString, QString> &valori)
{
    const bool scheda = iniziaCon(modello, "Pag");
    if (!scheda)
        return {};
    static const QRegularExpression cella(QStringLiteral("^([BC])(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression giudizio(QStringLiteral("^D(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const bool griglia = iniziaCon(modello, "Pag2") || iniziaCon(modello, "Pag3") || iniziaCon(modello, "Pag1423_");
    if (const QRegularExpressionMatch m = cella.match(segnalibro); griglia && m.hasMatch()) {
        // A row: the subject, its objectives, then a cell for each term.
        const int celle = trimestri(modello) ? 5 : 4;
        const int n = m.captured(2).toInt() - 1;
        const int riga = n / celle;
        const QString lettera = m.captured(1).toUpper();
        QString materia = valori.value(QStringLiteral("%1%2").arg(lettera.toLower()).arg(riga * celle + 1)).simplified();
        if (materia.isEmpty())
            materia = QStringLiteral("la riga %1 di pag. %2").arg(riga + 1).arg(lettera == QLatin1String("B") ? 2 : 3);
        switch (n % celle) {
        case 0:
            return {materia, QStringLiteral("il nome della disciplina")};
        case 1:
            return {materia, QStringLiteral("gli obiettivi")};
        default:
            return {materia, QStringLiteral("il voto del %1").arg(periodo(modello, n % celle - 1))};
        }
    }
    const bool retro = iniziaCon(modello, "Pag4") || iniziaCon(modello, "Pag1e4") || iniziaCon(modello, "Pag1423_");
    if (const QRegularExpressionMatch m = giudizio.match(segnalibro); retro && m.hasMatch()) {
        const int n = m.captured(1).toInt();
        const QString cosa = n % 2 ? QStringLiteral("il giudizio globale del %1")
                                   : QStringLiteral("il luogo e la data del giudizio del %1");
        return {QString(), cosa.arg(periodo(modello, (n + 1) / 2))};
    }
    if (iniziaCon(modello, "Pag1"))
        return {QString(), Copertina().value(segnalibro.toLower())};
    return {};
}


bool conLettere(const QString &testo)
{
    return std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isLetter(); });
}

bool perso(const Piece &p, const QSet<QString> &persi)
{
    return !p.bookmark.isEmpty() && persi.contains(p.bookmark.toLower());
}

// A text as the page shows it to the school: a run of dots or underscores to fill in by hand is "…".
QString leggibile(const QString &testo)
{
    static const QRegularExpression puntini(QStringLiteral("[._…]{3,}"));
    QString t = testo;
    return t.replace(puntini, QStringLiteral("…")).simplified();
}

// The line as the shipped template shows it.
QString mostrata(const Line &riga)
{
    QString t;
    for (const Piece &p : riga)
        t += p.text;
    return leggibile(t);
}

// The line as the copy would have printed it: each bookmark's value where one was written, else its
// text in the template.
QString stampata(const Line &riga, const QHash<QString, QString> &valori)
{
    QString t;
    QSet<QString> scritti;
    for (const Piece &p : riga) {
        const QString chiave = p.bookmark.toLower();
        if (p.bookmark.isEmpty() || !valori.contains(chiave))
            t += p.text;
        else if (!scritti.contains(chiave))
            t += valori.value(chiave);
        scritti.insert(chiave);
    }
    return leggibile(t);
}

bool confine(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(';') || c == QLatin1Char(',');
}

// Of a long line, the clause that holds what was lost: from the punctuation of the line's own text
// before the first piece lost to the one after the last.
Line clausola(const Line &riga, const QSet<QString> &persi)
{
    constexpr qsizetype Lunga = 80;
    if (mostrata(riga).size() <= Lunga)
        return riga;
    qsizetype primo = -1;
    qsizetype ultimo = -1;
    for (qsizetype k = 0; k < riga.size(); ++k)
        if (perso(riga[k], persi)) {
            primo = primo < 0 ? k : primo;
            ultimo = k;
        }
    if (primo < 0)
        return riga;
    Line parte = riga.mid(primo, ultimo - primo + 1);
    for (qsizetype k = primo - 1; k >= 0; --k) {
        Piece p = riga[k];
        if (p.bookmark.isEmpty()) {
            const qsizetype dove = std::find_if(p.text.crbegin(), p.text.crend(), confine) - p.text.crbegin();
            if (dove < p.text.size()) {
                parte.prepend({p.text.right(dove), QString()});
                break;
            }
        }
        parte.prepend(p);
    }
    for (qsizetype k = ultimo + 1; k < riga.size(); ++k) {
        const Piece &p = riga[k];
        if (p.bookmark.isEmpty()) {
            const qsizetype dove = std::find_if(p.text.cbegin(), p.text.cend(), confine) - p.text.cbegin();
            if (dove < p.text.size()) {
                parte.append({p.text.left(dove), QString()});
                break;
            }
        }
        parte.append(p);
    }
    return parte;
}

// A heading as short as the words that introduce what follows it: the last clause of a long one.
QString titolo(const Line &riga)
{
    QString t = mostrata(riga);
    if (t.size() > 40) {
        const qsizetype dove = std::find_if(t.crbegin(), t.crend(), confine) - t.crbegin();
        t = word::firstWords(t.right(dove));
    }
    return t;
}

QString tra(const QString &testo)
{
    return QStringLiteral("«%1»").arg(testo);
}

bool conPerso(const Line &cella, const QSet<QString> &persi)
{
    return std::any_of(cella.cbegin(), cella.cend(), [&](const Piece &p) { return perso(p, persi); });
}

// A table row: its label (the text of its first cell; else, where that cell printed, what it printed,
// such as the subject; else its number), and each cell that lost a value, under its column's heading.
QString vocePerRiga(const BookmarkContext &c, const QSet<QString> &persi, const QHash<QString, QString> &valori)
{
    QString etichetta;
    const Line &prima = c.cells.first();
    if (conLettere(word::rtf::ownText(prima)))
        etichetta = mostrata(prima);
    else if (const QString valore = stampata(prima, valori); !conPerso(prima, persi) && conLettere(valore))
        etichetta = QStringLiteral("la riga di %1").arg(word::firstWords(valore));
    else if (c.row > 0)
        etichetta = QStringLiteral("la riga %1").arg(c.row);
    QStringList celle;
    for (qsizetype k = 0; k < c.cells.size(); ++k) {
        const Line &cella = c.cells[k];
        if (!conPerso(cella, persi))
            continue;
        QString testo;
        if (conLettere(word::rtf::ownText(cella))) {
            testo = stampata(cella, valori);
        } else {
            QStringList persiQui;
            for (const Piece &p : cella)
                if (perso(p, persi) && !persiQui.contains(valori.value(p.bookmark.toLower())))
                    persiQui << valori.value(p.bookmark.toLower()).simplified();
            testo = persiQui.join(QLatin1Char(' '));
        }
        const QString sopra = k < c.headings.size() ? titolo(c.headings[k]) : QString();
        celle << (sopra.isEmpty() ? tra(word::firstWords(testo)) : sopra + QLatin1Char(' ') + tra(word::firstWords(testo)));
    }
    if (celle.isEmpty())
        return etichetta;
    const QString elenco = celle.join(QStringLiteral(", "));
    return etichetta.isEmpty() ? elenco : QStringLiteral("%1 (%2)").arg(etichetta, elenco);
}

// A line of text: its own words and what it would have read; a line of values alone, under the
// heading above it.
QString vocePerLinea(const BookmarkContext &c, const QSet<QString> &persi, const QHash<QString, QString> &valori)
{
    const Line &riga = c.cells.first();
    if (conLettere(word::rtf::ownText(riga))) {
        const Line parte = clausola(riga, persi);
        return QStringLiteral("la riga %1 (%2)").arg(tra(mostrata(parte)), tra(stampata(parte, valori)));
    }
    const QString valore = tra(word::firstWords(stampata(riga, valori)));
    QStringList sopra;
    for (const Line &l : c.above)
        sopra.prepend(titolo(l));
    return sopra.isEmpty() ? valore : sopra.join(QStringLiteral(", ")) + QLatin1Char(' ') + valore;
}

// Where each bookmark of the shipped template stands, read once a template.
const QHash<QString, BookmarkContext> &contesti(const QString &modello)
{
    static QHash<QString, QHash<QString, BookmarkContext>> letti;
    const QString chiave = modello.toLower();
    auto it = letti.find(chiave);
    if (it == letti.end())
        it = letti.insert(chiave, word::rtf::bookmarkContexts(word::shippedTemplate(modello)));
    return *it;
}

} // namespace

ValoriSenzaPosto DescriviSenzaPosto(const QString &modello, const QList<QPair<QString, QString>> &mancanti,
                                    const QList<QPair<QString, QString>> &scritti)
{
    QHash<QString, QString> valori;
    for (const auto &[segnalibro, testo] : scritti + mancanti)
        valori.insert(segnalibro.toLower(), testo);
    QCollator ordine;
    ordine.setNumericMode(true);

    // The report card's cells of one subject together, under its name, in the order of the names.
    QList<std::pair<QString, SignificatoSegnalibro>> scheda;
    // The others by the row or line they stand in; those of a header or a footer, which the page
    // does not place, alone.
    std::map<int, QStringList> perLinea;
    QStringList fuori;
    QSet<QString> persi;
    const QHash<QString, BookmarkContext> &dove = contesti(modello);
    for (const auto &[segnalibro, testo] : mancanti) {
        // A bookmark the shipped template has not either is one the program writes on chance.
        if (!word::shippedTemplateHas(modello, segnalibro) || persi.contains(segnalibro.toLower()))
            continue;
        persi.insert(segnalibro.toLower());
        if (const SignificatoSegnalibro s = Significato(modello, segnalibro, valori); !s.cosa.isEmpty())
            scheda.append({segnalibro, s});
        else if (const auto c = dove.find(segnalibro.toLower()); c != dove.end())
            perLinea[c->line].append(segnalibro);
        else
            fuori.append(segnalibro);
    }
    std::stable_sort(scheda.begin(), scheda.end(),
                     [&](const auto &a, const auto &b) { return ordine.compare(a.first, b.first) < 0; });

    ValoriSenzaPosto out;
    QHash<QString, qsizetype> gruppoIn;
    QHash<QString, QStringList> gruppi;
    for (const auto &[segnalibro, s] : scheda) {
        out.segnalibri << segnalibro;
        if (s.gruppo.isEmpty()) {
            out.voci << s.cosa;
            continue;
        }
        if (!gruppoIn.contains(s.gruppo)) {
            gruppoIn.insert(s.gruppo, out.voci.size());
            out.voci << QString();
        }
        gruppi[s.gruppo] << s.cosa;
    }
    for (auto it = gruppoIn.cbegin(); it != gruppoIn.cend(); ++it)
        out.voci[it.value()] = QStringLiteral("%1 (%2)").arg(it.key(), Elenco(gruppi.value(it.key())));

    for (const auto &[linea, segnalibri] : perLinea) {
        const BookmarkContext c = dove.value(segnalibri.first().toLower());
        // In the order they stand in the row or line.
        QHash<QString, qsizetype> posto;
        for (const Line &cella : c.cells)
            for (const Piece &p : cella)
                if (!p.bookmark.isEmpty() && !posto.contains(p.bookmark.toLower()))
                    posto.insert(p.bookmark.toLower(), posto.size());
        QStringList inOrdine = segnalibri;
        std::stable_sort(inOrdine.begin(), inOrdine.end(), [&](const QString &a, const QString &b) {
            return posto.value(a.toLower(), posto.size()) < posto.value(b.toLower(), posto.size());
        });
        out.segnalibri += inOrdine;
        out.voci << (c.cells.size() > 1 ? vocePerRiga(c, persi, valori) : vocePerLinea(c, persi, valori));
    }
    for (const QString &segnalibro : fuori) {
        out.segnalibri << segnalibro;
        out.voci << tra(word::firstWords(valori.value(segnalibro.toLower())));
    }
    return out;
}

} // namespace print
