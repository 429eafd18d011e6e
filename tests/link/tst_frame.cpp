/*
 * Checks the text framing of the link with table-driven Qt tests. BuildFrame turns a DeviceCommand
 * into "[R<first>T<second>H<data hex>]\r", and DecodeFrame reads a received line into a packet
 * with Cmd, Dest, Source, Chan and Data, or returns nothing. LineAssembler takes raw byte
 * deliveries of any size and hands back complete lines one at a time through takeLine, so each
 * test drains it after every delivery.
 */
#include "link/frame.h"
#include "link/lineassembler.h"

#include <QTest>

// Registers DeviceCommand with Qt's meta-type system so it can be a column in the data tables.
Q_DECLARE_METATYPE(DeviceCommand)

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void buildFrame_data();
    void buildFrame();
    void decodeFrame_data();
    void decodeFrame();
    void malformedLinesDecodeToNothing_data();
    void malformedLinesDecodeToNothing();
    void linesFromDeliveries_data();
    void linesFromDeliveries();
    void longDeliveryKeepsEveryFrameInOrder();
};

// Builds raw bytes from ints. Each value is cast to char, so 0xFA keeps its bit pattern and a zero
// byte is stored instead of ending a literal.
static QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int value : values)
        data.append(static_cast<char>(value));
    return data;
}

void TestFrame::buildFrame_data()
{
    QTest::addColumn<DeviceCommand>("command");
    QTest::addColumn<QByteArray>("frame");
    // The fourth field, the reply code, never appears in the frame: "two bytes" carries C6 but its
    // frame shows only R11, T35 and the data.
    QTest::newRow("no data") << DeviceCommand { 0x21, 0x08, {}, NoReply }
                             << QByteArray("[R21T08H]\r");
    QTest::newRow("two bytes") << DeviceCommand { 0x11, 0x35, bytes({ 2, 4 }), 0xC6 }
                               << QByteArray("[R11T35H0204]\r");
    // The data byte 0xab comes out as "AB", so hex output is always upper case.
    QTest::newRow("upper case") << DeviceCommand { 0xFA, 0xEE, bytes({ 0xEE, 0xFA, 0xab }),
        NoReply } << QByteArray("[RFATEEHEEFAAB]\r");
}

void TestFrame::buildFrame()
{
    QFETCH(DeviceCommand, command);
    QFETCH(QByteArray, frame);
    QCOMPARE(BuildFrame(command), frame);
}

void TestFrame::decodeFrame_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("chan");
    QTest::addColumn<QByteArray>("data");
    // Fixed layout: the character at index 1 must be T, cmd at 2-3, R at 4, dest at 5-6, source at
    // 7-8, H at 9, chan at 10-11, M at 12, and data pairs from index 13.
    QTest::newRow("well formed") << QByteArray("[T13R0011H00M0105]") << 0x13 << 0 << 0x11 << 0
                                 << bytes({ 1, 5 });
    QTest::newRow("any first character")
        << QByteArray("XT13R0011H00M0105]") << 0x13 << 0 << 0x11 << 0 << bytes({ 1, 5 });
    QTest::newRow("all fields") << QByteArray("[TC6R1A2BH3CMFF00]") << 0xC6 << 0x1A << 0x2B << 0x3C
                                << bytes({ 0xFF, 0 });
    // The rows pin down the data pairs. A pair is read while its first character is a digit or A-F
    // and another character follows. That second character is read whatever it is, with anything
    // else counting as 0. So "012]" gives 01 20, "012" gives only 01, and "01ab05" stops after 01.
    QTest::newRow("odd digit before ]")
        << QByteArray("[T13R0011H00M012]") << 0x13 << 0 << 0x11 << 0 << bytes({ 1, 0x20 });
    QTest::newRow("odd digit, no closing")
        << QByteArray("[T13R0011H00M012") << 0x13 << 0 << 0x11 << 0 << bytes({ 1 });
    QTest::newRow("no data, 13 characters")
        << QByteArray("[T9BR0031H00M") << 0x9B << 0 << 0x31 << 0 << QByteArray();
    QTest::newRow("empty data") << QByteArray("[TA7R0031H00M]") << 0xA7 << 0 << 0x31 << 0
                                << QByteArray();
    // Header fields do not reject lower case; "c6" reads as 06 and "0a" as 00.
    QTest::newRow("lower case reads as 0")
        << QByteArray("[Tc6R0011H0aM01]") << 0x06 << 0 << 0x11 << 0 << bytes({ 1 });
    QTest::newRow("lower-case pair ends the data")
        << QByteArray("[T13R0011H00M01ab05]") << 0x13 << 0 << 0x11 << 0 << bytes({ 1 });
    QTest::newRow("second digit read whatever it is")
        << QByteArray("[T13R0011H00M1x2]") << 0x13 << 0 << 0x11 << 0 << bytes({ 0x10, 0x20 });
}

void TestFrame::decodeFrame()
{
    QFETCH(QByteArray, line);
    const auto packet = DecodeFrame(line);
    // DecodeFrame yields an empty result for a malformed line, so a well-formed row must produce a
    // packet.
    QVERIFY(packet);
    QTEST(int(packet->Cmd), "cmd");
    QTEST(int(packet->Dest), "dest");
    QTEST(int(packet->Source), "source");
    QTEST(int(packet->Chan), "chan");
    QTEST(packet->Data, "data");
}

