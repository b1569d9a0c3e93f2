#include "print/spool/office_watch.h"

#include "print/spool/process_group.h"

#include <limits>

namespace print {

namespace {

// A look reads the figures of every process, about a millisecond for a desktop's 150: five looks a
// second find a hang within a fraction of a second of its limit and cost a print nothing it notices.
constexpr qint64 LookMs = 200;

} // namespace

void OfficeWatch::documentStarted(qint64 group, int parts, qint64 moreMs)
{
    watch(group, m_limits.documentLimitMs(parts) + moreMs);
}

void OfficeWatch::starting(qint64 group)
{
    watch(group, std::numeric_limits<qint64>::max());
}

void OfficeWatch::watch(qint64 group, qint64 allowedMs)
{
    m_group = group;
    m_allowedMs = allowedMs;
    m_usedBefore = groupProcessorMs(group);
    m_usedLastSeen = m_usedBefore;
    m_sinceWork.start();
    m_sinceLook.start();
}

bool OfficeWatch::hung()
{
    if (m_group == 0 || m_sinceLook.elapsed() < LookMs)
        return false;
    m_sinceLook.start();
    const qint64 used = groupProcessorMs(m_group);
    if (used < m_usedLastSeen) {
        // One of its processes ended unwaited for, taking its time along: counted from what is left.
        m_usedBefore -= m_usedLastSeen - used;
        m_usedLastSeen = used;
    }
    // Any time used since it was last seen at work is work: a look may find it stopped, or waiting
    // for the processor, between two moments of work.
    if (used > m_usedLastSeen) {
        m_usedLastSeen = used;
        m_sinceWork.start();
    }
    return m_sinceWork.elapsed() > m_limits.idleMs || used - m_usedBefore > m_allowedMs;
}

} // namespace print
