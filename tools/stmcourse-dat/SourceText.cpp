#include "tools/stmcourse-dat/SourceText.h"

#include "common/cp1251/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace stmdat {

namespace {

int LineOf(std::string_view text, std::size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n'));
}

} // namespace

std::string Excerpt(std::string_view text) {
    const course::TPrintableText printable = course::PrintableText(text, kExcerptChars);
    return "\"" + printable.Text + "\"" + (printable.Cut ? "..." : "");
}

std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::string CheckSourceEncoding(std::string_view text, std::string_view sourceName) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = course::Utf8SequenceLength(text, pos);
        if (length > 0 && text[pos] != '\0') {
            pos += length;
            continue;
        }
        const std::string place =
            std::string(sourceName) + ":" + std::to_string(LineOf(text, pos)) + ": ";
        if (text[pos] == '\0') {
            return place + "a NUL byte: a source is text (a data file is read as one when its "
                           "name ends in .dat)";
        }
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[pos]));
        return place + "byte " + byte +
               " is not UTF-8: a source is UTF-8 text (save it as UTF-8; a data file is read as "
               "one when its name ends in .dat)";
    }
    return {};
}

} // namespace stmdat
