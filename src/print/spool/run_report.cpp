/*
 * Gathers what one print run's report tells and turns it into one message and its icon. Outcomes
 * are kept per document in print order, and failures once each. Notes are merged by kind, document
 * and text, so that a shared note lists its pupils. Bookmarks lost are kept per template and
 * withheld flag for the NoPlace notes, along with the pupils not reached and the PDFs only saved.
 * text() joins failures, the missing list, notes, the not-reached line and saved paths in that
 * order, and icon() picks the severity from the same data.
 */
#include "print/spool/run_report.h"

#include "shared/values.h"

#include <QDir>
#include <QSet>
#include <algorithm>

namespace print {

namespace {

QString documentName(const QString &document)
{
    // An empty document name stands for the pages the program drew itself.
    return document.isEmpty() ? QStringLiteral("pagine composte dal programma") : document;
}

// The pupils a note is said of: one by name, several counted and named.
QString who(const QStringList &pupils)
{
    if (pupils.size() == 1)
        return pupils.first();
    // With pupils A and B this gives "2 alunni (A, B)".
    return QStringLiteral("%1 alunni (%2)").arg(pupils.size()).arg(pupils.join(QStringLiteral(", ")));
}

// "6 alunni su 25", "1 alunno su 25".
QString outOf(qsizetype n, qsizetype total, const char *one, const char *many)
{
    // n of 1 takes the singular word: outOf(1, 25, "alunno", "alunni") gives "1 alunno su 25".
    return QStringLiteral("%1 %2 su %3").arg(n).arg(QLatin1String(n == 1 ? one : many)).arg(total);
}

} // namespace

void RunReport::printed(const QString &pupil)
{
    m_outcomes.append({pupil, QString(), true});
}

void RunReport::notPrinted(const QString &pupil, const QString &document)
{
    m_outcomes.append({pupil, document, false});
}

void RunReport::failure(const QString &why)
{
    // Duplicate failures are dropped by exact text, keeping the order of first appearance.
    if (!m_failures.contains(why))
        m_failures.append(why);
}

void RunReport::add(Note::Kind kind, const QString &pupil, const QString &document, const QString &text)
{
    // The pupil is not part of the match, so the same note for several pupils becomes one note
    // that lists them all.
    auto it = std::find_if(m_notes.begin(), m_notes.end(), [&](const Note &n) {
        return n.kind == kind && n.document == document && n.text == text;
    });
    if (it == m_notes.end())
        it = m_notes.insert(m_notes.end(), {kind, document, text, {}});
    // An empty pupil still keeps the note, just with no name added.
    if (!pupil.isEmpty())
        it->pupils.append(pupil);
}

void RunReport::note(const QString &pupil, const QString &document, const QString &text)
{
    add(Note::Kind::Text, pupil, document, text);
}

void RunReport::longerThanSheet(const QString &pupil, int pages, const QString &document)
{
    add(Note::Kind::LongerThanSheet, pupil, document, QString::number(pages));
}

void RunReport::noPlace(const QString &pupil, const QString &document, const QStringList &bookmarks,
                        const QStringList &items, bool withheld)
{
    // The note's text holds only a flag ("w" for withheld), so printed and withheld losses of one
    // template stay separate notes. The details live in m_lost under the same document and flag.
    add(Note::Kind::NoPlace, QString(), document, withheld ? QStringLiteral("w") : QString());
    Lost &lost = m_lost[{document, withheld}];
    // Bookmarks are merged ignoring case, and the first spelling seen is kept.
    for (const QString &b : bookmarks)
        if (!lost.bookmarks.contains(b, Qt::CaseInsensitive))
            lost.bookmarks.append(b);
    // Pupils are grouped by the exact list of values they lost, so that pupils who lost the same
    // values are named together.
    auto group = std::find_if(lost.groups.begin(), lost.groups.end(), [&](const auto &g) { return g.first == items; });
    if (group == lost.groups.end())
        group = lost.groups.insert(lost.groups.end(), {items, {}});
    if (!pupil.isEmpty() && !group->second.contains(pupil))
        group->second.append(pupil);
}

void RunReport::notReached(const QStringList &pupils)
{
    m_notReached += pupils;
}

void RunReport::savedOnly(const QString &pdf)
{
    // Stored with native separators because these paths are shown to the user as they are.
    m_saved.append(QDir::toNativeSeparators(pdf));
}

bool RunReport::isEmpty() const
{
    // Outcomes that printed alone leave the report empty; any missing document makes it worth
    // telling.
    const bool missing = std::any_of(m_outcomes.begin(), m_outcomes.end(), [](const Outcome &o) { return !o.printed; });
    return !missing && m_failures.isEmpty() && m_notes.isEmpty() && m_saved.isEmpty() && m_notReached.isEmpty();
}

// The pupils (or, in a run that names none, the documents) that did not come out, for the teacher
// to print again; nothing when everything came out.
QString RunReport::missingText() const
{
    QStringList pupils;        // in print order
    QStringList incomplete;    // pupils with a document missing
    QList<QStringList> missing; // their documents, by pupil in `incomplete`
    QStringList unnamed;       // documents for nobody in particular that are missing
    qsizetype documents = 0;
    qsizetype printed = 0;
    for (const Outcome &o : m_outcomes) {
        ++documents;
        printed += o.printed ? 1 : 0;
        // Every pupil with any outcome counts toward the total, whether printed or not.
        if (!o.pupil.isEmpty() && !pupils.contains(o.pupil))
            pupils.append(o.pupil);
        if (o.printed)
            continue;
        // A missing document that belongs to no pupil is listed on its own line.
        if (o.pupil.isEmpty()) {
            unnamed.append(documentName(o.document));
            continue;
        }
        qsizetype at = incomplete.indexOf(o.pupil);
        if (at < 0) {
            incomplete.append(o.pupil);
            missing.append(QStringList());
            at = incomplete.size() - 1;
        }
        // A document missing twice for the same pupil is named once.
        if (!missing[at].contains(documentName(o.document)))
            missing[at].append(documentName(o.document));
    }
    if (incomplete.isEmpty() && unnamed.isEmpty())
        return QString();
    // Nothing printed at all gets one short line instead of a count.
    if (printed == 0)
        return QStringLiteral("Non è stato stampato nulla.");
    QStringList lines;
    // With 25 pupils of whom 6 lack a document, this reads "Stampati per intero: 19 alunni su
    // 25.".
    if (pupils.isEmpty())
        lines.append(QStringLiteral("Stampati: %1. Da stampare di nuovo:")
                         .arg(outOf(printed, documents, "documento", "documenti")));
    else
        lines.append(QStringLiteral("Stampati per intero: %1. Da stampare di nuovo:")
                         .arg(outOf(pupils.size() - incomplete.size(), pupils.size(), "alunno", "alunni")));
    for (qsizetype i = 0; i < incomplete.size(); ++i)
        lines.append(incomplete[i] + QStringLiteral(": ") + missing[i].join(QStringLiteral(", ")));
    lines += unnamed;
    return lines.join(QLatin1Char('\n'));
}

QString RunReport::noteText(const Note &note) const
{
    switch (note.kind) {
    case Note::Kind::LongerThanSheet:
        // For this kind, the note's text holds the number of pages.
        return QStringLiteral("La stampa %1occupa %2 pagine invece di 2: il modello %3 è più lungo del foglio, e le "
                              "pagine in più sono state stampate su un altro foglio. Accorciare il modello (meno righe, "
                              "caratteri più piccoli) perché stia sulle due facciate.")
            .arg(note.pupils.isEmpty() ? QString() : QStringLiteral("di %1 ").arg(who(note.pupils)), note.text,
                 note.document);
    case Note::Kind::NoPlace:
        return noPlaceText(note);
    case Note::Kind::Text:
        break;
    }
    // A plain text note is prefixed by its pupils and document, when it has them.
    QStringList about;
    if (!note.pupils.isEmpty())
        about.append(who(note.pupils));
    if (!note.document.isEmpty())
        about.append(note.document);
    return about.isEmpty() ? note.text : about.join(QStringLiteral(", ")) + QStringLiteral(": ") + note.text;
}

// The bookmarks a template lacks and what they would have printed, by the pupils who lost the same;
// for copies withheld, whose document did not print.
QString RunReport::noPlaceText(const Note &note) const
{
    // The withheld flag comes back from the note's text, as it was set in noPlace.
    const bool withheld = !note.text.isEmpty();
    const Lost lost = m_lost.value({note.document, withheld});
    QStringList runPupils;
    for (const Outcome &o : m_outcomes)
        if (!o.pupil.isEmpty() && !runPupils.contains(o.pupil))
            runPupils.append(o.pupil);
    QStringList named; // the pupils told of, in the order told
    for (const auto &[items, pupils] : lost.groups)
        named += pupils;
    // One loss shared by every pupil of the run needs no names.
    const bool byPupil = lost.groups.size() > 1
                         || (!named.isEmpty() && QSet<QString>(named.cbegin(), named.cend())
                                                     != QSet<QString>(runPupils.cbegin(), runPupils.cend()));
    QString what;
    if (byPupil) {
        QStringList lines;
        for (const auto &[items, pupils] : lost.groups)
            lines.append(QStringLiteral("%1: %2").arg(pupils.isEmpty() ? QStringLiteral("documenti di nessun alunno")
                                                                       : who(pupils),
                                                      items.join(QStringLiteral("; "))));
        what = QLatin1Char('\n') + lines.join(QStringLiteral(";\n")) + QStringLiteral(".\n");
    } else {
        // value(0) gives an empty group when there is none, which avoids reading past the end.
        what = QLatin1Char(' ') + lost.groups.value(0).first.join(QStringLiteral("; ")) + QStringLiteral(". ");
    }
    const bool one = lost.bookmarks.size() == 1;
    const QString marks = one ? QStringLiteral("manca il segnalibro %1").arg(lost.bookmarks.first())
                              : QStringLiteral("mancano i segnalibri %1").arg(Elenco(lost.bookmarks));
    const QString remedy = QStringLiteral("Rimettere %1 nel modello, oppure riprendere il modello dall'installazione del "
                                          "programma.")
                               .arg(one ? QStringLiteral("il segnalibro") : QStringLiteral("i segnalibri"));
    // Lost values of a printed copy: the rest of the document did come out.
    if (!withheld)
        return QStringLiteral("Nel modello %1 %2, e quello che vi andava non è stato stampato:%3Il resto è stato "
                              "stampato. %4")
            .arg(note.document, marks, what, remedy);
    // For withheld copies, the pupils are named at the end only when some were recorded.
    return QStringLiteral("Nel modello %1 %2, %3:%4I dati della classe sono completi, ma il modello non ha più "
                          "posto per questi valori: per questo il documento non è stato stampato%5. %6")
        .arg(note.document, marks, one ? QStringLiteral("che serve a stampare") : QStringLiteral("che servono a stampare"),
             what, named.isEmpty() ? QString() : QStringLiteral(" per %1").arg(who(named)), remedy);
}

QString RunReport::text() const
{
    // Failures come first, then what did not come out, then the notes.
    QStringList parts = m_failures;
    const QString missing = missingText();
    if (!missing.isEmpty())
        parts.append(missing);
    for (const Note &n : m_notes)
        parts.append(noteText(n));
    // A few by name; a whole class's rest from the first on, as the run would take it up again.
    if (m_notReached.size() > 3)
        parts.append(QStringLiteral("La stampa della classe si è fermata: gli altri %1 alunni della classe, da %2 in "
                                    "poi, non sono stati stampati.")
                         .arg(m_notReached.size())
                         .arg(m_notReached.first()));
    else if (!m_notReached.isEmpty())
        parts.append(QStringLiteral("La stampa della classe si è fermata: non è stato stampato nulla per %1.")
                         .arg(Elenco(m_notReached)));
    if (!m_saved.isEmpty())
        parts.append(QStringLiteral("Il documento è stato salvato in %1.").arg(m_saved.join(QStringLiteral(",\n"))));
    return parts.join(QLatin1Char('\n'));
}

ui::Icon RunReport::icon() const
{
    // Failures or missing documents are critical; notes or pupils not reached are a warning; only
    // saved paths give an information icon.
    if (!m_failures.isEmpty() || !missingText().isEmpty())
        return ui::Icon::Critical;
    return m_notes.isEmpty() && m_notReached.isEmpty() ? ui::Icon::Information : ui::Icon::Warning;
}

} // namespace print
