#pragma once

#include <QColor>

#include <cstdint>

// A colour stored as $BBGGRR: blue in the high byte, red in the low byte.
inline QColor ToQColor(uint32_t bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
        static_cast<int>((bbggrr >> 16) & 0xFF));
}
