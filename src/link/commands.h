#pragma once

// The device command set: addresses, command and report codes, the data layouts of every
// command the program sends and the shortest data of every report it reads. Senders build
// their commands here and never put bytes together themselves.

#include "link/devices.h"
#include "link/packet.h"
#include "link/packetsender.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// --- addresses: class base plus unit number ----------------------------------------------------

inline constexpr uint8_t HR8Base = 0x10;
inline constexpr uint8_t KV8Base = 0x18;
inline constexpr uint8_t SwitchBase = 0x20;
inline constexpr uint8_t RelayBase = 0x30;
inline constexpr uint8_t FourSquareBase = 0x70;
inline constexpr uint8_t TQ3Base = 0x78;
inline constexpr uint8_t DualVerticalsBase = 0x80;
inline constexpr uint8_t LoopClassBits = 0x98; // a loop is any address with these bits set
inline constexpr uint8_t TQ2Base = 0xB0;
inline constexpr uint8_t OrriselFourSquareBase = 0xC8;
inline constexpr uint8_t UniControllerBase = 0xD0;
inline constexpr uint8_t OrriselStackBase = 0xE0;
inline constexpr uint8_t LN8Base = 0xE8;
inline constexpr uint8_t TQ28Base = 0xF0;
inline constexpr uint8_t RelayPollAddress = RelayBase + 1;

// Base OR unit, as the devices count: the unit's low three bits, so no unit leaves its class.
constexpr uint8_t DeviceAddress(uint8_t classBase, int unit)
{
    return static_cast<uint8_t>(classBase | (unit & 7));
}

// --- codes of the commands sent ------------------------------------------------------------------

inline constexpr uint8_t CmdKeepAlive = 0x03;
inline constexpr uint8_t CmdLoadDefaults = 0x08;
inline constexpr uint8_t CmdBasicTable = 0x09;
inline constexpr uint8_t CmdRequestBasicTable = 0x0A;
inline constexpr uint8_t CmdRequestAdvancedEntry = 0x0B;
inline constexpr uint8_t CmdAdvancedEntry = 0x0C;
inline constexpr uint8_t CmdRelayPatterns = 0x0E;
inline constexpr uint8_t CmdRequestRelayPatterns = 0x0F;
inline constexpr uint8_t CmdSwitchSelect = 0x11;
inline constexpr uint8_t CmdRadioState12 = 0x14;
inline constexpr uint8_t CmdRadioState34 = 0x15;
inline constexpr uint8_t CmdRequestSegmentLimits = 0x28;
inline constexpr uint8_t CmdSegmentLimits = 0x29;
inline constexpr uint8_t CmdAntennaSelect = 0x35;
inline constexpr uint8_t CmdChannelConfig = 0x38;
inline constexpr uint8_t CmdRequestChannelConfig = 0x39;
inline constexpr uint8_t CmdFourSquare = 0x40;
inline constexpr uint8_t CmdStack = 0x44;
inline constexpr uint8_t CmdDualVerticals = 0x48;
inline constexpr uint8_t CmdLoop = 0x4A;
inline constexpr uint8_t CmdDisplayText = 0x4F;
inline constexpr uint8_t CmdAutoToggle = 0x53;
inline constexpr uint8_t CmdRelayPattern = 0x57;

// --- codes of the reports and replies received -------------------------------------------------

