/*
 * Runs one template print: open loads the document through the Application and keeps its name,
 * write fills bookmarks, print sends the document to the sink or withholds it, and close drops it.
 * m_stopped is shared by all of them: once a Report failure or a withheld document sets it, every
 * later open, write and print returns false. Each call routes its failure by the regime in force
 * at that moment.
 */
#include "platform/word/stampa_modello_word.h"

#include "platform/ui/dialogs.h"

namespace word {

StampaModelloWord::StampaModelloWord(const Application &app, Regime regime, const QString &reportMessage)
    : m_app(app), m_regime(regime), m_reportMessage(reportMessage)
{
}

StampaModelloWord::~StampaModelloWord()
{
    close();
}

void StampaModelloWord::close()
{
    // Closing twice is harmless: the second call finds no document.
    if (m_doc)
        m_doc->close();
    m_doc.reset();
    m_withoutPlace.reset();
}

bool StampaModelloWord::fail(const WordError &e)
{
    switch (m_regime) {
    case Regime::Skip:
        return false;
    case Regime::Report:
        ui::MsgBox(m_reportMessage, ui::Buttons::Ok, ui::Icon::Critical);
        close();
        m_stopped = true;
        return false;
    case Regime::PassOn:
        throw e;
    }
    return false;
}

bool StampaModelloWord::open(const QString &templateName)
{
    if (m_stopped)
        return false;
    // Drops any previous document unprinted, and with it a pending missing bookmark.
    close();
    try {
        m_doc = m_app.open(templateName);
        m_template = templateName;
        return true;
    } catch (const WordError &e) {
        // Named to the user in every regime: printing a blank page instead would pass unnoticed.
        m_app.sink().templateFailed(templateName, e.message());
        if (m_regime == Regime::PassOn)
            throw;
        // Skip leaves the run going, so a later open may try another template.
        m_stopped = m_regime == Regime::Report;
        return false;
    }
}

bool StampaModelloWord::write(const QString &bookmark, const QVariant &value)
{
    if (m_stopped || !m_doc)
        return false;
    try {
        return m_doc->setBookmark(bookmark, value);
    } catch (const WordError &e) {
        // Under Report or PassOn a missing place only marks the document; its first regime decides
        // at print. Under Skip it goes to fail, which returns false.
        if (e.number() == err::NoSuchBookmark && m_regime != Regime::Skip) {
            if (!m_withoutPlace)
                m_withoutPlace = m_regime;
            return false;
        }
        return fail(e);
    }
}

bool StampaModelloWord::print()
{
    if (m_stopped || !m_doc)
        return false;
    if (m_withoutPlace) {
        const Regime regime = *m_withoutPlace;
        m_doc->withhold(m_app.sink());
        const QString name = m_template;
        close();
        m_stopped = true;
        // Under Report the run ends without showing its message.
        if (regime == Regime::PassOn)
            throw DocumentWithheld(name);
        return false;
    }
    m_doc->printOut(m_app.sink());
    return true;
}

} // namespace word
