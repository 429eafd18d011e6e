/*
 * Shows a one-line notice that closes itself. ShowNotice fits the text into the label, resets the
 * tick count and restarts the 250 ms timer. tick counts that down until it ends the window with
 * mrOk. A second ShowNotice while the notice is open restarts both the count and the timer.
 */
#include "station/ui/notifierwindow.h"

#include "station/dialogs.h"
#include "widgets/styling.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int NoticeTickMs = 250;
constexpr int32_t NoticeCount = 6;
constexpr int MessagePixels = 13;
} // namespace

TfmNotifier::TfmNotifier(int appWidth, int scalePercent, QWidget *parent)
    : DesignWindow(QStringLiteral("Notification"), { 417, 60 }, 0xA0E0A0, scalePercent, parent)
{
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    StyleFont(this, appWidth);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(rect().adjusted(4, 4, -4, -4));
    lblMessage->setAlignment(Qt::AlignCenter);
    QPalette colours = lblMessage->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    lblMessage->setPalette(colours);

    m_countdown = new QTimer(this);
    m_countdown->setInterval(NoticeTickMs);
    connect(m_countdown, &QTimer::timeout, this, &TfmNotifier::tick);
}

void TfmNotifier::ShowNotice(const QString &msg)
{
    ShowWhole(lblMessage, msg, scaled(MessagePixels));
    // The closing tick is the seventh: six decrements, then a stop, so the notice closes about 7 ×
    // 250 = 1750 ms after the latest ShowNotice.
    NoticeTicks = NoticeCount;
    m_countdown->start();
    if (!isVisible())
        show();
}

void TfmNotifier::tick()
{
    if (NoticeTicks > 0) {
        --NoticeTicks;
        return;
    }
    m_countdown->stop();
    done(mrOk);
}

void TfmNotifier::reject() { }
