#include "link/lineassembler.h"

namespace {

constexpr char CarriageReturn = '\r';

bool isKept(unsigned char byte)
{
    return byte >= 0x1F && byte <= 0x7F;
}

} // namespace

void LineAssembler::append(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf(CarriageReturn);
        if (end < 0) {
            keep(bytes);
            return;
        }
        keep(bytes.first(end));
        endLine();
        bytes = bytes.sliced(end + 1);
    }
}

// The kept bytes of a piece of the line under way go in a run at a time, not byte by byte.
void LineAssembler::keep(QByteArrayView bytes)
{
    qsizetype runStart = 0;
    while (runStart < bytes.size() && !m_overlong) {
        qsizetype runEnd = runStart;
        while (runEnd < bytes.size() && isKept(static_cast<unsigned char>(bytes[runEnd])))
            ++runEnd;
        if (m_partial.size() + (runEnd - runStart) > MaxLineLength) {
            m_overlong = true;
            m_partial.clear();
        } else {
            m_partial.append(bytes.sliced(runStart, runEnd - runStart));
        }
        runStart = runEnd + 1; // past the dropped byte that ended the run
    }
}

std::optional<QByteArray> LineAssembler::takeLine()
{
    if (m_lines.empty())
        return std::nullopt;
    QByteArray line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

void LineAssembler::endLine()
{
    if (!m_overlong)
        m_lines.push_back(std::move(m_partial));
    m_partial.clear();
    m_overlong = false;
}
