#pragma once
// UTF-8 <-> UTF-32 conversion for the engines (standard library only).
// Decoding never fails: a malformed sequence becomes U+FFFD, one per bad byte.

#include <string>
#include <string_view>

namespace course {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t ch);

// Number of characters (code points) in a UTF-8 text, malformed bytes counted one each.
std::size_t Utf8Length(std::string_view utf8);

// At most maxChars characters of a text for a message: control characters and bytes
// that are not UTF-8 written as escapes (\t, \n, \r, \x00 ... \x1F, \x7F, \xC2\x98
// for U+0098, \xCF for a byte that starts no character),
// so the text is one printable line; Cut tells whether characters were left over.
struct TPrintableText {
    std::string Text;
    bool Cut = false;
};
TPrintableText PrintableText(std::string_view utf8, std::size_t maxChars);

// Length of the well-formed UTF-8 sequence that starts at utf8[pos] (1 to 4), or 0
// when the byte there starts none (pos < utf8.size()).
std::size_t Utf8SequenceLength(std::string_view utf8, std::size_t pos);

} // namespace course
