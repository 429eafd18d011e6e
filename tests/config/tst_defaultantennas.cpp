// The default antenna of each band without its window.

#include "config/defaultantennas.h"
#include "fakedialogs.h"
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <QTest>

namespace {

// Band numbers as the setup indexes them. A band's row in the band list is its number minus one,
// which is why the tests click Band40 - 1 and then expect SelBand to be Band40.
constexpr int Band40 = 5;
constexpr int Band15 = 9;

struct Setup
{
    // Writes the given text as the settings file, loads the station from it and calls FormShow as
    // the window would on opening. Each test therefore starts from the state FormShow leaves. The
    // fields are declared with setup last, so the station and dialogs it is built from already
    // exist.
    explicit Setup(const QByteArray &file = {})
    {
        settings.write(file);
        station.IniFileName = settings.path();
        LoadSettings(station);
        setup.FormShow();
    }
    int stored(int band) const
    {
        // Reads the file on disk rather than the setup's memory, so a test sees only what a save
        // actually wrote. -99 means the key is absent.
        return IniFile(settings.path())
            .ReadInteger(
                QStringLiteral("Main"), QStringLiteral("DefaultAntennas-") + BandNames[band], -99);
    }

    SettingsFixture settings;
    Station station;
    FakeDialogs dialogs;
    DefaultAntennaSetup setup { station, dialogs };
};

} // namespace

class TestDefaultAntennas : public QObject
{
    Q_OBJECT
private slots:
    void listNamesTheAntennasOfSwitch1();
    void bandShowsItsStoredAntenna_data();
    void bandShowsItsStoredAntenna();
    void saveWritesEveryBand();
    void saveOverADamagedFileTellsWhereTheCopyIs();
    void unknownDefaultIsKeptUntilAntennaPicked();
    void showDropsUnsavedChoices();
    void factoryDefaultsOnlyOnYes_data();
    void factoryDefaultsOnlyOnYes();
    void noBandChosenChangesNothing();
};

void TestDefaultAntennas::listNamesTheAntennasOfSwitch1()
{
    // Only Switch-1 fills the list, and the Switch-2 entry is ignored. Index 0 is "No antenna", so
    // antenna n sits at index n. An empty Antenna-3 stays an empty string rather than getting a
    // default name.
    Setup s("[Switch-1]\nAntenna-2=Dipole\nAntenna-3=\n[Switch-2]\nAntenna-2=Other\n");
    QCOMPARE(s.setup.AntennaList.size(), 9);
    QCOMPARE(s.setup.AntennaList.at(0), QStringLiteral("No antenna"));
    QCOMPARE(s.setup.AntennaList.at(2), QStringLiteral("Dipole"));
    QCOMPARE(s.setup.AntennaList.at(3), QString());
}

void TestDefaultAntennas::bandShowsItsStoredAntenna_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("shown");
    // A missing key shows row 0. A stored number outside the list, whether 12 or -1, selects no
    // row (-1), although the number itself is kept, as unknownDefaultIsKeptUntilAntennaPicked
    // checks.
    QTest::newRow("no key") << QByteArray() << 0;
    QTest::newRow("antenna 3") << QByteArray("[Main]\nDefaultAntennas-40=3\n") << 3;
    QTest::newRow("beyond the list") << QByteArray("[Main]\nDefaultAntennas-40=12\n") << -1;
    QTest::newRow("negative") << QByteArray("[Main]\nDefaultAntennas-40=-1\n") << -1;
}

void TestDefaultAntennas::bandShowsItsStoredAntenna()
{
    QFETCH(QByteArray, file);
    QFETCH(int, shown);
    Setup s(file);
    s.setup.lbBandsClick(Band40 - 1);
    QCOMPARE(s.setup.SelBand, Band40);
    QCOMPARE(s.setup.AntennaIndex, shown);
}

void TestDefaultAntennas::saveWritesEveryBand()
{
    // Only 160 has a key. After antenna 5 is picked for 40, the save writes 5 for 40, writes back
    // the loaded 2 for 160, and writes 0 for band 12, which had no key. The whole table is
    // written, not just the band that changed.
    Setup s("[Main]\nDefaultAntennas-160=2\n");
    s.setup.lbBandsClick(Band40 - 1);
    s.setup.lbAntennasClick(5);
    QVERIFY(s.setup.btnSaveClick());
    QCOMPARE(s.stored(Band40), 5);
    QCOMPARE(s.stored(1), 2);
    QCOMPARE(s.stored(12), 0);
}

