// The relay-driver configuration without its window: relay tables, lamp, keep-alive, names,
// Direct-mode masks and the frequency segments, against a recording sender.

#include "config/relayconfig.h"
#include "fakedialogs.h"
#include "link/commands.h"
#include "recordingsender.h"
#include "settings/inifile.h"
#include "settingsfixture.h"
#include "station/station.h"

#include <QTest>

#include <memory>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The data of an $A6 reply: radio, group, then macro 1's mask and seven empty ones.
QByteArray patterns(int radio, int group, uint16_t macro1)
{
    // Two radio and group bytes, two for macro 1 and 14 zero bytes make 18 bytes, the length
    // patternReply treats as complete; macro N's mask starts at offset 2N, so macro 8 sits at
    // bytes 16 and 17.
    QByteArray data;
    data.append(char(radio)).append(char(group));
    AppendHighFirst(data, macro1);
    data.append(14, '\0');
    return data;
}

struct RelayFixture
{
    // The settings text, file name and mode are set before the model is built because construction
    // already reads them: in Macro mode it sends the two first-group requests that
    // creationAndShowingRequestTheFirstGroup counts.
    explicit RelayFixture(bool macroMode = true, const QByteArray &settingsText = {})
    {
        settings.write(settingsText);
        station.IniFileName = settings.path();
        station.MacroMode = macroMode;
        model = std::make_unique<RelayConfig>(station, sender, dialogs);
    }
    // Feeds the model a packet as if it came from the link; the default source 0x31 is unit 1's
    // address, so a reply from any other unit must name its source, as 0x32 and 0x35 do below.
    void reply(uint8_t cmd, const QByteArray &data = {}, uint8_t source = 0x31)
    {
        model->HandlePacket(TNetPacket { cmd, 0, source, 0, data });
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            model->tick();
    }
    // A short press on a relay button.
    void tap(int relay)
    {
        model->btnRelayMouseDown();
        model->btnRelayClick(relay);
    }
    // Keeps the recorded commands with one command byte, in send order, so a test can ignore
    // keep-alives and other traffic.
    QList<DeviceCommand> sentWith(uint8_t cmd) const
    {
        QList<DeviceCommand> found;
        for (const DeviceCommand &command : sender.sent)
            if (command.Cmd == cmd)
                found.append(command);
        return found;
    }
    // The relays whose buttons show on (green or yellow), as a mask.
    uint16_t shownMask() const
    {
        // Relay r maps to bit r-1, so relay 1 is 0x0001 and relay 16 is 0x8000; RelayLooks is
        // indexed from 1.
        uint16_t shown = 0;
        for (int relay = 1; relay <= RelayCount; ++relay)
            if (model->RelayLooks[relay] != RelayLook::Off)
                shown |= uint16_t(1u << (relay - 1));
        return shown;
    }

    SettingsFixture settings;
    Station station;
    RecordingSender sender;
    FakeDialogs dialogs;
    // Held by pointer so the constructor can prepare the station and settings before the model
    // exists.
    std::unique_ptr<RelayConfig> model;
};

} // namespace

class TestRelayConfig : public QObject
{
    Q_OBJECT
private slots:
    void creationAndShowingRequestTheFirstGroup_data();
    void creationAndShowingRequestTheFirstGroup();
    void patternReply_data();
    void patternReply();
    void patternMemoNamesTheGroup_data();
    void patternMemoNamesTheGroup();
    void switchedOnIsYellowUntilRedrawn();
    void holdRenamesTheRelay_data();
    void holdRenamesTheRelay();
    void unitStaysWithinOneToFive();
    void directModeEditsTheStationMasks();
    void directModeSaveFailureIsNotReportedAsSaved();
    void lamp_data();
    void lamp();
    void lampTurnsRedWhileKeepAliveGoesOn();
    void resetAll_data();
    void resetAll();
    void segmentLimitsReadOnceAfterStartOrUnitChange();
    void segmentReply_data();
    void segmentReply();
    void segmentStoredRepliesReadAgain();
    void limitEntry_data();
    void limitEntry();
    void segmentSaveSendsBothAsTheyAre();
    void memoKeepsTheNewestLines();
    void choicesOutsideTheTablesChangeNothing();
};

