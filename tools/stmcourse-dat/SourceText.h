#pragma once
// What the tool's messages say about the text of a source: a short, printable
// excerpt of an offending line, and whether the text is UTF-8 at all, so that a
// data file or a Windows-1251 file passed as a source gets one clear message.

#include <cstddef>
#include <string>
#include <string_view>

namespace stmdat {

inline constexpr std::size_t kExcerptChars = 80;

// The text in double quotes, cut after 80 characters ("..." after the closing
// quote then). Control characters and bytes that are not UTF-8 are written as
// escapes (\t, \x00, \xC2\x85, \xCF: see course::PrintableText), so the excerpt is
// one printable line.
std::string Excerpt(std::string_view text);

// Removes the first line from text and returns it without its LF or CR LF.
std::string_view TakeLine(std::string_view& text);

// Empty when text is UTF-8 without NUL bytes; else "NAME:LINE: ..." naming the
// first line that is not, and what to do about it.
std::string CheckSourceEncoding(std::string_view text, std::string_view sourceName);

} // namespace stmdat
