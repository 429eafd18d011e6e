/*
 * Drives the switch configuration model without any window. A fixture wires the model to a
 * throwaway settings file, a station, a sender that records each outgoing command, and scripted
 * dialog answers. Tests feed device replies straight into HandlePacket, advance the model's timer
 * with tick(), and call its handlers. They then compare the recorded commands as hex strings, the
 * antenna table, the status lamp, the highlight and the reply memo. open() mirrors the setup menu:
 * it chooses the mode before the form shows and then drops whatever showing sent.
 */
#include "config/switchconfig.h"
#include "corefixture.h"
#include "fakedialogs.h"
#include "link/commands.h"
#include "link/frame.h"
#include "recordingsender.h"
#include "settingsfixture.h"
#include "station/station.h"
#include "station/stationsettings.h"

#include <QTest>

namespace {

// A command as "address cmd data..." in hexadecimal: "21 0B 01 01".
QString Describe(const DeviceCommand &command)
{
    QByteArray all;
    all.append(char(command.Address));
    all.append(char(command.Cmd));
    all.append(command.Data);
    // toHex(' ') puts a space between bytes, and toUpper gives "0B" rather than "0b", matching the
    // expected strings.
    return QString::fromLatin1(all.toHex(' ').toUpper());
}

struct SwitchFixture
{
    // The settings path is set on the station before any test loads or saves settings.
    SwitchFixture() { station.IniFileName = settings.path(); }

    // The default source 0x21 is the address of unit 1, the unit the model starts on.
    void reply(uint8_t cmd, const QByteArray &data, uint8_t source = 0x21)
    {
        model.HandlePacket(TNetPacket { cmd, 0, source, 0, data });
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            model.tick();
    }
    QStringList sent() const
    {
        QStringList all;
        for (const DeviceCommand &command : sender.sent)
            all.append(Describe(command));
        return all;
    }
    // Counts only keep-alives, so other commands sent in between do not disturb the cadence
    // checks.
    int keepAlives() const
    {
        return int(std::count_if(sender.sent.begin(), sender.sent.end(),
            [](const DeviceCommand &c) { return c.Cmd == CmdKeepAlive; }));
    }
    // A short press on an antenna button.
    void tap(int antenna)
    {
        model.btnAntennaMouseDown();
        model.btnAntennaClick(antenna);
    }
    // The window as the setup menu opens it: mode chosen, then shown, nothing sent yet.
    void open(TConfigMode mode)
    {
        model.SetConfigMode(mode);
        model.FormShow();
        // Showing the form sends its own requests, which are cleared so each test compares only
        // what follows.
        sender.sent.clear();
    }
    // Antennas of macros 1..8 of one radio and band as digits.
    QString macros(int radio, int band) const
    {
        QString digits;
        for (int m = 1; m <= MacroItemCount; ++m)
            digits += QString::number(model.AntennaTable[radio][band][m]);
        return digits;
    }
    // Macro 1 of radio 1 for each band, which is the table basic mode edits; the basic replies
    // expect twelve digits here.
    QString basicTable() const
    {
        QString digits;
        for (int b = 1; b <= BandCount; ++b)
            digits += QString::number(model.AntennaTable[1][b][1]);
        return digits;
    }

    SettingsFixture settings;
    Station station;
    RecordingSender sender;
    FakeDialogs dialogs;
    // Members are built in declaration order, so the model is constructed last, after the station,
    // sender and dialogs it is handed.
    SwitchConfig model { station, sender, dialogs };
};

} // namespace

class TestSwitchConfig : public QObject
{
    Q_OBJECT
private slots:
    void unitSteps_data()
    {
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("address");
        // One step down from unit 1 stays at 1 (0x21). Four ups reach unit 5, shown as RX at 0x25.
        // Six ups stop there, and two downs from 5 give 3 at 0x23.
        QTest::newRow("stops at 1") << 0 << 1 << "1" << 0x21;
        QTest::newRow("one up") << 1 << 0 << "2" << 0x22;
        QTest::newRow("RX is unit 5") << 4 << 0 << "RX" << 0x25;
        QTest::newRow("stops at 5") << 6 << 0 << "RX" << 0x25;
        QTest::newRow("back down") << 6 << 2 << "3" << 0x23;
    }
    void unitSteps()
    {
        QFETCH(int, ups);
        QFETCH(int, downs);
        QFETCH(QString, text);
        QFETCH(int, address);
        SwitchFixture f;
        // Before each step, a confirmed defaults request writes a memo line. The empty memo
        // afterwards shows that each unit change clears it.
        for (int i = 0; i < ups + downs; ++i) {
            f.dialogs.askAnswers = { mrYes };
            f.model.btnDefaultsClick();
            f.model.udUnitIdClick(i < ups ? TStep::Up : TStep::Down);
            QCOMPARE(f.model.RxMemo.count(), 0);
        }
        QCOMPARE(f.model.UnitText(), text);
        QCOMPARE(int(f.model.DeviceAddress()), address);
    }

