/*
 * Starts a copy of an executable in this object's temporary folder, with an optional settings file
 * beside it, on the offscreen platform, and reads the child's processor time and voluntary context
 * switches per thread from /proc. MeasureTogether reads both counters for every child before and
 * after one shared RunEventsFor span and turns the differences into percent of one core and
 * wake-ups per second. start must succeed first: without a running child the counters read 0.
 */
#include "childprogram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

// Kills a child still running and waits for it, so no child outlives this object and its folder.
ChildProgram::~ChildProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ChildProgram::start(
    const QString &program, const QStringList &arguments, const QByteArray &settings)
{
    // QFile::copy does not overwrite, so a second start on the same object fails here.
    const QString copy = m_folder.filePath(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy))
        return false;
    if (!settings.isEmpty()) {
        QFile ini(copy + QStringLiteral(".ini"));
        if (!ini.open(QIODevice::WriteOnly) || ini.write(settings) != settings.size())
            return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display; the runtime folder inside the temporary folder
    // keeps children apart.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(m_folder.path());
    m_process.start(copy, arguments);
    return m_process.waitForStarted();
}

qint64 ChildProgram::processorNs() const
{
    qint64 total = 0;
    // With no child running the process id is 0, the folder does not exist and the total stays 0.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(m_process.processId()));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

qint64 ChildProgram::sleeps() const
{
    static const QByteArray Field = QByteArrayLiteral("voluntary_ctxt_switches:");
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(m_process.processId()));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(Field))
                total += line.mid(Field.size()).trimmed().toLongLong();
    }
    return total;
}

void RunEventsFor(int ms)
{
    QEventLoop loop;
    // A precise timer keeps the span close to ms.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QList<ChildFigures> MeasureTogether(const QList<const ChildProgram *> &children, int ms)
{
    QList<qint64> cpuBefore;
    QList<qint64> sleepsBefore;
    for (const ChildProgram *child : children) {
        // Every child's counters are read before the single span starts, so all children share it.
        cpuBefore.append(child->processorNs());
        sleepsBefore.append(child->sleeps());
    }
    QElapsedTimer wall;
    wall.start();
    RunEventsFor(ms);
    const double wallNs = static_cast<double>(wall.nsecsElapsed());
    QList<ChildFigures> figures;
    for (qsizetype i = 0; i < children.size(); ++i) {
        const double cpu = static_cast<double>(children[i]->processorNs() - cpuBefore[i]);
        const double sleeps = static_cast<double>(children[i]->sleeps() - sleepsBefore[i]);
        // Example: 3e7 ns of processor time over 2e9 ns of wall time gives 1.5 % of one core; 120
        // sleeps over the same span give 60 wake-ups per second.
        figures.append({ { 100.0 * cpu / wallNs, wallNs / 1e9 }, sleeps * 1e9 / wallNs });
    }
    return figures;
}
