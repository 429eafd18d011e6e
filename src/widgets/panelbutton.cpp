#include "widgets/panelbutton.h"

#include "widgets/colors.h"
#include "widgets/framepacer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

PanelButton::PanelButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Pressed and released change the shading, so both repaint.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void PanelButton::restyle()
{
    FramePacer::requestRepaint(this);
}

void PanelButton::setGradient(const TGradient &gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = gradient;
    restyle();
}

void PanelButton::setCaptionPixelHeight(int pixels)
{
    if (pixels == m_captionPixels)
        return;
    m_captionPixels = pixels;
    restyle();
}

void PanelButton::setCaptionBold(bool bold)
{
    if (bold == m_captionBold)
        return;
    m_captionBold = bold;
    restyle();
}

void PanelButton::setRadius(int radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    restyle();
}

void PanelButton::setBorderWidth(int width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    restyle();
}

void PanelButton::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    restyle();
}

QSize PanelButton::sizeHint() const
{
    return { 80, 40 };
}

// A button is drawn once per look and copied at later paints: laying out the caption and
// filling the rounded outline cost far more than the copy. A button that flips between two
// looks, as a lamp-like selection does, keeps both.
void PanelButton::paintEvent(QPaintEvent *)
{
    const TPaintedLook look = currentLook();
    auto drawn = std::find_if(
        m_drawn.begin(), m_drawn.end(), [&look](const auto &entry) { return entry.first == look; });
    if (drawn == m_drawn.end()) {
        std::rotate(m_drawn.rbegin(), m_drawn.rbegin() + 1, m_drawn.rend());
        drawn = m_drawn.begin();
        *drawn = { look, drawLook(look.ratio) };
    }
    QPainter(this).drawPixmap(0, 0, drawn->second);
}

TPaintedLook PanelButton::currentLook() const
{
    return { size(), devicePixelRatioF(), m_gradient, m_captionPixels, m_captionBold, m_radius,
        m_borderWidth, m_textColor, isDown(), isEnabled(), font(), text() };
}

QPixmap PanelButton::drawLook(qreal ratio) const
{
    QPixmap drawing(size() * ratio);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    paintLook(painter);
    return drawing;
}

void PanelButton::paintLook(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor edge = ToQColor(m_gradient.Color2);
    const QColor middle = ToQColor(m_gradient.Color1);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0.0, isDown() ? edge.darker(115) : edge);
    shade.setColorAt(0.35, isDown() ? middle.darker(115) : middle);
    shade.setColorAt(1.0, isDown() ? edge.darker(115) : edge);

    const qreal inset = m_borderWidth / 2.0;
    const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath outline;
    outline.addRoundedRect(frame, m_radius, m_radius);
    painter.fillPath(outline, shade);
    if (m_borderWidth > 0) {
        painter.setPen(QPen(edge.darker(160), m_borderWidth));
        painter.drawPath(outline);
    }

    if (!text().isEmpty()) {
        QFont captionFont = font();
        captionFont.setPixelSize(qMax(1, m_captionPixels));
        captionFont.setBold(m_captionBold);
        painter.setFont(captionFont);
        painter.setPen(isEnabled() ? m_textColor : QColor(Qt::darkGray));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}
