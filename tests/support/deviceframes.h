#pragma once

// The device's side of the frames: reading what the program writes and writing what a device
// answers. Device models build on these.

#include "link/packetsender.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// "[R" dest "T" cmd "H" data "]" as the program writes it (CR already removed), or nothing.
// The reply code is not on the line and stays NoReply.
std::optional<DeviceCommand> ParseCommandFrame(QByteArrayView line);

// "[T" cmd "R" dest source "H" chan "M" data "]" CR, in upper-case hexadecimal.
QByteArray ReportFrame(
    uint8_t cmd, uint8_t source, const QByteArray &data = {}, uint8_t dest = 0, uint8_t chan = 0);
