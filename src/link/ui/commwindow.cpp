/*
 * Hosts the communications controls and drives the link's clock. The constructor shows the link
 * state, hooks the link's state and wait observers, starts the elapsed clock and plans the first
 * tick. Each firing of the single-shot LinkTimer runs takeTick, then onLinkTick (the port list
 * while shown, then the link's own tick), then planLinkTicks, which sets the timer for the next
 * tick that does something. Showing, hiding and a send starting to wait all replan, since the plan
 * depends on visibility and on whether the link is waiting. A close of the main window reaches
 * CloseLink through the event filter.
 */
#include "link/ui/commwindow.h"

#include "link/devicelink.h"
#include "station/dialogs.h"
#include "station/station.h"
#include "widgets/choicelist.h"
#include "widgets/colors.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr uint32_t WindowColour = 0x353353;
constexpr uint32_t PortTextColour = 0x90F0F0;

struct LampLook
{
    uint32_t colour;
    const char *caption;
};

// Any other state, lsUpdating among them, falls to the red lamp.
LampLook lampLook(int state)
{
    switch (state) {
    case lsConnecting:
        return { 0x90F0F0, "Connecting..." };
    case lsConnected:
        return { 0xA0E0A0, "Connected" };
    default:
        return { ColorRed, "Disconected" };
    }
}

} // namespace

TfmComm::TfmComm(Station &station, DeviceLink &link, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Communications"), { 264, 403 }, WindowColour, station.ScalePercent, parent)
    , m_station(station)
    , m_link(link)
    , m_ticks(link, 0)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    createControls();
    // The link opened the saved port at start-up; from here on the lamp follows it.
    showLinkState(m_link.linkState());
    m_link.setStateObserver([this](TLinkState state) { showLinkState(state); });
    // The port list is filled when the window shows: scanning the system's ports takes longer
    // than the main window's whole first paint, and nobody sees the list of a hidden window.
    showLegacy();
    lblPort->setText(m_link.portLabel());
    // Single-shot because every firing plans the next one. Precise so the timer keeps to the 50 ms
    // grid the plan counts on.
    LinkTimer.setSingleShot(true);
    LinkTimer.setTimerType(Qt::PreciseTimer);
    connect(&LinkTimer, &QTimer::timeout, this, [this] { Guarded([this] { onLinkTimer(); }); });
    m_clock.start();
    // When a send starts waiting for its reply, the plan is made anew, so the next tick is the
    // following one and not a later keep-alive tick.
    m_link.setWaitObserver([this] { planLinkTicks(); });
    planLinkTicks();
}

// The link outlives the windows; it must not call into this one once it is gone.
TfmComm::~TfmComm()
{
    m_link.setStateObserver({});
    m_link.setWaitObserver({});
}

void TfmComm::createControls()
{
    ledComm = new Lamp(QStringLiteral("Network"), this);
    place(ledComm, 12, 10, 240, 30);

    lblPort = new QLabel(QStringLiteral("Port"), this);
    place(lblPort, 12, 48, 240, 20);
    QPalette text = lblPort->palette();
    text.setColor(QPalette::WindowText, ToQColor(PortTextColour));
    lblPort->setPalette(text);

    ComListBox = new ChoiceList(this);
    place(ComListBox, 12, 74, 196, 218);
    connect(
        ComListBox, &ChoiceList::chosen, this, [this] { Guarded([this] { ComListBoxClick(); }); });

    udUp = new QToolButton(this);
    udUp->setArrowType(Qt::UpArrow);
    place(udUp, 216, 74, 36, 36);
    connect(udUp, &QToolButton::clicked, this, [this] { ListBoxStep(ComListBox, TStep::Up); });
    udDown = new QToolButton(this);
    udDown->setArrowType(Qt::DownArrow);
    place(udDown, 216, 112, 36, 36);
    connect(udDown, &QToolButton::clicked, this, [this] { ListBoxStep(ComListBox, TStep::Down); });

    btnLegacy = new PanelButton(QStringLiteral("Legacy"), this);
    btnLegacy->setTag(1);
    place(btnLegacy, 12, 302, 240, 40);
    connect(
        btnLegacy, &PanelButton::clicked, this, [this] { Guarded([this] { btnLegacyClick(); }); });

    btnApply = new QPushButton(QStringLiteral("Apply"), this);
    place(btnApply, 12, 354, 114, 38);
    connect(
        btnApply, &QPushButton::clicked, this, [this] { Guarded([this] { ComListBoxClick(); }); });
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    place(btnClose, 138, 354, 114, 38);
    connect(btnClose, &QPushButton::clicked, this, &TfmComm::btnCloseClick);
}