void TestRelayConfig::creationAndShowingRequestTheFirstGroup_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::newRow("Macro") << true;
    QTest::newRow("Direct") << false;
}

void TestRelayConfig::creationAndShowingRequestTheFirstGroup()
{
    QFETCH(bool, macroMode);
    // In Macro mode creation alone sends two identical requests for radio 1, group 1 to unit 1;
    // Direct mode talks to no device, so nothing goes out and no memo line is logged.
    RelayFixture f(macroMode);
    const DeviceCommand request { 0x31, CmdRequestRelayPatterns, hex("0101"), NoReply };
    QCOMPARE(f.sender.sent,
        macroMode ? QList<DeviceCommand>({ request, request }) : QList<DeviceCommand>());
    QCOMPARE(f.model->RxMemo.count(), 0);

    // lbRadioClick(2) picks the third radio, since list indexes are 0-based and SelRadio is
    // 1-based; FormShow returns to radio 1, and in Macro mode three requests are counted, the last
    // for radio 1, group 1.
    f.sender.sent.clear();
    f.model->lbRadioClick(2);
    f.model->FormShow();
    QCOMPARE(f.model->SelRadio, 1);
    QCOMPARE(f.sentWith(CmdRequestRelayPatterns).size(), macroMode ? 3 : 0);
    if (macroMode)
        QCOMPARE(f.sender.sent.last().Data, hex("0101"));
    // FormShow also resets the lamp to the colour of LedState 0, as listed in the colours table of
    // lamp.
    QCOMPARE(f.model->LedColor, uint32_t(0x0000FF));
}

void TestRelayConfig::patternReply_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("macro1"); // -1: the reply is dropped
    // The rows cover the three ways a reply is dropped (another radio, another group, a body under
    // 18 bytes) and show that bytes past 18 are ignored.
    QTest::newRow("another radio") << patterns(2, 1, 0x0001) << -1;
    QTest::newRow("another group") << patterns(1, 2, 0x0001) << -1;
    QTest::newRow("17 bytes") << patterns(1, 1, 0x0001).left(17) << -1;
    QTest::newRow("19 bytes") << patterns(1, 1, 0x0003) + hex("FF") << 0x0003;
    QTest::newRow("relay 1") << patterns(1, 1, 0x0001) << 0x0001;
    QTest::newRow("relay 16") << patterns(1, 1, 0x8000) << 0x8000;
    // Only bytes 16 and 17 are set, so macro 1 reads 0, yet the reply is accepted and still logs a
    // line.
    QTest::newRow("macro 8 alone") << hex("0101") + QByteArray(14, '\0') + hex("1234") << 0;
}

void TestRelayConfig::patternReply()
{
    QFETCH(QByteArray, data);
    QFETCH(int, macro1);
    RelayFixture f;
    // The fixture starts on radio 1, group 1, macro 1, so an accepted reply shows in the buttons
    // at once.
    f.reply(CmdRelayPatternsData, data);
    QCOMPARE(f.model->RxMemo.count(), macro1 < 0 ? 0 : 1);
    QCOMPARE(f.model->relayMask(1, 1, 1), uint16_t(std::max(macro1, 0)));
    QCOMPARE(f.shownMask(), uint16_t(std::max(macro1, 0)));
    // Macro 8 is read from offset 16 of the same body; for dropped rows it stays 0 because their
    // bytes 16 and 17 are zero or absent.
    QCOMPARE(
        f.model->relayMask(1, 1, 8), uint16_t(data.size() >= 18 ? ReadHighFirst(data, 16) : 0));
    // A reply for radio 1 never fills radio 2's table.
    QCOMPARE(f.model->relayMask(2, 1, 1), uint16_t(0));
}

void TestRelayConfig::patternMemoNamesTheGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("line");
    // Each group gets its own memo wording; segment groups count from 15, so group 22 is segment
    // 22 - 14 = 8.
    QTest::newRow("40") << 5 << "Data rcvd for 40 for Radio 2";
    QTest::newRow("RX Ant") << 13 << "Data rcvd for RX antennas for Radio 2";
    QTest::newRow("Presets") << 14 << "Preset data rcvd for Radio 2";
    QTest::newRow("Segment 8") << 22 << "Segment #8 rcvd for Radio 2";
}

