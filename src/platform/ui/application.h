#pragma once

#include <QApplication>
#include <functional>

namespace ui {

// The program's application. An error that escapes the handler of an event (a button pressed, a
// key, a list clicked) does not end the program with every window's unsaved work: it is the last
// line of defence behind the windows' own handling, and turns the error into one message that says
// what was not done and why; the event counts as handled and the program goes on.
class Applicazione : public QApplication {
public:
    Applicazione(int &argc, char **argv);

    bool notify(QObject *destinatario, QEvent *evento) override;
};

// The command a control or menu item stands for, as the user reads it on it ("" for a control
// without words): named before its handler runs, since a handler may change a caption.
QString NomeComando(const QObject *origine);

// The message for an error that stopped the command `comando` (a caption, "" when there is none)
// of the control or item `origine`: what was not done, in which window, and why. It says that the
// program goes on and, only when the window is still open, that what was typed in it is still there.
QString MessaggioErroreImprevisto(const QObject *origine, const QString &comando, const QString &perche);

// Tells the user, in that message, the error being handled (called from inside a catch block).
void SegnalaErroreImprevisto(const QObject *origine, const QString &comando);

// Runs the handler of a command the user started from `origine` (a menu item, a button, a list): an
// error reaches him as that message, naming the command as it read when he started it, and not
// the event loop. False when the handler failed.
bool EseguiComando(const QObject *origine, const std::function<void()> &gestore);

} // namespace ui
