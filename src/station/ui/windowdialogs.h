#pragma once

// The operator dialogs on the real windows.

#include "station/dialogs.h"

class QWidget;
class TfmConfirm;
class TfmError;
class TfmInput;
class TfmKeyboard;
class TfmNotifier;

// Places window centred over mainWindow each time it is shown.
void CentreOnShow(QWidget *window, const QWidget *mainWindow);

class WindowDialogs final : public IDialogs
{
public:
    // The windows are centred over mainWindow whenever they show.
    WindowDialogs(TfmKeyboard &keyboard, TfmInput &input, TfmError &error, TfmConfirm &confirm,
        TfmNotifier &notifier, const QWidget *mainWindow);

    void ShowError(const QString &msg) override;
    int Ask(const QString &line1, const QString &line2) override;
    void ShowNotice(const QString &msg) override;
    int AskName(const QString &prompt, const QString &value, QString *entry) override;

private:
    TfmKeyboard &m_keyboard;
    TfmError &m_error;
    TfmConfirm &m_confirm;
    TfmNotifier &m_notifier;
};
