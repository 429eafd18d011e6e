/*
 * Open succeeds only for names in the openable set. Every write is logged with the SimLoop time,
 * and a write that parses as a command frame goes to each command handler, whose device models
 * answer through deliver.
 */
#include "faketransport.h"

#include "deviceframes.h"
#include "simloop.h"

FakeTransport::FakeTransport(const SimLoop &clock)
    : m_clock(clock)
{ }

bool FakeTransport::open(const QString &device, int baudRate)
{
    m_device = device;
    m_baudRate = baudRate;
    // A failed open also clears m_open, so a port that was open before reads as closed.
    m_open = m_openable.contains(device);
    if (m_open)
        ++m_openCount;
    return m_open;
}

void FakeTransport::write(const QByteArray &bytes)
{
    m_writes.append({ m_clock.now(), bytes });
    const auto command
        = ParseCommandFrame(QByteArrayView(bytes).chopped(bytes.endsWith('\r') ? 1 : 0));
    if (!command)
        return;
    // Iterating a copy lets a handler add another without disturbing this loop.
    const QList<CommandHandler> handlers = m_commandHandlers; // a handler may add another
    for (const CommandHandler &handler : handlers)
        handler(*command);
}

void FakeTransport::setPorts(const QStringList &ports)
{
    m_ports = ports;
    // The listed ports are replaced, but openable names only accumulate, so a port removed from
    // the list still opens.
    for (const QString &port : ports)
        m_openable.insert(port);
}

void FakeTransport::deliver(const QByteArray &bytes)
{
    // Without a data handler the bytes are dropped.
    if (m_dataHandler)
        m_dataHandler(bytes);
}

QList<QByteArray> FakeTransport::written() const
{
    QList<QByteArray> texts;
    for (const Write &write : m_writes)
        texts.append(write.bytes);
    return texts;
}
