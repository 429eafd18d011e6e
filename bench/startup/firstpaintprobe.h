#pragma once

// Watches one window and, once its first frame has been painted, prints the time since the
// process was started, the processor time spent until then and its peak resident memory, then
// ends the event loop.
//
// The start is the wall-clock time in microseconds that run.sh takes in the child shell just
// before exec, passed in BENCH_START_US, so loading the shared libraries counts as well.

#include <QObject>

class QWidget;

class FirstPaintProbe : public QObject
{
public:
    // Returns false, with a message on stderr, when BENCH_START_US is missing or malformed.
    bool watch(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report() const;

    long long m_startMicroseconds = 0;
    QWidget *m_window = nullptr;
};
