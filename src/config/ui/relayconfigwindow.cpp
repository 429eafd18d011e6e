/*
 * Builds the relay driver configuration window over a RelayConfig model and keeps the two in step.
 * The constructor lays out the unit box, the radio, band and macro lists, a hidden segment-limits
 * box in the same place as the macro box, a four-column relay grid, the reply memo and the
 * buttons. attach hooks up the tick timer and the model's change listener. Each operator event
 * goes through act, which runs one model operation and then redraws everything from the model. The
 * timer runs only while the window is shown, and the destructor clears the listener so the model
 * cannot call back into a window that is gone.
 */
#include "config/ui/relayconfigwindow.h"

#include "config/relayconfig.h"
#include "config/ui/devicewindowparts.h"
#include "station/dialogs.h"
#include "widgets/choicelist.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// The top of a list inside its group box, below the caption.
constexpr int ListTop = 24;
constexpr int UpDownWidth = 28;
constexpr int GroupInset = 10;
// The tallest a single arrow of a list's up-down pair may be.
constexpr int LargestArrow = 40;

// On is shown green and JustSwitchedOn yellow; Off, and any value not named here, falls through to
// grey.
TGradient lookGradient(RelayLook look)
{
    switch (look) {
    case RelayLook::On:
        return GradientGreen;
    case RelayLook::JustSwitchedOn:
        return GradientYellow;
    case RelayLook::Off:
        break;
    }
    return GradientGrey;
}

// Writes only when the text differs, because QLineEdit::setText moves the cursor. A redraw while
// the operator is typing then leaves the cursor where it was.
void setTextKeepingCursor(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

TfmRelayConfig::TfmRelayConfig(int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(
        QStringLiteral("Relay Driver Configuration"), { 762, 470 }, 0x204020, scalePercent, parent)
    , m_appWidth(appWidth)
{
    SetDeviceWindowLooks(*this);
    createControls();
    // The timer is created here but first started in showEvent.
    Timer1 = AddTickTimer(this);
}

// The model outlives the window; it must not call into this one once it is gone.
TfmRelayConfig::~TfmRelayConfig()
{
    // m_model is set only by attach; a window that was never attached has no listener to clear.
    if (m_model)
        m_model->setChangeListener({});
}

void TfmRelayConfig::attach(RelayConfig &model)
{
    m_model = &model;
    // Each tick goes through act, so the window redraws after every model tick.
    connect(Timer1, &QTimer::timeout, this, [this] { act([this] { m_model->tick(); }); });
    // Lets the model ask for a redraw outside act, for changes the window did not start.
    m_model->setChangeListener([this] { redraw(); });
    redraw();
}

void TfmRelayConfig::act(const std::function<void()> &operation)
{
    // The redraw sits in the same Guarded call as the operation it follows.
    Guarded([&] {
        operation();
        redraw();
    });
}

void TfmRelayConfig::createControls()
{
    createUnitAndLists();
    createSegmentBox();
    createRelayGrid();
    createMemoAndButtons();
    // Captions are restyled only after every create step has made its group, including the hidden
    // segment box.
    for (QGroupBox *group : { gbAddress, gbRadio, gbBand, gbMacro, gbSegment, gbRelays })
        SetGroupCaption(group, group->title(), m_appWidth);
    // This runs after all controls exist, so every list, line edit, label and push button gets the
    // window font.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (qobject_cast<QListWidget *>(control) || qobject_cast<QLineEdit *>(control)
            || qobject_cast<QLabel *>(control) || qobject_cast<QPushButton *>(control))
            StyleFont(control, m_appWidth);
    }
    // The memo is set last and gets the smaller font.
    StyleFontSmall(RxMemo, m_appWidth);
}

