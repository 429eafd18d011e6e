// Feeds arbitrary bytes to the settings reader and writer as a file's whole content: it is
// read, every key is written back as read, one key is added, and it is written and read again.
// The keys are named from the text by the file's rules, apart from the reader, and the reader
// must find each of them. Writing back what was read gives the file's own bytes whenever it
// could be read whole; every value reads the same after the save; the saved file reads whole,
// so a later save keeps no second copy of it.

#include "settings/settingstext.h"

#include <QRegularExpression>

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

struct KeyName
{
    QString section;
    QString key;
};

// Every key line of the text, in order, duplicates included. A line ends at CR LF, LF or CR.
// "[name]" starts a section, blanks around the name and anything after the "]" aside. A key
// line is "key=value" with blanks around the key; it does not start with ";", "#" or "[".
// Keys before the first section are in the section without a name.
QList<KeyName> keyNames(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression sectionLine(
        QStringLiteral("^[ \t]*\\[[ \t]*([^\\]]*?)[ \t]*\\]"));
    static const QRegularExpression keyLine(QStringLiteral("^[ \t]*([^;#\\[ \t=][^=]*?)[ \t]*="));
    QList<KeyName> names;
    QString section;
    for (const QString &line : text.split(lineBreak)) {
        if (const QRegularExpressionMatch found = sectionLine.match(line); found.hasMatch())
            section = found.captured(1);
        else if (const QRegularExpressionMatch key = keyLine.match(line); key.hasMatch())
            names.append({ section, key.captured(1) });
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray original(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    SettingsContent first = ReadSettingsContent(original);
    const QList<KeyName> entries = keyNames(first.document.text());
    QStringList values;
    for (const KeyName &entry : entries) {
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
        const KeyName &entry = entries[i];
        const bool overwritten
            = sameName(entry.section, addedSection) && sameName(entry.key, addedKey);
        check(second.document.value(entry.section, entry.key) == (overwritten ? added : values[i]));
    }
    check(second.document.value(addedSection, addedKey) == added);
    check(WriteSettingsContent(second) == saved);
    return 0;
}
