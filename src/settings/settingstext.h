#pragma once

// The bytes of the settings file as text, and back. Operators' editors save it in several
// encodings; whichever it was read in is the one it is written back in, so other programs
// that read the same file keep seeing the names they wrote.

#include "settings/inidocument.h"

#include <QByteArray>
#include <QString>

struct SettingsEncoding
{
    enum Kind { Utf8, Utf16LE, Utf16BE, Windows1252 };
    Kind kind = Utf8;
    // The byte-order mark the file began with, written back as it was (empty for none).
    QByteArray byteOrderMark;
};

// A settings file's content as the program holds it between reading and saving.
struct SettingsContent
{
    IniDocument document;
    SettingsEncoding encoding;
    // False when writing back what was read would not give the same bytes (NUL bytes, broken
    // UTF-16): the file could be read only in part.
    bool readWhole = true;
};

// UTF-16 by its byte-order mark; UTF-8 (with or without mark) when the bytes are valid
// UTF-8; otherwise the single-byte Windows encoding, which gives every byte a character.
// NUL characters are dropped: they only ever come from damage, and no line holds one.
SettingsContent ReadSettingsContent(const QByteArray &bytes);
// In the encoding read; a character that it cannot hold is written as "?".
QByteArray WriteSettingsContent(const SettingsContent &content);
