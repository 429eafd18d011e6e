#pragma once

#include <QColor>
#include <QImage>

#include <cstdlib>

// The largest difference in any colour channel between two images of the same size.
inline int LargestChannelDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            for (const int difference :
                { p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue() })
                largest = qMax(largest, std::abs(difference));
        }
    return largest;
}
