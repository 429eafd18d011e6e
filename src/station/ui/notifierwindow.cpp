#include "station/ui/notifierwindow.h"

#include "station/dialogs.h"
#include "station/station.h"
#include "widgets/styling.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int NoticeTickMs = 250;
constexpr int32_t NoticeCount = 6;
} // namespace

TfmNotifier::TfmNotifier(Station &station, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Notification"), { 417, 60 }, 0xA0E0A0, station.ScalePercent, parent)
{
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    StyleFont(this, station.AppWidth);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rect().adjusted(4, 4, -4, -4));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(colours);
    QFont font = Label1->font();
    font.setPixelSize(scaled(13));
    Label1->setFont(font);

    Timer1 = new QTimer(this);
    Timer1->setInterval(NoticeTickMs);
    connect(Timer1, &QTimer::timeout, this, &TfmNotifier::Timer1Timer);
}

void TfmNotifier::ShowNotice(const QString &msg)
{
    Label1->setText(msg);
    NoticeTicks = NoticeCount;
    Timer1->start();
    if (!isVisible())
        show();
}

QString TfmNotifier::text() const
{
    return Label1->text();
}

void TfmNotifier::Timer1Timer()
{
    if (NoticeTicks > 0) {
        --NoticeTicks;
        return;
    }
    Timer1->stop();
    done(mrOk);
}

void TfmNotifier::reject() { }
