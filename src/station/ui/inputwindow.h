#pragma once

#include "widgets/designwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The input prompt: a name typed on an ordinary keyboard.
class TfmInput : public DesignWindow
{
    Q_OBJECT
public:
    explicit TfmInput(QWidget *parent = nullptr);

    // Shows prompt with value to edit and waits: mrOk or mrCancel. The operator can type at
    // most maxLen characters; a longer value is shown whole and cannot grow further.
    int Execute(const QString &prompt, const QString &value, int maxLen);
    QString GetEntry() const;

    void reject() override;

private:
    QLabel *lblPrompt = nullptr;
    QLineEdit *edEntry = nullptr;
    QPushButton *btnOk = nullptr; // OK
    QPushButton *btnCancel = nullptr; // Cancel
    int m_maxLen = 0;
};
