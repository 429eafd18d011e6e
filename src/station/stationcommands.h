#pragma once

// The commands the station core sends, byte for byte.

#include "link/packetsender.h"

#include <QString>

#include <cstdint>

inline constexpr uint8_t CmdSwitchSelect = 0x11;
inline constexpr uint8_t CmdRadioState12 = 0x14;
inline constexpr uint8_t CmdRadioState34 = 0x15;
inline constexpr uint8_t CmdAntennaSelect = 0x35;
inline constexpr uint8_t CmdDisplayText = 0x4F;
inline constexpr uint8_t CmdAutoToggle = 0x53;
inline constexpr uint8_t CmdRelayPattern = 0x57;

// $11 to switch sw: $EE for every radio but the polled one, which carries its mask.
DeviceCommand SwitchSelectCommand(int sw, int radio, uint8_t mask);
// $14 or $15 to every device: the ten bytes of the radio-state broadcast.
DeviceCommand RadioStateCommand(uint8_t cmd, const QByteArray &state);
// $35: radio and antenna (a mask or a number, by device) to a controller.
DeviceCommand AntennaSelectCommand(uint8_t address, int radio, uint8_t antenna, uint8_t reply);
// $53: the controller toggles the radio's Auto.
DeviceCommand AutoToggleCommand(uint8_t address, int radio, uint8_t reply);
// $57 to relay driver 1: the radio, then its relay pattern low byte first.
DeviceCommand RelayPatternCommand(int radio, uint16_t relays);
// $4F to the KV-8 of a radio: the radio, then ten characters of text padded with blanks.
DeviceCommand DisplayTextCommand(int radio, const QString &text);
