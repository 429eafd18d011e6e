// The target devices' window and its device picker driven as an operator would.

#include "config/targetdevices.h"
#include "config/ui/deviceswindow.h"
#include "config/ui/getdevicewindow.h"
#include "controls.h"
#include "listcontrols.h"
#include "setupwindowfixture.h"
#include "whenshown.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace {

// Adds the two windows to SetupStation's station, dialogs and settings. The picker window is
// attached to the model pick, and the devices window to targets and that picker window, so
// pressing a Set button goes through both.
struct Fixture : SetupStation
{
    explicit Fixture(const QByteArray &file, int width = 1024, int scale = 100)
        : SetupStation(file)
    {
        picker = std::make_unique<TfmGetDevice>(scale, width);
        window = std::make_unique<TfmDevices>(scale, width);
        picker->attach(pick);
        window->attach(targets, *picker);
    }
    // Reads the label named prefix plus radio number: "DeviceType" and 2 read DeviceType2's text.
    QString label(const char *prefix, int radio) const
    {
        return child<QLabel>(*window, QString::fromLatin1(prefix) + QString::number(radio))->text();
    }

    // targets is a default member initializer, so it runs after the SetupStation base has written
    // the file.
    TargetDevices targets { station, dialogs, IniFile(settings.path()) };
    DevicePicker pick;
    std::unique_ptr<TfmGetDevice> picker;
    std::unique_ptr<TfmDevices> window;
};

} // namespace

class TestTargetDevicesWindow : public QObject
{
    Q_OBJECT
private slots:
    void setARadiosDeviceThroughThePicker();
    void cancelChangesNothing();
    // Rows from AddWindowWidths provide the width and scale columns fetched below.
    void layoutAtEveryWidth_data() { AddWindowWidths(); }
    void layoutAtEveryWidth();
};

// Radio 1 starts with the unknown type 9. WhenShown runs the presses while the modal picker is
// open. Radio 2 starts at None/1/1: btnSwitch picks Switch, two udSwitchRight steps take the
// switch from 1 to 3, and udUnitIdLeft at 1 stays at 1.
void TestTargetDevicesWindow::setARadiosDeviceThroughThePicker()
{
    Fixture f("[Device]\nType_1=9\n");
    f.window->show();
    QCOMPARE(f.label("DeviceType", 1), QStringLiteral("Type 9"));
    QString caption;
    WhenShown answer(*f.picker, [&] {
        caption = child<QGroupBox>(*f.picker, "gbDevices")->title();
        press(*f.picker, "btnSwitch");
        press(*f.picker, "udSwitchRight");
        press(*f.picker, "udSwitchRight");
        press(*f.picker, "udUnitIdLeft");
        press(*f.picker, "btnOk");
    });
    press(*f.window, "btnSet2");
    QVERIFY(answer.ran());
    QCOMPARE(caption, QStringLiteral("Device for radio 2"));
    QCOMPARE(child<PanelButton>(*f.picker, "btnSwitch")->gradient(), GradientWhiteBlue);
    QCOMPARE(child<PanelButton>(*f.picker, "btnNone")->gradient(), GradientGrey);
    QCOMPARE(f.label("DeviceType", 2), QStringLiteral("Switch"));
    QCOMPARE(f.label("UnitId", 2), QStringLiteral("Unit - 1"));
    QCOMPARE(f.label("Switch", 2), QStringLiteral("Switch - 3"));
    const QByteArray file = f.settings.read();
    // The three keys of radio 2 must be written together in this order, and radio 1's unknown type
    // must survive the write.
    QVERIFY(file.contains("Type_2=1\nUnitId_2=1\nSwitch_2=3\n"));
    QVERIFY(file.contains("Type_1=9\n"));

    // Reopening for radio 1 with its unknown type leaves btnSwitch grey. Typing 5 into the unit
    // spin box changes only the unit, so the type label still reads "Type 9".
    WhenShown typed(*f.picker, [&] {
        QCOMPARE(child<PanelButton>(*f.picker, "btnSwitch")->gradient(), GradientGrey);
        auto *unit = child<QSpinBox>(*f.picker, "edUnitId");
        unit->setValue(5);
        press(*f.picker, "btnOk");
    });
    press(*f.window, "btnSet1");
    QCOMPARE(f.label("UnitId", 1), QStringLiteral("Unit - 5"));
    QCOMPARE(f.label("DeviceType", 1), QStringLiteral("Type 9"));
}

// Escape after pressing btnKV8 ends the picker with mrCancel. Radio 3 stays None and the settings
// file stays empty. btnClose then ends the devices window with mrClose.
void TestTargetDevicesWindow::cancelChangesNothing()
{
    Fixture f({});
    f.window->show();
    WhenShown answer(*f.picker, [&] {
        press(*f.picker, "btnKV8");
        QTest::keyClick(f.picker.get(), Qt::Key_Escape);
    });
    press(*f.window, "btnSet3");
    QVERIFY(answer.ran());
    QCOMPARE(f.picker->result(), int(mrCancel));
    QCOMPARE(f.label("DeviceType", 3), QStringLiteral("None"));
    QVERIFY(f.settings.read().isEmpty());
    press(*f.window, "btnClose");
    QCOMPARE(f.window->result(), int(mrClose));
}

void TestTargetDevicesWindow::layoutAtEveryWidth()
{
    QFETCH(int, width);
    QFETCH(int, scale);
    // Radio 1 has an unknown type, radio 2's unit is 7 and radio 3's switch is 7, so not every
    // label shows its default text while the layout is checked.
    Fixture f("[Device]\nType_1=9\nUnitId_2=7\nSwitch_3=7\n", width, scale);
    VerifyLayout(f.window.get());
    VerifyLayout(f.picker.get());
}

QTEST_MAIN(TestTargetDevicesWindow)
#include "tst_targetdevices_window.moc"
