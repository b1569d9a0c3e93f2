#pragma once

#include "platform/word/rtf.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace word {

// Error numbers of the document engine, as a caller may test them.
namespace err {
constexpr int InvalidUseOfNull = 94;     // a value without content written into a bookmark
constexpr int FileNotFound = 5174;       // template missing
constexpr int FileUnreadable = 5792;     // template present but not a document the engine reads
constexpr int NoSuchBookmark = 5941;     // the document has no bookmark of that name
constexpr int DocumentClosed = 4248;     // operation on a closed document
}

class WordError : public std::runtime_error {
public:
    WordError(int number, const QString &message)
        : std::runtime_error(message.toStdString()), m_number(number), m_message(message)
    {
    }
    int number() const { return m_number; }
    const QString &message() const { return m_message; }

private:
    int m_number;
    QString m_message;
};

// A document not printed because values written to it had no place in the school's copy of its
// template; the sink was told what they were (DocumentSink::withheld), and the run's report says it.
class DocumentWithheld : public WordError {
public:
    explicit DocumentWithheld(const QString &templateName);
};

// Receives the filled documents to print: the print spool.
class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    // A filled copy (RTF) of the named template, in print order.
    virtual void addDocument(const QByteArray &rtf, const QString &templateName) = 0;
    // A template that could not be opened, in print order where its copy would have been. Shown
    // at once here; the print spool names it once in the run's report.
    virtual void templateFailed(const QString &templateName, const QString &message);
    // Something the user should know of a printed document, such as a text cut at the edge of its
    // box. Shown at once here; the print spool tells it with the run's report.
    virtual void note(const QString &templateName, const QString &text);
    // The values a filled copy had no place for: written to bookmarks its template does not have (a
    // school's edit took them out), with what they would have printed, beside every value written;
    // after the copy. Ignored here.
    virtual void valuesWithoutPlace(const QString &templateName, const QList<QPair<QString, QString>> &missing,
                                    const QList<QPair<QString, QString>> &written);
    // A filled copy that is not printed, in place of addDocument: its run stops a document that would
    // lose a value, and values written to it had no place (`missing`, as for valuesWithoutPlace).
    // Shown at once here.
    virtual void withheld(const QString &templateName, const QList<QPair<QString, QString>> &missing,
                          const QList<QPair<QString, QString>> &written);
};

// The first words of a text, enough to tell it from another, "…" after them when there is more.
QString firstWords(const QString &text);
// What the user is told of a text that does not fit its box, named by its first words.
QString textCutNote(const QString &text);

// The text a value becomes in a document: dates as dd/MM/yyyy, numbers with the decimal comma.
QString valueText(const QVariant &value);

// A template opened for filling. The template file is never written: the filled text lives here
// until it is printed, and closing throws it away.
class Document {
public:
    Document(const QString &name, QByteArray rtf);

    // Replaces the bookmark's text with the value's text, keeping its formatting; "" clears it.
    // The value stands once in each place the bookmark stands (the office writes a header twice, and
    // a bookmark without text twice where it stands). A bookmark that ends inside a field, a note or
    // a text box, which cannot be cut there, takes the value before that group; one that no page
    // shows (hidden text) takes it where it does not show either; copies that may be one place or
    // two take it once: each is named when the document is printed. A null value, a text that shows
    // something (a letter or a figure) written to a missing bookmark, or a closed document throw
    // WordError; such a text is kept for the sink. A missing bookmark loses nothing of a blank or of
    // marks such as "-" or "*": false, and nothing else happens. True once written.
    bool setBookmark(const QString &bookmark, const QVariant &value);
    // Hands the document to the sink, with the texts that had no bookmark to go to (blank ones left
    // out), and a note for each bookmark filled only in part, where it
    // does not show or once for copies that may be two places, and each box of fixed size (a cell of a row of exact height) where a written text does not fit,
    // as far as the text's layout can be foreseen: the office cuts it at the box's edge.
    void printOut(DocumentSink &sink);
    // Tells the sink the copy is not printed, with the texts that had no bookmark to go to.
    void withhold(DocumentSink &sink);
    void close() { m_open = false; }

private:
    void checkOpen() const;
    QStringList textsCut() const;

    QString m_name;
    QByteArray m_rtf;
    rtf::BookmarkPlaces m_places; // where the template's bookmarks stand, before any value was written
    QList<QPair<QString, QString>> m_written; // bookmark, text
    QList<QPair<QString, QString>> m_missing; // bookmark not in the template, text that did not show
    QList<QPair<QString, rtf::Filled>> m_faults; // bookmarks filled otherwise than whole
    bool m_open = true;
};

// The document engine: finds templates in the data folder and opens them.
class Application {
public:
    Application(DocumentSink &sink, const QString &dataFolder);

    DocumentSink &sink() const { return m_sink; }
    // Full path of the template, whatever the letter case of its name on disk; "" when missing.
    QString findTemplate(const QString &fileName) const;
    // Throws WordError when the template is missing or is not a document the engine reads.
    std::unique_ptr<Document> open(const QString &fileName) const;

private:
    DocumentSink &m_sink;
    QString m_dataFolder;
};

} // namespace word
