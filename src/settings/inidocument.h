#pragma once

// The settings file as the lines it was read from. Reading finds a section and a key without
// regard to case; writing changes only the line of that key, or adds one line to its
// section, or a new section at the end. Every other line (comments, notes without "=", lines
// in no known form, blank lines, the order of everything, each line's own line break) comes
// out exactly as it went in.

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class IniDocument
{
public:
    IniDocument() = default;
    explicit IniDocument(const QString &text);

    // The value of the key's last line, without the blanks around it; none when missing.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // The value must hold no line break.
    void setValue(const QString &section, const QString &key, const QString &value);

    QString text() const;

private:
    struct Line
    {
        QString text;
        QString lineBreak;
        // Where a key line's value begins; -1 for any other line.
        qsizetype valueStart = -1;
    };

    void parse(const QString &text);
    void index();
    void insertLine(qsizetype at, const QString &text);
    QString lineBreak() const;

    QList<Line> m_lines;
    // By folded section and key: the line whose value counts.
    QHash<QString, qsizetype> m_keyLines;
    // By folded section: the line after which a new key of the section goes.
    QHash<QString, qsizetype> m_sectionEnds;
};
