/*
 * Turns Windows-1252 bytes into UTF-16 text, one code unit for each byte, through a table for 0x80
 * to 0x9F.
 */
#include "platform/Windows1252.h"

#include <array>

namespace {

constexpr unsigned char kFirstTableByte = 0x80;
constexpr unsigned char kLastTableByte = 0x9F;

// 0x80 to 0x9F; the undefined slots hold their own byte value.
constexpr std::array<char16_t, kLastTableByte - kFirstTableByte + 1> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

char16_t windows1252ToUnicode(unsigned char byte)
{
    // Byte 0x80 takes slot 0 (U+20AC) and 0x9F slot 31 (U+0178), while 0xE9 skips the table and
    // stays U+00E9.
    if (byte >= kFirstTableByte && byte <= kLastTableByte)
        return kHighControlRange[byte - kFirstTableByte];
    return char16_t(byte);
}

QString decodeWindows1252(const char* bytes, qsizetype length)
{
    if (!bytes || length <= 0)
        return QString();
    // The characters start out unset, so the loop must write all of them. A zero byte does not end
    // the text.
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(windows1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}
