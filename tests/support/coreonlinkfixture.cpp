/*
 * Runs the core over the link on a simulated loop. Each main tick, every MainTickMs, counts up
 * mainTicks and drives the core. Attached models answer every written command AnswerDelayMs later,
 * and framesSince lists the frames written.
 */
#include "coreonlinkfixture.h"

CoreOnLinkFixture::CoreOnLinkFixture()
{
    core.attach(dialogs);
    station.RadioSet.fill(true);
    // The link hands every decoded report to the core.
    link.setReceiver(&core);
    core.SelectRadio(1);
    loop.every(MainTickMs, [this] {
        ++mainTicks;
        core.onMainTick();
    });
    startWithOpenPort();
}

void CoreOnLinkFixture::attach(DeviceModel &model)
{
    transport.addCommandHandler([this, &model](const DeviceCommand &command) {
        for (const QByteArray &frame : model.answer(command))
            deliverSoon(frame);
    });
}

void CoreOnLinkFixture::deliverSoon(const QByteArray &frame)
{
    loop.after(AnswerDelayMs, [this, frame] { transport.deliver(frame); });
}

QList<QByteArray> CoreOnLinkFixture::framesSince(qint64 time) const
{
    QList<QByteArray> frames;
    for (const FakeTransport::Write &write : commandWrites())
        if (write.time >= time)
            frames.append(write.bytes.chopped(1));
    return frames;
}
