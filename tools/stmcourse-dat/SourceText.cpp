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
            return place + "нулевой байт: исходный текст — это текст (файл данных читается как "
                           "таковой, когда его имя оканчивается на .dat)";
        }
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[pos]));
        return place + "байт " + byte +
               " — не UTF-8: исходный текст должен быть в кодировке UTF-8 (сохраните его в "
               "UTF-8; файл данных читается как таковой, когда его имя оканчивается на .dat)";
    }
    return {};
}

} // namespace stmdat
