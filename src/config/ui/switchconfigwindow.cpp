#include "config/ui/switchconfigwindow.h"

#include "config/switchconfig.h"
#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/colors.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"
#include "widgets/updown.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int TimerMs = 100;

// The row of the selected item, -1 when nothing is selected.
int SelectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void ShowRow(QListWidget *list, int row)
{
    if (SelectedRow(list) == row)
        return;
    const QSignalBlocker quiet(list);
    if (row < 0 || row >= list->count())
        list->clearSelection();
    else
        list->setCurrentRow(row);
}

} // namespace

TfmSwitchConfig::TfmSwitchConfig(
    SwitchConfig &model, int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Antenna Switch Configuration"), { 810, 421 }, 0x204020,
        scalePercent, parent)
    , m_model(model)
    , m_appWidth(appWidth)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette creamText = palette();
    creamText.setColor(QPalette::WindowText, ToQColor(ColorCream));
    setPalette(creamText);

    createControls();
    for (int a = 1; a <= AntennaCount; ++a)
        StyleButton(AntennaButtons[a], GradientGrey, m_appWidth);
    StyleButton(btnSave, GradientWhiteBlue, m_appWidth);
    StyleButton(btnReload, GradientWhiteBlue, m_appWidth);
    StyleButton(btnDefaults, GradientRed, m_appWidth);
    for (QGroupBox *group : { gbAddress, gbRadio, gbBand, gbMacro, gbAntennas })
        StyleGroupBox(group, m_appWidth);
    StyleFontSmall(RxMemo, m_appWidth);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TimerMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { m_model.tick(); }); });

    m_model.Changed = [this] { redraw(); };
    redraw();
}

TfmSwitchConfig::~TfmSwitchConfig()
{
    m_model.Changed = nullptr;
}

