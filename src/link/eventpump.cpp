#include "link/eventpump.h"

#include <QCoreApplication>

// The 50 ms link timer guarantees an event, so this sleeps rather than spins.
void QtEventPump::pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
