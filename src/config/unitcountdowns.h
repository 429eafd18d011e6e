#pragma once

// The two countdowns a device model runs on its 100 ms tick while its window is shown: how long
// the unit's lamp keeps its last state, and when the next keep-alive goes to the unit.

// Counts the lamp's time down; true once it has run out.
inline bool LampTimedOut(int &ticksLeft)
{
    if (ticksLeft > 0) {
        --ticksLeft;
        return false;
    }
    return true;
}

// Counts down to the next keep-alive; true when one is due, the countdown then starting again
// from restartTicks.
inline bool KeepAliveDue(int &ticksLeft, int restartTicks)
{
    if (ticksLeft > 0) {
        --ticksLeft;
        return false;
    }
    ticksLeft = restartTicks;
    return true;
}
