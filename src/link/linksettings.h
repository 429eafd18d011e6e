#pragma once

// What the link remembers across runs, and where it keeps it: the link itself never touches
// the settings file.

#include <QString>

// The port and speed the operator chose, as saved for the next run.
struct LinkChoice
{
    QString usbPort; // empty: none saved
    bool legacy = false;
};

// Where the link keeps the operator's port and speed choices across runs.
class ILinkSettings
{
public:
    virtual ~ILinkSettings() = default;
    // False when the settings file could not be written. errorString() tells why, or after a
    // save that first kept a copy of a damaged file, names the copy.
    virtual bool SaveUsbPort(const QString &device) = 0;
    virtual bool SaveLegacy(bool legacy) = 0;
    virtual QString errorString() const = 0;
};
