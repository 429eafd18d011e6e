/*
 * Checks how the station's ini settings are read and written. Each test writes a text file through
 * SettingsFixture, loads it into a fresh Station with LoadSettings and checks the fields it gets.
 * Save tests call SaveMacros or SaveCloseKeys, then read the file back with IniFile or as raw
 * bytes. Failure tests make the file, its folder, the size limit or the path itself unwritable.
 * They then require a false return, an error that names the path and the old bytes left unchanged.
 * Permissions and limits are put back before any assertion runs, so a failing check cannot leave
 * the fixture locked.
 */
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Every test builds its own SettingsFixture, so files never carry over from one test to the next.
class TestStationSettings : public QObject
{
    Q_OBJECT
private slots:
    void firstStartGivesDefaults();
    void macroModeNamesEmptyMacros();
    void radioNamePresentEmptyOrMissing();
    void slashNameHidesRxAndPresetButtons();
    void outOfRangeMonitorAndRelay_data();
    void outOfRangeMonitorAndRelay();
    void macroModeYesReadsAsDirect();
    void dualModeUsesRadiosOneAndTwo();
    void saveMacrosWritesOnlyTheCurrentSwitch();
    void saveMacrosForSwitchSixWritesNoNames();
    void closeKeysOnFirstRunAreTheOnlyKeys();
    void settingsPathReplacesTheExtension_data();
    void settingsPathReplacesTheExtension();
    void hostileFileLoadsWithinTables();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveWhereNothingCanBeWrittenFails();
    void fullDiskKeepsTheOldFile();
    void unreadableFileIsNeverOverwritten();

private:
    static Station load(const SettingsFixture &fixture);
};

// IniFileName is set before LoadSettings, because LoadSettings reads from that path. Without a
// file there, the Station keeps its defaults.
Station TestStationSettings::load(const SettingsFixture &fixture)
{
    Station station;
    station.IniFileName = fixture.path();
    LoadSettings(station);
    return station;
}

// No file is written, so every value is a default. Width 600 gives scale 58, and loading alone
// must not create the file.
void TestStationSettings::firstStartGivesDefaults()
{
    SettingsFixture fixture;
    const Station station = load(fixture);
    QCOMPARE(station.AppWidth, 600);
    QCOMPARE(ScaleForWidth(station.AppWidth), 58);
    QVERIFY(!station.MacroMode);
    QVERIFY(!station.DualMode);
    QVERIFY(station.AutoBandChange);
    QVERIFY(station.ShowBandChange);
    for (int radio = 1; radio <= RadioCount; ++radio) {
        QVERIFY(station.RadioSet[radio]);
        QCOMPARE(station.RadioNames[radio], QStringLiteral("Radio %1").arg(radio));
        QCOMPARE(station.TargetDevices[radio].DevType, 0);
        QCOMPARE(station.TargetDevices[radio].UnitId, 1);
        QCOMPARE(station.TargetDevices[radio].Switch, 1);
    }
    for (int item = 1; item <= AntennaCount; ++item) {
        QCOMPARE(station.AntennaNames[3][item], QStringLiteral("Antenna %1").arg(item));
        QCOMPARE(station.MacroTable[1][item].Name, QStringLiteral("Antenna %1").arg(item));
        QCOMPARE(station.MacroTable[RxAntsGroup][item].Name, QStringLiteral("Rx Ant %1").arg(item));
        QCOMPARE(
            station.MacroTable[PresetsGroup][item].Name, QStringLiteral("Preset %1").arg(item));
        QCOMPARE(station.MacroTable[5][item].Address2, 1);
    }
    QCOMPARE(station.AntGroupCaption, QStringLiteral("Main Antennas    (Hold to set name)"));
    QVERIFY(!QFile::exists(fixture.path()));
}

// Macros-40 feeds MacroTable[5]. Both the empty Name3 and the missing Name1 fall back to "Macro
// n", while the Rx group keeps its "Rx Ant n" names in macro mode.
void TestStationSettings::macroModeNamesEmptyMacros()
{
    SettingsFixture fixture;
    fixture.write("[Main]\nMacroMode=1\n[Macros-40]\nName3=\nName4=Beam NE\n");
    const Station station = load(fixture);
    QCOMPARE(station.MacroTable[5][1].Name, QStringLiteral("Macro 1"));
    QCOMPARE(station.MacroTable[5][3].Name, QStringLiteral("Macro 3"));
    QCOMPARE(station.MacroTable[5][4].Name, QStringLiteral("Beam NE"));
    QCOMPARE(station.MacroTable[RxAntsGroup][2].Name, QStringLiteral("Rx Ant 2"));
    QCOMPARE(station.AntGroupCaption, QStringLiteral("Macros"));
}

