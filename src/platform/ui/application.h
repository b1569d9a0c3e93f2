#pragma once

#include <QApplication>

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

} // namespace ui
