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

} // namespace course
