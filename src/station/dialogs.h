#pragma once

// The operator dialogs as the core sees them. The real windows implement this; tests answer
// it from a script.

#include <QString>

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7, mrClose = 11 };

class IDialogs
{
public:
    virtual ~IDialogs() = default;

    // The error box. Never blocks a caller on the receive path.
    virtual void ShowError(const QString &msg) = 0;
    // The two-line question; mrYes or mrNo.
    virtual int Ask(const QString &line1, const QString &line2) = 0;
    // The notice that closes itself after about 1.75 s.
    virtual void ShowNotice(const QString &msg) = 0;
    // "Enter name for " + prompt + ":" starting from value; mrOk with the text in *entry, or
    // mrCancel.
    virtual int AskName(const QString &prompt, const QString &value, QString *entry) = 0;
};
