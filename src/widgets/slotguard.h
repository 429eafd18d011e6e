#pragma once

// Every Qt slot that calls into the core runs inside Guarded: an exception from the core
// must never cross the event loop, where it would end the program.

template <typename Action> void Guarded(Action &&action)
{
    try {
        action();
    } catch (...) { }
}
