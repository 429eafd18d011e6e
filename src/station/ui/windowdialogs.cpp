/*
 * Implements IDialogs by passing each call to one of five operator windows. Each of those windows
 * gets an event filter that centres it over the main window every time it shows.
 */
#include "station/ui/windowdialogs.h"

#include "station/ui/confirmwindow.h"
#include "station/ui/errorwindow.h"
#include "station/ui/inputwindow.h"
#include "station/ui/keyboardwindow.h"
#include "station/ui/notifierwindow.h"
#include "widgets/styling.h"

#include <QEvent>
#include <QPointer>

#include <array>

namespace {

// The filter is a child of the watched window, so it is deleted with it. The QPointer becomes null
// if the main window is destroyed, and from then on shows are no longer centred.
class CentreOnShowFilter : public QObject
{
public:
    CentreOnShowFilter(QWidget *window, const QWidget *mainWindow)
        : QObject(window)
        , m_mainWindow(mainWindow)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_mainWindow)
            CentreOver(static_cast<QWidget *>(watched), m_mainWindow);
        // Returning false lets the show event still reach the window itself.
        return false;
    }

private:
    QPointer<const QWidget> m_mainWindow;
};

} // namespace

void CentreOnShow(QWidget *window, const QWidget *mainWindow)
{
    window->installEventFilter(new CentreOnShowFilter(window, mainWindow));
}

WindowDialogs::WindowDialogs(TfmKeyboard &keyboard, TfmInput &input, TfmError &error,
    TfmConfirm &confirm, TfmNotifier &notifier, const QWidget *mainWindow)
    : m_keyboard(keyboard)
    , m_error(error)
    , m_confirm(confirm)
    , m_notifier(notifier)
{
    m_keyboard.setInputPrompt(&input);
    const std::array<QWidget *, 5> windows { &keyboard, &input, &error, &confirm, &notifier };
    for (QWidget *window : windows)
        CentreOnShow(window, mainWindow);
}

void WindowDialogs::ShowError(const QString &msg)
{
    m_error.ShowError(msg);
}

int WindowDialogs::Ask(const QString &line1, const QString &line2)
{
    return m_confirm.Ask(line1, line2);
}

void WindowDialogs::ShowNotice(const QString &msg)
{
    m_notifier.ShowNotice(msg);
}

int WindowDialogs::AskName(const QString &prompt, const QString &value, QString *entry)
{
    const int result = m_keyboard.AskName(prompt, value);
    // entry is written only when the keyboard ends with mrOk and the caller passed a place for it;
    // otherwise it is left unchanged.
    if (result == mrOk && entry)
        *entry = m_keyboard.GetEntry();
    return result;
}
