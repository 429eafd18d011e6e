// Settings files as real stations have them (damaged, in other encodings, edited by hand) go
// through a read, one written name and a save: what was read stays readable, every line not
// written keeps its bytes, and a file that could be read only in part is copied first.

#include "corefixture.h"
#include "settings/inifile.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

namespace {

// Holds letters beyond ASCII so each row shows which encoding the save used for the new name; in
// the Windows-1252 row only the Ω cannot be kept, and it reads back as "?" as that row's
// writtenReadsAs column says.
const QString WrittenName = QStringLiteral("Måns €Ω");
// Antenna buttons are tagged with their antenna's bit.
constexpr int Group2Antenna2 = Group2Tag + 0x02;

// Puts the caller's byte-order mark ahead of the encoded text; a default QStringEncoder writes no
// mark of its own, so each row's before and after bytes carry the one passed in.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding, const char *mark)
{
    QStringEncoder encoder(encoding);
    return QByteArray(mark) + QByteArray(encoder.encode(text));
}

QByteArray utf16LE(const QString &text)
{
    return utf16(text, QStringConverter::Utf16LE, "\xFF\xFE");
}

QByteArray utf16BE(const QString &text)
{
    return utf16(text, QStringConverter::Utf16BE, "\xFE\xFF");
}

// Path of the copy a save makes of a file it could read only in part: the settings path plus
// ".unreadable-" and a number, 1 for the first copy; copiesNeverReplaceEarlierCopies shows that a
// taken number is skipped.
QString copyPath(const SettingsFixture &fixture, int number)
{
    return fixture.path() + QStringLiteral(".unreadable-%1").arg(number);
}

// An unopenable or missing file gives an empty array, so comparing it with a non-empty before
// fails instead of stopping the test on the open.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingsFileKeep : public QObject
{
    Q_OBJECT
private slots:
    void saveKeepsWhatItDoesNotWrite_data();
    void saveKeepsWhatItDoesNotWrite();
    void copiesNeverReplaceEarlierCopies();
    void renameTellsTheOperatorOnce();
};

// Each row gives the bytes on disk, one key to read and the value it must give, the bytes expected
// after Radio4 in [Names] is written and saved, what Radio4 reads as on a fresh load, and whether
// the save first copies the file aside.
void TestSettingsFileKeep::saveKeepsWhatItDoesNotWrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("readSection");
    QTest::addColumn<QString>("readKey");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("writtenReadsAs");
    QTest::addColumn<bool>("copied");

