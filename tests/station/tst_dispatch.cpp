// The dispatcher: its gate, the forwarding to the configuration windows, every report handler
// and the presence time-outs.

#include "corefixture.h"
#include "station/bytes.h"

#include <QTest>

#include <stdexcept>

// Lets QList<int> be used as a QTest column type in switchState_data.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// A forward target that appends its id to a log shared by all the receivers of a test, so the log
// shows the order in which packets reached them.
class RecordingReceiver : public IPacketReceiver
{
public:
    RecordingReceiver(QList<int> &log, int id, bool throws = false)
        : m_log(log)
        , m_id(id)
        , m_throws(throws)
    { }
    // The id is logged before the throw, so a throwing receiver still shows in the log; the later
    // ids then prove that dispatch carried on past it.
    void HandlePacket(const TNetPacket &) override
    {
        m_log.append(m_id);
        if (m_throws)
            throw std::runtime_error("receiver failed");
    }

private:
    // A reference to the test's log, which must outlive the receiver.
    QList<int> &m_log;
    int m_id;
    bool m_throws;
};

constexpr uint8_t KV8Radio = 0x19;
constexpr uint8_t LN8Radio = 0xE9;

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void byteFunctions();
    void gateDropsEverythingBeforeStart();
    void forwardsEveryPacketInOrderDespiteAThrow_data();
    void forwardsEveryPacketInOrderDespiteAThrow();
    void radioBand_data();
    void radioBand();
    void autoBandChangeShowsOnTheCurrentRadiosAutoButton();
    void radioBandConflictAndShowBandChange();
    void defaultAntennaOutsideTheSwitchCountsAsNone();
    void switchState_data();
    void switchState();
    void controllerStatus_data();
    void controllerStatus();
    void autoStatus_data();
    void autoStatus();
    void relayState();
    void invalidDataShowsTheErrorBox();
    void linkLamp_data();
    void linkLamp();
    void switchExpiresAfter299Ticks();
    void controllerExpiresOnThe301stTick();
    void deviceReportingEvery17SecondsStaysPresent();
};

void TestDispatch::byteFunctions()
{
    // IndexToBitMask maps an index from 1 to 8 onto one bit, so 3 gives 0x04 and 8 gives 0x80; 0
    // and anything above 8 give 0. BitMaskToIndex reverses this only when exactly one bit is set,
    // so 0x05 gives 0.
    QCOMPARE(IndexToBitMask(0), 0);
    QCOMPARE(IndexToBitMask(3), 0x04);
    QCOMPARE(IndexToBitMask(8), 0x80);
    QCOMPARE(IndexToBitMask(9), 0);
    QCOMPARE(IndexToBitMask(17), 0); // not antenna 1, as the character code would have it
    QCOMPARE(BitMaskToIndex(0x04), 3);
    QCOMPARE(BitMaskToIndex(0x80), 8);
    QCOMPARE(BitMaskToIndex(0x00), 0);
    QCOMPARE(BitMaskToIndex(0x05), 0);
    QCOMPARE(CountSetBits(0x00), 0);
    QCOMPARE(CountSetBits(0xA5), 4);
    QCOMPARE(CountSetBits(0xFF), 8);
}

// With AppRunning false, neither a switch report nor an invalid-data report (0xEE) reaches a
// forward target, the station's state or the error box.
void TestDispatch::gateDropsEverythingBeforeStart()
{
    CoreFixture f;
    QList<int> log;
    RecordingReceiver receiver(log, 1);
    f.core.setForwardTargets({ &receiver });
    f.station.AppRunning = false;
    f.report(0x18, 0x21, Bytes("01 02 00 00"));
    f.report(0xEE, 0x21, {});
    QVERIFY(log.isEmpty());
    QVERIFY(!f.station.SwitchPresent[1]);
    QVERIFY(f.dialogs.errors.isEmpty());
}

void TestDispatch::forwardsEveryPacketInOrderDespiteAThrow_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    // The rows cover a zero command, a reply with no handler, a handled report, and a report too
    // short for its handler: each must be forwarded all the same.
    QTest::newRow("no command") << 0x00 << QByteArray();
    QTest::newRow("a reply without handler") << 0xC3 << Bytes("01");
    QTest::newRow("a handled report") << 0xC1 << Bytes("80 01");
    QTest::newRow("a report too short for its handler") << 0x18 << Bytes("01");
}

