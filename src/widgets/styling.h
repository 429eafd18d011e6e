#pragma once

// Sizes and looks that follow the configured window width.

#include "station/looks.h"
#include "station/step.h"

class PanelButton;
class QGroupBox;
class QLabel;
class QString;
class QWidget;
class QListWidget;
class QPoint;
class QRect;
class QSize;

// Colours a panel button and, for the four known widths, sizes its fonts, corners and border.
void StyleButton(PanelButton *button, TGradient gradient, int appWidth);
// Group-box font: size by width, plain style.
void StyleGroupBox(QWidget *control, int appWidth);
// A group caption in the group-box font for the width, made smaller where it would not fit.
void SetGroupCaption(QGroupBox *group, const QString &caption, int appWidth);
// True when the group's caption is drawn whole inside the group.
bool GroupCaptionFits(const QGroupBox *group);
// Text in pixels of at most maxPixels, made smaller where it would not fit the control.
void FitPixelFont(QWidget *control, const QString &text, int maxPixels);
// Shows text whole inside the label: wrapped where it must, at word breaks and inside a long
// path, in pixels of at most maxPixels, made smaller where the wrapped text would not fit.
void ShowWhole(QLabel *label, const QString &text, int maxPixels);
void StyleFont(QWidget *control, int appWidth);
void StyleFontSmall(QWidget *control, int appWidth);

// Moves a list's selection one item, stopping at both ends.
void ListBoxStep(QListWidget *list, TStep step);

// Places a dialog centred over the main window.
void CentreOver(QWidget *dialog, const QWidget *mainWindow);
// Where a window whose frame is frameSize shows whole on screen, moved as little as it can be
// from wanted: wanted itself when the window fits there, the screen's top-left edges where the
// window is larger than the screen.
QPoint WholeOnScreen(QPoint wanted, QSize frameSize, const QRect &screen);

// A design-size length at the window scale.
int scaled(int designValue, int scalePercent);
// Puts a control at its design rectangle at the window scale.
void PlaceScaled(QWidget *control, int left, int top, int width, int height, int scalePercent);
