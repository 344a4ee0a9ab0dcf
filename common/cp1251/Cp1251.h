#pragma once
// The Windows-1251 code page, by table. Both programs keep their files in it:
// the assessment data files of stmcourse and the result reports of alarmcourse.
//
// Decoding never fails: every one of the 256 bytes has a character (0x98, which
// the code page leaves unassigned, decodes to U+0098 and encodes back to 0x98).
// Encoding reports every character that the code page cannot hold.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace course {

char32_t Cp1251ToUnicode(unsigned char byte);
std::optional<unsigned char> UnicodeToCp1251(char32_t ch);
inline bool IsCp1251Char(char32_t ch) {
    return UnicodeToCp1251(ch).has_value();
}

// Windows-1251 bytes -> UTF-8 text.
std::string DecodeCp1251(std::string_view bytes);

struct TUnencodableChar {
    std::size_t Index; // position of the character in the text, counted in characters from 0
    char32_t Char;     // U+FFFD for a malformed UTF-8 byte
};

struct TCp1251Encoding {
    std::string Bytes;                      // the encodable characters, in order
    std::vector<TUnencodableChar> Failures; // every character that was left out
    bool Ok() const { return Failures.empty(); }
};

// UTF-8 text -> Windows-1251 bytes; characters without a byte are listed in Failures.
TCp1251Encoding EncodeCp1251(std::string_view utf8);

// "U+0401" style name of a character, for error messages.
std::string CodePointName(char32_t ch);

} // namespace course
