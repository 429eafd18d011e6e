#include "widgets/updown.h"

#include <QToolButton>

namespace {

// Drawn as a glyph: the style's own arrows do not show on every platform.
QToolButton *arrowButton(char16_t arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(QString(QChar(arrow)));
    button->setObjectName(name);
    return button;
}

constexpr char16_t UpArrow = 0x25B2;
constexpr char16_t DownArrow = 0x25BC;
constexpr char16_t LeftArrow = 0x25C0;
constexpr char16_t RightArrow = 0x25B6;

} // namespace

UpDown::UpDown(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_next(arrowButton(
          orientation == Qt::Vertical ? UpArrow : RightArrow, QStringLiteral("btnNext"), this))
    , m_prev(arrowButton(
          orientation == Qt::Vertical ? DownArrow : LeftArrow, QStringLiteral("btnPrev"), this))
{
    connect(m_next, &QToolButton::clicked, this, &UpDown::nextClicked);
    connect(m_prev, &QToolButton::clicked, this, &UpDown::previousClicked);
}

// The two arrows share the control: next on top or on the right. The glyphs grow with them.
void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QFont glyphs = font();
    glyphs.setPixelSize(qMax(1, qMin(width(), height()) * 2 / 5));
    m_next->setFont(glyphs);
    m_prev->setFont(glyphs);
    if (m_orientation == Qt::Vertical) {
        const int half = height() / 2;
        m_next->setGeometry(0, 0, width(), half);
        m_prev->setGeometry(0, half, width(), height() - half);
    } else {
        const int half = width() / 2;
        m_prev->setGeometry(0, 0, half, height());
        m_next->setGeometry(half, 0, width() - half, height());
    }
}
