#pragma once

// The link counts time in 50 ms ticks, but most ticks only count down: the keep-alive is due
// every 46, the link is reported lost after 300 without an answer. A timer firing at every tick
// would wake the program twenty times a second for nothing. This plan names the next tick that
// does something, on the same 50 ms grid, and counts the quiet ticks before it when that tick
// comes, so the keep-alive and the time-out fall on the ticks they always did. While a send
// waits for its reply, or when the caller asks for every tick, the next tick is the one after.
//
// Times are milliseconds on the caller's steady clock.

#include <QtGlobal>

class DeviceLink;

class LinkTickPlan
{
public:
    static constexpr qint64 TickMs = 50;

    LinkTickPlan(DeviceLink &link, qint64 now);

    // When the next tick to run falls. Quiet ticks already past are counted first, so a plan
    // made anew as a send starts to wait keeps the grid.
    qint64 nextTick(qint64 now, bool everyTick);
    // The planned tick has come: counts the quiet ticks before it. The caller then runs it.
    void takeTick(qint64 now);

private:
    DeviceLink &m_link;
    qint64 m_lastTick;
    // From the last tick to the planned one.
    int m_ticksAhead = 1;
};