ChoiceList *TfmRelayConfig::addList(QGroupBox *group, QSize groupSize, const QString &name,
    const QString &upDownName, const std::function<void(int)> &choose)
{
    // For the radio group (156 by 140) the list is 156 - 20 - 28 - 6 = 102 wide and 140 - 24 - 10
    // = 106 tall. The arrows get 2 * min(51, 40) + 4 = 84.
    const int listWidth = groupSize.width() - 2 * GroupInset - UpDownWidth - 6;
    const int listHeight = groupSize.height() - ListTop - GroupInset;
    // Capping each arrow at LargestArrow keeps tall lists like the macro list (270 high) at 84
    // too. The + 4 is the gap AddUpDown leaves between the two arrows, so each arrow comes out
    // exactly 40.
    const int arrowsHeight = 2 * std::min(listHeight / 2 - 2, LargestArrow) + 4;
    const SteppedList stepped = AddSteppedList(*this, group, name, upDownName,
        { GroupInset, ListTop, listWidth, listHeight },
        { GroupInset + listWidth + 6, ListTop, UpDownWidth, arrowsHeight });
    // A row click and an arrow step both reach choose with the new row, inside act.
    OnListChoice(stepped.list, stepped.upDown, this,
        [this, choose](int row) { act([choose, row] { choose(row); }); });
    return stepped.list;
}

void TfmRelayConfig::createUnitAndLists()
{
    const UnitBox unitBox
        = AddUnitBox(*this, this, QStringLiteral("Unit ID"), QStringLiteral("Relay Unit"),
            { QStringLiteral("gbAddress"), QStringLiteral("ledSwitch"), QStringLiteral("edAddr"),
                QStringLiteral("udAddr") },
            { 6, 4, 156, 104 });
    gbAddress = unitBox.group;
    ledSwitch = unitBox.lamp;
    edAddr = unitBox.unit;
    udAddr = unitBox.arrows;
    // The unit arrows step the unit address through the model; redraw shows them only in macro
    // mode.
    OnStep(udAddr, this, [this](TStep step) { act([this, step] { m_model->udAddrClick(step); }); });

    gbRadio = AddGroup(
        *this, this, QStringLiteral("Radio"), QStringLiteral("gbRadio"), { 6, 112, 156, 140 });
    lbRadio = addList(gbRadio, { 156, 140 }, QStringLiteral("lbRadio"), QStringLiteral("udRadio"),
        [this](int row) { m_model->lbRadioClick(row); });
    // Rows read "Radio 1" onward; the model's 1-based SelRadio maps to row SelRadio - 1.
    for (int radio = 1; radio <= RadioCount; ++radio)
        lbRadio->addItem(QStringLiteral("Radio %1").arg(radio));

    gbBand = AddGroup(*this, this, QStringLiteral("Band/Segment"), QStringLiteral("gbBand"),
        { 6, 256, 156, 206 });
    lbBands = addList(gbBand, { 156, 206 }, QStringLiteral("lbBands"), QStringLiteral("udBands"),
        [this](int row) { m_model->lbBandsClick(row); });
    for (int group = 1; group <= RelayGroupCount; ++group)
        lbBands->addItem(RelayGroupEntry(group));

    gbMacro = AddGroup(
        *this, this, QStringLiteral("Macro"), QStringLiteral("gbMacro"), { 166, 4, 164, 304 });
    lbMacros = addList(gbMacro, { 164, 304 }, QStringLiteral("lbMacros"),
        QStringLiteral("udMacros"), [this](int row) { m_model->lbMacrosClick(row); });
    // Only empty rows are made here; redrawLists fills in their texts from the model's MacroList.
    for (int macro = 1; macro <= MacroItemCount; ++macro)
        lbMacros->addItem(QString());
}

QLineEdit *TfmRelayConfig::addLimitBox(const QString &caption, const QString &name, int top)
{
    // name.mid(2) drops the "ed" prefix, so "edLower" gives a label named "lblLower" and a unit
    // label named "lblLowerUnit".
    QLabel *label = AddLabel(*this, gbSegment, caption, QStringLiteral("lbl") + name.mid(2),
        { GroupInset, top, 80, 26 });
    QLineEdit *edit = AddLineEdit(*this, gbSegment, name, { GroupInset, top + 28, 144, 32 });
    // The filter lets eventFilter see mouse releases on this edit.
    edit->installEventFilter(this);
    AddLabel(*this, gbSegment, QStringLiteral("KHz"), label->objectName() + QStringLiteral("Unit"),
        { GroupInset + 94, top, 50, 26 });
    return edit;
}

