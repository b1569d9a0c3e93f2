/*
 * Fills RTF templates with values and hands the copies to a sink. Application::open finds a
 * template in the data folder whatever the letter case of its name, checks that it starts as RTF,
 * and wraps it in a Document. setBookmark turns each value into text, writes it into the RTF, and
 * records texts with no bookmark, bookmarks filled only in part, and the last text written to each
 * bookmark. printOut then gives the sink the copy followed by notes built from those records;
 * withhold reports the copy as not printed instead.
 */
#include "platform/word/document.h"

#include "platform/ui/dialogs.h"
#include "platform/word/fixed_box.h"
#include "platform/word/rtf.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace word {

void DocumentSink::templateFailed(const QString &, const QString &message)
{
    // Shows the caller's message as it is, in a critical box, at once.
    ui::MsgBox(message, ui::Buttons::Ok, ui::Icon::Critical);
}

void DocumentSink::note(const QString &templateName, const QString &text)
{
    ui::MsgBox(templateName + QStringLiteral(": ") + text, ui::Buttons::Ok, ui::Icon::Warning);
}

// Ignores the values by default; a sink that reports them overrides this.
void DocumentSink::valuesWithoutPlace(const QString &, const QList<QPair<QString, QString>> &,
                                      const QList<QPair<QString, QString>> &)
{
}

void DocumentSink::withheld(const QString &templateName, const QList<QPair<QString, QString>> &,
                            const QList<QPair<QString, QString>> &)
{
    // Reuses DocumentWithheld's message, so the box says what that exception says.
    ui::MsgBox(DocumentWithheld(templateName).message(), ui::Buttons::Ok, ui::Icon::Critical);
}

DocumentWithheld::DocumentWithheld(const QString &templateName)
    : WordError(err::NoSuchBookmark,
                QStringLiteral("Il modello %1 non ha più il posto di un valore da stampare: il documento non è "
                               "stato stampato.")
                    .arg(templateName))
{
}

QString firstWords(const QString &text)
{
    // Enough words to tell one text of the document from another.
    constexpr qsizetype Shown = 40;
    // simplified() first collapses line breaks and runs of blanks into single spaces, so the limit
    // counts visible characters.
    QString start = text.simplified();
    if (start.size() > Shown) {
        // Cuts at the last space at or before position 40, so no word is split. If the nearest
        // such space is at 37, the text keeps 37 characters plus "…". With no space after the
        // first character, it cuts at 40.
        const qsizetype blank = start.lastIndexOf(QLatin1Char(' '), Shown);
        start = start.left(blank > 0 ? blank : Shown) + QChar(0x2026);
    }
    return start;
}

QString textCutNote(const QString &text)
{
    return QStringLiteral("il testo «%1» non entra nel suo riquadro: accorcialo e stampa di nuovo.").arg(firstWords(text));
}

namespace {

// Whether a text prints something a reader would miss: a letter or a figure, not only blanks or
// marks such as "-" or "*".
bool showsSomething(const QString &text)
{
    // "- -" or "***" give false; "3" gives true.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// What the user is told of a bookmark filled otherwise than whole; %1 is its name.
QString faultNote(rtf::Filled filled)
{
    // Unseen and Once have their own wording. Any other partial result gets the text about a
    // bookmark that ends inside a field, a note or a text box.
    switch (filled) {
    case rtf::Filled::Unseen:
        return QStringLiteral("il segnalibro «%1» è in un testo nascosto o in una parte del modello che non si "
                              "stampa: il valore non si vede; correggi il segnalibro nel modello e stampa di nuovo.");
    case rtf::Filled::Once:
        return QStringLiteral("il segnalibro «%1» è ripetuto nello stesso punto del modello, con in mezzo solo testo "
                              "nascosto o parti che non si stampano: il valore è scritto una volta sola; se deve "
                              "comparire più volte, correggi il segnalibro nel modello e stampa di nuovo.");
    default:
        return QStringLiteral("il segnalibro «%1» finisce dentro un campo, una nota o una casella di testo, che non si "
                              "possono dividere: il valore è scritto prima e il loro testo è rimasto; correggi il "
                              "segnalibro nel modello e stampa di nuovo.");
    }
}

} // namespace

QString valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time at midnight prints as its date alone.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale italian(QLocale::Italian, QLocale::Italy);
        italian.setNumberOptions(QLocale::OmitGroupSeparator);
        // 'g' with 15 significant digits and no grouping: 1234.5 gives "1234,5", and 0.1 gives
        // "0,1" without the binary expansion's trailing digits.
        return italian.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    default:
        // Strings, integers and every other type are converted by QVariant.
        return value.toString();
    }
}

// m_places reads m_rtf after it has been moved in, which holds because m_rtf is declared before
// m_places.
Document::Document(const QString &name, QByteArray rtf) : m_name(name), m_rtf(std::move(rtf)), m_places(m_rtf) {}

