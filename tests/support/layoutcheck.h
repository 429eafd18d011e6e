#pragma once

// What an operator would see as a broken layout: a visible control cut off by its parent or
// lying over a sibling, a caption wider or taller than its control, or a control over the
// title of its group box. Only named controls count; Qt's own inner parts are left alone.

#include <QStringList>

class QWidget;

// One line per problem, naming the controls; empty when the window looks right.
QStringList LayoutProblems(QWidget *window);