void TestRelayConfig::patternMemoNamesTheGroup()
{
    QFETCH(int, group);
    QFETCH(QString, line);
    RelayFixture f;
    // lbRadioClick(1) selects radio 2 and lbBandsClick(group - 1) selects the 1-based group, so
    // the request body is 2 followed by that group.
    f.model->lbRadioClick(1);
    f.sender.sent.clear();
    f.model->lbBandsClick(group - 1);
    QCOMPARE(
        f.sentWith(CmdRequestRelayPatterns).value(0).Data, QByteArray() + char(2) + char(group));

    f.reply(CmdRelayPatternsData, patterns(2, group, 0x0101));
    QCOMPARE(f.model->RxMemo.lines(), QStringList({ line }));
    QCOMPARE(f.model->relayMask(2, group, 1), uint16_t(0x0101));
    QCOMPARE(f.shownMask(), uint16_t(0x0101));
}

void TestRelayConfig::switchedOnIsYellowUntilRedrawn()
{
    RelayFixture f;
    // A tap toggles relay 5 in the selected macro's mask, bit 4 = 0x0010, and draws it as just
    // switched on until the next redraw.
    f.tap(5);
    QCOMPARE(f.model->RelayLooks[5], RelayLook::JustSwitchedOn);
    QCOMPARE(f.model->relayMask(1, 1, 1), uint16_t(0x0010));
    // Moving to macro 2 and back redraws from the masks, which turns the just-switched look into
    // plain On.
    f.model->lbMacrosClick(1);
    QCOMPARE(f.model->RelayLooks[5], RelayLook::Off);
    f.model->lbMacrosClick(0);
    QCOMPARE(f.model->RelayLooks[5], RelayLook::On);
    // A second tap clears the bit at once; toggles stay local and nothing is sent until Save.
    f.tap(5);
    QCOMPARE(f.model->RelayLooks[5], RelayLook::Off);
    QCOMPARE(f.model->relayMask(1, 1, 1), uint16_t(0));
    QCOMPARE(f.sender.sent.size(), 2); // only the two requests of creation
}

void TestRelayConfig::holdRenamesTheRelay_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("caption");
    QTest::newRow("OK") << int(mrOk) << "Tuner";
    QTest::newRow("cancelled") << int(mrCancel) << "Relay 13";
}

void TestRelayConfig::holdRenamesTheRelay()
{
    QFETCH(int, answer);
    QFETCH(QString, caption);
    RelayFixture f;
    // The fake dialog answers the one name prompt with the row's result and the text Tuner.
    f.dialogs.nameAnswers = { { answer, "Tuner" } };
    f.model->btnRelayMouseDown();
    // Holding for HoldCountdown::Armed ticks between press and click turns the click into a rename
    // prompt instead of a toggle, so the mask stays 0.
    f.ticks(HoldCountdown::Armed);
    f.model->btnRelayClick(13);
    QCOMPARE(
        f.dialogs.namePrompts, (QList<QPair<QString, QString>> { { "Relay 13", "Relay 13" } }));
    QCOMPARE(f.model->RelayNames[13], caption);
    QCOMPARE(f.model->relayMask(1, 1, 1), uint16_t(0));
    // A confirmed name goes straight into unit 1's section; a cancelled one leaves both caption
    // and file untouched, so the default none comes back.
    QCOMPARE(IniFile(f.settings.path()).ReadString("Relay Driver-1", "Relay-13", "none"),
        answer == mrOk ? QString("Tuner") : QString("none"));

    // One tick short of the hold is a toggle of that button's own relay.
    f.model->btnRelayMouseDown();
    f.ticks(HoldCountdown::Armed - 1);
    f.model->btnRelayClick(12);
    // Relay 12 is bit 11, 0x0800, and namePrompts still holds only the first prompt.
    QCOMPARE(f.model->relayMask(1, 1, 1), uint16_t(0x0800));
    QCOMPARE(f.dialogs.namePrompts.size(), 1);
}

