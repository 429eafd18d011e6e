/*
 * Simulates one antenna switch unit that answers only commands sent to its own address. It
 * acknowledges keep-alives, resets both tables to '0' digits, and returns or stores the basic
 * table or a single advanced entry. Commands that are too short or out of range get no answer.
 */
#include "antennaswitchdevice.h"

#include "deviceframes.h"
#include "link/commands.h"
#include "station/types.h"

namespace {

// An advanced entry's data is radio, then band, then the digits starting at index 2.
constexpr int EntryDigitsAt = 2; // $0C: radio, band, then the digits

// The cast to uint8_t makes bytes above 0x7F read as 128..255 rather than as negative numbers.
int byteAt(const DeviceCommand &command, int index)
{
    return static_cast<uint8_t>(command.Data.at(index));
}

} // namespace

AntennaSwitchDevice::AntennaSwitchDevice(int unit)
    : m_unit(unit)
{
    loadDefaults();
}

void AntennaSwitchDevice::loadDefaults()
{
    m_basic = QByteArray(BandCount, '0');
    for (auto &radio : m_advanced)
        radio.fill(QByteArray(MacroItemCount, '0'));
}

void AntennaSwitchDevice::setAdvanced(int radio, int band, const QByteArray &digits)
{
    m_advanced[radio][band] = digits;
}

QByteArray AntennaSwitchDevice::entryReport(uint8_t cmd, int radio, int band) const
{
    QByteArray data;
    data.append(char(radio)).append(char(band)).append(m_advanced[radio][band]);
    return ReportFrame(cmd, DeviceAddress(SwitchBase, m_unit), data);
}

QList<QByteArray> AntennaSwitchDevice::answer(const DeviceCommand &command)
{
    const uint8_t self = DeviceAddress(SwitchBase, m_unit);
    if (command.Address != self)
        return {};
    // Both bytes are checked to be present and in range before either is used to index the
    // advanced table.
    const bool hasEntry
        = command.Data.size() >= 2 && IsRadio(byteAt(command, 0)) && IsBand(byteAt(command, 1));
    switch (command.Cmd) {
    case CmdKeepAlive:
        return { ReportFrame(CmdSwitchAck, self) };
    case CmdLoadDefaults:
        loadDefaults();
        return { ReportFrame(CmdDefaultsLoaded, self) };
    case CmdRequestBasicTable:
        return { ReportFrame(CmdBasicTableData, self, m_basic) };
    case CmdBasicTable:
        // A table that is too short is ignored; extra bytes beyond BasicTableLength are dropped.
        if (command.Data.size() < BasicTableLength)
            return {};
        m_basic = command.Data.left(BasicTableLength);
        return { ReportFrame(CmdBasicTableStored, self, m_basic) };
    case CmdRequestAdvancedEntry:
        if (!hasEntry)
            return {};
        return { entryReport(CmdAdvancedEntryData, byteAt(command, 0), byteAt(command, 1)) };
    case CmdAdvancedEntry:
        if (!hasEntry || command.Data.size() < AdvancedEntryLength)
            return {};
        setAdvanced(byteAt(command, 0), byteAt(command, 1),
            command.Data.mid(EntryDigitsAt, MacroItemCount));
        return { entryReport(CmdAdvancedEntryStored, byteAt(command, 0), byteAt(command, 1)) };
    default:
        return {};
    }
}
