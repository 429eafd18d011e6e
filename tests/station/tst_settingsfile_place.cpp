// What stands at the settings path. Only a regular file of a settings file's size is read or
// replaced; anything else is left as it is, and the operator hears what it is. A save gives
// the new file the mode and owner of the one it replaces.

#include "settings/inifile.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class Stand {
    NamedPipe,
    Folder,
    LinkToFolder,
    LinkToEndlessDevice,
    Socket,
    TooLarge,
    DanglingLink
};

// The file type of what stands at the path itself, links not followed.
mode_t TypeAt(const QString &path)
{
    struct stat info
    { };
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// A local socket bound at the path, as a program that talks through it would leave it.
int BindSocket(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(
        address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    const int socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketFile >= 0
        && bind(socketFile, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close(socketFile);
        return -1;
    }
    return socketFile;
}

mode_t ModeOf(const QString &path)
{
    struct stat info
    { };
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The user and group "nobody" of most systems.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

} // namespace

class TestSettingsFilePlace : public QObject
{
    Q_OBJECT
private slots:
    void onlyARegularFileIsReadOrReplaced_data();
    void onlyARegularFileIsReadOrReplaced();
    void aFileReplacedSinceStartUpIsNotOverwritten();
    void saveKeepsModeAndOwner_data();
    void saveKeepsModeAndOwner();
    void fileNobodyMayWriteIsNotSaved();
};

void TestSettingsFilePlace::onlyARegularFileIsReadOrReplaced_data()
{
    QTest::addColumn<Stand>("stand");
    QTest::addColumn<QString>("told");
    QTest::newRow("named pipe") << Stand::NamedPipe << "is a named pipe, not a regular file";
    QTest::newRow("folder") << Stand::Folder << "is a folder, not a regular file";
    QTest::newRow("link to a folder") << Stand::LinkToFolder << "is a folder, not a regular file";
    QTest::newRow("link to an endless device")
        << Stand::LinkToEndlessDevice << "is a character device, not a regular file";
    QTest::newRow("socket") << Stand::Socket << "is a socket, not a regular file";
    QTest::newRow("larger than any settings file")
        << Stand::TooLarge << "is larger than 4 MB, far more than a settings file holds";
    QTest::newRow("link to a missing file")
        << Stand::DanglingLink << "is a link to %1, which does not exist";
}

// Each would have held the start for ever (a pipe), read without end (a device), or been
// replaced by a save made from the defaults.
void TestSettingsFilePlace::onlyARegularFileIsReadOrReplaced()
{
    QFETCH(Stand, stand);
    QFETCH(QString, told);
    SettingsFixture fixture;
    const QString path = fixture.path();
    const QString elsewhere = fixture.folder() + QStringLiteral("/elsewhere");
    int socketFile = -1;
    const auto closing = qScopeGuard([&socketFile] {
        if (socketFile >= 0)
            close(socketFile);
    });
    switch (stand) {
    case Stand::NamedPipe:
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        break;
    case Stand::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Stand::LinkToFolder:
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Stand::LinkToEndlessDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Stand::Socket:
        socketFile = BindSocket(path);
        QVERIFY(socketFile >= 0);
        break;
    case Stand::TooLarge:
        fixture.write("[Main]\nAppWidth=1024\n;" + QByteArray(MaxSettingsFileBytes, 'x') + "\n");
        break;
    case Stand::DanglingLink:
        QVERIFY(QFile::link(elsewhere, path));
        told = told.arg(elsewhere);
        break;
    }
    const mode_t typeBefore = TypeAt(path);
    const QByteArray bytesBefore = stand == Stand::TooLarge ? fixture.read() : QByteArray();

    IniFile ini(path);
    QCOMPARE(ini.ReadInteger("Main", "AppWidth", 600), 600);
    QVERIFY2(
        ini.readProblem().contains(path + QLatin1Char(' ') + told), qPrintable(ini.readProblem()));
    ini.WriteInteger("Main", "Left", 70);
    QVERIFY(!ini.Save());
    QCOMPARE(
        ini.errorString(), QStringLiteral("%1 %2, so it was not overwritten.").arg(path, told));
    QCOMPARE(TypeAt(path), typeBefore);
    if (stand == Stand::TooLarge)
        QVERIFY(fixture.read() == bytesBefore);
}

// The file was missing at the read; a pipe made since then is still not replaced.
void TestSettingsFilePlace::aFileReplacedSinceStartUpIsNotOverwritten()
{
    SettingsFixture fixture;
    IniFile ini(fixture.path());
    QVERIFY(ini.readProblem().isEmpty());
    QVERIFY(mkfifo(QFile::encodeName(fixture.path()).constData(), 0644) == 0);
    ini.WriteInteger("Main", "Left", 70);
    QVERIFY(!ini.Save());
    QVERIFY2(ini.errorString().contains("is a named pipe"), qPrintable(ini.errorString()));
    QCOMPARE(TypeAt(fixture.path()), mode_t(S_IFIFO));
}

void TestSettingsFilePlace::saveKeepsModeAndOwner_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anotherUsers");
    QTest::newRow("private") << 0600 << false;
    QTest::newRow("group writes") << 0660 << false;
    QTest::newRow("owner reads, group writes") << 0460 << false;
    QTest::newRow("another user's") << 0640 << true;
    QTest::newRow("another user's, group writes") << 0460 << true;
}

void TestSettingsFilePlace::saveKeepsModeAndOwner()
{
    QFETCH(int, mode);
    QFETCH(bool, anotherUsers);
    SettingsFixture fixture;
    fixture.write("[Main]\nLeft=1\n");
    const QByteArray path = QFile::encodeName(fixture.path());
    struct stat before
    { };
    QVERIFY(stat(path.constData(), &before) == 0);
    if (anotherUsers && chown(path.constData(), OtherUser, OtherGroup) != 0)
        QSKIP("This user may not give a file to another user (not root).");
    QVERIFY(chmod(path.constData(), static_cast<mode_t>(mode)) == 0);
    if (access(path.constData(), W_OK) != 0)
        QSKIP("This user may not write to the file.");

    IniFile ini(fixture.path());
    ini.WriteInteger("Main", "Left", 70);
    QVERIFY2(ini.Save(), qPrintable(ini.errorString()));
    QCOMPARE(fixture.read(), QByteArray("[Main]\nLeft=70\n"));
    struct stat after
    { };
    QVERIFY(stat(path.constData(), &after) == 0);
    QCOMPARE(after.st_mode & 07777, static_cast<mode_t>(mode));
    QCOMPARE(after.st_uid, anotherUsers ? OtherUser : before.st_uid);
    QCOMPARE(after.st_gid, anotherUsers ? OtherGroup : before.st_gid);
}

// Read-only for everyone is the operator's word, whoever runs the program.
void TestSettingsFilePlace::fileNobodyMayWriteIsNotSaved()
{
    SettingsFixture fixture;
    fixture.write("[Main]\nLeft=1\n");
    QVERIFY(chmod(QFile::encodeName(fixture.path()).constData(), 0444) == 0);

    IniFile ini(fixture.path());
    ini.WriteInteger("Main", "Left", 70);
    QVERIFY(!ini.Save());
    QVERIFY2(ini.errorString().startsWith(
                 QStringLiteral("The settings could not be saved to %1: ").arg(fixture.path())),
        qPrintable(ini.errorString()));
    QCOMPARE(fixture.read(), QByteArray("[Main]\nLeft=1\n"));
    QCOMPARE(ModeOf(fixture.path()), mode_t(0444));
}

QTEST_GUILESS_MAIN(TestSettingsFilePlace)
#include "tst_settingsfile_place.moc"
