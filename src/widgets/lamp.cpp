#include "widgets/lamp.h"

#include "widgets/colors.h"

Lamp::Lamp(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(m_color));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void Lamp::setColor(uint32_t bbggrr)
{
    if (bbggrr == m_color)
        return;
    m_color = bbggrr;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(bbggrr));
    setPalette(colours);
}
