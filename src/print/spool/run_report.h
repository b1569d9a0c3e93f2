#pragma once

#include "platform/ui/dialogs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace print {

// What one print run has to tell the user when it ends, in one message: why something did not come
// out, what came out and what is to be printed again (by pupil, with the documents), the notes the
// print paths added, and where the PDF is when no printer got it. The spool keeps one from a run's
// start to its end.
class RunReport {
public:
    // How each document of the run ended, in print order. `pupil` is "" for a document that is
    // for nobody in particular; `document` is the template's name, "" for drawn pages.
    void printed(const QString &pupil);
    void notPrinted(const QString &pupil, const QString &document);
    // Why something went wrong; a reason met again is told once.
    void failure(const QString &why);
    // Something to tell about a pupil's document, for instance a text that did not fit its box. What
    // is said the same of several pupils is told once, naming them.
    void note(const QString &pupil, const QString &document, const QString &text);
    // A pupil's part of a run printed on both sides that takes more pages than the sheet's two,
    // from the template named; pupils whose parts take as many pages of one template are told
    // together.
    void longerThanSheet(const QString &pupil, int pages, const QString &document);
    // What a copy of a template had no place for (a school's edit took its bookmarks out), for a pupil
    // ("" for nobody in particular): the bookmarks, and what their rows or lines held in the school's
    // words; `withheld` when the copy was not printed for it. Told once a template, naming the pupils
    // when what they lost differs or not every pupil of the run lost it, and always those whose
    // document was withheld.
    void noPlace(const QString &pupil, const QString &document, const QStringList &bookmarks, const QStringList &items,
                 bool withheld);
    // The pupils a class run did not reach, as it stopped before the class's end.
    void notReached(const QStringList &pupils);
    // A PDF kept in the output folder that no printer got.
    void savedOnly(const QString &pdf);

    bool isEmpty() const;
    QString text() const;
    ui::Icon icon() const;

private:
    struct Outcome {
        QString pupil;
        QString document;
        bool printed;
    };
    // A note and the pupils it is said of, in the order first said; a part longer than the sheet
    // keeps its pages; what copies of a template had no place for is told in one note a template, "w"
    // as its text when they were withheld.
    struct Note {
        enum class Kind { Text, LongerThanSheet, NoPlace } kind;
        QString document;
        QString text;
        QStringList pupils;
    };
    // What the copies of a template lost, by what they lost.
    struct Lost {
        QStringList bookmarks; // in the order first told
        QList<std::pair<QStringList, QStringList>> groups; // items, and the pupils who lost them
    };
    QString missingText() const;
    void add(Note::Kind kind, const QString &pupil, const QString &document, const QString &text);
    QString noteText(const Note &note) const;
    QString noPlaceText(const Note &note) const;

    QList<Outcome> m_outcomes;
    QStringList m_failures;
    QList<Note> m_notes;
    QHash<std::pair<QString, bool>, Lost> m_lost; // by template, and whether its copies were withheld
    QStringList m_saved;
    QStringList m_notReached;
};

} // namespace print
