#pragma once

// The devices at the far end of a real serial line: a pseudo-terminal pair in raw mode without
// echo. The program opens portPath() with its real serial port; the simulator answers "[LINK]"
// with "[LINKOK]" and hands every command frame to the frame handlers, where device models
// (each in a file of its own) answer through send() or sendReport().

#include "link/packetsender.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

class DeviceSimulator : public QObject
{
    Q_OBJECT
public:
    struct Line
    {
        qint64 ms; // since the simulator was made
        QByteArray text; // without its CR
    };
    using FrameHandler = std::function<void(const DeviceCommand &command, DeviceSimulator &sim)>;

    explicit DeviceSimulator(QObject *parent = nullptr);
    ~DeviceSimulator() override;

    bool isReady() const { return m_master >= 0; }
    // The program's end of the line.
    QString portPath() const { return m_portPath; }

    // A silent simulator reads everything and answers nothing, keep-alive included.
    void setSilent(bool silent) { m_silent = silent; }
    // Called for every command frame the program writes, in the order the handlers were added.
    void addFrameHandler(FrameHandler handler) { m_handlers.append(std::move(handler)); }
    // A scripted device: every command with code cmd is answered with this text.
    void replyTo(uint8_t cmd, const QByteArray &reply);

    void send(const QByteArray &bytes);
    // A device's report frame, as ReportFrame() builds it.
    void sendReport(uint8_t cmd, uint8_t source, const QByteArray &data = {});

    // Every line received, keep-alive lines included.
    const QList<Line> &lines() const { return m_lines; }
    QList<Line> linesEqualTo(const QByteArray &text) const;

    // Pulls the adapter out: the program's end of the line fails from now on.
    void unplug();

private:
    void readAvailable();
    void handleLine(const QByteArray &line);

    int m_master = -1;
    int m_slaveKeeper = -1; // keeps the line up while the program has its end closed
    QString m_portPath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QElapsedTimer m_clock;
    QByteArray m_partial;
    QList<Line> m_lines;
    QList<FrameHandler> m_handlers;
    bool m_silent = false;
};
