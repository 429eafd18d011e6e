#include "settings/inidocument.h"

#include <algorithm>

namespace {

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t');
}

qsizetype skipBlanks(const QString &text, qsizetype from)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.left(end);
}

// "[name]" with blanks allowed around the name; whatever follows the "]" is ignored.
std::optional<QString> sectionName(const QString &line)
{
    const qsizetype open = skipBlanks(line, 0);
    if (open == line.size() || line[open] != QLatin1Char('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return std::nullopt;
    const qsizetype start = skipBlanks(line, open + 1);
    return withoutTrailingBlanks(line.mid(start, close - start));
}

struct KeyLine
{
    QString key;
    qsizetype valueStart = -1;
};

// "key=value"; a line that starts with ";", "#" or "[" is never a key, nor is an empty key.
std::optional<KeyLine> keyLine(const QString &line)
{
    const qsizetype start = skipBlanks(line, 0);
    if (start == line.size() || QStringLiteral(";#[").contains(line[start]))
        return std::nullopt;
    const qsizetype equals = line.indexOf(QLatin1Char('='), start);
    if (equals <= start)
        return std::nullopt;
    return KeyLine { withoutTrailingBlanks(line.mid(start, equals - start)),
        skipBlanks(line, equals + 1) };
}

bool IsAscii(QStringView name)
{
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QChar FoldedAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
}

// Sections and keys match without regard to case. Nearly every name is ASCII, which folds
// without Unicode's tables, straight into its place in the id; any other name takes the full
// folding, whose length may differ.
QString FoldedId(std::initializer_list<QStringView> parts)
{
    const bool ascii = std::all_of(parts.begin(), parts.end(), IsAscii);
    if (!ascii) {
        QString id;
        for (const QStringView part : parts)
            id += part.toString().toCaseFolded();
        return id;
    }
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    QString id(size, Qt::Uninitialized);
    QChar *out = id.data();
    for (const QStringView part : parts)
        out = std::transform(part.cbegin(), part.cend(), out, FoldedAscii);
    return id;
}

QString sectionId(const QString &section)
{
    return FoldedId({ section });
}

QString keyId(const QString &section, const QString &key)
{
    return FoldedId({ section, u"\n", key });
}

} // namespace

IniDocument::IniDocument(const QString &text)
{
    parse(text);
    index();
}

// A line ends at CR LF, at LF or at a CR alone; each line keeps the break it had.
void IniDocument::parse(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (
            end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        qsizetype next = end;
        if (next < text.size() && text[next] == QLatin1Char('\r'))
            ++next;
        if (next < text.size() && text[next] == QLatin1Char('\n'))
            ++next;
        m_lines.append({ text.mid(start, end - start), text.mid(end, next - end) });
        start = next;
    }
}

// Keys before the first section belong to the section without a name; a line that looks like
// a section but has no "]" leaves the section as it was.
void IniDocument::index()
{
    m_keyLines.clear();
    m_sectionEnds.clear();
    m_sectionEnds.insert(QString(), -1);
    QString section;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        Line &line = m_lines[i];
        line.valueStart = -1;
        if (const std::optional<QString> name = sectionName(line.text)) {
            section = *name;
            m_sectionEnds.insert(sectionId(section), i);
        } else if (const std::optional<KeyLine> key = keyLine(line.text)) {
            line.valueStart = key->valueStart;
            m_keyLines.insert(keyId(section, key->key), i);
            m_sectionEnds.insert(sectionId(section), i);
        }
    }
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const auto found = m_keyLines.constFind(keyId(section, key));
    if (found == m_keyLines.cend())
        return std::nullopt;
    const Line &line = m_lines[*found];
    return withoutTrailingBlanks(line.text.mid(line.valueStart));
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const auto found = m_keyLines.constFind(keyId(section, key));
    if (found != m_keyLines.cend()) {
        Line &line = m_lines[*found];
        // An unchanged value keeps its line as it was, blanks and all.
        if (withoutTrailingBlanks(line.text.mid(line.valueStart)) != value)
            line.text = line.text.left(line.valueStart) + value;
        return;
    }
    const QString keyText = key + QLatin1Char('=') + value;
    const auto sectionEnd = m_sectionEnds.constFind(sectionId(section));
    if (sectionEnd != m_sectionEnds.cend()) {
        insertLine(*sectionEnd + 1, keyText);
    } else {
        if (!m_lines.isEmpty() && !m_lines.last().text.trimmed().isEmpty())
            insertLine(m_lines.size(), QString());
        insertLine(m_lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(m_lines.size(), keyText);
    }
    index();
}

// A new line ends as the line before it does, so that breaks never pair up differently. Only
// the last line can lack a break; a line added after it takes that place.
void IniDocument::insertLine(qsizetype at, const QString &text)
{
    Line line { text, lineBreak() };
    if (at > 0) {
        QString &before = m_lines[at - 1].lineBreak;
        if (before.isEmpty())
            std::swap(line.lineBreak, before);
        else
            line.lineBreak = before;
    }
    m_lines.insert(at, line);
}

// New lines end as the file's first line does; a new file's lines end with LF.
QString IniDocument::lineBreak() const
{
    for (const Line &line : m_lines) {
        if (!line.lineBreak.isEmpty())
            return line.lineBreak;
    }
    return QStringLiteral("\n");
}

QString IniDocument::text() const
{
    QString text;
    for (const Line &line : m_lines)
        text += line.text + line.lineBreak;
    return text;
}
