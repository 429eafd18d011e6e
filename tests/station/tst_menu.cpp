#include "app/application.h"
#include "controls.h"
#include "fakedialogs.h"
#include "mainwindowparts.h"
#include "recordingsender.h"
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/ui/mainwindow.h"
#include "station/ui/menuwindow.h"
#include "whenshown.h"
#include "widgets/panelbutton.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Compared exactly against the texts the fake dialogs record.
const QString TerminateQuestion = "Do you wish to close the application?";
const QString RestartNotice = "Program must be restarted for new size to be applied";

// Counts the close events it accepts, so the Terminate test can see whether the menu closed it;
// its button lets the modal test check that clicks on the main window are blocked.
class StandInMain : public QWidget
{
public:
    int closeCount = 0;
    QPushButton *button = new QPushButton("main", this);

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeCount;
        event->accept();
    }
};

// Starts the width at 1024, so tests can see whether showing the menu or pressing a width button
// changes the width in use.
Station stationFor(const SettingsFixture &file, bool dualMode = false)
{
    Station station;
    station.IniFileName = file.path();
    station.AppWidth = 1024;
    station.DualMode = dualMode;
    return station;
}

// A menu over a stand-in main window. The main window owns the menu once it is set, so it is
// made first and goes last.
struct MenuFixture
{
    // Relies on settings being declared before station, so its path already exists when stationFor
    // reads it.
    explicit MenuFixture(const QByteArray &file = QByteArray(), bool dualMode = false)
        : station(stationFor(settings, dualMode))
    {
        // A default argument skips the write, and the terminate test then expects the file to read
        // back unchanged.
        if (!file.isEmpty())
            settings.write(file);
        menu.setMainWindow(&main);
        menu.setDialogs(&dialogs);
        main.show();
    }

    SettingsFixture settings;
    Station station;
    FakeDialogs dialogs;
    StandInMain main;
    TfmMenu menu { station };
};

// Gradients named here print by name; any other look prints as "other" through QMap::key's
// default, so an unexpected colour shows in the failure text.
const QMap<QString, TGradient> Looks { { "Grey", GradientGrey }, { "Blue", GradientBlue },
    { "Green", GradientGreen }, { "Orange", GradientOrange } };

// "btnDual:Blue" for each named button.
QStringList looksOf(const TfmMenu &menu, const QStringList &names)
{
    QStringList looks;
    for (const QString &name : names) {
        const TGradient gradient = child<PanelButton>(menu, name)->gradient();
        looks << name + ":" + Looks.key(gradient, "other");
    }
    return looks;
}

// Strips the ":Colour" part, so the expected list also says which buttons to read.
QStringList namesOf(const QStringList &looks)
{
    QStringList names;
    for (const QString &look : looks)
        names << look.section(':', 0, 0);
    return names;
}

// The buttons among those that can hide that are hidden.
QStringList hiddenButtons(const TfmMenu &menu)
{
    QStringList hidden;
    // Only these three buttons can hide; the result keeps this order, so the expected lists must
    // follow it.
    for (const char *name : { "btnTarget", "btnAntennas", "btnRadios" })
        if (child(menu, name)->isHidden())
            hidden << name;
    return hidden;
}

