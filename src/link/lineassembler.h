#pragma once

// Turns the received byte stream into lines. Bytes $1F to $7F are kept, CR ends a line, every
// other byte (LF included) is dropped. Finished lines wait in a queue of any length until they
// are taken, so a delivery of any size keeps every byte in order, and a line taken out before
// it is handled cannot be touched by a delivery that arrives while it is being handled.

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <optional>

class LineAssembler
{
public:
    // A longer line is dropped whole, up to its CR: no frame is that long.
    static constexpr qsizetype MaxLineLength = 512;

    void append(QByteArrayView bytes);
    // The oldest finished line without its CR, or nothing.
    std::optional<QByteArray> takeLine();

private:
    void keep(QByteArrayView bytes);
    void endLine();

    std::deque<QByteArray> m_lines;
    QByteArray m_partial;
    bool m_overlong = false;
};
