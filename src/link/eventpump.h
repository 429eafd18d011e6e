#pragma once

// What a send does while it waits for a reply: lets received data, timers and the operator's
// input be handled. The program sleeps in Qt's event loop; tests step a simulated clock.

class IEventPump
{
public:
    virtual ~IEventPump() = default;
    // Handles pending events, first sleeping until at least one arrives.
    virtual void pumpEvents() = 0;
};

class QtEventPump : public IEventPump
{
public:
    void pumpEvents() override;
};