void TestDispatch::forwardsEveryPacketInOrderDespiteAThrow()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    CoreFixture f;
    QList<int> log;
    // The second receiver throws. The log showing 1, 2, 3 twice proves that the third receiver
    // still got the packet and that the next packet was dispatched as usual.
    RecordingReceiver relay(log, 1), switches(log, 2, true), universal(log, 3);
    f.core.setForwardTargets({ &relay, &switches, &universal });
    f.report(cmd, 0x31, data);
    f.report(cmd, 0x31, data);
    QCOMPARE(log, QList<int>({ 1, 2, 3, 1, 2, 3 }));

    log.clear();
    RecordingReceiver quiet(log, 2);
    // setForwardTargets replaces the list rather than adding to it, so the new packet gives
    // exactly three entries.
    f.core.setForwardTargets({ &relay, &quiet, &universal });
    f.report(cmd, 0x31, data);
    QCOMPARE(log, QList<int>({ 1, 2, 3 }));
}

void TestDispatch::radioBand_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<bool>("autoBandChange");
    QTest::addColumn<bool>("autoOn");
    QTest::addColumn<bool>("controlled");
    // The first six columns set up the station; the rest are the expected RadioBand, Band, SelNum,
    // SelMask, BandTimeout[2] and PollHoldoff of radio 2.
    QTest::addColumn<int>("storedBand");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("radioBand");
    QTest::addColumn<int>("selectedBand");
    QTest::addColumn<int>("selNum");
    QTest::addColumn<int>("selMask");
    QTest::addColumn<int>("bandTimeout");
    QTest::addColumn<int>("holdoff");

    // Radio 2 starts on band 9 with antenna 5, the hold-off at 17; band 7's default antenna is
    // 3, radio 2 remembers macro 6 (mask $24) for band 7.
    QTest::newRow("direct: default antenna")
        << false << true << true << true << 0 << 7 << 7 << 7 << 3 << 0x04 << 200 << 0;
    // The band already stored arrives again: the selection stays on band 9 with antenna 5, only
    // the band time-out is re-armed to 200, and the hold-off stays at 17.
    QTest::newRow("repeated band re-arms only")
        << false << true << true << true << 7 << 7 << 7 << 9 << 5 << 0x10 << 200 << 17;
    // Band 0 clears everything, including the hold-off.
    QTest::newRow("band 0 followed as no band")
        << false << true << true << true << 7 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    // Band 13 is stored as RadioBand, but the band selected becomes 0.
    QTest::newRow("band 13 stored, followed as no band")
        << false << true << true << true << 7 << 13 << 13 << 0 << 0 << 0 << 0 << 0;
    // With both Auto and AutoBandChange off, the band is stored and the time-out armed, but the
    // selection stays on band 9 and antenna 5.
    QTest::newRow("AutoBandChange off, Auto off: band recorded")
        << false << false << false << true << 0 << 7 << 7 << 9 << 5 << 0x10 << 200 << 0;
    QTest::newRow("AutoBandChange turns Auto on")
        << false << true << false << true << 0 << 7 << 7 << 7 << 3 << 0x04 << 200 << 0;
    // In macro mode, band 7 takes the radio's own BandSel and BandMask (6 and 0x24) rather than
    // default antenna 3.
    QTest::newRow("macro: the radio's own memory")
        << true << true << true << true << 0 << 7 << 7 << 7 << 6 << 0x24 << 200 << 0;
    // For a radio that is not controlled, RadioBand stays 0, no time-out is armed and the hold-off
    // stays at 17.
    QTest::newRow("radio not controlled")
        << false << true << true << false << 0 << 7 << 0 << 9 << 5 << 0x10 << 0 << 17;
}

