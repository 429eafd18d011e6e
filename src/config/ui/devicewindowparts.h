#pragma once

// What the device configuration windows (relay driver, antenna switch, universal controller)
// build alike: their frame and tick, the unit box, the reply memo's redraw.

#include "config/ui/setupcontrols.h"

#include <QRect>
#include <QString>

#include <cstdint>

class DesignWindow;
class Lamp;
class QGroupBox;
class QLineEdit;
class QObject;
class QTimer;
class ReplyLog;

// A dialog frame with cream captions on the window's own colour.
void SetDeviceWindowLooks(DesignWindow &window);

// The timer that drives the model's tick while the window is shown; started by the window.
QTimer *AddTickTimer(QObject *parent);

// The unit being configured: its lamp, its number and the arrows that choose it.
struct UnitBox
{
    QGroupBox *group = nullptr;
    Lamp *lamp = nullptr;
    QLineEdit *unit = nullptr;
    ArrowPair arrows;
};

struct UnitBoxNames
{
    QString group;
    QString lamp;
    QString unit;
    QString upDown;
};

// The lamp fills the top of the box, the number and its left/right arrows share the bottom row.
UnitBox AddUnitBox(const DesignWindow &window, QWidget *parent, const QString &caption,
    const QString &lampCaption, const UnitBoxNames &names, const QRect &design);

// Appends the lines added to the log since shownRevision, or rebuilds the memo when the log has
// dropped lines the memo never showed; the newest line is left in view.
void ShowReplyLog(QPlainTextEdit *memo, const ReplyLog &log, uint64_t &shownRevision);
