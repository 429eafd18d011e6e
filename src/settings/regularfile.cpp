/*
 * Classifies what stands at a path into a PathState and reads a regular file through a descriptor.
 * ReadRegularFile first calls InspectPath, then opens without blocking and runs the same stateOf
 * check on the opened descriptor, so a swap between the two looks is caught. The size limit is
 * kept twice: by st_size, and by reading at most one chunk past it. TakeOwnerAndMode sets on a new
 * file's descriptor only the owner, group and mode that differ from the replaced file's.
 */
#include "settings/regularfile.h"

#include "settings/settingsmessages.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the set-id and sticky bits as well as rwx, so comparing and restoring a mode carries them
// too.
constexpr mode_t PermissionBits = 07777;

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("something else");
}

PathState stateOf(const struct stat &info, qint64 maxBytes)
{
    PathState state;
    state.exists = true;
    state.owner = info.st_uid;
    state.group = info.st_gid;
    // The file type is masked off here, so the later comparison against fstat must use the same
    // mask.
    state.mode = info.st_mode & PermissionBits;
    if (!S_ISREG(info.st_mode))
        state.problem = SettingsMessages::NotRegularFile(kindOf(info.st_mode));
    else if (info.st_size > maxBytes)
        state.problem = SettingsMessages::TooLarge(maxBytes);
    return state;
}

// Reads to the end, or to one byte past limit, so that a file grown past it shows.
bool readUpTo(int descriptor, qint64 limit, QByteArray *bytes)
{
    char chunk[64 * 1024];
    // With a 4 MiB limit and 64 KiB chunks, 64 full reads reach the limit exactly; one more read
    // runs, and any further byte pushes size past the limit so the caller reports TooLarge.
    while (bytes->size() <= limit) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count == 0)
            return true;
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            bytes->append(chunk, count);
    }
    return true;
}

// Only a privileged process may give a file away; any owner may still hand it to one of its
// own groups. Where neither is allowed, the file stays this process's.
bool giveTo(int descriptor, uid_t owner, gid_t group)
{
    return fchown(descriptor, owner, group) == 0
        || fchown(descriptor, static_cast<uid_t>(-1), group) == 0;
}

} // namespace

PathState InspectPath(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    { };
    if (stat(name.constData(), &info) == 0)
        return stateOf(info, maxBytes);
    // Saved because lstat below overwrites errno.
    const int error = errno;
    PathState state;
    // lstat succeeding where stat failed means the path itself exists; ENOENT from stat then means
    // a link whose target is missing.
    if (lstat(name.constData(), &info) == 0) {
        state.exists = true;
        state.problem = S_ISLNK(info.st_mode) && error == ENOENT
            ? SettingsMessages::LinkToNothing(QFileInfo(path).symLinkTarget())
            : SettingsMessages::CouldNotBeRead();
    } else if (error != ENOENT && error != ENOTDIR) {
        // ENOENT and ENOTDIR leave exists false and problem empty: a missing file, read as empty.
        state.problem = SettingsMessages::CouldNotBeRead();
    }
    return state;
}

FileRead ReadRegularFile(const QString &path, qint64 maxBytes)
{
    FileRead read { {}, InspectPath(path, maxBytes) };
    if (!read.state.exists || !read.state.problem.isEmpty())
        return read;
    // Not waiting: whatever took the file's place since the look cannot hold the open.
    const int descriptor
        = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        read.state.problem = SettingsMessages::CouldNotBeRead();
        return read;
    }
    const auto closing = qScopeGuard([descriptor] { close(descriptor); });
    struct stat info
    { };
    if (fstat(descriptor, &info) != 0) {
        read.state.problem = SettingsMessages::CouldNotBeRead();
        return read;
    }
    // Replaces the look by path, so owner, group and mode describe the file actually opened.
    read.state = stateOf(info, maxBytes);
    if (!read.state.problem.isEmpty())
        return read;
    if (!readUpTo(descriptor, maxBytes, &read.bytes))
        read.state.problem = SettingsMessages::CouldNotBeRead();
    else if (read.bytes.size() > maxBytes)
        read.state.problem = SettingsMessages::TooLarge(maxBytes);
    if (!read.state.problem.isEmpty())
        read.bytes.clear();
    return read;
}

bool TakeOwnerAndMode(int descriptor, const PathState &replaced)
{
    struct stat info
    { };
    if (fstat(descriptor, &info) != 0)
        return false;
    if (info.st_uid != replaced.owner || info.st_gid != replaced.group) {
        // The result is not checked; only the mode decides what is returned.
        giveTo(descriptor, replaced.owner, replaced.group);
        // A new owner clears the set-id bits: the mode is given after it.
        if (fstat(descriptor, &info) != 0)
            return false;
    }
    return (info.st_mode & PermissionBits) == replaced.mode
        || fchmod(descriptor, replaced.mode) == 0;
}
