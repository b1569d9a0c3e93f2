#pragma once

#include "platform/word/document.h"

#include <optional>

namespace word {

// How a run treats a failure once the template is being opened.
enum class Regime {
    Skip,   // the failing step has no effect and the run goes on to the print
    Report, // the run's message is shown once, the document is thrown away, nothing is printed
    PassOn, // the failure reaches the caller as WordError
};

// One run of the template protocol: open a template, write its bookmarks, print it, close it.
// A template that is missing or cannot be read is always reported to the user with its name, and
// nothing is printed for it; then Skip goes on with no effect, Report ends the run and PassOn
// throws. A value that the school's copy has no place for is no failure under Skip (the rest
// prints, and the sink is told); under Report and PassOn the document is not printed, but only at
// its print, once every value was written, so that the sink is told all it would have lost: the
// run then ends without the run's own message (Report) or throws DocumentWithheld (PassOn). Every
// operation returns whether it took effect.
class StampaModelloWord {
public:
    StampaModelloWord(const Application &app, Regime regime = Regime::Skip,
                      const QString &reportMessage = QString());
    // Closes the document without saving, as the run's last step.
    ~StampaModelloWord();
    StampaModelloWord(const StampaModelloWord &) = delete;
    StampaModelloWord &operator=(const StampaModelloWord &) = delete;

    bool open(const QString &templateName);
    // A null value leaves the template's own text (Skip) or is a failure (Report, PassOn).
    bool write(const QString &bookmark, const QVariant &value);
    bool print();
    // Closes the document without saving; later operations have no effect.
    void close();

    // The regime of the operations that follow: a run may open its template under one regime and
    // fill it under another.
    void setRegime(Regime regime) { m_regime = regime; }
    Regime regime() const { return m_regime; }

    // True once the report regime has ended the run, or its document was withheld.
    bool stopped() const { return m_stopped; }

private:
    bool fail(const WordError &e);

    const Application &m_app;
    Regime m_regime;
    QString m_reportMessage;
    std::unique_ptr<Document> m_doc;
    QString m_template;
    std::optional<Regime> m_withoutPlace; // the regime in force when a value first had no place
    bool m_stopped = false;
};

} // namespace word
