// The default-antennas window driven as an operator would.

#include "config/defaultantennas.h"
#include "config/ui/antennaswindow.h"
#include "controls.h"
#include "listcontrols.h"
#include "settings/inifile.h"
#include "setupwindowfixture.h"
#include "station/stationsettings.h"

namespace {

struct Fixture : SetupStation
{
    // SetupStation supplies settings, station and dialogs from the file text. The station is
    // loaded before the window is built at the given scale and width and attached, so the window
    // first shows the loaded state.
    explicit Fixture(const QByteArray &file, int width = 1024, int scale = 100)
        : SetupStation(file)
    {
        LoadSettings(station);
        window = std::make_unique<TfmAntennas>(scale, width);
        window->attach(setup);
    }
    int stored(const QString &band) const
    {
        // Reads the file on disk; -99 means the key is absent.
        return IniFile(settings.path()).ReadInteger("Main", "DefaultAntennas-" + band, -99);
    }

    DefaultAntennaSetup setup { station, dialogs };
    std::unique_ptr<TfmAntennas> window;
};

} // namespace

class TestDefaultAntennasWindow : public QObject
{
    Q_OBJECT
private slots:
    void chooseSaveAndDefaults();
    void clickOnTheChosenBandShowsItsLoadedDefault();
    void layoutAtEveryWidth_data() { AddWindowWidths(); }
    void layoutAtEveryWidth();
};

void TestDefaultAntennasWindow::chooseSaveAndDefaults()
{
    // Band row 4 is 40, whose stored antenna 3 is named Dipole. Antenna 4 is Vertical, one row
    // further down the list.
    Fixture f("[Main]\nDefaultAntennas-40=3\n[Switch-1]\nAntenna-3=Dipole\nAntenna-4=Vertical\n");
    TfmAntennas &w = *f.window;
    w.show();
    auto *bands = child<QListWidget>(w, "lbBands");
    auto *antennas = child<QListWidget>(w, "lbAntennas");
    QCOMPARE(antennas->item(0)->text(), QStringLiteral("No antenna"));
    ClickRow(bands, 4);
    QCOMPARE(CurrentText(antennas), QStringLiteral("Dipole"));
    // The down arrow moves to the next antenna. The save then writes 4 for 40 and 0 for 160, which
    // had no key.
    press(w, "udAntennaDown");
    QCOMPARE(CurrentText(antennas), QStringLiteral("Vertical"));
    press(w, "btnSave");
    QCOMPARE(f.stored("40"), 4);
    QCOMPARE(f.stored("160"), 0);

    // The band up arrow moves from 40 to 60, which has no default and so shows "No antenna".
    // Factory defaults with Yes set band 4 to 3 in memory only, and the file still holds 0 for 60.
    press(w, "udBandUp");
    QCOMPARE(CurrentText(bands), QStringLiteral("60"));
    QCOMPARE(CurrentText(antennas), QStringLiteral("No antenna"));
    f.dialogs.askAnswers = { mrYes };
    press(w, "btnDefaults");
    QCOMPARE(f.setup.DefaultAntennas[4], 3);
    QCOMPARE(f.stored("60"), 0);

    // Close answers mrClose. Showing again reloads from the file, dropping the unsaved factory
    // value for band 4. The band 60 stays selected, but no antenna row is current, so the text is
    // empty.
    press(w, "btnClose");
    QCOMPARE(w.result(), int(mrClose));
    w.show();
    QCOMPARE(f.setup.DefaultAntennas[4], 0);
    QCOMPARE(CurrentText(bands), QStringLiteral("60"));
    QCOMPARE(CurrentText(antennas), QString());
}

void TestDefaultAntennasWindow::clickOnTheChosenBandShowsItsLoadedDefault()
{
    Fixture f("[Main]\nDefaultAntennas-40=3\n[Switch-1]\nAntenna-3=Dipole\nAntenna-4=Vertical\n");
    TfmAntennas &w = *f.window;
    w.show();
    auto *bands = child<QListWidget>(w, "lbBands");
    auto *antennas = child<QListWidget>(w, "lbAntennas");
    ClickRow(bands, 4);
    ClickRow(antennas, 4);
    QCOMPARE(CurrentText(antennas), QStringLiteral("Vertical"));
    // Load discards the unsaved pick of Vertical. Clicking the band that is already chosen selects
    // its loaded default, Dipole, again.
    press(w, "btnLoad");
    ClickRow(bands, 4);
    QCOMPARE(CurrentText(antennas), QStringLiteral("Dipole"));
}

void TestDefaultAntennasWindow::layoutAtEveryWidth()
{
    QFETCH(int, width);
    QFETCH(int, scale);
    // An empty file laid out at each width and scale row from AddWindowWidths.
    Fixture f({}, width, scale);
    VerifyLayout(f.window.get());
}

QTEST_MAIN(TestDefaultAntennasWindow)
#include "tst_defaultantennas_window.moc"
