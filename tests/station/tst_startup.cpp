#include "app/application.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/ui/mainwindow.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"

#include <QGroupBox>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void windowsAreMadeInOrderBeforeRunning();
    void dialogsCentreOverTheMainWindow_data();
    void dialogsCentreOverTheMainWindow();
    void scaleFollowsTheWidth_data();
    void scaleFollowsTheWidth();
    void firstRadioIsCurrentWhateverTheFileSays();
    void slashNameHidesBothAntennaButtons_data();
    void slashNameHidesBothAntennaButtons();
    void closingWritesTheCloseKeys();
    void hostileFileStillStarts();
};

void TestStartup::windowsAreMadeInOrderBeforeRunning()
{
    SettingsFixture fixture;
    Station station;
    station.IniFileName = fixture.path();
    Application app(station);
    QStringList classes;
    for (const QWidget *window : app.windows())
        classes << window->metaObject()->className();
    QCOMPARE(classes,
        QStringList({ "TfmMain", "TfmComm", "TfmMacros", "TfmKeyboard", "TfmSwitchConfig",
            "TfmUniController", "TfmAntennas", "TfmRadios", "TfmRelayConfig", "TfmMenu",
            "TfmNotifier", "TfmError", "TfmConfirm", "TfmDevices", "TfmGetDevice", "TfmInput",
            "TfmPresent" }));
    QVERIFY(station.AppRunning);
}

void TestStartup::dialogsCentreOverTheMainWindow_data()
{
    QTest::addColumn<QByteArray>("className");
    for (const char *name : { "TfmPresent", "TfmAntennas", "TfmDevices", "TfmGetDevice" })
        QTest::newRow(name) << QByteArray(name);
}

void TestStartup::dialogsCentreOverTheMainWindow()
{
    QFETCH(QByteArray, className);
    SettingsFixture fixture;
    Station station;
    station.IniFileName = fixture.path();
    Application app(station);
    QWidget *dialog = nullptr;
    for (QWidget *window : app.windows()) {
        if (className == window->metaObject()->className())
            dialog = window;
    }
    QVERIFY(dialog);
    QWidget &main = app.fmMain();
    main.move(201, 103);
    dialog->show();
    const QRect frame = main.frameGeometry();
    QCOMPARE(dialog->pos(),
        QPoint(frame.left() + frame.width() / 2 - dialog->width() / 2,
            frame.top() + frame.height() / 2 - dialog->height() / 2));
    dialog->hide();
}

void TestStartup::scaleFollowsTheWidth_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<int>("percent");
    QTest::newRow("missing") << QByteArray() << 58;
    QTest::newRow("600") << QByteArray("600") << 58;
    QTest::newRow("800") << QByteArray("800") << 78;
    QTest::newRow("1024") << QByteArray("1024") << 100;
    QTest::newRow("1280") << QByteArray("1280") << 125;
    QTest::newRow("480") << QByteArray("480") << 100;
    QTest::newRow("1000") << QByteArray("1000") << 100;
    QTest::newRow("0") << QByteArray("0") << 100;
}

void TestStartup::scaleFollowsTheWidth()
{
    QFETCH(QByteArray, width);
    QFETCH(int, percent);
    SettingsFixture fixture;
    if (!width.isEmpty())
        fixture.write("[Main]\nAppWidth=" + width + "\n");
    Station station;
    station.IniFileName = fixture.path();
    TfmMain window(station);
    QCOMPARE(station.ScalePercent, percent);
    QCOMPARE(window.size(), QSize(1024 * percent / 100, 540 * percent / 100));
    QCOMPARE(window.gbAntennas->width(), 330 * percent / 100);
    QCOMPARE(window.FourSquareLeft, 688 * percent / 100);
}

void TestStartup::firstRadioIsCurrentWhateverTheFileSays()
{
    SettingsFixture fixture;
    fixture.write("[Main]\nRadio1=0\nMonitorSwitch=3\n[Device]\nSwitch_1=2\n");
    Station station;
    station.IniFileName = fixture.path();
    TfmMain window(station);
    QCOMPARE(station.CurrentRadio, 1);
    QCOMPARE(station.CurrentSwitch, 2);
    QCOMPARE(station.MonitorSwitch, 1);
    QVERIFY(window.RadioButtons[1]->isHidden());
    QCOMPARE(window.RadioButtons[1]->gradient(), GradientYellowSilver);
    QCOMPARE(window.RadioButtons[2]->gradient(), GradientGrey);
    for (int radio = 2; radio <= RadioCount; ++radio) {
        QVERIFY(station.Radios[radio].Auto);
        QCOMPARE(station.Radios[radio].Band, 0);
    }
}

// Macro mode too: until a band is known the buttons keep the names of the settings load.
void TestStartup::slashNameHidesBothAntennaButtons_data()
{
    QTest::addColumn<QByteArray>("macroMode");
    QTest::addColumn<QString>("secondTitle");
    QTest::newRow("Direct") << QByteArray("0") << QStringLiteral("Antennas - Radio 2");
    QTest::newRow("Macro") << QByteArray("1") << QStringLiteral("Macros - Radio 2");
}

void TestStartup::slashNameHidesBothAntennaButtons()
{
    QFETCH(QByteArray, macroMode);
    QFETCH(QString, secondTitle);
    SettingsFixture fixture;
    fixture.write("[Main]\nDualMode=1\nMacroMode=" + macroMode
        + "\n[Switch-1]\nAntenna-3=/spare\nAntenna-4=Beam\n");
    Station station;
    station.IniFileName = fixture.path();
    TfmMain window(station);
    QVERIFY(window.AntButtons[1][3]->isHidden());
    QVERIFY(window.AntButtons[2][3]->isHidden());
    QCOMPARE(window.AntButtons[2][4]->text(), QStringLiteral("Beam"));
    QVERIFY(!window.gbAntennas2->isHidden());
    QCOMPARE(window.gbAntennas2->title(), secondTitle);
    QCOMPARE(window.gbAntennas2->pos(), QPoint(window.FourSquareLeft, window.AntGroupTop));
}

void TestStartup::closingWritesTheCloseKeys()
{
    SettingsFixture fixture;
    Station station;
    station.IniFileName = fixture.path();
    Application app(station);
    app.fmMain().move(70, 90);
    app.fmMain().close();
    QCOMPARE(fixture.read(),
        QByteArray("[Main]\nLeft=70\nTop=90\nCurrentSwitch=1\nMonitorSwitch=1\nCurrentRelay=1\n"));
}

void TestStartup::hostileFileStillStarts()
{
    SettingsFixture fixture;
    fixture.write("[Main\nAppWidth=2147483648\nMonitorSwitch=-1\n[Device]\nType_1=99\n"
                  "UnitId_1=-1\nSwitch_1=99\n[Switch-1]\nAntenna-1="
        + QByteArray(100 * 1024, 'a') + "\n");
    Station station;
    station.IniFileName = fixture.path();
    TfmMain window(station);
    QCOMPARE(station.CurrentRadio, 1);
    QCOMPARE(station.CurrentSwitch, 0);
    QCOMPARE(window.AntButtons[1][1]->text(), QStringLiteral("Antenna 1"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
