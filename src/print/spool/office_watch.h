#pragma once

#include "print/spool/conversion.h"

#include <QElapsedTimer>

namespace print {

// Watches an office (the process group it runs in) while it starts or has a document under way, by
// what the kernel tells of it: stopped, or using no processor time, for `OfficeLimits::idleMs`, it is
// hung, whatever it is doing; at work, it may spend on the document the processor time
// `OfficeLimits::documentLimitMs` gives it, and no more. The office's time is counted in the
// processor time it uses, so that an office that works is not cut off for being slowed down: a
// busy machine, or one that stops it now and then, slows it, but it uses no more processor time.
class OfficeWatch {
public:
    explicit OfficeWatch(const OfficeLimits &limits) : m_limits(limits) {}

    // The office whose group is `group` has a document of `parts` documents joined under way from
    // now; it may spend `moreMs` of processor time besides (on its start).
    void documentStarted(qint64 group, int parts, qint64 moreMs = 0);
    // The office whose group is `group` is starting from now: only an office that does nothing is
    // hung, however much processor time its start takes (the caller bounds it by the clock).
    void starting(qint64 group);
    // Nothing under way: the office waits for us, which is no hang.
    void documentEnded() { m_group = 0; }
    // Whether the office starting, or with a document under way, is to be taken for hung. It is
    // looked at a few times a second, however often this is asked.
    bool hung();

private:
    void watch(qint64 group, qint64 allowedMs);

    OfficeLimits m_limits;
    qint64 m_group = 0;
    qint64 m_allowedMs = 0;
    qint64 m_usedBefore = 0;    // the office's processor time when the document started
    qint64 m_usedLastSeen = 0;  // when it was last seen at work
    QElapsedTimer m_sinceWork;  // since it was last seen at work
    QElapsedTimer m_sinceLook;
};

} // namespace print
