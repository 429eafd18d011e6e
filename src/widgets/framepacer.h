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
    // Takes back a repaint still waiting for the frame's end: the widget changed back to what
    // the screen shows.
    static void withdrawRepaint(QWidget *widget);

private:
    explicit FramePacer(QObject *parent);
    static FramePacer &instance();
    void request(QWidget *widget);
    void endFrame();

    QTimer m_frame;
    QList<QPointer<QWidget>> m_waiting;
};