void TestRelayConfig::unitStaysWithinOneToFive()
{
    // Unit 5's section names relay 2 only; every other relay falls back to Relay N.
    RelayFixture f(true, "[Relay Driver-5]\nRelay-2=Preamp\n");
    // A step down from unit 1 and six steps up stop at the ends 1 and 5, and unit 5 is captioned
    // RX instead of a number.
    f.model->udAddrClick(TStep::Down);
    QCOMPARE(f.model->SelUnit, 1);
    for (int i = 0; i < 6; ++i)
        f.model->udAddrClick(TStep::Up);
    QCOMPARE(f.model->SelUnit, 5);
    QCOMPARE(f.model->UnitCaption(), QString("RX"));
    QCOMPARE(f.model->RelayNames[2], QString("Preamp"));
    QCOMPARE(f.model->RelayNames[3], QString("Relay 3"));

    f.sender.sent.clear();
    // Unit 5 is addressed as 0x35, and a tick sends the keep-alive there.
    f.ticks(1);
    QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0x35, CmdKeepAlive, hex("00"), NoReply } }));
    // An ack from unit 1's address is ignored while unit 5 is chosen; the one from 0x35 sets lamp
    // state 3 and asks that unit for radio 1, group 1.
    f.reply(CmdRelayAck, {}, 0x31);
    QCOMPARE(f.model->LedState, 0);
    f.reply(CmdRelayAck, {}, 0x35);
    QCOMPARE(f.model->LedState, 3);
    QCOMPARE(f.sender.sent.last(), DeviceCommand({ 0x35, CmdRequestRelayPatterns, hex("0101") }));

    // A rename made while unit 5 is chosen is written to the Relay Driver-5 section.
    f.dialogs.nameAnswers = { { mrOk, "Beverage" } };
    f.model->btnRelayMouseDown();
    f.ticks(HoldCountdown::Armed);
    f.model->btnRelayClick(4);
    QCOMPARE(IniFile(f.settings.path()).ReadString("Relay Driver-5", "Relay-4", {}),
        QString("Beverage"));
}

void TestRelayConfig::directModeEditsTheStationMasks()
{
    // The Direct-mode masks come from the RadioN AntRelaysM keys; 70000 does not fit 16 bits and
    // is kept as 70000 & 0xFFFF = 4464.
    RelayFixture f(false, "[Radio2]\nAntRelays3=5\n[Radio4]\nAntRelays8=70000\n");
    // In Direct mode the unit stays 1 even after an up-step and FormShow.
    f.model->udAddrClick(TStep::Up);
    f.model->FormShow();
    QCOMPARE(f.model->SelUnit, 1);
    QCOMPARE(f.model->relayMask(4, 1, 8), uint16_t(70000 & 0xFFFF));
    // Radio index 1 and macro index 2 select radio 2, antenna 3, whose stored 5 lights relays 1
    // and 3.
    f.model->lbRadioClick(1);
    f.model->lbMacrosClick(2);
    QCOMPARE(f.shownMask(), uint16_t(0x0005));
    // Relay 16 adds bit 15, giving 0x8005; Reload in Direct mode neither sends anything nor undoes
    // the toggle, and the tick sends only the keep-alive.
    f.tap(16);
    f.model->btnReloadClick();
    f.ticks(1);
    QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0x31, CmdKeepAlive, hex("00"), NoReply } }));

    // Save copies the edited mask into the station and writes the masks of every radio and antenna
    // to the file, not only the changed one; 4464 is written back for radio 4.
    f.model->btnSaveClick();
    QCOMPARE(f.station.AntRelays[2][3], uint16_t(0x8005));
    QCOMPARE(f.model->RxMemo.lines(), QStringList({ "Relay configuration saved" }));
    const IniFile ini(f.settings.path());
    for (int radio = 1; radio <= RadioCount; ++radio) {
        for (int antenna = 1; antenna <= AntennaCount; ++antenna) {
            const QString section = QString("Radio%1").arg(radio);
            const QString key = QString("AntRelays%1").arg(antenna);
            // -1 reads only from a missing key: a mask is never negative.
            QCOMPARE(ini.ReadInteger(section, key, -1), int(f.station.AntRelays[radio][antenna]));
        }
    }
    QCOMPARE(ini.ReadInteger("Radio2", "AntRelays3", 0), 0x8005);
}

