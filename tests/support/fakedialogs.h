#pragma once

// Dialogs answered from a script: each Ask and AskName takes the next queued answer, and
// everything shown is recorded for the test to check.

#include "station/dialogs.h"

#include <QList>
#include <QPair>
#include <QStringList>

class FakeDialogs : public IDialogs
{
public:
    struct NameAnswer
    {
        int result = mrCancel;
        QString text;
    };

    // Ask answers these in order; with none left it answers mrNo, so nothing destructive
    // happens by accident.
    QList<int> askAnswers;
    // AskName answers these in order; with none left it answers mrCancel.
    QList<NameAnswer> nameAnswers;

    QStringList errors;
    QStringList notices;
    QList<QPair<QString, QString>> questions;
    QList<QPair<QString, QString>> namePrompts; // prompt and starting value

    void ShowError(const QString &msg) override;
    int Ask(const QString &line1, const QString &line2) override;
    void ShowNotice(const QString &msg) override;
    int AskName(const QString &prompt, const QString &value, QString *entry) override;
};
