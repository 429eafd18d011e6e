#pragma once

#include "widgets/designwindow.h"

class QLabel;
class QPushButton;

// The error box: one line and OK. It never waits for the operator, so a report handler can
// raise it without stalling the receive path.
class TfmError : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmError(QWidget *parent = nullptr);

    // Shows msg at once and returns; while the box is open a later message replaces the text.
    // A message too long for one line wraps, and the box grows in height to show it whole.
    void ShowError(const QString &msg);

private:
    int wrappedHeight(const QString &msg) const;

    QLabel *lblMessage = nullptr;
    QPushButton *btnOk = nullptr;
};
