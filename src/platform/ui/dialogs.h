#pragma once

#include <QString>
#include <QStringList>
#include <QList>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace ui {

// Answers as the program's procedures test them.
enum Answer { OK = 1, Cancel = 2, Yes = 6, No = 7 };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Critical };

// Every message box and input box of the program goes through one back end, so that tests can
// script the answers and read what was shown.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual int message(const QString &text, Buttons buttons, Icon icon, const QString &title) = 0;
    // Returns the text typed, or "" when the user cancels.
    virtual QString input(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    // The same for a password: what is typed is not shown.
    virtual QString password(const QString &prompt, const QString &title) = 0;
};

// The box a message shows in: Qt's message box, or, when the text would make it taller than the
// screen it opens on (ui::AreaSchermo), a box of the same icon and buttons whose text scrolls within
// the screen, the buttons always in view. Its exec() returns the QMessageBox::StandardButton pressed.
std::unique_ptr<QDialog> FinestraMessaggio(const QString &text, Buttons buttons, Icon icon, const QString &title,
                                           QWidget *parent = nullptr);

// Shows real Qt boxes over the active window.
class QtDialogs : public DialogBackend {
public:
    int message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
    QString password(const QString &prompt, const QString &title) override;
};

// Records every box and returns answers from a queue; an unscripted box answers its default
// (OK, Yes, or the input's default text) so that a test sees what was asked.
class ScriptedDialogs : public DialogBackend {
public:
    struct Shown {
        QString kind;   // "message", "input" or "password"
        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };

    void answer(int a) { m_answers.append(a); }
    void type(const QString &text) { m_inputs.append(text); }
    // Answers the password boxes that find nothing typed: what the user types for a box of that
    // title ("" cancels it).
    void answerPasswords(std::function<QString(const QString &title)> answer) { m_passwords = std::move(answer); }

    int message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
    // Takes the next text scripted with type(); else what answerPasswords gives; "" (cancelled) when
    // neither does.
    QString password(const QString &prompt, const QString &title) override;

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<int> m_answers;
    QStringList m_inputs;
    std::function<QString(const QString &)> m_passwords;
    QList<Shown> m_shown;
};

// The service the program calls. Listeners run before every box (the print spool delivers what it
// holds, so sheets come out when a message says they have).
class Dialogs {
public:
    static Dialogs &instance();

    void setBackend(std::shared_ptr<DialogBackend> backend);
    DialogBackend &backend();

    int msgBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
               const QString &title = QString());
    QString inputBox(const QString &prompt, const QString &title = QString(),
                     const QString &defaultText = QString());
    QString passwordBox(const QString &prompt, const QString &title = QString());

    using Listener = std::function<void()>;
    int addBeforeShowListener(Listener l);
    void removeBeforeShowListener(int id);

private:
    void beforeShow();
    std::shared_ptr<DialogBackend> m_backend;
    QList<QPair<int, Listener>> m_listeners;
    int m_nextListener = 1;
};

// Shorthands used throughout the windows.
inline int MsgBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                  const QString &title = QString())
{
    return Dialogs::instance().msgBox(text, buttons, icon, title);
}

inline QString InputBox(const QString &prompt, const QString &title = QString(),
                        const QString &defaultText = QString())
{
    return Dialogs::instance().inputBox(prompt, title, defaultText);
}

// An input box whose text is hidden as it is typed; "" when the user cancels.
inline QString PasswordBox(const QString &prompt, const QString &title = QString())
{
    return Dialogs::instance().passwordBox(prompt, title);
}

} // namespace ui
