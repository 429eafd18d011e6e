#pragma once

// The commands the station core sends, byte for byte.

#include "link/packetsender.h"

#include <QString>

#include <cstdint>

// Address bases of the device classes: base + unit number. A report's class is Source AND $F8.
inline constexpr uint8_t HR8Base = 0x10;
inline constexpr uint8_t KV8Base = 0x18;
inline constexpr uint8_t SwitchBase = 0x20;
inline constexpr uint8_t LN8Base = 0xE8;
inline constexpr uint8_t TQ28Base = 0xF0;

// Reports and replies.
inline constexpr uint8_t CmdLinkState = 0x01;
inline constexpr uint8_t CmdRadioBand = 0x13;
inline constexpr uint8_t CmdSwitchState = 0x18;
inline constexpr uint8_t CmdFourSquareState = 0x41;
inline constexpr uint8_t CmdStackState = 0x45;
inline constexpr uint8_t CmdDualVerticalsState = 0x49;
inline constexpr uint8_t CmdLoopState = 0x4B;
inline constexpr uint8_t CmdRelayState = 0xC1;
inline constexpr uint8_t CmdSelectDone = 0xC3; // KV-8 antenna and TQ-28 Auto toggle
inline constexpr uint8_t CmdHR8Status = 0xC6;
inline constexpr uint8_t CmdLN8Done = 0xCD;
inline constexpr uint8_t CmdGFZ8Status = 0xCE;
inline constexpr uint8_t CmdAutoStatus = 0xCF;
inline constexpr uint8_t CmdInvalidData = 0xEE;

// Commands.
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
