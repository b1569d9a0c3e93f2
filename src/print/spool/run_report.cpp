#include "print/spool/run_report.h"

#include <QDir>
#include <algorithm>

namespace print {

namespace {

QString documentName(const QString &document)
{
    return document.isEmpty() ? QStringLiteral("pagine composte dal programma") : document;
}

// "6 alunni su 25", "1 alunno su 25".
QString outOf(qsizetype n, qsizetype total, const char *one, const char *many)
{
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
    if (!m_failures.contains(why))
        m_failures.append(why);
}

void RunReport::note(const QString &pupil, const QString &document, const QString &text)
{
    QStringList about;
    if (!pupil.isEmpty())
        about.append(pupil);
    if (!document.isEmpty())
        about.append(document);
    m_notes.append(about.isEmpty() ? text : about.join(QStringLiteral(", ")) + QStringLiteral(": ") + text);
}

void RunReport::savedOnly(const QString &pdf)
{
    m_saved.append(QDir::toNativeSeparators(pdf));
}

bool RunReport::isEmpty() const
{
    const bool missing = std::any_of(m_outcomes.begin(), m_outcomes.end(), [](const Outcome &o) { return !o.printed; });
    return !missing && m_failures.isEmpty() && m_notes.isEmpty() && m_saved.isEmpty();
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
        if (!o.pupil.isEmpty() && !pupils.contains(o.pupil))
            pupils.append(o.pupil);
        if (o.printed)
            continue;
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
        if (!missing[at].contains(documentName(o.document)))
            missing[at].append(documentName(o.document));
    }
    if (incomplete.isEmpty() && unnamed.isEmpty())
        return QString();
    if (printed == 0)
        return QStringLiteral("Non è stato stampato nulla.");
    QStringList lines;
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

QString RunReport::text() const
{
    QStringList parts = m_failures;
    const QString missing = missingText();
    if (!missing.isEmpty())
        parts.append(missing);
    parts += m_notes;
    if (!m_saved.isEmpty())
        parts.append(QStringLiteral("Il documento è stato salvato in %1.").arg(m_saved.join(QStringLiteral(",\n"))));
    return parts.join(QLatin1Char('\n'));
}

ui::Icon RunReport::icon() const
{
    if (!m_failures.isEmpty() || !missingText().isEmpty())
        return ui::Icon::Critical;
    return m_notes.isEmpty() ? ui::Icon::Information : ui::Icon::Warning;
}

} // namespace print
