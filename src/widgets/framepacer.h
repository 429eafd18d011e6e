#pragma once

// Repaints at most once per display frame. The first change after a quiet frame is painted at
// once; the changes that follow within that frame are gathered and painted together when it
// ends. Device reports come faster than a screen shows frames, and each would otherwise cost a
// paint of its own.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class FramePacer : public QObject
{
public:
    static constexpr int FrameMs = 16;

    // Asks the application's pacer, made on first use and owned by the application, to
    // repaint this widget.
    static void requestRepaint(QWidget *widget);

private:
    explicit FramePacer(QObject *parent);
    void request(QWidget *widget);
    void endFrame();

    QTimer m_frame;
    QList<QPointer<QWidget>> m_waiting;
};
