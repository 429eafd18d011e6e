/*
 * Polls every millisecond until the dialog is visible, runs the action once, then stops polling; a
 * second, single-shot timer bounds how long a visible dialog may stay open.
 */
#include "whenshown.h"

#include <QDialog>

WhenShown::WhenShown(QDialog &dialog, std::function<void()> action, int limitMs)
    : m_dialog(&dialog)
    , m_action(std::move(action))
{
    m_poll.setInterval(1);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (!m_dialog || !m_dialog->isVisible())
            return;
        m_poll.stop();
        m_ran = true;
        m_action();
    });
    m_poll.start();

    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (m_dialog && m_dialog->isVisible())
            m_dialog->done(-1);
    });
    m_limit.start(limitMs);
}
