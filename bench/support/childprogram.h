#pragma once

// A program measured from outside: a copy of its executable in a fresh folder, with its
// settings file beside it, started on Qt's offscreen platform as a child process. Its processor
// time is read from the scheduler's statistics of every thread (/proc/<pid>/task/*/schedstat),
// so what its threads cost counts as well.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class ChildProgram
{
public:
    ChildProgram() = default;
    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;
    ~ChildProgram();

    // settings: the text of the settings file beside the copy, which carries the executable's
    // name with ".ini"; empty: no settings file.
    bool start(
        const QString &program, const QStringList &arguments = {}, const QByteArray &settings = {});
    // Nanoseconds on the processor of every thread of the child so far.
    qint64 processorNs() const;
    // Times a thread of the child went to sleep so far (voluntary context switches): each one
    // is a wake-up later. Unlike processor time, the count does not grow with the machine's load.
    qint64 sleeps() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

struct CpuShare
{
    double percent = 0; // of one core
    double seconds = 0; // wall time measured
};

// Runs the caller's event loop for ms milliseconds.
void RunEventsFor(int ms);

struct ChildFigures
{
    CpuShare share;
    double wakeUpsPerSecond = 0;
};

// The shares of one core and the wake-ups of several children over the same span, while the
// caller's event loop runs for ms milliseconds: the machine's load moves them all alike.
QList<ChildFigures> MeasureTogether(const QList<const ChildProgram *> &children, int ms);
