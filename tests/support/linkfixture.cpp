#include "linkfixture.h"

#include "settings/inifile.h"

LinkFixture::LinkFixture()
{
    station.IniFileName = settings.path();
    station.AppRunning = true;
    link.setReceiver(&dispatcher);
    loop.every(LinkTickMs, [this] { link.onLinkTick(); });
}

void LinkFixture::startWithOpenPort(bool legacy)
{
    settings.write(
        "[Comm]\nUsbPort=" + SavedPort.toUtf8() + "\nLegacy=" + (legacy ? "1" : "0") + "\n");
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
