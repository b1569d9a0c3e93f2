#pragma once

#include "print/spool/conversion.h"
#include "print/spool/office_session.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QProcess;

namespace print {

// One headless LibreOffice kept running while the program runs, so that a delivery costs a
// fraction of a second instead of an office start. It has a private profile, kept under the
// user's cache folder in a numbered slot that one running program holds at a time, and listens on
// a pipe named for the user and this program. It never outlives the program: it is asked to end
// with this object, and the kernel ends it if the program dies. An office that has to be killed
// leaves nothing behind either: its temporary files are in its profile, its pipes are removed.
class WarmOffice {
public:
    WarmOffice(const QString &program, const QString &profileRoot, const OfficeLimits &limits = {});
    ~WarmOffice();
    WarmOffice(const WarmOffice &) = delete;
    WarmOffice &operator=(const WarmOffice &) = delete;

    // soffice.bin of the office the program was built against.
    static QString defaultProgram();
    // Under the user's cache folder.
    static QString defaultProfileRoot();
    // Ends the offices left running on slots that no running program holds, and removes the pipes
    // of programs no longer running.
    static void endLeftOvers(const QString &profileRoot);

    // Starts the office ahead of need; returns at once.
    void start();
    // Converts the documents in the office, in order; `parts` tells how many documents each holds
    // joined, which the processor time it is given grows with (none: one each). Nothing
    // (std::nullopt) when the office cannot start or answer: the caller takes the one-shot road. An
    // office that dies under a document, or hangs over it (OfficeWatch), is ended there: the result
    // says under which and why, and the next call starts another office.
    std::optional<ConversionResult> convert(const QStringList &documents, const QString &outputFolder,
                                            ConversionProgress &progress, const QList<int> &parts = {});

    // The office process, 0 when none runs.
    qint64 processId() const;
    // The memory the office holds (resident, MB), 0 when none runs.
    qint64 memoryMb() const;

private:
    bool takeSlot();
    // Starts the office if none runs, and connects to it. One that does not answer within its start
    // limit, or does nothing meanwhile (OfficeWatch), is hung: ended, and not started again here.
    bool connect(ConversionProgress &progress, int done, int total, bool &cancelled);
    // Kills the office and what it started: safe while a worker thread is in a call to the office.
    void kill();
    // Kills it, forgets it and removes what it left; no worker may be running.
    void end();
    // Asks the office to end, and ends it if it does not.
    void quit();
    // Ends an office grown past its limit and starts another.
    void renewIfGrown();

    QString m_program;
    QString m_profileRoot;
    OfficeLimits m_limits;
    QString m_profile;
    QString m_pipe;
    int m_slot = 0;
    int m_lock = -1;
    bool m_usable = true;
    bool m_connected = false;
    bool m_everConnected = false;
    std::unique_ptr<QProcess> m_process;
    QElapsedTimer m_startedAt;
    OfficeSession m_session;
};

} // namespace print
