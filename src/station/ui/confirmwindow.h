#pragma once

#include "widgets/designwindow.h"

class QLabel;
class QPushButton;

// The two-line question that guards every destructive action. Only a deliberate Yes
// proceeds: Escape answers No and Enter answers nothing.
class TfmConfirm : public DesignWindow
{
    Q_OBJECT
public:
    // Sized by the window scale, its text by the configured width.
    TfmConfirm(int appWidth, int scalePercent, QWidget *parent = nullptr);

    // Waits for the answer: mrYes or mrNo.
    int Ask(const QString &line1, const QString &line2);

    void reject() override;

private:
    QLabel *lblLine1 = nullptr;
    QLabel *lblLine2 = nullptr;
    QPushButton *btnYes = nullptr;
    QPushButton *btnNo = nullptr; // No
};