void TestRelayConfig::directModeSaveFailureIsNotReportedAsSaved()
{
    RelayFixture f(false);
    // The path points into a folder that does not exist, so the settings write fails.
    f.station.IniFileName = f.settings.folder() + "/missing/settings.ini";
    f.model->FormShow();
    f.tap(1);
    f.model->btnSaveClick();
    // The failure shows as one error dialog, and the memo gets no saved line.
    QCOMPARE(f.dialogs.errors.size(), 1);
    QCOMPARE(f.model->RxMemo.count(), 0);
}

void TestRelayConfig::lamp_data()
{
    QTest::addColumn<bool>("saveFirst");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("lamp");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<QString>("memo");
    // Columns: whether Save ran first (leaving lamp state 2), the reply's command, body and
    // source, the expected LedState, whether a pattern request follows, and the memo line.
    QTest::newRow("$A1 when red") << false << 0xA1 << QByteArray() << 0x31 << 3 << false
                                  << "Defaults loaded";
    QTest::newRow("$A7 when red") << false << 0xA7 << QByteArray() << 0x31 << 3 << true
                                  << "Config updated";
    QTest::newRow("$A7 when cyan")
        << true << 0xA7 << QByteArray() << 0x31 << 3 << true << "Config updated";
    QTest::newRow("$9B") << false << 0x9B << QByteArray() << 0x31 << 3 << true << "";
    // $87 counts only with body 0F; any other body, or none, is ignored.
    QTest::newRow("$87 for $0F") << false << 0x87 << hex("0F") << 0x31 << 3 << true << "";
    QTest::newRow("$87 for $0E") << false << 0x87 << hex("0E") << 0x31 << 0 << false << "";
    QTest::newRow("$87 without data") << false << 0x87 << QByteArray() << 0x31 << 0 << false << "";
    // Replies from unit 2's address change nothing while unit 1 is chosen, so the lamp keeps its
    // earlier state, 0 or 2.
    QTest::newRow("$9B from unit 2") << false << 0x9B << QByteArray() << 0x32 << 0 << false << "";
    QTest::newRow("$A7 while cyan from unit 2")
        << true << 0xA7 << QByteArray() << 0x32 << 2 << false << "";
}

void TestRelayConfig::lamp()
{
    QFETCH(bool, saveFirst);
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(int, source);
    QFETCH(int, lamp);
    QFETCH(bool, requested);
    QFETCH(QString, memo);
    RelayFixture f;
    f.model->FormShow();
    if (saveFirst) {
        // Save sends the patterns and moves the lamp to state 2.
        f.model->btnSaveClick();
        QCOMPARE(f.model->LedColor, uint32_t(0xFFFF00));
        QCOMPARE(f.sender.sent.last().Cmd, CmdRelayPatterns);
    }
    f.sender.sent.clear();
    f.reply(uint8_t(cmd), data, uint8_t(source));
    QCOMPARE(f.model->LedState, lamp);
    // Indexed by LedState, each state has one fixed LedColor.
    const std::array<uint32_t, 4> colours { 0x0000FF, 0x00FFFF, 0xFFFF00, 0x00FF00 };
    QCOMPARE(f.model->LedColor, colours[std::size_t(lamp)]);
    QCOMPARE(f.sender.sent,
        requested ? QList<DeviceCommand>({ { 0x31, CmdRequestRelayPatterns, hex("0101") } })
                  : QList<DeviceCommand>());
    QCOMPARE(f.model->RxMemo.lines(), memo.isEmpty() ? QStringList() : QStringList({ memo }));
}

void TestRelayConfig::lampTurnsRedWhileKeepAliveGoesOn()
{
    RelayFixture f;
    f.model->FormShow();
    // The ack from unit 1 sets lamp state 3, and clearing the record afterwards leaves only the
    // traffic of the ticks.
    f.reply(CmdRelayAck);
    f.sender.sent.clear();
    // The lamp holds state 3 through exactly RelayLampTimeout ticks and drops to 0 on the next
    // one.
    f.ticks(RelayLampTimeout);
    QCOMPARE(f.model->LedState, 3);
    f.ticks(1);
    QCOMPARE(f.model->LedState, 0);
    // Keep-alives go on after the lamp drops, and all 25 recorded commands are keep-alives, so the
    // drop itself sends nothing.
    f.ticks(299);
    QCOMPARE(f.model->LedState, 0);
    // Ticks 1, 25, 49, ... of 600.
    const QList<DeviceCommand> keepAlives = f.sentWith(CmdKeepAlive);
    QCOMPARE(keepAlives.size(), 25);
    QCOMPARE(keepAlives.first(), DeviceCommand({ 0x31, CmdKeepAlive, hex("00") }));
    QCOMPARE(f.sender.sent.size(), 25);
}