    void keepAliveOnFirstTickAfterUnitChangeThenEvery25()
    {
        SwitchFixture f;
        f.ticks(5);
        f.sender.sent.clear();
        f.model.udUnitIdClick(TStep::Up);
        // The first tick after the change sends the keep-alive at once to the new address 0x22.
        f.ticks(1);
        QCOMPARE(f.sent(), QStringList({ "22 03 00" }));
        // The next keep-alive needs 25 ticks: none after 24, a second after the 25th.
        f.ticks(24);
        QCOMPARE(f.keepAlives(), 1);
        f.ticks(1);
        QCOMPARE(f.keepAlives(), 2);
    }

    void lampTurnsRedAfterItsTimeOut()
    {
        SwitchFixture f;
        f.open(cmBasic);
        // An ack turns the lamp to state 3.
        f.reply(CmdSwitchAck, {});
        QCOMPARE(f.model.LedState, 3);
        // The lamp holds state 3 through exactly LedTimeoutTicks ticks and drops to 0 on the next
        // one, where its colour is 0x0000FF.
        f.ticks(SwitchConfig::LedTimeoutTicks);
        QCOMPARE(f.model.LedState, 3);
        f.ticks(1);
        QCOMPARE(f.model.LedState, 0);
        QCOMPARE(f.model.LedColor(), uint32_t(0x0000FF));
    }