void TfmSwitchConfig::createControls()
{
    gbAddress
        = addGroup(QStringLiteral("Switch ID"), QStringLiteral("gbAddress"), { 10, 8, 126, 150 });
    ledSwitch = new Lamp(QStringLiteral("Switch"), gbAddress);
    ledSwitch->setObjectName(QStringLiteral("ledSwitch"));
    place(ledSwitch, 10, 30, 106, 40);
    edUnitId = new QLineEdit(gbAddress);
    edUnitId->setObjectName(QStringLiteral("edUnitId"));
    edUnitId->setReadOnly(true);
    edUnitId->setAlignment(Qt::AlignCenter);
    place(edUnitId, 10, 90, 52, 40);
    udUnitId = addUpDown(gbAddress, QStringLiteral("udUnitId"), Qt::Horizontal, { 66, 90, 50, 40 });
    connect(udUnitId, &UpDown::nextClicked, this,
        [this] { Guarded([this] { m_model.udUnitIdClick(TStep::Up); }); });
    connect(udUnitId, &UpDown::previousClicked, this,
        [this] { Guarded([this] { m_model.udUnitIdClick(TStep::Down); }); });

    gbRadio = addGroup(QStringLiteral("Radio"), QStringLiteral("gbRadio"), { 146, 8, 146, 150 });
    lbRadio = addList(gbRadio, QStringLiteral("lbRadio"),
        { QStringLiteral("Radio 1"), QStringLiteral("Radio 2"), QStringLiteral("Radio 3"),
            QStringLiteral("Radio 4") },
        104);
    connect(lbRadio, &QListWidget::itemSelectionChanged, this,
        [this] { Guarded([this] { m_model.lbRadioSelectionChange(SelectedRow(lbRadio)); }); });
    udRadio = addUpDown(gbRadio, QStringLiteral("udRadio"), Qt::Vertical, { 116, 26, 24, 114 });
    connect(udRadio, &UpDown::nextClicked, this,
        [this] { Guarded([this] { m_model.udRadioClick(TStep::Up); }); });
    connect(udRadio, &UpDown::previousClicked, this,
        [this] { Guarded([this] { m_model.udRadioClick(TStep::Down); }); });

    gbBand
        = addGroup(QStringLiteral("Band/Segment"), QStringLiteral("gbBand"), { 302, 8, 160, 150 });
    QStringList bands;
    for (int b = 1; b <= BandCount; ++b)
        bands.append(BandNames[b]);
    lbBands = addList(gbBand, QStringLiteral("lbBands"), bands, 118);
    connect(lbBands, &QListWidget::itemSelectionChanged, this,
        [this] { Guarded([this] { m_model.lbBandsSelectionChange(SelectedRow(lbBands)); }); });
    connect(lbBands, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        Guarded([this, item] { m_model.lbBandsClick(lbBands->row(item)); });
    });
    udBands = addUpDown(gbBand, QStringLiteral("udBands"), Qt::Vertical, { 130, 26, 24, 114 });
    connect(udBands, &UpDown::nextClicked, this,
        [this] { Guarded([this] { m_model.udBandsClick(TStep::Up); }); });
    connect(udBands, &UpDown::previousClicked, this,
        [this] { Guarded([this] { m_model.udBandsClick(TStep::Down); }); });

    gbMacro = addGroup(QStringLiteral("Macro"), QStringLiteral("gbMacro"), { 472, 8, 160, 150 });
    lbMacros = addList(gbMacro, QStringLiteral("lbMacros"), {}, 118);
    connect(lbMacros, &QListWidget::itemSelectionChanged, this,
        [this] { Guarded([this] { m_model.lbMacrosClick(SelectedRow(lbMacros)); }); });
    udMacros = addUpDown(gbMacro, QStringLiteral("udMacros"), Qt::Vertical, { 130, 26, 24, 114 });
    connect(udMacros, &UpDown::nextClicked, this,
        [this] { Guarded([this] { m_model.udMacrosClick(TStep::Up); }); });
    connect(udMacros, &UpDown::previousClicked, this,
        [this] { Guarded([this] { m_model.udMacrosClick(TStep::Down); }); });

    gbAntennas = addGroup(QStringLiteral("Antennas  (Press and hold to set name)"),
        QStringLiteral("gbAntennas"), { 10, 164, 620, 160 });
    for (int a = 1; a <= AntennaCount; ++a) {
        const int column = (a - 1) % 4;
        const int row = (a - 1) / 4;
        PanelButton *button = addButton(gbAntennas, QString(),
            QStringLiteral("btnAntenna%1").arg(a), { 10 + column * 152, 30 + row * 64, 144, 56 });
        button->setTag(a);
        connect(button, &PanelButton::pressed, this,
            [this] { Guarded([this] { m_model.btnAntennaMouseDown(); }); });
        connect(button, &PanelButton::clicked, this,
            [this, a] { Guarded([this, a] { m_model.btnAntennaClick(a); }); });
        AntennaButtons[a] = button;
    }

    RxMemo = new QPlainTextEdit(this);
    RxMemo->setObjectName(QStringLiteral("RxMemo"));
    RxMemo->setReadOnly(true);
    RxMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(RxMemo, 10, 332, 620, 80);

    btnSave
        = addButton(this, QStringLiteral("Save"), QStringLiteral("btnSave"), { 642, 14, 158, 44 });
    btnReload = addButton(
        this, QStringLiteral("Reload"), QStringLiteral("btnReload"), { 642, 66, 158, 44 });
    btnDefaults = addButton(
        this, QStringLiteral("Defaults"), QStringLiteral("btnDefaults"), { 642, 118, 158, 44 });
    btnCopy = addButton(
        this, QStringLiteral("Copy Macros"), QStringLiteral("btnCopy"), { 642, 194, 158, 50 });
    btnClearMacros = addButton(this, QStringLiteral("Clear Macros"),
        QStringLiteral("btnClearMacros"), { 642, 254, 158, 50 });
    connect(btnSave, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model.btnSaveClick(); }); });
    connect(btnReload, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model.btnReloadClick(); }); });
    connect(btnDefaults, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model.btnDefaultsClick(); }); });
    connect(btnCopy, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model.btnCopyClick(); }); });
    connect(btnClearMacros, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model.btnClearMacrosClick(); }); });

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    place(btnClose, 642, 364, 158, 44);
    connect(btnClose, &QPushButton::clicked, this, &TfmSwitchConfig::reject);
}