void TestRelayConfig::resetAll_data()
{
    QTest::addColumn<bool>("macroMode");
    QTest::addColumn<int>("answer");
    QTest::newRow("Macro, No") << true << int(mrNo);
    QTest::newRow("Direct, No") << false << int(mrNo);
    QTest::newRow("Macro, Yes") << true << int(mrYes);
    QTest::newRow("Direct, Yes") << false << int(mrYes);
}

void TestRelayConfig::resetAll()
{
    QFETCH(bool, macroMode);
    QFETCH(int, answer);
    // The station mask and the fetched pattern both hold 3 for radio 1, so a reset shows in either
    // table.
    RelayFixture f(macroMode, "[Radio1]\nAntRelays1=3\n");
    f.station.AntRelays[1][1] = 3;
    f.model->FormShow();
    f.reply(CmdRelayPatternsData, patterns(1, 1, 0x0003));
    f.model->RxMemo.clear();
    f.sender.sent.clear();
    const QByteArray before = f.settings.read();
    f.dialogs.askAnswers = { answer };

    f.model->btnResetAllClick();

    QCOMPARE(f.dialogs.questions,
        (QList<QPair<QString, QString>> { { "This will reset all relay data", "Proceed?" } }));
    // Neither answer, in either mode, writes the settings file.
    QCOMPARE(f.settings.read(), before);
    const bool reset = answer == mrYes;
    // Yes in Macro mode sends only the load-defaults command and keeps the local tables at 3; Yes
    // in Direct mode sends nothing but clears the station mask in memory and the shown buttons.
    QCOMPARE(f.sender.sent,
        reset && macroMode ? QList<DeviceCommand>({ { 0x31, CmdLoadDefaults, {} } })
                           : QList<DeviceCommand>());
    QCOMPARE(f.model->RxMemo.lines(),
        !reset          ? QStringList()
            : macroMode ? QStringList({ "Loading defaults....." })
                        : QStringList({ "Defaults loaded" }));
    const bool cleared = reset && !macroMode;
    QCOMPARE(f.station.AntRelays[1][1], uint16_t(cleared ? 0 : 3));
    QCOMPARE(f.model->relayMask(1, 1, 1), uint16_t(cleared ? 0 : 3));
    QCOMPARE(f.shownMask(), uint16_t(cleared ? 0 : 3));
}

void TestRelayConfig::segmentLimitsReadOnceAfterStartOrUnitChange()
{
    RelayFixture f;
    f.sender.sent.clear();
    // Index 14 is group 15, the first segment group: the first visit asks for segment limits with
    // an empty body before the pattern request.
    f.model->lbBandsClick(14);
    QCOMPARE(f.sender.sent,
        QList<DeviceCommand>({ { 0x31, CmdRequestSegmentLimits, {} },
            { 0x31, CmdRequestRelayPatterns, hex("010F") } }));
    // Each limits body is group, lower, upper: 0x10 is segment 2 with 100 and 150, 0x11 is segment
    // 3 with 200 and 250.
    f.reply(CmdSegmentLimitsData, hex("1000640096"));
    f.reply(CmdSegmentLimitsData, hex("1100C800FA"));
    f.sender.sent.clear();
    // Index 16 is segment 3: no second limits request, and the boxes show the stored 200 and 250.
    f.model->lbBandsClick(16);
    QCOMPARE(f.sentWith(CmdRequestSegmentLimits).size(), 0);
    QCOMPARE(f.model->LowerText, QString("200"));
    QCOMPARE(f.model->UpperText, QString("250"));

    // After a unit change the next segment group asks the new unit, at 0x32, for limits again.
    f.model->udAddrClick(TStep::Up);
    f.sender.sent.clear();
    f.model->lbBandsClick(14);
    QCOMPARE(f.sentWith(CmdRequestSegmentLimits),
        QList<DeviceCommand>({ { 0x32, CmdRequestSegmentLimits, {} } }));
    QCOMPARE(f.model->LowerText, QString("200")); // until the new unit answers
}

