#pragma once

// One step of an up-down button's arrows, as the windows hand it over and the models take it.
// Beside a list, Up moves the selection toward the first item; on a number, Up raises it (on a
// horizontal pair that is the right arrow).

enum class TStep { Up, Down };

// The list index after one step in a list of count items, stopping at both ends; from no
// selection (-1), Down selects the first item.
inline int StepIndex(int index, int count, TStep step)
{
    if (step == TStep::Up)
        return index > 0 ? index - 1 : index;
    return index < count - 1 ? index + 1 : index;
}
