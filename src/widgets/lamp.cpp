#include "widgets/lamp.h"

#include "widgets/colors.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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
    // The caption and palette repaint through the label's own update.
    m_shown.restyled(this, [this](const TLampLook &shown) { return shown.color == m_color; });
}

// Like a panel button, a lamp is drawn once per look and copied at later paints: its caption's
// layout costs far more than the copy, and a lamp mostly flips between two colours.
void Lamp::paintEvent(QPaintEvent *event)
{
    const TLampLook look = currentLook();
    QPainter(this).drawPixmap(0, 0, m_drawn.picture(look, [&] { return drawLook(look.ratio); }));
    m_shown.painted(*this, *event, look);
}

TLampLook Lamp::currentLook() const
{
    return { size(), devicePixelRatioF(), m_color, text(), font(), palette().cacheKey(),
        isEnabled(), static_cast<int>(alignment()), frameStyle(), lineWidth() };
}

// The colour, the sunken frame and the caption centred inside it, as a label draws them.
QPixmap Lamp::drawLook(qreal ratio)
{
    QPixmap drawing(size() * ratio);
    drawing.setDevicePixelRatio(ratio);
    QPainter painter(&drawing);
    painter.fillRect(rect(), ToQColor(m_color));
    drawFrame(&painter);
    if (!text().isEmpty()) {
        QStyleOption option;
        option.initFrom(this);
        painter.setFont(font());
        style()->drawItemText(&painter, contentsRect(),
            QStyle::visualAlignment(layoutDirection(), alignment()), option.palette, isEnabled(),
            text(), foregroundRole());
    }
    return drawing;
}
