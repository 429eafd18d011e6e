#pragma once

// A pair of small arrow buttons beside a list or a number. Vertical: the upper arrow is
// "next" (a list moves toward its first item); horizontal: the right arrow is "next" (the
// number rises). The arrows are named "btnNext" and "btnPrev".

#include <QWidget>

class QToolButton;

class UpDown : public QWidget
{
    Q_OBJECT
public:
    UpDown(Qt::Orientation orientation, QWidget *parent = nullptr);

signals:
    void nextClicked();
    void previousClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Qt::Orientation m_orientation;
    QToolButton *m_next;
    QToolButton *m_prev;
};
