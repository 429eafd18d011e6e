#include "link/linktickplan.h"

#include "link/devicelink.h"

LinkTickPlan::LinkTickPlan(DeviceLink &link, qint64 now)
    : m_link(link)
    , m_lastTick(now)
{ }

qint64 LinkTickPlan::nextTick(qint64 now, bool everyTick)
{
    const int passed = static_cast<int>(qMax<qint64>(0, now - m_lastTick) / TickMs);
    const int skipped = qMin(passed, m_ticksAhead - 1);
    m_link.skipQuietTicks(skipped);
    m_lastTick += skipped * TickMs;
    m_ticksAhead = everyTick ? 1 : m_link.quietTicks() + 1;
    return m_lastTick + m_ticksAhead * TickMs;
}

void LinkTickPlan::takeTick(qint64 now)
{
    m_link.skipQuietTicks(m_ticksAhead - 1);
    m_lastTick += m_ticksAhead * TickMs;
    m_ticksAhead = 1;
    // A tick that comes more than a tick late does not bring the missed ones after it, as a
    // repeating timer would not.
    if (now - m_lastTick >= TickMs)
        m_lastTick = now;
}
