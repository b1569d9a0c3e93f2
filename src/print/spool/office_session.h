#pragma once

#include <QString>
#include <memory>

namespace print {

// One connection to a headless LibreOffice through its component interface. The only door to UNO:
// nothing outside office_session.cpp sees its types. The calls block, so the warm office makes
// them on a worker thread and ends the office process to break off a call that hangs.
class OfficeSession {
public:
    OfficeSession();
    ~OfficeSession();
    OfficeSession(const OfficeSession &) = delete;
    OfficeSession &operator=(const OfficeSession &) = delete;

    enum class Connect { Connected, NotYet, Impossible };
    // One try at the office listening on the pipe; NotYet while it is still starting.
    Connect connect(const QString &pipeName, QString &error);

    enum class Outcome { Converted, NotLoaded, OfficeLost };
    // Loads the document hidden, stores it as PDF and closes it. A document the office gives up on
    // is NotLoaded only while the office still answers: one that went down with the office is lost
    // with it, to be converted again.
    Outcome convert(const QString &document, const QString &pdf, QString &error);

    // Asks the office to end, as its own windows would: it then removes its temporary files and
    // pipes. Returns when it has said yes or gone away.
    void terminate();

    // Forgets the connection (the office is gone or about to be).
    void drop();

private:
    Outcome convertOnce(const QString &document, const QString &pdf, QString &error);
    // Whether the office still takes calls.
    bool answers() const;

    struct Uno;
    std::unique_ptr<Uno> m_uno;
};

} // namespace print
