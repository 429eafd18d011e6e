#include "config/ui/unicontrollerwindow.h"

#include "station/dialogs.h"
#include "station/looks.h"
#include "widgets/colors.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/slotguard.h"
#include "widgets/styling.h"
#include "widgets/updown.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int LargestUnitByte = 255;

} // namespace

TfmUniController::TfmUniController(
    UniController &model, int scalePercent, int appWidth, QWidget *parent)
    : DesignWindow(QStringLiteral("Configure Universal Controller"), { 720, 301 }, 0x204020,
        scalePercent, parent)
    , m_model(model)
    , m_appWidth(appWidth)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette creamText = palette();
    creamText.setColor(QPalette::WindowText, ToQColor(ColorCream));
    setPalette(creamText);

    createControls();
    StyleGroupBox(gbUnitID, m_appWidth);
    StyleButton(btnAddress, GradientGrey, m_appWidth);
    for (int c = 1; c <= ChannelCount; ++c)
        StyleButton(ChannelButtons[c], GradientGrey, m_appWidth);
    m_model.Changed = [this] { redraw(); };
    redraw();
}

TfmUniController::~TfmUniController()
{
    m_model.Changed = nullptr;
}

void TfmUniController::createControls()
{
    gbUnitID = new QGroupBox(QStringLiteral("Unit ID"), this);
    gbUnitID->setObjectName(QStringLiteral("gbUnitID"));
    place(gbUnitID, 10, 8, 170, 236);
    ledComm = new Lamp(QStringLiteral("Network"), gbUnitID);
    ledComm->setObjectName(QStringLiteral("ledComm"));
    place(ledComm, 12, 30, 146, 40);
    ledSwitch = new Lamp(QStringLiteral("Controller"), gbUnitID);
    ledSwitch->setObjectName(QStringLiteral("ledSwitch"));
    place(ledSwitch, 12, 78, 146, 40);
    btnAddress = addButton(
        gbUnitID, QStringLiteral("1"), QStringLiteral("btnAddress"), { 12, 128, 146, 94 });
    connect(btnAddress, &PanelButton::clicked, this,
        [this] { Guarded([this] { m_model.btnAddressClick(); }); });

    for (int c = 1; c <= ChannelCount; ++c)
        createChannel(c);

    btnLoad = new QPushButton(QStringLiteral("Load"), this);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnLoad->setAutoDefault(false);
    place(btnLoad, 190, 252, 160, 40);
    connect(btnLoad, &QPushButton::clicked, this,
        [this] { Guarded([this] { m_model.btnLoadClick(); }); });
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setDefault(true);
    place(btnSave, 370, 252, 160, 40);
    connect(btnSave, &QPushButton::clicked, this,
        [this] { Guarded([this] { m_model.btnSaveClick(); }); });
    btnCancel = new QPushButton(QStringLiteral("Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    place(btnCancel, 550, 252, 160, 40);
    connect(btnCancel, &QPushButton::clicked, this, &TfmUniController::reject);
}

void TfmUniController::createChannel(int c)
{
    const QString number = QString::number(c);
    ChannelButtons[c] = addButton(this, QStringLiteral("Channel ") + number,
        QStringLiteral("btnChannel") + number, { 190 + (c - 1) * 132, 14, 124, 44 });
    ChannelButtons[c]->setTag(c);
    connect(ChannelButtons[c], &PanelButton::clicked, this,
        [this, c] { Guarded([this, c] { m_model.btnChannelClick(c); }); });

    auto *group = new QGroupBox(QStringLiteral("Channel ") + number, this);
    group->setObjectName(QStringLiteral("gbChannel") + number);
    place(group, 190, 64, 520, 180);
    StyleGroupBox(group, m_appWidth);
    ChannelGroups[c] = group;

    auto *list = new QListWidget(group);
    list->setObjectName(QStringLiteral("lbController") + number);
    for (const QString &name : ChannelTypeNames)
        list->addItem(name);
    place(list, 10, 28, 250, 140);
    StyleFontSmall(list, m_appWidth);
    connect(list, &QListWidget::currentRowChanged, this, [this, c](int row) {
        Guarded([this, c, row] { m_model.lbControllerSelectionChange(c, row); });
    });
    connect(list, &QListWidget::itemClicked, this,
        [this, c] { Guarded([this, c] { m_model.lbControllerClick(c); }); });
    TypeLists[c] = list;

    auto *typeStep = new UpDown(Qt::Vertical, group);
    typeStep->setObjectName(QStringLiteral("udController") + number);
    place(typeStep, 264, 28, 26, 140);
    connect(typeStep, &UpDown::nextClicked, this,
        [this, c] { Guarded([this, c] { m_model.udControllerClick(c, TStep::Up); }); });
    connect(typeStep, &UpDown::previousClicked, this,
        [this, c] { Guarded([this, c] { m_model.udControllerClick(c, TStep::Down); }); });

    auto *unitGroup = new QGroupBox(QStringLiteral("Unit #"), group);
    unitGroup->setObjectName(QStringLiteral("gbAddr") + number);
    place(unitGroup, 304, 28, 204, 96);
    UnitGroups[c] = unitGroup;
    auto *unit = new QSpinBox(unitGroup);
    unit->setObjectName(QStringLiteral("edAddr") + number);
    unit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    unit->setRange(0, LargestUnitByte);
    unit->setAlignment(Qt::AlignCenter);
    place(unit, 12, 34, 100, 44);
    connect(unit, &QSpinBox::valueChanged, this,
        [this, c](int value) { Guarded([this, c, value] { m_model.SetUnit(c, value); }); });
    UnitEdits[c] = unit;
    auto *unitStep = new UpDown(Qt::Horizontal, unitGroup);
    unitStep->setObjectName(QStringLiteral("udAddr") + number);
    place(unitStep, 122, 34, 76, 44);
    connect(unitStep, &UpDown::nextClicked, this,
        [this, c] { Guarded([this, c] { m_model.udAddrClick(c, TStep::Up); }); });
    connect(unitStep, &UpDown::previousClicked, this,
        [this, c] { Guarded([this, c] { m_model.udAddrClick(c, TStep::Down); }); });
}

PanelButton *TfmUniController::addButton(
    QWidget *parent, const QString &caption, const QString &name, const QRect &designPlace)
{
    auto *button = new PanelButton(caption, parent);
    button->setObjectName(name);
    place(button, designPlace.x(), designPlace.y(), designPlace.width(), designPlace.height());
    return button;
}

void TfmUniController::reject()
{
    done(mrClose);
}

void TfmUniController::redraw()
{
    ledComm->setColor(m_model.LinkColor);
    ledSwitch->setColor(m_model.DeviceColor);
    btnAddress->setText(QString::number(m_model.ControllerUnit));
    for (int c = 1; c <= ChannelCount; ++c)
        redrawChannel(c);
}

void TfmUniController::redrawChannel(int c)
{
    const bool shown = c == m_model.ShownChannel;
    ChannelButtons[c]->setGradient(shown ? GradientYellow : GradientGrey);
    ChannelGroups[c]->setVisible(shown);
    const TChannel &channel = m_model.Channels[c];
    if (TypeLists[c]->currentRow() != channel.Type) {
        const QSignalBlocker quiet(TypeLists[c]);
        TypeLists[c]->setCurrentRow(channel.Type);
    }
    UnitGroups[c]->setVisible(channel.UnitVisible);
    if (UnitEdits[c]->value() != channel.Unit) {
        const QSignalBlocker quiet(UnitEdits[c]);
        UnitEdits[c]->setValue(channel.Unit);
    }
}