void TestDispatch::radioBand()
{
    QFETCH(bool, macroMode);
    QFETCH(bool, autoBandChange);
    QFETCH(bool, autoOn);
    QFETCH(bool, controlled);
    QFETCH(int, storedBand);
    QFETCH(int, band);
    CoreFixture f;
    f.station.MacroMode = macroMode;
    f.station.AutoBandChange = autoBandChange;
    f.station.ShowBandChange = false;
    f.station.RadioSet[2] = controlled;
    f.station.DefaultAntennas[7] = 3;
    TRadioData &radio = f.station.Radios[2];
    radio.Auto = autoOn;
    radio.RadioBand = storedBand;
    radio.Band = 9;
    radio.SelNum = 5;
    radio.SelMask = 0x10;
    radio.BandSel[7] = 6;
    radio.BandMask[7] = 0x24;
    f.station.PollHoldoff = 17;

    // The payload is the radio number followed by the band.
    f.report(0x13, KV8Radio, QByteArray().append(char(2)).append(char(band)));

    QFETCH(int, radioBand);
    QCOMPARE(radio.RadioBand, radioBand);
    QFETCH(int, selectedBand);
    QCOMPARE(radio.Band, selectedBand);
    QFETCH(int, selNum);
    QCOMPARE(int(radio.SelNum), selNum);
    QFETCH(int, selMask);
    QCOMPARE(int(radio.SelMask), selMask);
    QFETCH(int, bandTimeout);
    QCOMPARE(f.station.BandTimeout[2], bandTimeout);
    QFETCH(int, holdoff);
    QCOMPARE(f.station.PollHoldoff, holdoff);
    QCOMPARE(f.station.KV8.Present[2], controlled);
    QCOMPARE(f.station.KV8.Timeout[2], controlled ? PresenceTicks : 0);
    // The view is refreshed only in macro mode, and only when the band changed.
    QCOMPARE(f.view.refreshes, macroMode && band != storedBand ? 1 : 0);
    // A repeated band, or a radio not controlled, redraws nothing.
    QCOMPARE(f.view.looks.isEmpty(), !controlled || band == storedBand);
}

// Auto switched on by a band report must show on the current radio's Auto button at once.
void TestDispatch::autoBandChangeShowsOnTheCurrentRadiosAutoButton()
{
    CoreFixture f;
    f.station.ShowBandChange = false;
    f.station.Radios[1].Auto = false;
    f.report(0x13, KV8Radio, Bytes("01 07"));
    QVERIFY(f.station.Radios[1].Auto);
    QCOMPARE(f.view.look(MainButton::Auto), GradientGreen);
}

void TestDispatch::radioBandConflictAndShowBandChange()
{
    CoreFixture f;
    f.station.Radios[1].RadioBand = 5;
    f.station.ShowBandChange = false;
    // Radio 2 reports band 5, which radio 1 already holds, so both the radio 2 button and the band
    // 5 button turn red. With ShowBandChange off, the current radio stays 1.
    f.report(0x13, LN8Radio, Bytes("02 05"));
    QVERIFY(f.station.LN8.Present[2]);
    QCOMPARE(f.view.look(MainButton::Radio, 2), GradientRed);
    QCOMPARE(f.view.look(MainButton::Band, 5), GradientRed); // radio 1's band, in conflict
    QCOMPARE(f.station.CurrentRadio, 1);

    // With ShowBandChange on, the reporting radio becomes the current one; its band is shown
    // green, and band 5 returns to grey.
    f.station.ShowBandChange = true;
    f.report(0x13, LN8Radio, Bytes("03 08"));
    QCOMPARE(f.station.CurrentRadio, 3);
    QCOMPARE(f.view.look(MainButton::Radio, 3), GradientYellowSilver);
    QCOMPARE(f.view.look(MainButton::Band, 8), GradientGreen);
    QCOMPARE(f.view.look(MainButton::Band, 5), GradientGrey);
}

void TestDispatch::defaultAntennaOutsideTheSwitchCountsAsNone()
{
    CoreFixture f;
    // An antenna of 9 has no bit on the switch (IndexToBitMask(9) is 0), so the selection is
    // cleared, not kept at 0x10.
    f.station.DefaultAntennas[7] = 9;
    f.station.Radios[1].SelMask = 0x10;
    f.report(0x13, KV8Radio, Bytes("01 07"));
    QCOMPARE(int(f.station.Radios[1].SelNum), 0);
    QCOMPARE(int(f.station.Radios[1].SelMask), 0);
}