// Clicks a widget as the window system would deliver it, so modal blocking applies.
void systemClick(QWidget *widget)
{
    // The click goes to the top-level QWindow at the widget's centre instead of to the widget, so
    // Qt routes it and a modal menu can block it.
    QWidget *window = widget->window();
    QTest::mouseClick(
        window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    void pressWritesItsKeyAndLooks_data();
    void pressWritesItsKeyAndLooks();
    void showingColoursFromTheFile_data();
    void showingColoursFromTheFile();
    void terminate_data();
    void terminate();
    void commWindowTakesInputWhileMenuIsOpen();
    void programOpensEachButtonsWindow_data();
    void programOpensEachButtonsWindow();
    void mainWindowReloadsWhenMenuCloses();
};

void TestMenu::pressWritesItsKeyAndLooks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("dualMode");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QStringList>("hidden");
    const QStringList modeLooks { "btnDirectMode", "btnMacroMode" };
    const QStringList widthLooks { "btn600", "btn800", "btn1024", "btn1280" };

    // Mode buttons set rather than toggle: Direct writes MacroMode=0 over a stored 1, and Macro
    // pressed twice still leaves 1, hiding the target and antennas buttons.
    QTest::newRow("Direct") << QByteArray("[Main]\nMacroMode=1\n") << false
                            << QStringList { "btnDirectMode" }
                            << QByteArray("[Main]\nMacroMode=0\n")
                            << QStringList { "btnDirectMode:Green", "btnMacroMode:Grey" }
                            << QStringList {};
    QTest::newRow("Macro twice") << QByteArray() << false
                                 << QStringList { "btnMacroMode", "btnMacroMode" }
                                 << QByteArray("[Main]\nMacroMode=1\n")
                                 << QStringList { "btnDirectMode:Grey", "btnMacroMode:Green" }
                                 << QStringList { "btnTarget", "btnAntennas" };
    // Dual toggles from the station's current value: off becomes DualMode=1 and hides btnRadios,
    // on becomes 0.
    QTest::newRow("Dual on") << QByteArray() << false << QStringList { "btnDual" }
                             << QByteArray("[Main]\nDualMode=1\n") << QStringList { "btnDual:Blue" }
                             << QStringList { "btnRadios" };
    QTest::newRow("Dual off") << QByteArray() << true << QStringList { "btnDual" }
                              << QByteArray("[Main]\nDualMode=0\n")
                              << QStringList { "btnDual:Grey" } << QStringList {};
    // Touch toggles, so two presses end at Touchscreen=0.
    QTest::newRow("Touch on") << QByteArray() << false << QStringList { "btnTouch" }
                              << QByteArray("[Main]\nTouchscreen=1\n")
                              << QStringList { "btnTouch:Green" } << QStringList {};
    QTest::newRow("Touch twice") << QByteArray() << false << QStringList { "btnTouch", "btnTouch" }
                                 << QByteArray("[Main]\nTouchscreen=0\n")
                                 << QStringList { "btnTouch:Grey" } << QStringList {};
    // One row per width button, each starting from a stored 700 that matches no button; the
    // pressed button turns orange and the rest grey. For btn800, mid(3) gives 800, and the
    // expected file is AppWidth=800.
    for (const QString &button : widthLooks) {
        const int width = button.mid(3).toInt();
        QStringList looks;
        for (const QString &other : widthLooks)
            looks << other + (other == button ? ":Orange" : ":Grey");
        QTest::addRow("width %d", width)
            << QByteArray("[Main]\nAppWidth=700\n") << false << QStringList { button }
            << "[Main]\nAppWidth=" + QByteArray::number(width) + "\n"
            << looks << QStringList {};
    }
}

void TestMenu::pressWritesItsKeyAndLooks()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, dualMode);
    QFETCH(QStringList, presses);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, hidden);
    MenuFixture fixture(file, dualMode);
    fixture.menu.show();

    for (const QString &button : presses)
        press(fixture.menu, button);

    // The file must hold exactly the expected text, so each press writes only its own key.
    QCOMPARE(fixture.settings.read(), written);
    QCOMPARE(looksOf(fixture.menu, namesOf(looks)), looks);
    QCOMPARE(hiddenButtons(fixture.menu), hidden);
    QCOMPARE(fixture.dialogs.errors, QStringList());
    QCOMPARE(fixture.station.MacroMode, written.contains("MacroMode=1"));
    // DualMode holds the written value, or the starting value when no DualMode key was written.
    QCOMPARE(fixture.station.DualMode,
        written.contains("DualMode=1") || (dualMode && !written.contains("DualMode")));
    QCOMPARE(fixture.station.Touchscreen, written.contains("Touchscreen=1"));
    const bool widthPress = written.contains("AppWidth");
    // Only width presses show the restart notice, and the station then takes the new width.
    QCOMPARE(fixture.dialogs.notices, widthPress ? QStringList { RestartNotice } : QStringList());
    if (widthPress)
        QCOMPARE(
            QByteArray("[Main]\nAppWidth=" + QByteArray::number(fixture.station.AppWidth) + "\n"),
            written);
    // The macros button's caption follows the mode: Macros in macro mode, Controllers otherwise.
    QCOMPARE(child(fixture.menu, "btnMacros")->text(),
        QString(fixture.station.MacroMode ? "Macros" : "Controllers"));
}

