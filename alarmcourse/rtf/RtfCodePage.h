#pragma once
// The single-byte code pages the RTF reader decodes \'hh and 8-bit text with.

#include <optional>

namespace rtf {

enum class TCodePage { Windows1251, Windows1252 };

char32_t DecodeByte(unsigned char byte, TCodePage codePage);

// \ansicpgN and \cpgN: the code page of that number, if the reader has it.
std::optional<TCodePage> CodePageFromNumber(int number);

// \fcharsetN of a font: its code page, if the reader has it (1, "default", has none).
std::optional<TCodePage> CodePageFromCharset(int charset);

} // namespace rtf
