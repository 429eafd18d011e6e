// The radio setup's window driven as an operator would.

#include "config/radiosetup.h"
#include "config/ui/radioswindow.h"
#include "controls.h"
#include "listcontrols.h"
#include "settings/inifile.h"
#include "setupwindowfixture.h"
#include "widgets/panelbutton.h"

namespace {

struct Fixture : SetupStation
{
    // Uses SetupStation's default settings. The setup reads the file at the fixture's path, and
    // the window is attached at the given scale and width.
    explicit Fixture(int width = 1024, int scale = 100)
    {
        window = std::make_unique<TfmRadios>(scale, width);
        window->attach(setup);
    }

    RadioSetup setup { station, dialogs, IniFile(settings.path()) };
    std::unique_ptr<TfmRadios> window;
};

} // namespace

class TestRadioSetupWindow : public QObject
{
    Q_OBJECT
private slots:
    void toggleRenameAndClose();
    void layoutAtEveryWidth_data() { AddWindowWidths(); }
    void layoutAtEveryWidth();
};

void TestRadioSetupWindow::toggleRenameAndClose()
{
    Fixture f;
    TfmRadios &w = *f.window;
    w.show();
    // Showing the window starts Timer1, and the test asserts that closing stops it. Green marks a
    // radio that is on, grey one that is off, and blue is ShowBandChange's starting colour.
    QVERIFY(w.Timer1.isActive());
    auto *radio1 = child<PanelButton>(w, "btnRadio1");
    auto *radio3 = child<PanelButton>(w, "btnRadio3");
    QCOMPARE(radio3->gradient(), GradientGreen);
    QCOMPARE(child<PanelButton>(w, "btnShowBandChange")->gradient(), GradientBlue);

    QTest::mouseClick(radio3, Qt::LeftButton);
    QCOMPARE(radio3->gradient(), GradientGrey);

    f.dialogs.nameAnswers = { { mrOk, QStringLiteral("FT-1000") } };
    // Press, ten ticks, then release make a hold: the radio is renamed and stays green.
    QTest::mousePress(radio1, Qt::LeftButton);
    for (int tick = 0; tick < 10; ++tick)
        w.tick();
    QTest::mouseRelease(radio1, Qt::LeftButton);
    QCOMPARE(radio1->text(), QStringLiteral("FT-1000"));
    QCOMPARE(radio1->gradient(), GradientGreen);

    press(w, "btnShowBandChange");
    QCOMPARE(child<PanelButton>(w, "btnShowBandChange")->gradient(), GradientGrey);
    // Toggles and renames stay in memory, so the file is still empty before close.
    QVERIFY(f.settings.read().isEmpty());

    // Escape closes with mrClose and writes everything: on/off states and flags under Main as "1"
    // or "0", names under Names.
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.result(), int(mrClose));
    QVERIFY(!w.Timer1.isActive());
    const IniFile ini(f.settings.path());
    QCOMPARE(ini.ReadString("Main", "Radio3", {}), QStringLiteral("0"));
    QCOMPARE(ini.ReadString("Main", "Radio1", {}), QStringLiteral("1"));
    QCOMPARE(ini.ReadString("Names", "Radio1", {}), QStringLiteral("FT-1000"));
    QCOMPARE(ini.ReadString("Main", "ShowBandChange", {}), QStringLiteral("0"));
    QCOMPARE(ini.ReadString("Main", "AutoBandChange", {}), QStringLiteral("1"));
}

void TestRadioSetupWindow::layoutAtEveryWidth()
{
    QFETCH(int, width);
    QFETCH(int, scale);
    Fixture f(width, scale);
    VerifyLayout(f.window.get());
}

QTEST_MAIN(TestRadioSetupWindow)
#include "tst_radiosetup_window.moc"
