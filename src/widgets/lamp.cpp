#include "widgets/lamp.h"

#include "widgets/colors.h"
#include "widgets/framepacer.h"

#include <QPainter>

Lamp::Lamp(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    // The lamp fills all of itself with its colour: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void Lamp::setColor(uint32_t bbggrr)
{
    if (bbggrr == m_color)
        return;
    m_color = bbggrr;
    FramePacer::requestRepaint(this);
}

void Lamp::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(rect(), ToQColor(m_color));
    QLabel::paintEvent(event);
}