void TfmComm::setMainWindow(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    mainWindow->installEventFilter(this);
}

void TfmComm::ComListBoxClick()
{
    const QListWidgetItem *item = ComListBox->currentItem();
    // A current entry that is not selected counts as no choice.
    const bool selected = item && item->isSelected();
    m_link.ApplyPortChoice(selected ? std::optional(item->text()) : std::nullopt);
    tellSettingsMessage();
    lblPort->setText(m_link.portLabel());
}

void TfmComm::btnLegacyClick()
{
    m_link.ToggleLegacy();
    tellSettingsMessage();
    showLegacy();
}

void TfmComm::tellSettingsMessage()
{
    // Nothing is shown when the last save left no message or when no dialogs were set.
    if (!m_link.settingsMessage().isEmpty() && m_dialogs)
        m_dialogs->ShowError(m_link.settingsMessage());
}

void TfmComm::btnCloseClick()
{
    done(mrClose);
}

void TfmComm::reject()
{
    btnCloseClick();
}

void TfmComm::planLinkTicks()
{
    // Once the link is closed, nothing rearms the timer, not even a later show or hide.
    if (m_link.isClosed()) {
        LinkTimer.stop();
        return;
    }
    const qint64 now = m_clock.elapsed();
    // While the window shows, every tick runs. For example, next 250 and now 230 sets 20 ms; a
    // plan that is already late sets 0.
    const qint64 next = m_ticks.nextTick(now, isVisible());
    LinkTimer.start(static_cast<int>(qMax<qint64>(0, next - now)));
}

void TfmComm::onLinkTimer()
{
    // Quiet ticks are counted before this tick runs, and the plan follows it, so a tick's work can
    // change the next plan.
    m_ticks.takeTick(m_clock.elapsed());
    onLinkTick();
    planLinkTicks();
}

void TfmComm::onLinkTick()
{
    if (isVisible())
        FillPortList();
    m_link.onLinkTick();
}

// Only a change in the number of ports refills the list, so a selection survives the ticks.
void TfmComm::FillPortList()
{
    const QStringList names = m_link.portNames();
    // The count includes the disable entry: three ports and four entries leave the list alone.
    if (names.size() + 1 == ComListBox->count())
        return;
    ComListBox->showEntries(QStringList { DeviceLink::DisableEntry } + names, -1);
}

void TfmComm::CloseLink()
{
    LinkTimer.stop();
    m_link.CloseLink();
}

void TfmComm::showLinkState(int state)
{
    const LampLook look = lampLook(state);
    ledComm->setColor(look.colour);
    ledComm->setText(QString::fromLatin1(look.caption));
}

void TfmComm::showLegacy()
{
    StyleButton(btnLegacy, m_link.legacy() ? GradientOrange : GradientGrey, m_station.AppWidth);
}

bool TfmComm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on to the base filter as well.
    if (watched == m_mainWindow && event->type() == QEvent::Close)
        CloseLink();
    return DesignWindow::eventFilter(watched, event);
}

void TfmComm::showEvent(QShowEvent *event)
{
    FillPortList();
    if (m_mainWindow)
        CentreOver(this, m_mainWindow);
    DesignWindow::showEvent(event);
    planLinkTicks();
}

void TfmComm::hideEvent(QHideEvent *event)
{
    // While the window is hidden, nobody reads the port list until the next show, which refills
    // it.
    m_link.stopWatchingPorts();
    DesignWindow::hideEvent(event);
    planLinkTicks();
}
