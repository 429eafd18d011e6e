#pragma once

// A controller panel's looks as one character per button, for compact comparisons:
// '.' off, 'B' active position, 'Y' option on, 'S' loop direction, '?' any other look.

#include "station/controllerpanels.h"

#include <QString>

inline QString LooksText(const TPanelLooks &looks)
{
    QString text;
    for (const TPanelButton &button : looks.Buttons) {
        if (button.Look == GradientWhiteDeepBlue)
            text += QLatin1Char('B');
        else if (button.Look == GradientYellow)
            text += QLatin1Char('Y');
        else if (button.Look == GradientYellowSand)
            text += QLatin1Char('S');
        else if (button.Look == GradientGrey)
            text += QLatin1Char('.');
        else
            text += QLatin1Char('?');
    }
    return text;
}