void TestMenu::showingColoursFromTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QStringList>("hidden");
    // The looks come from the file, not from the station's 1024: with no AppWidth stored the 600
    // button is orange, and a stored 700 lights none.
    QTest::newRow("nothing saved")
        << QByteArray()
        << QStringList { "btn600:Orange", "btn800:Grey", "btn1024:Grey", "btn1280:Grey",
               "btnDirectMode:Green", "btnMacroMode:Grey", "btnTouch:Grey" }
        << QStringList {};
    QTest::newRow("width 700, Macro, Touch")
        << QByteArray("[Main]\nAppWidth=700\nMacroMode=1\nTouchscreen=1\n")
        << QStringList { "btn600:Grey", "btn800:Grey", "btn1024:Grey", "btn1280:Grey",
               "btnDirectMode:Grey", "btnMacroMode:Green", "btnTouch:Green" }
        << QStringList { "btnTarget", "btnAntennas" };
    QTest::newRow("width 1280") << QByteArray("[Main]\nAppWidth=1280\n")
                                << QStringList { "btn600:Grey", "btn800:Grey", "btn1024:Grey",
                                       "btn1280:Orange" }
                                << QStringList {};
}

void TestMenu::showingColoursFromTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, hidden);
    MenuFixture fixture(file);

    fixture.menu.show();

    QCOMPARE(looksOf(fixture.menu, namesOf(looks)), looks);
    QCOMPARE(hiddenButtons(fixture.menu), hidden);
    // Showing changes only the looks: the station keeps its defaults and the file is left
    // unchanged.
    QVERIFY(!fixture.station.MacroMode && !fixture.station.Touchscreen);
    QCOMPARE(fixture.station.AppWidth, 1024);
    QCOMPARE(fixture.settings.read(), file);
}

void TestMenu::terminate_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(mrNo);
    QTest::newRow("Yes") << int(mrYes);
}

void TestMenu::terminate()
{
    QFETCH(int, answer);
    MenuFixture fixture;
    // The fake question dialog returns the row's answer.
    fixture.dialogs.askAnswers = { answer };
    fixture.menu.show();

    press(fixture.menu, "btnTerminate");

    const bool yes = answer == mrYes;
    QCOMPARE(
        fixture.dialogs.questions, (QList<QPair<QString, QString>> { { TerminateQuestion, "" } }));
    // Yes closes the main window once and ends the menu with mrClose; No leaves both open. Neither
    // answer writes settings.
    QCOMPARE(fixture.main.closeCount, yes ? 1 : 0);
    QCOMPARE(fixture.main.isVisible(), !yes);
    QCOMPARE(fixture.menu.isVisible(), !yes);
    if (yes)
        QCOMPARE(fixture.menu.result(), int(mrClose));
    QCOMPARE(fixture.settings.read(), QByteArray());
}

void TestMenu::commWindowTakesInputWhileMenuIsOpen()
{
    MenuFixture fixture;
    // comm is a separate top-level window that the opener shows, not a child of the menu.
    QWidget comm;
    auto *commButton = new QPushButton("Open", &comm);
    comm.resize(200, 100);
    TMenuOpeners openers;
    openers.comm = [&comm] { comm.show(); };
    fixture.menu.setOpeners(openers);
    int commClicks = 0;
    int mainClicks = 0;
    connect(commButton, &QPushButton::clicked, [&] { ++commClicks; });
    connect(fixture.main.button, &QPushButton::clicked, [&] { ++mainClicks; });
    bool commShown = false;
    bool menuStillOpen = false;
    // Runs while exec is running: the comm window is opened, then window-system clicks go to it
    // and to the main window while the menu is modal.
    WhenShown whileOpen(fixture.menu, [&] {
        press(fixture.menu, "btnComm");
        commShown = comm.isVisible();
        systemClick(commButton);
        systemClick(fixture.main.button);
        menuStillOpen = fixture.menu.isVisible();
        press(fixture.menu, "btnClose");
    });

    // exec returns mrClose because of the btnClose press at the end of the body.
    QCOMPARE(fixture.menu.exec(), int(mrClose));

    QVERIFY(commShown);
    QVERIFY(menuStillOpen);
    // The comm window takes its click while the main window's click is blocked by the modal menu,
    // and comm stays open after the menu closes.
    QCOMPARE(commClicks, 1);
    QCOMPARE(mainClicks, 0);
    QVERIFY(comm.isVisible());
}

