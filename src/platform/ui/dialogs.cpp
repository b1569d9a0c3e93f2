#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

const QString kProgramTitle = QStringLiteral("Schede di valutazione");

QMessageBox::StandardButtons qtButtons(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(Icon i)
{
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

int defaultAnswer(Buttons b)
{
    return (b == Buttons::YesNo || b == Buttons::YesNoCancel) ? Yes : OK;
}

} // namespace

int QtDialogs::message(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    QMessageBox box(qtIcon(icon), title.isEmpty() ? kProgramTitle : title, text, qtButtons(buttons),
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok: return OK;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return buttons == Buttons::YesNo ? No : Cancel;
    }
}

QString QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                               title.isEmpty() ? kProgramTitle : title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString("");
}

QString QtDialogs::password(const QString &prompt, const QString &title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                               title.isEmpty() ? kProgramTitle : title, prompt,
                                               QLineEdit::Password, QString(), &ok);
    return ok ? text : QString("");
}

int ScriptedDialogs::message(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    m_shown.append({QStringLiteral("message"), text, title, buttons, icon});
    return m_answers.isEmpty() ? defaultAnswer(buttons) : m_answers.takeFirst();
}

QString ScriptedDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    m_shown.append({QStringLiteral("input"), prompt, title, Buttons::OkCancel, Icon::None});
    return m_inputs.isEmpty() ? defaultText : m_inputs.takeFirst();
}

QString ScriptedDialogs::password(const QString &prompt, const QString &title)
{
    m_shown.append({QStringLiteral("password"), prompt, title, Buttons::OkCancel, Icon::None});
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    return m_passwords ? m_passwords(title) : QString("");
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Shown &s : m_shown)
        out.append(s.text);
    return out;
}

Dialogs &Dialogs::instance()
{
    static Dialogs dialogs;
    return dialogs;
}

void Dialogs::setBackend(std::shared_ptr<DialogBackend> backend)
{
    m_backend = std::move(backend);
}

DialogBackend &Dialogs::backend()
{
    if (!m_backend)
        m_backend = std::make_shared<QtDialogs>();
    return *m_backend;
}

int Dialogs::msgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    beforeShow();
    return backend().message(text, buttons, icon, title);
}

QString Dialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    beforeShow();
    return backend().input(prompt, title, defaultText);
}

QString Dialogs::passwordBox(const QString &prompt, const QString &title)
{
    beforeShow();
    return backend().password(prompt, title);
}

int Dialogs::addBeforeShowListener(Listener l)
{
    const int id = m_nextListener++;
    m_listeners.append({id, std::move(l)});
    return id;
}

void Dialogs::removeBeforeShowListener(int id)
{
    for (qsizetype i = 0; i < m_listeners.size(); ++i)
        if (m_listeners[i].first == id) {
            m_listeners.removeAt(i);
            return;
        }
}

void Dialogs::beforeShow()
{
    const auto listeners = m_listeners;
    for (const auto &l : listeners)
        l.second();
}

} // namespace ui