inline constexpr uint8_t CmdLinkState = 0x01;
inline constexpr uint8_t CmdRadioBand = 0x13;
inline constexpr uint8_t CmdSwitchState = 0x18;
inline constexpr uint8_t CmdChannelConfigData = 0x3A;
inline constexpr uint8_t CmdChannelConfigStored = 0x3B;
inline constexpr uint8_t CmdFourSquareState = 0x41;
inline constexpr uint8_t CmdStackState = 0x45;
inline constexpr uint8_t CmdDualVerticalsState = 0x49;
inline constexpr uint8_t CmdLoopState = 0x4B;
inline constexpr uint8_t CmdSwitchAck = 0x52;
inline constexpr uint8_t CmdSwitchStored = 0x82;
inline constexpr uint8_t CmdAck = 0x87;
inline constexpr uint8_t CmdRelayAck = 0x9B;
inline constexpr uint8_t CmdUniAck = 0xA0;
inline constexpr uint8_t CmdDefaultsLoaded = 0xA1;
inline constexpr uint8_t CmdBasicTableData = 0xA2;
inline constexpr uint8_t CmdBasicTableStored = 0xA3;
inline constexpr uint8_t CmdAdvancedEntryData = 0xA4;
inline constexpr uint8_t CmdAdvancedEntryStored = 0xA5;
inline constexpr uint8_t CmdRelayPatternsData = 0xA6;
inline constexpr uint8_t CmdRelayPatternsStored = 0xA7;
inline constexpr uint8_t CmdSegmentLimitsData = 0xB0;
inline constexpr uint8_t CmdSegmentLimitsStored = 0xB1;
inline constexpr uint8_t CmdRelayState = 0xC1;
inline constexpr uint8_t CmdSelectDone = 0xC3;
inline constexpr uint8_t CmdHR8Status = 0xC6;
inline constexpr uint8_t CmdLN8Done = 0xCD;
inline constexpr uint8_t CmdGFZ8Status = 0xCE;
inline constexpr uint8_t CmdAutoStatus = 0xCF;
inline constexpr uint8_t CmdInvalidData = 0xEE;

// --- shortest data of each report whose fields are read ------------------------------------------

inline constexpr int LinkStateLength = 1; // $01: state
inline constexpr int BandReportLength = 2; // $13: radio, band
inline constexpr int SwitchReportLength = 4; // $18: selections and conflicts of radios 1, 2
inline constexpr int SwitchReportAllRadiosLength = 8; // $18: also radios 3, 4
inline constexpr int ChannelConfigLength = 8; // $3A: 4 types, 4 units
inline constexpr int FourSquareOwnLength = 1; // $41: the sender's direction only
inline constexpr int FourSquareAllUnitsLength = 4; // $41: directions of units 1 to 4
inline constexpr int StackReportLength = 1; // $45: state bits
inline constexpr int DualVerticalsLength = 1; // $49: state
inline constexpr int LoopReportLength = 2; // $4B: mode, direction
inline constexpr int AckLength = 1; // $87: the acknowledged command code
inline constexpr int BasicTableLength = 12; // $A2, $A3: 12 digits
inline constexpr int AdvancedEntryLength = 10; // $A4, $A5: radio, band, 8 digits
inline constexpr int RelayPatternsLength = 18; // $A6: radio, group, 8 patterns
inline constexpr int SegmentLimitsLength = 5; // $B0: group, lower, upper
inline constexpr int RelayReportLength = 2; // $C1: pattern
inline constexpr int HR8ReportLength = 3; // $C6: radio, Auto, antenna
inline constexpr int GFZ8ReportLength = 3; // $CE: radio, Auto, antenna
inline constexpr int TQ28ReportLength = 12; // $CF: radio, ?, Auto for radios 1 to 4

// --- 16-bit values
// --------------------------------------------------------------------------------- Relay patterns
// (bit k-1 = relay k) travel high byte first in $0E, $A6 and $C1, and low byte first in $57 only.
// Segment limits (kHz) travel high byte first.

void AppendHighFirst(QByteArray &data, uint16_t value);
void AppendLowFirst(QByteArray &data, uint16_t value);
// The value whose high byte is data[index]; the caller checks the length.
uint16_t ReadHighFirst(const QByteArray &data, int index);

// The antenna number 1 to 8 of a selection mask with exactly one of its low eight bits set,
// else 0: what a TQ-28 or a KV-8 is sent.
int AntennaNumberOfMask(uint16_t selMask);

// --- commands sent
// ----------------------------------------------------------------------------------- A unit is the
// unit part of the address (1 to 7); a radio is 1 to 4, a band 1 to 12. A table entry of 0 to 8
// goes out as one ASCII digit; any other entry goes out as '0' (no antenna).

