/*
 * Wires the station, fake transport, packet recorder and DeviceLink together and drives the link
 * tick on the SimLoop. With Ticks::Every the tick is a fixed 50 ms repeat; otherwise it is a chain
 * of one-shot ticks at the times the LinkTickPlan gives, planned again whenever the link reports a
 * change in what it waits for.
 */
#include "linkfixture.h"

#include "settings/inifile.h"

LinkFixture::LinkFixture(Ticks ticks)
{
    station.IniFileName = settings.path();
    station.AppRunning = true;
    link.setReceiver(&dispatcher);
    if (ticks == Ticks::Every) {
        loop.every(LinkTickMs, [this] { runTick(); });
        return;
    }
    link.setWaitObserver([this] { planTicks(); });
    planTicks();
}

void LinkFixture::runTick()
{
    ++m_ticksRun;
    link.onLinkTick();
}

void LinkFixture::planTicks()
{
    // Each plan takes a new number, so a callback scheduled by an earlier plan finds the numbers
    // differ and does nothing.
    const quint64 number = ++m_planNumber;
    loop.at(m_plan.nextTick(loop.now(), false), [this, number] {
        if (number != m_planNumber)
            return;
        m_plan.takeTick(loop.now());
        runTick();
        planTicks();
    });
}

void LinkFixture::startWithOpenPort(bool legacy)
{
    settings.write(
        "[Comm]\nUsbPort=" + SavedPort.toUtf8() + "\nLegacy=" + (legacy ? "1" : "0") + "\n");
    // The port is hidden, so it opens without appearing in the port list.
    transport.addHiddenDevice(SavedPort);
    openSavedPort();
}

void LinkFixture::openSavedPort()
{
    link.OpenSavedPort(LoadLinkChoice(IniFile(settings.path())));
}

QList<FakeTransport::Write> LinkFixture::commandWrites() const
{
    QList<FakeTransport::Write> commands;
    for (const FakeTransport::Write &write : transport.writes())
        if (write.bytes.startsWith("[R"))
            commands.append(write);
    return commands;
}
