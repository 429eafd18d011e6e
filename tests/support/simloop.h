#pragma once

// A discrete-event loop on a simulated clock in milliseconds: scripted ticks, device bytes and
// operator taps run in time order, and a send that waits steps through them. Events at the same
// time run in the order they were scheduled.

#include "link/eventpump.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <utility>

class SimLoop : public IEventPump
{
public:
    using Action = std::function<void()>;

    qint64 now() const { return m_now; }
    void at(qint64 time, Action action);
    void after(qint64 delay, Action action) { at(m_now + delay, std::move(action)); }
    // Repeats every period, the first time one period from now.
    void every(qint64 period, Action action);

    // Runs the earliest event, moving the clock to its time. Throws when nothing is scheduled,
    // as a real wait would then sleep for ever.
    void pumpEvents() override;
    // Runs every event up to and including time; the clock then shows at least time.
    void runUntil(qint64 time);
    void runFor(qint64 duration) { runUntil(m_now + duration); }

private:
    qint64 m_now = 0;
    quint64 m_sequence = 0;
    std::map<std::pair<qint64, quint64>, Action> m_events;
};
