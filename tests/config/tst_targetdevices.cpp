// The target devices and the device picker without their windows.

#include "config/targetdevices.h"
#include "fakedialogs.h"
#include "settingsfixture.h"
#include "station/station.h"

#include <QTest>

namespace {

// Fixture for the model-level tests. The members are built in declaration order, so settings,
// station and dialogs exist before targets is built from them. targets reads the given file bytes
// through settings.writeAndRead; an empty array stands for a fresh file. IniFileName is set only
// after targets has been built.
struct Targets
{
    explicit Targets(const QByteArray &file = {})
        : targets(station, dialogs, settings.writeAndRead(file))
    {
        station.IniFileName = settings.path();
    }
    // Collects the key=value lines of the [Device] section in file order. inDevice is reset at
    // every section header, so keys in other sections are skipped, and lines without '=' (such as
    // blank lines) are skipped too.
    QStringList deviceLines() const
    {
        QStringList lines;
        bool inDevice = false;
        for (const QByteArray &line : settings.read().split('\n')) {
            if (line.startsWith('['))
                inDevice = line == "[Device]";
            else if (inDevice && line.contains('='))
                lines.append(QString::fromUtf8(line));
        }
        return lines;
    }

    SettingsFixture settings;
    Station station;
    FakeDialogs dialogs;
    TargetDevices targets;
};

} // namespace

class TestTargetDevices : public QObject
{
    Q_OBJECT
private slots:
    void freshFileShowsNone();
    void pickerReturnsItsFieldsForEveryType();
    void pickerStepsStopAtTheEnds_data();
    void pickerStepsStopAtTheEnds();
    void acceptWritesTwelveKeysInRadioOrder();
    void unknownTypeIsShownAndKept();
};

// With an empty file, every radio from 1 to RadioCount must show type None with unit 1 and switch
// 1.
void TestTargetDevices::freshFileShowsNone()
{
    Targets t;
    for (int radio = 1; radio <= RadioCount; ++radio) {
        QCOMPARE(t.targets.TypeLabel(radio), QStringLiteral("None"));
        QCOMPARE(t.targets.UnitLabel(radio), QStringLiteral("Unit - 1"));
        QCOMPARE(t.targets.SwitchLabel(radio), QStringLiteral("Switch - 1"));
    }
}

// The picker keeps the unit and switch it was opened with when the type changes. Switch 3/5
// becomes None and GetResult still carries unit 3 and switch 5. highlighted() follows the type
// button that was pressed.
void TestTargetDevices::pickerReturnsItsFieldsForEveryType()
{
    DevicePicker picker;
    picker.EditDevice(3, { dtSwitch, 3, 5 });
    QCOMPARE(picker.Caption, QStringLiteral("Device for radio 3"));
    QCOMPARE(picker.highlighted(), int(dtSwitch));
    picker.btnTypeClick(dtNone);
    QCOMPARE(picker.highlighted(), int(dtNone));
    const TDevice result = picker.GetResult();
    QCOMPARE(result.DevType, int(dtNone));
    QCOMPARE(result.UnitId, 3);
    QCOMPARE(result.Switch, 5);
}

// Each row gives a start value, a step direction and the expected value. The same row drives both
// the unit and the switch field: 7 up stays 7, 1 down stays 1, and 4 moves by one either way.
void TestTargetDevices::pickerStepsStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<TStep>("step");
    QTest::addColumn<int>("result");
    QTest::newRow("7 up") << 7 << TStep::Up << 7;
    QTest::newRow("1 down") << 1 << TStep::Down << 1;
    QTest::newRow("4 up") << 4 << TStep::Up << 5;
    QTest::newRow("4 down") << 4 << TStep::Down << 3;
}

void TestTargetDevices::pickerStepsStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(TStep, step);
    QFETCH(int, result);
    DevicePicker picker;
    picker.EditDevice(1, { dtSwitch, start, start });
    picker.udUnitIdClick(step);
    picker.udSwitchClick(step);
    QCOMPARE(picker.UnitId, result);
    QCOMPARE(picker.Switch, result);
}

// Accept for one radio rewrites every radio's three keys in radio order, twelve lines for four
// radios. Untouched radios get 0/1/1. Radio 2's dtSwitch is written as Type_2=1.
void TestTargetDevices::acceptWritesTwelveKeysInRadioOrder()
{
    Targets t;
    t.targets.Accept(2, { dtSwitch, 1, 3 });
    QCOMPARE(t.deviceLines(),
        QStringList(
            { "Type_1=0", "UnitId_1=1", "Switch_1=1", "Type_2=1", "UnitId_2=1", "Switch_2=3",
                "Type_3=0", "UnitId_3=1", "Switch_3=1", "Type_4=0", "UnitId_4=1", "Switch_4=1" }));
    QCOMPARE(t.targets.SwitchLabel(2), QStringLiteral("Switch - 3"));
}

// Type 9 matches no button, so the label reads "Type 9" and the picker highlights -1. Stepping the
// switch up gives 1 to 2 without dropping the type. A later Accept for radio 2 rewrites the file
// and must still keep Type_1=9.
void TestTargetDevices::unknownTypeIsShownAndKept()
{
    Targets t("[Device]\nType_1=9\n");
    QCOMPARE(t.targets.TypeLabel(1), QStringLiteral("Type 9"));
    DevicePicker picker;
    picker.EditDevice(1, t.targets.device(1));
    QCOMPARE(picker.highlighted(), -1);
    picker.udSwitchClick(TStep::Up);
    t.targets.Accept(1, picker.GetResult());
    t.targets.Accept(2, { dtHR8, 2, 1 });
    QVERIFY(t.deviceLines().contains(QStringLiteral("Type_1=9")));
    QVERIFY(t.deviceLines().contains(QStringLiteral("Switch_1=2")));
}

QTEST_GUILESS_MAIN(TestTargetDevices)
#include "tst_targetdevices.moc"
