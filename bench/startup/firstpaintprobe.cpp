#include "firstpaintprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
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

bool FirstPaintProbe::watch(QWidget &window)
{
    bool valid = false;
    m_startMicroseconds = qEnvironmentVariable("BENCH_START_US").toLongLong(&valid);
    if (!valid || m_startMicroseconds <= 0) {
        std::fputs("BENCH_START_US is not set: run this through bench/startup/run.sh\n", stderr);
        return false;
    }
    m_window = &window;
    window.installEventFilter(this);
    return true;
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        // The children are painted after the window's own paint event returns; a queued call
        // runs once the whole frame is done.
        QMetaObject::invokeMethod(
            this, [this] { report(); }, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintProbe::report() const
{
    const double elapsedMs = (microsecondsSinceEpoch() - m_startMicroseconds) / 1000.0;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    std::printf(
        "first_paint_ms=%.3f cpu_ms=%.3f maxrss_kib=%ld\n", elapsedMs, cpuMs, usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
