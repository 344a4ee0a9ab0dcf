#include "alarmcourse/rtf/RtfCodePage.h"

#include "common/cp1251/Cp1251.h"

#include <array>

namespace rtf {

namespace {

// Windows-1252 differs from ISO 8859-1 only in 0x80..0x9F; its five unassigned
// bytes decode to the C1 control of the same number, as Windows does.
constexpr std::array<char32_t, 32> kCp1252Low = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t DecodeByte(unsigned char byte, TCodePage codePage) {
    if (codePage == TCodePage::Windows1251) {
        return course::Cp1251ToUnicode(byte);
    }
    if (byte >= 0x80 && byte < 0xA0) {
        return kCp1252Low[byte - 0x80];
    }
    return byte;
}

std::optional<TCodePage> CodePageFromNumber(int number) {
    switch (number) {
    case 1251:
        return TCodePage::Windows1251;
    case 1252:
        return TCodePage::Windows1252;
    default:
        return std::nullopt;
    }
}

std::optional<TCodePage> CodePageFromCharset(int charset) {
    switch (charset) {
    case 0: // ANSI
        return TCodePage::Windows1252;
    case 204: // Russian
        return TCodePage::Windows1251;
    default:
        return std::nullopt;
    }
}

} // namespace rtf