void TestFrame::malformedLinesDecodeToNothing_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("second character not T") << QByteArray("[X13R0011H00M0105]");
    QTest::newRow("12 characters, no M") << QByteArray("[T13R0011H00");
    QTest::newRow("no R") << QByteArray("[T13X0011H00M01]");
    QTest::newRow("no H") << QByteArray("[T13R0011X00M01]");
    QTest::newRow("no M") << QByteArray("[T13R0011H00X01]");
    // A line too short to hold both source digits decodes to nothing rather than to a partial
    // packet.
    QTest::newRow("too short for source") << QByteArray("[T13R00");
    QTest::newRow("source without its last digit") << QByteArray("[T13R001");
    QTest::newRow("keep-alive answer with a blank") << QByteArray("[LINKOK] ");
}

void TestFrame::malformedLinesDecodeToNothing()
{
    QFETCH(QByteArray, line);
    QVERIFY(!DecodeFrame(line));
}

void TestFrame::linesFromDeliveries_data()
{
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<QList<QByteArray>>("lines");
    // CR ends a line. LF is dropped as a control byte, so CR LF yields no extra empty line.
    QTest::newRow("CR LF") << QList<QByteArray> { "[LINKOK]\r\n[T01R0000H00M03]\r\n" }
                           << QList<QByteArray> { "[LINKOK]", "[T01R0000H00M03]" };
    QTest::newRow("frame in three deliveries") << QList<QByteArray> { "[T13R00", "11H00M01",
        "05]\r" } << QList<QByteArray> { "[T13R0011H00M0105]" };
    QTest::newRow("no CR yet") << QList<QByteArray> { "[T13R0011H00M0105]" }
                               << QList<QByteArray> {};
    // These two rows fix the edges: 0x1E and 0x80 are dropped, while 0x1F and 0x7F are kept.
    QTest::newRow("control and high bytes dropped")
        << QList<QByteArray> { QByteArray("[T13\x01\x1e\x80\xffR0011H00M]\r") }
        << QList<QByteArray> { "[T13R0011H00M]" };
    QTest::newRow("$1F and $7F kept")
        << QList<QByteArray> { "\x1f\x7f\r" } << QList<QByteArray> { "\x1f\x7f" };
    // A bare CR still yields a line, the empty one.
    QTest::newRow("empty line") << QList<QByteArray> { "\r" } << QList<QByteArray> { "" };
    QTest::newRow("512 characters kept") << QList<QByteArray> { QByteArray(512, 'A') + "\r" }
                                         << QList<QByteArray> { QByteArray(512, 'A') };
    QTest::newRow("2,000 characters without CR, then a good frame")
        << QList<QByteArray> { QByteArray(1000, 'A'), QByteArray(1000, 'B') + "\r[T13R0011H00M]\r" }
        << QList<QByteArray> { "[T13R0011H00M]" };
    // Once a line passes 512 kept characters, everything up to its CR is discarded, including the
    // Z. The next line, "Y", comes through whole.
    QTest::newRow("513 characters dropped up to the CR")
        << QList<QByteArray> { QByteArray(513, 'A') + "Z\rY\r" } << QList<QByteArray> { "Y" };
    // The limit counts kept characters, over deliveries and around dropped bytes.
    QTest::newRow("512 kept characters in pieces")
        << QList<QByteArray> { QByteArray(300, 'A') + "\n", "\x01" + QByteArray(212, 'B') + "\r" }
        << QList<QByteArray> { QByteArray(300, 'A') + QByteArray(212, 'B') };
    QTest::newRow("513 kept characters in pieces") << QList<QByteArray> {
        QByteArray(300, 'A') + "\n", "\x01" + QByteArray(213, 'B') + "\rY\r"
    } << QList<QByteArray> { "Y" };
}

// Lines are taken after each delivery, as a reader would, so a frame split over three deliveries
// must come out once and whole.
void TestFrame::linesFromDeliveries()
{
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(QList<QByteArray>, lines);
    LineAssembler assembler;
    QList<QByteArray> taken;
    for (const QByteArray &delivery : deliveries) {
        assembler.append(delivery);
        while (const auto line = assembler.takeLine())
            taken.append(*line);
    }
    QCOMPARE(taken, lines);
}

void TestFrame::longDeliveryKeepsEveryFrameInOrder()
{
    QByteArray delivery;
    QList<QByteArray> frames;
    // Each frame is 16 characters plus CR. Adding frames until the delivery holds 600 bytes gives
    // 36 frames, numbered 00 to 23 in hex, and 612 bytes in all. That is more than the 512 line
    // limit, which applies per line and not per delivery.
    for (int i = 0; delivery.size() < 600; ++i) {
        frames.append(
            "[T13R0011H00M" + QByteArray::number(i, 16).toUpper().rightJustified(2, '0') + "]");
        delivery += frames.last() + "\r";
    }
    LineAssembler assembler;
    assembler.append(delivery);
    QList<QByteArray> taken;
    while (const auto line = assembler.takeLine())
        taken.append(*line);
    QCOMPARE(taken, frames);
}

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"
