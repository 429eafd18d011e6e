// The radio setup without its window.

#include "config/radiosetup.h"
#include "fakedialogs.h"
#include "settingsfixture.h"
#include "station/station.h"

#include <QTest>

namespace {

struct Setup
{
    // The setup is built from the text that writeAndRead stores and returns. The file name is set
    // afterwards, and the close tests show that the save goes to that name.
    explicit Setup(const QByteArray &file = {})
        : setup(station, dialogs, settings.writeAndRead(file))
    {
        station.IniFileName = settings.path();
    }
    // The key lines of the file in their order.
    QStringList keyLines() const
    {
        // Any line containing '=' counts, and section headers are dropped, so keys from different
        // sections are compared as one sequence.
        QStringList lines;
        for (const QByteArray &line : settings.read().split('\n'))
            if (line.contains('='))
                lines.append(QString::fromUtf8(line));
        return lines;
    }

    SettingsFixture settings;
    Station station;
    FakeDialogs dialogs;
    RadioSetup setup;
};

} // namespace

class TestRadioSetup : public QObject
{
    Q_OBJECT
private slots:
    void freshFileControlsEveryRadio();
    void holdRenamesShortClickToggles_data();
    void holdRenamesShortClickToggles();
    void closeWritesEveryKeyInOrder();
    void cancelledNameKeepsTheCaption();
    void failedCloseTellsTheOperator();
};

void TestRadioSetup::freshFileControlsEveryRadio()
{
    // An empty file leaves every radio on and named "Radio n", with both band-change options on.
    Setup s;
    for (int radio = 1; radio <= RadioCount; ++radio) {
        QVERIFY(s.setup.RadioOn[radio]);
        QCOMPARE(s.setup.RadioNames[radio], QStringLiteral("Radio %1").arg(radio));
    }
    QVERIFY(s.setup.AutoBandChange);
    QVERIFY(s.setup.ShowBandChange);
}

void TestRadioSetup::holdRenamesShortClickToggles_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("renamed");
    // Ten or more ticks between mouse-down and click count as a hold and rename the radio, leaving
    // it on. Nine or none count as a short click, which toggles radio 2 off. Nothing reaches the
    // file before close.
    QTest::newRow("whole countdown") << 10 << true;
    QTest::newRow("longer") << 14 << true;
    QTest::newRow("one tick short") << 9 << false;
    QTest::newRow("short click") << 0 << false;
}

void TestRadioSetup::holdRenamesShortClickToggles()
{
    QFETCH(int, ticks);
    QFETCH(bool, renamed);
    Setup s;
    s.dialogs.nameAnswers = { { mrOk, QStringLiteral("IC-7610") } };
    s.setup.btnRadioMouseDown();
    for (int i = 0; i < ticks; ++i)
        s.setup.tick();
    s.setup.btnRadioClick(2);
    QCOMPARE(s.setup.RadioOn[2], renamed);
    QCOMPARE(
        s.setup.RadioNames[2], renamed ? QStringLiteral("IC-7610") : QStringLiteral("Radio 2"));
    if (renamed)
        QCOMPARE(s.dialogs.namePrompts.first(),
            qMakePair(QStringLiteral("Radio 2"), QStringLiteral("Radio 2")));
    QVERIFY(!s.settings.read().contains("IC-7610"));
}

void TestRadioSetup::closeWritesEveryKeyInOrder()
{
    // A click without ticks toggles radio 3 off. Close writes the names first, the name for Radio1
    // kept from the file, then each radio's on/off state, then the two band-change flags.
    Setup s("[Names]\nRadio1=Main rig\n");
    s.setup.btnRadioMouseDown();
    s.setup.btnRadioClick(3);
    s.setup.btnShowBandChangeClick();
    QVERIFY(s.setup.btnCloseClick());
    QCOMPARE(s.keyLines(),
        QStringList(
            { "Radio1=Main rig", "Radio2=Radio 2", "Radio3=Radio 3", "Radio4=Radio 4", "Radio1=1",
                "Radio2=1", "Radio3=0", "Radio4=1", "AutoBandChange=1", "ShowBandChange=0" }));
}

void TestRadioSetup::cancelledNameKeepsTheCaption()
{
    Setup s;
    // A cancelled prompt keeps the old name and does not toggle the radio.
    s.dialogs.nameAnswers = { { mrCancel, QStringLiteral("lost") } };
    s.setup.RenameRadio(1);
    QCOMPARE(s.setup.RadioNames[1], QStringLiteral("Radio 1"));
    QVERIFY(s.setup.RadioOn[1]);
}

void TestRadioSetup::failedCloseTellsTheOperator()
{
    Setup s;
    // A path inside /proc/self cannot be created, so close returns false and reports one error
    // naming the path.
    s.station.IniFileName = QStringLiteral("/proc/self/tenmarra.ini");
    QVERIFY(!s.setup.btnCloseClick());
    QCOMPARE(s.dialogs.errors.size(), 1);
    QVERIFY(s.dialogs.errors.first().contains(s.station.IniFileName));
}

QTEST_GUILESS_MAIN(TestRadioSetup)
#include "tst_radiosetup.moc"
