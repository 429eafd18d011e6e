#include "settings/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <SimpleIni.h>

namespace {

// Files that existed but could not be read in this run; a save must not replace them with
// what little was read.
QSet<QString> &unreadableFiles()
{
    static QSet<QString> files;
    return files;
}

QByteArray key(const QString &text)
{
    return text.toUtf8();
}

} // namespace

struct IniFile::Data
{
    CSimpleIniA ini { /*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false };
};

IniFile::IniFile(QString path)
    : m_path(std::move(path))
    , m_data(std::make_unique<Data>())
{
    m_data->ini.SetSpaces(false);
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        unreadableFiles().insert(QFileInfo(m_path).absoluteFilePath());
        return;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        unreadableFiles().insert(QFileInfo(m_path).absoluteFilePath());
        return;
    }
    m_data->ini.LoadData(content.constData(), static_cast<size_t>(content.size()));
}

IniFile::~IniFile() = default;

bool IniFile::HasKey(const QString &section, const QString &k) const
{
    return m_data->ini.GetValue(key(section).constData(), key(k).constData()) != nullptr;
}

QString IniFile::ReadString(
    const QString &section, const QString &k, const QString &defaultValue) const
{
    const char *value = m_data->ini.GetValue(key(section).constData(), key(k).constData());
    return value ? QString::fromUtf8(value) : defaultValue;
}

bool IniFile::ReadBool(const QString &section, const QString &k, bool defaultValue) const
{
    const QString value = ReadString(section, k, QString());
    if (value.isEmpty())
        return defaultValue;
    return value.startsWith(QLatin1Char('1'));
}

int IniFile::ReadInteger(const QString &section, const QString &k, int defaultValue) const
{
    int value = 0;
    return ParseInteger(ReadString(section, k, QString()), &value) ? value : defaultValue;
}

void IniFile::WriteString(const QString &section, const QString &k, const QString &value)
{
    QString clean = value;
    clean.remove(QLatin1Char('\r'));
    clean.remove(QLatin1Char('\n'));
    m_data->ini.SetValue(key(section).constData(), key(k).constData(), clean.toUtf8().constData());
}

void IniFile::WriteBool(const QString &section, const QString &k, bool value)
{
    WriteString(section, k, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteInteger(const QString &section, const QString &k, int value)
{
    WriteString(section, k, QString::number(value));
}

bool IniFile::Save()
{
    m_error.clear();
    if (unreadableFiles().contains(QFileInfo(m_path).absoluteFilePath())) {
        m_error = QStringLiteral("%1 could not be read, so it was not overwritten.").arg(m_path);
        return false;
    }
    std::string text;
    if (m_data->ini.Save(text) < 0) {
        m_error = QStringLiteral("The settings for %1 could not be prepared.").arg(m_path);
        return false;
    }
    QSaveFile file(m_path);
    // An operator-owned file in a folder the program may not write to is written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile can commit after a failed flush and report success.
    const auto size = static_cast<qint64>(text.size());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(text.data(), size) != size || !file.commit()) {
        m_error = QStringLiteral("The settings could not be saved to %1: %2")
                      .arg(m_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

bool ParseInteger(const QString &text, int *value)
{
    if (text.isEmpty())
        return false;
    const int start = (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
    if (start == text.size())
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const int result = text.toInt(&ok, 10);
    if (ok)
        *value = result;
    return ok;
}
