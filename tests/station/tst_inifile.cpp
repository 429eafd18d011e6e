/*
 * Tests IniFile against raw settings files that SettingsFixture writes to and reads from a
 * temporary path. Each test either writes exact bytes, opens an IniFile on the path and reads
 * typed values with defaults, or writes values, calls Save, and checks the bytes or a second
 * IniFile. The data tables fix parsing rules that existing files depend on: how booleans and
 * integers are recognised, case-insensitive names, comment and section lines, and line endings.
 */
#include "settings/inifile.h"
#include "settingsfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void booleans_data();
    void booleans();
    void integers_data();
    void integers();
    void stringsPresentEmptyAndMissing();
    void writesKeyEqualsValueWithoutLineBreaks();
    void sectionsAndKeysIgnoreCase();
    void writableFileInReadOnlyFolderIsSaved();
    void linesReadAsEditorsWriteThem_data();
    void linesReadAsEditorsWriteThem();
};

// A value starting with 1 reads true, and any other non-empty value reads false, even "true" or
// "yes". Only an empty or missing value gives the default. Each default is set opposite to the
// expected result, so a passing row cannot be the default by accident.
void TestIniFile::booleans_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << QByteArray("Flag=1") << false << true;
    QTest::newRow("10") << QByteArray("Flag=10") << false << true;
    QTest::newRow("1abc") << QByteArray("Flag=1abc") << false << true;
    QTest::newRow("0") << QByteArray("Flag=0") << true << false;
    QTest::newRow("true") << QByteArray("Flag=true") << true << false;
    QTest::newRow("yes") << QByteArray("Flag=yes") << true << false;
    QTest::newRow("2") << QByteArray("Flag=2") << true << false;
    QTest::newRow("empty gives default") << QByteArray("Flag=") << true << true;
    QTest::newRow("missing gives default") << QByteArray("Other=0") << true << true;
}

void TestIniFile::booleans()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    SettingsFixture fixture;
    fixture.write("[Main]\n" + line + "\n");
    IniFile ini(fixture.path());
    QCOMPARE(ini.ReadBool("Main", "Flag", defaultValue), expected);
}

// The whole text must be a base-10 number that fits in 32 bits. Hex, trailing or inner characters,
// a lone sign and overflow all give the default 77.
void TestIniFile::integers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("12") << QByteArray("Value=12") << 12;
    QTest::newRow("-3") << QByteArray("Value=-3") << -3;
    QTest::newRow("hex is not a number") << QByteArray("Value=0x10") << 77;
    QTest::newRow("trailing letters") << QByteArray("Value=12abc") << 77;
    QTest::newRow("words") << QByteArray("Value=twelve") << 77;
    QTest::newRow("beyond 32 bits") << QByteArray("Value=2147483648") << 77;
    // The literal 2147483648 does not fit in int, so the lowest value is written as -2147483647 -
    // 1.
    QTest::newRow("lowest 32-bit") << QByteArray("Value=-2147483648") << -2147483647 - 1;
    QTest::newRow("sign alone") << QByteArray("Value=-") << 77;
    QTest::newRow("inner blank") << QByteArray("Value=1 2") << 77;
    QTest::newRow("empty") << QByteArray("Value=") << 77;
    QTest::newRow("missing") << QByteArray("Other=5") << 77;
}

void TestIniFile::integers()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    SettingsFixture fixture;
    fixture.write("[Main]\n" + line + "\n");
    IniFile ini(fixture.path());
    QCOMPARE(ini.ReadInteger("Main", "Value", 77), expected);
}

void TestIniFile::stringsPresentEmptyAndMissing()
{
    SettingsFixture fixture;
    fixture.write("[Names]\nRadio2=\nRadio3=Yagi  \n");
    IniFile ini(fixture.path());
    // A key present with an empty value returns the empty string, not the default.
    QCOMPARE(ini.ReadString("Names", "Radio2", "Radio 2"), QString());
    QCOMPARE(ini.ReadString("Names", "Radio1", "Radio 1"), QString("Radio 1"));
    // trimmed() leaves open whether the trailing blanks are kept.
    QCOMPARE(ini.ReadString("Names", "Radio3", "Radio 3").trimmed(), QString("Yagi"));
}

