#pragma once

// Watches one window. Once its first frame has been painted it takes the time since the process
// was started, the processor time spent until then and the peak resident memory; once the event
// loop then first waits for something to do (the program is ready for the operator), it takes
// that time too. It counts the paints of the window and of each of its controls until the loop
// has settled: a few display frames after it was ready, so that a repaint the start-up asked
// for at the end of a frame is counted too. Then it prints the figures and ends the process.
//
// The start is the wall-clock time in microseconds that run.sh takes in the child shell just
// before exec, passed in BENCH_START_US, so loading the shared libraries counts as well.

#include <QObject>
#include <QSet>

class QWidget;

class FirstPaintProbe : public QObject
{
public:
    // Reads the start. Returns false, with a message on stderr, when BENCH_START_US is missing
    // or malformed.
    bool start();
    void watch(QWidget &window);
    // For a program that paints its first frame outside the event loop: the frame painted since
    // watch() is complete.
    void frameDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFirstPaint();
    void takeReady();
    void report();
    double millisecondsSinceStart() const;

    static constexpr int SettleMs = 50;

    long long m_startMicroseconds = 0;
    QWidget *m_window = nullptr;
    bool m_painted = false;
    double m_firstPaintMs = 0;
    double m_cpuMs = 0;
    long m_maxRssKib = 0;
    double m_readyMs = 0;
    // Paints of the window and its controls, and those beyond each one's first.
    int m_paints = 0;
    int m_repaints = 0;
    QSet<const QObject *> m_paintedOnce;
};