void TfmRelayConfig::createSegmentBox()
{
    // It uses the same rectangle as gbMacro and starts hidden; redraw shows exactly one of the
    // two.
    gbSegment = AddGroup(*this, this, QStringLiteral("Segment Limits"), QStringLiteral("gbSegment"),
        { 166, 4, 164, 304 });
    gbSegment->hide();
    edLower = addLimitBox(QStringLiteral("Lower:"), QStringLiteral("edLower"), 30);
    edUpper = addLimitBox(QStringLiteral("Upper:"), QStringLiteral("edUpper"), 104);
    // textEdited fires only for operator typing, not for setText, so redraw's own writes do not
    // echo back into the model. Typed text goes to the model without a redraw.
    connect(edLower, &QLineEdit::textEdited, this,
        [this](const QString &text) { m_model->LowerText = text; });
    connect(edUpper, &QLineEdit::textEdited, this,
        [this](const QString &text) { m_model->UpperText = text; });
    btnLoadSeg = AddPanelButton(*this, gbSegment, QStringLiteral("Read"),
        QStringLiteral("btnLoadSeg"), { GroupInset, 190, 70, 52 });
    connect(btnLoadSeg, &PanelButton::clicked, this,
        [this] { act([this] { m_model->btnLoadSegClick(); }); });
    btnSaveSeg = AddPanelButton(*this, gbSegment, QStringLiteral("Save"),
        QStringLiteral("btnSaveSeg"), { GroupInset + 74, 190, 70, 52 });
    connect(btnSaveSeg, &PanelButton::clicked, this,
        [this] { act([this] { m_model->btnSaveSegClick(); }); });
    StyleButton(btnLoadSeg, GradientBlue, m_appWidth);
    StyleButton(btnSaveSeg, GradientBlue, m_appWidth);
}

void TfmRelayConfig::createRelayGrid()
{
    gbRelays = AddGroup(*this, this, QStringLiteral("Relays   (Press and hold to set relay name)"),
        QStringLiteral("gbRelays"), { 334, 4, 422, 304 });
    for (int relay = 1; relay <= RelayCount; ++relay) {
        // Four relays per row: relay 6 gives row 1 and column 1, placed at x 110, y 96.
        const int row = (relay - 1) / 4;
        const int column = (relay - 1) % 4;
        PanelButton *button = AddPanelButton(*this, gbRelays, QStringLiteral("Relay %1").arg(relay),
            QStringLiteral("btnRelay%1").arg(relay), { 8 + column * 102, 28 + row * 68, 98, 62 });
        button->setTag(relay);
        // As with the radios, the press carries no relay number; only the click passes it.
        connect(button, &PanelButton::pressed, this,
            [this] { act([this] { m_model->btnRelayMouseDown(); }); });
        connect(button, &PanelButton::clicked, this,
            [this, relay] { act([this, relay] { m_model->btnRelayClick(relay); }); });
        RelayButtons[std::size_t(relay)] = button;
    }
}

void TfmRelayConfig::createMemoAndButtons()
{
    RxMemo = AddMemo(*this, this, QStringLiteral("RxMemo"), { 166, 316, 354, 146 });
    btnSave = AddPanelButton(
        *this, this, QStringLiteral("Save"), QStringLiteral("btnSave"), { 526, 316, 114, 44 });
    btnReload = AddPanelButton(
        *this, this, QStringLiteral("Load"), QStringLiteral("btnReload"), { 644, 316, 114, 44 });
    btnTest = AddPanelButton(
        *this, this, QStringLiteral("Test"), QStringLiteral("btnTest"), { 526, 366, 114, 44 });
    btnResetAll = AddPanelButton(*this, this, QStringLiteral("Reset All"),
        QStringLiteral("btnResetAll"), { 644, 366, 114, 44 });
    btnClose = AddPushButton(
        *this, this, QStringLiteral("Close"), QStringLiteral("btnClose"), { 526, 418, 232, 44 });

    StyleButton(btnSave, GradientWhiteBlue, m_appWidth);
    StyleButton(btnReload, GradientWhiteBlue, m_appWidth);
    StyleButton(btnTest, GradientYellow, m_appWidth);
    StyleButton(btnResetAll, GradientRed, m_appWidth);
    connect(
        btnSave, &PanelButton::clicked, this, [this] { act([this] { m_model->btnSaveClick(); }); });
    connect(btnReload, &PanelButton::clicked, this,
        [this] { act([this] { m_model->btnReloadClick(); }); });
    connect(btnResetAll, &PanelButton::clicked, this,
        [this] { act([this] { m_model->btnResetAllClick(); }); });
    // Close goes straight to done and does not go through the model or act.
    connect(btnClose, &QPushButton::clicked, this, &TfmRelayConfig::btnCloseClick);
}

