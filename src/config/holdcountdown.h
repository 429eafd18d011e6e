#pragma once

// Press-and-hold on a button: a press arms the countdown, each tick of the window's timer
// lowers it, and a click that finds it run out was a long press. One countdown serves all the
// buttons of a window, as the operator can hold only one at a time.

#include <cstdint>

struct HoldCountdown
{
    // Ticks a press must last to count as held: a second on the 100 ms timer.
    static constexpr int32_t Armed = 10;

    int32_t HoldTicks = 0;

    void press() { HoldTicks = Armed; }
    void tick()
    {
        if (HoldTicks > 0)
            --HoldTicks;
    }
    // Read at the click: the press lasted the whole countdown.
    bool held() const { return HoldTicks == 0; }
};
