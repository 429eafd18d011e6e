#include "config/replylog.h"

ReplyLog::ReplyLog(int capacity)
    : m_capacity(std::size_t(capacity > 0 ? capacity : 1))
{ }

void ReplyLog::append(const QString &line)
{
    if (m_lines.size() == m_capacity)
        m_lines.pop_front();
    m_lines.push_back(line);
    ++m_revision;
}

void ReplyLog::clear()
{
    m_lines.clear();
    ++m_revision;
}

QStringList ReplyLog::lines() const
{
    return QStringList(m_lines.begin(), m_lines.end());
}