void Document::checkOpen() const
{
    if (!m_open)
        throw WordError(err::DocumentClosed, QStringLiteral("Il documento %1 è chiuso.").arg(m_name));
}

bool Document::setBookmark(const QString &bookmark, const QVariant &value)
{
    checkOpen();
    // Checked before anything is written, so a null value leaves the copy unchanged.
    if (value.isNull())
        throw WordError(err::InvalidUseOfNull,
                        QStringLiteral("Manca il valore per il segnalibro %1.").arg(bookmark));
    const QString text = valueText(value);
    // Writes into m_rtf in place, using the places recorded from the template as opened.
    const rtf::Filled filled = rtf::replaceBookmarkText(m_rtf, bookmark, text, &m_places);
    if (filled == rtf::Filled::No) {
        // The copy prints as the shipped template would: a school may take out a row it never fills.
        if (!showsSomething(text))
            return false;
        m_missing.append({bookmark, text});
        throw WordError(err::NoSuchBookmark,
                        QStringLiteral("Il modello %1 non contiene il segnalibro %2.").arg(m_name, bookmark));
    }
    // A bookmark is noted at most once per document, whatever its letter case, however often it is
    // written.
    const bool named = std::any_of(m_faults.cbegin(), m_faults.cend(), [&](const auto &fault) {
        return fault.first.compare(bookmark, Qt::CaseInsensitive) == 0;
    });
    if (filled != rtf::Filled::Whole && !named)
        m_faults.append({bookmark, filled});
    // Writing a bookmark again replaces its recorded text (case ignored), so m_written holds the
    // last text for each bookmark, in the order bookmarks were first written.
    for (auto &written : m_written)
        if (written.first.compare(bookmark, Qt::CaseInsensitive) == 0) {
            written.second = text;
            return true;
        }
    m_written.append({bookmark, text});
    return true;
}

// The longest text written into each box that it does not fit, in the document's order.
QStringList Document::textsCut() const
{
    QStringList out;
    // With nothing written, the RTF is not searched for boxes at all.
    if (m_written.isEmpty())
        return out;
    // Each fixed box is represented by the longest text written to any of its bookmarks. The box
    // is reported when the height its filled content takes exceeds the box's height.
    for (const FixedBox &box : fixedBoxes(m_rtf)) {
        QString longest;
        for (const auto &[bookmark, text] : m_written)
            if (box.bookmarks.contains(bookmark, Qt::CaseInsensitive) && text.size() > longest.size())
                longest = text;
        if (!longest.isEmpty() && textHeight(box) > box.height)
            out.append(longest);
    }
    return out;
}

void Document::printOut(DocumentSink &sink)
{
    checkOpen();
    // The copy goes first, then the values with no place, the partial fills and the cut texts, so
    // each note follows its document.
    sink.addDocument(m_rtf, m_name);
    if (!m_missing.isEmpty())
        sink.valuesWithoutPlace(m_name, m_missing, m_written);
    for (const auto &[bookmark, filled] : m_faults)
        sink.note(m_name, faultNote(filled).arg(bookmark));
    for (const QString &text : textsCut())
        sink.note(m_name, textCutNote(text));
}

void Document::withhold(DocumentSink &sink)
{
    checkOpen();
    // Goes to the sink in place of addDocument; the document stays open.
    sink.withheld(m_name, m_missing, m_written);
}

Application::Application(DocumentSink &sink, const QString &dataFolder)
    : m_sink(sink), m_dataFolder(dataFolder)
{
}

QString Application::findTemplate(const QString &fileName) const
{
    const QDir dir(m_dataFolder);
    // Hidden files are included and names are compared ignoring case. The first match in the
    // listing wins.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

std::unique_ptr<Document> Application::open(const QString &fileName) const
{
    const QString path = findTemplate(fileName);
    if (path.isEmpty())
        throw WordError(err::FileNotFound,
                        QStringLiteral("Manca il modello di stampa %1 nella cartella %2.")
                            .arg(fileName, QDir::toNativeSeparators(m_dataFolder)));
    QFile file(path);
    QByteArray content;
    // A file that cannot be opened leaves content empty, so it fails the check below and gives the
    // same error as an unreadable template.
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // Only the opening "{\rtf" is checked. A file saved in another format under the same name is
    // stopped here.
    if (!content.startsWith("{\\rtf"))
        throw WordError(err::FileUnreadable,
                        QStringLiteral("Il modello di stampa %1 non si può leggere: va salvato di nuovo in "
                                       "formato RTF con lo stesso nome %2, oppure ripreso dall'installazione "
                                       "del programma.")
                            .arg(QDir::toNativeSeparators(path), QFileInfo(path).fileName()));
    // The document keeps the name the caller asked for, not the case found on disk, so its
    // messages name the template as the caller did.
    return std::make_unique<Document>(fileName, std::move(content));
}

} // namespace word