void TestDispatch::switchState_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<int>>("selected"); // radios 1..4
    QTest::addColumn<QList<int>>("conflict");

    // Every radio starts with selection $80 and conflict $40.
    const QList<int> kept { 0x80, 0x80, 0x80, 0x80 };
    const QList<int> keptConflict { 0x40, 0x40, 0x40, 0x40 };
    // As the rows show, the bytes go as selection 1, selection 2, conflict 1, conflict 2, then the
    // same four for radios 3 and 4. The unit is taken from the low three bits of the source.
    QTest::newRow("4 bytes: radios 1 and 2")
        << 0x21 << Bytes("01 02 00 04") << 1 << QList<int> { 1, 2, 0x80, 0x80 }
        << QList<int> { 0, 4, 0x40, 0x40 };
    QTest::newRow("6 bytes: radios 1 and 2 only")
        << 0x21 << Bytes("01 02 00 04 08 08") << 1 << QList<int> { 1, 2, 0x80, 0x80 }
        << QList<int> { 0, 4, 0x40, 0x40 };
    // For radio 1, $EE keeps both its selection and its conflict; radio 2 is still updated.
    QTest::newRow("$EE keeps radio 1")
        << 0x21 << Bytes("EE 02 01 00") << 1 << QList<int> { 0x80, 2, 0x80, 0x80 }
        << QList<int> { 0x40, 0, 0x40, 0x40 };
    QTest::newRow("$FF for radio 1 is a mask")
        << 0x21 << Bytes("FF 02 00 00") << 1 << QList<int> { 0xFF, 2, 0x80, 0x80 }
        << QList<int> { 0, 0, 0x40, 0x40 };
    QTest::newRow("8 bytes, $FF keeps radio 3")
        << 0x22 << Bytes("01 02 00 00 FF 10 01 20") << 2 << QList<int> { 1, 2, 0x80, 0x10 }
        << QList<int> { 0, 0, 0x40, 0x20 };
    // For radios 3 and 4 the roles swap: $FF keeps the old values and $EE is stored as a mask.
    QTest::newRow("$EE for radio 3 is a mask")
        << 0x22 << Bytes("01 02 00 00 EE 10 01 20") << 2 << QList<int> { 1, 2, 0xEE, 0x10 }
        << QList<int> { 0, 0, 1, 0x20 };
    QTest::newRow("the RX switch, unit 5")
        << 0x25 << Bytes("04 00 00 00") << 5 << QList<int> { 4, 0, 0x80, 0x80 }
        << QList<int> { 0, 0, 0x40, 0x40 };
    QTest::newRow("unit 7") << 0x27 << Bytes("04 00 00 00") << 7 << QList<int> { 4, 0, 0x80, 0x80 }
                            << QList<int> { 0, 0, 0x40, 0x40 };
    // Reports shorter than four bytes, and reports from unit 0, change nothing and mark no switch
    // present.
    QTest::newRow("3 bytes: nothing") << 0x21 << Bytes("01 02 00") << 0 << kept << keptConflict;
    QTest::newRow("unit 0: nothing") << 0x20 << Bytes("01 02 00 00") << 0 << kept << keptConflict;
}

void TestDispatch::switchState()
{
    QFETCH(int, source);
    QFETCH(QByteArray, data);
    QFETCH(int, unit);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, conflict);
    CoreFixture f;
    // Ignored rows carry unit 0, so the seeded unit is taken from the source instead: 0x21 gives 1
    // and 0x20 gives 0.
    const int checked = unit == 0 ? (source & 7) : unit;
    for (int r = 1; r <= RadioCount; ++r) {
        f.station.SwitchState[checked].Selected[r] = 0x80;
        f.station.SwitchState[checked].Conflict[r] = 0x40;
    }
    f.report(0x18, source, data);
    for (int r = 1; r <= RadioCount; ++r) {
        QCOMPARE(int(f.station.SwitchState[checked].Selected[r]), selected[r - 1]);
        QCOMPARE(int(f.station.SwitchState[checked].Conflict[r]), conflict[r - 1]);
    }
    QCOMPARE(f.station.SwitchPresent[checked], unit != 0);
    QCOMPARE(f.station.SwitchTimeout[checked], unit != 0 ? PresenceTicks : 0);
}

