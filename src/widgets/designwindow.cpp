/*
 * Sets up a fixed-size dialog from a design size, background colour and scale percent. scaled and
 * place apply that same percent to lengths and controls afterwards.
 */
#include "widgets/designwindow.h"

#include "widgets/colors.h"
#include "widgets/styling.h"

DesignWindow::DesignWindow(
    const QString &caption, QSize designSize, uint32_t bbggrr, int scalePercent, QWidget *parent)
    : QDialog(parent)
    , m_designSize(designSize)
    , m_scalePercent(scalePercent > 0 ? scalePercent : 100)
{
    setWindowTitle(caption);
    setFixedSize(scaled(designSize.width()), scaled(designSize.height()));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(bbggrr));
    setPalette(colours);
    setAutoFillBackground(true);
}

int DesignWindow::scaled(int designValue) const
{
    return ::scaled(designValue, m_scalePercent);
}

void DesignWindow::place(QWidget *control, int left, int top, int width, int height) const
{
    PlaceScaled(control, left, top, width, height, m_scalePercent);
}