bool TfmRelayConfig::eventFilter(QObject *watched, QEvent *event)
{
    // The release is handed on to the base filter below, so the edit still gets the click.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == edLower)
            act([this] { m_model->edLowerClick(); });
        else if (watched == edUpper)
            act([this] { m_model->edUpperClick(); });
    }
    return DesignWindow::eventFilter(watched, event);
}

void TfmRelayConfig::btnCloseClick()
{
    done(mrClose);
}

void TfmRelayConfig::reject()
{
    // Escape and the title bar end the window the same way as the Close button, without calling
    // the model.
    btnCloseClick();
}

void TfmRelayConfig::showEvent(QShowEvent *event)
{
    // The base show runs first, then the model's FormShow with a redraw, then the timer, so no
    // tick can come before FormShow.
    DesignWindow::showEvent(event);
    act([this] { m_model->FormShow(); });
    Timer1->start();
}

void TfmRelayConfig::hideEvent(QHideEvent *event)
{
    // The timer stops before the base hide, so no tick arrives while the window hides.
    Timer1->stop();
    DesignWindow::hideEvent(event);
}

void TfmRelayConfig::redraw()
{
    // Outside macro mode the unit arrows and band group are hidden and the macro box is titled
    // Antenna. In macro mode, choosing a segment group swaps the macro box for the segment-limits
    // box.
    const bool macroMode = m_model->macroMode();
    const bool segment = IsSegmentGroup(m_model->SelGroup);
    ledSwitch->setColor(m_model->LedColor);
    setTextKeepingCursor(edAddr, m_model->UnitCaption());
    udAddr.first->setVisible(macroMode);
    udAddr.second->setVisible(macroMode);
    gbBand->setVisible(macroMode);
    gbMacro->setTitle(macroMode ? QStringLiteral("Macro") : QStringLiteral("Antenna"));
    gbMacro->setVisible(!(macroMode && segment));
    gbSegment->setVisible(macroMode && segment);
    redrawLists();
    redrawRelays();
    redrawSegmentBox();
    redrawMemo();
}

void TfmRelayConfig::redrawLists()
{
    // Slot 0 of MacroList is skipped. The model's 1-based selections become 0-based rows: SelMacro
    // 1 highlights row 0.
    const QStringList macros(m_model->MacroList.begin() + 1, m_model->MacroList.end());
    lbRadio->showChoice(m_model->SelRadio - 1);
    lbBands->showChoice(m_model->SelGroup - 1);
    lbMacros->showEntries(macros, m_model->SelMacro - 1);
}

void TfmRelayConfig::redrawRelays()
{
    for (int relay = 1; relay <= RelayCount; ++relay) {
        PanelButton *button = RelayButtons[std::size_t(relay)];
        button->setText(m_model->RelayNames[std::size_t(relay)]);
        StyleButton(button, lookGradient(m_model->RelayLooks[std::size_t(relay)]), m_appWidth);
    }
}

void TfmRelayConfig::redrawSegmentBox()
{
    setTextKeepingCursor(edLower, m_model->LowerText);
    setTextKeepingCursor(edUpper, m_model->UpperText);
}

void TfmRelayConfig::redrawMemo()
{
    // Shows the model's reply log in the memo, handing over the window's own revision counter with
    // it.
    ShowReplyLog(RxMemo, m_model->RxMemo, m_memoRevision);
}
