#include "settings/settingstext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// Bytes 0x80 to 0x9F of the single-byte Windows encoding. The five bytes it leaves unassigned
// keep their Latin-1 control characters, so that every byte reads as a character and writes
// back as the same byte.
constexpr std::array<char16_t, 32> windows1252High { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026,
    0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018,
    0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D,
    0x017E, 0x0178 };

const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray utf16LEMark("\xFF\xFE");
const QByteArray utf16BEMark("\xFE\xFF");

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte <= 0x9F ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

char encodeWindows1252(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < windows1252High.size(); ++i) {
        if (windows1252High[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = encodeWindows1252(text[i]);
    return bytes;
}

QStringConverter::Encoding qtEncoding(SettingsEncoding::Kind kind)
{
    switch (kind) {
    case SettingsEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case SettingsEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case SettingsEncoding::Utf8:
    case SettingsEncoding::Windows1252:
        break;
    }
    return QStringConverter::Utf8;
}

// A byte-order mark after the one already taken off is content, not a mark to skip.
QString decodeUnicode(const QByteArray &bytes, SettingsEncoding::Kind kind)
{
    QStringDecoder decoder(qtEncoding(kind), QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

struct SettingsText
{
    QString text;
    SettingsEncoding encoding;
};

QByteArray encode(const QString &text, const SettingsEncoding &encoding)
{
    if (encoding.kind == SettingsEncoding::Windows1252)
        return encoding.byteOrderMark + encodeWindows1252(text);
    QStringEncoder encoder(qtEncoding(encoding.kind));
    return encoding.byteOrderMark + QByteArray(encoder.encode(text));
}

SettingsText decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf16LEMark) || bytes.startsWith(utf16BEMark)) {
        const QByteArray mark = bytes.left(2);
        const auto kind
            = mark == utf16LEMark ? SettingsEncoding::Utf16LE : SettingsEncoding::Utf16BE;
        QString text = decodeUnicode(bytes.mid(2), kind);
        text.remove(QChar(0));
        return { text, { kind, mark } };
    }
    // The encoding is judged without the NUL bytes, as the file will be written without them,
    // so that the next read judges it the same.
    if (bytes.contains('\0')) {
        QByteArray withoutNul = bytes;
        withoutNul.removeIf([](char byte) { return byte == 0; });
        return decode(withoutNul);
    }
    const QByteArray mark = bytes.startsWith(utf8Mark) ? utf8Mark : QByteArray();
    const QByteArray body = bytes.mid(mark.size());
    // Valid UTF-8 is exactly what reads and writes back unchanged.
    const QString text = decodeUnicode(body, SettingsEncoding::Utf8);
    if (encode(text, { SettingsEncoding::Utf8, {} }) == body)
        return { text, { SettingsEncoding::Utf8, mark } };
    return { decodeWindows1252(body), { SettingsEncoding::Windows1252, mark } };
}

} // namespace

SettingsContent ReadSettingsContent(const QByteArray &bytes)
{
    const SettingsText decoded = decode(bytes);
    return { IniDocument(decoded.text), decoded.encoding,
        encode(decoded.text, decoded.encoding) == bytes };
}

QByteArray WriteSettingsContent(const SettingsContent &content)
{
    return encode(content.document.text(), content.encoding);
}
