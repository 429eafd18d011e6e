/*
 * Starts the station program in its several shapes and checks what the operator sees and what gets
 * saved: the order in which Application makes its windows, dialogs centred over the main window,
 * the scale derived from AppWidth, values from the file overridden at start, window placement kept
 * on screen, and what a close writes or shows when its save fails. Some tests build only the main
 * window through MainWindowParts with a recording sender and fake dialogs; others run a whole
 * Application and, where the program must end, its event loop under a time limit. Damaged or
 * non-regular settings files must still let the program start.
 */
#include "app/application.h"
#include "controls.h"
#include "fakedialogs.h"
#include "mainwindowparts.h"
#include "recordingsender.h"
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/stationcore.h"
#include "station/stationsettings.h"
#include "station/ui/mainwindow.h"
#include "widgets/lamp.h"
#include "widgets/panelbutton.h"
#include "widgets/styling.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the program's event loop; a loop still running after limitMs ends with -1.
int ExecWithin(int limitMs)
{
    QTimer limit;
    limit.setSingleShot(true);
    // exit(-1) makes exec return -1, which callers read as the program not having ended by itself;
    // the timer lives on the stack and so stops with the function.
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limit.start(limitMs);
    return QCoreApplication::exec();
}

// Closes the main window and runs the program to its end; gives the error the close showed,
// read while the program still waited for the operator to acknowledge it.
QString ErrorShownByTheClose(Application &app)
{
    // Index 11 is TfmError in the window order that windowsAreMadeInOrderBeforeRunning fixes.
    QWidget *error = app.windows().at(11);
    app.fmMain().show();
    QString shown;
    // The close is queued so that it runs inside the event loop; 50 ms into the error's wait the
    // label is read and OK pressed, which lets the close go on and end the program.
    QTimer::singleShot(0, &app.fmMain(), [&] {
        app.fmMain().close();
        QTimer::singleShot(50, error, [&] {
            shown = child<QLabel>(*error, "lblMessage")->text();
            press(*error, "btnOk");
        });
    });
    // A non-zero result means the time limit ended the loop; it is returned as text so the
    // caller's contains check fails with a readable message.
    if (ExecWithin(5000) != 0)
        return QStringLiteral("(the program did not end)");
    return shown;
}

