#pragma once

// What a tester sees wrong in a window's layout: a visible control cut off by its parent, two
// visible controls of one parent on top of each other, or a caption wider or taller than its
// control.

#include <QStringList>

class QWidget;

QStringList LayoutProblems(QWidget *window);
