#include "common/files/FileError.h"

namespace course::files {

std::string PathText(const std::filesystem::path& path) {
    std::filesystem::path shown = path;
    return PathUtf8(shown.make_preferred());
}

std::filesystem::path Utf8Path(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace course::files