// A key that is present but empty gives an empty name, not the default. Radio3=0 hides radio 3 and
// drops it from RadioSet, while radio 4 stays set.
void TestStationSettings::radioNamePresentEmptyOrMissing()
{
    SettingsFixture fixture;
    fixture.write("[Names]\nRadio2=\n[Main]\nRadio3=0\n");
    const Station station = load(fixture);
    QCOMPARE(station.RadioNames[2], QString());
    QCOMPARE(station.RadioNames[1], QStringLiteral("Radio 1"));
    QVERIFY(!station.RadioVisible[3]);
    QVERIFY(!station.RadioSet[3]);
    QVERIFY(station.RadioSet[4]);
}

// A name starting with '/' hides that Rx or preset button. A plain name such as "Quad" leaves it
// shown.
void TestStationSettings::slashNameHidesRxAndPresetButtons()
{
    SettingsFixture fixture;
    fixture.write("[Macros-Rx Ants]\nName2=/spare\n[Macros-Presets]\nName5=/off\nName6=Quad\n");
    const Station station = load(fixture);
    QVERIFY(!station.RxVisible[2]);
    QVERIFY(station.RxVisible[3]);
    QVERIFY(!station.PresetVisible[5]);
    QVERIFY(station.PresetVisible[6]);
}

// The rows show that 5 is accepted for MonitorSwitch and 4 for CurrentRelay. Out-of-range numbers
// (7, 5, -3, 0) and words all fall back to 1.
void TestStationSettings::outOfRangeMonitorAndRelay_data()
{
    QTest::addColumn<QByteArray>("monitor");
    QTest::addColumn<QByteArray>("relay");
    QTest::addColumn<int>("expectedMonitor");
    QTest::addColumn<int>("expectedRelay");
    QTest::newRow("in range") << QByteArray("5") << QByteArray("4") << 5 << 4;
    QTest::newRow("monitor 7, relay 5") << QByteArray("7") << QByteArray("5") << 1 << 1;
    QTest::newRow("monitor -3, relay 0") << QByteArray("-3") << QByteArray("0") << 1 << 1;
    QTest::newRow("words") << QByteArray("two") << QByteArray("x") << 1 << 1;
}

void TestStationSettings::outOfRangeMonitorAndRelay()
{
    QFETCH(QByteArray, monitor);
    QFETCH(QByteArray, relay);
    SettingsFixture fixture;
    fixture.write("[Main]\nMonitorSwitch=" + monitor + "\nCurrentRelay=" + relay + "\n");
    const Station station = load(fixture);
    QTEST(station.MonitorSwitch, "expectedMonitor");
    QTEST(station.CurrentRelay, "expectedRelay");
}

// Only a number turns macro mode on; "yes" reads as off.
void TestStationSettings::macroModeYesReadsAsDirect()
{
    SettingsFixture fixture;
    fixture.write("[Main]\nMacroMode=yes\n");
    QVERIFY(!load(fixture).MacroMode);
}

// DualMode=1 sets radios 1 and 2 even though Radio1=0, and clears radios 3 and 4. The captions are
// only checked after UpdateGroupCaptions, which fills them in.
void TestStationSettings::dualModeUsesRadiosOneAndTwo()
{
    SettingsFixture fixture;
    fixture.write("[Main]\nDualMode=1\nRadio1=0\n");
    Station station = load(fixture);
    QVERIFY(station.RadioSet[1]);
    QVERIFY(station.RadioSet[2]);
    QVERIFY(!station.RadioSet[3]);
    QVERIFY(!station.RadioVisible[4]);
    UpdateGroupCaptions(station);
    QVERIFY(station.AntGroup2Visible);
    QCOMPARE(station.AntGroupCaption, QStringLiteral("Antennas - Radio 1"));
    QCOMPARE(station.AntGroup2Caption, QStringLiteral("Antennas - Radio 2"));
}

