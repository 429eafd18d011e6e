#pragma once

// A dialog window laid out at its design size and scaled once, when it is made, by the
// station's scale percent (0 keeps the design size).

#include <QDialog>

#include <cstdint>

class DesignWindow : public QDialog
{
    Q_OBJECT
public:
    DesignWindow(const QString &caption, QSize designSize, uint32_t bbggrr, int scalePercent,
        QWidget *parent = nullptr);

    // A design-size length at this window's scale.
    int scaled(int designValue) const;
    // Puts a control at its design rectangle, scaled like the window.
    void place(QWidget *control, int left, int top, int width, int height) const;
    int scalePercent() const { return m_scalePercent; }
    QSize designSize() const { return m_designSize; }

private:
    QSize m_designSize;
    int m_scalePercent;
};