void TestRelayConfig::segmentReply_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("segment"); // 0: ignored
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // The segment is group - 14, so 0x10 is segment 2, and 0x0DAC, 0x0E74 are 3500 and 3700;
    // groups 14 and 23 fall outside 15 to 22 and a 4-byte body is too short, so those rows are
    // ignored.
    QTest::newRow("segment 2: 3500 to 3700") << hex("100DAC0E74") << 2 << 3500 << 3700;
    QTest::newRow("segment 1 while 3 is shown") << hex("0F01020304") << 1 << 0x0102 << 0x0304;
    QTest::newRow("segment 8") << hex("16FFFF0000") << 8 << 65535 << 0;
    QTest::newRow("4 bytes") << hex("100DAC0E") << 0 << 0 << 0;
    QTest::newRow("group 14") << hex("0E0DAC0E74") << 0 << 0 << 0;
    QTest::newRow("group 23") << hex("170DAC0E74") << 0 << 0 << 0;
}

void TestRelayConfig::segmentReply()
{
    QFETCH(QByteArray, data);
    QFETCH(int, segment);
    QFETCH(int, lower);
    QFETCH(int, upper);
    RelayFixture f;
    f.model->lbBandsClick(16); // Segment 3
    // Typed text and stored limits for segment 3 reveal whether a reply redraws the boxes.
    f.model->LowerText = "typed";
    f.model->LowerLimits[3] = 7000;
    f.model->UpperLimits[3] = 7300;

    f.reply(CmdSegmentLimitsData, data);

    // SegmentsLoaded is set only by an accepted reply.
    QCOMPARE(f.model->SegmentsLoaded, segment > 0);
    if (segment == 0) {
        QCOMPARE(f.model->RxMemo.count(), 0);
        QCOMPARE(f.model->LowerText, QString("typed"));
        return;
    }
    QCOMPARE(f.model->RxMemo.lines(),
        QStringList({ QString("Segment #%1 limits received").arg(segment) }));
    QCOMPARE(int(f.model->LowerLimits[segment]), lower);
    QCOMPARE(int(f.model->UpperLimits[segment]), upper);
    // An accepted reply for any segment redraws the boxes from the shown segment 3's stored
    // limits, replacing the typed text with 7000 and 7300.
    QCOMPARE(f.model->LowerText, QString("7000"));
    QCOMPARE(f.model->UpperText, QString("7300"));
}

void TestRelayConfig::segmentStoredRepliesReadAgain()
{
    RelayFixture f;
    f.sender.sent.clear();
    // The stored notice from unit 2 is ignored; from unit 1 it logs a line and asks for the limits
    // again.
    f.reply(CmdSegmentLimitsStored, {}, 0x32);
    QVERIFY(f.sender.sent.isEmpty());
    f.reply(CmdSegmentLimitsStored);
    QCOMPARE(f.model->RxMemo.lines(), QStringList({ "Segment data updated" }));
    QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0x31, CmdRequestSegmentLimits, {} } }));
}

