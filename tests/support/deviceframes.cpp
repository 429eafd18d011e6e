/*
 * Decodes command frames as the program writes them and builds report frames as a device sends
 * them. ParseCommandFrame checks the fixed layout and every hex pair before it decodes anything,
 * and ReportFrame writes each byte as two upper-case hex digits.
 */
#include "deviceframes.h"

#include "link/frame.h"

namespace {

bool isHexPair(QByteArrayView text)
{
    // Only upper-case hex counts, so a frame written in lower case is not parsed.
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    return text.size() == 2 && isDigit(text[0]) && isDigit(text[1]);
}

} // namespace

// The header takes 8 characters and the closing bracket 1, and each data byte adds 2, so only odd
// lengths of 9 or more can be frames.
std::optional<DeviceCommand> ParseCommandFrame(QByteArrayView line)
{
    // [RddTccH...]
    if (line.size() < 9 || !line.startsWith("[R") || line[4] != 'T' || line[7] != 'H'
        || !line.endsWith(']') || line.size() % 2 == 0)
        return std::nullopt;
    if (!isHexPair(line.sliced(2, 2)) || !isHexPair(line.sliced(5, 2)))
        return std::nullopt;
    DeviceCommand command;
    command.Address = HexPairToByte(line[2], line[3]);
    command.Cmd = HexPairToByte(line[5], line[6]);
    // The loop stops before the closing bracket: for "[R70T40H03]" (11 long) it reads 03 at
    // position 8, and position 10 fails 12 < 11.
    for (qsizetype position = 8; position + 2 < line.size(); position += 2) {
        if (!isHexPair(line.sliced(position, 2)))
            return std::nullopt;
        command.Data.append(static_cast<char>(HexPairToByte(line[position], line[position + 1])));
    }
    return command;
}

QByteArray ReportFrame(
    uint8_t cmd, uint8_t source, const QByteArray &data, uint8_t dest, uint8_t chan)
{
    const auto hex = [](uint8_t value) {
        // number() gives "5" for 5 in lower case and without padding, so it is padded to "05" and
        // raised to upper case.
        return QByteArray::number(value, 16).rightJustified(2, '0').toUpper();
    };
    return "[T" + hex(cmd) + "R" + hex(dest) + hex(source) + "H" + hex(chan) + "M"
        + data.toHex().toUpper() + "]\r";
}
