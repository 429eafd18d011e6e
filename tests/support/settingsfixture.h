#pragma once

// A settings file in a folder of its own that is removed with the fixture.

#include "settings/inifile.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class SettingsFixture
{
public:
    SettingsFixture();
    // Writes the file whole, as raw bytes.
    void write(const QByteArray &content) const;
    // Writes the file whole and reads it, as start-up does.
    IniFile writeAndRead(const QByteArray &content) const;
    QByteArray read() const;
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