// A window's save is often the first over a file with a stray NUL: the operator hears where
// the original went, once.
void TestDefaultAntennas::saveOverADamagedFileTellsWhereTheCopyIs()
{
    // The explicit length 31 keeps the NUL byte and the newline after it. Without the length, the
    // constructor would stop at the NUL.
    Setup s(QByteArray("[Main]\nDefaultAntennas-160=2\n\0\n", 31));
    QVERIFY(s.setup.btnSaveClick());
    // The first save reports one error naming the copy at the settings path plus ".unreadable-1".
    // The second save adds none, so the count stays 1. The value read before the NUL (2 for 160)
    // is written back.
    QCOMPARE(s.dialogs.errors.size(), 1);
    QVERIFY2(s.dialogs.errors.first().contains(s.settings.path() + QStringLiteral(".unreadable-1")),
        qPrintable(s.dialogs.errors.first()));
    QVERIFY(s.setup.btnSaveClick());
    QCOMPARE(s.dialogs.errors.size(), 1);
    QCOMPARE(s.stored(1), 2);
}

void TestDefaultAntennas::unknownDefaultIsKeptUntilAntennaPicked()
{
    // Both stored values lie outside the list. Merely selecting the bands does not replace them,
    // so the save writes 12 and -4 back unchanged. Only picking an antenna, here row 0, replaces
    // band 15's value with 0.
    Setup s("[Main]\nDefaultAntennas-40=12\nDefaultAntennas-15=-4\n");
    s.setup.lbBandsClick(Band40 - 1);
    s.setup.lbBandsClick(Band15 - 1);
    QVERIFY(s.setup.btnSaveClick());
    QCOMPARE(s.stored(Band40), 12);
    QCOMPARE(s.stored(Band15), -4);
    s.setup.lbAntennasClick(0);
    QVERIFY(s.setup.btnSaveClick());
    QCOMPARE(s.stored(Band15), 0);
}

void TestDefaultAntennas::showDropsUnsavedChoices()
{
    Setup s("[Main]\nDefaultAntennas-40=3\n");
    // The choice of 7 is not saved, so FormShow reloads 3 from the file and clears the antenna row
    // to -1. It keeps the selected band.
    s.setup.lbBandsClick(Band40 - 1);
    s.setup.lbAntennasClick(7);
    s.setup.FormShow();
    QCOMPARE(s.setup.AntennaIndex, -1);
    QCOMPARE(s.setup.SelBand, Band40);
    QCOMPARE(s.setup.DefaultAntennas[Band40], 3);
}

void TestDefaultAntennas::factoryDefaultsOnlyOnYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("band15");
    // Yes loads factory values, so the test expects 6 for band 15 and 8 for band 12. No leaves
    // every band at 0.
    QTest::newRow("yes") << int(mrYes) << 6;
    QTest::newRow("no") << int(mrNo) << 0;
}

void TestDefaultAntennas::factoryDefaultsOnlyOnYes()
{
    QFETCH(int, answer);
    QFETCH(int, band15);
    Setup s;
    s.dialogs.askAnswers = { answer };
    s.setup.btnDefaultsClick();
    QCOMPARE(s.dialogs.questions.first(),
        qMakePair(QStringLiteral("This will reset antenna assignments to factory defaults"),
            QStringLiteral("Do you wish to proceed?")));
    QCOMPARE(s.setup.DefaultAntennas[Band15], band15);
    QCOMPARE(s.setup.DefaultAntennas[12], answer == mrYes ? 8 : 0);
    // Defaults change memory only: the file still lacks the key (-99). btnLoad re-reads the file,
    // which returns band 15 to 0.
    QCOMPARE(s.stored(Band15), -99);
    s.setup.btnLoadClick();
    QCOMPARE(s.setup.DefaultAntennas[Band15], 0);
}

void TestDefaultAntennas::noBandChosenChangesNothing()
{
    Setup s;
    // With no band chosen, an antenna click is ignored and every band stays 0.
    s.setup.lbAntennasClick(4);
    for (int band = 1; band <= BandCount; ++band)
        QCOMPARE(s.setup.DefaultAntennas[band], 0);
}

// QTEST_GUILESS_MAIN runs the tests under a core application, since no window is opened here.
QTEST_GUILESS_MAIN(TestDefaultAntennas)
#include "tst_defaultantennas.moc"
