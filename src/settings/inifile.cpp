#include "settings/inifile.h"

#include "settings/regularfile.h"
#include "settings/settingsmessages.h"
#include "settings/settingstext.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

// What stood at a path that was not read in this run, by its full path: a save must neither
// replace it with what little was read nor write into whatever it is.
QHash<QString, QString> &unusedFiles()
{
    static QHash<QString, QString> files;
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
    const FileRead read = ReadRegularFile(m_path, MaxSettingsFileBytes);
    if (!read.state.problem.isEmpty()) {
        m_readProblem = SettingsMessages::UnusedAtStart(m_path, read.state.problem);
        unusedFiles().insert(QFileInfo(m_path).absoluteFilePath(), read.state.problem);
        return;
    }
    if (read.state.exists)
        m_data->content = ReadSettingsContent(read.bytes);
}

IniFile::~IniFile() = default;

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
    m_error = SettingsMessages::NoCopyKept(m_path);
    return false;
}

bool IniFile::Save()
{
    m_error.clear();
    m_notice.clear();
    if (const auto unused = unusedFiles().constFind(QFileInfo(m_path).absoluteFilePath());
        unused != unusedFiles().cend()) {
        m_error = SettingsMessages::NotOverwritten(m_path, *unused);
        return false;
    }
    const PathState replaced = InspectPath(m_path, MaxSettingsFileBytes);
    if (!replaced.problem.isEmpty()) {
        m_error = SettingsMessages::NotOverwritten(m_path, replaced.problem);
        return false;
    }
    // The system lets a privileged process write to any file; a file nobody may write to was
    // closed on purpose.
    if (replaced.exists && (replaced.mode & 0222) == 0) {
        m_error = failedSave(SettingsMessages::NobodyMayWrite());
        return false;
    }
    QString copyPath;
    // What could not be read would be lost: the file as it was is kept first.
    const bool keepsOriginal = !m_data->content.readWhole && replaced.exists;
    if (keepsOriginal && !keepOriginal(&copyPath))
        return false;
    if (!write(replaced))
        return false;
    m_data->content.readWhole = true;
    if (keepsOriginal)
        m_notice = SettingsMessages::KeptAsCopy(m_path, copyPath);
    return true;
}

bool IniFile::write(const PathState &replaced)
{
    const QByteArray bytes = WriteSettingsContent(m_data->content);
    QSaveFile file(m_path);
    // An operator-owned file in a folder the program may not write to is written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile can commit after a failed flush and report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = failedSave(file.errorString());
        return false;
    }
    // The new file takes the place of the old one, and with it its owner and mode.
    if (replaced.exists && !TakeOwnerAndMode(file.handle(), replaced)) {
        m_error = failedSave(QString::fromLocal8Bit(std::strerror(errno)));
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = failedSave(file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString IniFile::failedSave(const QString &reason) const
{
    return SettingsMessages::NotSaved(m_path, reason);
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