void TestDispatch::controllerStatus_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("hr8");
    QTest::addColumn<bool>("gfz8");
    QTest::addColumn<bool>("autoOn"); // of the reporting radio, which starts with Auto on
    QTest::addColumn<int>("switchMask"); // radio's selection on switch 1, starts at $80

    // The payload is radio, Auto flag and antenna. In these rows only radios 3 and 4 carry the
    // antenna onto switch 1: radio 2's selection stays 0x80.
    QTest::newRow("HR-8, Auto on")
        << false << 0xC6 << Bytes("02 01 03") << true << false << true << 0x80;
    QTest::newRow("HR-8, byte 2 not 1: Auto off")
        << false << 0xC6 << Bytes("02 02 03") << true << false << false << 0x80;
    QTest::newRow("HR-8 of radio 3: antenna 3 as mask")
        << false << 0xC6 << Bytes("03 00 03") << true << false << false << 0x04;
    QTest::newRow("HR-8 of radio 4: antenna 3 as mask")
        << false << 0xC6 << Bytes("04 00 03") << true << false << false << 0x04;
    // Antenna 17 (0x11) has no bit, so the selection becomes 0x00.
    QTest::newRow("HR-8 of radio 4: antenna 17 is none")
        << false << 0xC6 << Bytes("04 01 11") << true << false << true << 0x00;
    // Command 0xCE marks a GFZ-8 instead and leaves the Auto flag as it was.
    QTest::newRow("GFZ-8 leaves Auto")
        << false << 0xCE << Bytes("03 00 02") << false << true << true << 0x02;
    QTest::newRow("macro mode: ignored")
        << true << 0xC6 << Bytes("02 00 03") << false << false << true << 0x80;
    QTest::newRow("2 bytes: ignored")
        << false << 0xC6 << Bytes("02 00") << false << false << true << 0x80;
}

void TestDispatch::controllerStatus()
{
    QFETCH(bool, macroMode);
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    CoreFixture f;
    f.station.MacroMode = macroMode;
    // The radio number is the first payload byte, which also selects the state checked below.
    const int r = data.at(0);
    for (int radio = 1; radio <= RadioCount; ++radio) {
        f.station.TargetDevices[radio].DevType = dtHR8;
        f.station.SwitchState[1].Selected[radio] = 0x80;
    }
    f.report(cmd, 0x11, data);
    QFETCH(bool, hr8);
    QCOMPARE(f.station.HR8.Present[r], hr8);
    QFETCH(bool, gfz8);
    QCOMPARE(f.station.GFZ8.Present[r], gfz8);
    QFETCH(bool, autoOn);
    QCOMPARE(f.station.Radios[r].Auto, autoOn);
    QFETCH(int, switchMask);
    QCOMPARE(int(f.station.SwitchState[1].Selected[r]), switchMask);
}

void TestDispatch::autoStatus_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");

    // The same twelve bytes are accepted only from source 0xF2. A source of another class, unit 5,
    // or a report one byte short leaves every radio's Auto on and marks no TQ-28 present.
    const QByteArray autos = Bytes("00 00 01 00 00 00 00 00 01 00 00 02");
    QTest::newRow("TQ-28 unit 2") << 0xF2 << autos << true;
    QTest::newRow("another class") << 0x12 << autos << false;
    QTest::newRow("unit 5") << 0xF5 << autos << false;
    QTest::newRow("11 bytes") << 0xF2 << autos.left(11) << false;
}

void TestDispatch::autoStatus()
{
    QFETCH(int, source);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    CoreFixture f;
    f.station.RadioSet[3] = false; // the report sets every radio, controlled or not
    f.report(0xCF, source, data);
    QCOMPARE(f.station.TQ28.Present[2], accepted);
    const QList<bool> expected = accepted ? QList<bool> { true, false, true, false }
                                          : QList<bool> { true, true, true, true };
    for (int r = 1; r <= RadioCount; ++r)
        QCOMPARE(f.station.Radios[r].Auto, expected[r - 1]);
    // An empty TGradient means that no look was recorded for the Auto button.
    QCOMPARE(f.view.look(MainButton::Auto), accepted ? GradientGreen : TGradient {});
}

void TestDispatch::relayState()
{
    CoreFixture f;
    // The two bytes form the state high byte first, 0x8001, which lights relay lamps 1 and 16 and
    // leaves relay 2 off.
    f.report(0xC1, 0x31, Bytes("80 01"));
    QVERIFY(f.station.JW16.Present[1]);
    QCOMPARE(f.station.RelayState[1], uint16_t(0x8001));
    QCOMPARE(f.view.lamp(MainLamp::Relay, 1), ColorYellow);
    QCOMPARE(f.view.lamp(MainLamp::Relay, 2), ColorLampOff);
    QCOMPARE(f.view.lamp(MainLamp::Relay, 16), ColorYellow);

    f.view.clear();
    f.station.JW16.Timeout[1] = 5;
    f.station.RelayTimeout[1] = 5;
    // The same state with an extra byte re-arms both time-outs to PresenceTicks but redraws no
    // lamp, because nothing changed.
    f.report(0xC1, 0x31, Bytes("80 01 FF"));
    QCOMPARE(f.station.JW16.Timeout[1], PresenceTicks);
    QCOMPARE(f.station.RelayTimeout[1], PresenceTicks);
    QVERIFY(f.view.lamps.isEmpty());

    // Source 0x35 does not address unit 2, and a one-byte report from 0x32 is too short, so unit 2
    // stays absent with a state of 0.
    f.report(0xC1, 0x35, Bytes("00 01"));
    f.report(0xC1, 0x32, Bytes("00"));
    QVERIFY(!f.station.JW16.Present[2]);
    QCOMPARE(f.station.RelayState[2], uint16_t(0));
}