// Counts the opens of one file from its making on, as the system reports them.
class OpenCounter
{
public:
    // When inotify_init1 fails, m_events is -1, no watch is added, m_watch stays -1 and watching()
    // is false, which the test checks before it trusts any count.
    explicit OpenCounter(const QString &path)
        : m_events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_events >= 0)
            // The closes part the opens: the system reports identical events in a row once.
            m_watch = inotify_add_watch(
                m_events, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter()
    {
        if (m_events >= 0)
            close(m_events);
    }
    // Not copyable, so only one object ever closes the inotify descriptor.
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool watching() const { return m_watch >= 0; }
    // Reads every queued event until the non-blocking descriptor has none left and counts those
    // with IN_OPEN; each event is a header followed by len name bytes, hence the step. The events
    // are used up, so a second call counts only opens since the first.
    int opens() const
    {
        int count = 0;
        // Aligned for inotify_event so that the header cast at offset 0 is properly aligned.
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(m_events, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                count += (event->mask & IN_OPEN) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int m_events = -1;
    int m_watch = -1;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void windowsAreMadeInOrderBeforeRunning();
    void dialogsCentreOverTheMainWindow_data();
    void mainWindowShowsTheStationBeforeTheOtherWindowsExist();
    void dialogsCentreOverTheMainWindow();
    void scaleFollowsTheWidth_data();
    void scaleFollowsTheWidth();
    void firstRadioIsCurrentWhateverTheFileSays();
    void slashNameHidesBothAntennaButtons_data();
    void slashNameHidesBothAntennaButtons();
    void closingWritesTheCloseKeys();
    void mainWindowOpensWholeOnItsScreen_data();
    void mainWindowOpensWholeOnItsScreen();
    void everyGroupCaptionFits_data();
    void everyGroupCaptionFits();
    void closingTheMainWindowEndsTheProgram();
    void failedCloseSaveIsShownBeforeTheEnd();
    void hostileFileStillStarts();
    void settingsAreReadOnceForEveryModel();
    void pipeInPlaceOfTheFileIsToldAndLeftAlone();
};

// The positions this list fixes are used by other tests: 1 is TfmComm, 7 TfmRadios, 11 TfmError
// and 13 TfmDevices.
void TestStartup::windowsAreMadeInOrderBeforeRunning()
{
    SettingsFixture fixture;
    Application app(fixture.path());
    Station &station = app.station();
    QStringList classes;
    for (const QWidget *window : app.windows())
        classes << window->metaObject()->className();
    QCOMPARE(classes,
        QStringList({ "TfmMain", "TfmComm", "TfmMacros", "TfmKeyboard", "TfmSwitchConfig",
            "TfmUniController", "TfmAntennas", "TfmRadios", "TfmRelayConfig", "TfmMenu",
            "TfmNotifier", "TfmError", "TfmConfirm", "TfmDevices", "TfmGetDevice", "TfmInput",
            "TfmPresent" }));
    // AppRunning is already set when the constructor returns, before any event loop runs.
    QVERIFY(station.AppRunning);
}

// The main window can be shown while the other windows are made: its display is drawn, and
// nothing runs yet that needs another window.
void TestStartup::mainWindowShowsTheStationBeforeTheOtherWindowsExist()
{
    SettingsFixture fixture;
    fixture.write("[Names]\nRadio1=Alpha\n");
    QStringList windowsThen;
    QString radioCaptionThen;
    // The callback runs while the constructor is still making windows: TfmMain must be the only
    // Tfm top-level widget then, and its first radio button must already show the name from the
    // file.
    Application app(fixture.path(), [&](TfmMain &mainWindow) {
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (QByteArray(window->metaObject()->className()).startsWith("Tfm"))
                windowsThen << window->metaObject()->className();
        }
        radioCaptionThen = mainWindow.RadioButtons[1]->text();
    });
    QCOMPARE(windowsThen, QStringList({ "TfmMain" }));
    QVERIFY(radioCaptionThen.contains("Alpha"));
    QVERIFY(app.station().AppRunning);
}

void TestStartup::dialogsCentreOverTheMainWindow_data()
{
    QTest::addColumn<QByteArray>("className");
    for (const char *name : { "TfmPresent", "TfmAntennas", "TfmDevices", "TfmGetDevice",
             "TfmSwitchConfig", "TfmUniController", "TfmRadios", "TfmMacros", "TfmRelayConfig" })
        QTest::newRow(name) << QByteArray(name);
}

void TestStartup::dialogsCentreOverTheMainWindow()
{
    QFETCH(QByteArray, className);
    SettingsFixture fixture;
    Application app(fixture.path());
    QWidget *dialog = nullptr;
    for (QWidget *window : app.windows()) {
        if (className == window->metaObject()->className())
            dialog = window;
    }
    QVERIFY(dialog);
    QWidget &main = app.fmMain();
    // Each time it is shown, wherever the main window stands then.
    for (const QPoint mainAt : { QPoint(201, 103), QPoint(37, 61) }) {
        main.move(mainAt);
        dialog->show();
        const QRect frame = main.frameGeometry();
        // The centre of the main window's frame less half the dialog, with integer division; for a
        // frame starting at x 201 that is 600 wide and a dialog 300 wide, 201 + 300 - 150 = 351.
        QCOMPARE(dialog->pos(),
            QPoint(frame.left() + frame.width() / 2 - dialog->width() / 2,
                frame.top() + frame.height() / 2 - dialog->height() / 2));
        dialog->hide();
    }
}

void TestStartup::scaleFollowsTheWidth_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<int>("percent");
    // Widths 600, 800, 1024 and 1280 give 58, 78, 100 and 125 percent; a missing key acts as 600,
    // and any other width, 480, 1000 or 0 here, gives 100.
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
    RecordingSender sender;
    FakeDialogs mainDialogs;
    MainWindowParts parts(station, sender, mainDialogs);
    TfmMain &window = parts.window;
    QCOMPARE(station.ScalePercent, percent);
    // The 1024 x 540 base is scaled with integer division: at 58 percent 1024 * 58 / 100 = 593 and
    // 540 * 58 / 100 = 313, the size the placement rows count on.
    QCOMPARE(window.size(), QSize(1024 * percent / 100, 540 * percent / 100));
    QCOMPARE(window.gbAntennas->width(), 330 * percent / 100);
    QCOMPARE(window.FourSquareLeft, 688 * percent / 100);
}

