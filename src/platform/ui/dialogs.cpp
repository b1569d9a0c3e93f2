/*
 * Routes every message, input and password box through one swappable back end. Dialogs::instance()
 * holds that back end, creating the Qt one on first use, and runs the before-show listeners ahead
 * of each box. QtDialogs shows real boxes. For messages, FinestraMessaggio chooses between
 * QMessageBox and a scrolling dialog sized to the screen, and Qt's results are mapped to the
 * Answer codes. ScriptedDialogs records each request and answers from queues.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/screen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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
    // Reached only if a value outside the enum is cast to Buttons; such a value falls back to a
    // single OK.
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

// The pixmap MessaggioLungo draws beside its text. Icon::None never gets here because the caller
// skips the image, and Information is served by the default.
QStyle::StandardPixmap styleIcon(Icon i)
{
    switch (i) {
    case Icon::Question: return QStyle::SP_MessageBoxQuestion;
    case Icon::Warning: return QStyle::SP_MessageBoxWarning;
    case Icon::Critical: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// What ScriptedDialogs answers a message nobody scripted: Yes for the sets that have it, OK
// otherwise, as if the user accepted.
int defaultAnswer(Buttons b)
{
    return (b == Buttons::YesNo || b == Buttons::YesNoCancel) ? Yes : OK;
}

// A message too long for Qt's box, which grows with its text: the text scrolls in a box that fits
// the screen.
class MessaggioLungo : public QDialog {
public:
    MessaggioLungo(const QString &text, Buttons buttons, Icon icon, const QString &title, QWidget *parent)
        : QDialog(parent)
    {
        setWindowTitle(title);
        auto *testo = new QPlainTextEdit(text, this);
        testo->setReadOnly(true);
        testo->setFrameShape(QFrame::NoFrame);
        testo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QPalette sfondo = testo->palette();
        // The read-only editor takes the dialog's window colour as its base, so the text reads as
        // part of the box rather than as a field to type in.
        sfondo.setColor(QPalette::Base, palette().color(QPalette::Window));
        testo->setPalette(sfondo);
        // The QMessageBox flags are cast through int into QDialogButtonBox flags. Qt gives both
        // enums the same values, so exec() returns the codes that QtDialogs::message maps.
        auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(qtButtons(buttons))), this);
        connect(pulsanti, &QDialogButtonBox::clicked, this,
                [this, pulsanti](QAbstractButton *b) { done(int(pulsanti->standardButton(b))); });
        auto *riga = new QHBoxLayout;
        if (icon != Icon::None) {
            auto *immagine = new QLabel(this);
            const int lato = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            immagine->setPixmap(style()->standardIcon(styleIcon(icon), nullptr, this).pixmap(lato, lato));
            immagine->setAlignment(Qt::AlignTop);
            riga->addWidget(immagine, 0, Qt::AlignTop);
        }
        riga->addWidget(testo, 1);
        auto *tutto = new QVBoxLayout(this);
        tutto->addLayout(riga, 1);
        tutto->addWidget(pulsanti);
        // On a 1366×728 area the box is min(819, 720) = 720 pixels wide and 582 tall.
        const QRect area = AreaSchermo();
        // As wide as a message box may be, as tall as the screen leaves room for with the title bar.
        resize(qMin(area.width() * 3 / 5, 720), area.height() * 4 / 5);
        // Resized first, so rect() already has the final size when the box is centred on the
        // usable area.
        move(area.center() - rect().center());
    }
};

} // namespace

std::unique_ptr<QDialog> FinestraMessaggio(const QString &text, Buttons buttons, Icon icon, const QString &title,
                                           QWidget *parent)
{
    // An empty title gets the program's name, as in both input boxes below.
    const QString titolo = title.isEmpty() ? kProgramTitle : title;
    auto box = std::make_unique<QMessageBox>(qtIcon(icon), titolo, text, qtButtons(buttons), parent);
    // Plain text, so angle brackets in names are not read as markup.
    box->setTextFormat(Qt::PlainText);
    // Qt's box takes the height its text wraps to, however tall: at about half the screen's width, 500
    // pixels at most, less its icon, under a title bar and above its buttons.
    const QRect area = AreaSchermo();
    // Measures the text wrapped to the width of the box's text column: half the screen capped at
    // 500, less 100 for icon and margins. The very tall rectangle leaves the height free. On a
    // 1366×768 area the column is 400 wide.
    const QRect testo = QFontMetrics(box->font()).boundingRect(
        QRect(0, 0, qMin(area.width() / 2, 500) - 100, 1 << 24), Qt::TextWordWrap, text);
    // 150 pixels stand for the title bar and buttons. On a 768-pixel-high area, Qt's box is kept
    // while the text is at most 614 − 150 = 464 pixels tall.
    if (testo.height() + 150 <= area.height() * 4 / 5)
        return box;
    return std::make_unique<MessaggioLungo>(text, buttons, icon, titolo, parent);
}

int QtDialogs::message(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    // The box opens over the active window, and the unique_ptr deletes it once exec() returns.
    const std::unique_ptr<QDialog> box = FinestraMessaggio(text, buttons, icon, title, QApplication::activeWindow());
    switch (box->exec()) {
    case QMessageBox::Ok: return OK;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    // Cancel, Escape and closing the window land here. A Yes/No box has no Cancel, so these count
    // as No.
    default: return buttons == Buttons::YesNo ? No : Cancel;
    }
}

QString QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                               title.isEmpty() ? kProgramTitle : title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // Cancel gives "", just as an accepted empty field does.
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
    // Each call is recorded before it answers, so texts() lists the boxes even after the queue has
    // run dry.
    m_shown.append({QStringLiteral("message"), text, title, buttons, icon});
    // Answers are used in order, one per message. After answer(No), two messages get No and then
    // their default.
    return m_answers.isEmpty() ? defaultAnswer(buttons) : m_answers.takeFirst();
}

QString ScriptedDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    m_shown.append({QStringLiteral("input"), prompt, title, Buttons::OkCancel, Icon::None});
    // input and password boxes draw from the same queue of typed texts, in the order they are
    // shown.
    return m_inputs.isEmpty() ? defaultText : m_inputs.takeFirst();
}

QString ScriptedDialogs::password(const QString &prompt, const QString &title)
{
    m_shown.append({QStringLiteral("password"), prompt, title, Buttons::OkCancel, Icon::None});
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    // With nothing typed and no callback, the box counts as cancelled.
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
    // Created on the first call and shared by every later one.
    static Dialogs dialogs;
    return dialogs;
}

void Dialogs::setBackend(std::shared_ptr<DialogBackend> backend)
{
    m_backend = std::move(backend);
}

DialogBackend &Dialogs::backend()
{
    // Without a back end set, the first box installs QtDialogs, which stays until setBackend
    // replaces it.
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
    // Ids start at 1 and only grow, so an id is never reused and removing one listener cannot
    // remove another.
    const int id = m_nextListener++;
    m_listeners.append({id, std::move(l)});
    return id;
}

void Dialogs::removeBeforeShowListener(int id)
{
    // Removes the first entry with that id. An unknown id changes nothing.
    for (qsizetype i = 0; i < m_listeners.size(); ++i)
        if (m_listeners[i].first == id) {
            m_listeners.removeAt(i);
            return;
        }
}

void Dialogs::beforeShow()
{
    // The loop runs over a copy, so a listener may add or remove listeners, itself included,
    // without disturbing it. Those changes take effect from the next box.
    const auto listeners = m_listeners;
    for (const auto &l : listeners)
        l.second();
}

} // namespace ui
