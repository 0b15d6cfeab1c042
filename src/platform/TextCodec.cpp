#include "platform/TextCodec.h"

#include <array>
#include <utility>

namespace {

constexpr unsigned char Utf8Mark[] = {0xEF, 0xBB, 0xBF};

// The characters of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same code, so every byte decodes.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CharacterOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControlBlock[byte - 0x80];
    }
    return byte;
}

bool BeginsWithUtf8Mark(const QByteArray& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == Utf8Mark[0] &&
           static_cast<unsigned char>(bytes[1]) == Utf8Mark[1] &&
           static_cast<unsigned char>(bytes[2]) == Utf8Mark[2];
}

// A Windows-1252 text that begins with the three characters of the mark's bytes would be read back as
// UTF-8; such a text is written as UTF-8 itself so that it comes back unchanged.
bool LooksLikeUtf8Mark(const QString& text) {
    return text.size() >= 3 && text[0].unicode() == Utf8Mark[0] && text[1].unicode() == Utf8Mark[1] &&
           text[2].unicode() == Utf8Mark[2];
}

} // namespace

namespace TextCodec {

int Windows1252Code(QChar character) {
    const char16_t code = character.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return code;
    }
    for (int index = 0; index < static_cast<int>(HighControlBlock.size()); ++index) {
        if (HighControlBlock[index] == code) {
            return 0x80 + index;
        }
    }
    return -1;
}

bool FitsWindows1252(const QString& text) {
    for (QChar character : text) {
        if (Windows1252Code(character) < 0) {
            return false;
        }
    }
    return true;
}

QString Decode(const QByteArray& bytes) {
    if (BeginsWithUtf8Mark(bytes)) {
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        out[index] = QChar(CharacterOfByte(static_cast<unsigned char>(bytes[index])));
    }
    return text;
}

QByteArray Encode(const QString& text) {
    if (!FitsWindows1252(text) || LooksLikeUtf8Mark(text)) {
        QByteArray bytes(reinterpret_cast<const char*>(Utf8Mark), 3);
        bytes += text.toUtf8();
        return bytes;
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype index = 0; index < text.size(); ++index) {
        out[index] = static_cast<char>(Windows1252Code(text[index]));
    }
    return bytes;
}

QString WithLfBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString WithCrLfBreaks(QString text) {
    return WithLfBreaks(std::move(text)).replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace TextCodec
