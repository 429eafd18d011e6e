#pragma once

// Sizes and looks that follow the configured window width.

#include "station/looks.h"

class PanelButton;
class QWidget;
class QListWidget;

// Colours a panel button and, for the four known widths, sizes its fonts, corners and border.
void StyleButton(PanelButton *button, TGradient gradient, int appWidth);
// Group-box font: size by width, plain style.
void StyleGroupBox(QWidget *control, int appWidth);
void StyleFont(QWidget *control, int appWidth);
void StyleFontSmall(QWidget *control, int appWidth);

enum class TStepDirection { Up, Down };
// Moves a list's selection one item, stopping at both ends.
void ListBoxStep(QListWidget *list, TStepDirection direction);

// Places a dialog centred over the main window.
void CentreOver(QWidget *dialog, const QWidget *mainWindow);

// A design-size length at the window scale.
int scaled(int designValue, int scalePercent);
