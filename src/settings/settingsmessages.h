#pragma once

// What the operator is told about the settings file. Each sentence names the file in full, so
// that the operator can find it, and the copy kept of it.

#include <QString>

namespace SettingsMessages {

// What stands at the path, to follow the path in a sentence.
inline QString CouldNotBeRead()
{
    return QStringLiteral("could not be read");
}

inline QString TooLarge(qint64 maxBytes)
{
    return QStringLiteral("is larger than %1 MB, far more than a settings file holds")
        .arg(maxBytes / (1024 * 1024));
}

// kind: "a named pipe", "a folder", ...
inline QString NotRegularFile(const QString &kind)
{
    return QStringLiteral("is %1, not a regular file").arg(kind);
}

inline QString LinkToNothing(const QString &target)
{
    return QStringLiteral("is a link to %1, which does not exist").arg(target);
}

// Read at start-up, the path gave nothing to use.
inline QString UnusedAtStart(const QString &path, const QString &problem)
{
    return QStringLiteral("The settings file %1 %2. The program runs with its default settings "
                          "and does not write over it.")
        .arg(path, problem);
}

inline QString NotOverwritten(const QString &path, const QString &problem)
{
    return QStringLiteral("%1 %2, so it was not overwritten.").arg(path, problem);
}

// The file could not be read whole, and the copy that would have kept it failed.
inline QString NoCopyKept(const QString &path)
{
    return QStringLiteral("%1 could not be read whole and no copy of it could be kept, so it "
                          "was not overwritten.")
        .arg(path);
}

inline QString NotSaved(const QString &path, const QString &reason)
{
    return QStringLiteral("The settings could not be saved to %1: %2").arg(path, reason);
}

// Why a save refuses a file that no one may write to.
inline QString NobodyMayWrite()
{
    return QStringLiteral("nobody may write to it");
}

// The file could not be read whole: it was copied before the save replaced it.
inline QString KeptAsCopy(const QString &path, const QString &copyPath)
{
    return QStringLiteral("The settings file %1 could not be read whole. It was kept as %2 "
                          "before the settings were saved.")
        .arg(path, copyPath);
}

} // namespace SettingsMessages
