#include "widgets/framepacer.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

FramePacer &FramePacer::instance()
{
    static QPointer<FramePacer> pacer;
    if (!pacer)
        pacer = new FramePacer(QCoreApplication::instance());
    return *pacer;
}

void FramePacer::requestRepaint(QWidget *widget)
{
    instance().request(widget);
}

void FramePacer::withdrawRepaint(const QWidget *widget)
{
    instance().m_waiting.removeOne(widget);
}

FramePacer::FramePacer(QObject *parent)
    : QObject(parent)
{
    m_frame.setSingleShot(true);
    m_frame.setInterval(FrameMs);
    connect(&m_frame, &QTimer::timeout, this, &FramePacer::endFrame);
}

void FramePacer::request(QWidget *widget)
{
    if (!m_frame.isActive()) {
        widget->update();
        m_frame.start();
    } else if (!m_waiting.contains(widget)) {
        m_waiting.append(widget);
    }
}

// A frame that painted something opens the next one, so a steady stream stays at one paint per
// frame; a quiet frame lets the next change paint at once.
void FramePacer::endFrame()
{
    if (m_waiting.isEmpty())
        return;
    for (const QPointer<QWidget> &widget : std::exchange(m_waiting, {}))
        if (widget)
            widget->update();
    m_frame.start();
}