QGroupBox *TfmSwitchConfig::addGroup(
    const QString &caption, const QString &name, const QRect &designPlace)
{
    auto *group = new QGroupBox(caption, this);
    group->setObjectName(name);
    place(group, designPlace.x(), designPlace.y(), designPlace.width(), designPlace.height());
    return group;
}

QListWidget *TfmSwitchConfig::addList(
    QGroupBox *group, const QString &name, const QStringList &items, int width)
{
    auto *list = new QListWidget(group);
    list->setObjectName(name);
    list->addItems(items);
    list->setCurrentRow(0);
    place(list, 8, 26, width, 114);
    StyleFontSmall(list, m_appWidth);
    return list;
}

UpDown *TfmSwitchConfig::addUpDown(
    QWidget *parent, const QString &name, Qt::Orientation orientation, const QRect &designPlace)
{
    auto *upDown = new UpDown(orientation, parent);
    upDown->setObjectName(name);
    place(upDown, designPlace.x(), designPlace.y(), designPlace.width(), designPlace.height());
    return upDown;
}

PanelButton *TfmSwitchConfig::addButton(
    QWidget *parent, const QString &caption, const QString &name, const QRect &designPlace)
{
    auto *button = new PanelButton(caption, parent);
    button->setObjectName(name);
    place(button, designPlace.x(), designPlace.y(), designPlace.width(), designPlace.height());
    return button;
}

void TfmSwitchConfig::SetConfigMode(TConfigMode mode)
{
    Guarded([this, mode] { m_model.SetConfigMode(mode); });
}

TConfigMode TfmSwitchConfig::configMode() const
{
    return m_model.ConfigMode;
}

void TfmSwitchConfig::reject()
{
    done(mrClose);
}

void TfmSwitchConfig::showEvent(QShowEvent *event)
{
    DesignWindow::showEvent(event);
    Guarded([this] { m_model.FormShow(); });
    Timer1->start();
}

// Hidden, the window costs nothing: its countdowns keep their values until it shows again.
void TfmSwitchConfig::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    DesignWindow::hideEvent(event);
}

void TfmSwitchConfig::redraw()
{
    ledSwitch->setColor(m_model.LedColor());
    edUnitId->setText(m_model.UnitText());
    const bool advanced = m_model.ConfigMode == cmAdvanced;
    gbRadio->setVisible(advanced);
    gbMacro->setVisible(advanced);
    for (int a = 1; a <= AntennaCount; ++a) {
        AntennaButtons[a]->setText(m_model.AntennaCaptions[a]);
        AntennaButtons[a]->setGradient(
            a == m_model.HighlightedAntenna ? GradientOrange : GradientGrey);
    }
    redrawLists();
    redrawMemo();
}

void TfmSwitchConfig::redrawLists()
{
    for (int m = 0; m < MacroItemCount; ++m) {
        if (lbMacros->count() <= m)
            lbMacros->addItem(QString());
        lbMacros->item(m)->setText(m_model.MacroItems[std::size_t(m)]);
    }
    ShowRow(lbRadio, m_model.RadioIndex);
    ShowRow(lbBands, m_model.BandIndex);
    ShowRow(lbMacros, m_model.MacroIndex);
}

void TfmSwitchConfig::redrawMemo()
{
    if (m_model.RxMemo.revision() == m_memoRevision)
        return;
    m_memoRevision = m_model.RxMemo.revision();
    RxMemo->setPlainText(m_model.RxMemo.lines().join(QLatin1Char('\n')));
    RxMemo->verticalScrollBar()->setValue(RxMemo->verticalScrollBar()->maximum());
}