void TestRelayConfig::limitEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // -1: refused
    QTest::newRow("3500") << "3500" << 3500;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("65535") << "65535" << 65535;
    QTest::newRow("letters") << "abc" << -1;
    // Only whole numbers from 0 to 65535 are accepted; 65536, 70000, negatives, letters and empty
    // text are refused.
    QTest::newRow("70000") << "70000" << -1;
    QTest::newRow("65536") << "65536" << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestRelayConfig::limitEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    RelayFixture f;
    f.model->lbBandsClick(15); // Segment 2
    f.reply(CmdSegmentLimitsData, hex("1000640096"));
    // Both prompts, lower then upper, get the same typed text.
    f.dialogs.nameAnswers = { { mrOk, typed }, { mrOk, typed } };

    f.model->edLowerClick();
    f.model->edUpperClick();

    // The prompt's default is the box's current text, here segment 2's lower limit 100 from the
    // reply.
    QCOMPARE(f.dialogs.namePrompts.first(), qMakePair(QString("100"), QString()));
    // The boxes keep what was typed even when it is refused; only the stored limits stay at 100
    // and 150.
    QCOMPARE(f.model->LowerText, typed);
    QCOMPARE(f.model->UpperText, typed);
    const bool refused = stored < 0;
    QCOMPARE(f.dialogs.errors,
        refused ? QStringList({ "Invalid lower limit", "Invalid upper limit" }) : QStringList());
    QCOMPARE(int(f.model->LowerLimits[2]), refused ? 100 : stored);
    QCOMPARE(int(f.model->UpperLimits[2]), refused ? 150 : stored);

    f.dialogs.errors.clear();
    f.sender.sent.clear();
    // Save checks the lower box first and stops at its error, so a refused pair reports only the
    // lower limit.
    f.model->btnSaveSegClick();
    if (refused) {
        QCOMPARE(f.dialogs.errors, QStringList({ "Invalid Lower Limit" }));
        QVERIFY(f.sender.sent.isEmpty());
    } else {
        // The expected body is the group, 16 for segment 2, then lower and upper, each high byte
        // first.
        QByteArray data(1, char(16));
        AppendHighFirst(data, uint16_t(stored));
        AppendHighFirst(data, uint16_t(stored));
        QCOMPARE(f.sender.sent, QList<DeviceCommand>({ { 0x31, CmdSegmentLimits, data } }));
    }
}

void TestRelayConfig::segmentSaveSendsBothAsTheyAre()
{
    RelayFixture f;
    f.model->lbBandsClick(21); // Segment 8
    // A lower limit above the upper one is sent as is; only text that is not a number stops Save.
    f.model->LowerText = "7300";
    f.model->UpperText = "abc";
    f.sender.sent.clear();
    f.model->btnSaveSegClick();
    QCOMPARE(f.dialogs.errors, QStringList({ "Invalid Upper Limit" }));
    f.model->UpperText = "7000";
    f.model->btnSaveSegClick();
    // 0x16 is group 22, 0x1C84 is 7300 and 0x1B58 is 7000.
    QCOMPARE(
        f.sender.sent, QList<DeviceCommand>({ { 0x31, CmdSegmentLimits, hex("161C841B58") } }));
    // Save sends the boxes without copying them into LowerLimits.
    QCOMPARE(f.model->LowerLimits[8], uint16_t(0));

    // In Direct mode neither segment button sends anything.
    RelayFixture direct(false);
    direct.model->LowerText = direct.model->UpperText = "1";
    direct.model->btnSaveSegClick();
    direct.model->btnLoadSegClick();
    QVERIFY(direct.sender.sent.isEmpty());
}

void TestRelayConfig::memoKeepsTheNewestLines()
{
    RelayFixture f;
    // Each stored notice adds one memo line, and past ReplyLog::DefaultCapacity the count stops
    // growing.
    for (int i = 0; i < ReplyLog::DefaultCapacity + 10; ++i)
        f.reply(CmdRelayPatternsStored);
    QCOMPARE(f.model->RxMemo.count(), ReplyLog::DefaultCapacity);
}

void TestRelayConfig::choicesOutsideTheTablesChangeNothing()
{
    RelayFixture f;
    // Valid picks first: radio 3, group 5 and macro 7, since list indexes are 0-based.
    f.model->lbRadioClick(2);
    f.model->lbBandsClick(4);
    f.model->lbMacrosClick(6);
    f.sender.sent.clear();
    // -1, 22 and 100 lie outside every list, and relays 0 and 17 outside 1 to 16; each is ignored,
    // keeps the selection and sends nothing.
    for (const int index : { -1, 22, 100 }) {
        f.model->lbRadioClick(index);
        f.model->lbBandsClick(index);
        f.model->lbMacrosClick(index);
    }
    for (const int relay : { 0, 17 })
        f.tap(relay);
    QCOMPARE(f.model->SelRadio, 3);
    QCOMPARE(f.model->SelGroup, 5);
    QCOMPARE(f.model->SelMacro, 7);
    QCOMPARE(f.model->relayMask(3, 5, 7), uint16_t(0));
    QVERIFY(f.sender.sent.isEmpty());
}

QTEST_GUILESS_MAIN(TestRelayConfig)
#include "tst_relayconfig.moc"
