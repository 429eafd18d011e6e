#pragma once

// The last few looks a control has drawn, newest first. A lamp mostly flips between two looks,
// a button between a few, and copying a kept picture costs far less than laying out its
// caption again.

#include <QPixmap>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

template <typename Look, std::size_t Count = 2> class LookCache
{
public:
    // The picture of this look: the kept one, or a new one from draw() that replaces the oldest.
    template <typename Draw> const QPixmap &picture(const Look &look, Draw draw)
    {
        auto kept = std::find_if(m_kept.begin(), m_kept.end(),
            [&look](const auto &entry) { return entry.first == look; });
        if (kept == m_kept.end()) {
            std::rotate(m_kept.rbegin(), m_kept.rbegin() + 1, m_kept.rend());
            kept = m_kept.begin();
            *kept = { look, draw() };
        }
        return kept->second;
    }

private:
    std::array<std::pair<Look, QPixmap>, Count> m_kept {};
};
