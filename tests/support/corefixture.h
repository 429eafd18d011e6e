#pragma once

// A running station core without a window: all radios controlled, radio 1 current, every
// command recorded and every look kept.

#include "fakemainview.h"
#include "recordingsender.h"
#include "station/dialogs.h"
#include "station/panels.h"
#include "station/station.h"
#include "station/stationcore.h"

#include <QStringList>

// Answers name entries from a queue and records the error box.
class CoreDialogs : public IDialogs
{
public:
    void ShowError(const QString &msg) override { errors.append(msg); }
    int Ask(const QString &, const QString &) override { return mrNo; }
    void ShowNotice(const QString &) override { }
    int AskName(const QString &prompt, const QString &value, QString *entry) override
    {
        prompts.append(prompt);
        values.append(value);
        if (names.isEmpty())
            return mrCancel;
        *entry = names.takeFirst();
        return mrOk;
    }

    QStringList errors;
    QStringList prompts;
    QStringList values;
    QStringList names; // answers with OK while one is queued
};

struct CoreFixture
{
    CoreFixture()
    {
        station.RadioSet.fill(true);
        station.AppRunning = true;
        core.SelectRadio(1);
        view.clear();
    }

    // A report as the link would hand it over.
    void report(uint8_t cmd, uint8_t source, const QByteArray &data)
    {
        core.ProcessPacket(TNetPacket { cmd, 0, source, 0, data });
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            core.Timer1Timer();
    }

    Station station;
    RecordingSender sender;
    FakeMainView view;
    CoreDialogs dialogs;
    ControllerPanels panels { station, sender };
    StationCore core { station, sender, view, dialogs, panels };
};

// Data bytes written as hexadecimal pairs: Bytes("02 04").
inline QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}
