/*
 * Builds the radio setup window and passes its button events to a RadioSetup model. The
 * constructor lays out one button per radio, the two band-change option buttons and Close. attach
 * stores the model, wires the signals and draws the window. Every button action goes through act,
 * which calls the model and then repaints every button from the model's state. The hold timer runs
 * only while the window is shown, and showEvent redraws, so attach must come before the first
 * show.
 */
#include "config/ui/radioswindow.h"

#include "config/radiosetup.h"
#include "config/ui/setupcontrols.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TfmRadios::TfmRadios(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Radio Setup"), { 683, 281 }, 0x353353, scalePercent, parent)
    , m_appWidth(appWidth)
{
    StyleSetupWindow(*this, appWidth);

    gbRadios = AddGroup(*this, this, QStringLiteral("Radios To Control"),
        QStringLiteral("gbRadios"), { 12, 8, 659, 150 });
    // Buttons sit 161 apart, so radio 1 is at x 12, radio 2 at 173 and radio 3 at 334.
    // RadioButtons is indexed from 1, leaving slot 0 unused.
    for (int radio = 1; radio <= RadioCount; ++radio) {
        PanelButton *button = AddPanelButton(*this, gbRadios, QString(),
            QStringLiteral("btnRadio%1").arg(radio), { 12 + (radio - 1) * 161, 30, 151, 72 });
        button->setTag(radio);
        RadioButtons[radio] = button;
    }
    lblHold = AddLabel(*this, gbRadios, QStringLiteral("Press and hold to set name"),
        QStringLiteral("lblHold"), { 12, 110, 400, 28 });

    gbOptions = AddGroup(*this, this, QStringLiteral("Band Change Options"),
        QStringLiteral("gbOptions"), { 12, 168, 530, 104 });
    btnAutoBandChange = AddPanelButton(*this, gbOptions, QStringLiteral("Auto on Band Change"),
        QStringLiteral("btnAutoBandChange"), { 10, 30, 252, 62 });
    btnShowBandChange = AddPanelButton(*this, gbOptions, QStringLiteral("Show on Band Change"),
        QStringLiteral("btnShowBandChange"), { 268, 30, 252, 62 });
    for (QGroupBox *group : { gbRadios, gbOptions })
        StyleGroupBox(group, appWidth);

    btnClose = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnClose"), { 552, 220, 118, 48 });
    // Only the interval is set here; showEvent starts the timer and hideEvent stops it.
    Timer1.setInterval(HoldTickMs);
}

void TfmRadios::attach(RadioSetup &setup)
{
    m_setup = &setup;
    connectControls();
    redraw();
}

void TfmRadios::connectControls()
{
    for (int radio = 1; radio <= RadioCount; ++radio) {
        // A press reaches the model without a radio number; only the click passes which radio it
        // was.
        connect(RadioButtons[radio], &PanelButton::pressed, this,
            [this] { act([this] { m_setup->btnRadioMouseDown(); }); });
        connect(RadioButtons[radio], &PanelButton::clicked, this,
            [this, radio] { act([this, radio] { m_setup->btnRadioClick(radio); }); });
    }
    connect(btnAutoBandChange, &PanelButton::clicked, this,
        [this] { act([this] { m_setup->btnAutoBandChangeClick(); }); });
    connect(btnShowBandChange, &PanelButton::clicked, this,
        [this] { act([this] { m_setup->btnShowBandChangeClick(); }); });
    // Close goes through reject, so the button, Escape and the title bar share one ending.
    connect(btnClose, &QPushButton::clicked, this, &TfmRadios::reject);
    connect(&Timer1, &QTimer::timeout, this, &TfmRadios::tick);
}

// The redraw runs after every action, so the buttons always show the model's state once the
// operator has acted.
template <typename Action> void TfmRadios::act(Action &&action)
{
    Guarded(std::forward<Action>(action));
    redraw();
}

void TfmRadios::redraw()
{
    // Radios that are on are shown green and radios that are off grey; each active band-change
    // option is shown blue.
    for (int radio = 1; radio <= RadioCount; ++radio) {
        RadioButtons[radio]->setText(m_setup->RadioNames[radio]);
        StyleButton(RadioButtons[radio], m_setup->RadioOn[radio] ? GradientGreen : GradientGrey,
            m_appWidth);
    }
    StyleButton(
        btnAutoBandChange, m_setup->AutoBandChange ? GradientBlue : GradientGrey, m_appWidth);
    StyleButton(
        btnShowBandChange, m_setup->ShowBandChange ? GradientBlue : GradientGrey, m_appWidth);
}

void TfmRadios::tick()
{
    // A tick does not redraw; only act, attach and showEvent repaint the buttons.
    Guarded([this] { m_setup->tick(); });
}

void TfmRadios::reject()
{
    // The model handles the close before the dialog ends, so its work is done by the time done
    // returns mrClose.
    Guarded([this] { m_setup->btnCloseClick(); });
    done(mrClose);
}

void TfmRadios::showEvent(QShowEvent *event)
{
    // The timer starts before the redraw, so ticks begin as soon as the window appears.
    Timer1.start();
    redraw();
    DesignWindow::showEvent(event);
}

void TfmRadios::hideEvent(QHideEvent *event)
{
    Timer1.stop();
    DesignWindow::hideEvent(event);
}
