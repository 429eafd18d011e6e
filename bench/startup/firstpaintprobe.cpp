#include "firstpaintprobe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

long long microsecondsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double milliseconds(const timeval &time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

} // namespace

bool FirstPaintProbe::start()
{
    bool valid = false;
    m_startMicroseconds = qEnvironmentVariable("BENCH_START_US").toLongLong(&valid);
    if (valid && m_startMicroseconds > 0)
        return true;
    std::fputs("BENCH_START_US is not set: run this through bench/startup/run.sh\n", stderr);
    return false;
}

void FirstPaintProbe::watch(QWidget &window)
{
    m_window = &window;
    window.installEventFilter(this);
    for (QWidget *control : window.findChildren<QWidget *>())
        control->installEventFilter(this);
}

void FirstPaintProbe::frameDone()
{
    if (m_painted && m_firstPaintMs == 0)
        takeFirstPaint();
}

double FirstPaintProbe::millisecondsSinceStart() const
{
    return (microsecondsSinceEpoch() - m_startMicroseconds) / 1000.0;
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    ++m_paints;
    if (m_paintedOnce.contains(watched))
        ++m_repaints;
    m_paintedOnce.insert(watched);
    if (watched == m_window && !m_painted) {
        m_painted = true;
        // The children are painted after the window's own paint event returns; a queued call
        // runs once the whole frame is done, unless the program says so sooner.
        QMetaObject::invokeMethod(
            this, [this] { frameDone(); }, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintProbe::takeFirstPaint()
{
    m_firstPaintMs = millisecondsSinceStart();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    m_cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    m_maxRssKib = usage.ru_maxrss;
    // A profile of the start-up up to the first paint stops here.
    if (qEnvironmentVariableIsSet("BENCH_STOP_AT_FIRST_PAINT")) {
        m_readyMs = millisecondsSinceStart();
        report();
    }
    // Only the event loop waits for more events; a pass of pending events does not.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &FirstPaintProbe::takeReady, Qt::SingleShotConnection);
}

// A repaint waits at most a display frame (16 ms) for its turn; three frames later, with the
// events they posted delivered, the loop has done all the start-up asked of it.
void FirstPaintProbe::takeReady()
{
    m_readyMs = millisecondsSinceStart();
    QTimer::singleShot(SettleMs, this, [this] {
        QCoreApplication::sendPostedEvents();
        report();
    });
}

// The process ends here: the figures are all taken, and a pass of pending events during the
// start-up would not see an exit of the event loop.
void FirstPaintProbe::report()
{
    std::printf("first_paint_ms=%.3f cpu_ms=%.3f maxrss_kib=%ld ready_ms=%.3f paints=%d "
                "repaints=%d\n",
        m_firstPaintMs, m_cpuMs, m_maxRssKib, m_readyMs, m_paints, m_repaints);
    std::fflush(stdout);
    std::_Exit(0);
}