// Only the current switch's section, Switch-2, is written. Switch-1 keeps its one key and gains no
// Antenna-2, and Switch-3 is left untouched.
void TestStationSettings::saveMacrosWritesOnlyTheCurrentSwitch()
{
    SettingsFixture fixture;
    fixture.write("[Switch-1]\nAntenna-1=Beam\n[Switch-3]\nAntenna-1=Dipole\n");
    Station station = load(fixture);
    station.CurrentSwitch = 2;
    station.AntennaNames[2][4] = QStringLiteral("Vertical");
    // The fields line up with the keys checked below: Controller1 2, Controller2 4, Address1 3,
    // Address2 1. Keys are named field-item, so Controller2 of macro 2 is "Controller2-2".
    station.MacroTable[7][2] = TMacro { QStringLiteral("Yagi"), 2, 4, 3, 1 };
    QString error;
    QVERIFY(SaveMacros(station, &error));

    const IniFile ini(fixture.path());
    QCOMPARE(ini.ReadString("Switch-2", "Antenna-4", {}), QStringLiteral("Vertical"));
    QCOMPARE(ini.ReadString("Switch-1", "Antenna-1", {}), QStringLiteral("Beam"));
    QCOMPARE(ini.ReadString("Switch-1", "Antenna-2", "missing"), QStringLiteral("missing"));
    QCOMPARE(ini.ReadString("Switch-3", "Antenna-1", {}), QStringLiteral("Dipole"));
    QCOMPARE(ini.ReadString("Macros-20", "Name2", {}), QStringLiteral("Yagi"));
    QCOMPARE(ini.ReadInteger("Macros-20", "Controller2-2", 0), 4);
    QCOMPARE(ini.ReadInteger("Macros-20", "Address1-2", 0), 3);
    Station reloaded = load(fixture);
    QCOMPARE(reloaded.MacroTable[7][2].Controller1, 2);
}

// With switch 6 current, no Switch- section appears in the file at all.
void TestStationSettings::saveMacrosForSwitchSixWritesNoNames()
{
    SettingsFixture fixture;
    Station station = load(fixture);
    station.CurrentSwitch = 6;
    QVERIFY(SaveMacros(station, nullptr));
    QVERIFY(!fixture.read().contains("Switch-"));
}

// The byte-exact comparison fixes both the set of keys and their order on a first run.
void TestStationSettings::closeKeysOnFirstRunAreTheOnlyKeys()
{
    SettingsFixture fixture;
    Station station = load(fixture);
    station.CurrentSwitch = 1;
    QVERIFY(SaveCloseKeys(station, 120, 80, nullptr));
    QCOMPARE(fixture.read(),
        QByteArray("[Main]\nLeft=120\nTop=80\nCurrentSwitch=1\nMonitorSwitch=1\n"
                   "CurrentRelay=1\n"));
}

// Only the last part of the path loses its extension. The dot in the folder "v5.07" must survive.
void TestStationSettings::settingsPathReplacesTheExtension_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "/opt/station/tenmarra"
                                  << "/opt/station/tenmarra.ini";
    QTest::newRow("extension") << "/opt/station/tenmarra.exe"
                               << "/opt/station/tenmarra.ini";
    QTest::newRow("dotted folder") << "/opt/v5.07/tenmarra"
                                   << "/opt/v5.07/tenmarra.ini";
}

void TestStationSettings::settingsPathReplacesTheExtension()
{
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QCOMPARE(SettingsPathFor(executable), expected);
}

