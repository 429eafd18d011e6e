// The whole program on a pseudo-terminal, set up through the setup menu's windows as an
// operator would, with the simulated devices answering.

#include "controls.h"
#include "listcontrols.h"
#include "programfixture.h"
#include "station/ui/mainwindow.h"
#include "station/ui/menuwindow.h"
#include "whenshown.h"
#include "widgets/panelbutton.h"

#include <QDialog>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Takes the first top-level window that casts to Window. qFatal ends the run when none matches, so
// a caller never gets an empty result.
template <typename Window> Window &windowOf(Application &app)
{
    for (QWidget *window : app.windows())
        if (auto *found = qobject_cast<Window *>(window))
            return *found;
    qFatal("no window %s", Window::staticMetaObject.className());
}

// Matches by class name through inherits(), so a subclass of the named dialog also matches.
QDialog &dialogNamed(Application &app, const char *className)
{
    for (QWidget *window : app.windows())
        if (window->inherits(className))
            return *qobject_cast<QDialog *>(window);
    qFatal("no window %s", className);
}

// Opens the setup menu from the main window, runs the steps inside it, and closes it again;
// the main window then reads the settings file anew.
class SetupSession
{
public:
    explicit SetupSession(Application &app)
        : m_app(app)
    { }
    // Runs once the window of this class shows, before the previous step's window goes on.
    void when(const char *className, std::function<void(QDialog &)> action)
    {
        // The dialog is looked up now, so it must already be among the application's windows when
        // the step is registered, even before it shows.
        QDialog &dialog = dialogNamed(m_app, className);
        // The watcher is kept in m_answers so it stays alive until the session ends and allRan()
        // can ask it whether it fired.
        m_answers.push_back(
            std::make_unique<WhenShown>(dialog, [&dialog, action] { action(dialog); }));
    }
    void run(const QString &menuButton)
    {
        TfmMenu &menu = windowOf<TfmMenu>(m_app);
        // The menu's own answer presses the chosen button and then closes the menu, which is what
        // makes the main window reread the settings.
        m_answers.push_back(std::make_unique<WhenShown>(menu, [&menu, menuButton] {
            press(menu, menuButton);
            press(menu, QStringLiteral("btnClose"));
        }));
        // This click is what opens the menu, so every when() answer must be registered before
        // run() is called.
        QTest::mouseClick(m_app.fmMain().btnSetup, Qt::LeftButton);
    }
    // Returns true only when every registered answer fired; a session with no answers counts as
    // all ran.
    bool allRan() const
    {
        for (const auto &answer : m_answers)
            if (!answer->ran())
                return false;
        return true;
    }

private:
    Application &m_app;
    std::vector<std::unique_ptr<WhenShown>> m_answers;
};

// Zero-based row of the 40 band in lbBands; in the window tests, row 4 reads "40" and selects band
// 5.
constexpr int Band40Row = 4;

} // namespace

class TestSetupEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void radioRetargetedToSwitch3IsPolledThere();
    void defaultAntennaFollowsTheBandReport();

private:
    std::unique_ptr<DeviceSimulator> m_sim;
};

// Qt Test calls init() before each test function, so each one starts with a fresh simulator.
void TestSetupEndToEnd::init()
{
    m_sim = std::make_unique<DeviceSimulator>();
    QVERIFY(m_sim->isReady());
}

void TestSetupEndToEnd::radioRetargetedToSwitch3IsPolledThere()
{
    Program program(*m_sim, RadioOnSwitch1);
    SwitchModel switch3(3);
    Attach(*m_sim, switch3);
    // Waits up to 3 s for the program to log a link line before any setup starts.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->linesEqualTo("[LINK]").isEmpty(), 3000);

    SetupSession setup(*program.app);
    setup.when("TfmDevices", [](QDialog &devices) {
        press(devices, QStringLiteral("btnSet2"));
        press(devices, QStringLiteral("btnClose"));
    });
    // The two right steps must land on switch 3; the TargetDevices check after the run confirms
    // it.
    setup.when("TfmGetDevice", [](QDialog &picker) {
        press(picker, QStringLiteral("btnSwitch"));
        press(picker, QStringLiteral("udSwitchRight"));
        press(picker, QStringLiteral("udSwitchRight"));
        press(picker, QStringLiteral("btnOk"));
    });
    setup.run(QStringLiteral("btnTarget"));
    QVERIFY(setup.allRan());
    // btnSet2 edited target set 2, so index 2 must now point at switch 3.
    QCOMPARE(program.station.TargetDevices[2].Switch, 3);
    // "[R23T11H" frames carry address 0x23, the unit-3 address in the switch tests, and command
    // 0x11. None may go out before switch 3 has reported.
    QVERIFY(LinesStarting(*m_sim, "[R23T11H").isEmpty());

    // Only after switch 3 sends its report does the program start polling that address.
    m_sim->send(switch3.report());
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R23T11H").isEmpty(), 3000);
}

void TestSetupEndToEnd::defaultAntennaFollowsTheBandReport()
{
    Program program(*m_sim, RadioOnSwitch1);
    SwitchModel switch1(1);
    ControllerModel ln8(dtLN8, 1, 1);
    Attach(*m_sim, switch1);
    m_sim->send(switch1.report());
    // The program must already be polling switch 1 (address 0x21) before the antennas are set.
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H").isEmpty(), 3000);

    SetupSession setup(*program.app);
    setup.when("TfmAntennas", [](QDialog &antennas) {
        // Choose the 40 band, then the antenna row, then save the default for that band.
        ClickRow(child<QListWidget>(antennas, QStringLiteral("lbBands")), Band40Row);
        ClickRow(child<QListWidget>(antennas, QStringLiteral("lbAntennas")), 6);
        press(antennas, QStringLiteral("btnSave"));
        press(antennas, QStringLiteral("btnClose"));
    });
    setup.run(QStringLiteral("btnAntennas"));
    QVERIFY(setup.allRan());

    // Only lines logged after this moment count. Earlier R21T11H polls would otherwise satisfy the
    // wait below.
    const qint64 reported = LastLineMs(*m_sim);
    // Band 5 is the band behind the 40 row, so the default just saved should apply.
    m_sim->send(ln8.bandReport(5));
    QTRY_VERIFY_WITH_TIMEOUT(!LinesStarting(*m_sim, "[R21T11H20EEEEEE]", reported).isEmpty(), 3000);
    // The switch model must show the same 0x20 pattern for its first output that the frame
    // carried.
    QCOMPARE(switch1.selected(1), 0x20);
}

QTEST_MAIN(TestSetupEndToEnd)
#include "tst_setupendtoend.moc"
