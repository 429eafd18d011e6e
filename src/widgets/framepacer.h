#pragma once

// Repaints at most once per display frame. The first change after a quiet frame is painted at
// once; the changes that follow within that frame are gathered and painted together when it
// ends. Device reports come faster than a screen shows frames, and each would otherwise cost a
// paint of its own.

#include <QList>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class FramePacer : public QObject
{
public:
    static constexpr int FrameMs = 16;

    // Asks the application's pacer, made on first use and owned by the application, to
    // repaint this widget.
    static void requestRepaint(QWidget *widget);
    // Takes back a repaint still waiting for the frame's end: the widget changed back to what
    // the screen shows, or has painted since it asked.
    static void withdrawRepaint(const QWidget *widget);

private:
    explicit FramePacer(QObject *parent);
    static FramePacer &instance();
    void request(QWidget *widget);
    void endFrame();

    QTimer m_frame;
    QList<QPointer<QWidget>> m_waiting;
};

// The look a control shows on the screen, known while its latest paint covered all of it. Rows
// of controls are restyled to grey and then their choice coloured at every report: a control
// that comes back within a frame to the look it shows needs no paint.
template <typename Look> class ShownLook
{
public:
    // A paint of the whole control shows its latest look: a repaint it still waits for would
    // paint the same pixels again.
    void painted(const QWidget &control, const QPaintEvent &event, const Look &look)
    {
        if ((QRegion(control.rect()) - event.region()).isEmpty()) {
            m_look = look;
            FramePacer::withdrawRepaint(&control);
        } else {
            m_look.reset();
        }
    }

    // Asks for the control's repaint, or takes a waiting one back when stillShown says the look
    // on the screen is right again.
    template <typename Predicate> void restyled(QWidget *control, Predicate stillShown) const
    {
        if (m_look && stillShown(*m_look))
            FramePacer::withdrawRepaint(control);
        else
            FramePacer::requestRepaint(control);
    }

private:
    std::optional<Look> m_look;
};