void TestIniFile::writesKeyEqualsValueWithoutLineBreaks()
{
    SettingsFixture fixture;
    IniFile ini(fixture.path());
    // CR and LF are dropped from the written value, so the embedded "[Main]" stays text and cannot
    // start a section. Reading AppWidth therefore still gives the default 600.
    ini.WriteString("Switch-1", "Antenna-1", "Beam\r\n[Main]\nAppWidth=1280");
    ini.WriteBool("Main", "MacroMode", true);
    ini.WriteInteger("Main", "Top", -4);
    QVERIFY(ini.Save());
    const QByteArray text = fixture.read();
    QVERIFY(text.contains("Antenna-1=Beam[Main]AppWidth=1280\n"));
    QVERIFY(text.contains("MacroMode=1\n"));
    QVERIFY(text.contains("Top=-4\n"));
    IniFile again(fixture.path());
    QCOMPARE(again.ReadInteger("Main", "AppWidth", 600), 600);
}

void TestIniFile::sectionsAndKeysIgnoreCase()
{
    SettingsFixture fixture;
    // The non-ASCII section and key are stored as UTF-8 bytes and must be found when looked up in
    // a different case.
    fixture.write("[main]\nappwidth=1024\n[\xC3\x96lfeld]\n\xC3\x84ntenne=5\n");
    IniFile ini(fixture.path());
    QCOMPARE(ini.ReadInteger("Main", "AppWidth", 600), 1024);
    QCOMPARE(ini.ReadInteger(QStringLiteral("\u00F6LFELD"), QStringLiteral("\u00E4NTENNE"), 0), 5);
}

// An installed program's folder may be closed to the operator while the settings file is
// the operator's own: the save writes the file in place, and every byte still counts.
void TestIniFile::writableFileInReadOnlyFolderIsSaved()
{
    SettingsFixture fixture;
    fixture.write("[Main]\nLeft=1\n");
    const QFile::Permissions open = QFile::permissions(fixture.folder());
    QVERIFY(QFile::setPermissions(fixture.folder(), QFile::ReadOwner | QFile::ExeOwner));
    // The guard restores the folder's permissions even when a check fails, so the fixture can
    // remove its files.
    const auto reopen = qScopeGuard([&] { QFile::setPermissions(fixture.folder(), open); });
    if (QFileInfo(fixture.folder()).isWritable())
        QSKIP("This user may write to any folder (root).");

    IniFile ini(fixture.path());
    // Writes through a typed key whose default is 50; only the written 70 must reach the file.
    ini.write(IntKey { "Main", "Left", 50 }, 70);
    QVERIFY2(ini.Save(), qPrintable(ini.errorString()));
    QCOMPARE(fixture.read(), QByteArray("[Main]\nLeft=70\n"));
}

// Rows cover blanks trimmed around names and values, and the later of two case-equal keys winning.
// They also cover ; and # comment lines (even indented), a section line without "]" being ignored,
// keys before any section being unreachable, text after "]" being dropped, and a lone CR ending a
// line.
void TestIniFile::linesReadAsEditorsWriteThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks around names and value")
        << QByteArray("  [ Main ]  \n\t AppWidth \t=  800 \t\n") << "800";
    QTest::newRow("the last of two lines counts") << QByteArray("[Main]\nAppWidth=800\n"
                                                                "[main]\nappwidth=1280\n")
                                                  << "1280";
    QTest::newRow("comment lines are no keys")
        << QByteArray("[Main]\nAppWidth=800\n;AppWidth=1024\n  # AppWidth=1280\n") << "800";
    QTest::newRow("a section without \"]\" leaves the section as it was")
        << QByteArray("[Main]\n[Names\nAppWidth=1024\n") << "1024";
    QTest::newRow("keys before any section are in no section")
        << QByteArray("AppWidth=1024\n[Main]\n") << "none";
    QTest::newRow("text after \"]\" is ignored")
        << QByteArray("[Main] width below\nAppWidth=1024\n") << "1024";
    QTest::newRow("lines end at CR alone") << QByteArray("[Main]\rAppWidth=1024\rTop=3") << "1024";
}

// Files written by other editors and by the earlier reader must read as they always did.
void TestIniFile::linesReadAsEditorsWriteThem()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    SettingsFixture fixture;
    fixture.write(text);
    IniFile ini(fixture.path());
    QCOMPARE(ini.ReadString("Main", "AppWidth", "none"), expected);
    // Saving an unrelated key must not change how AppWidth reads back, so whatever Save rewrites
    // keeps the same meaning.
    ini.WriteInteger("Main", "Left", 7);
    QVERIFY(ini.Save());
    IniFile again(fixture.path());
    QCOMPARE(again.ReadString("Main", "AppWidth", "none"), expected);
    QCOMPARE(again.ReadInteger("Main", "Left", 0), 7);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