void TestStartup::firstRadioIsCurrentWhateverTheFileSays()
{
    SettingsFixture fixture;
    // The file asks for radio 0 and monitor switch 3; the start makes radio 1 current and
    // MonitorSwitch 1 regardless, while CurrentSwitch takes 2 from Switch_1.
    fixture.write("[Main]\nRadio1=0\nMonitorSwitch=3\n[Device]\nSwitch_1=2\n");
    Station station;
    station.IniFileName = fixture.path();
    RecordingSender sender;
    FakeDialogs mainDialogs;
    MainWindowParts parts(station, sender, mainDialogs);
    TfmMain &window = parts.window;
    QCOMPARE(station.CurrentRadio, 1);
    QCOMPARE(station.CurrentSwitch, 2);
    QCOMPARE(station.MonitorSwitch, 1);
    // The current radio's button is hidden yet carries the yellow-silver gradient, and radio 2's
    // button is grey.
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
    // Antenna-3's name starts with "/", so button 3 is hidden in both groups, while Antenna-4's
    // name shows in group 2; dual mode shows group 2 at FourSquareLeft and AntGroupTop.
    fixture.write("[Main]\nDualMode=1\nMacroMode=" + macroMode
        + "\n[Switch-1]\nAntenna-3=/spare\nAntenna-4=Beam\n");
    Station station;
    station.IniFileName = fixture.path();
    RecordingSender sender;
    FakeDialogs mainDialogs;
    MainWindowParts parts(station, sender, mainDialogs);
    TfmMain &window = parts.window;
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
    Application app(fixture.path());
    app.fmMain().move(70, 90);
    app.fmMain().close();
    // With no file to start from, the close writes exactly these keys in this order: the position
    // the window was moved to, and the current switch, monitor switch and current relay, each 1.
    QCOMPARE(fixture.read(),
        QByteArray("[Main]\nLeft=70\nTop=90\nCurrentSwitch=1\nMonitorSwitch=1\nCurrentRelay=1\n"));
}

void TestStartup::mainWindowOpensWholeOnItsScreen_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QPoint>("expected");
    // On the 800 x 800 test screen: 593 x 313 at the default width, 1024 x 540 at 1024.
    QTest::newRow("default") << QByteArray() << QPoint(50, 50);
    QTest::newRow("fits, unscaled") << QByteArray("Left=120\nTop=40\n") << QPoint(120, 40);
    // 300 + 593 overshoots 800, so left becomes 800 - 593 = 207.
    QTest::newRow("right edge off") << QByteArray("Left=300\nTop=50\n") << QPoint(207, 50);
    // A negative left is raised to 0, and since 600 + 313 overshoots 800, top becomes 800 - 313 =
    // 487.
    QTest::newRow("left of the screen, bottom off")
        << QByteArray("Left=-25\nTop=600\n") << QPoint(0, 487);
    // At 1024 the window is wider than the 800 screen, so left goes to 0 and top keeps the default
    // 50.
    QTest::newRow("wider than the screen") << QByteArray("AppWidth=1024\n") << QPoint(0, 50);
}

// The place it was moved to is where it stands, so that is what is saved for the next start.
void TestStartup::mainWindowOpensWholeOnItsScreen()
{
    QFETCH(QByteArray, saved);
    QFETCH(QPoint, expected);
    // Every expected point is worked out for this screen, so another size would give other
    // numbers.
    if (QGuiApplication::primaryScreen()->availableGeometry() != QRect(0, 0, 800, 800))
        QSKIP("The test screen is not 800 x 800");
    SettingsFixture fixture;
    fixture.write("[Main]\n" + saved);
    Application app(fixture.path());
    QCOMPARE(app.fmMain().pos(), expected);

    app.fmMain().close();
    // The position is read back through a fresh IniFile, so it is what the close saved that gets
    // compared.
    const WindowPosition kept = LoadWindowPosition(IniFile(fixture.path()));
    QCOMPARE(QPoint(kept.left, kept.top), expected);
}

void TestStartup::everyGroupCaptionFits_data()
{
    QTest::addColumn<int>("appWidth");
    QTest::addColumn<QByteArray>("modes");
    for (const int width : { 600, 800, 1024, 1280 }) {
        QTest::addRow("%d Direct", width) << width << QByteArray();
        QTest::addRow("%d Dual", width) << width << QByteArray("DualMode=1\n");
    }
}

// The reload after a rename gives group 1 its longest caption, "(Hold to set name)" and all.
void TestStartup::everyGroupCaptionFits()
{
    QFETCH(int, appWidth);
    QFETCH(QByteArray, modes);
    SettingsFixture fixture;
    fixture.write("[Main]\nAppWidth=" + QByteArray::number(appWidth) + "\n" + modes);
    Station station;
    station.IniFileName = fixture.path();
    RecordingSender sender;
    FakeDialogs dialogs;
    MainWindowParts parts(station, sender, dialogs);
    LoadSettings(station);
    parts.core.RedrawSettings();

    // The longest caption must be present, or the fit check below would prove less.
    QVERIFY(parts.window.gbAntennas->title().contains("(Hold to set name)"));
    // Every group box in the window is checked, not only the antenna groups.
    for (const QGroupBox *group : parts.window.findChildren<QGroupBox *>())
        QVERIFY2(GroupCaptionFits(group), qPrintable(group->title()));
}

