#pragma once

// The station the whole-program benchmarks run: four radios in Direct mode, each targeting
// antenna switch 1, and the saved port leading to the device simulator.

#include <QByteArray>
#include <QString>

inline QByteArray FourRadiosOnSwitch1(const QString &port)
{
    QByteArray ini
        = "[Main]\nAppWidth=1024\nMacroMode=0\n[Comm]\nUsbPort=" + port.toUtf8() + "\n[Device]\n";
    for (int radio = 1; radio <= 4; ++radio)
        ini += QStringLiteral("Type_%1=1\nUnitId_%1=1\nSwitch_%1=1\n").arg(radio).toUtf8();
    return ini;
}