    // The NUL makes the file readable only in part: the save drops it, copies the original bytes
    // aside, and adds Radio4 at the end of the existing [Names] section, ahead of [Comm].
    QTest::newRow("one NUL byte after [Main]")
        << QByteArrayLiteral("[Main]\0\nAppWidth=1024\n[Names]\nRadio1=Kenwood\n[Comm]\nUsbPort=/"
                             "dev/ttyUSB0\n")
        << "Comm"
        << "UsbPort"
        << "/dev/ttyUSB0"
        << QByteArray("[Main]\nAppWidth=1024\n[Names]\nRadio1=Kenwood\nRadio4=M\xC3\xA5ns "
                      "\xE2\x82\xAC\xCE\xA9\n[Comm]\nUsbPort=/dev/ttyUSB0\n")
        << WrittenName << true;
    // A leading run of NULs is dropped the same way, and the CRLF ends of the rest are kept, the
    // added Radio4 line included.
    QTest::newRow("4 KB of NUL bytes, then a valid file")
        << QByteArray(4096, '\0') + "[Main]\r\nAppWidth=800\r\n[Names]\r\nRadio2=Icom\r\n"
        << "Names"
        << "Radio2"
        << "Icom"
        << QByteArray("[Main]\r\nAppWidth=800\r\n[Names]\r\nRadio2=Icom\r\nRadio4=M\xC3\xA5ns "
                      "\xE2\x82\xAC\xCE\xA9\r\n")
        << WrittenName << true;
    // The whole file decoded, so no copy is made; the save stays UTF-16 LE with its mark and CRLF
    // ends.
    QTest::newRow("UTF-16 LE with byte-order mark")
        << utf16LE("[Main]\r\nAppWidth=1280\r\n[Names]\r\nRadio1=Kiøwa\r\n") << "Names"
        << "Radio1"
        << "Kiøwa"
        << utf16LE("[Main]\r\nAppWidth=1280\r\n[Names]\r\nRadio1=Kiøwa\r\nRadio4=" + WrittenName
               + "\r\n")
        << WrittenName << false;
    // With no [Names] section the save appends one after a blank line at the end, still big-endian
    // and with the file's LF ends.
    QTest::newRow("UTF-16 BE with byte-order mark")
        << utf16BE("[Switch-1]\nAntenna-1=Kiøwa\n") << "Switch-1"
        << "Antenna-1"
        << "Kiøwa"
        << utf16BE("[Switch-1]\nAntenna-1=Kiøwa\n\n[Names]\nRadio4=" + WrittenName + "\n")
        << WrittenName << false;
    // The value column shows how these non-UTF-8 bytes are read; the name is written back in the
    // same single-byte encoding, so the lines not written keep their bytes exactly.
    QTest::newRow("Windows-1252 names")
        << QByteArray("[Names]\r\nRadio4=Ki\xF8wa\r\n[Switch-1]\r\nAntenna-1=Ki\xF8wa \x80\r\n")
        << "Switch-1"
        << "Antenna-1"
        << "Kiøwa €"
        << QByteArray(
               "[Names]\r\nRadio4=M\xE5ns \x80?\r\n[Switch-1]\r\nAntenna-1=Ki\xF8wa \x80\r\n")
        << "Måns €?" << false;
    // The UTF-8 mark is kept, and the existing Radio4 has its value replaced in place rather than
    // a second Radio4 being added.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Names]\nRadio1=Ki\xC3\xB8wa\nRadio4=Old\n") << "Names"
        << "Radio1"
        << "Kiøwa"
        << QByteArray("\xEF\xBB\xBF[Names]\nRadio1=Ki\xC3\xB8wa\nRadio4=M\xC3\xA5ns "
                      "\xE2\x82\xAC\xCE\xA9\n")
        << WrittenName << false;
    // Lines without "=", the blank lines and the missing final newline all survive; the new key
    // goes straight after Radio1, before the blank line that precedes the note.
    QTest::newRow("notes without \"=\"")
        << QByteArray("[Main]\nAppWidth=1024\nBeam points north\n\n[Names]\nRadio1=Yaesu\n\ntodo: "
                      "second radio")
        << "Main"
        << "AppWidth"
        << "1024"
        << QByteArray("[Main]\nAppWidth=1024\nBeam points north\n\n[Names]\nRadio1=Yaesu\nRadio4="
                      "M\xC3\xA5ns \xE2\x82\xAC\xCE\xA9\n\ntodo: second radio")
        << WrittenName << false;
    // Section and key match whatever their case and leading blanks: the "  radio4 = " line keeps
    // its spelling and indent, while its old value, trailing blanks and inline comment are
    // replaced; Radio1's trailing blanks stay because that line is not written.
    QTest::newRow("comments, blanks around values, the key written in place")
        << QByteArray("; station at home\n[names]\n# radio 4 is the spare\n  radio4 = Old  ; "
                      "spare\nRadio1 = Yaesu  \n")
        << "Names"
        << "Radio1"
        << "Yaesu"
        << QByteArray("; station at home\n[names]\n# radio 4 is the spare\n  radio4 = "
                      "M\xC3\xA5ns \xE2\x82\xAC\xCE\xA9\nRadio1 = Yaesu  \n")
        << WrittenName << false;
}

