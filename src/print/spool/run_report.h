#pragma once

#include "platform/ui/dialogs.h"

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
    // Something to tell about a pupil's document, for instance a text that did not fit its box.
    void note(const QString &pupil, const QString &document, const QString &text);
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
    QString missingText() const;

    QList<Outcome> m_outcomes;
    QStringList m_failures;
    QStringList m_notes;
    QStringList m_saved;
};

} // namespace print
