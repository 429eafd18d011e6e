#include "settings/inifile.h"

#include "settings/settingstext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

// Files that existed but could not be read in this run; a save must not replace them with
// what little was read.
QSet<QString> &unreadableFiles()
{
    static QSet<QString> files;
    return files;
}

} // namespace

struct IniFile::Data
{
    SettingsContent content;
};

IniFile::IniFile(QString path)
    : m_path(std::move(path))
    , m_data(std::make_unique<Data>())
{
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
    m_data->content = ReadSettingsContent(content);
}

IniFile::~IniFile() = default;

bool IniFile::HasKey(const QString &section, const QString &k) const
{
    return m_data->content.document.value(section, k).has_value();
}

QString IniFile::ReadString(
    const QString &section, const QString &k, const QString &defaultValue) const
{
    return m_data->content.document.value(section, k).value_or(defaultValue);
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
    clean.remove(QChar(0));
    m_data->content.document.setValue(section, k, clean);
}

void IniFile::WriteBool(const QString &section, const QString &k, bool value)
{
    WriteString(section, k, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteInteger(const QString &section, const QString &k, int value)
{
    WriteString(section, k, QString::number(value));
}

// The first free name of the form "<file>.unreadable-<n>": an earlier copy is never replaced.
bool IniFile::keepOriginal(QString *copyPath)
{
    int number = 1;
    do
        *copyPath = m_path + QStringLiteral(".unreadable-%1").arg(number++);
    while (QFileInfo::exists(*copyPath));
    if (QFile::copy(m_path, *copyPath))
        return true;
    m_error = QStringLiteral("%1 could not be read whole and no copy of it could be kept, so it "
                             "was not overwritten.")
                  .arg(m_path);
    return false;
}

bool IniFile::Save()
{
    m_error.clear();
    m_notice.clear();
    if (unreadableFiles().contains(QFileInfo(m_path).absoluteFilePath())) {
        m_error = QStringLiteral("%1 could not be read, so it was not overwritten.").arg(m_path);
        return false;
    }
    QString copyPath;
    // What could not be read would be lost: the file as it was is kept first.
    const bool keepsOriginal = !m_data->content.readWhole && QFileInfo::exists(m_path);
    if (keepsOriginal && !keepOriginal(&copyPath))
        return false;
    const QByteArray bytes = WriteSettingsContent(m_data->content);
    QSaveFile file(m_path);
    // An operator-owned file in a folder the program may not write to is written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile can commit after a failed flush and report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = QStringLiteral("The settings could not be saved to %1: %2")
                      .arg(m_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    m_data->content.readWhole = true;
    if (keepsOriginal) {
        m_notice = QStringLiteral("The settings file %1 could not be read whole. It was kept as "
                                  "%2 before the settings were saved.")
                       .arg(m_path, copyPath);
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