// A second IniFile loads what the first saved: it must read the same key and the written name,
// have no notice, and its own save must change neither the bytes nor the folder, so a damaged file
// is copied aside only once.
void TestSettingsFileKeep::saveKeepsWhatItDoesNotWrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, readSection);
    QFETCH(QString, readKey);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QFETCH(QString, writtenReadsAs);
    QFETCH(bool, copied);
    SettingsFixture fixture;
    fixture.write(before);

    IniFile ini(fixture.path());
    QCOMPARE(ini.ReadString(readSection, readKey, "missing"), value);
    ini.WriteString("Names", "Radio4", WrittenName);
    QVERIFY(ini.Save());
    QCOMPARE(fixture.read(), after);
    QCOMPARE(QFileInfo::exists(copyPath(fixture, 1)), copied);
    if (copied) {
        QCOMPARE(contentOf(copyPath(fixture, 1)), before);
        // The notice names both the settings file and its copy, so the operator can find the bytes
        // the save did not keep.
        QVERIFY(ini.notice().contains(fixture.path()));
        QVERIFY(ini.notice().contains(copyPath(fixture, 1)));
    } else {
        QCOMPARE(ini.notice(), QString());
    }

    IniFile again(fixture.path());
    QCOMPARE(again.ReadString(readSection, readKey, "missing"), value);
    QCOMPARE(again.ReadString("Names", "Radio4", "missing"), writtenReadsAs);
    QVERIFY(again.Save());
    QCOMPARE(again.notice(), QString());
    QCOMPARE(fixture.read(), after);
    // The settings file alone, or it and the one copy: the second save, of a file now whole, adds
    // no file.
    QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files).size(), copied ? 2 : 1);
}

// With .unreadable-1 and -2 already present, the damaged file's copy must go to -3 and leave both
// earlier files untouched; the saved file loses its trailing NULs and gains Top after AppWidth in
// [Main].
void TestSettingsFileKeep::copiesNeverReplaceEarlierCopies()
{
    SettingsFixture fixture;
    const QByteArray damaged = QByteArrayLiteral("[Main]\nAppWidth=1024\n\0\0");
    for (int number = 1; number <= 2; ++number) {
        QFile earlier(copyPath(fixture, number));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier copy");
    }
    fixture.write(damaged);

    IniFile ini(fixture.path());
    ini.WriteInteger("Main", "Top", 80);
    QVERIFY(ini.Save());
    QCOMPARE(contentOf(copyPath(fixture, 1)), QByteArray("earlier copy"));
    QCOMPARE(contentOf(copyPath(fixture, 2)), QByteArray("earlier copy"));
    QCOMPARE(contentOf(copyPath(fixture, 3)), damaged);
    QVERIFY(ini.notice().contains(copyPath(fixture, 3)));
    QCOMPARE(fixture.read(), QByteArray("[Main]\nAppWidth=1024\nTop=80\n"));
}

// The station's own save after a rename is where the operator hears of the copy.
void TestSettingsFileKeep::renameTellsTheOperatorOnce()
{
    SettingsFixture settings;
    settings.write(QByteArrayLiteral("[Switch-1]\0\nAntenna-1=Beam\n"));
    // The station core reads the damaged settings file written just above.
    CoreFixture f;
    f.station.IniFileName = settings.path();
    f.station.TargetDevices[1] = { dtSwitch, 1, 1 };
    f.core.RadioTap(1);
    // Each pass queues an OK answer with a name, then presses, lets ten ticks pass and taps
    // antenna 2 of group 2, so two names are given and two saves follow.
    for (const char *name : { "Yagi", "Dipole" }) {
        f.dialogs.nameAnswers.append({ mrOk, QString::fromLatin1(name) });
        f.core.AntennaPress();
        f.ticks(10);
        f.core.AntennaTap(Group2Antenna2);
    }
    // Two saves, yet only the first copies the damaged file, so the operator gets one error naming
    // the file and its copy.
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors[0].contains(settings.path()));
    QVERIFY(f.dialogs.errors[0].contains(copyPath(settings, 1)));
    const IniFile ini(settings.path());
    // Antenna-1 keeps the value from the readable part, and the second name replaced the first on
    // Antenna-2.
    QCOMPARE(ini.ReadString("Switch-1", "Antenna-1", {}), QStringLiteral("Beam"));
    QCOMPARE(ini.ReadString("Switch-1", "Antenna-2", {}), QStringLiteral("Dipole"));
}

QTEST_GUILESS_MAIN(TestSettingsFileKeep)
#include "tst_settingsfile_keep.moc"