void TestMenu::programOpensEachButtonsWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("configMode"); // -1: no mode
    QTest::newRow("Comm") << "btnComm"
                          << "TfmComm" << -1;
    QTest::newRow("Radios") << "btnRadios"
                            << "TfmRadios" << -1;
    QTest::newRow("Controllers") << "btnMacros"
                                 << "TfmMacros" << -1;
    QTest::newRow("Status") << "btnStatus"
                            << "TfmPresent" << -1;
    QTest::newRow("Targets") << "btnTarget"
                             << "TfmDevices" << -1;
    QTest::newRow("Default Antennas") << "btnAntennas"
                                      << "TfmAntennas" << -1;
    QTest::newRow("Relay Controller") << "btnRelayDriver"
                                      << "TfmRelayConfig" << -1;
    QTest::newRow("Universal Controller") << "btnUniController"
                                          << "TfmUniController" << -1;
    // Basic and Advanced open the same window class; the mode decides whether its radio list,
    // gbRadio, shows.
    QTest::newRow("Basic") << "btnBasic"
                           << "TfmSwitchConfig" << int(cmBasic);
    QTest::newRow("Advanced") << "btnAdvanced"
                              << "TfmSwitchConfig" << int(cmAdvanced);
}

// The windows as the program makes them: each button opens its own window and no other, and
// the menu is still open once that window closes.
void TestMenu::programOpensEachButtonsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(int, configMode);
    SettingsFixture settings;
    // A full Application on a fresh settings file builds the program's windows, which are found
    // below by class.
    Application app(settings.path());
    TfmMenu *menu = nullptr;
    QStringList opened;
    bool radioListShown = false;
    std::vector<std::unique_ptr<WhenShown>> watchers;
    // Each dialog other than the menu gets a watcher that records its class, notes whether gbRadio
    // is visible and closes it with mrClose at once, so a press on a modal window returns.
    for (QWidget *made : app.windows()) {
        if (auto *found = qobject_cast<TfmMenu *>(made))
            menu = found;
        auto *dialog = qobject_cast<QDialog *>(made);
        if (!dialog || dialog == menu)
            continue;
        watchers.push_back(std::make_unique<WhenShown>(*dialog, [&opened, &radioListShown, dialog] {
            opened << dialog->metaObject()->className();
            if (auto *radios = dialog->findChild<QGroupBox *>("gbRadio"))
                radioListShown = radios->isVisible();
            dialog->done(mrClose);
        }));
    }
    QVERIFY(menu);
    bool menuOpenAfter = false;
    WhenShown inMenu(*menu, [&] {
        press(*menu, button);
        // The communications window is not modal: the press returns while it shows.
        QVERIFY(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 2000));
        // Read after the opened window has been closed.
        menuOpenAfter = menu->isVisible();
        press(*menu, "btnClose");
    });

    // The menu is opened the way the main window's setup button opens it.
    app.fmMain().BtnSetupClick();

    QCOMPARE(opened, QStringList { window });
    if (configMode >= 0)
        QCOMPARE(radioListShown, configMode == cmAdvanced);
    QVERIFY(menuOpenAfter);
}

void TestMenu::mainWindowReloadsWhenMenuCloses()
{
    SettingsFixture settings;
    // Radio 1 starts on switch 2.
    settings.write("[Device]\nType_1=1\nSwitch_1=2\n");
    Station station;
    station.IniFileName = settings.path();
    FakeDialogs dialogs;
    RecordingSender sender;
    FakeDialogs mainDialogs;
    MainWindowParts parts(station, sender, mainDialogs);
    TfmMain &main = parts.window;
    TfmMenu menu(station);
    menu.setMainWindow(&main);
    menu.setDialogs(&dialogs);
    // With this set, BtnSetupClick opens this menu instead of making one.
    main.setSetupMenu(&menu);
    QCOMPARE(station.CurrentSwitch, 2);
    WhenShown inMenu(menu, [&] {
        // The target-device window re-targets radio 1 while the menu is open.
        IniFile ini(settings.path());
        // The file changes behind the station, so only a reload when the menu closes can bring
        // switch 3 in.
        ini.WriteInteger("Device", "Switch_1", 3);
        QVERIFY(ini.Save());
        press(menu, "btnMacroMode");
        press(menu, "btnClose");
    });

    main.BtnSetupClick();

    // ran() guards against a body that never ran, in which case the checks below would only see
    // the starting state.
    QVERIFY(inMenu.ran());
    QVERIFY(station.MacroMode);
    QCOMPARE(station.CurrentSwitch, 3);
    // Macro mode captions the antenna group Macros.
    QCOMPARE(station.AntGroupCaption, QString("Macros"));
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
