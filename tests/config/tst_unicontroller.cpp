/*
 * Tests UniController's handling of unit selection, link and device lamps, channel type/unit
 * edits, and the channel configuration it loads and saves. UniFixture feeds packets straight into
 * HandlePacket and records outgoing commands in a RecordingSender. UniOnLink puts the model on a
 * LinkFixture link whose simulated controller answers each command 20 ms later, so loads and saves
 * run the full send-and-answer cycle, including retries when the controller stays silent. Channel
 * data is four type bytes followed by four unit bytes.
 */
#include "config/unicontroller.h"
#include "deviceframes.h"
#include "fakedialogs.h"
#include "link/commands.h"
#include "linkfixture.h"
#include "recordingsender.h"
#include "unicontrollerdevice.h"

#include <QTest>

namespace {

struct UniFixture
{
    // Packets default to source 0xD1, the address the model's commands use while its unit is 1.
    // The "another unit" row and the stored-notice test show that other sources are ignored.
    void packet(uint8_t cmd, const QByteArray &data, uint8_t source = 0xD1)
    {
        model.HandlePacket(TNetPacket { cmd, 0, source, 0, data });
    }
    // Types and units of the four channels, "type/unit" each.
    QStringList channels() const
    {
        // Example: channel 1 with type 2 and unit 4 gives "2/4"; a channel whose unit is not
        // visible gives, for example, "0/1 hidden".
        QStringList all;
        for (int c = 1; c <= ChannelCount; ++c)
            all.append(QStringLiteral("%1/%2%3")
                           .arg(model.Channels[c].Type)
                           .arg(model.Channels[c].Unit)
                           .arg(model.Channels[c].UnitVisible ? "" : " hidden"));
        return all;
    }
    // The type is set first because a type change resets the channel's unit, as
    // typeChangeResetsOnlyItsChannel shows; setting the unit first would be lost.
    void setChannel(int channel, int type, int unit)
    {
        model.lbControllerSelectionChange(channel, type);
        model.SetUnit(channel, unit);
    }

    RecordingSender sender;
    FakeDialogs dialogs;
    UniController model { sender, dialogs };
};

// The model on a real link whose simulated controller answers a little later.
struct UniOnLink
{
    UniOnLink()
    {
        f.startWithOpenPort();
        f.link.setReceiver(&model);
        // Each command the transport receives is answered with the simulated device's frames, each
        // delivered 20 ms later on the fixture loop. silent drops all answers to exercise the
        // retry path.
        f.transport.addCommandHandler([this](const DeviceCommand &command) {
            if (silent)
                return;
            for (const QByteArray &frame : device.answer(command))
                f.loop.after(20, [this, frame] { f.transport.deliver(frame); });
        });
    }
    // Counts command writes that start with "[RD1T" followed by the command as two uppercase hex
    // digits: 0x39 gives "[RD1T39" and 0x0E gives "[RD1T0E". Writes with any other start are not
    // counted.
    int writesOf(uint8_t cmd) const
    {
        const QByteArray start
            = "[RD1T" + QByteArray::number(cmd, 16).toUpper().rightJustified(2, '0');
        int count = 0;
        for (const FakeTransport::Write &write : f.commandWrites())
            count += write.bytes.startsWith(start) ? 1 : 0;
        return count;
    }

    LinkFixture f;
    FakeDialogs dialogs;
    UniController model { f.link, dialogs };
    UniControllerDevice device { 1 };
    bool silent = false;
};

} // namespace

class TestUniController : public QObject
{
    Q_OBJECT
private slots:
    // Each round acks from the current address, which turns DeviceColor to 0x00FF00. The unit
    // button then moves ControllerUnit on, sets the color back to 0x0000FF and sends command 0x03
    // with one zero byte to 0xD0 plus the new unit. Seven presses from 1 give 2 to 7 and then wrap
    // to 1.
    void unitButtonCyclesAndPings()
    {
        UniFixture f;
        QList<int> units;
        for (int i = 0; i < 7; ++i) {
            f.packet(CmdUniAck, {}, f.model.DeviceAddress());
            QCOMPARE(f.model.DeviceColor, uint32_t(0x00FF00));
            f.model.btnAddressClick();
            units.append(f.model.ControllerUnit);
            QCOMPARE(f.model.DeviceColor, uint32_t(0x0000FF));
            QCOMPARE(f.sender.sent.last(),
                (DeviceCommand { uint8_t(0xD0 + units.last()), 0x03, QByteArray(1, '\0') }));
        }
        QCOMPARE(units, QList<int>({ 2, 3, 4, 5, 6, 7, 1 }));
    }

