#pragma once

// Answers a modal dialog from inside its own event loop.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QDialog;

// Runs action once, as soon as dialog is visible; if the dialog is still open after limitMs
// it is ended with result -1, so a test never hangs on a dialog nobody answered.
class WhenShown : public QObject
{
public:
    WhenShown(QDialog &dialog, std::function<void()> action, int limitMs = 5000);
    bool ran() const { return m_ran; }

private:
    QPointer<QDialog> m_dialog;
    std::function<void()> m_action;
    QTimer m_poll;
    QTimer m_limit;
    bool m_ran = false;
};
