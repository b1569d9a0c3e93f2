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
    if (m_doc)
        m_doc->close();
    m_doc.reset();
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
    close();
    try {
        m_doc = m_app.open(templateName);
        return true;
    } catch (const WordError &e) {
        // Named to the user in every regime: printing a blank page instead would pass unnoticed.
        m_app.sink().templateFailed(templateName, e.message());
        if (m_regime == Regime::PassOn)
            throw;
        m_stopped = m_regime == Regime::Report;
        return false;
    }
}

bool StampaModelloWord::write(const QString &bookmark, const QVariant &value)
{
    if (m_stopped || !m_doc)
        return false;
    try {
        m_doc->setBookmark(bookmark, value);
        return true;
    } catch (const WordError &e) {
        return fail(e);
    }
}

bool StampaModelloWord::print()
{
    if (m_stopped || !m_doc)
        return false;
    m_doc->printOut(m_app.sink());
    return true;
}

} // namespace word