void TestDispatch::invalidDataShowsTheErrorBox()
{
    CoreFixture f;
    f.report(0xEE, 0x21, {});
    QCOMPARE(f.dialogs.errors, QStringList { "Invalid data" });
}

void TestDispatch::linkLamp_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("colour");
    // States 0 to 3 each set a colour; state 7 or an empty payload leaves the lamp as it was.
    QTest::newRow("disconnected") << Bytes("00") << uint(0x0000FF);
    QTest::newRow("connecting") << Bytes("01") << uint(0x00FFFF);
    QTest::newRow("updating") << Bytes("02") << uint(0xE09050);
    QTest::newRow("connected") << Bytes("03") << uint(0x00FF00);
    QTest::newRow("state 7 keeps the colour") << Bytes("07") << uint(0x123456);
    QTest::newRow("no data keeps the colour") << QByteArray() << uint(0x123456);
}

void TestDispatch::linkLamp()
{
    QFETCH(QByteArray, data);
    CoreFixture f;
    // Seeds the lamp with a marker colour, so that a kept colour can be told apart from a set one.
    f.view.lamps[{ MainLamp::Link, 0 }] = 0x123456;
    f.report(0x01, 0x00, data);
    QFETCH(uint, colour);
    QCOMPARE(f.view.lamp(MainLamp::Link), colour);
}

void TestDispatch::switchExpiresAfter299Ticks()
{
    CoreFixture f;
    f.station.TargetDevices[1] = { dtSwitch, 1, 2 };
    f.core.SelectRadio(1);
    f.station.MonitorSwitch = 2;
    // Switch 2 reports selection 0x04 for radio 1, which is antenna 3.
    f.report(0x18, 0x22, Bytes("04 00 00 00"));
    f.ticks(298);
    QVERIFY(f.station.SwitchPresent[2]);
    QCOMPARE(int(f.station.SwitchState[2].Selected[1]), 4);
    // The view is cleared so that the lamp and the look checked below can only come from the
    // expiry.
    f.view.clear();
    // The 299th tick removes the switch, clears the selection to 0 and greys antenna 3.
    f.ticks(1);
    QVERIFY(!f.station.SwitchPresent[2]);
    QCOMPARE(int(f.station.SwitchState[2].Selected[1]), 0);
    QCOMPARE(f.view.lamp(MainLamp::Antenna, 3), ColorLampOff);
    QCOMPARE(f.view.look(MainButton::Antenna1, 3), GradientGrey);
}

void TestDispatch::controllerExpiresOnThe301stTick()
{
    CoreFixture f;
    f.report(0xC6, 0x11, Bytes("02 01 00"));
    f.ticks(300);
    QVERIFY(f.station.HR8.Present[2]);
    // A controller outlasts 300 ticks and is gone on the 301st, one tick later than a switch.
    f.ticks(1);
    QVERIFY(!f.station.HR8.Present[2]);
}

void TestDispatch::deviceReportingEvery17SecondsStaysPresent()
{
    // 17000 / 60 is 283 in integer division, which is below the 299 ticks a switch lasts, so each
    // new report re-arms both devices before they expire.
    constexpr int ticksIn17Seconds = 17000 / 60;
    CoreFixture f;
    for (int report = 0; report < 4; ++report) {
        f.report(0x18, 0x23, Bytes("01 00 00 00"));
        f.report(0xC6, 0x11, Bytes("02 01 00"));
        for (int tick = 0; tick < ticksIn17Seconds; ++tick) {
            f.core.onMainTick();
            QVERIFY(f.station.SwitchPresent[3]);
            QCOMPARE(int(f.station.SwitchState[3].Selected[1]), 1);
            QVERIFY(f.station.HR8.Present[2]);
        }
    }
}

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
