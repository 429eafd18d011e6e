#include "station/ui/errorwindow.h"

#include "station/dialogs.h"
#include "widgets/styling.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int MessagePixels = 13;
// The message's one line at design size; a longer message wraps and the box grows downwards.
constexpr QRect MessageRoom(8, 14, 447, 24);
// Beyond this a message takes a smaller font rather than a taller box, which must stay on
// the smallest screen.
constexpr int TallestMessage = 168;
constexpr int OkTop = 54;

} // namespace

TfmError::TfmError(QWidget *parent)
    : DesignWindow(QStringLiteral("Error"), { 463, 96 }, 0x5050E0, 0, parent)
{
    setWindowModality(Qt::ApplicationModal);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(MessageRoom);
    lblMessage->setAlignment(Qt::AlignCenter);
    QFont messageFont(QStringLiteral("Tahoma"));
    messageFont.setPixelSize(MessagePixels);
    lblMessage->setFont(messageFont);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(194, OkTop, 75, 30);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TfmError::ShowError(const QString &msg)
{
    const int extra = qMax(0, qMin(wrappedHeight(msg), TallestMessage) - MessageRoom.height());
    setFixedSize(designSize().width(), designSize().height() + extra);
    lblMessage->setGeometry(MessageRoom.adjusted(0, 0, 0, extra));
    btnOk->move(btnOk->x(), OkTop + extra);
    ShowWhole(lblMessage, msg, MessagePixels);
    if (!isVisible())
        show();
}

// The height of msg wrapped across the message's width in the box's own font size.
int TfmError::wrappedHeight(const QString &msg) const
{
    QFont font = lblMessage->font();
    font.setPixelSize(MessagePixels);
    const QRect unbounded(0, 0, MessageRoom.width(), TallestMessage * 2);
    return QFontMetrics(font)
        .boundingRect(unbounded, Qt::AlignCenter | Qt::TextWordWrap, msg)
        .height();
}