    // Every row first sets link state 1, which shows 0x00FFFF. State 2 from source 0 gives
    // 0xE09050, and state 3 from any source gives 0x00FF00. State 7 and an empty packet leave
    // state 1's color.
    void linkLamp_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("source");
        QTest::addColumn<uint>("color");
        QTest::newRow("updating, from the link") << QByteArray(1, 2) << 0 << 0xE09050u;
        QTest::newRow("connected, any source") << QByteArray(1, 3) << 0x55 << 0x00FF00u;
        QTest::newRow("7 leaves it") << QByteArray(1, 7) << 0 << 0x00FFFFu;
        QTest::newRow("no data") << QByteArray() << 0 << 0x00FFFFu;
    }
    void linkLamp()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, source);
        QFETCH(uint, color);
        UniFixture f;
        f.packet(CmdLinkState, QByteArray(1, 1), 0);
        f.packet(CmdLinkState, data, uint8_t(source));
        QCOMPARE(f.model.LinkColor, color);
    }

    // Example bytes: types 00 01 05 09 and units 03 02 04 06. Channels 1 to 3 become 0/3 (hidden
    // because of type 0), 1/2 and 5/4. Type 9 leaves channel 4 at its earlier 6/2. A seven-byte
    // packet or one from 0xD2 changes nothing.
    void channelData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("source");
        QTest::addColumn<QStringList>("channels");
        const QStringList before { "2/4", "0/1 hidden", "0/1 hidden", "6/2" };
        QTest::newRow("example") << QByteArray::fromHex("0001050903020406") << 0xD1
                                 << QStringList { "0/3 hidden", "1/2", "5/4", "6/2" };
        QTest::newRow("seven bytes") << QByteArray::fromHex("00010509030204") << 0xD1 << before;
        QTest::newRow("another unit") << QByteArray::fromHex("0001050903020406") << 0xD2 << before;
    }
    void channelData()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, source);
        QFETCH(QStringList, channels);
        UniFixture f;
        f.setChannel(1, 2, 4);
        f.setChannel(4, 6, 2);
        f.packet(CmdChannelConfigData, data, uint8_t(source));
        QCOMPARE(f.channels(), channels);
        QCOMPARE(f.model.DeviceColor, uint32_t(0x0000FF));
    }

    // Channel 2 was 3/5, then set to type 0 with unit 4. The save carries types 1,0,0,0 and units
    // 3,0,0,0, so a None channel sends unit 0 whatever unit it holds. The expected reply is 0x3B.
    void saveSendsUnitZeroForNone()
    {
        UniFixture f;
        f.setChannel(1, 1, 3);
        f.setChannel(2, 3, 5);
        f.model.lbControllerSelectionChange(2, 0);
        f.model.SetUnit(2, 4);
        f.model.btnSaveClick();
        QCOMPARE(f.sender.sent.last(),
            (DeviceCommand { 0xD1, 0x38, QByteArray::fromHex("0100000003000000"), 0x3B }));
    }

    // Unit steps are clamped to 1..6: eight steps up from 1 stop at 6, and eight down stop at 1.
    // Channel 1 has type None and its unit stays 1 when stepped up.
    void unitStepsStopAt6And1()
    {
        UniFixture f;
        f.model.lbControllerSelectionChange(3, 5);
        for (int i = 0; i < 8; ++i)
            f.model.udAddrClick(3, TStep::Up);
        QCOMPARE(f.model.Channels[3].Unit, 6);
        for (int i = 0; i < 8; ++i)
            f.model.udAddrClick(3, TStep::Down);
        QCOMPARE(f.model.Channels[3].Unit, 1);
        f.model.udAddrClick(1, TStep::Up);
        QCOMPARE(f.model.Channels[1].Unit, 1);
    }

    // Channel 2 starts at 2/5. Selecting 4 gives 4/1, one step down gives 3/1, and clicking the
    // same type gives 2/1, so the unit resets to 1 even when the type is unchanged. Three steps up
    // go 2, 1, 0 and stop at None with unit 0. Channels 1, 3 and 4 never change.
    void typeChangeResetsOnlyItsChannel_data()
    {
        QTest::addColumn<int>("how"); // 0 select, 1 step down, 2 click, 3 step up to None
        QTest::addColumn<QStringList>("channels");
        QTest::newRow("select") << 0 << QStringList { "1/5", "4/1", "2/5", "0/1 hidden" };
        QTest::newRow("step") << 1 << QStringList { "1/5", "3/1", "2/5", "0/1 hidden" };
        QTest::newRow("click on the same")
            << 2 << QStringList { "1/5", "2/1", "2/5", "0/1 hidden" };
        QTest::newRow("steps up stop at None")
            << 3 << QStringList { "1/5", "0/0 hidden", "2/5", "0/1 hidden" };
    }
    void typeChangeResetsOnlyItsChannel()
    {
        QFETCH(int, how);
        QFETCH(QStringList, channels);
        UniFixture f;
        f.setChannel(1, 1, 5);
        f.setChannel(2, 2, 5);
        f.setChannel(3, 2, 5);
        if (how == 0)
            f.model.lbControllerSelectionChange(2, 4);
        else if (how == 1)
            f.model.udControllerClick(2, TStep::Down);
        else if (how == 2)
            f.model.lbControllerClick(2);
        else
            for (int i = 0; i < 3; ++i)
                f.model.udControllerClick(2, TStep::Up);
        QCOMPARE(f.channels(), channels);
    }

    void storedNoticeOnlyFromTheUnit()
    {
        UniFixture f;
        f.packet(CmdChannelConfigStored, {}, 0xD2);
        QVERIFY(f.dialogs.notices.isEmpty());
        f.packet(CmdChannelConfigStored, {});
        QCOMPARE(f.dialogs.notices, QStringList { "Channel configuration updated" });
    }

    // The simulated device holds types 01 02 03 04 and units 03 04 05 06. One 0x39 write and its
    // answer leave channel 4 at type 4, unit 6.
    void loadOverTheLink()
    {
        UniOnLink u;
        u.device.setChannels(QByteArray::fromHex("0102030403040506"));
        u.model.btnLoadClick();
        QCOMPARE(u.writesOf(0x39), 1);
        QCOMPARE(u.model.Channels[4].Type, 4);
        QCOMPARE(u.model.Channels[4].Unit, 6);
    }

    // With no answer, the request is written DeviceLink::MaxTries times and then dropped quietly.
    // Channel 1 keeps its local type 2, and no error or notice is shown.
    void loadWithoutAnswerGivesUpAfterFourWrites()
    {
        UniOnLink u;
        u.silent = true;
        u.model.lbControllerSelectionChange(1, 2);
        u.model.btnLoadClick();
        QCOMPARE(u.writesOf(0x39), DeviceLink::MaxTries);
        QCOMPARE(u.model.Channels[1].Type, 2);
        QVERIFY(u.dialogs.errors.isEmpty());
        QVERIFY(u.dialogs.notices.isEmpty());
    }

    // Channel 2 set to type 5 with its unit stepped from 1 to 2 reaches the device as types
    // 0,5,0,0 and units 0,2,0,0 in a single 0x38 write. The notice comes from the simulated
    // device's answer.
    void saveOverTheLinkShowsTheNotice()
    {
        UniOnLink u;
        u.model.lbControllerSelectionChange(2, 5);
        u.model.udAddrClick(2, TStep::Up);
        u.model.btnSaveClick();
        QCOMPARE(u.writesOf(0x38), 1);
        QCOMPARE(u.device.channels(), QByteArray::fromHex("0005000000020000"));
        QCOMPARE(u.dialogs.notices, QStringList { "Channel configuration updated" });
    }
};

QTEST_GUILESS_MAIN(TestUniController)
#include "tst_unicontroller.moc"
