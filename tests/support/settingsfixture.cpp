/*
 * Gives a test one settings file in a temporary folder: write replaces its bytes, writeAndRead
 * then loads it as an IniFile, read returns them.
 */
#include "settingsfixture.h"

#include <QFile>

SettingsFixture::SettingsFixture()
    : m_path(m_dir.filePath(QStringLiteral("tenmarra.ini")))
{ }

void SettingsFixture::write(const QByteArray &content) const
{
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

IniFile SettingsFixture::writeAndRead(const QByteArray &content) const
{
    write(content);
    return IniFile(m_path);
}

QByteArray SettingsFixture::read() const
{
    QFile file(m_path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
