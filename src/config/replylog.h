#pragma once

// The lines a device window logs from its unit's replies. A unit that keeps answering for
// the whole run must not grow memory without end, so only the newest lines are kept.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>

class ReplyLog
{
public:
    static constexpr int DefaultCapacity = 2000;

    explicit ReplyLog(int capacity = DefaultCapacity);

    void append(const QString &line);
    void clear();

    int count() const { return int(m_lines.size()); }
    const QString &line(int index) const { return m_lines.at(std::size_t(index)); }
    QStringList lines() const;
    // Changes at every append or clear, so a window redraws its memo only when needed.
    uint64_t revision() const { return m_revision; }

private:
    std::size_t m_capacity;
    std::deque<QString> m_lines;
    uint64_t m_revision = 0;
};
