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
    for (const char byte : bytes) {
        if (byte == CarriageReturn)
            endLine();
        else if (isKept(static_cast<unsigned char>(byte)) && !m_overlong) {
            if (m_partial.size() < MaxLineLength)
                m_partial.append(byte);
            else {
                m_overlong = true;
                m_partial.clear();
            }
        }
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
