#pragma once

// The settings file: sections of key=value lines. Each load or save opens the file, reads or
// writes it whole and closes it again; nothing keeps it open. A save changes only the keys
// written and keeps the file's encoding; every other line stays as it was.

#include <QString>

#include <memory>

struct PathState;

// Far above any settings file the program writes (a station's file holds a few kilobytes): a
// larger file is not read, and not replaced.
constexpr qint64 MaxSettingsFileBytes = 4 * 1024 * 1024;

// One key of the settings file with the value it reads as when it is missing. Each key is
// declared once (station/settingskeys.h), and its reader and its writer both use that.
template <typename T> struct SettingKey
{
    QString section;
    QString key;
    T fallback;
};
using BoolKey = SettingKey<bool>;
using IntKey = SettingKey<int>;
using StringKey = SettingKey<QString>;

class IniFile
{
public:
    // Reads the file now. A missing file reads as empty, and so does whatever is not read: a
    // file that cannot be read, one larger than MaxSettingsFileBytes, a path that leads to no
    // regular file (a named pipe, a device, a socket, a folder, a link to nothing).
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    // True exactly when the value starts with "1"; missing or empty gives the default.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    // The whole value as a decimal 32-bit integer with optional sign, else the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // The value as written; only a missing key gives the default.
    QString ReadString(
        const QString &section, const QString &key, const QString &defaultValue) const;

    bool read(const BoolKey &k) const { return ReadBool(k.section, k.key, k.fallback); }
    int read(const IntKey &k) const { return ReadInteger(k.section, k.key, k.fallback); }
    QString read(const StringKey &k) const { return ReadString(k.section, k.key, k.fallback); }
    void write(const BoolKey &k, bool value) { WriteBool(k.section, k.key, value); }
    void write(const IntKey &k, int value) { WriteInteger(k.section, k.key, value); }
    void write(const StringKey &k, const QString &value) { WriteString(k.section, k.key, value); }

    void WriteBool(const QString &section, const QString &key, bool value);
    void WriteInteger(const QString &section, const QString &key, int value);
    // Line breaks are removed so that a value can never add lines to the file.
    void WriteString(const QString &section, const QString &key, const QString &value);

    // Empty when the file was read or is missing. Otherwise, for the operator, what stands at
    // the path instead of a settings file, which no save in this run writes over.
    QString readProblem() const { return m_readProblem; }

    // Replaces the file atomically, keeping its mode and, where this process may set it, its
    // owner. On failure the old file stays whole, the reason is in errorString(), and false is
    // returned. What was not read is never overwritten in this run, nor is a file that nobody
    // may write to. A file that could be read only in part (NUL bytes, broken UTF-16) is first
    // copied beside itself; notice() then names both files for the operator.
    bool Save();
    QString errorString() const { return m_error; }
    // Empty unless the last Save() kept a copy of the file that the operator must hear about.
    QString notice() const { return m_notice; }
    QString path() const { return m_path; }

private:
    bool keepOriginal(QString *copyPath);
    bool write(const PathState &replaced);
    QString failedSave(const QString &reason) const;

    struct Data;
    QString m_path;
    QString m_error;
    QString m_notice;
    QString m_readProblem;
    std::unique_ptr<Data> m_data;
};

// The strict integer rule of the settings file, shared with the typed-number checks.
bool ParseInteger(const QString &text, int *value);
