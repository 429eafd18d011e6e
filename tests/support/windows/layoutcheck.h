#pragma once

// What an operator would see wrong in a window's layout: a visible control clipped by its
// parent, two visible siblings on top of each other, or a caption wider than its control.
// Empty when the layout is sound.

#include <QStringList>

class QWidget;

QStringList LayoutProblems(QWidget *window);
