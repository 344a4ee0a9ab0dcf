#include "common/cp1251/Cp1251.h"

#include "common/cp1251/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace course {

namespace {

// Characters of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order,
// and 0x00..0x7F are ASCII.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

} // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= 0xC0) {
        return U'\u0410' + (byte - 0xC0);
    }
    return kUpperHalf[byte - 0x80];
}

std::optional<unsigned char> UnicodeToCp1251(char32_t ch) {
    if (ch < 0x80) {
        return static_cast<unsigned char>(ch);
    }
    if (ch >= U'\u0410' && ch <= U'\u044F') {
        return static_cast<unsigned char>(0xC0 + (ch - U'\u0410'));
    }
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == ch) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string DecodeCp1251(std::string_view bytes) {
    // At most three bytes of UTF-8 per byte (the euro sign, the dashes, №), written
    // straight into the text.
    std::string out(bytes.size() * 3, '\0');
    char* to = out.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) { // most bytes of a text: as they are
            *to++ = c;
            continue;
        }
        const char32_t ch = Cp1251ToUnicode(byte);
        if (ch < 0x800) { // Cyrillic letters: two bytes
            *to++ = static_cast<char>(0xC0 | (ch >> 6));
            *to++ = static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            std::string wide;
            AppendUtf8(wide, ch);
            to = std::copy(wide.begin(), wide.end(), to);
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

TCp1251Encoding EncodeCp1251(std::string_view utf8) {
    TCp1251Encoding result;
    const std::u32string chars = Utf8ToUtf32(utf8);
    result.Bytes.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        const auto byte = ch == kReplacementChar ? std::nullopt : UnicodeToCp1251(ch);
        if (byte) {
            result.Bytes.push_back(static_cast<char>(*byte));
        } else {
            result.Failures.push_back({i, ch});
        }
    }
    return result;
}

std::string CodePointName(char32_t ch) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(ch));
    return buf;
}

} // namespace course
