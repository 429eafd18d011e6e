// The macro editor's window driven as an operator would.

#include "config/macroeditor.h"
#include "config/ui/macroswindow.h"
#include "controls.h"
#include "listcontrols.h"
#include "settings/inifile.h"
#include "setupwindowfixture.h"
#include "station/stationsettings.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

struct Fixture : SetupStation
{
    // Like the plain editor test, this loads the file and sets switch 1 before building the window
    // at the given scale and width and attaching it.
    explicit Fixture(const QByteArray &file, int width = 1024, int scale = 100)
        : SetupStation(file)
    {
        LoadSettings(station);
        station.CurrentSwitch = 1;
        window = std::make_unique<TfmMacros>(scale, width);
        window->attach(editor);
    }
    QString stored(const QString &section, const QString &key) const
    {
        return IniFile(settings.path()).ReadString(section, key, QStringLiteral("<missing>"));
    }

    MacroEditor editor { station, dialogs };
    std::unique_ptr<TfmMacros> window;
};

} // namespace

class TestMacroEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void directModeAssignsControllersAndNames();
    void macroModeChoosesABandWithItsUpDown();
    void clickOnTheChosenBandShowsItsFirstMacroAgain();
    void layoutAtEveryWidth_data() { AddWindowWidths(); }
    void layoutAtEveryWidth();
};

void TestMacroEditorWindow::directModeAssignsControllersAndNames()
{
    // Item 2 of 160 holds controller type 2 at unit 3. In direct mode the antenna list is shown
    // and the band box is hidden.
    Fixture f("[Macros-160]\nController1-2=2\nAddress1-2=3\n");
    TfmMacros &w = *f.window;
    w.show();
    auto *antennas = child<QListWidget>(w, "lbAntennas");
    QVERIFY(antennas->isVisible());
    QVERIFY(!child<QWidget>(w, "gbBands")->isVisible());
    QCOMPARE(child<QGroupBox>(w, "gbAntennas")->title(), QStringLiteral("Antennas on Switch #1"));
    ClickRow(antennas, 1);
    auto *types = child<QListWidget>(w, "lbController1");
    QCOMPARE(CurrentText(types), QStringLiteral("QZ 4-Square"));
    // The unit box is read-only and changes only through its arrows. After switching to Preamp,
    // stepping up from 4 wraps to 1, and choosing no controller hides the unit group.
    auto *unit = child<QSpinBox>(w, "edAddr1");
    QVERIFY(unit->isReadOnly());
    QCOMPARE(unit->value(), 3);
    press(w, "udAddr1Right");
    QCOMPARE(unit->value(), 4);
    ClickRow(types, ctPreamp);
    press(w, "udAddr1Right");
    QCOMPARE(unit->value(), 1);
    ClickRow(types, ctNone);
    QVERIFY(!child<QWidget>(w, "gbAddr1")->isVisible());

    // The name field is read-only. A click opens the name prompt, titled with the entry's default
    // name, and the answer updates both the list row and the field.
    auto *name = child<QLineEdit>(w, "edMacroName");
    QVERIFY(name->isReadOnly());
    f.dialogs.nameAnswers = { { mrOk, QStringLiteral("Yagi") } };
    QTest::mouseClick(name, Qt::LeftButton);
    QCOMPARE(f.dialogs.namePrompts.first().first, QStringLiteral("Antenna 2"));
    QCOMPARE(antennas->item(1)->text(), QStringLiteral("Yagi"));
    QCOMPARE(name->text(), QStringLiteral("Yagi"));

    // Save keeps the window open. The file gets controller 0 and unit 1 as last set, and the new
    // antenna name under Switch-1.
    press(w, "btnSave");
    QVERIFY(w.isVisible());
    QCOMPARE(f.stored("Macros-160", "Controller1-2"), QStringLiteral("0"));
    QCOMPARE(f.stored("Macros-160", "Address1-2"), QStringLiteral("1"));
    QCOMPARE(f.stored("Switch-1", "Antenna-2"), QStringLiteral("Yagi"));

    // Escape closes with mrClose and drops the unsaved Rotator choice, so the table keeps ctNone.
    ClickRow(types, ctRotator);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(mrClose));
    QCOMPARE(f.station.MacroTable[1][2].Controller1, int(ctNone));
}

void TestMacroEditorWindow::macroModeChoosesABandWithItsUpDown()
{
    // In macro mode the antenna box is hidden and no band is selected at first. Up at the top does
    // nothing. Down selects 160 and shows its first macro in both the list and the name field.
    Fixture f("[Main]\nMacroMode=1\n[Macros-160]\nName1=Beam north\n");
    TfmMacros &w = *f.window;
    w.show();
    QVERIFY(!child<QWidget>(w, "gbAntennas")->isVisible());
    auto *bands = child<QListWidget>(w, "lbBands");
    QCOMPARE(CurrentText(bands), QString());
    press(w, "udBandsUp");
    QCOMPARE(CurrentText(bands), QString());
    press(w, "udBandsDown");
    QCOMPARE(CurrentText(bands), QStringLiteral("160"));
    QCOMPARE(CurrentText(child<QListWidget>(w, "lbMacros")), QStringLiteral("Beam north"));
    QCOMPARE(child<QLineEdit>(w, "edMacroName")->text(), QStringLiteral("Beam north"));
    QCOMPARE(f.editor.SelGroup, 1);
    press(w, "btnCancel");
    QCOMPARE(w.result(), int(mrClose));
}

void TestMacroEditorWindow::clickOnTheChosenBandShowsItsFirstMacroAgain()
{
    Fixture f("[Main]\nMacroMode=1\n[Macros-160]\nName1=Beam north\nName2=Loop\n");
    TfmMacros &w = *f.window;
    w.show();
    auto *bands = child<QListWidget>(w, "lbBands");
    auto *macros = child<QListWidget>(w, "lbMacros");
    auto *name = child<QLineEdit>(w, "edMacroName");
    // Clicking the band that is already chosen resets the macro selection to the first entry.
    ClickRow(bands, 0);
    ClickRow(macros, 1);
    QCOMPARE(name->text(), QStringLiteral("Loop"));
    ClickRow(bands, 0);
    QCOMPARE(CurrentText(macros), QStringLiteral("Beam north"));
    QCOMPARE(name->text(), QStringLiteral("Beam north"));
}

void TestMacroEditorWindow::layoutAtEveryWidth()
{
    QFETCH(int, width);
    QFETCH(int, scale);
    // Both modes are checked. In macro mode a band must be chosen before the unit groups show.
    // Controller 2 of type 9 makes the second unit group visible, so the layout is verified with
    // both unit groups shown.
    for (const QByteArray &mode : { QByteArray("MacroMode=0"), QByteArray("MacroMode=1") }) {
        Fixture f(
            "[Main]\n" + mode + "\n[Macros-160]\nController1-1=2\nController2-1=9\n", width, scale);
        f.window->show();
        if (mode.endsWith('1'))
            ClickRow(child<QListWidget>(*f.window, "lbBands"), 0);
        QVERIFY(child<QWidget>(*f.window, "gbAddr2")->isVisible());
        VerifyLayout(f.window.get());
    }
}

QTEST_MAIN(TestMacroEditorWindow)
#include "tst_macroeditor_window.moc"
