#pragma once

#include "widgets/designwindow.h"

#include <cstdint>

class QLabel;
class QTimer;

// A one-line notice that closes itself after about 1.75 s. It does not hold up its caller,
// because device replies raise it too.
class TfmNotifier : public DesignWindow
{
    Q_OBJECT
public:
    // Sized by the window scale, its text by the configured width.
    TfmNotifier(int appWidth, int scalePercent, QWidget *parent = nullptr);

    // Shows msg and returns; a notice already open takes the new text and starts its count
    // again.
    void ShowNotice(const QString &msg);
    const QTimer *timer() const { return m_countdown; }

    // The notice has no button: Escape and the window's close leave it to its count.
    void reject() override;

public slots:
    // The 250 ms tick: the seventh tick after ShowNotice closes the notice.
    void tick();

private:
    QLabel *lblMessage = nullptr;
    QTimer *m_countdown = nullptr;
    int32_t NoticeTicks = 0;
};