// Every number in the file is hostile; nothing may index outside a table.
void TestStationSettings::hostileFileLoadsWithinTables()
{
    const QList<QByteArray> values { "-1", "0", "99", "2147483648", "lots" };
    for (const QByteArray &value : values) {
        QByteArray text = "[Main\nAppWidth=" + value + "\nMonitorSwitch=" + value
            + "\nCurrentRelay=" + value + "\n[Main]\n";
        for (int band = 1; band <= BandCount; ++band)
            text += "DefaultAntennas-" + BandNames[band].toUtf8() + "=" + value + "\n";
        text += "[Device]\n";
        for (int radio = 1; radio <= RadioCount; ++radio) {
            const QByteArray r = QByteArray::number(radio);
            text += "Type_" + r + "=" + value + "\nUnitId_" + r + "=" + value + "\nSwitch_" + r
                + "=" + value + "\n";
        }
        text += "[Macros-160]\nController1-1=" + value + "\nAddress1-1=" + value + "\n";
        text += "[Radio1]\nAntRelays1=" + value + "\n";
        text += "[Names]\nRadio1=" + QByteArray(100 * 1024, 'x') + "\n";
        text += "[Switch-1]\nAntenna-1=Beam\r\nAntenna-2=\r\r\n";
        SettingsFixture fixture;
        fixture.write(text);
        Station station = load(fixture);
        QVERIFY(station.MonitorSwitch >= 1 && station.MonitorSwitch <= MonitorRxSwitch);
        QVERIFY(station.CurrentRelay >= 1 && station.CurrentRelay <= RadioCount);
        // The loops also ask for band and radio 0 and for one past the last, so the accessors must
        // keep their own arguments in range as well.
        for (int band = 0; band <= BandCount + 1; ++band)
            QVERIFY(station.defaultAntenna(band) >= 0 && station.defaultAntenna(band) <= 8);
        for (int radio = 0; radio <= RadioCount + 1; ++radio) {
            const int sw = station.targetSwitch(radio);
            QVERIFY(sw >= 0 && sw <= MaxSwitchNumber);
            QVERIFY(!station.antennaName(sw, 1).isNull());
        }
        QVERIFY(CheckedControllerType(station.MacroTable[1][1].Controller1) <= ctRotator);
    }
}

void TestStationSettings::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// Locking the folder (read and search only) prevents creating any file in it; the other row makes
// only the file read-only.
void TestStationSettings::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, lockFolder);
    SettingsFixture fixture;
    const QByteArray original = "[Main]\nAppWidth=1024\n";
    fixture.write(original);
    Station station = load(fixture);
    if (lockFolder)
        QFile::setPermissions(fixture.folder(), QFile::ReadOwner | QFile::ExeOwner);
    else
        QFile::setPermissions(fixture.path(), QFile::ReadOwner);
    QString error;
    const bool saved = SaveCloseKeys(station, 1, 2, &error);
    // Permissions are restored before any check, so a failed check still leaves the fixture
    // readable and removable.
    QFile::setPermissions(fixture.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(fixture.path(), QFile::ReadOwner | QFile::WriteOwner);
    // Root ignores permission bits, so a save that worked as root is skipped rather than failed.
    if (saved && ::geteuid() == 0)
        QSKIP("root writes through read-only permissions");
    QVERIFY(!saved);
    QVERIFY(error.contains(fixture.path()));
    // The old bytes must be intact, not truncated or partly rewritten.
    QCOMPARE(fixture.read(), original);
}

void TestStationSettings::saveWhereNothingCanBeWrittenFails()
{
    Station station;
    // A file cannot be created inside /proc/self, so the save must fail and its error must name
    // the path.
    station.IniFileName = QStringLiteral("/proc/self/tenmarra.ini");
    QString error;
    QVERIFY(!SaveCloseKeys(station, 1, 2, &error));
    QVERIFY(error.contains(station.IniFileName));
}

// A file-size limit makes the write come up short, as a full disk does, even for root.
void TestStationSettings::fullDiskKeepsTheOldFile()
{
    // With MacroItemCount names of 200 characters each, the file grows past the 512-byte limit set
    // below.
    SettingsFixture fixture;
    const QByteArray original = "[Main]\nAppWidth=1024\n";
    fixture.write(original);
    Station station = load(fixture);
    for (int item = 1; item <= MacroItemCount; ++item)
        station.MacroTable[1][item].Name = QString(200, QLatin1Char('n'));

    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored, so going over the limit makes the write come up short instead of killing
    // the test process.
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 512;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = SaveMacros(station, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY(error.contains(fixture.path()));
    QCOMPARE(fixture.read(), original);
    // Only tenmarra.ini may remain in the folder; no other file from the failed save is left
    // behind.
    QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files), QStringList { "tenmarra.ini" });
}

// A settings path that exists but cannot be read (here a folder) is never replaced by what
// little was read from it.
void TestStationSettings::unreadableFileIsNeverOverwritten()
{
    // A folder is created at the settings path. Loading gives defaults (width 600), the save fails
    // naming the path, and the folder is still there.
    SettingsFixture fixture;
    QVERIFY(QDir().mkpath(fixture.path()));
    Station station = load(fixture);
    QCOMPARE(station.AppWidth, 600);
    QString error;
    QVERIFY(!SaveMacros(station, &error));
    QVERIFY(error.contains(fixture.path()));
    QVERIFY(QFileInfo(fixture.path()).isDir());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestStationSettings)
#include "tst_stationsettings.moc"
