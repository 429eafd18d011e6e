#pragma once

// What stands at a path, looked at through links, and reading it without waiting on it. Only a
// regular file of a bounded size is read or replaced: a named pipe would hold the open until
// something writes to it, a device can be endless, and a folder or a socket holds no text.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

struct PathState
{
    // Something is there (of whatever kind) behind every link.
    bool exists = false;
    // Empty when the path holds a regular file of at most the size allowed, or nothing at
    // all. Otherwise what the path is, to follow it in a sentence: "is a named pipe, not a
    // regular file", "is a link to /x/y.ini, which does not exist", "could not be read".
    QString problem;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
};

// Follows links to what they lead to; looks only, opens nothing.
PathState InspectPath(const QString &path, qint64 maxBytes);

struct FileRead
{
    // Empty for a missing file and whenever problem is set.
    QByteArray bytes;
    PathState state;
};

// The whole file, if it is a regular file of at most maxBytes. The open never waits, and what
// was opened is checked again, so a file replaced after the first look is not read either.
FileRead ReadRegularFile(const QString &path, qint64 maxBytes);

// Gives the open file the mode and, where this process may set it, the owner and group of the
// file it replaces. False, with errno set, when the mode could not be given.
bool TakeOwnerAndMode(int descriptor, const PathState &replaced);
