#include "widgets/updown.h"

#include <QToolButton>

namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setObjectName(name);
    return button;
}

} // namespace

UpDown::UpDown(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_next(arrowButton(orientation == Qt::Vertical ? Qt::UpArrow : Qt::RightArrow,
          QStringLiteral("btnNext"), this))
    , m_prev(arrowButton(orientation == Qt::Vertical ? Qt::DownArrow : Qt::LeftArrow,
          QStringLiteral("btnPrev"), this))
{
    connect(m_next, &QToolButton::clicked, this, &UpDown::nextClicked);
    connect(m_prev, &QToolButton::clicked, this, &UpDown::previousClicked);
}

// The two arrows share the control: next on top or on the right.
void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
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