    void lampReadsOnlyOnTheStepFromRed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("greenBefore");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("led");
        QTest::addColumn<QStringList>("sent");
        const QStringList none;
        // A reply that lifts the lamp from 0 to 3 also asks for the shown settings: "21 0A" in
        // basic mode, or "21 0B 01 01" for radio 1, band 1 in advanced mode.
        QTest::newRow("$52 basic") << int(cmBasic) << false << 0x52 << QByteArray() << 0x21 << 3
                                   << QStringList { "21 0A" };
        QTest::newRow("$52 advanced") << int(cmAdvanced) << false << 0x52 << QByteArray() << 0x21
                                      << 3 << QStringList { "21 0B 01 01" };
        // With the lamp already at 3 from an ack, the same reply reads nothing again.
        QTest::newRow("$52 while green")
            << int(cmBasic) << true << 0x52 << QByteArray() << 0x21 << 3 << none;
        QTest::newRow("$A1 reads nothing")
            << int(cmBasic) << false << 0xA1 << QByteArray() << 0x21 << 3 << none;
        QTest::newRow("$82") << int(cmBasic) << false << 0x82 << QByteArray() << 0x21 << 3
                             << QStringList { "21 0A" };
        // $87 counts only with data byte $0C; $0E or no data at all leave the lamp at 0 and send
        // nothing.
        QTest::newRow("$87 of $0C") << int(cmBasic) << false << 0x87 << QByteArray("\x0C") << 0x21
                                    << 3 << QStringList { "21 0A" };
        QTest::newRow("$87 of $0E")
            << int(cmBasic) << false << 0x87 << QByteArray("\x0E") << 0x21 << 0 << none;
        QTest::newRow("$87 without data")
            << int(cmBasic) << false << 0x87 << QByteArray() << 0x21 << 0 << none;
        // A reply from 0x22 is not from the fixture's unit 1 and changes nothing.
        QTest::newRow("another unit")
            << int(cmBasic) << false << 0x52 << QByteArray() << 0x22 << 0 << none;
        QTest::newRow("code below $52")
            << int(cmBasic) << false << 0x18 << QByteArray() << 0x21 << 0 << none;
    }
    void lampReadsOnlyOnTheStepFromRed()
    {
        QFETCH(int, mode);
        QFETCH(bool, greenBefore);
        QFETCH(int, cmd);
        QFETCH(QByteArray, data);
        QFETCH(int, source);
        QFETCH(int, led);
        QFETCH(QStringList, sent);
        SwitchFixture f;
        f.open(TConfigMode(mode));
        if (greenBefore) {
            f.reply(CmdSwitchAck, {});
            // The ack's own read is cleared, so only the reply under test is compared.
            f.sender.sent.clear();
        }
        f.reply(uint8_t(cmd), data, uint8_t(source));
        QCOMPARE(f.model.LedState, led);
        QCOMPARE(f.sent(), sent);
    }

    void basicReplies_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("led");
        QTest::addColumn<QStringList>("memo");
        // Eleven bytes are too short: the table stays zero, the lamp stays 0 and no memo line is
        // added.
        QTest::newRow("11 bytes") << 0xA2 << QByteArray("01234567801") << "000000000000" << 0
                                  << QStringList();
        QTest::newRow("read") << 0xA2 << QByteArray("012345678012") << "012345678012" << 3
                              << QStringList { "Basic configuration received" };
        // Only the first twelve bytes are used, so the trailing "XY" is dropped; a stored reply
        // says "updated" rather than "received".
        QTest::newRow("written, longer") << 0xA3 << QByteArray("876543210876XY") << "876543210876"
                                         << 3 << QStringList { "Basic configuration updated" };
        // This reply, ending in 9, still turns the lamp to 3 but leaves the table at zeros and
        // adds no memo line.
        QTest::newRow("a 9 at the end")
            << 0xA2 << QByteArray("012345678019") << "000000000000" << 3 << QStringList();
    }
    void basicReplies()
    {
        QFETCH(int, cmd);
        QFETCH(QByteArray, data);
        QFETCH(QString, table);
        QFETCH(int, led);
        QFETCH(QStringList, memo);
        SwitchFixture f;
        f.open(cmBasic);
        f.reply(uint8_t(cmd), data);
        QCOMPARE(f.basicTable(), table);
        QCOMPARE(f.model.LedState, led);
        QCOMPARE(f.model.RxMemo.lines(), memo);
        // After the reply, the highlight shows band 1's antenna; for the "read" row that is the
        // first digit, 0.
        QCOMPARE(f.model.HighlightedAntenna, f.model.AntennaTable[1][1][1]);
    }

    void advancedReplies_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("macros");
        QTest::addColumn<QStringList>("memo");
        QTest::addColumn<int>("highlighted");
        // Data is two bytes, radio then band, followed by eight ASCII antenna digits. Radio 3,
        // band 7 is stored there, but since it is not the shown entry, no memo line is added and
        // the highlight stays at 2.
        QTest::newRow("another radio and band")
            << Bytes("0307") + "12345678" << 3 << 7 << "12345678" << QStringList() << 2;
        // "9" and "X" both become 0, giving "30045678". The highlight moves to macro 1's antenna,
        // 3, and band 1 is named 160.
        QTest::newRow("the shown one, bad digits as none")
            << Bytes("0101") + "39X45678" << 1 << 1 << "30045678"
            << QStringList { "Data received for 160 on Radio 1" } << 3;
        // Radio 5 changes nothing shown, so radio 1, band 1 keeps the tapped 2.
        QTest::newRow("radio 5") << Bytes("0501") + "12345678" << 1 << 1 << "20000000"
                                 << QStringList() << 2;
        // Two header bytes and only seven digits are ignored.
        QTest::newRow("9 bytes") << Bytes("0101") + "1234567" << 1 << 1 << "20000000"
                                 << QStringList() << 2;
    }
    void advancedReplies()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, radio);
        QFETCH(int, band);
        QFETCH(QString, macros);
        QFETCH(QStringList, memo);
        QFETCH(int, highlighted);
        SwitchFixture f;
        f.open(cmAdvanced);
        // In advanced mode, the tap writes antenna 2 into macro 1 of radio 1, band 1, which is why
        // the ignored rows expect "20000000".
        f.tap(2);
        f.reply(CmdAdvancedEntryData, data);
        QCOMPARE(f.macros(radio, band), macros);
        QCOMPARE(f.model.RxMemo.lines(), memo);
        QCOMPARE(f.model.HighlightedAntenna, highlighted);
    }

    void advancedWrittenReplyNamesBandAndRadio()
    {
        SwitchFixture f;
        f.open(cmAdvanced);
        // List indexes are zero-based: index 1 is radio 2 and index 4 is band 5, the 40 band,
        // matching the reply's 02 05.
        f.model.lbRadioSelectionChange(1);
        f.model.lbBandsClick(4);
        f.reply(CmdAdvancedEntryStored, Bytes("0205") + "12000000");
        QCOMPARE(f.model.RxMemo.lines(), QStringList { "Configuration for 40 on Radio 2 updated" });
    }

    void tapsMoveAndClearTheHighlight()
    {
        SwitchFixture f;
        f.open(cmAdvanced);
        f.tap(3);
        QCOMPARE(f.model.HighlightedAntenna, 3);
        f.tap(5);
        QCOMPARE(f.model.HighlightedAntenna, 5);
        // Tapping the highlighted antenna again clears both the highlight and the table entry.
        // Edits stay local, so nothing is sent.
        f.tap(5);
        QCOMPARE(f.model.HighlightedAntenna, 0);
        QCOMPARE(f.macros(1, 1), "00000000");
        QVERIFY(f.sender.sent.isEmpty());
    }

    void basicModeUsesRadio1Macro1()
    {
        SwitchFixture f;
        f.open(cmBasic);
        // Radio and macro choices are ignored in basic mode. Band index 2 is band 3, so antenna 4
        // lands in AntennaTable[1][3][1].
        f.model.lbRadioSelectionChange(2);
        f.model.lbMacrosClick(4);
        f.model.lbBandsClick(2);
        f.tap(4);
        QCOMPARE(f.model.AntennaTable[1][3][1], 4);
        QCOMPARE(f.model.HighlightedAntenna, 4);
        f.model.btnSaveClick();
        // Command 09 carries twelve ASCII digits, one per band: 0x34 ('4') in third place is band
        // 3's antenna.
        QCOMPARE(f.sent(), QStringList { "21 09 30 30 34 30 30 30 30 30 30 30 30 30" });
    }

    void advancedSaveFrame()
    {
        SwitchFixture f;
        f.open(cmAdvanced);
        f.model.lbRadioSelectionChange(1);
        f.model.lbBandsClick(4);
        f.model.lbMacrosClick(0);
        f.tap(1);
        // Stepping down moves to the next macro, so the second tap goes into macro 2.
        f.model.udMacrosClick(TStep::Down);
        f.tap(2);
        f.sender.sent.clear();
        f.model.btnSaveClick();
        QCOMPARE(f.sender.sent.size(), 1);
        // Address 21, command 0C, then radio 2 and band 5, then the digits "12000000" of macros
        // 1..8.
        QCOMPARE(BuildFrame(f.sender.sent.first()), QByteArray("[R21T0CH02053132303030303030]\r"));
    }

    void advancedSaveNeedsRadioAndBand_data()
    {
        QTest::addColumn<int>("radioIndex");
        QTest::addColumn<int>("bandIndex");
        QTest::addColumn<QString>("error");
        // An index of -1 means nothing is selected in that list.
        QTest::newRow("no radio") << -1 << 0 << "No Radio Selected";
        QTest::newRow("no band") << 0 << -1 << "No Band Selected";
    }
    void advancedSaveNeedsRadioAndBand()
    {
        QFETCH(int, radioIndex);
        QFETCH(int, bandIndex);
        QFETCH(QString, error);
        SwitchFixture f;
        f.open(cmAdvanced);
        f.model.lbRadioSelectionChange(radioIndex);
        f.model.lbBandsClick(bandIndex);
        f.tap(1);
        f.sender.sent.clear();
        f.model.btnSaveClick();
        QCOMPARE(f.dialogs.errors, QStringList { error });
        QVERIFY(f.sender.sent.isEmpty());
        // A refused save reports one error, sends nothing and also drops the highlight.
        QCOMPARE(f.model.HighlightedAntenna, 0);
    }

    void stepsRunTheHandlersTwice_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<QStringList>("sent");
        // A single step down runs the change handler twice, so the request for radio 2, band 1 (or
        // radio 1, band 2) goes out twice. The lamp is then at 2.
        QTest::newRow("radio") << true << QStringList { "21 0B 02 01", "21 0B 02 01" };
        QTest::newRow("band") << false << QStringList { "21 0B 01 02", "21 0B 01 02" };
    }
    void stepsRunTheHandlersTwice()
    {
        QFETCH(bool, radio);
        QFETCH(QStringList, sent);
        SwitchFixture f;
        f.open(cmAdvanced);
        if (radio)
            f.model.udRadioClick(TStep::Down);
        else
            f.model.udBandsClick(TStep::Down);
        QCOMPARE(f.sent(), sent);
        QCOMPARE(f.model.LedState, 2);
    }

    void copyAndClear_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("radio1");
        QTest::addColumn<QString>("radio2");
        // With radio 2 selected, a confirmed copy makes radio 2 equal radio 1's "12345678", and a
        // clear zeroes only radio 2. In basic mode, copy changes nothing and clear zeroes radio 1.
        QTest::newRow("copy") << int(cmAdvanced) << true << int(mrYes) << "12345678"
                              << "12345678";
        QTest::newRow("copy, No") << int(cmAdvanced) << true << int(mrNo) << "12345678"
                                  << "87654321";
        QTest::newRow("clear") << int(cmAdvanced) << false << int(mrYes) << "12345678"
                               << "00000000";
        QTest::newRow("basic copy") << int(cmBasic) << true << int(mrYes) << "12345678"
                                    << "87654321";
        QTest::newRow("basic clear") << int(cmBasic) << false << int(mrYes) << "00000000"
                                     << "87654321";
    }
    void copyAndClear()
    {
        QFETCH(int, mode);
        QFETCH(bool, copy);
        QFETCH(int, answer);
        QFETCH(QString, radio1);
        QFETCH(QString, radio2);
        SwitchFixture f;
        f.open(cmAdvanced);
        // The tables are filled through advanced replies first; the window is then reopened in the
        // row's mode.
        f.reply(CmdAdvancedEntryData, Bytes("0101") + "12345678");
        f.reply(CmdAdvancedEntryData, Bytes("0201") + "87654321");
        f.open(TConfigMode(mode));
        if (mode == cmAdvanced)
            f.model.lbRadioSelectionChange(1);
        f.sender.sent.clear();
        f.dialogs.askAnswers = { answer };
        if (copy)
            f.model.btnCopyClick();
        else
            f.model.btnClearMacrosClick();
        QCOMPARE(f.macros(1, 1), radio1);
        QCOMPARE(f.macros(2, 1), radio2);
        // Every path asks "Proceed?", and neither copy nor clear sends anything to the unit.
        QCOMPARE(f.dialogs.questions.last().second, QString("Proceed?"));
        QVERIFY(f.sender.sent.isEmpty());
    }

    void defaultsAskFirst()
    {
        SwitchFixture f;
        f.open(cmBasic);
        f.dialogs.askAnswers = { mrNo, mrYes };
        // The first answer, No, cancels; the second press, answered Yes, sends command 08 and
        // writes the memo line.
        f.model.btnDefaultsClick();
        QVERIFY(f.sender.sent.isEmpty());
        f.model.btnDefaultsClick();
        QCOMPARE(f.sent(), QStringList { "21 08" });
        QCOMPARE(f.model.RxMemo.lines(), QStringList { "Setting defaults....." });
        QCOMPARE(f.dialogs.questions.first(),
            qMakePair(QString("This will set all antenna data to defaults"), QString("Proceed")));
    }

    void renameKeepsTheStationInStep()
    {
        SwitchFixture f;
        f.settings.write("[Main]\nCurrentSwitch=1\n[Switch-1]\nAntenna-3=Dipole\n");
        LoadSettings(f.station);
        f.open(cmBasic);
        QCOMPARE(f.model.AntennaCaptions[3], QString("Dipole"));
        f.model.btnAntennaMouseDown();
        // Ticking through the armed count between press and click turns the click into a rename
        // prompt instead of a selection.
        f.ticks(HoldCountdown::Armed);
        f.dialogs.nameAnswers = { { mrOk, "Beam" } };
        f.model.btnAntennaClick(3);
        QCOMPARE(f.dialogs.namePrompts.first(), qMakePair(QString("Antenna 3"), QString("Dipole")));
        QCOMPARE(f.model.AntennaCaptions[3], QString("Beam"));
        // A rename leaves no antenna highlighted.
        QCOMPARE(f.model.HighlightedAntenna, 0);
        // The macro editor's save in Direct mode writes the station's names of the switch.
        QString error;
        // The new name must have reached the station, not just the caption: the saved file has
        // Beam and no longer mentions Dipole.
        QVERIFY(SaveMacros(f.station, &error));
        QVERIFY(f.settings.read().contains("Antenna-3=Beam"));
        QVERIFY(!f.settings.read().contains("Dipole"));
    }

    void memoKeepsTheNewestLines()
    {
        SwitchFixture f;
        // Each defaults-loaded reply adds a memo line, and the count stops at the log's capacity.
        for (int i = 0; i < ReplyLog::DefaultCapacity + 10; ++i)
            f.reply(CmdDefaultsLoaded, {});
        QCOMPARE(f.model.RxMemo.count(), ReplyLog::DefaultCapacity);
    }
};

QTEST_GUILESS_MAIN(TestSwitchConfig)
#include "tst_switchconfig.moc"