// Neither the communications window nor anything else keeps the program once the main
// window is gone.
void TestStartup::closingTheMainWindowEndsTheProgram()
{
    SettingsFixture fixture;
    Application app(fixture.path());
    // Index 1 is TfmComm.
    QWidget *comm = app.windows().at(1);
    app.fmMain().show();
    comm->show();
    QTimer::singleShot(0, &app.fmMain(), [&app] { app.fmMain().close(); });

    // 0 means the loop ended because the main window closed, not because the time limit was
    // reached.
    QCOMPARE(ExecWithin(5000), 0);
    QVERIFY(comm->isVisible()); // still open: the program ended all the same
}

void TestStartup::failedCloseSaveIsShownBeforeTheEnd()
{
    SettingsFixture fixture;
    // A folder that does not exist makes the close's save fail; the error must name the path it
    // tried.
    Application app(fixture.folder() + QStringLiteral("/missing/settings.ini"));
    const QString shown = ErrorShownByTheClose(app);
    QVERIFY2(shown.contains(app.station().IniFileName), qPrintable(shown));
}

void TestStartup::hostileFileStillStarts()
{
    SettingsFixture fixture;
    // An unclosed section header, a width past the int range, negative and out-of-range numbers
    // and a 100 KB name: the start must still give radio 1, no current switch (0) and the default
    // caption on antenna 1.
    fixture.write("[Main\nAppWidth=2147483648\nMonitorSwitch=-1\n[Device]\nType_1=99\n"
                  "UnitId_1=-1\nSwitch_1=99\n[Switch-1]\nAntenna-1="
        + QByteArray(100 * 1024, 'a') + "\n");
    Station station;
    station.IniFileName = fixture.path();
    RecordingSender sender;
    FakeDialogs mainDialogs;
    MainWindowParts parts(station, sender, mainDialogs);
    TfmMain &window = parts.window;
    QCOMPARE(station.CurrentRadio, 1);
    QCOMPARE(station.CurrentSwitch, 0);
    QCOMPARE(window.AntButtons[1][1]->text(), QStringLiteral("Antenna 1"));
}

// The windows' models get their settings from the one read at start-up.
void TestStartup::settingsAreReadOnceForEveryModel()
{
    SettingsFixture fixture;
    fixture.write("[Names]\nRadio2=Beam\n[Device]\nType_3=1\nSwitch_3=2\n");
    // The file is written before the counter exists, so the write's own open is not counted.
    const OpenCounter counter(fixture.path());
    QVERIFY(counter.watching());
    Application app(fixture.path());
    // One open for the whole start, and yet the radios window (7) and the devices window (13) both
    // show values from the file.
    QCOMPARE(counter.opens(), 1);
    QCOMPARE(child<PanelButton>(*app.windows().at(7), "btnRadio2")->text(), QStringLiteral("Beam"));
    QCOMPARE(child<QLabel>(*app.windows().at(13), "DeviceType3")->text(), QStringLiteral("Switch"));
    QCOMPARE(child<QLabel>(*app.windows().at(13), "Switch3")->text(), QStringLiteral("Switch - 2"));
}

// A named pipe would hold the start in its open until something wrote to it.
void TestStartup::pipeInPlaceOfTheFileIsToldAndLeftAlone()
{
    SettingsFixture fixture;
    QVERIFY(mkfifo(QFile::encodeName(fixture.path()).constData(), 0644) == 0);
    Application app(fixture.path());
    QWidget *error = app.windows().at(11);
    // The constructor returns with the error already shown, and AppWidth is the default 600
    // because nothing was read.
    QVERIFY(error->isVisible());
    const QString told = child<QLabel>(*error, "lblMessage")->text();
    QVERIFY2(told.contains(fixture.path() + QStringLiteral(" is a named pipe")), qPrintable(told));
    QCOMPARE(app.station().AppWidth, 600);
    // The start's error is acknowledged first, so that the close can show its own.
    press(*error, "btnOk");

    // The close's save refuses the pipe too, and lstat shows the pipe itself still stands at the
    // path rather than a file made in its place.
    const QString shown = ErrorShownByTheClose(app);
    QVERIFY2(shown.contains("not overwritten"), qPrintable(shown));
    struct stat info
    { };
    QVERIFY(lstat(QFile::encodeName(fixture.path()).constData(), &info) == 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