// $03: keep-alive of a configuration window (relay driver, antenna switch, universal controller).
DeviceCommand KeepAliveCommand(uint8_t classBase, int unit);
// $08: load the device's defaults (relay driver or antenna switch).
DeviceCommand LoadDefaultsCommand(uint8_t classBase, int unit);
// $09: an antenna switch's basic table, the antenna of bands 1 to 12.
DeviceCommand BasicTableCommand(int unit, const std::array<int, BandCount> &antennas);
// $0A: request the basic table.
DeviceCommand RequestBasicTableCommand(int unit);
// $0B: request the advanced entry of one radio and band.
DeviceCommand RequestAdvancedEntryCommand(int unit, int radio, int band);
// $0C: the advanced entry, the antenna of macros 1 to 8 for one radio and band.
DeviceCommand AdvancedEntryCommand(
    int unit, int radio, int band, const std::array<int, MacroItemCount> &antennas);
// $0E: a relay driver's patterns of macros 1 to 8 for one radio and group (1 to 22).
DeviceCommand RelayPatternsCommand(
    int unit, int radio, int group, const std::array<uint16_t, MacroItemCount> &patterns);
// $0F: request the relay patterns of one radio and group.
DeviceCommand RequestRelayPatternsCommand(int unit, int radio, int group);
// $11: the selection of one radio to its antenna switch; $EE for the other radios. Nothing
// when the switch number is outside 1 to 7 or the radio outside 1 to 4.
std::optional<DeviceCommand> SwitchSelectCommand(int switchNumber, int radio, uint16_t selMask);

// One radio's part of the Macro-mode broadcast.
struct TRadioBroadcast
{
    bool InUse = false;
    int Band = 0; // outside 1..12 goes out as 0
    uint16_t SelMask = 0; // the low byte goes out
    uint16_t RxAnt = 0; // the low byte goes out
};
// $14 (radios 1 and 2) or $15 (radios 3 and 4) to all devices; firstRadio is 1 or 3.
DeviceCommand RadioStateCommand(int firstRadio, const TRadioBroadcast &a, const TRadioBroadcast &b);

// $28: request the frequency segment limits.
DeviceCommand RequestSegmentLimitsCommand(int unit);
// $29: the limits of one segment, group 15 to 22.
DeviceCommand SegmentLimitsCommand(int unit, int group, uint16_t lowerKHz, uint16_t upperKHz);
// $35: a radio's antenna to its target antenna controller (HR-8, LN-8, TQ-28 or KV-8), awaiting
// that model's reply. Nothing for another device type or a unit or switch outside 1 to 7.
std::optional<DeviceCommand> AntennaSelectCommand(
    const TDevice &target, int radio, uint16_t selMask);

// One channel of a universal controller: a controller type index 0 to 6 and its unit.
struct TChannelSetting
{
    int Type = 0;
    int Unit = 0;
};
// $38: the four channels; a channel of type 0 goes out with unit 0. Awaits $3B.
DeviceCommand ChannelConfigCommand(int unit, const std::array<TChannelSetting, 4> &channels);
// $39: request the channel configuration. Awaits $3A.
DeviceCommand RequestChannelConfigCommand(int unit);
// $40 to a four-square (FourSquareBase) or Orrisel four-square (OrriselFourSquareBase):
// 1 SW, 2 NW, 3 NE, 4 SE, 5 Omni. Awaits $41.
DeviceCommand FourSquareCommand(uint8_t classBase, int unit, uint8_t direction);
// $44 to a TQ-2, TQ-3 or Orrisel stack: the pressed button's code. Awaits $45.
DeviceCommand StackCommand(uint8_t classBase, int unit, uint8_t buttonCode);
// $48: 1 East, 2 West, 3 Broadside. Awaits $49.
DeviceCommand DualVerticalsCommand(int unit, uint8_t state);
// $4A to the address learned from the loop's last report: a direction or mode code.
DeviceCommand LoopCommand(uint8_t loopAddress, uint8_t code);
// $4F to the KV-8 of a radio: the radio, then the text cut or padded with blanks to 10.
DeviceCommand DisplayTextCommand(int radio, const QString &text);
// $53: ask the current switch's HR-8 (awaits $C6) or TQ-28 (awaits $C3) for a radio's Auto.
// Nothing for another device type or a switch outside 1 to 7.
std::optional<DeviceCommand> AutoToggleCommand(int deviceType, int currentSwitch, int radio);
// $57 to relay driver 1: a radio's relay pattern, low byte first.
DeviceCommand RelayPatternCommand(int radio, uint16_t pattern);
