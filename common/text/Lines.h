#pragma once
// The lines of a text file as read whole, for the readers of the course's text files.

#include <string_view>
#include <vector>

namespace course::text {

// The lines of text without their line ends (LF or CR LF); a line end at the very end
// starts no further line. The views point into text.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace course::text
