// Feeds arbitrary bytes to the settings reader and writer as a file's whole content: it is
// read, every key is written back as read, one key is added, and it is written and read again.
// Writing back what was read gives the file's own bytes whenever it could be read whole;
// every value reads the same after the save; the saved file reads whole, so a later save
// keeps no second copy of it.

#include "settings/settingstext.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Printable ASCII from the input, so that any encoding can hold it.
QString addedValue(const QByteArray &bytes)
{
    QString value;
    for (const char byte : bytes.left(40))
        value += QLatin1Char(static_cast<char>(0x20 + static_cast<unsigned char>(byte) % 0x5F));
    return value.trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray original(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    SettingsContent first = ReadSettingsContent(original);
    const QList<IniDocument::Entry> entries = first.document.entries();
    QStringList values;
    for (const IniDocument::Entry &entry : entries) {
        const std::optional<QString> value = first.document.value(entry.section, entry.key);
        check(value.has_value());
        values.append(*value);
        first.document.setValue(entry.section, entry.key, *value);
    }
    if (first.readWhole)
        check(WriteSettingsContent(first) == original);

    const QString addedSection = QStringLiteral("Fuzz Section");
    const QString addedKey = QStringLiteral("Fuzz Key");
    const QString added = addedValue(original);
    first.document.setValue(addedSection, addedKey, added);
    const QByteArray saved = WriteSettingsContent(first);

    const SettingsContent second = ReadSettingsContent(saved);
    check(second.readWhole);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IniDocument::Entry &entry = entries[i];
        const bool overwritten
            = sameName(entry.section, addedSection) && sameName(entry.key, addedKey);
        check(second.document.value(entry.section, entry.key) == (overwritten ? added : values[i]));
    }
    check(second.document.value(addedSection, addedKey) == added);
    check(WriteSettingsContent(second) == saved);
    return 0;
}
