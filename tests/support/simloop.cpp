/*
 * Orders actions in a map keyed by time then sequence number, so pumping takes the earliest and
 * equal times run in scheduling order.
 */
#include "simloop.h"

#include <stdexcept>

void SimLoop::at(qint64 time, Action action)
{
    // A time already past is raised to now, so the clock never runs back.
    m_events.emplace(std::make_pair(qMax(time, m_now), m_sequence++), std::move(action));
}

void SimLoop::every(qint64 period, Action action)
{
    after(period, [this, period, action] {
        every(period, action);
        action();
    });
}

void SimLoop::pumpEvents()
{
    if (m_events.empty())
        throw std::logic_error("SimLoop: a wait with nothing scheduled");
    auto next = m_events.begin();
    m_now = next->first.first;
    const Action action = std::move(next->second);
    m_events.erase(next);
    action();
}

void SimLoop::runUntil(qint64 time)
{
    while (!m_events.empty() && m_events.begin()->first.first <= time)
        pumpEvents();
    m_now = qMax(m_now, time);
}
